#include "document/result_row.h"

#include "document/number_entry.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view kHeader
    = "      桩承台计算结果\n"
      "R------单桩承载力设计值(kN)\n"
      "c------承台边至桩心距离\n"
      "Asx----承台水平钢筋或三桩承台底边钢筋(平方毫米)\n"
      "Asy----承台竖向钢筋或三桩承台腰边钢筋(平方毫米)\n"
      "3桩----等边布置3桩承台\n"
      "6桩----两排三列6桩方承台\n"
      "7桩----6桩或7桩沿圆周布置的六边形承台\n"
      "8桩----第一、三排3桩(桩距为D），第二排2桩(桩距为D)矩形承台\n"
      "9桩----三排三列9桩或8桩矩形承台\n"
      "\n"
      "桩型 桩数  单桩力R(kN)  桩尺寸d  桩距D  承台边距c   柱宽b   "
      "柱高h  混凝土  角桩h0  整体h0  剪切h0  选定h0     Asx     Asy\n";

void AppendRightAligned(std::string& row, std::string_view text, std::size_t width)
{
    // A number wider than its field is written in full and pushes the rest of the row on.
    if (text.size() < width)
        row.append(width - text.size(), ' ');
    row.append(text);
}

//! printf's "%<width>d".
void AppendInteger(std::string& row, int value, std::size_t width)
{
    char buffer[16];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendRightAligned(row, std::string_view(buffer, end.ptr - buffer), width);
}

//! printf's "%<width>.<decimals>f" in the "C" locale, whatever the process locale is.
void AppendFixed(std::string& row, double value, int decimals, std::size_t width)
{
    AppendRightAligned(row, FormatFixedNumber(value, decimals), width);
}

} // namespace

std::string ResultFileHeader()
{
    return std::string(kHeader);
}

std::string FormatResultRow(const DesignCase& designCase, const DesignResult& result)
{
    std::string row = designCase.pileKind == PileKind::Round ? "圆桩 " : "方桩 ";
    AppendInteger(row, designCase.capForm, 2);
    row += "桩";
    AppendFixed(row, designCase.R, 0, 9);
    AppendFixed(row, designCase.d, 3, 12);
    AppendFixed(row, designCase.PileSpacing(), 3, 8);
    AppendFixed(row, designCase.EdgeDistance(), 3, 8);
    AppendFixed(row, designCase.b, 3, 10);
    AppendFixed(row, designCase.h, 3, 8);
    row += "  ";
    row += designCase.Grade().name;
    row += ' ';
    AppendFixed(row, result.h0Corner, 3, 10);
    AppendFixed(row, result.h0Column, 3, 8);
    AppendFixed(row, result.h0Shear, 3, 8);
    AppendFixed(row, result.h0Selected, 3, 8);
    AppendFixed(row, result.Asx, 0, 8);
    AppendFixed(row, result.Asy, 0, 8);
    row += '\n';
    return row;
}
