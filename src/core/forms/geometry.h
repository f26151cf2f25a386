// Places and sizes in twips (1440 per inch).
#pragma once

#include <algorithm>
#include <cstdint>

namespace snakes::forms {

using Twips = std::int32_t;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips right = 0;   // exclusive
    Twips bottom = 0;  // exclusive

    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr Twips width() const { return right - left; }
    constexpr Twips height() const { return bottom - top; }
    constexpr long long area() const {
        return empty() ? 0 : static_cast<long long>(width()) * height();
    }
    constexpr bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    constexpr bool contains(Twips x, Twips y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    constexpr Rect intersected(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.empty() ? Rect{} : r;
    }
    constexpr Rect translated(Twips dx, Twips dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace snakes::forms
