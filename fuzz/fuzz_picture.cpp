// Pictures as the saver loads them: decoded by Qt from PNG bytes, then
// converted to the format the canvas paints from.
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's own limit on decoded pictures, so that a header claiming a huge
    // size is refused rather than allocated.
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QImage image;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    if (image.loadFromData(bytes, "PNG")) {
        const QImage painted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (painted.isNull() != image.isNull()) __builtin_trap();
    }
    return 0;
}
