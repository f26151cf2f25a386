// The snakes and ladders drawn on the board: each drawing sits on the squares
// of its rule, and the drawings stack between the squares and the tokens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/rules.h"
#include "scene/game_window.h"

namespace snakes {
namespace {

using forms::Colour;
using forms::Control;
using forms::ControlKind;
using forms::FillStyle;
using forms::Rect;
using forms::rgb;
using forms::ShapeKind;
using forms::Twips;

struct SnakeNames {
    int head;  // square
    const char* headOval;
    const char* body;  // control array, element 0 next to the head
    std::array<const char*, 2> eyes;
    std::array<const char*, 2> tongue;
    Colour colour;
};

const std::vector<SnakeNames> kSnakeArt = {
    {99, "Shape2", "Shape99", {"Shape16", "Shape17"}, {"Line61", "Line62"}, rgb(128, 128, 255)},
    {94, "Shape41", "Shape94", {"Shape42", "Shape43"}, {"Line67", "Line68"}, rgb(0, 255, 255)},
    {67, "Shape29", "Shape67", {"Shape30", "Shape31"}, {"Line65", "Line66"}, rgb(255, 192, 128)},
    {51, "Shape52", "Shape51", {"Shape53", "Shape54"}, {"Line69", "Line70"}, rgb(192, 192, 0)},
    {45, "Shape57", "Shape45", {"Shape58", "Shape59"}, {"Line72", "Line73"}, rgb(0, 192, 0)},
    {22, "Shape18", "Shape22", {"Shape23", "Shape24"}, {"Line63", "Line64"}, rgb(255, 192, 255)},
};

struct LadderNames {
    int foot;  // square
    std::array<const char*, 2> rails;
    std::vector<const char*> rungs;
};

const std::vector<LadderNames> kLadderArt = {
    {2, {"Line1", "Line2"}, {"Line3", "Line7", "Line6", "Line5", "Line4"}},
    {7, {"Line35", "Line34"}, {"Line33", "Line29", "Line30", "Line31", "Line32"}},
    {15, {"Line57", "Line56"}, {"Line60", "Line59", "Line58"}},
    {17,
     {"Line42", "Line41"},
     {"Line51", "Line50", "Line49", "Line48", "Line47", "Line46", "Line43", "Line40", "Line45",
      "Line44"}},
    {37, {"Line21", "Line20"}, {"Line19", "Line15", "Line16", "Line17", "Line18"}},
    {52, {"Line38", "Line37"}, {"Line36", "Line24", "Line25"}},
    {60, {"Line28", "Line27"}, {"Line26", "Line22", "Line23"}},
    {68, {"Line14", "Line13"}, {"Line12", "Line8", "Line9", "Line10", "Line11"}},
    {78, {"Line55", "Line54"}, {"Line53", "Line39", "Line52"}},
};

// Landing square -> where the rule sends the token, over the whole board.
template <class Rule>
std::map<int, int> rulePairs(Rule rule) {
    std::map<int, int> pairs;
    for (int s = 1; s <= board::kSquares; ++s)
        if (auto jump = rule(s)) pairs[s] = jump->to;
    return pairs;
}

Rect squareRect(int square) {
    const board::Point p = board::squarePlace(square);
    return {p.left, p.top, p.left + board::kSquareSize, p.top + board::kSquareSize};
}

bool holdsStart(const Rect& r, const Control& line) { return r.contains(line.x1(), line.y1()); }
bool holdsEnd(const Rect& r, const Control& line) { return r.contains(line.x2(), line.y2()); }

// x of a line at height y.
double xAt(const Control& line, double y) {
    const double t = (y - line.y1()) / static_cast<double>(line.y2() - line.y1());
    return line.x1() + t * (line.x2() - line.x1());
}

class BoardArt : public ::testing::Test {
protected:
    Control& get(const char* name, int index = -1) const { return w.form.get(name, index); }

    std::vector<Control*> chain(const SnakeNames& s) const {
        std::vector<Control*> ovals;
        for (int i = 0; Control* c = w.form.find(s.body, i); ++i) ovals.push_back(c);
        return ovals;
    }

    std::vector<Control*> snakeControls(const SnakeNames& s) const {
        std::vector<Control*> all = chain(s);
        all.push_back(&get(s.headOval));
        for (const char* n : s.eyes) all.push_back(&get(n));
        for (const char* n : s.tongue) all.push_back(&get(n));
        return all;
    }

    std::vector<Control*> ladderControls(const LadderNames& l) const {
        std::vector<Control*> all;
        for (const char* n : l.rails) all.push_back(&get(n));
        for (const char* n : l.rungs) all.push_back(&get(n));
        return all;
    }

