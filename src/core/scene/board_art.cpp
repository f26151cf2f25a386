#include "scene/board_art.h"

#include <array>
#include <cstddef>
#include <span>

namespace snakes {

using forms::Colour;
using forms::Control;
using forms::ControlKind;
using forms::FillStyle;
using forms::rgb;
using forms::ShapeKind;
using forms::Twips;

namespace {

struct Place {
    Twips left;
    Twips top;
};

struct NamedPlace {
    const char* name;
    Place place;
};

struct NamedLine {
    const char* name;
    Twips x1, y1, x2, y2;
};

constexpr Twips kHeadWidth = 495;
constexpr Twips kHeadHeight = 615;
constexpr Twips kBodyWidth = 375;
constexpr Twips kBodyHeight = 615;
constexpr Twips kEyeSize = 135;
constexpr int kTongueWidth = 3;
constexpr int kLadderWidth = 4;

struct SnakeArt {
    Colour colour;
    NamedPlace head;
    const char* body;               // control array; element 0 touches the head
    std::span<const Place> chain;   // body ovals from the head down to the tail
    std::array<NamedPlace, 2> eyes;
    std::array<const char*, 2> tongue;
};

// Most snakes look out with both eyes level, a little below the top of the
// head.
constexpr std::array<NamedPlace, 2> levelEyes(const char* left, const char* right, Place head) {
    return {{{left, {head.left, head.top + 120}}, {right, {head.left + 360, head.top + 120}}}};
}

constexpr Place kHead99{1560, 840};
constexpr Place kHead94{5640, 960};
constexpr Place kHead67{5640, 3480};
constexpr Place kHead51{8160, 4440};
constexpr Place kHead45{4080, 5280};
constexpr Place kHead22{1320, 6720};

constexpr std::array<Place, 14> kBody99{{
    {1800, 1200}, {1920, 1560}, {2040, 1920}, {2160, 2280}, {2160, 2640}, {2040, 3000},
    {1800, 3240}, {1560, 3360}, {1320, 3600}, {1200, 3840}, {1080, 4080}, {960, 4440},
    {1080, 4800}, {1200, 5160},
}};
constexpr std::array<Place, 9> kBody94{{
    {5880, 1320}, {5880, 1680}, {5760, 1920}, {5520, 2160}, {5280, 2400}, {5040, 2640},
    {4920, 2880}, {4800, 3240}, {4920, 3600},
}};
constexpr std::array<Place, 10> kBody67{{
    {5760, 3840}, {5520, 3960}, {5280, 4080}, {5160, 4320}, {5040, 4560}, {5160, 4800},
    {5400, 5040}, {5520, 5400}, {5640, 5640}, {5520, 5880},
}};
constexpr std::array<Place, 4> kBody51{{{8040, 4800}, {7920, 5160}, {7920, 5520}, {8040, 5760}}};
constexpr std::array<Place, 2> kBody45{{{4080, 5640}, {4080, 5880}}};
constexpr std::array<Place, 4> kBody22{{{1440, 7080}, {1320, 7440}, {1080, 7680}, {840, 7800}}};

// The snakes 99, 94, 67, 51, 45 and 22 (named by their head squares).
constexpr std::array<SnakeArt, 6> kSnakes{{
    {rgb(128, 128, 255), {"Shape2", kHead99}, "Shape99", kBody99,
     // Snake 99's left eye sits a little lower than its right one.
     {{{"Shape16", {1560, 1000}}, {"Shape17", {1920, 960}}}}, {"Line61", "Line62"}},
    {rgb(0, 255, 255), {"Shape41", kHead94}, "Shape94", kBody94,
     levelEyes("Shape42", "Shape43", kHead94), {"Line67", "Line68"}},
    {rgb(255, 192, 128), {"Shape29", kHead67}, "Shape67", kBody67,
     levelEyes("Shape30", "Shape31", kHead67), {"Line65", "Line66"}},
    {rgb(192, 192, 0), {"Shape52", kHead51}, "Shape51", kBody51,
     levelEyes("Shape53", "Shape54", kHead51), {"Line69", "Line70"}},
    {rgb(0, 192, 0), {"Shape57", kHead45}, "Shape45", kBody45,
     levelEyes("Shape58", "Shape59", kHead45), {"Line72", "Line73"}},
    {rgb(255, 192, 255), {"Shape18", kHead22}, "Shape22", kBody22,
     levelEyes("Shape23", "Shape24", kHead22), {"Line63", "Line64"}},
}};

struct LadderArt {
    std::array<NamedLine, 2> rails;  // each from its foot end to its top end
    std::span<const NamedLine> rungs;
};

constexpr std::array<NamedLine, 5> kRungs2{{
    {"Line3", 1560, 7680, 1920, 7800},
    {"Line7", 1680, 7320, 2040, 7440},
    {"Line6", 1800, 6960, 2160, 7080},
    {"Line5", 1920, 6600, 2280, 6720},
    {"Line4", 2040, 6240, 2400, 6360},
}};
constexpr std::array<NamedLine, 5> kRungs7{{
    {"Line33", 5880, 7680, 6240, 7800},
    {"Line29", 6000, 7320, 6360, 7440},
    {"Line30", 6120, 6960, 6480, 7080},
    {"Line31", 6240, 6600, 6600, 6720},
    {"Line32", 6360, 6240, 6720, 6360},
}};
constexpr std::array<NamedLine, 3> kRungs15{{
    {"Line60", 4800, 7080, 5160, 6960},
    {"Line59", 4800, 6720, 5160, 6600},
    {"Line58", 4680, 6360, 5040, 6240},
}};
constexpr std::array<NamedLine, 10> kRungs17{{
    {"Line51", 2880, 7080, 3240, 6960},
    {"Line50", 2880, 6720, 3240, 6600},
    {"Line49", 2760, 6360, 3120, 6240},
    {"Line48", 2760, 6000, 3120, 5880},
    {"Line47", 2640, 5640, 3000, 5520},
    {"Line46", 2640, 5280, 3000, 5160},
    {"Line43", 2520, 4920, 2880, 4800},
    {"Line40", 2520, 4560, 2880, 4440},
    {"Line45", 2400, 4080, 2760, 3960},
    {"Line44", 2400, 3720, 2760, 3600},
}};
constexpr std::array<NamedLine, 5> kRungs37{{
    {"Line19", 3360, 5160, 3720, 5280},
    {"Line15", 3480, 4800, 3840, 4920},
    {"Line16", 3600, 4440, 3960, 4560},
    {"Line17", 3720, 4080, 4080, 4200},
    {"Line18", 3840, 3720, 4200, 3840},
}};
constexpr std::array<NamedLine, 3> kRungs52{{
    {"Line36", 7560, 3480, 7920, 3600},
    {"Line24", 7680, 3120, 8040, 3240},
    {"Line25", 7800, 2760, 8160, 2880},
}};
constexpr std::array<NamedLine, 3> kRungs60{{
    {"Line26", 840, 3480, 1200, 3600},
    {"Line22", 960, 3120, 1320, 3240},
    {"Line23", 1080, 2760, 1440, 2880},
}};
constexpr std::array<NamedLine, 5> kRungs68{{
    {"Line12", 6600, 2640, 6960, 2760},
    {"Line8", 6720, 2280, 7080, 2400},
    {"Line9", 6840, 1920, 7200, 2040},
    {"Line10", 6960, 1560, 7320, 1680},
    {"Line11", 7080, 1200, 7440, 1320},
}};
constexpr std::array<NamedLine, 3> kRungs78{{
    {"Line53", 2520, 1920, 2880, 2040},
    {"Line39", 2640, 1560, 3000, 1680},
    {"Line52", 2760, 1200, 3120, 1320},
}};

// The ladders 2, 7, 15, 17, 37, 52, 60, 68 and 78 (named by their feet).
constexpr std::array<LadderArt, 9> kLadders{{
    {{{{"Line1", 1440, 7920, 2160, 5880}, {"Line2", 1800, 8040, 2520, 6000}}}, kRungs2},
    {{{{"Line35", 5760, 7920, 6480, 5880}, {"Line34", 6120, 8040, 6840, 6000}}}, kRungs7},
    {{{{"Line57", 4920, 7200, 4680, 6000}, {"Line56", 5280, 7080, 5040, 6000}}}, kRungs15},
    {{{{"Line42", 3000, 7200, 2280, 3360}, {"Line41", 3360, 7080, 2640, 3240}}}, kRungs17},
    {{{{"Line21", 3240, 5400, 3960, 3360}, {"Line20", 3600, 5520, 4320, 3480}}}, kRungs37},
    {{{{"Line38", 7440, 3720, 7920, 2400}, {"Line37", 7800, 3840, 8280, 2520}}}, kRungs52},
    {{{{"Line28", 720, 3720, 1200, 2400}, {"Line27", 1080, 3840, 1560, 2520}}}, kRungs60},
    {{{{"Line14", 6480, 2880, 7200, 840}, {"Line13", 6840, 3000, 7560, 960}}}, kRungs68},
    {{{{"Line55", 2400, 2160, 2880, 840}, {"Line54", 2760, 2280, 3240, 960}}}, kRungs78},
}};

void addFilled(forms::Form& f, Control& parent, const char* name, int index, ShapeKind kind,
               Place at, Twips width, Twips height, Colour fill) {
    Control& c = f.add(ControlKind::Shape, name, index, &parent);
    c.move(at.left, at.top);
    c.setSize(width, height);
    c.setShape(kind);
    c.setFillStyle(FillStyle::Solid);
    c.setFillColour(fill);
    c.setBorderColour(forms::kBlack);
}

void addLine(forms::Form& f, Control& parent, const NamedLine& l, int width) {
    Control& c = f.add(ControlKind::Line, l.name, -1, &parent);
    c.setLine(l.x1, l.y1, l.x2, l.y2);
    c.setBorderWidth(width);
    c.setBorderColour(forms::kBlack);
}

// Body ovals go down tail first, so that each one lies over the one behind
// it and the chain rises towards the head, which comes next; the eyes and the
// tongue go on the head.
void addSnake(forms::Form& f, Control& parent, const SnakeArt& s) {
    for (std::size_t i = s.chain.size(); i-- > 0;)
        addFilled(f, parent, s.body, static_cast<int>(i), ShapeKind::Oval, s.chain[i], kBodyWidth,
                  kBodyHeight, s.colour);
    addFilled(f, parent, s.head.name, -1, ShapeKind::Oval, s.head.place, kHeadWidth, kHeadHeight,
              s.colour);
    for (const NamedPlace& eye : s.eyes)
        addFilled(f, parent, eye.name, -1, ShapeKind::Circle, eye.place, kEyeSize, kEyeSize,
                  forms::kBlack);

    // A forked tongue flicking up from the top of the head.
    const Twips x = s.head.place.left;
    const Twips y = s.head.place.top;
    addLine(f, parent, {s.tongue[0], x + 120, y, x - 120, y - 120}, kTongueWidth);
    addLine(f, parent, {s.tongue[1], x + 240, y, x + 360, y - 240}, kTongueWidth);
}

void addLadder(forms::Form& f, Control& parent, const LadderArt& l) {
    for (const NamedLine& rail : l.rails) addLine(f, parent, rail, kLadderWidth);
    for (const NamedLine& rung : l.rungs) addLine(f, parent, rung, kLadderWidth);
}

}  // namespace

void addBoardArt(forms::Form& form, forms::Control& boardFrame) {
    for (const SnakeArt& s : kSnakes) addSnake(form, boardFrame, s);
    for (const LadderArt& l : kLadders) addLadder(form, boardFrame, l);
}

}  // namespace snakes
