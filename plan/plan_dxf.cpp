#include "plan/plan_dxf.h"

#include "plan/cap_plan.h"
#include "plan/draw_cap_plan.h"
#include "plan/exact_plan.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <dxflib/dl_dxf.h>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

//! A length in metres as millimetres, to the nanometre: drops the last-bit noise of the
//! coordinate arithmetic (875.0000000000001) that CAD programs would show. Adding 0 turns
//! a negative zero into zero.
double Millimetres(double metres)
{
    return std::round(metres * 1e9) / 1e6 + 0.0;
}
constexpr int kByLayer = 256;

//! Keeps the texts the screen plan draws, in its order: pile label, column label, legend.
class TextRecorder final : public Canvas {
public:
    void SetPen(CanvasColor) override { }
    void Ellipse(CanvasBox) override { }
    void Rectangle(CanvasBox) override { }
    void Polygon(const std::vector<CanvasPoint>&) override { }
    void SetTextAnchor(TextAnchor) override { }
    void SetTextBackground(CanvasColor) override { }
    void Text(CanvasPoint, const std::string& utf8Text) override { texts.push_back(utf8Text); }
    std::vector<std::string> texts;
};

struct Layer {
    const char* name;
    int color;
};

constexpr Layer kLayers[]
    = { { "0", 7 }, { kDxfPileLayer, kDxfPileColor }, { kDxfCapLayer, kDxfCapColor },
          { kDxfColumnLayer, kDxfColumnColor }, { kDxfTextLayer, kDxfTextColor } };

//! One of the plan's texts as the drawing places it.
struct PlacedText {
    CapPoint at; //!< top left (legend) or top centre (labels) [m]
    int horizontal; //!< DXF horizontal justification: 0 left, 1 centre
    std::string gbk; //!< the text in code page 936
    double width; //!< about the width a CAD font gives it [m]
};

//! The box the drawing covers [m].
struct Extents {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void Add(double x, double y)
    {
        minX = empty ? x : std::min(minX, x);
        maxX = empty ? x : std::max(maxX, x);
        minY = empty ? y : std::min(minY, y);
        maxY = empty ? y : std::max(maxY, y);
        empty = false;
    }
};

constexpr double kTextHeightMetres = kDxfTextHeight / 1000;

//! About the width of a text in the CAD fonts [m]: Chinese characters are square, Latin
//! ones about 0.7 of the height.
double TextWidth(const std::string& utf8)
{
    double width = 0;
    for (unsigned char byte : utf8) {
        if (byte < 0x80)
            width += 0.7 * kTextHeightMetres;
        else if (byte >= 0xC0) // the first byte of a multi-byte character
            width += kTextHeightMetres;
    }
    return width;
}

Extents DrawingExtents(const ExactCapPlan& plan, const std::vector<PlacedText>& texts)
{
    Extents extents;
    for (CapPoint vertex : plan.outline)
        extents.Add(vertex.x, vertex.y);
    for (CapPoint pile : plan.piles) {
        extents.Add(pile.x - plan.pileHalfSize, pile.y - plan.pileHalfSize);
        extents.Add(pile.x + plan.pileHalfSize, pile.y + plan.pileHalfSize);
    }
    // A column may be larger than its cap: it is drawn, so the opening view must hold it.
    if (plan.n != 0) {
        extents.Add(-plan.columnHalfWidth, -plan.columnHalfHeight);
        extents.Add(plan.columnHalfWidth, plan.columnHalfHeight);
    }
    for (const PlacedText& text : texts) {
        const double left = text.at.x - (text.horizontal == 1 ? text.width / 2 : 0);
        extents.Add(left, text.at.y);
        extents.Add(left + text.width, text.at.y - kTextHeightMetres);
    }
    return extents;
}

void WriteHeader(DL_Dxf& dxf, DL_WriterA& out, const Extents& extents)
{
    dxf.writeHeader(out);
    out.dxfString(9, "$EXTMIN");
    out.dxfReal(10, Millimetres(extents.minX));
    out.dxfReal(20, Millimetres(extents.minY));
    out.dxfReal(30, 0);
    out.dxfString(9, "$EXTMAX");
    out.dxfReal(10, Millimetres(extents.maxX));
    out.dxfReal(20, Millimetres(extents.maxY));
    out.dxfReal(30, 0);
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4); // millimetres
    // Chinese CAD programs read the texts of an R12 file in the code page it names.
    out.dxfString(9, "$DWGCODEPAGE");
    out.dxfString(3, "ANSI_936");
    out.sectionEnd();
}

