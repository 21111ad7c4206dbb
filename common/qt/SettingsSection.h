// One program's section of the settings store: each key named once, with the field it is read
// into at start and written from at close and whenever a best score changes.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace halvoria {

class SettingsStore;

// The keys of one section, each bound to a field of the window that owns this object. The fields
// must outlive it. Reading and writing go through SettingsStore, so a write is the store's atomic
// one and touches this section's keys only.
class SettingsSection {
  public:
    explicit SettingsSection(QString section);
    // The bindings refer to this object, so it stays where it was made.
    SettingsSection(const SettingsSection&) = delete;
    SettingsSection& operator=(const SettingsSection&) = delete;

    void BindWholeNumber(const QString& key, std::int32_t& field, std::int32_t fallback);
    void BindBoolean(const QString& key, bool& field, bool fallback);
    void BindText(const QString& key, QString& field, const QString& fallback);

    // Reads every bound key into its field; a missing or unreadable value gives the fallback.
    void Load() const;
    // Writes every bound field to its key, in the order bound, and flushes the file.
    void Save() const;

  private:
    struct Binding {
        std::function<void(const SettingsStore&)> load;
        std::function<void(SettingsStore&)> save;
    };
    QString section_;
    std::vector<Binding> bindings_;
};

}  // namespace halvoria