    // Position in the board frame's stacking order, bottom first.
    std::ptrdiff_t depth(const Control& c) const {
        const auto& kids = w.fr1->children();
        auto it = std::find(kids.begin(), kids.end(), &c);
        EXPECT_NE(it, kids.end()) << c.displayName() << " is not in the board frame";
        return it - kids.begin();
    }

    GameWindow w;
};

const SnakeNames* snakeWithHead(int square) {
    for (const SnakeNames& s : kSnakeArt)
        if (s.head == square) return &s;
    return nullptr;
}

const LadderNames* ladderWithFoot(int square) {
    for (const LadderNames& l : kLadderArt)
        if (l.foot == square) return &l;
    return nullptr;
}

TEST_F(BoardArt, EachSnakeRunsFromItsHeadSquareToItsTailSquare) {
    const auto snakes = rulePairs(rules::snakeFrom);
    ASSERT_EQ(snakes.size(), kSnakeArt.size());
    for (const auto& [head, tail] : snakes) {
        SCOPED_TRACE("snake " + std::to_string(head) + " -> " + std::to_string(tail));
        const SnakeNames* s = snakeWithHead(head);
        ASSERT_NE(s, nullptr) << "no drawing for this snake";
        const Rect headSquare = squareRect(head);

        const Rect headOval = get(s->headOval).bounds();
        EXPECT_LT(headOval.top, headSquare.bottom);
        EXPECT_GT(headOval.bottom, headSquare.bottom) << "the head straddles the square's lower edge";

        for (const char* n : s->tongue) {
            const Control& t = get(n);
            EXPECT_TRUE(holdsStart(headSquare, t) && holdsEnd(headSquare, t))
                << n << " leaves the head square";
        }

        const std::vector<Control*> body = chain(*s);
        ASSERT_FALSE(body.empty());
        EXPECT_TRUE(headOval.intersects(body.front()->bounds())) << "body detached from the head";
        for (std::size_t i = 1; i < body.size(); ++i)
            EXPECT_TRUE(body[i - 1]->bounds().intersects(body[i]->bounds()))
                << "gap before " << body[i]->displayName();
        EXPECT_TRUE(body.back()->bounds().intersects(squareRect(tail)))
            << body.back()->displayName() << " does not reach the tail square";
    }
}

TEST_F(BoardArt, SnakesAreSolidOvalsWithBlackEyesAndTongue) {
    for (const SnakeNames& s : kSnakeArt) {
        SCOPED_TRACE(s.headOval);
        const Control& head = get(s.headOval);
        std::vector<std::pair<const Control*, Twips>> ovals{{&head, 495}};
        for (const Control* b : chain(s)) ovals.emplace_back(b, 375);
        for (const auto& [c, width] : ovals) {
            EXPECT_EQ(c->kind(), ControlKind::Shape) << c->displayName();
            EXPECT_EQ(c->shape(), ShapeKind::Oval) << c->displayName();
            EXPECT_EQ(c->width(), width) << c->displayName();
            EXPECT_EQ(c->height(), 615) << c->displayName();
            EXPECT_EQ(c->fillStyle(), FillStyle::Solid) << c->displayName();
            EXPECT_EQ(c->fillColour(), s.colour) << c->displayName();
            EXPECT_EQ(c->borderColour(), forms::kBlack) << c->displayName();
            EXPECT_EQ(c->borderWidth(), 1) << c->displayName();
            EXPECT_TRUE(c->visible()) << c->displayName();
        }
        for (const char* n : s.eyes) {
            const Control& eye = get(n);
            EXPECT_EQ(eye.shape(), ShapeKind::Circle) << n;
            EXPECT_EQ(eye.width(), 135) << n;
            EXPECT_EQ(eye.height(), 135) << n;
            EXPECT_EQ(eye.fillStyle(), FillStyle::Solid) << n;
            EXPECT_EQ(eye.fillColour(), forms::kBlack) << n;
            EXPECT_TRUE(eye.bounds().intersects(head.bounds())) << n << " is off the head";
        }
        for (const char* n : s.tongue) {
            EXPECT_EQ(get(n).kind(), ControlKind::Line) << n;
            EXPECT_EQ(get(n).borderWidth(), 3) << n;
            EXPECT_EQ(get(n).borderColour(), forms::kBlack) << n;
        }
    }
}

TEST_F(BoardArt, EachLadderRunsFromItsFootSquareToItsTopSquare) {
    const auto ladders = rulePairs(rules::ladderFrom);
    ASSERT_EQ(ladders.size(), kLadderArt.size());
    for (const auto& [foot, top] : ladders) {
        SCOPED_TRACE("ladder " + std::to_string(foot) + " -> " + std::to_string(top));
        const LadderNames* l = ladderWithFoot(foot);
        ASSERT_NE(l, nullptr) << "no drawing for this ladder";
        const Rect footSquare = squareRect(foot);
        const Rect topSquare = squareRect(top);
        for (const char* n : l->rails) {
            const Control& rail = get(n);
            const bool upward = holdsStart(footSquare, rail) && holdsEnd(topSquare, rail);
            const bool downward = holdsEnd(footSquare, rail) && holdsStart(topSquare, rail);
            EXPECT_TRUE(upward || downward)
                << n << " from " << rail.x1() << ", " << rail.y1() << " to " << rail.x2() << ", "
                << rail.y2();
        }
    }
}

TEST_F(BoardArt, RungsAre360By120AndSpanTheirOwnLadder) {
    for (const LadderNames& l : kLadderArt) {
        SCOPED_TRACE("ladder " + std::to_string(l.foot));
        const Control& a = get(l.rails[0]);
        const Control& b = get(l.rails[1]);
        for (const char* n : l.rungs) {
            const Control& rung = get(n);
            EXPECT_EQ(std::abs(rung.x2() - rung.x1()), 360) << n;
            EXPECT_EQ(std::abs(rung.y2() - rung.y1()), 120) << n;
            const double midX = (rung.x1() + rung.x2()) / 2.0;
            const double midY = (rung.y1() + rung.y2()) / 2.0;
            EXPECT_GE(midX, std::min(xAt(a, midY), xAt(b, midY))) << n << " misses the rails";
            EXPECT_LE(midX, std::max(xAt(a, midY), xAt(b, midY))) << n << " misses the rails";
        }
        for (const Control* c : ladderControls(l)) {
            EXPECT_EQ(c->kind(), ControlKind::Line) << c->displayName();
            EXPECT_EQ(c->borderWidth(), 4) << c->displayName();
            EXPECT_EQ(c->borderColour(), forms::kBlack) << c->displayName();
        }
    }
}

TEST_F(BoardArt, AllArtLiesOnTheBoardUnderUniqueNames) {
    std::vector<Control*> art;
    for (const SnakeNames& s : kSnakeArt)
        for (Control* c : snakeControls(s)) art.push_back(c);
    for (const LadderNames& l : kLadderArt)
        for (Control* c : ladderControls(l)) art.push_back(c);

    const Rect board = w.boardBorder->bounds();
    for (const Control* c : art) {
        EXPECT_EQ(c->parent(), w.fr1) << c->displayName();
        const long sameName = std::count_if(
            w.form.controls().begin(), w.form.controls().end(),
            [&](const auto& o) { return o->name() == c->name() && o->index() == c->index(); });
        EXPECT_EQ(sameName, 1) << c->displayName() << " is not unique";
        if (c->kind() == ControlKind::Line) {
            EXPECT_TRUE(holdsStart(board, *c) && holdsEnd(board, *c))
                << c->displayName();
        } else {
            EXPECT_EQ(c->bounds().intersected(board), c->bounds()) << c->displayName();
        }
    }
}

TEST_F(BoardArt, StacksAboveSquaresBelowTokensSnakesBelowLadders) {
    std::ptrdiff_t squaresTop = 0;
    for (const Control* sq : w.squares) squaresTop = std::max(squaresTop, depth(*sq));
    std::ptrdiff_t tokensBottom = depth(*w.tokens[0]);
    for (const Control* t : w.tokens) tokensBottom = std::min(tokensBottom, depth(*t));

    std::ptrdiff_t snakesTop = 0;
    for (const SnakeNames& s : kSnakeArt) {
        SCOPED_TRACE(s.headOval);
        const std::ptrdiff_t head = depth(get(s.headOval));
        // The body rises towards the head: each oval lies over the one behind it.
        const std::vector<Control*> body = chain(s);
        for (std::size_t i = 0; i < body.size(); ++i) {
            const std::ptrdiff_t above = i == 0 ? head : depth(*body[i - 1]);
            EXPECT_LT(depth(*body[i]), above) << body[i]->displayName();
        }
        for (const char* n : s.eyes) EXPECT_GT(depth(get(n)), head) << n;
        for (const Control* c : snakeControls(s)) {
            EXPECT_GT(depth(*c), squaresTop) << c->displayName();
            snakesTop = std::max(snakesTop, depth(*c));
        }
    }
    for (const LadderNames& l : kLadderArt)
        for (const Control* c : ladderControls(l)) {
            EXPECT_GT(depth(*c), snakesTop) << c->displayName();
            EXPECT_LT(depth(*c), tokensBottom) << c->displayName();
        }
}

}  // namespace
}  // namespace snakes
