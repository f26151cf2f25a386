// The options window driven as a user drives it: keyboard first, the mouse
// where a user would click. What counts is what the widgets show and what
// reaches the store.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog_testing.h"
#include "dialogs/about_window.h"
#include "canvas/qt_canvas.h"
#include "dialogs/options_window.h"
#include "sim/memory_store.h"
#include "sim/headless_platform.h"
#include "sim/virtual_clock.h"

namespace snakes::qt {
namespace {

using dialogtest::pictures;
using dialogtest::showActive;
using dialogtest::waitFor;
using Values = std::map<std::string, std::string>;

constexpr const char* kApp = "snakes-ladders.scr";

const Values kDefaults{{"Board_Color", "0"}, {"Music", "0"},       {"Walk", "0"},
                       {"Game_Type", "0"},   {"ONE", "0"},         {"Creator", "Korin Vey"},
                       {"Winner", "4"},      {"Result Time", "0"}, {"Background Colour", "0"}};

Values with(Values v, const Values& changes) {
    for (const auto& [key, value] : changes) v[key] = value;
    return v;
}

class OptionsWindowTest : public ::testing::Test {
public:
    // Opens the dialog over the stored values, with or without the sound
    // folder beside the executable.
    void open(const Values& stored = {}, bool soundFolder = true) {
        for (const auto& [key, value] : stored) store.save(kApp, "Settings", key, value);
        storedBefore = this->stored();
        if (soundFolder) QDir(folder.path()).mkdir(QStringLiteral("sound"));
        soundPath = folder.filePath(QStringLiteral("sound")).toStdString();
        sound.record = true;
        model = std::make_unique<OptionsDialog>(settings, store, kApp, random, clock, sound,
                                                desktop, soundPath);
        model->onClosed = [this](bool saved) { closedWith = saved; };
        model->load();
        window = std::make_unique<OptionsWindow>(*model, pictures());
        ASSERT_TRUE(showActive(*window));
    }

