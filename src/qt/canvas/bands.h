// Qt hands a transformed draw, or a copy, of many rows to worker threads,
// which would wake for it. A draw made in bands of a few rows, each clipped
// from the whole, stays on the painting thread and gives the same pixels.
#pragma once

#include <QRect>
#include <algorithm>

namespace snakes::qt {

inline constexpr int kBandRows = 48;

// Calls f with each band of r, from the top down.
template <class F>
void forEachBand(const QRect& r, F&& f) {
    for (int top = r.top(); top <= r.bottom(); top += kBandRows)
        f(QRect(r.left(), top, r.width(), std::min(kBandRows, r.bottom() + 1 - top)));
}

}  // namespace snakes::qt
