// Stored settings as a hand-edited or damaged settings file may hold them:
// whatever the text, games are still played to their end, and the values the
// game does not know fall back as documented in docs/bad-inputs.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sim_fixture.h"

namespace snakes {
namespace {

const std::filesystem::path kSoundFolder = std::filesystem::path(SNAKES_SOURCE_DIR) / "resources/sound";

TEST(BadSettings, AnyStoredTextStillPlaysWholeGames) {
    const std::string longText(100000, 'x');
    const std::string controlText("\x01\x02\t\r\n\x7f", 6);
    const std::string brokenUtf8("\xff\xfe\xc3(\xe2\x82", 6);
    const std::string values[] = {"",         "-1",       "32767",    "-32768", "99999999999",
                                  "+-1",      "1e9",      "0x10",     "\xef\xbc\x91",
                                  longText,   controlText, brokenUtf8};
    for (const auto& k : kSettingKeys) {
        if (k.key == "Result Time") continue;  // an unknown value keeps the panel up for good
        for (const std::string& v : values) {
            SCOPED_TRACE(std::string(k.key) + "=" + v.substr(0, 20));
            auto sim = testing::makeSim({{std::string(k.key), v}, {"Result Time", "2"}}, 3, false,
                                        kSoundFolder);
            testing::Recorder rec(sim->clock());
            sim->addObserver(&rec);
            sim->load();
            sim->run(2, 24LL * 3600 * 1000);
            EXPECT_EQ(rec.ends.size(), 2u);
        }
    }
}

TEST(BadSettings, SoundOnlyWhenMusicIsExactlyOne) {
    struct Case {
        const char* music;
        bool sounds;
    };
    for (const Case& c : {Case{"1", true}, Case{" 1 ", true}, Case{"+1", true}, Case{"01", true},
                          Case{"3", false}, Case{"-1", false}, Case{"1.0", false}, Case{"on", false}}) {
        SCOPED_TRACE(c.music);
        auto sim = testing::makeSim({{"Music", c.music}, {"Walk", "1"}, {"Result Time", "2"}}, 5, false,
                                    kSoundFolder);
        sim->sound().record = true;
        sim->load();
        sim->run(1, 24LL * 3600 * 1000);
        EXPECT_EQ(!sim->sound().played.empty(), c.sounds);
    }
}

}  // namespace
}  // namespace snakes
