#include "system/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "settings/settings.h"

namespace snakes::qt {
namespace {

const std::string kApp = "snakes-ladders.scr";

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(QtSettingsStore, KeepsTheNineSettingsAsText) {
    for (const std::string creator : {"", "  Korin  Vey  ", "J\u00fcrgen, \"Q\"; #1 = @x \\ %20"}) {
        SCOPED_TRACE(creator);
        QTemporaryDir dir;
        const Settings saved{.boardColor = 5, .music = 1, .walk = 2, .gameType = 4, .one = 1,
                             .creator = creator, .winner = 3, .resultTime = 2,
                             .backgroundColour = -14};
        QtSettingsStore writer(dir.path());
        ASSERT_TRUE(saveSettings(writer, kApp, saved));

        QtSettingsStore reader(dir.path());
        Settings loaded;
        loadSettings(reader, kApp, loaded);
        EXPECT_EQ(loaded, saved);

        const QByteArray text = fileText(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
        for (const char* line : {"[Settings]\n", "\nBoard_Color=5\n", "\nResult%20Time=2\n",
                                 "\nBackground%20Colour=-14\n"})
            EXPECT_TRUE(text.contains(line)) << line << " not in\n" << text.constData();
    }
}

TEST(QtSettingsStore, ReadsAFileWrittenByHand) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nResult Time=1\nBackground%20Colour=7\nCreator=Smith, John\n");
    file.close();

    QtSettingsStore store(dir.path());
    EXPECT_EQ(store.get(kApp, "Settings", "Result Time", "0"), "1");
    EXPECT_EQ(store.get(kApp, "Settings", "Background Colour", "0"), "7");
    EXPECT_EQ(store.get(kApp, "Settings", "Creator", "Korin Vey"), "Smith, John");
}

TEST(QtSettingsStore, ReportsSuccessWhenAnOddFileWasWritten) {
    const struct {
        const char* name;
        QByteArray before;
    } cases[] = {
        {"hash comment", "# my settings\n[Settings]\nCreator=Vey\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Settings]\nCreator=Vey\n"},
        {"stray line", "[Settings]\nCreator=Vey\nnot a setting\n[broken\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile file(dir.path() + "/" + QString::fromStdString(kApp) + ".ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.before);
        file.close();

        QtSettingsStore store(dir.path());
        const Settings saved{.boardColor = 2, .music = 1, .walk = 1, .gameType = 3, .one = 1,
                             .creator = "Bexlan", .winner = 0, .resultTime = 1,
                             .backgroundColour = 9};
        EXPECT_TRUE(saveSettings(store, kApp, saved));
        Settings loaded;
        loadSettings(store, kApp, loaded);
        EXPECT_EQ(loaded, saved);
    }
}

TEST(QtSettingsStore, GivesTheFallbackForAnAbsentKey) {
    const struct {
        const char* name;
        std::function<void(QtSettingsStore&)> before;
    } cases[] = {
        {"nothing stored", [](QtSettingsStore&) {}},
        {"another key", [](QtSettingsStore& s) { s.save(kApp, "Settings", "Music", "1"); }},
        {"another section", [](QtSettingsStore& s) { s.save(kApp, "Other", "Walk", "1"); }},
        {"another application", [](QtSettingsStore& s) { s.save("other.scr", "Settings", "Walk", "1"); }},
        {"key in lower case", [](QtSettingsStore& s) { s.save(kApp, "Settings", "walk", "1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QtSettingsStore store(dir.path());
        c.before(store);
        EXPECT_EQ(store.get(kApp, "Settings", "Walk", "fallback"), "fallback");
    }
}

TEST(QtSettingsStore, SeesWhatAnotherProcessSaved) {
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    ASSERT_TRUE(store.save(kApp, "Settings", "Music", "1"));
    ASSERT_EQ(store.get(kApp, "Settings", "Music", "0"), "1");

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QtSettingsStore other(dir.path());
        _exit(other.save(kApp, "Settings", "Music", "2") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(store.get(kApp, "Settings", "Music", "0"), "2");
}

TEST(QtSettingsStore, ReportsAFolderThatCannotBeWritten) {
    QTemporaryDir dir;
    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    QtSettingsStore store(dir.path() + "/plain/snakes-ladders");
    EXPECT_FALSE(store.save(kApp, "Settings", "Music", "1"));
    EXPECT_EQ(store.get(kApp, "Settings", "Music", "0"), "0");
}

}  // namespace
}  // namespace snakes::qt
