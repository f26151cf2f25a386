// Pictures of a run: the game window as it stands, rendered with the Qt
// canvas to an image or a PNG file, with no display needed.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <string>

#include "canvas/embedded_pictures.h"
#include "sim/arguments.h"
#include "sim/simulation.h"

namespace snakes::sim {

// Starts Qt's GUI side on the offscreen platform (whatever QT_QPA_PLATFORM
// said before), so fonts and painting work without a display. Keep the
// result alive while rendering.
std::unique_ptr<QGuiApplication> startOffscreenGui();

// The game window at its own size: its client area in twips over the
// screen's twips per pixel. A window larger than kLargestPngSide on a side
// gives a null image.
QImage renderWindow(Simulation& simulation, const qt::EmbeddedPictures& pictures);

// Renders the window and writes it as a PNG. On failure returns false and
// sets error to one line saying why.
bool writeWindowPng(Simulation& simulation, const qt::EmbeddedPictures& pictures,
                    const std::string& file, std::string& error);

}  // namespace snakes::sim
