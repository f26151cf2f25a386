// Where the store and the desktop settings look when no folder is given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "system/desktop_settings.h"
#include "system/settings_store.h"

namespace snakes::qt {
namespace {

// Sets an environment variable (nothing: unsets it) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = QByteArray(old);
        value ? setenv(name, value->constData(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->constData(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(DefaultConfigFolder, FollowsXdgConfigHomeElseHome) {
    QTemporaryDir dir;
    const QString root = dir.path();
    const struct {
        const char* name;
        std::optional<QByteArray> xdg;
        QString folder;
    } cases[] = {
        {"XDG_CONFIG_HOME set", (root + "/xdg").toUtf8(), root + "/xdg/snakes-ladders"},
        {"XDG_CONFIG_HOME unset", std::nullopt, root + "/home/.config/snakes-ladders"},
        {"XDG_CONFIG_HOME relative", QByteArray("relative"), root + "/home/.config/snakes-ladders"},
    };
    ScopedEnv home("HOME", (root + "/home").toUtf8());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        QtSettingsStore store;
        ASSERT_TRUE(store.save("snakes-ladders.scr", "Settings", "Music", "1"));
        EXPECT_TRUE(QFile::exists(c.folder + "/snakes-ladders.scr.ini"));

        QFile desktop(c.folder + "/desktop.ini");
        ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Control%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n");
        desktop.close();
        EXPECT_EQ(readPasswordSetting(), "1");
        ASSERT_TRUE(QDir(c.folder).removeRecursively());
    }
}

}  // namespace
}  // namespace snakes::qt
