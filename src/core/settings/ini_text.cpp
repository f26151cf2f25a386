#include "settings/ini_text.h"

#include <cstdint>
#include <vector>

namespace snakes {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // half a UTF-16 pair stands alone
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads up to `most` digits of base 8 or 16 from s at i.
std::uint32_t readDigits(std::string_view s, std::size_t& i, int base, int most) {
    std::uint32_t value = 0;
    for (int n = 0; n < most && i < s.size(); ++n, ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0 || d >= base) break;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
    }
    return value;
}

// A section or key: %XX and %UXXXX decoded, a backslash read as a slash.
std::string decodeName(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '%' && i + 5 < s.size() && s[i + 1] == 'U') {
            std::size_t at = i + 2;
            const std::size_t before = at;
            const std::uint32_t code = readDigits(s, at, 16, 4);
            if (at - before == 4) {
                appendUtf8(out, code);
                i = at;
                continue;
            }
        } else if (c == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 3;
            continue;
        }
        out += c == '\\' ? '/' : c;
        ++i;
    }
    return out;
}

// The escape at s[i] == '\\', appended to out; i moves past it.
void readEscape(std::string_view s, std::size_t& i, std::string& out) {
    ++i;
    if (i >= s.size()) return;
    const char c = s[i++];
    switch (c) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
            const std::size_t first = i;
            const std::uint32_t code = readDigits(s, i, 16, 4);
            if (i > first) appendUtf8(out, code);  // "\x" without digits stands for nothing
            break;
        }
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
            --i;
            appendUtf8(out, readDigits(s, i, 8, 3));
            break;
        default: out += c;  // \" \' \? \\ \; \, and any other character as itself
    }
}

// "@@x" reads "@x"; "@String(x)" and "@ByteArray(x)" read "x".
std::string itemText(std::string item) {
    if (item.starts_with("@@")) return item.substr(1);
    for (std::string_view wrap : {std::string_view("@String("), std::string_view("@ByteArray(")})
        if (item.starts_with(wrap) && item.ends_with(')'))
            return item.substr(wrap.size(), item.size() - wrap.size() - 1);
    return item;
}

std::string decodeValue(std::string_view s) {
    std::string joined;
    std::string item;
    std::size_t keep = 0;  // item's length without blanks at its end outside quotes
    bool quoted = false;
    bool first = true;
    auto endItem = [&] {
        item.resize(keep);
        if (!first) joined += ", ";
        joined += itemText(std::move(item));
        item.clear();
        keep = 0;
        first = false;
    };
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\\') {
            readEscape(s, i, item);
            keep = item.size();
        } else if (c == '"') {
            quoted = !quoted;
            keep = item.size();
            ++i;
        } else if (quoted) {
            item += c;
            keep = item.size();
            ++i;
        } else if (c == ';') {
            break;
        } else if (c == ',') {
            endItem();
            ++i;
        } else if (isBlank(c)) {
            if (!item.empty()) item += c;  // no blanks before an item
            ++i;
        } else {
            item += c;
            keep = item.size();
            ++i;
        }
    }
    endItem();
    return joined;
}

struct Line {
    enum Kind { kOther, kSection, kEntry } kind = kOther;
    std::string name;  // the section, or the entry's key
    std::string_view value;
};

Line parseLine(std::string_view raw) {
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') return {};
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos) return {};
        return {Line::kSection, decodeName(line.substr(1, close - 1)), {}};
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    std::string key = decodeName(trim(line.substr(0, eq)));
    if (key.empty()) return {};
    return {Line::kEntry, std::move(key), line.substr(eq + 1)};
}

std::string pathOf(const std::string& section, const std::string& key) {
    return section.empty() ? key : section + '/' + key;
}

// Calls f(rawLine, parsedLine, section) for every line of text.
template <class F>
void forEachLine(std::string_view text, F&& f) {
    std::string section;
    bool start = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view content = raw;
        if (start && content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
        start = false;
        const Line line = parseLine(content);
        if (line.kind == Line::kSection) section = line.name;
        f(raw, line, section);
    }
}

std::string encodeName(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == '-' || u == '_' || u == '.';
        if (plain) {
            out += c;
        } else if (c == '/') {
            out += '\\';
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string encodeValue(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool quote = s.find_first_of(";,=") != std::string_view::npos ||
                       (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    std::string out;
    if (quote) out += '"';
    if (s.starts_with('@')) out += '@';
    bool hexBefore = false;  // a \x escape just ended: a hex digit must not follow as itself
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        const bool escapeAsHex = u < 0x20 || u == 0x7F || (hexBefore && hexDigit(c) >= 0);
        hexBefore = false;
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (escapeAsHex) {
            out += "\\x";
            if (u >= 16) out += kHex[u >> 4];
            out += kHex[u & 15];
            hexBefore = true;
        } else {
            out += c;
        }
    }
    if (quote) out += '"';
    return out;
}

}  // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view path) {
    std::optional<std::string_view> found;
    forEachLine(text, [&](std::string_view, const Line& line, const std::string& section) {
        if (line.kind == Line::kEntry && pathOf(section, line.name) == path) found = line.value;
    });
    if (!found) return std::nullopt;
    return decodeValue(*found);
}

std::string iniWithValues(std::string_view text, std::string_view section,
                          std::span<const std::pair<std::string, std::string>> values) {
    const std::string wanted(section);
    std::vector<std::string> paths;
    std::string entries;
    for (const auto& [key, value] : values) {
        paths.push_back(pathOf(wanted, key));
        entries += encodeName(key) + '=' + encodeValue(value) + '\n';
    }
    auto isWritten = [&](const std::string& path) {
        for (const auto& p : paths)
            if (p == path) return true;
        return false;
    };

    std::string out;
    bool placed = false;
    forEachLine(text, [&](std::string_view raw, const Line& line, const std::string& current) {
        if (line.kind == Line::kEntry && isWritten(pathOf(current, line.name))) return;
        out += raw;
        out += '\n';
        if (line.kind == Line::kSection && current == wanted && !placed) {
            out += entries;
            placed = true;
        }
    });
    if (!placed) {
        if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
        out += '[' + encodeName(wanted) + "]\n" + entries;
    }
    return out;
}

}  // namespace snakes
