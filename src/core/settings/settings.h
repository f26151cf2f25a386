// The nine options, their store keys, defaults and text form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ports.h"

namespace snakes {

// The in-memory copies every reader works on, refreshed as a whole by
// loadSettings and written out as a whole by saveSettings.
struct Settings {
    std::int16_t boardColor = 0;        // "Board_Color"
    std::int16_t music = 0;             // "Music": 1 = sound on, anything else off
    std::int16_t walk = 0;              // "Walk": 0 none, 1 "Walk1", 2 "Walk2"
    std::int16_t gameType = 0;          // "Game_Type"
    std::int16_t one = 0;               // "ONE": 1 = a one is needed to enter
    std::string creator;                // "Creator"
    std::int16_t winner = 0;            // "Winner": 0-3 a character, 4 anybody
    std::int16_t resultTime = 0;        // "Result Time": 0 44 s, 1 24 s, 2 none
    std::int16_t backgroundColour = 0;  // "Background Colour"

    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kDefaultCreator = "Korin Vey";

struct SettingKey {
    std::string_view key;
    std::string_view fallback;  // the default, as stored text
};

// In the fixed order in which both operations handle them.
inline constexpr std::array<SettingKey, 9> kSettingKeys{{
    {"Board_Color", "0"},
    {"Music", "0"},
    {"Walk", "0"},
    {"Game_Type", "0"},
    {"ONE", "0"},
    {"Creator", kDefaultCreator},
    {"Winner", "4"},
    {"Result Time", "0"},
    {"Background Colour", "0"},
}};

bool isSettingKey(std::string_view key);

// The store's application name for an executable: its file name without the
// extension, followed by ".scr".
std::string settingsAppName(std::string_view executableBaseName);

// Reads a stored number: an optional sign and decimal digits, blanks allowed
// around them, within the 16-bit signed range. Anything else (empty text,
// letters, fractions, overflow) is no number.
std::optional<std::int16_t> parseStoredNumber(std::string_view text);

// The most characters a stored text (the creator) keeps. The board shows a
// few dozen of them; the longest names that change the game have seven.
inline constexpr std::size_t kStoredTextLimit = 255;

// A stored text as the saver keeps it: its first kStoredTextLimit
// characters, the rest dropped. Characters are counted in UTF-8, a byte that
// starts no valid character counting as one; a character is never cut in
// two. So a text of any length costs no more than a short one to show,
// compare or save.
std::string limitStoredText(std::string_view text);

// Replaces all nine copies from the store; a key that is absent, or whose
// text is no number, takes its default. The creator keeps the limited text.
void loadSettings(SettingsStore& store, const std::string& app, Settings& settings);

// Writes all nine copies as text, as one change of the store (saveAll).
// Returns false when the store could not take it.
bool saveSettings(SettingsStore& store, const std::string& app, const Settings& settings);

}  // namespace snakes
