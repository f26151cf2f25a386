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

int toPixel(double twips, double tpp) {
    constexpr double kFar = 1 << 30;
    return static_cast<int>(std::clamp(std::floor(twips / tpp + 0.5), -kFar, kFar));
}

Twips toTwips(double twips) {
    constexpr double kFar = 2147483647.0;
    return static_cast<Twips>(std::clamp(twips, -kFar, kFar));
}

}  // namespace

PixelMapping::PixelMapping(double twipsPerPixelX, double twipsPerPixelY)
    : tppX_(validRatio(twipsPerPixelX)), tppY_(validRatio(twipsPerPixelY)) {}

PixelMapping PixelMapping::forDpi(int dpiX, int dpiY) {
    return PixelMapping(dpiX > 0 ? kTwipsPerInch / dpiX : kDefaultTwipsPerPixel,
                        dpiY > 0 ? kTwipsPerInch / dpiY : kDefaultTwipsPerPixel);
}

int PixelMapping::x(Twips t) const { return toPixel(t, tppX_); }
int PixelMapping::y(Twips t) const { return toPixel(t, tppY_); }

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

Twips PixelMapping::twipsX(int px) const { return toTwips(std::round(px * tppX_)); }
Twips PixelMapping::twipsY(int px) const { return toTwips(std::round(px * tppY_)); }

}  // namespace snakes::forms
