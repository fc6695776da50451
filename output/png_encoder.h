// PNG files of the plan's images, written for speed: the pixels exactly, in an eighth of the
// time of Qt's PNG writer, whose filters of each row cost more than they save on a drawing.
#pragma once

#include <QByteArray>
#include <QImage>

//! The PNG file of image (opaque, 8-bit RGB in the file, with the image's resolution): each
//! row unfiltered and deflated at zlib's level 4, in kPngBands bands of rows compressed
//! side by side and joined into one stream. The bands are fixed, not the machine's cores, so
//! that the same image always gives the same bytes. Empty for an image with an alpha channel
//! or none at all.
QByteArray EncodePng(const QImage& image);

//! The bands of rows compressed side by side.
inline constexpr int kPngBands = 4;
