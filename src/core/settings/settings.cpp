#include "settings/settings.h"

#include <limits>

namespace snakes {

namespace {

std::int16_t* numericField(Settings& s, std::size_t i) {
    switch (i) {
        case 0: return &s.boardColor;
        case 1: return &s.music;
        case 2: return &s.walk;
        case 3: return &s.gameType;
        case 4: return &s.one;
        case 6: return &s.winner;
        case 7: return &s.resultTime;
        case 8: return &s.backgroundColour;
        default: return nullptr;  // 5 is the creator text
    }
}

std::int16_t fallbackNumber(std::size_t i) {
    return *parseStoredNumber(kSettingKeys[i].fallback);
}

}  // namespace

bool isSettingKey(std::string_view key) {
    for (const auto& k : kSettingKeys)
        if (k.key == key) return true;
    return false;
}

std::string settingsAppName(std::string_view executableBaseName) {
    std::string_view base = executableBaseName;
    auto slash = base.find_last_of("/\\");
    if (slash != std::string_view::npos) base.remove_prefix(slash + 1);
    auto dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base) + ".scr";
}

std::optional<std::int16_t> parseStoredNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Decimal digits only from here: no second sign, no blank after the sign.
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 32768) return std::nullopt;  // past the range either way
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::string limitStoredText(std::string_view text) {
    std::size_t at = 0;
    for (std::size_t chars = 0; at < text.size() && chars < kStoredTextLimit; ++chars) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
        std::size_t next = at + 1;
        // Continuation bytes of a valid lead byte belong to its character.
        while (next < at + length && next < text.size() &&
               (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        at = next;
    }
    return std::string(text.substr(0, at));
}

void loadSettings(SettingsStore& store, const std::string& app, Settings& settings) {
    const std::string section(kSettingsSection);
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const auto& k = kSettingKeys[i];
        std::string text = store.get(app, section, std::string(k.key), std::string(k.fallback));
        if (std::int16_t* field = numericField(settings, i))
            *field = parseStoredNumber(text).value_or(fallbackNumber(i));
        else
            settings.creator = limitStoredText(text);
    }
}

bool saveSettings(SettingsStore& store, const std::string& app, const Settings& settings) {
    Settings copy = settings;
    SettingsStore::Values values;
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        const std::int16_t* field = numericField(copy, i);
        values.emplace_back(std::string(kSettingKeys[i].key),
                            field ? std::to_string(*field) : limitStoredText(copy.creator));
    }
    return store.saveAll(app, std::string(kSettingsSection), values);
}

}  // namespace snakes