//! The view a CAD program opens the drawing in: the whole plan with its texts.
void WriteActiveViewport(DL_WriterA& out, const Extents& extents)
{
    constexpr double kAspect = 1.5; // width over height of the opening view
    const double width = extents.maxX - extents.minX;
    const double height = extents.maxY - extents.minY;
    out.table("VPORT", 1);
    out.dxfString(0, "VPORT");
    out.dxfString(2, "*ACTIVE");
    out.dxfInt(70, 0);
    const std::pair<int, double> fields[] = { { 10, 0 }, { 20, 0 }, { 11, 1 }, { 21, 1 },
        { 12, Millimetres((extents.minX + extents.maxX) / 2) },
        { 22, Millimetres((extents.minY + extents.maxY) / 2) }, { 13, 0 }, { 23, 0 }, { 14, 10 },
        { 24, 10 }, { 15, 10 }, { 25, 10 }, { 16, 0 }, { 26, 0 }, { 36, 1 }, { 17, 0 }, { 27, 0 },
        { 37, 0 }, { 40, Millimetres(1.1 * std::max(height, width / kAspect)) }, { 41, kAspect },
        { 42, 50 }, { 43, 0 }, { 44, 0 }, { 50, 0 }, { 51, 0 } };
    for (const auto& [code, value] : fields)
        out.dxfReal(code, value);
    const std::pair<int, int> flags[] = { { 71, 0 }, { 72, 100 }, { 73, 1 }, { 74, 3 }, { 75, 0 },
        { 76, 0 }, { 77, 0 }, { 78, 0 } };
    for (const auto& [code, value] : flags)
        out.dxfInt(code, value);
    out.tableEnd();
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& out, const Extents& extents)
{
    out.sectionTables();
    WriteActiveViewport(out, extents);
    out.tableLinetypes(1);
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out.tableEnd();
    out.tableLayers(static_cast<int>(std::size(kLayers)));
    for (const Layer& layer : kLayers) {
        dxf.writeLayer(
            out, DL_LayerData(layer.name, 0), DL_Attributes("", layer.color, 0, "CONTINUOUS", 1.0));
    }
    out.tableEnd();
    out.tableStyle(1);
    // gbcbig.shx is the big font Chinese CAD programs carry for GB 2312 characters.
    dxf.writeStyle(
        out, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, kDxfTextHeight, "txt", "gbcbig.shx"));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    out.sectionEnd();
    out.sectionBlocks();
    out.sectionEnd();
}

DL_Attributes OnLayer(const char* layer)
{
    return DL_Attributes(layer, kByLayer, 0, "BYLAYER", 1.0);
}

//! A closed polyline through vertices given in metres.
void WriteClosedPolyline(
    DL_Dxf& dxf, DL_WriterA& out, const std::vector<CapPoint>& vertices, const char* layer)
{
    const DL_Attributes attributes = OnLayer(layer);
    dxf.writePolyline(out, DL_PolylineData(static_cast<int>(vertices.size()), 0, 0, 1), attributes);
    for (CapPoint vertex : vertices) {
        dxf.writeVertex(out, DL_VertexData(Millimetres(vertex.x), Millimetres(vertex.y), 0, 0));
    }
    dxf.writePolylineEnd(out);
}

//! The four corners of the box centre ± (halfWidth, halfHeight), in the screen's order.
std::vector<CapPoint> Box(CapPoint centre, double halfWidth, double halfHeight)
{
    return { { centre.x - halfWidth, centre.y + halfHeight },
        { centre.x + halfWidth, centre.y + halfHeight },
        { centre.x + halfWidth, centre.y - halfHeight },
        { centre.x - halfWidth, centre.y - halfHeight } };
}

void WriteShapes(DL_Dxf& dxf, DL_WriterA& out, PileKind pileKind, const ExactCapPlan& plan)
{
    if (plan.n == 0)
        return; // a code outside the cap forms has no shapes, only the legend
    for (CapPoint pile : plan.piles) {
        if (pileKind == PileKind::Round) {
            dxf.writeCircle(out,
                DL_CircleData(
                    Millimetres(pile.x), Millimetres(pile.y), 0, Millimetres(plan.pileHalfSize)),
                OnLayer(kDxfPileLayer));
        } else {
            WriteClosedPolyline(
                dxf, out, Box(pile, plan.pileHalfSize, plan.pileHalfSize), kDxfPileLayer);
        }
    }
    WriteClosedPolyline(
        dxf, out, Box({ 0, 0 }, plan.columnHalfWidth, plan.columnHalfHeight), kDxfColumnLayer);
    WriteClosedPolyline(dxf, out, plan.outline, kDxfCapLayer);
}

