#include "game/speech.h"

#include <array>

namespace snakes::speech {

namespace {

constexpr std::array<std::array<std::string_view, 4>, 4> kPlaceLines{{
    {"Heyyyy... I am the best!",
     "Heyyyy... Jeetne ke liye kabhi kabhi haarna bhi zaroori hai",
     "Hmmm... Phir se khelte hai!",
     "Heyyyy... Basketball me harake dikhao to jaanu!"},
    {"If you have goal in your mind, nothing is impossible!",
     "Playing is important, winning isn't!",
     "Let's play once again!",
     "This game totally depends on luck, result doesn't matter at all"},
    {"Dostoan, Mujhe sarvasrest sthaan prapt hua hai!",
     "Dostoan, haar jeet to laga hi rahta hai",
     "Dhanyawaad dostoan! Mujhe is baat ki khusi hai ke mujhe khelne ka moka mila!",
     "Dostoan!... Yeh Bandhook bhi asli hai aur goli bhi"},
    {"Wow! Jeet gayi",
     "Oh no! Zara ke liye raha gayi",
     "Agli Baar First aaungi",
     "Cheating Cheating......Cheating Cheating."},
}};

constexpr std::array<std::string_view, 4> kAbsentLines{
    "", "Tomarik, aakele aakele khel liya!!", "What!!...Game? koan sa game!!",
    "Mujhe nahi khilaya"};
constexpr std::array<int, 4> kAbsentLineRow{0, 2, 3, 4};
constexpr std::array<int, 4> kAbsentRankRow{0, 4, 2, 3};

}  // namespace

std::string_view placeLine(int k, int place) {
    return kPlaceLines[static_cast<std::size_t>(k)][static_cast<std::size_t>(place - 1)];
}
std::string_view absentLine(int k) { return kAbsentLines[static_cast<std::size_t>(k)]; }
int absentLineRow(int k) { return kAbsentLineRow[static_cast<std::size_t>(k)]; }
int absentRankRow(int k) { return kAbsentRankRow[static_cast<std::size_t>(k)]; }

}  // namespace snakes::speech
