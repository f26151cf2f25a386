#include "settings/options_dialog.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/sound_cues.h"
#include "settings/dialog_look.h"

namespace snakes {

using forms::Control;
using forms::ControlKind;
using forms::Font;
using forms::rgb;

namespace {

using dialog_look::kPanel;
constexpr forms::Colour kListBack = rgb(255, 192, 128);

Font heading() { return dialog_look::font(13.5); }
Font body() { return dialog_look::font(9.75); }

const std::vector<std::string> kBoardItems{"Random Checks",     "Random  Pattern", "Flag",
                                           "Identify the Name", "Linear Pattern",  "Colourful"};
const std::vector<std::string> kBackgroundItems{
    "Black", "Crymson Red", "Deep Blue",   "Deep Green", "Yellow", "Sky Blue", "Orange",  "Light Green",
    "Pink",  "Brown",       "White",       "Off-white",  "Grey",   "Purple",   "Random"};
const std::vector<std::string> kWalkItems{"None (Recommended)", "Walk1", "Walk2"};
const std::vector<std::string> kGameTypeItems{"Normal", "Disable Snakes (Fastest)",
                                              "Disable Ladders (Slowest)",
                                              "Disable Snakes and Ladders", "Virus - He He He"};
const std::vector<std::string> kResultItems{"44 Seconds", "24 Seconds", "0 Second"};
const std::vector<std::string> kWinnerItems{"Tomarik", "Quenora", "Bexlan", "Orvina", "Anybody"};
const std::vector<std::string> kCreatorItems{"Korin Vey", "Korin", "Mr. Vey"};

// Selects the stored item; a value outside the list selects the item the
// setting's default names, so that OK writes back a value the game knows.
void selectStored(Control& list, int value, int fallback) {
    const int count = static_cast<int>(list.items().size());
    list.setListIndex(value >= 0 && value < count ? value : fallback);
}

}  // namespace

OptionsDialog::OptionsDialog(Settings& settings, SettingsStore& store, std::string appName,
                             Random& random, const Clock& clock, SoundPlayer& sound,
                             Desktop& desktop, std::filesystem::path soundFolder)
    : settings_(settings),
      store_(store),
      appName_(std::move(appName)),
      random_(random),
      clock_(clock),
      sound_(sound),
      desktop_(desktop),
      soundFolder_(std::move(soundFolder)),
      form_("FrmOptions", 5775, 7380) {
    build();
}

void OptionsDialog::build() {
    forms::Form& f = form_;
    f.root().setCaption("Zarvo Snakes and Ladders Screen Saver Options");
    f.root().setBackColour(rgb(192, 192, 192));

    auto shape = [&](const char* name, forms::ShapeKind kind, int l, int t, int w, int h,
                     int border) -> Control& {
        Control& s = f.add(ControlKind::Shape, name);
        s.move(l, t);
        s.setSize(w, h);
        s.setShape(kind);
        s.setBorderColour(forms::kWhite);
        s.setBorderWidth(border);
        s.setFillStyle(forms::FillStyle::Solid);
        s.setFillColour(kPanel);
        return s;
    };
    shape("Shape9", forms::ShapeKind::Rectangle, 0, 15, 5790, 7365, 2);
    shape("Shape5", forms::ShapeKind::RoundedRectangle, 120, 120, 5535, 1575, 1);
    shape("Shape6", forms::ShapeKind::RoundedRectangle, 120, 1800, 5535, 3135, 1);
    shape("Shape8", forms::ShapeKind::RoundedRectangle, 120, 5040, 5535, 1695, 1);

    auto label = [&](const char* name, int l, int t, int w, int h, std::string_view text,
                     Font font) -> Control& {
        Control& c = f.add(ControlKind::Label, name);
        c.move(l, t);
        c.setSize(w, h);
        c.setCaption(text);
        c.setBackColour(kPanel);
        c.setFont(std::move(font));
        return c;
    };
    auto list = [&](const char* name, int l, int t, int w,
                    const std::vector<std::string>& items) -> Control& {
        Control& c = f.add(ControlKind::ComboBox, name);
        c.move(l, t);
        c.setSize(w, 315);
        c.setItems(items);
        c.setBackColour(kListBack);
        c.setForeColour(kListText);
        return c;
    };
    auto line = [&](const char* name, int y) {
        Control& c = f.add(ControlKind::Line, name);
        c.setLine(120, y, 5640, y);
        c.setBorderColour(forms::kWhite);
    };
    auto button = [&](const char* name, int l, int t, int w, int h, std::string_view text,
                      forms::Colour back) -> Control& {
        Control& c = f.add(ControlKind::CommandButton, name);
        c.move(l, t);
        c.setSize(w, h);
        c.setCaption(text);
        c.setBackColour(back);
        return c;
    };

    label("Label15", 1920, 240, 2055, 375, "Appearance", heading());
    label("Label2", 360, 720, 1695, 375, "Board Color", body());
    combo3_ = &list("Combo3", 2640, 720, 2415, kBoardItems);
    label("Label11", 360, 1200, 2295, 375, "Background Color", body());
    combo7_ = &list("Combo7", 2640, 1200, 2415, kBackgroundItems);

    label("Label6", 1800, 1920, 2055, 375, "Game Options", heading());
    label("Label3", 240, 2280, 1455, 375, "Game Music", body());
    shape1_ = &f.add(ControlKind::Shape, "Shape1");
    shape1_->move(1800, 2280);
    shape1_->setSize(1575, 900);
    shape1_->setBorderColour(forms::kWhite);
    auto option = [&](const char* name, int t, std::string_view text) -> Control& {
        Control& c = f.add(ControlKind::OptionButton, name);
        c.move(1920, t);
        c.setSize(615, 375);
        c.setCaption(text);
        c.setBackColour(kPanel);
        c.setFont(body());
        c.onClick = [this] { onOffClicked(); };
        return c;
    };
    option1_ = &option("Option1", 2400, "On");
    option2_ = &option("Option2", 2760, "Off");
    command3_ = &button("Command3", 2520, 2400, 735, 495, "Test Sound", kPanel);
    command3_->setEnabled(false);
    command3_->onClick = [this] { testSound(); };
    label("Label4", 3840, 2280, 1335, 255, "Walking Music", Font{});
    combo2_ = &list("Combo2", 3480, 2640, 1935, kWalkItems);
    lbnoSound_ = &label("lbnoSound", 360, 2400, 5055, 735,
                        "The folder 'sound' is missing from windows directory. Please copy the "
                        "executable and the sound folder to windows directory.",
                        Font{});
    lbnoSound_->setVisible(false);

    line("Line1", 3240);
    label("Label1", 480, 3360, 1695, 375, "Game Type", body());
    combo1_ = &list("Combo1", 2640, 3360, 2295, kGameTypeItems);
    line("Line2", 3840);
    label("Label10", 360, 3960, 2055, 375, "Display Result for ", body());
    combo6_ = &list("Combo6", 2640, 3960, 2295, kResultItems);
    line("Line3", 4320);
    check1_ = &f.add(ControlKind::CheckBox, "Check1");
    check1_->move(840, 4440);
    check1_->setSize(375, 375);
    check1_->setBackColour(kPanel);
    check1_->setFont(dialog_look::font(12, false));
    label("Label5", 1560, 4440, 3855, 375, "\"One\" required to start the game.", body());

    label("Label7", 1800, 5160, 2775, 375, "Want to Cheat !!!", heading());
    label("Label8", 720, 5760, 2175, 255, "Who Should Win?", body());
    combo4_ = &list("Combo4", 3360, 5760, 2055, kWinnerItems);
    label("Label9", 240, 6240, 3015, 375, "Change Created By String to ", body());
    combo5_ = &list("Combo5", 3360, 6240, 2055, kCreatorItems);
    combo5_->setEditable(true);

    command2_ = &button("Command2", 1680, 6840, 975, 375, "OK", kPanel);
    command2_->setFont(dialog_look::font(12));
    command2_->onClick = [this] { ok(); };
    command1_ = &button("Command1", 3000, 6840, 975, 375, "Cancel", kPanel);
    command1_->setFont(dialog_look::font(12));
    command1_->onClick = [this] { cancel(); };
    Control& aboutButton = button("Command4", 4920, 6960, 735, 255, "About", kListBack);
    aboutButton.onClick = [this] { about(); };

    Control& dir = f.add(ControlKind::FolderList, "Dir1");
    dir.move(4440, 1560);
    dir.setSize(1335, 990);
    dir.setVisible(false);

    timer1_ = &f.add(ControlKind::Timer, "Timer1");
    timer1_->setInterval(50);
    timer1_->onTimer = [this] { cheatTick(); };
}

void OptionsDialog::load() {
    if (loaded_) return;
    loaded_ = true;
    timer1_->setEnabled(true);

    loadSettings(store_, appName_, settings_);
    soundMissing_ = 0;
    probeSoundFolder();
    selectStored(*combo7_, settings_.backgroundColour, 0);
    selectStored(*combo6_, settings_.resultTime, 0);
    selectStored(*combo4_, settings_.winner, 4);
    combo2_->setListIndex(0);
    check1_->setValue(settings_.one == 1 ? 1 : 0);
    combo5_->setText(settings_.creator);

    if (soundMissing_ == 1) {
        for (Control* c : {option1_, option2_, combo2_, command3_}) c->setEnabled(false);
        lbnoSound_->setVisible(true);
        settings_.walk = 0;
    } else {
        for (Control* c : {command3_, combo2_, option1_, option2_, shape1_}) c->setVisible(true);
        lbnoSound_->setVisible(false);
        option1_->setEnabled(true);
        option2_->setEnabled(true);
        if (settings_.music == 1) {
            option1_->setValue(1);
            combo2_->setEnabled(true);
            selectStored(*combo2_, settings_.walk, 0);
            command3_->setEnabled(true);
        } else {
            option2_->setValue(1);
            combo2_->setEnabled(false);
            command3_->setEnabled(false);
            settings_.walk = 0;
        }
    }
    selectStored(*combo1_, settings_.gameType, 0);
    selectStored(*combo3_, settings_.boardColor, 0);
}

void OptionsDialog::probeSoundFolder() {
    if (desktop_.folderExists(soundFolder_)) return;
    for (Control* c : {command3_, combo2_, option1_, option2_, shape1_}) c->setVisible(false);
    soundMissing_ = 1;
}

void OptionsDialog::onOffClicked() {
    const bool on = option1_->value() != 0;
    combo2_->setEnabled(on);
    command3_->setEnabled(on);
}

void OptionsDialog::testSound() { sound_.playSync(soundFolder_ / cueInfo(Cue::Start).file); }

void OptionsDialog::about() {
    if (onAbout) onAbout();
}

void OptionsDialog::cancel() {
    if (closed_) return;
    closed_ = true;
    timer1_->setEnabled(false);
    if (onClosed) onClosed(false);
}

bool OptionsDialog::ok() {
    if (closed_) return false;
    closed_ = true;
    settings_.one = check1_->value() == 1 ? 1 : 0;
    settings_.resultTime = static_cast<std::int16_t>(combo6_->listIndex());
    settings_.creator = limitStoredText(combo5_->text());
    settings_.winner = static_cast<std::int16_t>(combo4_->listIndex());
    settings_.boardColor = static_cast<std::int16_t>(combo3_->listIndex());
    settings_.backgroundColour = static_cast<std::int16_t>(combo7_->listIndex());
    if (option1_->value() != 0) {
        settings_.music = 1;
        settings_.walk = static_cast<std::int16_t>(combo2_->listIndex());
    } else if (option2_->value() != 0) {
        settings_.music = 0;
        settings_.walk = 0;
    } else {
        settings_.music = 3;
        settings_.walk = 0;
    }
    settings_.gameType = static_cast<std::int16_t>(combo1_->listIndex());
    const bool saved = saveSettings(store_, appName_, settings_);
    timer1_->setEnabled(false);
    if (!saved && onNotice) onNotice(std::string(kSaveFailedText));
    if (onClosed) onClosed(saved);
    return saved;
}

forms::Colour OptionsDialog::randomColour() {
    const int r = static_cast<int>(255 * random_.uniform());
    const int g = static_cast<int>(255 * random_.uniform());
    const int b = static_cast<int>(255 * random_.uniform());
    return rgb(r, g, b);
}

void OptionsDialog::cheatTick() {
    // The clock as it read when this tick was delivered: a tick of the hidden
    // dialog may be delivered later, in a batch.
    random_.reseed(static_cast<float>(clock_.secondsSinceMidnightAt(timer1_->tickMs())));
    combo4_->setForeColour(combo4_->text() != "Anybody" ? randomColour() : kListText);
    const std::string& creator = combo5_->text();
    const bool known = creator == "Korin Vey" || creator == "Mr. Vey" || creator == "Korin";
    combo5_->setForeColour(known ? kListText : randomColour());
}

}  // namespace snakes
