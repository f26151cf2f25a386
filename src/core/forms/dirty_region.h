// The parts of a form that changed since the front end last painted.
#pragma once

#include <array>
#include <cstddef>

#include "forms/geometry.h"

namespace snakes::forms {

// A few rectangles, merged into one another when more arrive than it holds,
// so that marking stays cheap however long nobody paints.
class DirtyRegion {
public:
    static constexpr std::size_t kCapacity = 8;

    void add(const Rect& r);
    void clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const Rect* begin() const { return rects_.data(); }
    const Rect* end() const { return rects_.data() + count_; }
    Rect bounds() const;
    long long area() const;  // sum of the rectangles' areas (they may overlap)

private:
    std::array<Rect, kCapacity> rects_{};
    std::size_t count_ = 0;
};

}  // namespace snakes::forms
