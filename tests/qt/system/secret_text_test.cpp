#include "system/secret_text.h"

#include <gtest/gtest.h>

#include <string>

namespace snakes::qt {
namespace {

// Every byte of the block, also those past the end of the text.
bool restIsZero(const SecretText& s) {
    for (std::size_t i = s.size(); i <= SecretText::kCapacity; ++i)
        if (s.c_str()[i] != '\0') return false;
    return true;
}

TEST(SecretText, KeepsTypedCharactersAsUtf8) {
    const struct {
        const char* name;
        std::u32string typed;
        int removed;  // characters taken back with removeLast afterwards
        std::string text;
    } cases[] = {
        {"ascii", U"open sesame", 0, "open sesame"},
        {"two-, three- and four-byte characters", U"\u00e9\u20ac\U0001F40D", 0,
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x8D"},
        {"back over a four-byte character", U"a\U0001F40D", 1, "a"},
        {"back over a two-byte character", U"x\u00e9", 1, "x"},
        {"back past the start", U"ab", 5, ""},
        {"no characters are refused", {U'a', 0xD800, 0x110000, 0, U'b'}, 0, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecretText s;
        for (char32_t ch : c.typed) s.append(ch);
        for (int i = 0; i < c.removed; ++i) s.removeLast();
        EXPECT_EQ(std::string(s.c_str(), s.size()), c.text);
        EXPECT_STREQ(s.c_str(), c.text.c_str());
        EXPECT_TRUE(restIsZero(s)) << "a removed character left bytes behind";
    }
}

TEST(SecretText, RefusesWhatDoesNotFitAndCountsCharacters) {
    SecretText s;
    for (std::size_t i = 0; i + 4 <= SecretText::kCapacity; i += 4)
        ASSERT_TRUE(s.append(U'\U0001F40D'));
    const std::size_t full = s.size();
    EXPECT_FALSE(s.append(U'\U0001F40D'));
    EXPECT_EQ(s.size(), full);
    EXPECT_EQ(s.length(), full / 4);
    EXPECT_EQ(s.c_str()[full], '\0');
}

TEST(SecretText, ClearWipesTheWholeBlock) {
    SecretText s;
    for (char32_t ch : std::u32string(U"correct horse battery staple \u00e9")) s.append(ch);
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.length(), 0u);
    EXPECT_TRUE(restIsZero(s));
}

}  // namespace
}  // namespace snakes::qt