    template <class W = QWidget>
    W& widget(const char* name) const {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        if (!w) throw std::logic_error(std::string("no widget ") + name);
        return *w;
    }
    QComboBox& list(const char* name) const { return widget<QComboBox>(name); }
    QString focusName() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // One key to whichever widget has the keyboard.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), key, modifiers);
    }
    void focus(const char* name) { widget(name).setFocus(Qt::TabFocusReason); }
    void typeInto(const char* name, const QString& text) {
        focus(name);
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void click(const char* name) { QTest::mouseClick(&widget(name), Qt::LeftButton); }

    Values stored() const {
        Values v;
        for (const auto& [key, value] : store.values())
            if (std::get<0>(key) == kApp && std::get<1>(key) == "Settings")
                v[std::get<2>(key)] = value;
        return v;
    }
    QColor textColour(const char* name) const {
        return list(name).palette().color(QPalette::Active, QPalette::Text);
    }
    // One tick of the dialog's timer, as the run loop delivers it, then the
    // window shows what it changed, also when the display cleared the
    // form's changes first.
    void tick(bool clearedFirst = false) {
        model->timer().onTimer();
        if (clearedFirst) model->form().clearDirty();
        window->present();
    }
    // The window as it shows on screen.
    QImage shot() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir folder;
    std::string soundPath;
    MemoryStore store;
    Values storedBefore;
    sim::VirtualClock clock;
    sim::HeadlessSound sound{clock};
    sim::HeadlessDesktop desktop;
    Settings settings;
    Random random{7};
    std::unique_ptr<OptionsDialog> model;
    std::unique_ptr<OptionsWindow> window;
    std::optional<bool> closedWith;
};

// ---------------------------------------------------------------------------
// What the window shows when it opens.

struct Opening {
    const char* name;
    Values stored;
    bool soundFolder;
    std::vector<std::pair<const char*, const char*>> texts;  // widget, shown text
    std::vector<const char*> checked;
    std::vector<const char*> unchecked;
    std::vector<const char*> disabled;
    std::vector<const char*> hidden;
    std::vector<const char*> shown;
};
void PrintTo(const Opening& c, std::ostream* os) { *os << c.name; }

const Opening kOpenings[] = {
    {"EmptyStore",
     {},
     true,
     {{"Combo3", "Random Checks"},
      {"Combo7", "Black"},
      {"Combo2", "None (Recommended)"},
      {"Combo1", "Normal"},
      {"Combo6", "44 Seconds"},
      {"Combo4", "Anybody"},
      {"Combo5", "Korin Vey"}},
     {"Option2"},
     {"Option1", "Check1"},
     {"Combo2", "Command3"},
     {"lbnoSound"},
     {"Option1", "Option2", "Combo2", "Command3"}},
    {"StoredChoices",
     {{"Board_Color", "5"}, {"Background Colour", "14"}, {"Music", "1"}, {"Walk", "2"},
      {"Game_Type", "4"}, {"Result Time", "2"}, {"ONE", "1"}, {"Winner", "0"},
      {"Creator", "Vey"}},
     true,
     {{"Combo3", "Colourful"},
      {"Combo7", "Random"},
      {"Combo2", "Walk2"},
      {"Combo1", "Virus - He He He"},
      {"Combo6", "0 Second"},
      {"Combo4", "Tomarik"},
      {"Combo5", "Vey"}},
     {"Option1", "Check1"},
     {"Option2"},
     {},
     {"lbnoSound"},
     {"Combo2", "Command3"}},
    {"SoundFolderMissing",
     {{"Music", "1"}, {"Walk", "1"}},
     false,
     {{"Combo3", "Random Checks"}, {"Combo5", "Korin Vey"}},
     {},
     {"Option1", "Option2"},
     {},
     {"Option1", "Option2", "Combo2", "Command3"},
     {"lbnoSound"}},
};

class OpeningTest : public OptionsWindowTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningTest, ShowsTheLoadedModel) {
    const Opening& o = GetParam();
    open(o.stored, o.soundFolder);
    for (auto [name, text] : o.texts) EXPECT_EQ(list(name).currentText(), text) << name;
    for (const char* name : o.checked)
        EXPECT_TRUE(widget<QAbstractButton>(name).isChecked()) << name;
    for (const char* name : o.unchecked)
        EXPECT_FALSE(widget<QAbstractButton>(name).isChecked()) << name;
    for (const char* name : o.disabled) EXPECT_FALSE(widget(name).isEnabled()) << name;
    for (const char* name : o.hidden) EXPECT_FALSE(widget(name).isVisible()) << name;
    for (const char* name : o.shown) EXPECT_TRUE(widget(name).isVisible()) << name;
}

INSTANTIATE_TEST_SUITE_P(Dialog, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsWindowTest, ShowsTheFormAsDesigned) {
    open({}, false);
    const forms::Form& form = model->form();
    EXPECT_EQ(window->windowTitle().toStdString(), form.root().caption());
    // px = twips * dpi / 1440
    const forms::PixelMapping scale(1440.0 / window->logicalDpiX(), 1440.0 / window->logicalDpiY());
    EXPECT_EQ(window->size(), toQRect(scale.rect({0, 0, 5775, 7380})).size());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    // Every control that shows text or takes input has its widget, where
    // its twips put it.
    for (const auto& c : form.controls()) {
        using forms::ControlKind;
        const ControlKind k = c->kind();
        if (k == ControlKind::Shape || k == ControlKind::Line || k == ControlKind::Timer ||
            k == ControlKind::FolderList || c.get() == &form.root())
            continue;
        QWidget* w = window->findChild<QWidget*>(QString::fromStdString(c->displayName()));
        ASSERT_NE(w, nullptr) << c->displayName();
        EXPECT_EQ(w->geometry(), toQRect(scale.rect(c->bounds()))) << c->displayName();
    }

    EXPECT_TRUE(list("Combo5").isEditable());
    EXPECT_FALSE(list("Combo3").isEditable());
    const QPalette lists = list("Combo7").palette();
    EXPECT_EQ(lists.color(QPalette::Base), QColor(255, 192, 128));
    EXPECT_EQ(lists.color(QPalette::Active, QPalette::Text), QColor(0, 0, 192));
    EXPECT_EQ(widget<QLabel>("lbnoSound").text().toStdString(),
              form.get("lbnoSound").caption());
    EXPECT_TRUE(widget<QLabel>("Label15").font().bold());
}

// ---------------------------------------------------------------------------
// OK, by keyboard: what reaches the store.

struct Saving {
    const char* name;
    Values stored;
    bool soundFolder;
    std::function<void(OptionsWindowTest&)> edit;
    Values expected;
};
void PrintTo(const Saving& c, std::ostream* os) { *os << c.name; }

class SavingTest : public OptionsWindowTest, public ::testing::WithParamInterface<Saving> {};

const Saving kSavings[] = {
    {"EmptyStoreSavesTheDefaults", {}, true, [](OptionsWindowTest&) {}, kDefaults},
    {"SoundFolderMissing", {{"Music", "1"}, {"Walk", "2"}}, false, [](OptionsWindowTest&) {},
     with(kDefaults, {{"Music", "3"}})},
    {"OnWithWalk2",
     {},
     true,
     [](OptionsWindowTest& t) {
         t.click("Option1");
         t.focus("Combo2");
         t.press(Qt::Key_End);
     },
     with(kDefaults, {{"Music", "1"}, {"Walk", "2"}})},
    {"OffDropsTheWalk",
     {{"Music", "1"}, {"Walk", "2"}},
     true,
     [](OptionsWindowTest& t) { t.click("Option2"); },
     kDefaults},
    {"EveryControlByKeyboard",
     {},
     true,
     [](OptionsWindowTest& t) {
         t.focus("Combo3");
         t.press(Qt::Key_End);  // Colourful
         t.press(Qt::Key_Tab);
         t.press(Qt::Key_Down);  // Crymson Red
         t.focus("Combo1");
         t.press(Qt::Key_Down);  // Disable Snakes (Fastest)
         t.press(Qt::Key_Tab);
         t.press(Qt::Key_End);  // 0 Second
         t.press(Qt::Key_Tab);
         t.press(Qt::Key_Space);  // a one is needed
         t.press(Qt::Key_Tab);
         t.press(Qt::Key_Home);  // Tomarik
         t.typeInto("Combo5", QStringLiteral("Mr. Vey"));
     },
     {{"Board_Color", "5"},
      {"Music", "0"},
      {"Walk", "0"},
      {"Game_Type", "1"},
      {"ONE", "1"},
      {"Creator", "Mr. Vey"},
      {"Winner", "0"},
      {"Result Time", "2"},
      {"Background Colour", "1"}}},
};

TEST_P(SavingTest, EnterSavesWhatIsShown) {
    const Saving& s = GetParam();
    open(s.stored, s.soundFolder);
    s.edit(*this);
    press(Qt::Key_Return);
    EXPECT_EQ(stored(), s.expected);
    EXPECT_EQ(closedWith, true);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Dialog, SavingTest, ::testing::ValuesIn(kSavings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The "Created By" list keeps exactly what was typed: nothing completes it,
// whatever the case, and Enter there saves it as typed.

class CreatorTest : public OptionsWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CreatorTest, OkSavesTheTypedText) {
    open();
    typeInto("Combo5", QString::fromUtf8(GetParam()));
    EXPECT_EQ(list("Combo5").currentText(), QString::fromUtf8(GetParam()));
    press(Qt::Key_Return);
    EXPECT_EQ(stored()["Creator"], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Dialog, CreatorTest,
                         ::testing::Values("korin", "Korin", "Mr", "mr. vey", "Korin V", "K"));

// A stored or pasted text of megabytes is cut to what the store keeps, so
// the timer's ticks and OK handle no more than that.
TEST_F(OptionsWindowTest, AVeryLongCreatorIsCutToItsFirstCharacters) {
    open({{"Creator", std::string(10'000'000, 'c')}});
    EXPECT_EQ(list("Combo5").currentText(), QString(kStoredTextLimit, QLatin1Char('c')));
    focus("Combo5");
    press(Qt::Key_A, Qt::ControlModifier);
    list("Combo5").lineEdit()->insert(QString(1'000'000, QLatin1Char('p')));  // as a paste does
    EXPECT_EQ(model->creatorList().text(), std::string(kStoredTextLimit, 'p'));
    tick();
    press(Qt::Key_Return);
    EXPECT_EQ(stored()["Creator"], std::string(kStoredTextLimit, 'p'));
}

// ---------------------------------------------------------------------------
// Cancel, Escape and the close button store nothing.

struct Leaving {
    const char* name;
    std::function<void(OptionsWindow&)> leave;
};
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }

class LeavingTest : public OptionsWindowTest, public ::testing::WithParamInterface<Leaving> {};

const Leaving kLeavings[] = {
    {"Escape", [](OptionsWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    {"CancelButton",
     [](OptionsWindow& w) {
         QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
     }},
    {"CloseButton", [](OptionsWindow& w) { w.close(); }},
};

TEST_P(LeavingTest, StoresNothing) {
    open({{"Music", "1"}});
    focus("Combo3");
    press(Qt::Key_End);
    typeInto("Combo5", QStringLiteral("Someone"));
    GetParam().leave(*window);
    EXPECT_EQ(stored(), storedBefore);
    EXPECT_EQ(closedWith, false);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Dialog, LeavingTest, ::testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsWindowTest, ASaveFailureIsToldAndTheWindowClosesAnyway) {
    open();
    store.failWrites(true);
    QString told;
    auto seen = dialogtest::whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        told = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    press(Qt::Key_Return);
    EXPECT_TRUE(seen());
    EXPECT_EQ(told.toStdString(), OptionsDialog::kSaveFailedText);
    EXPECT_EQ(closedWith, false);  // closed, but nothing was saved
    EXPECT_FALSE(window->isVisible());
}

// ---------------------------------------------------------------------------
// The sound controls follow On and Off.

TEST_F(OptionsWindowTest, OnEnablesTheWalkListAndTestSound) {
    open();
    QTest::mouseClick(&widget("Command3"), Qt::LeftButton);
    EXPECT_TRUE(sound.played.empty());  // disabled while Off

    click("Option1");
    EXPECT_TRUE(widget("Combo2").isEnabled());
    EXPECT_TRUE(widget("Command3").isEnabled());
    focus("Command3");
    press(Qt::Key_Space);
    EXPECT_EQ(sound.played.size(), 1u);

    // Down from On selects Off, as the arrow keys do in a group of options.
    focus("Option1");
    press(Qt::Key_Down);
    EXPECT_TRUE(widget<QRadioButton>("Option2").isChecked());
    EXPECT_FALSE(widget("Combo2").isEnabled());
    EXPECT_FALSE(widget("Command3").isEnabled());
}

// ---------------------------------------------------------------------------
// Every control paints whole, in stacking order: without the sound folder the
// message lies over the lower part of "Game Music" and "Walking Music" and
// hides it, as it hides everything below it.

TEST_F(OptionsWindowTest, TheNoSoundMessageCoversTheLabelsBelowIt) {
    open({}, false);
    const forms::PixelMapping scale(1440.0 / window->logicalDpiX(), 1440.0 / window->logicalDpiY());
    const forms::Rect message = model->noSoundMessage().bounds();
    const QImage before = shot();

    for (const char* name : {"Label3", "Label4"}) {
        forms::Control& label = model->form().get(name);
        const QRect covered = toQRect(scale.rect(label.bounds().intersected(message)));
        const QRect above = toQRect(scale.rect(label.bounds())).intersected(
            QRect(0, 0, window->width(), scale.y(message.top)));
        ASSERT_FALSE(covered.isEmpty()) << name;
        label.setVisible(false);
        window->present();
        const QImage without = shot();
        label.setVisible(true);
        window->present();
        // Where the message lies over the label nothing of the label shows;
        // above the message its text does.
        EXPECT_EQ(without.copy(covered), before.copy(covered)) << name;
        EXPECT_NE(without.copy(above), before.copy(above)) << name;
    }
}

// ---------------------------------------------------------------------------
// Tab comes into the On/Off pair on the selected button, so Space there
// changes nothing.

struct TabIn {
    const char* music;
    const char* lands;
};
void PrintTo(const TabIn& c, std::ostream* os) { *os << "Music " << c.music; }

class TabInTest : public OptionsWindowTest, public ::testing::WithParamInterface<TabIn> {};

TEST_P(TabInTest, LandsOnTheSelectedButton) {
    open({{"Music", GetParam().music}});
    focus("Combo7");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QString::fromLatin1(GetParam().lands));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(stored()["Music"], GetParam().music);
}

INSTANTIATE_TEST_SUITE_P(Dialog, TabInTest,
                         ::testing::Values(TabIn{"1", "Option1"}, TabIn{"0", "Option2"}),
                         [](const auto& info) { return std::string(info.param.lands); });

// ---------------------------------------------------------------------------
// A list's drop-down shows the list's colours: orange back, blue text.

class PopupTest : public OptionsWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PopupTest, ShowsTheListsColours) {
    open();
    QComboBox& combo = list(GetParam());
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    ASSERT_TRUE(waitFor([&] { return view->isVisible(); }));
    // A row that is not the current one, so not highlighted.
    const int row = combo.currentIndex() == 1 ? 2 : 1;
    const QRect item = view->visualRect(view->model()->index(row, 0));
    const QImage shown = view->viewport()->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
    combo.hidePopup();

    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 3, shown.height() / 2)), QColor(255, 192, 128));
    bool blueText = false;
    for (int y = 0; y < shown.height() && !blueText; ++y)
        for (int x = 0; x < shown.width() && !blueText; ++x) {
            const QColor c(shown.pixel(x, y));
            blueText = c.red() < 60 && c.green() < 60 && c.blue() > 150;
        }
    EXPECT_TRUE(blueText);
}

