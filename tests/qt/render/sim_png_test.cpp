// snakes-sim --png as its users run it: no display, the picture at the
// window's size, and a clear failure when the file cannot be written.
#include <sys/wait.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "render_fixture.h"

namespace snakes::testing {
namespace {

struct Result {
    int status = -1;
    std::string out;
};

Result runSim(const std::string& args) {
    // No display: the tool must not need one.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                            std::string(SNAKES_SIM) + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SimPng, WritesTheWindowAtItsSize) {
    struct Case {
        const char* args;
        QSize size;
    };
    const Case cases[] = {
        {"--seconds 0", {1024, 768}},
        {"--seconds 3 --screen 800x600", {800, 600}},
        {"--seconds 0 --screen 1920x1080", {1920, 1080}},
        {"--seconds 2 --preview", {152, 112}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const std::string file = dir.filePath("window.png").toStdString();
        QFile::remove(QString::fromStdString(file));
        const Result r = runSim(std::string(c.args) + " --png '" + file + "'");
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.out;
        const QImage image(QString::fromStdString(file));
        ASSERT_FALSE(image.isNull()) << c.args;
        EXPECT_EQ(image.size(), c.size) << c.args;
        // The backdrop in a corner, and colour somewhere on the board.
        EXPECT_EQ(image.pixel(0, image.height() - 1) & 0xFFFFFFu, 0u) << c.args;
        EXPECT_NE(image.pixel(image.width() / 3, image.height() / 2) & 0xFFFFFFu, 0u) << c.args;
    }
}

TEST(SimPng, FailuresAreOneLine) {
    struct Case {
        const char* args;
        int status;
    };
    const Case cases[] = {
        {"--seconds 0 --png /nonexistent-folder/window.png", 1},
        {"--seconds 0 --png /", 1},
        {"--png", 2},
        {"--png ''", 2},
        {"--screen 9000x600 --png /tmp/never-written.png", 2},
    };
    for (const Case& c : cases) {
        const Result r = runSim(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("snakes-sim: ", 0), 0u) << c.args << ": " << r.out;
    }
}

}  // namespace
}  // namespace snakes::testing
