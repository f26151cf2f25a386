#include <gtest/gtest.h>

#include "sim/memory_store.h"
#include "settings/settings.h"

namespace snakes {
namespace {

const std::string kApp = "snakes-ladders.scr";

TEST(Settings, EmptyStoreGivesTheDefaultsAndWritesNothing) {
    MemoryStore store;
    Settings s;
    s.music = 7;
    loadSettings(store, kApp, s);
    Settings defaults;
    defaults.creator = "Korin Vey";
    defaults.winner = 4;
    EXPECT_EQ(s, defaults);
    EXPECT_EQ(store.writes(), 0);
    EXPECT_EQ(store.reads(), 9);
}

TEST(Settings, SaveWritesAllNineKeysAsTextAndLoadsBack) {
    MemoryStore store;
    Settings s;
    s.boardColor = 5;
    s.music = 1;
    s.walk = 2;
    s.gameType = 4;
    s.one = 1;
    s.creator = " Vey and friends ";
    s.winner = 2;
    s.resultTime = 1;
    s.backgroundColour = -1;
    ASSERT_TRUE(saveSettings(store, kApp, s));
    EXPECT_EQ(store.values().size(), 9u);
    EXPECT_EQ(store.values().at({kApp, "Settings", "Background Colour"}), "-1");
    EXPECT_EQ(store.values().at({kApp, "Settings", "Result Time"}), "1");
    EXPECT_EQ(store.values().at({kApp, "Settings", "Board_Color"}), "5");
    EXPECT_EQ(store.values().at({kApp, "Settings", "Creator"}), " Vey and friends ");
    Settings back;
    loadSettings(store, kApp, back);
    EXPECT_EQ(back, s);
}

TEST(Settings, StoredTextThatIsNoNumberTakesTheKeysDefault) {
    struct Case {
        const char* text;
        int expected;  // for "Winner", whose default is 4
    };
    const Case cases[] = {
        {"2", 2},     {" 3 ", 3},   {"+1", 1},     {"-7", -7},   {"32767", 32767},
        {"-32768", -32768},         {"32768", 4},  {"99999999999999999999", 4},
        {"", 4},      {"two", 4},   {"2.5", 4},    {"1e2", 4},   {"0x3", 4},
        {"3 4", 4},   {"--1", 4},   {"+-1", 4},    {"+-3", 4},   {"-+1", 4},
        {"+", 4},     {"-", 4},     {"+ 1", 4},    {"00042", 42}, {"-0", 0},
        {"0000000000000000000001", 1},             {"-32769", 4}, {"１", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryStore store;
        store.save(kApp, "Settings", "Winner", c.text);
        Settings s;
        loadSettings(store, kApp, s);
        EXPECT_EQ(s.winner, c.expected);
    }
}

TEST(Settings, EmptyCreatorStaysEmptyAndAnotherAppIsNotRead) {
    MemoryStore store;
    store.save(kApp, "Settings", "Creator", "");
    store.save("other.scr", "Settings", "Music", "1");
    Settings s;
    loadSettings(store, kApp, s);
    EXPECT_EQ(s.creator, "");
    EXPECT_EQ(s.music, 0);
}

TEST(Settings, TheNineKeysAreSavedAsOneChange) {
    MemoryStore store;
    Settings before;
    before.creator = "Vey";
    ASSERT_TRUE(saveSettings(store, kApp, before));
    EXPECT_EQ(store.writes(), 1);
    EXPECT_EQ(store.values().size(), 9u);

    // A store that cannot take the change keeps what it had, and says so.
    store.failWrites(true);
    Settings after = before;
    after.music = 1;
    after.creator = "Orvina";
    EXPECT_FALSE(saveSettings(store, kApp, after));
    Settings loaded;
    loadSettings(store, kApp, loaded);
    EXPECT_EQ(loaded, before);
}

TEST(Settings, AStoredTextKeepsItsFirstCharactersOnly) {
    const std::string euro = "\xE2\x82\xAC";  // three bytes, one character
    const std::string limit(kStoredTextLimit, 'x');
    const struct {
        const char* name;
        std::string stored;
        std::string kept;
    } cases[] = {
        {"short", "Korin Vey", "Korin Vey"},
        {"at the limit", limit, limit},
        {"ten megabytes", std::string(10'000'000, 'x'), limit},
        {"a character is never cut", std::string(kStoredTextLimit - 1, 'x') + euro + euro,
         std::string(kStoredTextLimit - 1, 'x') + euro},
        {"broken UTF-8 counts byte by byte", std::string(300, '\xFF'), std::string(kStoredTextLimit, '\xFF')},
        {"a lead byte without its tail", std::string(kStoredTextLimit - 1, 'x') + "\xE2\x82x",
         std::string(kStoredTextLimit - 1, 'x') + "\xE2\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        store.save(kApp, "Settings", "Creator", c.stored);
        Settings s;
        loadSettings(store, kApp, s);
        EXPECT_EQ(s.creator, c.kept);
        // What is saved is what was kept.
        s.creator = c.stored;
        ASSERT_TRUE(saveSettings(store, kApp, s));
        EXPECT_EQ(store.values().at({kApp, "Settings", "Creator"}), c.kept);
    }
}

TEST(Settings, AppNameIsTheExecutableBaseNameWithScr) {
    EXPECT_EQ(settingsAppName("snakes-ladders"), "snakes-ladders.scr");
    EXPECT_EQ(settingsAppName("/usr/lib/xscreensaver/snakes-ladders"), "snakes-ladders.scr");
    EXPECT_EQ(settingsAppName("C:\\Windows\\Snakes.scr"), "Snakes.scr");
    EXPECT_EQ(settingsAppName("snakes.exe"), "snakes.scr");
}

}  // namespace
}  // namespace snakes
