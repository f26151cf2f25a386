#include "canvas/pictures.h"

#include <QString>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace snakes::qt {

namespace {

QString resourceName(int id) {
    static const char* const kCharacters[] = {"tomarik", "quenora", "bexlan", "orvina"};
    if (id >= 0 && id < 16)
        return QStringLiteral(":/pictures/%1%2.png")
            .arg(QLatin1String(kCharacters[id / pictures::kPortraitsPerCharacter]))
            .arg(id % pictures::kPortraitsPerCharacter);
    switch (id) {
        case pictures::kBanner: return QStringLiteral(":/pictures/banner.png");
        case pictures::kAboutMiddle: return QStringLiteral(":/pictures/about.png");
        case pictures::kIcon: return QStringLiteral(":/pictures/icon.png");
        default: return {};
    }
}

}  // namespace

PictureSet::PictureSet() {
    initPictureResources();
    for (int id = 0; id < pictures::kCount; ++id) {
        QImage img(resourceName(id));
        images_[static_cast<std::size_t>(id)] =
            img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

const QImage& PictureSet::image(int id) const {
    if (id < 0 || id >= pictures::kCount) return empty_;
    return images_[static_cast<std::size_t>(id)];
}

}  // namespace snakes::qt
