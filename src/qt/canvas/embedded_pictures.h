// The pictures of the windows, embedded in the executable. Each is decoded
// the first time it is drawn, not before, so a run keeps in memory only the
// pictures it shows; a picture drawn stretched is kept at the size it is
// drawn at, scaled once, not at its full size.
#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

#include "scene/pictures.h"

namespace snakes::qt {

class EmbeddedPictures {
public:
    EmbeddedPictures();
    // The picture by number at its own size, decoded on first use; an
    // unknown number gives an empty image.
    const QImage& image(int id) const;
    // The picture stretched to the given size, exactly as a smooth
    // stretching draw would paint it. Scaled once per size; the full-size
    // picture is not kept for it.
    const QImage& scaled(int id, QSize size) const;

    // How many pictures are held in memory now, at any size (for tests).
    int decodedCount() const;

private:
    struct Entry {
        QImage full;                 // at its own size, once asked for
        std::vector<QImage> scaled;  // at the sizes it is drawn at
    };
    QImage decode(int id) const;

    mutable std::array<Entry, pictures::kCount> entries_;
    QImage empty_;
};

}  // namespace snakes::qt
