// The board's 100 squares in ten serpentine rows, and where things stand on
// them. Square 1 is bottom left, 10 bottom right, 11 right above 10, 100 top
// left. Square 0 means "not on the board".
#pragma once

#include "forms/geometry.h"

namespace snakes::board {

inline constexpr int kSquares = 100;
inline constexpr int kHome = 100;

// Row from the bottom, 0 to 9.
constexpr int row(int square) { return (square - 1) / 10; }

// Column from the left, 0 to 9: even rows run left to right, odd rows back.
constexpr int column(int square) {
    int r = row(square);
    return r % 2 == 0 ? square - 1 - 10 * r : 10 * (r + 1) - square;
}

struct Point {
    forms::Twips left;
    forms::Twips top;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

inline constexpr forms::Twips kSquareSize = 855;
inline constexpr forms::Twips kPitch = 840;
inline constexpr forms::Twips kTokenSize = 615;

// Top-left corner of a square's shape inside the board frame.
constexpr Point squarePlace(int square) {
    return {360 + kPitch * column(square), 7800 - kPitch * row(square)};
}

// Top-left corner of a token standing on a square (1 to 100).
constexpr Point tokenPlace(int square) {
    return {500 + kPitch * column(square), 7920 - kPitch * row(square)};
}

// Where tokens wait, hidden, before a game begins: left of square 1.
inline constexpr Point kParkingPlace{-120, 7920};

// Where tokens stand at design.
inline constexpr Point kDesignTokenPlace{0, 7920};

}  // namespace snakes::board
