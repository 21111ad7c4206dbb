// The records' reads and writes, each through one settings store opened for it.
#include "common/qt/PlayerRecords.h"

#include <QCoreApplication>
#include <memory>

#include "common/qt/SettingsStore.h"

namespace halvoria {

void StoreRecordChanges(const QString& section, const std::vector<RecordChange>& changes,
                        const QDate& date) {
    if (changes.empty()) return;
    // An invalid date gives an empty day, which ApplyChange receives unchanged for every change.
    const std::string day = date.isValid() ? IsoDate(date.year(), date.month(), date.day()) : "";
    // An empty list returns before any store is opened, so nothing is synced or written.
    SettingsStore store;
    for (const RecordChange& change : changes) {
        // Each change is its own update: the key's text is read again from the file under the
        // update turn, changed, and flushed before the next change, so another program's steps to
        // the same key are kept. A missing key reaches ApplyChange as an empty string.
        store.UpdateSetting(
            section, QString::fromStdString(change.key), QString(), [&](const QString& stored) {
                return QString::fromStdString(ApplyChange(stored.toStdString(), change, day));
            });
    }
}

std::function<std::string(const std::string&)> StoredRecords(const QString& section) {
    // The returned function shares this one store, so it stays open while any copy of the function
    // lives, and each call reads through it.
    auto store = std::make_shared<SettingsStore>();
    return [store, section](const std::string& key) {
        return store->GetText(section, QString::fromStdString(key), QString()).toStdString();
    };
}

void AfterBestScoresCleared(const QString& section, const std::vector<std::string>& dateKeys,
                            const MsgBoxHandler& ask, const std::string& title) {
    {
        // This block ends its store, whose destructor flushes, before the question is asked, so
        // the dates are gone even when the answer is No.
        SettingsStore store;
        for (const std::string& key : dateKeys) store.Remove(section, QString::fromStdString(key));
    }
    // Any answer other than kMsgBoxYes keeps the rest of section.
    if (ask(ClearRecordsQuestion(), kMsgBoxQuestionYesNo, title) != kMsgBoxYes) return;
    SettingsStore store;
    // With no key given, Remove clears every key of section.
    store.Remove(section);
}

std::string ClearRecordsQuestion() {
    //: Asked after the best scores were cleared; No keeps the records.
    return QCoreApplication::translate("Records", "記録（回数・最高記録）も消去しますか？")
        .toStdString();
}

}  // namespace halvoria
