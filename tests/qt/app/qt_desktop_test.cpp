// The Linux desktop's ports as the core sees them: the screens in twips,
// the cursor, folders, the program's name and a refusal's one line.
#include "app/qt_desktop.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace snakes::qt {
namespace {

TEST(QtDesktop, ScreensInTwipsAtTheDesktopsDensity) {
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect g = primary->geometry();
    const QRect all = primary->virtualGeometry();
    for (const double tpp : {15.0, 12.0, 7.5}) {
        SCOPED_TRACE(tpp);
        QtDesktop desktop;
        desktop.mapping = forms::PixelMapping(tpp, tpp);
        const ScreenMetrics m = desktop.screen();
        const int t = static_cast<int>(std::lround(tpp));
        auto twips = [tpp](int px) { return static_cast<forms::Twips>(std::lround(px * tpp)); };
        EXPECT_EQ(m.twipsPerPixelX, t);
        EXPECT_EQ(m.twipsPerPixelY, t);
        EXPECT_EQ(m.primaryWidth, twips(g.width()));
        EXPECT_EQ(m.primaryHeight, twips(g.height()));
        EXPECT_EQ(m.monitors, QGuiApplication::screens().size());
        EXPECT_EQ(m.virtualScreen,
                  (forms::Rect{twips(all.left()), twips(all.top()), twips(all.left() + all.width()),
                               twips(all.top() + all.height())}));
    }
}

// Hiding the cursor twice and showing it once gives it back: the desktop
// hides it once, whatever the core asks.
TEST(QtDesktop, TheCursorHidesOnceAndComesBack) {
    QtDesktop desktop;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    desktop.showCursor(true);  // shown already: nothing to restore
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    desktop.showCursor(false);
    desktop.showCursor(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    desktop.showCursor(true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtDesktop, FoldersNameAndRefusal) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sound")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QtDesktop desktop;
    EXPECT_TRUE(desktop.folderExists(dir.path().toStdString()));
    EXPECT_FALSE(desktop.folderExists(dir.filePath(QStringLiteral("sound")).toStdString()));
    EXPECT_FALSE(desktop.folderExists(dir.filePath(QStringLiteral("missing")).toStdString()));

    desktop.programName = "saver-under-test";
    EXPECT_EQ(desktop.executableName(), "saver-under-test");

    ::testing::internal::CaptureStderr();
    desktop.refuse("no window 7 to draw in");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "snakes-ladders: no window 7 to draw in\n");
}

}  // namespace
}  // namespace snakes::qt
