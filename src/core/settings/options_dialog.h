// The options dialog "FrmOptions": its controls, its load, its buttons and
// the cheat colours that flicker on its timer.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "ports.h"
#include "random.h"
#include "settings/dialog_look.h"
#include "settings/settings.h"

namespace snakes {

class OptionsDialog {
public:
    OptionsDialog(Settings& settings, SettingsStore& store, std::string appName, Random& random,
                  const Clock& clock, SoundPlayer& sound, Desktop& desktop,
                  std::filesystem::path soundFolder);
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    forms::Form& form() { return form_; }
    const forms::Form& form() const { return form_; }

    // Runs the load step once; later calls find the dialog loaded and do
    // nothing. The dialog stays hidden.
    void load();
    bool loaded() const { return loaded_; }
    int soundMissing() const { return soundMissing_; }

    // The buttons.
    void onOffClicked();
    void testSound();  // plays the start cue's file, to its end
    void about();
    // OK and Cancel close the dialog, once: whichever comes first closes it,
    // and any press of either after that does nothing (a second click that
    // was already queued, Escape after Enter). A front end forwards every
    // press and every request to close its window (Escape, the window's
    // close control) as Cancel, and closes its window when onClosed says.
    void cancel();
    // Stores what the dialog shows and closes it. Returns true when every
    // setting was written; false when the store could not be written, or
    // when the dialog was already closed and nothing was stored.
    bool ok();
    bool closed() const { return closed_; }
    void cheatTick();  // Timer1's tick, every 50 ms, at the timer's tickMs()

    // Called when the About button is pressed, and once when OK or Cancel
    // closes the dialog (with true after OK once every setting was written).
    std::function<void()> onAbout;
    std::function<void(bool saved)> onClosed;
    // Called with a message the front end shows the user, in a warning box
    // over the dialog, before the dialog closes: after OK, when the store
    // could not be written (kSaveFailedText).
    std::function<void(const std::string& text)> onNotice;

    static constexpr std::string_view kSaveFailedText =
        "The options could not be saved: the settings store could not be written. "
        "The screen saver keeps the options it had before.";

    // Controls by role.
    forms::Control& boardList() { return *combo3_; }
    forms::Control& backgroundList() { return *combo7_; }
    forms::Control& soundOn() { return *option1_; }
    forms::Control& soundOff() { return *option2_; }
    forms::Control& testSoundButton() { return *command3_; }
    forms::Control& walkList() { return *combo2_; }
    forms::Control& noSoundMessage() { return *lbnoSound_; }
    forms::Control& soundFrame() { return *shape1_; }
    forms::Control& gameTypeList() { return *combo1_; }
    forms::Control& resultList() { return *combo6_; }
    forms::Control& oneCheck() { return *check1_; }
    forms::Control& winnerList() { return *combo4_; }
    forms::Control& creatorList() { return *combo5_; }
    forms::Control& timer() { return *timer1_; }
    forms::Control& okButton() { return *command2_; }
    forms::Control& cancelButton() { return *command1_; }

    static constexpr forms::Colour kListText = dialog_look::kBlueText;

private:
    void build();
    void probeSoundFolder();
    forms::Colour randomColour();

    Settings& settings_;
    SettingsStore& store_;
    std::string appName_;
    Random& random_;
    const Clock& clock_;
    SoundPlayer& sound_;
    Desktop& desktop_;
    std::filesystem::path soundFolder_;

    forms::Form form_;
    bool loaded_ = false;
    bool closed_ = false;
    int soundMissing_ = 0;

    forms::Control* combo3_ = nullptr;
    forms::Control* combo7_ = nullptr;
    forms::Control* option1_ = nullptr;
    forms::Control* option2_ = nullptr;
    forms::Control* command3_ = nullptr;
    forms::Control* combo2_ = nullptr;
    forms::Control* lbnoSound_ = nullptr;
    forms::Control* shape1_ = nullptr;
    forms::Control* combo1_ = nullptr;
    forms::Control* combo6_ = nullptr;
    forms::Control* check1_ = nullptr;
    forms::Control* combo4_ = nullptr;
    forms::Control* combo5_ = nullptr;
    forms::Control* timer1_ = nullptr;
    forms::Control* command2_ = nullptr;
    forms::Control* command1_ = nullptr;
};

}  // namespace snakes