INSTANTIATE_TEST_SUITE_P(Dialog, PopupTest, ::testing::Values("Combo3", "Combo7", "Combo4", "Combo5"));

// ---------------------------------------------------------------------------
// The keyboard visits the controls top to bottom.

TEST_F(OptionsWindowTest, TabVisitsTheControlsInOrder) {
    open({{"Music", "1"}});
    focus("Combo3");
    QStringList visited{focusName()};
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        if (focusName() == visited.front()) break;
        visited << focusName();
    }
    EXPECT_EQ(visited, (QStringList{"Combo3", "Combo7", "Option1", "Command3", "Combo2",
                                    "Combo1", "Combo6", "Check1", "Combo4", "Combo5",
                                    "Command2", "Command1", "Command4"}));
}

// ---------------------------------------------------------------------------
// The cheat lists' text colours on the dialog's timer.

struct Cheat {
    const char* name;
    const char* list;
    std::function<void(OptionsWindowTest&)> choose;
    bool flickers;
};
void PrintTo(const Cheat& c, std::ostream* os) { *os << c.name; }

class CheatTest : public OptionsWindowTest, public ::testing::WithParamInterface<Cheat> {};

const Cheat kCheats[] = {
    {"KnownCreator", "Combo5",
     [](OptionsWindowTest& t) { t.typeInto("Combo5", QStringLiteral("Korin")); }, false},
    {"CreatorInLowerCase", "Combo5",
     [](OptionsWindowTest& t) { t.typeInto("Combo5", QStringLiteral("korin")); }, true},
    {"Anybody", "Combo4", [](OptionsWindowTest&) {}, false},
    {"FavouredWinner", "Combo4",
     [](OptionsWindowTest& t) {
         t.focus("Combo4");
         t.press(Qt::Key_Up);
     },
     true},
};

