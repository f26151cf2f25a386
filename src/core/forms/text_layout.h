// How captions fit the controls that show them, whatever draws them: the font
// families a caption is set in, breaking a caption into lines at blanks, and
// the largest font size, at most the control's own, at which its text fits
// its box. The rules are here; the measuring is the front end's, through
// TextMeasure, in units of its own (usually pixels), so that a front end that
// shows a control natively only asks how to set its caption.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace snakes::forms {

struct Extent {
    double width = 0;
    double height = 0;
};

// What a front end knows of its fonts. Every font is asked for at its own
// size (Font::points) and in the families fontFamilies() gives.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of text set on one line.
    virtual double textWidth(std::string_view text, const Font& font) const = 0;
    // The height of one line.
    virtual double lineHeight(const Font& font) const = 0;
    // From the top of one line to the top of the next.
    virtual double lineSpacing(const Font& font) const { return lineHeight(font); }
    // The room a native control of this kind keeps beside its text: a
    // button's edges, a list's arrow, the mark of an option button or check
    // box. Nothing by default.
    virtual Extent chrome(ControlKind kind, const Font& font) const;
};

// Fonts shrink in these steps, down to the smallest size, until the text fits.
inline constexpr double kFontStep = 0.25;
inline constexpr double kSmallestFont = 6.0;

// The faces tried in order for a font: its own, then the classic dialog
// faces (the bitmap face, then the TrueType face of the same design), then
// the closest sans-serif faces found on Linux.
std::vector<std::string> fontFamilies(const Font& font);
// The faces that stand in for a missing one.
std::span<const std::string_view> fallbackFamilies();

// The average character of the classic dialog face, in ems (measured on its
// regular weight). A stand-in face whose average character is wider is
// condensed to this width, so that captions wrap where the layout expects.
inline constexpr double kClassicAverageWidth = 0.45;
// Condensing goes no further than this share of a face's own width.
inline constexpr double kNarrowestStretch = 0.75;

// A size that is no positive number below 1000 points takes the default size.
double usablePoints(double points);

// Breaks text at blanks into lines no wider than width, as a caption wraps;
// a word wider than width keeps a line of its own. Runs of blanks between
// words count as one break.
std::vector<std::string> wrapText(std::string_view text, const Font& font, double width,
                                  const TextMeasure& measure);

struct TextFit {
    Font font;                       // the control's font at the size that fits
    std::vector<std::string> lines;  // its caption as broken into lines
};

// The largest size of the control's font, at most its own and at least the
// smallest, at which its text fits a box of the given size:
// - a label's caption wraps within the box;
// - a button's caption wraps within the box less its chrome;
// - an option button's or check box's caption stays on one line beside its
//   mark;
// - a list's widest item fits beside its arrow (its lines are its items).
TextFit fitText(const Control& control, Extent box, const TextMeasure& measure);

// The captions of a dialog's controls as a front end shows them, each fitted
// again only when something the fit depends on changed: the caption (a
// list's items), the font or the box. A front end gives its box in its own
// units and its measure; what to do with a fit (set a native control's font,
// paint a label at it) is its own.
class CaptionFits {
public:
    struct Result {
        const TextFit& fit;
        bool refitted;  // made afresh by this call: something it depends on changed
    };
    // The control's fit for a box of the given size.
    Result fit(const Control& control, Extent box, const TextMeasure& measure);
    // Forgets every fit: the measure changed (another density).
    void clear() { fits_.clear(); }

private:
    struct Entry {
        std::string caption;
        std::vector<std::string> items;
        Font font;
        Extent box;
        TextFit fit;
    };
    std::unordered_map<const Control*, Entry> fits_;
};

}  // namespace snakes::forms
