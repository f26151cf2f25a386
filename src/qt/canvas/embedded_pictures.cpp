#include "canvas/embedded_pictures.h"

#include "canvas/bands.h"

#include <QPainter>
#include <QString>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace snakes::qt {

namespace {

QString resourceName(int id) {
    const char* file = pictures::fileName(id);
    return file ? QStringLiteral(":/pictures/") + QLatin1String(file) : QString();
}

}  // namespace

EmbeddedPictures::EmbeddedPictures() { initPictureResources(); }

QImage EmbeddedPictures::decode(int id) const {
    QImage img(resourceName(id));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage& EmbeddedPictures::image(int id) const {
    if (id < 0 || id >= pictures::kCount) return empty_;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (e.full.isNull()) e.full = decode(id);
    return e.full;
}

const QImage& EmbeddedPictures::scaled(int id, QSize size) const {
    if (id < 0 || id >= pictures::kCount || size.isEmpty()) return empty_;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    for (const QImage& s : e.scaled)
        if (s.size() == size) return s;
    const QImage source = e.full.isNull() ? decode(id) : e.full;
    if (source.isNull()) return empty_;
    // Painted the way a stretching draw paints it, so that drawing the
    // result unscaled gives the same pixels.
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // In bands, so that a picture shown for the first time wakes no
        // worker thread.
        const QRect whole(QPoint(0, 0), size);
        forEachBand(whole, [&](const QRect& band) {
            p.setClipRect(band);
            p.drawImage(whole, source);
        });
    }
    // A picture is drawn at one or two sizes (its panel and the result
    // panel); a window that changes size drops the old ones.
    if (e.scaled.size() >= 2) e.scaled.erase(e.scaled.begin());
    e.scaled.push_back(std::move(out));
    return e.scaled.back();
}

int EmbeddedPictures::decodedCount() const {
    int n = 0;
    for (const Entry& e : entries_) n += (e.full.isNull() ? 0 : 1) + static_cast<int>(e.scaled.size());
    return n;
}

}  // namespace snakes::qt