TEST_P(CheatTest, TextColourOverTicks) {
    const Cheat& c = GetParam();
    open();
    c.choose(*this);
    const QColor steady(0, 0, 192);
    std::vector<QColor> seen;
    for (int i = 0; i < 4; ++i) {
        tick(i % 2 == 1);
        seen.push_back(textColour(c.list));
        const forms::Colour shown = model->form().get(c.list).foreColour();
        EXPECT_EQ(seen.back(), QColor(forms::redOf(shown), forms::greenOf(shown),
                                      forms::blueOf(shown)));
    }
    if (!c.flickers) {
        for (const QColor& colour : seen) EXPECT_EQ(colour, steady);
    } else {
        EXPECT_NE(seen[1], steady);
        EXPECT_NE(seen[1], seen[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialog, CheatTest, ::testing::ValuesIn(kCheats),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The About box, over the dialog.

TEST_F(OptionsWindowTest, AboutReturnsToTheDialogUnchanged) {
    open();
    focus("Combo3");
    press(Qt::Key_End);
    QStringList before;
    for (const QComboBox* l : window->findChildren<QComboBox*>()) before << l->currentText();

    bool okShown = false;
    bool centred = false;
    auto seen = dialogtest::whenModalOpens<AboutWindow>([&](AboutWindow& about) {
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("Command5"));
        okShown = ok && ok->isVisible() && ok->text() == QStringLiteral("OK");
        centred = (about.geometry().center() - window->geometry().center()).manhattanLength() <= 2;
        QTest::keyClick(&about, Qt::Key_Return);
    });
    click("Command4");
    EXPECT_TRUE(seen());
    EXPECT_TRUE(okShown);
    EXPECT_TRUE(centred);

    QStringList after;
    for (const QComboBox* l : window->findChildren<QComboBox*>()) after << l->currentText();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(closedWith.has_value());

    focus("Combo3");
    press(Qt::Key_Escape);
    EXPECT_EQ(stored(), storedBefore);
}

}  // namespace
}  // namespace snakes::qt
