// A window's settings section: each bound key read with its fallback, and a save that writes the
// bound keys of its own section only, leaving every other key in the file as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>

#include "common/qt/SettingsSection.h"
#include "common/qt/SettingsStore.h"
#include "tests/support/StoreFile.h"

namespace halvoria {
namespace {

class SettingsSectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "halvoria_qt_settings_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
        ASSERT_TRUE(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

    QString InFile(const QString& section, const QString& key) const {
        return testing::IniValue(testing::StoreFileText(folder_.path() + "/Halvoria.ini"), section,
                                 key);
    }

    QTemporaryDir folder_;
};

struct Fields {
    std::int32_t best = -1;
    bool music = false;
    QString picture = "unset";
};

void Bind(SettingsSection& section, Fields& fields) {
    section.BindWholeNumber("Best", fields.best, 0);
    section.BindBoolean("Music", fields.music, true);
    section.BindText("Picture", fields.picture, "");
}

TEST_F(SettingsSectionTest, LoadsBoundKeysWithTheirFallbacks) {
    {
        SettingsStore store;
        store.SaveSetting("Game", "Best", "806");
        store.SaveSetting("Game", "Music", "junk");
        store.Flush();
    }
    SettingsSection section("Game");
    Fields fields;
    Bind(section, fields);
    section.Load();
    EXPECT_EQ(fields.best, 806);
    EXPECT_TRUE(fields.music);  // unreadable: the fallback
    EXPECT_EQ(fields.picture, "");
}

TEST_F(SettingsSectionTest, SaveWritesItsOwnKeysAndKeepsEveryOther) {
    {
        SettingsStore store;
        store.SaveSetting("Other", "Best", "5");
        store.SaveSetting("Game", "Unbound", "kept");
        store.SaveSetting("Game", "Best", "1");
        store.Flush();
    }
    SettingsSection section("Game");
    Fields fields{806, false, "山.jpg"};
    Bind(section, fields);
    section.Save();
    EXPECT_EQ(InFile("Game", "Best"), "806");
    EXPECT_EQ(InFile("Game", "Music"), "False");
    EXPECT_EQ(SettingsStore().GetText("Game", "Picture", "<absent>"), "山.jpg");
    EXPECT_EQ(InFile("Game", "Unbound"), "kept");
    EXPECT_EQ(InFile("Other", "Best"), "5");

    // A later change of a field reaches the file at the next save.
    fields.best = 900;
    section.Save();
    EXPECT_EQ(InFile("Game", "Best"), "900");
}

}  // namespace
}  // namespace halvoria
