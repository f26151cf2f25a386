#include "sim/png_output.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "canvas/qt_canvas.h"

namespace snakes::sim {

std::unique_ptr<QGuiApplication> startOffscreenGui() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The tool speaks for itself: Qt's notes (such as a missing runtime
    // folder) are dropped, its errors pass through on one line each.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "snakes-sim: %s\n", qPrintable(text));
    });
    // Qt keeps a reference to the argument count and reads the arguments for
    // its own options; it gets only a program name, never the user's words.
    static int argc = 1;
    static char name[] = "snakes-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

QImage renderWindow(Simulation& simulation, const qt::EmbeddedPictures& pictures) {
    const ScreenMetrics screen = simulation.desktop().screen();
    const forms::PixelMapping mapping(screen.twipsPerPixelX, screen.twipsPerPixelY);
    const forms::Form& form = simulation.app().window().form;
    const QSize size = qt::formPixelSize(form, mapping);
    if (size.isEmpty() || size.width() > kLargestPngSide || size.height() > kLargestPngSide)
        return {};
    return qt::renderForm(form, pictures, size, mapping);
}

bool writeWindowPng(Simulation& simulation, const qt::EmbeddedPictures& pictures,
                    const std::string& file, std::string& error) {
    const QImage image = renderWindow(simulation, pictures);
    if (image.isNull()) {
        error = "cannot render the window to an image of at most " +
                std::to_string(kLargestPngSide) + " pixels a side";
        return false;
    }
    if (file.empty() || !image.save(QString::fromStdString(file), "PNG")) {
        error = "cannot write the PNG to " + file;
        return false;
    }
    return true;
}

}  // namespace snakes::sim