//! The screen's three texts in GBK at the points the screen anchors them at, without its
//! truncation: under the first pile, under the column, and the legend at the canvas
//! point (10, 10).
bool PlaceTexts(PileKind pileKind, const DesignCase& designCase, const ExactCapPlan& plan,
    std::vector<PlacedText>& texts, std::string& error)
{
    TextRecorder recorder;
    DrawCapPlan(recorder, pileKind, designCase);
    std::vector<std::string> gbk(recorder.texts.size());
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        if (!Utf8ToGbk(recorder.texts[i], gbk[i])) {
            error = "平面图的文字无法转换为 GBK 编码";
            return false;
        }
    }
    if (!plan.piles.empty() && gbk.size() == 3) {
        const CapPoint pile = plan.piles.front();
        texts.push_back(
            { { pile.x, pile.y - plan.pileHalfSize }, 1, gbk[0], TextWidth(recorder.texts[0]) });
        texts.push_back({ { 0, -plan.columnHalfHeight }, 1, gbk[1], TextWidth(recorder.texts[1]) });
    }
    if (!gbk.empty()) {
        const double pixel = 1.0 / kPlanUnitsPerMetre;
        texts.push_back({ { plan.canvasOrigin.x + 10 * pixel, plan.canvasOrigin.y - 10 * pixel }, 0,
            gbk.back(), TextWidth(recorder.texts.back()) });
    }
    return true;
}

void WriteTexts(DL_Dxf& dxf, DL_WriterA& out, const std::vector<PlacedText>& texts)
{
    for (const PlacedText& text : texts) {
        const double x = Millimetres(text.at.x);
        const double y = Millimetres(text.at.y);
        // Vertical justification 3 is "top"; with any justification but left/baseline the
        // second point is the one CAD programs place the text by.
        dxf.writeText(out,
            DL_TextData(x, y, 0, x, y, 0, kDxfTextHeight, 1.0, 0, text.horizontal, 3, text.gbk,
                "STANDARD", 0),
            OnLayer(kDxfTextLayer));
    }
}

//! dxflib writes to a named file only: a private temporary file, read back whole.
class TemporaryPath {
public:
    TemporaryPath()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "kelmora-dxf-XXXXXX").string();
        const int descriptor = mkstemp(pattern.data());
        if (descriptor >= 0) {
            close(descriptor);
            m_path = pattern;
        } else {
            m_error = std::strerror(errno);
        }
    }
    ~TemporaryPath()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    TemporaryPath(const TemporaryPath&) = delete;
    TemporaryPath& operator=(const TemporaryPath&) = delete;
    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
};

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return in.good() || in.eof();
}

} // namespace

bool Utf8ToGbk(const std::string& utf8, std::string& gbk)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string input = utf8;
    std::string output(input.size() * 2 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const bool converted
        = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted || inLeft != 0)
        return false;
    output.resize(output.size() - outLeft);
    gbk = output;
    return true;
}

std::string CapPlanDxf(PileKind pileKind, const DesignCase& designCase, std::string& error)
{
    const TemporaryPath temporary;
    if (temporary.Path().empty()) {
        error = temporary.Error();
        return {};
    }
    const ExactCapPlan plan = ComputeExactCapPlan(designCase);
    std::vector<PlacedText> texts;
    if (!PlaceTexts(pileKind, designCase, plan, texts, error))
        return {};
    const Extents extents = DrawingExtents(plan, texts);
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> out(dxf.out(temporary.Path().c_str(), DL_Codes::AC1009));
    if (!out) {
        error = std::strerror(errno);
        return {};
    }
    WriteHeader(dxf, *out, extents);
    WriteTables(dxf, *out, extents);
    out->sectionEntities();
    WriteShapes(dxf, *out, pileKind, plan);
    WriteTexts(dxf, *out, texts);
    out->sectionEnd();
    out->dxfEOF();
    out->close();
    out.reset();

    std::string text;
    // A full temporary disk cuts the file short; the end-of-file marker shows that it is whole.
    if (!ReadWholeFile(temporary.Path(), text)
        || text.find("EOF", text.size() - 8) == std::string::npos) {
        error = "临时文件写入不完整";
        return {};
    }
    return text;
}
