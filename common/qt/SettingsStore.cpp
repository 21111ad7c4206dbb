// The settings store over QSettings in INI form, values kept as plain strings.
#include "common/qt/SettingsStore.h"

#include <signal.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "common/core/SettingValues.h"

namespace halvoria {

namespace {

QString FullKey(const QString& section, const QString& key) { return section + u'/' + key; }

const QString kStoreFileName = QStringLiteral("/Halvoria.ini");

// How long a save waits for a lock another live program holds; its saves take milliseconds.
constexpr std::chrono::milliseconds kLockWait{2000};
// How long a lock may stay empty while its writer is still naming itself in it.
constexpr std::chrono::milliseconds kEmptyLockAge{1000};

// Set once a lock was found that can never be taken; the store stays read-only for the run.
std::atomic<bool> lockGivenUp{false};

// $XDG_CONFIG_HOME/Halvoria.ini, or $HOME/.config/Halvoria.ini when it is not set, read anew
// each time. A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules say. With
// neither set there is no store: Qt's home would be "/", and "/.config" is nobody's folder.
QString UserStoreFile() {
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/')) return QFile::decodeName(configHome) + kStoreFileName;
    const QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) return QString();
    return QFile::decodeName(home) + QStringLiteral("/.config") + kStoreFileName;
}

// Said once a run, on the first store that finds no folder.
void ReportNoStoreFolder() {
    static std::atomic<bool> reported{false};
    if (reported.exchange(true)) return;
    std::fputs(
        "Halvoria: neither XDG_CONFIG_HOME nor HOME names a folder; settings are not stored.\n",
        stderr);
}

// QSettings takes "<file>.lock" around every write and waits for it without end; a folder, a
// named pipe or a dangling link there can never be taken (a pipe would even block the open).
bool LockPathUsable(const QString& storeFile) {
    if (lockGivenUp.load()) return false;
    const QFileInfo lock(storeFile + QStringLiteral(".lock"));
    return lock.isFile() || (!lock.exists() && !lock.isSymLink());
}

bool ProcessIsGone(qint64 pid) {
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Whether QSettings will get the lock, found by taking it once. A lock left by a killed writer is
// removed by QLockFile, unless the folder forbids it (read-only, or sticky and someone else's);
// QSettings would then retry for ever, so such a lock, or one still held after kLockWait, makes
// the store read-only until the program ends.
bool LockCanBeTaken(const QString& storeFile) {
    if (!LockPathUsable(storeFile)) return false;
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    if (lock.tryLock(std::chrono::milliseconds::zero())) return true;
    // Missing and not creatable: QSettings fails at once as well and writes nothing.
    if (lock.error() != QLockFile::LockFailedError) return true;
    qint64 pid = 0;
    QString host;
    QString application;
    const bool known = lock.getLockInfo(&pid, &host, &application);
    // A writer killed between creating its lock and writing its name into it leaves an empty
    // lock, which QLockFile counts as held for half a minute. A live writer names itself at once,
    // so a lock still empty after kEmptyLockAge was left behind, and it is removed.
    const QFileInfo lockInfo(lock.fileName());
    if (!known && lockInfo.size() == 0 &&
        lockInfo.lastModified().msecsTo(QDateTime::currentDateTime()) > kEmptyLockAge.count() &&
        lock.removeStaleLockFile() && lock.tryLock(std::chrono::milliseconds::zero())) {
        return true;
    }
    const bool stale = known && ProcessIsGone(pid);
    if (!stale && lock.tryLock(kLockWait)) return true;
    lockGivenUp.store(true);
    return false;
}

// QSettings reads the file again only when its size or modification time changed. An update
// writes only once the clock has moved past the time of the write before it, so its own write
// carries a later time and no other program takes it for the version it read earlier. Updates
// come seconds apart in play; only quick ones in a row wait at all.
constexpr std::chrono::milliseconds kTimestampStep{20};

void WaitPastModificationTime(const QString& storeFile) {
    const QDateTime written = QFileInfo(storeFile).lastModified();
    if (!written.isValid()) return;
    const auto wait = std::chrono::milliseconds(
        written.toMSecsSinceEpoch() + kTimestampStep.count() - QDateTime::currentMSecsSinceEpoch());
    if (wait > std::chrono::milliseconds::zero() && wait <= kTimestampStep) {
        std::this_thread::sleep_for(wait);
    }
}

// Takes an update's turn, trying every few milliseconds: QLockFile's own wait doubles its pauses,
// and updaters that queue behind each other would soon wait longer than kLockWait in all.
// A turn that was not had in time is not waited for again in this run: each update would
// otherwise freeze the window for kLockWait.
bool TakeTurn(QLockFile& turn) {
    static std::atomic<bool> turnGivenUp{false};
    if (turnGivenUp.load()) return false;
    const QFileInfo path(turn.fileName());
    if (!path.isFile() && (path.exists() || path.isSymLink())) return false;
    constexpr std::chrono::milliseconds kRetry{5};
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (!turn.tryLock(std::chrono::milliseconds::zero())) {
        // Missing and not creatable: there is no turn to wait for.
        if (turn.error() != QLockFile::LockFailedError) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            turnGivenUp.store(true);
            return false;
        }
        std::this_thread::sleep_for(kRetry);
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore() : fileName_(UserStoreFile()) {
    if (fileName_.isEmpty()) {
        ReportNoStoreFolder();
        return;
    }
    // Opening a named pipe would wait for a writer that never comes, and a device or a folder is
    // not a store; only a missing path or a regular file (links followed) is handed to QSettings.
    const QFileInfo file(fileName_);
    if (file.exists() && !file.isFile()) return;
    // Given the file by name, QSettings reads no system-wide Halvoria.ini behind it.
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    // Never fall back to rewriting the file in place: a writer killed halfway would leave it cut.
    settings_->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore() { Flush(); }

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& fallback) const {
    const QString fullKey = FullKey(section, key);
    if (const auto kept = pending_.constFind(fullKey); kept != pending_.cend()) return *kept;
    if (const auto kept = unstored_.constFind(fullKey); kept != unstored_.cend()) return *kept;
    if (!settings_) return fallback;
    const QVariant value = settings_->value(fullKey);
    if (!value.isValid()) return fallback;
    // A hand-edited value with bare commas comes back split into a list; rejoin it as written.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    if (!value.canConvert<QString>()) return fallback;
    return value.toString();
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    // Values reach QSettings only once its lock is known to be takeable (see Flush): QSettings
    // holding unwritten values would wait for the lock when synced, destroyed or opened again.
    if (!settings_ || !LockPathUsable(fileName_)) {
        unstored_.insert(FullKey(section, key), value);
        return;
    }
    pending_.insert(FullKey(section, key), value);
}

QString SettingsStore::UpdateSetting(const QString& section, const QString& key,
                                     const QString& fallback,
                                     const std::function<QString(const QString&)>& update) {
    const QString fullKey = FullKey(section, key);
    if (!settings_ || !LockPathUsable(fileName_)) {
        QString value = update(GetSetting(section, key, fallback));
        unstored_.insert(fullKey, value);
        return value;
    }
    // QSettings takes "<file>.lock" inside every sync, so the turn of read, change and write is
    // kept by a lock file of its own. One that cannot be had in time (another updater hung, a
    // path that is no file) still lets the update through, merged by QSettings as any save.
    QLockFile turn(fileName_ + QStringLiteral(".update.lock"));
    const bool myTurn = TakeTurn(turn);
    pending_.remove(fullKey);
    settings_->sync();  // reads the file again if another program wrote it meanwhile
    QString value = update(GetSetting(section, key, fallback));
    pending_.insert(fullKey, value);
    if (myTurn) WaitPastModificationTime(fileName_);
    Flush();
    return value;
}

void SettingsStore::Remove(const QString& section, const QString& key) {
    const QString removed = key.isEmpty() ? section : FullKey(section, key);
    const QString prefix = removed + u'/';
    for (QMap<QString, QString>* kept : {&pending_, &unstored_}) {
        for (auto value = kept->begin(); value != kept->end();) {
            const bool gone = value.key() == removed || value.key().startsWith(prefix);
            value = gone ? kept->erase(value) : std::next(value);
        }
    }
    if (!settings_ || !LockCanBeTaken(fileName_)) return;
    Flush();
    settings_->remove(removed);
    settings_->sync();
}

void SettingsStore::Flush() {
    if (!settings_ || pending_.isEmpty()) return;
    if (!LockCanBeTaken(fileName_)) {
        // What was saved stays readable in memory for the rest of the run.
        unstored_.insert(pending_);
        pending_.clear();
        return;
    }
    for (auto value = pending_.cbegin(); value != pending_.cend(); ++value) {
        settings_->setValue(value.key(), value.value());
    }
    pending_.clear();
    settings_->sync();
}

std::int32_t SettingsStore::GetWholeNumber(const QString& section, const QString& key,
                                           std::int32_t fallback) const {
    const QString text = GetSetting(section, key, QString());
    return ReadWholeNumber(text.toStdString(), fallback);
}

bool SettingsStore::GetBoolean(const QString& section, const QString& key, bool fallback) const {
    const QString text = GetSetting(section, key, QString());
    return ReadBoolean(text.toStdString(), fallback);
}

QString SettingsStore::GetText(const QString& section, const QString& key,
                               const QString& fallback) const {
    return GetSetting(section, key, fallback);
}

void SettingsStore::SaveWholeNumber(const QString& section, const QString& key,
                                    std::int32_t value) {
    SaveSetting(section, key, QString::fromStdString(WriteWholeNumber(value)));
}

void SettingsStore::SaveBoolean(const QString& section, const QString& key, bool value) {
    SaveSetting(section, key, QString::fromStdString(WriteBoolean(value)));
}

void SettingsStore::SaveText(const QString& section, const QString& key, const QString& value) {
    SaveSetting(section, key, value);
}

QString SettingsStore::FileName() const { return fileName_; }

}  // namespace halvoria
