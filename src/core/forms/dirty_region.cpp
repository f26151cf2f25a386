#include "forms/dirty_region.h"

#include <limits>

namespace snakes::forms {

void DirtyRegion::add(const Rect& r) {
    if (r.empty()) return;
    for (std::size_t i = 0; i < count_; ++i) {
        Rect& have = rects_[i];
        if (have.left <= r.left && have.top <= r.top && have.right >= r.right &&
            have.bottom >= r.bottom)
            return;  // already covered
        if (r.intersects(have)) {
            have = have.united(r);
            return;
        }
    }
    if (count_ < kCapacity) {
        rects_[count_++] = r;
        return;
    }
    // Full: grow the rectangle whose union with r adds the least area.
    std::size_t best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < count_; ++i) {
        long long growth = rects_[i].united(r).area() - rects_[i].area();
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    rects_[best] = rects_[best].united(r);
}

Rect DirtyRegion::bounds() const {
    Rect b;
    for (std::size_t i = 0; i < count_; ++i) b = b.united(rects_[i]);
    return b;
}

long long DirtyRegion::area() const {
    long long a = 0;
    for (std::size_t i = 0; i < count_; ++i) a += rects_[i].area();
    return a;
}

}  // namespace snakes::forms
