#include "system/desktop_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>

#include "child_run.h"

namespace snakes::qt {
namespace {

TEST(ReadPasswordSetting, GivesTheStoredTextOrNothing) {
    const struct {
        const char* name;
        const char* file;  // desktop.ini, or none
        std::optional<std::string> expected;
    } cases[] = {
        {"no file", nullptr, std::nullopt},
        {"switched on, as documented", "[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n", "1"},
        {"switched off", "[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=0\n", "0"},
        {"written by hand", "[Control Panel]\nDesktop\\ScreenSaveUsePassword=1\n", "1"},
        {"other values only", "[Control%20Panel]\nDesktop\\ScreenSaver=1\n", std::nullopt},
        {"another group", "[Desktop]\nScreenSaveUsePassword=1\n", std::nullopt},
        {"a malformed line after it",
         "[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=1\nno equals sign\n[unclosed\n", "1"},
        {"a malformed line before it",
         "garbage =\n[broken\n[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n", "1"},
        {"a comment and a byte-order mark",
         "\xEF\xBB\xBF# lock\n[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (c.file) {
            QFile file(dir.path() + "/desktop.ini");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        EXPECT_EQ(readPasswordSetting(dir.path()), c.expected);
    }
}

TEST(ReadPasswordSetting, GivesNothingWhenTheFileCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("desktop.ini"));
    EXPECT_EQ(readPasswordSetting(dir.path()), std::nullopt);
}

// Whatever else is named desktop.ini holds no setting and never blocks the
// reader (a named pipe without a writer would block an ordinary open for
// ever).
TEST(ReadPasswordSetting, NothingButARegularFileIsReadAndNothingBlocks) {
    const struct {
        const char* name;
        std::function<bool(const std::string& dir, const std::string& file)> make;
    } cases[] = {
        {"named pipe", [](const std::string&, const std::string& f) { return mkfifo(f.c_str(), 0600) == 0; }},
        {"link to a named pipe",
         [](const std::string& d, const std::string& f) {
             return mkfifo((d + "/pipe").c_str(), 0600) == 0 && symlink((d + "/pipe").c_str(), f.c_str()) == 0;
         }},
        {"device (needs root)",
         [](const std::string&, const std::string& f) {
             return mknod(f.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         }},
        {"link to an endless device",
         [](const std::string&, const std::string& f) { return symlink("/dev/zero", f.c_str()) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        if (!c.make(folder, folder + "/desktop.ini")) {
            std::printf("(%s: cannot be made here, left out)\n", c.name);
            continue;
        }
        EXPECT_TRUE(passesInTime([&] { return readPasswordSetting(dir.path()) == std::nullopt; }));
    }
}

}  // namespace
}  // namespace snakes::qt
