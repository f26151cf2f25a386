// A run of the saver on the headless platform, rendered through the Qt
// canvas, with helpers to read the picture at places given in twips.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/embedded_pictures.h"
#include "canvas/qt_canvas.h"
#include "game/board.h"
#include "sim/simulation.h"

namespace snakes::testing {

using forms::Colour;
using forms::rgb;
using forms::Twips;

inline const qt::EmbeddedPictures& pictures() {
    static const qt::EmbeddedPictures set;
    return set;
}

inline std::string rgbText(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", forms::redOf(c), forms::greenOf(c),
                  forms::blueOf(c));
    return text;
}

// A saver run on a 1024 x 768 screen with the given stored settings, loaded
// and played for a while of virtual time.
struct SaverRun {
    explicit SaverRun(std::initializer_list<std::pair<std::string, std::string>> stored = {},
                      std::uint64_t seed = 1) {
        sim::SimOptions o;
        o.seed = seed;
        o.stored.assign(stored.begin(), stored.end());
        o.soundFolder = "/nonexistent/sound";
        sim = std::make_unique<sim::Simulation>(o);
        sim->load();
    }
    // Plays until virtual time ms, or until `games` games have ended.
    SaverRun& play(std::int64_t ms, std::optional<std::int64_t> games = std::nullopt) {
        sim->run(games, ms);
        return *this;
    }
    GameWindow& window() { return sim->app().window(); }
    forms::Form& form() { return window().form; }

    // A place inside the board frame, in twips of the window.
    std::pair<Twips, Twips> onBoardFrame(Twips x, Twips y) {
        return {window().fr1->left() + x, window().fr1->top() + y};
    }
    // A place inside a square, from its top left corner.
    std::pair<Twips, Twips> inSquare(int square, Twips dx, Twips dy) {
        const auto p = board::squarePlace(square);
        return onBoardFrame(p.left + dx, p.top + dy);
    }
    // Puts character k's token on a square, shown.
    void putToken(int k, int square) {
        sim->app().state().playerSquare[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>(square);
        sim->app().game().placeToken(k);
        window().tokens[static_cast<std::size_t>(k)]->setVisible(true);
    }

    std::unique_ptr<sim::Simulation> sim;
};

// The window rendered at a given density, read at places in twips.
struct Picture {
    Picture(const forms::Form& form, double twipsPerPixel) : tpp(twipsPerPixel) {
        const forms::PixelMapping mapping(tpp, tpp);
        image = qt::renderForm(form, pictures(), qt::formPixelSize(form, mapping), mapping);
    }
    // The pixel that holds the twip (x, y).
    QPoint pixel(Twips x, Twips y) const {
        return {static_cast<int>(std::floor(x / tpp)), static_cast<int>(std::floor(y / tpp))};
    }
    Colour at(QPoint p) const {
        if (!image.valid(p)) return 0xFF000000u;  // no such pixel: matches no colour
        const QRgb c = image.pixel(p);
        return rgb(qRed(c), qGreen(c), qBlue(c));
    }
    Colour at(Twips x, Twips y) const { return at(pixel(x, y)); }
    Colour at(std::pair<Twips, Twips> p) const { return at(p.first, p.second); }

    double tpp;
    QImage image;
};

inline ::testing::AssertionResult colourIs(const Picture& pic, std::pair<Twips, Twips> place,
                                           Colour expected) {
    const Colour got = pic.at(place);
    if (got == expected) return ::testing::AssertionSuccess();
    const QPoint p = pic.pixel(place.first, place.second);
    return ::testing::AssertionFailure()
           << "at twips (" << place.first << ", " << place.second << "), pixel (" << p.x() << ", "
           << p.y() << ") of a " << pic.image.width() << " x " << pic.image.height()
           << " picture: got " << rgbText(got) << ", expected " << rgbText(expected);
}

// Both densities every picture test runs at: a usual screen and one of
// twice the pixel density.
inline const auto kDensities = ::testing::Values(15.0, 7.5);

}  // namespace snakes::testing
