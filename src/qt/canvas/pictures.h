// The pictures of the windows, embedded in the executable and decoded once.
#pragma once

#include <QImage>
#include <array>

#include "scene/pictures.h"

namespace snakes::qt {

class PictureSet {
public:
    // Decodes every embedded picture.
    PictureSet();
    // The picture by number; an unknown number gives an empty image.
    const QImage& image(int id) const;

private:
    std::array<QImage, pictures::kCount> images_;
    QImage empty_;
};

}  // namespace snakes::qt
