// snakes-sim: plays the saver headless in virtual time, and writes traces,
// statistics and a picture of the window.
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "canvas/embedded_pictures.h"
#include "sim/arguments.h"
#include "sim/png_output.h"
#include "sim/simulation.h"
#include "host/trace.h"

using namespace snakes;

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const sim::ParsedArguments parsed =
        sim::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.line) {
        std::cerr << "snakes-sim: " << parsed.error << " (try --help)\n";
        return 2;
    }
    const sim::Arguments& cl = *parsed.line;
    if (cl.help) {
        std::cout << sim::usageText();
        return 0;
    }

    std::optional<std::int64_t> games = cl.games;
    if (!games && !cl.seconds) games = 1;
    const std::int64_t limitMs =
        cl.seconds ? static_cast<std::int64_t>(*cl.seconds * 1000.0) : *games * 24 * 3600 * 1000;

    // Qt's GUI side only for a picture, and then without a display.
    std::unique_ptr<QGuiApplication> gui;
    if (cl.pngFile) gui = sim::startOffscreenGui();

    sim::Simulation simulation(cl.sim);

    std::ofstream traceFile;
    std::unique_ptr<JsonTrace> trace;
    if (cl.traceFile) {
        std::ostream* out = &std::cout;
        if (*cl.traceFile != "-") {
            traceFile.open(*cl.traceFile, std::ios::binary);
            if (!traceFile) {
                std::cerr << "snakes-sim: cannot write the trace to " << *cl.traceFile << "\n";
                return 1;
            }
            out = &traceFile;
        }
        trace = std::make_unique<JsonTrace>(*out, simulation.clock());
        simulation.addObserver(trace.get());
    }
    std::unique_ptr<PlayByPlay> story;
    if (cl.playByPlay) {
        story = std::make_unique<PlayByPlay>(std::cout, simulation.clock());
        simulation.addObserver(story.get());
    }

    const auto wallStart = std::chrono::steady_clock::now();
    simulation.load();
    simulation.run(games, limitMs);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (traceFile.is_open()) {
        traceFile.close();
        if (!traceFile) {
            std::cerr << "snakes-sim: writing the trace failed\n";
            return 1;
        }
    }
    if (cl.pngFile) {
        const qt::EmbeddedPictures pictures;
        std::string error;
        if (!sim::writeWindowPng(simulation, pictures, *cl.pngFile, error)) {
            std::cerr << "snakes-sim: " << error << "\n";
            return 1;
        }
    }
    if (cl.stats) {
        const sim::SimCounts& c = simulation.counts();
        std::cout << "{\"games\":" << c.games << ",\"rolls\":" << c.rolls << ",\"wins\":["
                  << c.wins[0] << "," << c.wins[1] << "," << c.wins[2] << "," << c.wins[3]
                  << "],\"meanRollsPerGame\":"
                  << (c.games ? static_cast<double>(c.rolls) / static_cast<double>(c.games) : 0.0)
                  << ",\"virtualSeconds\":" << static_cast<double>(simulation.clock().nowMs()) / 1000.0
                  << ",\"wallSeconds\":" << wall << ",\"rollsPerSecond\":"
                  << (wall > 0 ? static_cast<double>(c.rolls) / wall : 0.0) << "}\n";
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
