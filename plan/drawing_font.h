// The font of the drawings on paper and in files, and the metrics the drawings place their
// texts by, so that the PDF, the PNG, the SVG and the layout itself agree on where a text
// starts, ends and stands.
#pragma once

#include <string_view>

//! The font family every drawing asks for; Debian's fonts-wqy-microhei.
inline constexpr const char* kDrawingFontFamily = "WenQuanYi Micro Hei";

//! Height of the font above its baseline [em]: WenQuanYi Micro Hei's 1918 of 2048 units.
inline constexpr double kDrawingFontAscent = 1918.0 / 2048;
//! Depth of the font below its baseline [em]: 483 of 2048 units.
inline constexpr double kDrawingFontDescent = 483.0 / 2048;

//! How far the drawing font advances over the UTF-8 text, unkerned [em]. Chinese characters
//! are one em; a character the table does not know counts one em too, so that a box for a
//! text is never too small. A malformed byte counts as one unknown character.
double DrawingTextAdvance(std::string_view utf8);
