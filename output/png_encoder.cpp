#include "output/png_encoder.h"

#include <QtEndian>
#include <algorithm>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

//! The first of zlib's levels that looks for a better match before taking one: on the plan's
//! white page with thin lines it comes within 1 % of the default level in two thirds of its
//! time, and the unfiltered rows come out 11 % smaller than libpng's filters make them.
constexpr int kLevel = 4;

//! A band of rows compressed as a piece of one deflate stream: raw deflate, ended by a sync
//! flush (the last band by the stream's end), so that the pieces join into one stream; the
//! band's rows' Adler-32 to combine into the stream's.
struct Band {
    int first = 0, end = 0; //!< rows [first, end)
    std::string deflated;
    uLong adler = 0;
    uLong length = 0; //!< bytes of rows given to deflate
    bool ok = false;
};

//! Deflates size bytes at data into out; false when zlib refuses (a stream in a bad state).
bool Deflate(z_stream& stream, const Bytef* data, uInt size, int flush, std::string& out)
{
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = size;
    Bytef buffer[16384];
    int status = Z_OK;
    do {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = deflate(&stream, flush);
        out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0 && status != Z_STREAM_ERROR);
    return status != Z_STREAM_ERROR && (flush != Z_FINISH || status == Z_STREAM_END);
}

void CompressBand(const QImage& image, Band& band, bool last)
{
    z_stream stream {};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const int width = image.width();
    std::vector<Bytef> row(1 + 3 * static_cast<std::size_t>(width)); // filter type 0, then RGB
    band.adler = adler32(0, nullptr, 0);
    band.ok = true;
    for (int y = band.first; y < band.end && band.ok; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            row[1 + 3 * x] = static_cast<Bytef>(qRed(pixels[x]));
            row[2 + 3 * x] = static_cast<Bytef>(qGreen(pixels[x]));
            row[3 + 3 * x] = static_cast<Bytef>(qBlue(pixels[x]));
        }
        const bool lastRow = last && y + 1 == band.end;
        band.ok = Deflate(stream, row.data(), static_cast<uInt>(row.size()),
            lastRow ? Z_FINISH : (y + 1 == band.end ? Z_SYNC_FLUSH : Z_NO_FLUSH), band.deflated);
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        band.length += static_cast<uLong>(row.size());
    }
    // A band ended by a sync flush is a stream zlib sees as unfinished: its end's status says
    // nothing of the band.
    deflateEnd(&stream);
}

//! The cores this process may run on (its affinity: a container's or taskset's share).
std::size_t UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

//! The zlib stream of the image's rows: the header, the bands' pieces, the Adler-32.
bool Compress(const QImage& image, std::string& stream)
{
    const int height = image.height();
    std::vector<Band> bands(static_cast<std::size_t>(std::min(kPngBands, height)));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i].first = static_cast<int>(height * static_cast<long long>(i) / bands.size());
        bands[i].end = static_cast<int>(height * static_cast<long long>(i + 1) / bands.size());
    }
    // One band after another on each of the cores this process may run on, the calling thread
    // among them.
    const std::size_t workers = std::min(bands.size(), UsableCores());
    const auto work = [&](std::size_t first) {
        for (std::size_t i = first; i < bands.size(); i += workers)
            CompressBand(image, bands[i], i + 1 == bands.size());
    };
    std::vector<std::thread> helpers;
    for (std::size_t worker = 1; worker < workers; ++worker)
        helpers.emplace_back(work, worker);
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    stream = "\x78\x5E"; // deflate with a 32 KiB window, of the fast levels (2 to 5)
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        if (!band.ok)
            return false;
        stream += band.deflated;
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    const quint32 check = qToBigEndian(static_cast<quint32>(adler));
    stream.append(reinterpret_cast<const char*>(&check), sizeof check);
    return true;
}

void AppendChunk(QByteArray& png, const char* type, const std::string& data)
{
    const quint32 length = qToBigEndian(static_cast<quint32>(data.size()));
    png.append(reinterpret_cast<const char*>(&length), sizeof length);
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data.data(), static_cast<qsizetype>(data.size()));
    const quint32 crc = qToBigEndian(
        static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start),
            static_cast<uInt>(png.size() - start))));
    png.append(reinterpret_cast<const char*>(&crc), sizeof crc);
}

std::string BigEndian(quint32 value)
{
    const quint32 big = qToBigEndian(value);
    return std::string(reinterpret_cast<const char*>(&big), sizeof big);
}

} // namespace

QByteArray EncodePng(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel())
        return {};
    const QImage pixels = image.format() == QImage::Format_RGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    std::string idat;
    if (!Compress(pixels, idat))
        return {};
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Width, height, 8 bits, RGB, deflate, adaptive filtering (each row's own), no interlace.
    AppendChunk(png, "IHDR",
        BigEndian(static_cast<quint32>(pixels.width()))
            + BigEndian(static_cast<quint32>(pixels.height()))
            + std::string("\x08\x02\x00\x00\x00", 5));
    if (pixels.dotsPerMeterX() > 0 && pixels.dotsPerMeterY() > 0) {
        AppendChunk(png, "pHYs",
            BigEndian(static_cast<quint32>(pixels.dotsPerMeterX()))
                + BigEndian(static_cast<quint32>(pixels.dotsPerMeterY())) + std::string("\x01", 1));
    }
    AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", {});
    return png;
}
