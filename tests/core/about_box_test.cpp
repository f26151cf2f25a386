// The About box model: its pictures, its title with the shadow, and OK.
#include <gtest/gtest.h>

#include "scene/pictures.h"
#include "settings/about_box.h"

namespace snakes {
namespace {

TEST(AboutBox, ShowsTheFourCharactersAroundItsOwnPicture) {
    AboutBox box;
    const int expected[] = {pictures::portrait(0, 1), pictures::portrait(1, 1),
                            pictures::kAboutMiddle, pictures::portrait(2, 1),
                            pictures::portrait(3, 1)};
    int previousRight = 0;
    for (int i = 0; i < 5; ++i) {
        const forms::Control& image = box.form().get("Image2", i);
        EXPECT_EQ(image.picture(), expected[i]) << i;
        EXPECT_TRUE(image.stretch());
        EXPECT_GE(image.left(), previousRight) << i;  // side by side, left to right
        previousRight = image.left() + image.width();
    }
    EXPECT_LE(previousRight, box.form().root().width());
}

TEST(AboutBox, TitleHasAShadowBehindIt) {
    AboutBox box;
    const forms::Form& f = box.form();
    const forms::Control& title = f.get("A");
    const forms::Control& shadow = f.get("Label1");
    EXPECT_EQ(shadow.caption(), title.caption());
    EXPECT_EQ(shadow.left(), title.left() + 25);
    EXPECT_EQ(shadow.top(), title.top());
    EXPECT_TRUE(title.transparent());
    const auto& stack = f.root().children();
    EXPECT_LT(std::find(stack.begin(), stack.end(), &shadow),
              std::find(stack.begin(), stack.end(), &title));
}

TEST(AboutBox, OkClosesItAndNothingElse) {
    AboutBox box;
    box.okButton().click();  // nobody listening: nothing happens
    int closes = 0;
    box.onClosed = [&] { ++closes; };
    box.form().get("Command5").click();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace snakes
