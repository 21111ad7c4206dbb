// The bound keys of one settings section, read and written through the settings store.
#include "common/qt/SettingsSection.h"

#include <utility>

#include "common/qt/SettingsStore.h"

namespace halvoria {

SettingsSection::SettingsSection(QString section) : section_(std::move(section)) {}

void SettingsSection::BindWholeNumber(const QString& key, std::int32_t& field,
                                      std::int32_t fallback) {
    // The lambdas capture this and field by reference and the fallback by value, so the object and
    // the field must both outlive every later Load and Save.
    bindings_.push_back({[this, key, &field, fallback](const SettingsStore& store) {
                             field = store.GetWholeNumber(section_, key, fallback);
                         },
                         [this, key, &field](SettingsStore& store) {
                             // The field is read when Save runs, not when it is bound.
                             store.SaveWholeNumber(section_, key, field);
                         }});
}

void SettingsSection::BindBoolean(const QString& key, bool& field, bool fallback) {
    bindings_.push_back(
        {[this, key, &field, fallback](const SettingsStore& store) {
             field = store.GetBoolean(section_, key, fallback);
         },
         [this, key, &field](SettingsStore& store) { store.SaveBoolean(section_, key, field); }});
}

void SettingsSection::BindText(const QString& key, QString& field, const QString& fallback) {
    bindings_.push_back(
        {[this, key, &field, fallback](const SettingsStore& store) {
             field = store.GetText(section_, key, fallback);
         },
         [this, key, &field](SettingsStore& store) { store.SaveText(section_, key, field); }});
}

void SettingsSection::Load() const {
    // One store serves every binding, so all keys are read from the same opened file.
    const SettingsStore store;
    for (const Binding& binding : bindings_) binding.load(store);
}

void SettingsSection::Save() const {
    SettingsStore store;
    // These saves only queue values in the store. Flush then hands them over in one sync, or keeps
    // them in memory when the lock cannot be taken.
    for (const Binding& binding : bindings_) binding.save(store);
    store.Flush();
}

}  // namespace halvoria
