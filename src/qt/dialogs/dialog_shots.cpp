// snakes-dialog-shots [FOLDER]: renders the options dialog, as it opens with
// nothing stored, and the About box to FOLDER/options.png and
// FOLDER/about.png, off screen unless another platform is asked for.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "dialogs/about_window.h"
#include "dialogs/options_window.h"
#include "sim/memory_store.h"
#include "sim/headless_platform.h"
#include "sim/virtual_clock.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    // A sound folder that exists, so that the sound controls show.
    QTemporaryDir exeFolder;
    if (!exeFolder.isValid() || !QDir(exeFolder.path()).mkdir(QStringLiteral("sound"))) {
        std::fprintf(stderr, "snakes-dialog-shots: cannot make a temporary folder\n");
        return 1;
    }
    snakes::MemoryStore store;
    snakes::sim::VirtualClock clock;
    snakes::sim::HeadlessSound sound(clock);
    snakes::sim::HeadlessDesktop desktop;
    snakes::Settings settings;
    snakes::Random random(1);
    snakes::OptionsDialog model(settings, store, "snakes-ladders.scr", random, clock, sound,
                                desktop, exeFolder.filePath(QStringLiteral("sound")).toStdString());
    const snakes::qt::EmbeddedPictures pictures;

    snakes::qt::OptionsWindow options(model, pictures);
    options.show();
    QApplication::processEvents();
    snakes::AboutBox box;
    snakes::qt::AboutWindow about(box, pictures, &options);
    about.show();
    QApplication::processEvents();

    bool ok = true;
    for (auto [widget, name] : {std::pair<QWidget*, const char*>{&options, "options.png"},
                                {&about, "about.png"}}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "snakes-dialog-shots: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
