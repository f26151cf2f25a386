#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/ini_text.h"

namespace snakes {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

TEST(IniText, ReadsFilesAsQSettingsWroteThemAndByHand) {
    // The first file is what Qt's QSettings wrote for these values.
    const std::string qt =
        "[Control%20Panel]\n"
        "Desktop\\ScreenSaveUsePassword=1\n"
        "\n"
        "[Settings]\n"
        "A=\"J\xC3\xBCrgen, \\\"Q\\\"; #1 = @x \\\\ %20\"\n"
        "B=\"  lead trail  \"\n"
        "C=@@String(x)\n"
        "D=tab\\there\\nnl\\x1\\x63tl\n"
        "F=\n"
        "Result%20Time=1\n";
    const struct {
        const char* name;
        std::string text;
        const char* path;
        std::optional<std::string> value;
    } cases[] = {
        {"a group below a section", qt, "Control Panel/Desktop/ScreenSaveUsePassword", "1"},
        {"quotes and escapes", qt, "Settings/A", "J\xC3\xBCrgen, \"Q\"; #1 = @x \\ %20"},
        {"blanks kept inside quotes", qt, "Settings/B", "  lead trail  "},
        {"a leading @ doubled", qt, "Settings/C", "@String(x)"},
        {"control characters", qt, "Settings/D", "tab\there\nnl\x01" "ctl"},
        {"empty", qt, "Settings/F", ""},
        {"percent-encoded key", qt, "Settings/Result Time", "1"},
        {"absent key", qt, "Settings/Walk", std::nullopt},
        {"key in another case", qt, "Settings/result Time", std::nullopt},
        {"key of another section", qt, "Settings/ScreenSaveUsePassword", std::nullopt},
        {"section written by hand", "[Control Panel]\nDesktop\\ScreenSaveUsePassword = 1 \n",
         "Control Panel/Desktop/ScreenSaveUsePassword", "1"},
        {"group in the section line", "[Control Panel\\Desktop]\nScreenSaveUsePassword=1\n",
         "Control Panel/Desktop/ScreenSaveUsePassword", "1"},
        {"unquoted commas join as a list", "[Settings]\nCreator=Smith ,John,  Jr \n", "Settings/Creator",
         "Smith, John, Jr"},
        {"comment after the value", "[Settings]\nMusic=1 ; on\n", "Settings/Music", "1"},
        {"@String", "[Settings]\nCreator=@String(Vey)\n", "Settings/Creator", "Vey"},
        {"\\x and octal escapes", "[S]\nk=\\x4e2d\\101\\x\n", "S/k", "\xE4\xB8\xAD" "A"},
        {"a lone half of a UTF-16 pair", "[S]\nk=\\xd800\n", "S/k", "\xEF\xBF\xBD"},
        {"%U in a key", "[S]\n%U00fc=1\n", "S/\xC3\xBC", "1"},
        {"the later of two lines", "[S]\nk=1\n[T]\nk=3\n[S]\nk=2\n", "S/k", "2"},
        {"CR LF line ends", "[S]\r\nk=1\r\n", "S/k", "1"},
        {"byte-order mark, comments, stray lines",
         "\xEF\xBB\xBF[S]\n# k=no\n; k=no\nno equals sign\n[unclosed\n=no key\nk=1\n", "S/k", "1"},
        {"no section", "k=1\n", "k", "1"},
        {"nothing at all", "", "S/k", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iniValue(c.text, c.path), c.value);
    }
}

TEST(IniText, WrittenValuesReadBackExactlyAndEveryOtherLineStays) {
    const std::string before =
        "\xEF\xBB\xBF# my settings\n"
        "[Settings]\n"
        "Music=0\n"
        "Own=kept ; with its comment\n"
        "not a setting\n"
        "\n"
        "[Control Panel]\n"
        "Desktop\\ScreenSaveUsePassword=1\n"
        "[Settings]\n"
        "Music=2\n";
    std::string binary;
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    const Values values = {
        {"Music", "1"},
        {"Creator", binary},
        {"Result Time", "  ;,=\"\\@ \t"},
        {"At", "@@String(x)"},
        {"Hex", std::string("\x01" "f\x1f" "0", 4)},
    };
    const std::string after = iniWithValues(before, "Settings", values);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_EQ(iniValue(after, "Settings/" + key), value);
    }
    EXPECT_EQ(iniValue(after, "Settings/Own"), "kept");
    EXPECT_EQ(iniValue(after, "Control Panel/Desktop/ScreenSaveUsePassword"), "1");
    for (const char* line : {"\xEF\xBB\xBF# my settings\n[Settings]\nMusic=1\n", "\nResult%20Time=\"",
                             "\nOwn=kept ; with its comment\nnot a setting\n\n[Control Panel]\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << " not in\n" << after;
    EXPECT_EQ(after.find("Music=0"), std::string::npos);
    EXPECT_EQ(after.find("Music=2"), std::string::npos);
}

TEST(IniText, ANewSectionGoesAtTheEnd) {
    const Values values = {{"Walk", "2"}};
    EXPECT_EQ(iniWithValues("", "Settings", values), "[Settings]\nWalk=2\n");
    EXPECT_EQ(iniWithValues("[Other]\nx=1", "Settings", values), "[Other]\nx=1\n\n[Settings]\nWalk=2\n");
    EXPECT_EQ(iniWithValues("[Control Panel]\n", "Control Panel", values), "[Control Panel]\nWalk=2\n");
}

}  // namespace
}  // namespace snakes
