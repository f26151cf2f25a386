#include "settings/about_box.h"

#include <array>

#include "scene/pictures.h"
#include "settings/dialog_look.h"
#include "version.h"

namespace snakes {

using forms::Control;
using forms::ControlKind;
using forms::Font;
using forms::rgb;

namespace {

using dialog_look::kPanel;
constexpr forms::Colour kText = dialog_look::kBlueText;

Font small() { return dialog_look::font(8.25); }
Font title() { return dialog_look::font(9.75); }

struct Picture {
    forms::Twips left;
    forms::Twips width;
    forms::Twips height;
    int picture;
};

// Image2(0) to Image2(4), left to right: the four characters' second
// portraits around a picture of the box's own.
const std::array<Picture, 5> kPictures{{
    {120, 855, 735, pictures::portrait(0, 1)},   // Tomarik
    {1110, 855, 735, pictures::portrait(1, 1)},  // Quenora
    {2100, 735, 975, pictures::kAboutMiddle},
    {2970, 855, 735, pictures::portrait(2, 1)},  // Bexlan
    {3960, 855, 735, pictures::portrait(3, 1)},  // Orvina
}};

}  // namespace

std::string AboutBox::versionText() { return std::string("Version ") + kVersion; }

AboutBox::AboutBox() : form_("Form2", 4920, 6330) {
    forms::Form& f = form_;
    f.root().setCaption("  About");
    f.root().setBackColour(kPanel);

    auto label = [&](const char* name, int l, int t, int w, int h, std::string_view text,
                     forms::Colour fore, Font font) -> Control& {
        Control& c = f.add(ControlKind::Label, name);
        c.move(l, t);
        c.setSize(w, h);
        c.setCaption(text);
        c.setForeColour(fore);
        c.setBackColour(kPanel);
        c.setFont(std::move(font));
        return c;
    };

    // The shadow lies behind the title, 25 twips to its right.
    label("Label1", 250, 240, 4365, 600, kTitle, rgb(128, 255, 128), title()).setTransparent(true);
    label("A", 225, 240, 4365, 600, kTitle, kText, title()).setTransparent(true);
    label("lblVersion", 240, 720, 1605, 225, versionText(), kText, small());
    label("Label12", 960, 1440, 2535, 375, kWebAddress, rgb(128, 128, 255), small());

    Control& frame = f.add(ControlKind::Shape, "Shape3");
    frame.move(120, 1920);
    frame.setSize(4695, 1695);
    frame.setBorderColour(kText);
    label("lblDisclaimer", 360, 2040, 4215, 1545, kDisclaimer, kText, small());
    label("lblDescription", 120, 4200, 4605, 285,
          "For the success of the screen saver, credit goes to :-", kText, small());

    for (int i = 0; i < static_cast<int>(kPictures.size()); ++i) {
        const Picture& p = kPictures[static_cast<std::size_t>(i)];
        Control& image = f.add(ControlKind::Image, "Image2", i);
        image.move(p.left, 4665);
        image.setSize(p.width, p.height);
        image.setStretch(true);
        image.setPicture(p.picture);
    }

    command5_ = &f.add(ControlKind::CommandButton, "Command5");
    command5_->move(2100, 5760);
    command5_->setSize(735, 300);
    command5_->setCaption("OK");
    command5_->setBackColour(kPanel);
    command5_->setFont(small());
    command5_->onClick = [this] { close(); };
}

void AboutBox::close() {
    if (onClosed) onClosed();
}

}  // namespace snakes
