// Prints the SHA-256 of each PNG file's decoded pixels, for the output snapshot: the pixels
// and not the file's bytes, because the same picture may be compressed differently (a zlib
// level, a row filter) and only what a reader sees must stay the same.
// Usage: png_pixels FILE.png...   Prints "DIGEST WIDTHxHEIGHT FILE" per file.
#include <QCryptographicHash>
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

//! The digest of the image's size and of its rows as RGBA, 8 bits a channel, without the
//! padding a scan line may carry.
QByteArray PixelDigest(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QStringLiteral("%1x%2\n").arg(rgba.width()).arg(rgba.height()).toUtf8());
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes));
    return hash.result().toHex();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_pixels FILE.png...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const QImage image(QString::fromLocal8Bit(argv[i]), "PNG");
        if (image.isNull()) {
            std::fprintf(stderr, "png_pixels: %s: not a PNG file that can be read\n", argv[i]);
            return 1;
        }
        std::printf("%s %dx%d %s\n", PixelDigest(image).constData(), image.width(), image.height(),
            argv[i]);
    }
    return 0;
}
