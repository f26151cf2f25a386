#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/registry_value.h"

namespace snakes {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegBinary = 3;

std::optional<RegistryQuery> query(std::uint32_t type, const std::vector<unsigned char>& bytes,
                                   std::uint32_t size) {
    return RegistryQuery{type, bytes, size};
}

std::vector<unsigned char> dword(std::uint32_t v) {
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

std::vector<unsigned char> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

TEST(RegistryValueText, StoredValuesReadAsTheRuleSays) {
    struct Case {
        const char* name;
        std::optional<RegistryQuery> query;
        std::string expected;
    };
    const std::vector<unsigned char> one = dword(1), zero = dword(0), big = dword(4294967295u),
                                     fortyTwo = dword(42), twelve345 = dword(12345);
    const std::vector<unsigned char> textOne = bytesOf(std::string("1\0", 2)),
                                     textLong = bytesOf(std::string("0x1 and more\0", 13)),
                                     shortDword = {7, 0};
    const std::vector<unsigned char> binary = {'9', 0, 'x', 0xff};
    const Case cases[] = {
        {"failed query", std::nullopt, "Not Found"},
        {"number 1", query(kRegistryDword, one, 4), "001"},
        {"number 0", query(kRegistryDword, zero, 4), "000"},
        {"number 42", query(kRegistryDword, fortyTwo, 4), "042"},
        {"number keeps its first three digits", query(kRegistryDword, twelve345, 4), "123"},
        {"largest number", query(kRegistryDword, big, 4), "429"},
        {"number with a larger size shows all its digits", query(kRegistryDword, twelve345, 9),
         "12345"},
        // The bytes past a short number are the buffer's spaces (0x20).
        {"two-byte number", query(kRegistryDword, shortDword, 2), "5"},
        {"text 1", query(kRegSz, textOne, 2), "1"},
        {"text loses its closing zero only", query(kRegSz, textLong, 13), "0x1 and more"},
        {"text size beyond the bytes gives spaces", query(kRegSz, textOne, 4), std::string("1\0 ", 3)},
        {"binary bytes as they are", query(kRegBinary, binary, 4), std::string("9\0x", 3)},
        {"number with a size of 1 keeps no digit", query(kRegistryDword, one, 1), ""},
        {"size 0", query(kRegSz, textOne, 0), "Not Found"},
        {"size larger than the buffer", query(kRegSz, textOne, 2049), "Not Found"},
        {"size of the whole buffer", query(kRegSz, {}, 2048), std::string(2047, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registryValueText(c.query), c.expected);
    }
}

TEST(ReadAsNumber, LongestLeadingDecimalRun) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"001", 1},        {"000", 0},          {"1", 1},          {" 1", 1},
        {"\t\n 7", 7},     {"0x1", 0},          {"1e3", 1000},     {"-1", -1},
        {"abc", 0},        {"", 0},             {"Not Found", 0},  {"+2", 2},
        {"1.5", 1.5},      {".5", 0.5},         {"-.25", -0.25},   {"1.", 1},
        {"1e", 1},         {"1e+", 1},          {"2E-1", 0.2},     {"1.5.6", 1.5},
        {"12abc", 12},     {"1 2", 1},          {"- 1", 0},        {"+-1", 0},
        {".", 0},          {"-", 0},            {"inf", 0},        {"nan", 0},
        {"Infinity", 0},   {"&H1", 0},          {"1,5", 1},        {"\xef\xbc\x91", 0},
        {"1e999", inf},    {"-1e999", -inf},    {"1e-999", 0},     {"0e999999999999999", 0},
        {"0.0001e-400", 0}, {"99999e99999999999999999999", inf},   {"1e-99999999999999999999", 0},
        {"000000000000000000000000000000000000000000000000000000000000000000000000000000003", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readAsNumber(c.text), c.expected);
    }
}

TEST(ReadAsNumber, TheRegistryTextDecidesThePassword) {
    // The whole reading of the desktop setting: stored value -> text -> number.
    struct Case {
        const char* name;
        std::optional<RegistryQuery> query;
        bool password;
    };
    const std::vector<unsigned char> one = dword(1), zero = dword(0), thousand = dword(1000);
    const std::vector<unsigned char> textOne = bytesOf(std::string("1\0", 2)),
                                     textZero = bytesOf(std::string("0\0", 2)),
                                     hex = bytesOf(std::string("0x1\0", 4));
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"number 0", query(kRegistryDword, zero, 4), false},
        {"number 1", query(kRegistryDword, one, 4), true},
        {"number 1000 reads 100", query(kRegistryDword, thousand, 4), true},
        {"text 0", query(kRegSz, textZero, 2), false},
        {"text 1", query(kRegSz, textOne, 2), true},
        {"text 0x1", query(kRegSz, hex, 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAsNumber(registryValueText(c.query)) != 0, c.password);
    }
}

// A stored setting of the Windows store: UTF-16 in little-endian order.
TEST(RegistrySettingText, WideTextsReadAsUtf8) {
    auto wide = [](std::u16string text) {
        std::vector<unsigned char> bytes;
        for (const char16_t c : text) {
            bytes.push_back(static_cast<unsigned char>(c & 0xFF));
            bytes.push_back(static_cast<unsigned char>(c >> 8));
        }
        return bytes;
    };
    const struct {
        const char* name;
        std::uint32_t type;
        std::vector<unsigned char> bytes;
        std::optional<std::string> text;
    } cases[] = {
        {"with its closing zero", kRegistryText, wide(u"Korin Vey"s + u'\0'), "Korin Vey"},
        {"without one", kRegistryText, wide(u"Vey"), "Vey"},
        {"several zeros", kRegistryExpandText, wide(u"Vey\0\0\0"s), "Vey"},
        {"a zero inside stays", kRegistryText, wide(u"a\0b"s), std::string("a\0b", 3)},
        {"empty", kRegistryText, {}, ""},
        {"odd last byte", kRegistryText, {'V', 0, 'e', 0, 'y'}, "Ve"},
        {"beyond ASCII", kRegistryText, wide(u"J\u00fcrgen \u4e2d \U0001F600"), "J\xC3\xBCrgen \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"a lone high half", kRegistryText, wide(u"a\xD83D" u"b"), "a\xEF\xBF\xBD" "b"},
        {"a lone low half at the end", kRegistryText, wide(u"a\xDE00"), "a\xEF\xBF\xBD"},
        {"a number is no setting", kRegistryDword, dword(1), std::nullopt},
        {"binary is no setting", kRegBinary, wide(u"1"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registrySettingText(c.type, c.bytes), c.text);
    }
}

}  // namespace
}  // namespace snakes
