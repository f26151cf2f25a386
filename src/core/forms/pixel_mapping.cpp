#include "forms/pixel_mapping.h"

#include <algorithm>
#include <cmath>

#include "forms/control.h"
#include "forms/text_layout.h"

namespace snakes::forms {

namespace {

constexpr double kDefaultTwipsPerPixel = 15;
constexpr double kTwipsPerInch = 1440;

double validRatio(double tpp) {
    if (!std::isfinite(tpp) || tpp <= 0) return kDefaultTwipsPerPixel;
    return std::clamp(tpp, 0.5, kTwipsPerInch);
}

// Out of reach: clamped; no number at all: 0.
int toPixel(double twips, double tpp) {
    constexpr double kFar = 1 << 30;
    if (std::isnan(twips)) return 0;
    return static_cast<int>(std::clamp(std::floor(twips / tpp + 0.5), -kFar, kFar));
}

Twips toTwips(double twips) {
    constexpr double kFar = 2147483647.0;
    if (std::isnan(twips)) return 0;
    return static_cast<Twips>(std::clamp(twips, -kFar, kFar));
}

}  // namespace

PixelMapping::PixelMapping(double twipsPerPixelX, double twipsPerPixelY)
    : tppX_(validRatio(twipsPerPixelX)), tppY_(validRatio(twipsPerPixelY)) {}

PixelMapping PixelMapping::forDpi(int dpiX, int dpiY) {
    return PixelMapping(dpiX > 0 ? kTwipsPerInch / dpiX : kDefaultTwipsPerPixel,
                        dpiY > 0 ? kTwipsPerInch / dpiY : kDefaultTwipsPerPixel);
}

int PixelMapping::wholeTwipsPerPixelX() const { return static_cast<int>(std::lround(tppX_)); }
int PixelMapping::wholeTwipsPerPixelY() const { return static_cast<int>(std::lround(tppY_)); }
int PixelMapping::dpiX() const { return static_cast<int>(std::lround(kTwipsPerInch / tppX_)); }
int PixelMapping::dpiY() const { return static_cast<int>(std::lround(kTwipsPerInch / tppY_)); }

int PixelMapping::x(double twips) const { return toPixel(twips, tppX_); }
int PixelMapping::y(double twips) const { return toPixel(twips, tppY_); }

PixelRect PixelMapping::rect(const Rect& r) const {
    const PixelRect px{x(r.left), y(r.top), x(r.right), y(r.bottom)};
    return px.empty() ? PixelRect{} : px;
}

Rect PixelMapping::twips(const PixelRect& px) const {
    if (px.empty()) return {};
    return {toTwips(std::floor(px.left * tppX_)), toTwips(std::floor(px.top * tppY_)),
            toTwips(std::ceil(px.right * tppX_)), toTwips(std::ceil(px.bottom * tppY_))};
}

int PixelMapping::fontPixels(const Font& font) const {
    constexpr double kTwipsPerPoint = 20;
    return std::max(1, toPixel(usablePoints(font.points) * kTwipsPerPoint, tppY_));
}

Twips PixelMapping::twipsX(double px) const { return toTwips(std::round(px * tppX_)); }
Twips PixelMapping::twipsY(double px) const { return toTwips(std::round(px * tppY_)); }

}  // namespace snakes::forms
