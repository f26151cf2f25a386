// The options dialog's rules, on its model alone: what a load shows for the
// stored settings, what OK stores for what is shown, Cancel, the On/Off pair,
// Test Sound, and the cheat lists' colours on the timer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/sound_cues.h"
#include "sim/memory_store.h"
#include "settings/options_dialog.h"
#include "sim/headless_platform.h"
#include "sim/virtual_clock.h"

namespace snakes {
namespace {

using Values = std::map<std::string, std::string>;

constexpr const char* kApp = "snakes-ladders.scr";
const std::filesystem::path kSoundFolder = SNAKES_SOURCE_DIR "/resources/sound";
const std::filesystem::path kNoSoundFolder = SNAKES_SOURCE_DIR "/resources/no-such-folder";

const Values kDefaults{{"Board_Color", "0"}, {"Music", "0"},       {"Walk", "0"},
                       {"Game_Type", "0"},   {"ONE", "0"},         {"Creator", "Korin Vey"},
                       {"Winner", "4"},      {"Result Time", "0"}, {"Background Colour", "0"}};

Values with(Values v, const Values& changes) {
    for (const auto& [key, value] : changes) v[key] = value;
    return v;
}

// A dialog over a store holding the given values, loaded.
struct Dialog {
    explicit Dialog(const Values& stored = {}, bool soundFolder = true) {
        for (const auto& [key, value] : stored) store.save(kApp, "Settings", key, value);
        sound.record = true;
        model = std::make_unique<OptionsDialog>(settings, store, kApp, random, clock, sound,
                                                desktop, soundFolder ? kSoundFolder : kNoSoundFolder);
        model->onClosed = [this](bool saved) {
            closedWith = saved;
            events.push_back("closed");
        };
        model->onNotice = [this](const std::string& text) { events.push_back(text); };
        model->load();
    }
    Values stored() const {
        Values v;
        for (const auto& [key, value] : store.values()) v[std::get<2>(key)] = value;
        return v;
    }
    void tick() { model->timer().onTimer(); }

