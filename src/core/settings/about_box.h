// The About box "Form2": the saver's name and version, the author's web
// address, a disclaimer, five pictures and an OK button that closes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/form.h"

namespace snakes {

class AboutBox {
public:
    AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    forms::Form& form() { return form_; }
    const forms::Form& form() const { return form_; }

    // Command5 ("OK") and the window's own close control: unload the box.
    // Nothing else changes.
    void close();

    // Called when the box closes.
    std::function<void()> onClosed;

    forms::Control& okButton() { return *command5_; }

    static constexpr std::string_view kTitle = "Zarvo Snakes and Ladders Screen Saver";
    // "Version " and the program's version.
    static std::string versionText();
    static constexpr std::string_view kWebAddress = "www.zarvo.example/snakes";
    static constexpr std::string_view kDisclaimer =
        "This screen saver is free and is provided as is, without warranty of any kind. "
        "It plays snakes and ladders all by itself: every roll of the die is pure chance, "
        "unless you ask it to cheat. Use it at your own risk, and enjoy the game!";

private:
    forms::Form form_;
    forms::Control* command5_ = nullptr;
};

}  // namespace snakes
