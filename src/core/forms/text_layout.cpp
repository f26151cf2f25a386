#include "forms/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace snakes::forms {

namespace {

constexpr auto kFallbacks = std::to_array<std::string_view>({
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
    "Arimo",         "Arial",
    "DejaVu Sans",
});

// Whole units of the front end: a text 10.2 wide needs 11.
double whole(double v) { return std::ceil(v - 1e-9); }

double widest(const std::vector<std::string>& lines, const Font& font, const TextMeasure& m) {
    double w = 0;
    for (const std::string& line : lines) w = std::max(w, m.textWidth(line, font));
    return whole(w);
}

double linesHeight(std::size_t lines, const Font& font, const TextMeasure& m) {
    if (lines == 0) return 0;
    return whole(m.lineHeight(font) + static_cast<double>(lines - 1) * m.lineSpacing(font));
}

bool wrappedFits(const std::vector<std::string>& lines, const Font& font, Extent box,
                 const TextMeasure& m) {
    return widest(lines, font, m) <= box.width && linesHeight(lines.size(), font, m) <= box.height;
}

}  // namespace

Extent TextMeasure::chrome(ControlKind, const Font&) const { return {}; }

std::span<const std::string_view> fallbackFamilies() { return kFallbacks; }

std::vector<std::string> fontFamilies(const Font& font) {
    std::vector<std::string> families;
    if (!font.name.empty()) families.push_back(font.name);
    for (std::string_view name : kFallbacks)
        if (name != font.name) families.emplace_back(name);
    return families;
}

double usablePoints(double points) {
    return std::isfinite(points) && points > 0 && points < 1000 ? points : Font{}.points;
}

std::vector<std::string> wrapText(std::string_view text, const Font& font, double width,
                                  const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        at = end;
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (line.empty() || measure.textWidth(longer, font) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line.assign(word);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

TextFit fitText(const Control& control, Extent box, const TextMeasure& measure) {
    TextFit fit{control.font(), {}};
    fit.font.points = usablePoints(fit.font.points);
    const ControlKind kind = control.kind();

    // Sets the text at the fit's font and tells whether it fits.
    auto lay = [&]() -> bool {
        const Font& f = fit.font;
        switch (kind) {
            case ControlKind::Label:
                fit.lines = wrapText(control.caption(), f, box.width, measure);
                return wrappedFits(fit.lines, f, box, measure);
            case ControlKind::CommandButton: {
                const Extent room = measure.chrome(kind, f);
                const Extent inside{box.width - room.width, box.height - room.height};
                fit.lines = wrapText(control.caption(), f, inside.width, measure);
                return wrappedFits(fit.lines, f, inside, measure);
            }
            case ControlKind::OptionButton:
            case ControlKind::CheckBox: {
                fit.lines.clear();
                if (!control.caption().empty()) fit.lines.push_back(control.caption());
                return widest(fit.lines, f, measure) + measure.chrome(kind, f).width <= box.width;
            }
            case ControlKind::ComboBox:
                fit.lines = control.items();
                return widest(fit.lines, f, measure) + measure.chrome(kind, f).width <= box.width;
            default:
                fit.lines.clear();
                if (!control.caption().empty()) fit.lines.push_back(control.caption());
                return true;
        }
    };
    while (!lay() && fit.font.points - kFontStep >= kSmallestFont) fit.font.points -= kFontStep;
    return fit;
}

CaptionFits::Result CaptionFits::fit(const Control& control, Extent box,
                                     const TextMeasure& measure) {
    // What fitText reads: a list's items, every other control's caption.
    const bool isList = control.kind() == ControlKind::ComboBox;
    const auto [it, added] = fits_.try_emplace(&control);
    Entry& e = it->second;
    const bool same = !added && e.font == control.font() && e.box.width == box.width &&
                      e.box.height == box.height &&
                      (isList ? e.items == control.items() : e.caption == control.caption());
    if (same) return {e.fit, false};
    if (isList)
        e.items = control.items();
    else
        e.caption = control.caption();
    e.font = control.font();
    e.box = box;
    e.fit = fitText(control, box, measure);
    return {e.fit, true};
}

}  // namespace snakes::forms