    MemoryStore store;
    sim::VirtualClock clock;
    sim::HeadlessSound sound{clock};
    sim::HeadlessDesktop desktop;
    Settings settings;
    Random random{3};
    std::unique_ptr<OptionsDialog> model;
    std::optional<bool> closedWith;
    std::vector<std::string> events;
};

// ---------------------------------------------------------------------------
// The load step.

struct Opening {
    const char* name;
    Values stored;
    bool soundFolder;
    // Board, background, walk, game type, result time, winner: list indices.
    std::vector<int> lists;
    const char* creator;
    int one;
    int on, off;           // the option buttons' values
    bool soundEnabled;     // the walk list and Test Sound
    bool messageShown;     // lbnoSound, in place of the sound controls
    int walkInMemory;      // the in-memory Walk after the load
};
void PrintTo(const Opening& c, std::ostream* os) { *os << c.name; }

const Opening kOpenings[] = {
    {"EmptyStore", {}, true, {0, 0, 0, 0, 0, 4}, "Korin Vey", 0, 0, 1, false, false, 0},
    {"StoredChoices",
     {{"Board_Color", "5"}, {"Background Colour", "14"}, {"Music", "1"}, {"Walk", "2"},
      {"Game_Type", "4"}, {"Result Time", "2"}, {"ONE", "1"}, {"Winner", "0"},
      {"Creator", "korin"}},
     true, {5, 14, 2, 4, 2, 0}, "korin", 1, 1, 0, true, false, 2},
    {"MusicOffDropsTheWalk", {{"Music", "0"}, {"Walk", "2"}}, true, {0, 0, 0, 0, 0, 4},
     "Korin Vey", 0, 0, 1, false, false, 0},
    {"MusicOtherThanOneIsOff", {{"Music", "3"}, {"Walk", "1"}}, true, {0, 0, 0, 0, 0, 4},
     "Korin Vey", 0, 0, 1, false, false, 0},
    {"SoundFolderMissing", {{"Music", "1"}, {"Walk", "1"}}, false, {0, 0, 0, 0, 0, 4},
     "Korin Vey", 0, 0, 0, false, true, 0},
    // A value outside its list selects the item of the setting's default.
    {"OutOfRange",
     {{"Board_Color", "6"}, {"Background Colour", "15"}, {"Game_Type", "-1"},
      {"Result Time", "3"}, {"Winner", "9"}, {"Music", "1"}, {"Walk", "7"}},
     true, {0, 0, 0, 0, 0, 4}, "Korin Vey", 0, 1, 0, true, false, 7},
};

class OpeningTest : public ::testing::TestWithParam<Opening> {};

TEST_P(OpeningTest, ShowsTheStoredSettings) {
    const Opening& o = GetParam();
    Dialog d(o.stored, o.soundFolder);
    OptionsDialog& m = *d.model;
    const std::vector<int> lists{m.boardList().listIndex(),  m.backgroundList().listIndex(),
                                 m.walkList().listIndex(),   m.gameTypeList().listIndex(),
                                 m.resultList().listIndex(), m.winnerList().listIndex()};
    EXPECT_EQ(lists, o.lists);
    EXPECT_EQ(m.creatorList().text(), o.creator);
    EXPECT_EQ(m.oneCheck().value(), o.one);
    EXPECT_EQ(m.soundOn().value(), o.on);
    EXPECT_EQ(m.soundOff().value(), o.off);
    EXPECT_EQ(m.walkList().enabled(), o.soundEnabled);
    EXPECT_EQ(m.testSoundButton().enabled(), o.soundEnabled);
    EXPECT_EQ(m.soundOn().enabled(), o.soundFolder);
    EXPECT_EQ(m.soundOff().enabled(), o.soundFolder);
    EXPECT_EQ(m.noSoundMessage().visible(), o.messageShown);
    EXPECT_EQ(m.soundMissing(), o.messageShown ? 1 : 0);
    for (forms::Control* c : {&m.soundOn(), &m.soundOff(), &m.walkList(), &m.testSoundButton(),
                              &m.soundFrame()})
        EXPECT_EQ(c->visible(), !o.messageShown) << c->name();
    EXPECT_EQ(d.settings.walk, o.walkInMemory);
    EXPECT_TRUE(m.timer().enabled());
}

INSTANTIATE_TEST_SUITE_P(OptionsDialog, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// OK: what reaches the store.

struct Saving {
    const char* name;
    Values stored;
    bool soundFolder;
    std::function<void(OptionsDialog&)> edit;
    Values expected;
};
void PrintTo(const Saving& c, std::ostream* os) { *os << c.name; }

const Saving kSavings[] = {
    {"EmptyStoreSavesTheDefaults", {}, true, [](OptionsDialog&) {}, kDefaults},
    {"EveryChoice",
     {},
     true,
     [](OptionsDialog& m) {
         m.boardList().setListIndex(3);
         m.backgroundList().setListIndex(13);
         m.soundOn().setValue(1);
         m.walkList().setListIndex(1);
         m.gameTypeList().setListIndex(2);
         m.resultList().setListIndex(1);
         m.oneCheck().setValue(1);
         m.winnerList().setListIndex(3);
         m.creatorList().setText("korin");
     },
     {{"Board_Color", "3"},
      {"Music", "1"},
      {"Walk", "1"},
      {"Game_Type", "2"},
      {"ONE", "1"},
      {"Creator", "korin"},
      {"Winner", "3"},
      {"Result Time", "1"},
      {"Background Colour", "13"}}},
    {"OffStoresNoWalkWhateverTheListShows",
     {{"Music", "1"}, {"Walk", "2"}},
     true,
     [](OptionsDialog& m) { m.soundOff().setValue(1); },
     kDefaults},
    {"SoundFolderMissingStoresMusic3",
     {{"Music", "1"}, {"Walk", "2"}},
     false,
     [](OptionsDialog&) {},
     with(kDefaults, {{"Music", "3"}})},
    {"TypedCreatorAsTyped",
     {},
     true,
     [](OptionsDialog& m) { m.creatorList().setText(" Korin Vey "); },
     with(kDefaults, {{"Creator", " Korin Vey "}})},
    {"AVeryLongCreatorKeepsItsFirstCharacters",
     {},
     true,
     [](OptionsDialog& m) { m.creatorList().setText(std::string(10'000'000, 'v')); },
     with(kDefaults, {{"Creator", std::string(kStoredTextLimit, 'v')}})},
};

class SavingTest : public ::testing::TestWithParam<Saving> {};

TEST_P(SavingTest, OkStoresWhatIsShown) {
    const Saving& s = GetParam();
    Dialog d(s.stored, s.soundFolder);
    s.edit(*d.model);
    d.model->form().get("Command2").click();
    EXPECT_EQ(d.stored(), s.expected);
    EXPECT_EQ(d.closedWith, true);
    EXPECT_EQ(d.events, std::vector<std::string>{"closed"});  // nothing to tell
    EXPECT_FALSE(d.model->timer().enabled());
}

INSTANTIATE_TEST_SUITE_P(OptionsDialog, SavingTest, ::testing::ValuesIn(kSavings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsDialog, CancelStoresNothing) {
    Dialog d(Values{{"Music", "1"}, {"Walk", "1"}});
    const Values before = d.stored();
    d.model->boardList().setListIndex(5);
    d.model->creatorList().setText("Someone");
    d.model->form().get("Command1").click();
    EXPECT_EQ(d.stored(), before);
    EXPECT_EQ(d.closedWith, false);
    EXPECT_FALSE(d.model->timer().enabled());
}

TEST(OptionsDialog, ASaveFailureIsToldBeforeTheDialogCloses) {
    Dialog d;
    d.store.failWrites(true);
    EXPECT_FALSE(d.model->ok());
    EXPECT_EQ(d.events, (std::vector<std::string>{std::string(OptionsDialog::kSaveFailedText),
                                                  "closed"}));
    EXPECT_EQ(d.closedWith, false);
}

// ---------------------------------------------------------------------------
// The dialog's lifetime: the first of OK and Cancel closes it, once; every
// press after that, of either button, stores nothing and tells no one.

struct Closing {
    const char* name;
    std::vector<const char*> presses;  // buttons, in order
    std::optional<bool> closedWith;    // what the one close says
    bool stores;                       // whether the edits reach the store
};
void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

const Closing kClosings[] = {
    {"Ok", {"Command2"}, true, true},
    {"Cancel", {"Command1"}, false, false},
    {"OkTwice", {"Command2", "Command2"}, true, true},
    {"CancelTwice", {"Command1", "Command1"}, false, false},
    {"OkThenCancel", {"Command2", "Command1"}, true, true},
    {"CancelThenOk", {"Command1", "Command2"}, false, false},
};

class ClosingTest : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingTest, TheFirstPressClosesOnceAndLaterOnesDoNothing) {
    const Closing& c = GetParam();
    Dialog d;
    const Values before = d.stored();
    d.model->boardList().setListIndex(5);
    d.model->creatorList().setText("Someone");
    std::vector<Values> storedAfter;
    for (const char* button : c.presses) {
        d.model->form().get(button).click();
        storedAfter.push_back(d.stored());
        // The edit after the first press reaches no store.
        d.model->boardList().setListIndex(2);
    }
    EXPECT_EQ(d.events, std::vector<std::string>{"closed"});
    EXPECT_EQ(d.closedWith, c.closedWith);
    EXPECT_TRUE(d.model->closed());
    EXPECT_FALSE(d.model->timer().enabled());
    const Values expected =
        c.stores ? with(kDefaults, {{"Board_Color", "5"}, {"Creator", "Someone"}}) : before;
    for (const Values& v : storedAfter) EXPECT_EQ(v, expected);
}

INSTANTIATE_TEST_SUITE_P(OptionsDialog, ClosingTest, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsDialog, ASecondOkAfterAFailedSaveTriesNothing) {
    Dialog d;
    d.store.failWrites(true);
    EXPECT_FALSE(d.model->ok());
    d.store.failWrites(false);
    EXPECT_FALSE(d.model->ok());  // closed: nothing stored, nothing told
    EXPECT_EQ(d.stored(), Values{});
    EXPECT_EQ(d.events.size(), 2u);  // the notice and the one close
}

// ---------------------------------------------------------------------------
// The sound controls.

TEST(OptionsDialog, OnAndOffEnableTheWalkListAndTestSound) {
    Dialog d;
    OptionsDialog& m = *d.model;
    for (auto [button, enabled] : {std::pair{&m.soundOn(), true}, {&m.soundOff(), false},
                                   {&m.soundOn(), true}}) {
        button->setValue(1);
        EXPECT_EQ(m.walkList().enabled(), enabled) << button->name();
        EXPECT_EQ(m.testSoundButton().enabled(), enabled) << button->name();
    }
}

TEST(OptionsDialog, TestSoundPlaysTheStartCue) {
    Dialog d(Values{{"Music", "1"}});
    d.model->testSoundButton().click();
    EXPECT_EQ(d.sound.played,
              std::vector<std::filesystem::path>{kSoundFolder / cueInfo(Cue::Start).file});
}

// ---------------------------------------------------------------------------
// The cheat lists' text colours, tick by tick.

struct Cheat {
    const char* name;
    int winner;
    const char* creator;
    bool winnerFlickers;
    bool creatorFlickers;
};
void PrintTo(const Cheat& c, std::ostream* os) { *os << c.name; }

const Cheat kCheats[] = {
    {"NoCheat", 4, "Korin Vey", false, false},
    {"Korin", 4, "Korin", false, false},
    {"MrVey", 4, "Mr. Vey", false, false},
    {"LowerCaseCreator", 4, "korin", false, true},
    {"TrailingBlank", 4, "Korin ", false, true},
    {"Vey", 4, "Vey", false, true},
    {"FavouredWinner", 0, "Korin Vey", true, false},
    {"Both", 3, "", true, true},
};

class CheatTest : public ::testing::TestWithParam<Cheat> {};

TEST_P(CheatTest, TextColoursOverTicks) {
    const Cheat& c = GetParam();
    Dialog d;
    d.model->winnerList().setListIndex(c.winner);
    d.model->creatorList().setText(c.creator);
    const struct {
        forms::Control& list;
        bool flickers;
    } lists[] = {{d.model->winnerList(), c.winnerFlickers},
                 {d.model->creatorList(), c.creatorFlickers}};
    for (const auto& l : lists) {
        std::set<forms::Colour> seen;
        for (int i = 0; i < 6; ++i) {
            const auto state = d.random.state();
            d.tick();
            EXPECT_NE(d.random.state(), state);  // every tick reseeds
            const forms::Colour colour = l.list.foreColour();
            seen.insert(colour);
            if (!l.flickers) {
                EXPECT_EQ(colour, OptionsDialog::kListText) << l.list.name();
            }
            for (int part : {forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour)})
                EXPECT_LE(part, 254) << l.list.name();
        }
        if (l.flickers) {
            EXPECT_GE(seen.size(), 5u) << l.list.name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OptionsDialog, CheatTest, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace snakes
