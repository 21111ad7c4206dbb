// The settings file as a lost display or a killed session would leave it: values read from the
// file's own text, never through a store that may still hold them in memory.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace halvoria::testing {

// The text of file; empty when there is none.
inline QString StoreFileText(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(in.readAll());
}

// The value of key in [section] of an INI text as written, "<absent>" when it is not there.
inline QString IniValue(const QString& text, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inSection = line == u'[' + section + u']';
        } else if (inSection && line.startsWith(key + u'=')) {
            return line.mid(key.size() + 1);
        }
    }
    return QStringLiteral("<absent>");
}

}  // namespace halvoria::testing
