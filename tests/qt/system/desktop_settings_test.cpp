#include "system/desktop_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace snakes::qt
