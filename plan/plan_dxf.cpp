#include "plan/plan_dxf.h"

#include "document/text_encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <memory>
#include <string_view>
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
//! dxflib takes a text's rotation in radians and writes it in degrees.
constexpr double kQuarterTurn = 1.5707963267948966;

struct Layer {
    const char* name;
    int color;
};

constexpr Layer kLayers[] = { { "0", 7 }, { kDxfPileLayer, kDxfPileColor },
    { kDxfCapLayer, kDxfCapColor }, { kDxfColumnLayer, kDxfColumnColor },
    { kDxfAnnotationLayer, kDxfAnnotationColor }, { kDxfTextLayer, kDxfTextColor } };

//! Room for a double in fixed notation with 16 decimals: at most 327 characters.
using RealText = char[400];

//! DxfRealText's text of value, in text.
std::string_view FormatReal(double value, RealText& text)
{
    // The same correctly rounded digits as the C library's printf, in any locale.
    const auto [end, failure]
        = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 16);
    std::string_view digits(text, failure == std::errc() ? end - text : 0);
    const std::size_t point = digits.find('.');
    if (point == std::string_view::npos)
        return digits; // nan, inf
    std::size_t keep = point + 2;
    for (std::size_t i = point + 1; i < digits.size(); ++i) {
        if (digits[i] != '0')
            keep = i + 1;
    }
    return digits.substr(0, std::min(keep, digits.size()));
}

//! dxflib's DXF text, gathered in pieces and handed to a sink: dxflib's own writer writes to
//! a named file only, and flushes it after every number (one system call for each of the
//! 700,000 numbers of a 1,000-cap drawing). The groups are formatted as dxflib's writer
//! formats them, byte for byte.
class SinkWriter final : public DL_WriterA {
public:
    explicit SinkWriter(ByteSink& sink)
        // The base's file stream is never opened: every group goes through the overrides.
        : DL_WriterA("", DL_Codes::AC1009)
        , m_sink(sink)
    {
    }
    ~SinkWriter() override { Flush(); }
    SinkWriter(const SinkWriter&) = delete;
    SinkWriter& operator=(const SinkWriter&) = delete;

    void dxfReal(int gc, double value) const override
    {
        RealText text;
        Group(gc, FormatReal(value, text));
    }
    void dxfInt(int gc, int value) const override
    {
        char text[16];
        const auto [end, failure] = std::to_chars(text, text + sizeof text, value);
        Group(gc, std::string_view(text, failure == std::errc() ? end - text : 0));
    }
    void dxfHex(int gc, int value) const override
    {
        char text[16];
        const auto [end, failure]
            = std::to_chars(text, text + sizeof text, static_cast<unsigned>(value), 16);
        std::string hex(text, failure == std::errc() ? end - text : 0);
        std::transform(hex.begin(), hex.end(), hex.begin(),
            [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
        Group(gc, hex);
    }
    void dxfString(int gc, const char* value) const override
    {
        Group(gc, value != nullptr ? std::string_view(value) : std::string_view());
    }
    void dxfString(int gc, const std::string& value) const override { Group(gc, value); }

    //! Hands what is gathered to the sink.
    void Flush() const
    {
        m_sink.Write(m_pending);
        m_pending.clear();
    }

private:
    //! The group code right-aligned in three columns, then the value, a line each.
    void Group(int gc, std::string_view value) const
    {
        if (gc < 10)
            m_pending += "  ";
        else if (gc < 100)
            m_pending += ' ';
        char code[16];
        const auto [end, failure] = std::to_chars(code, code + sizeof code, gc);
        m_pending.append(code, failure == std::errc() ? end - code : 0);
        m_pending += '\n';
        m_pending += value;
        m_pending += '\n';
        if (m_pending.size() >= kPiece)
            Flush();
    }

    static constexpr std::size_t kPiece = 32768;
    ByteSink& m_sink;
    mutable std::string m_pending;
};

const char* LayerName(DrawingLayer layer)
{
    switch (layer) {
    case DrawingLayer::Cap:
        return kDxfCapLayer;
    case DrawingLayer::Pile:
        return kDxfPileLayer;
    case DrawingLayer::Column:
        return kDxfColumnLayer;
    case DrawingLayer::Annotation:
        return kDxfAnnotationLayer;
    case DrawingLayer::Rebar:
    case DrawingLayer::TopRebar:
        return kDxfRebarLayer;
    case DrawingLayer::Text:
        break;
    }
    return kDxfTextLayer;
}

//! The box the drawing covers [m].
struct Extents {
    double minX, minY, maxX, maxY;
};

Extents ExtentsOf(const DrawingBox& box)
{
    return { box.left, box.bottom, box.right, box.top };
}

void WriteHeader(DL_Dxf& dxf, SinkWriter& out, const Extents& extents)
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
void WriteActiveViewport(SinkWriter& out, const Extents& extents)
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

//! The layers of the file: the plan's always, the bars' when the drawing has them, so that a
//! plan without bars is the file it always was.
std::vector<Layer> LayersOf(bool rebar)
{
    std::vector<Layer> layers(std::begin(kLayers), std::end(kLayers));
    if (rebar)
        layers.push_back({ kDxfRebarLayer, kDxfRebarColor });
    return layers;
}

void WriteTables(
    DL_Dxf& dxf, SinkWriter& out, const Extents& extents, const std::vector<Layer>& layers)
{
    out.sectionTables();
    WriteActiveViewport(out, extents);
    out.tableLinetypes(1);
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out.tableEnd();
    out.tableLayers(static_cast<int>(layers.size()));
    for (const Layer& layer : layers) {
        dxf.writeLayer(
            out, DL_LayerData(layer.name, 0), DL_Attributes("", layer.color, 0, "CONTINUOUS", 1.0));
    }
    out.tableEnd();
    out.tableStyle(1);
    // gbcbig.shx is the big font Chinese CAD programs carry for GB 2312 characters.
    // The style's fixed height is 0: each text carries its own.
    dxf.writeStyle(out, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 0.0, "txt", "gbcbig.shx"));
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

//! An item's layer and colour: its layer's colour, but for the top bars, which share the
//! bars' layer in a colour of their own.
DL_Attributes AttributesOf(DrawingLayer layer)
{
    if (layer == DrawingLayer::TopRebar)
        return DL_Attributes(kDxfRebarLayer, kDxfTopRebarColor, 0, "BYLAYER", 1.0);
    return OnLayer(LayerName(layer));
}

//! A path of the drawing: a closed polyline, or a line between two points.
void WritePath(DL_Dxf& dxf, SinkWriter& out, const DrawingPath& path)
{
    const DL_Attributes attributes = AttributesOf(path.layer);
    if (!path.closed && path.points.size() == 2) {
        const DrawingPoint from = path.points[0], to = path.points[1];
        dxf.writeLine(out,
            DL_LineData(Millimetres(from.x), Millimetres(from.y), 0, Millimetres(to.x),
                Millimetres(to.y), 0),
            attributes);
        return;
    }
    dxf.writePolyline(out,
        DL_PolylineData(static_cast<int>(path.points.size()), 0, 0, path.closed ? 1 : 0),
        attributes);
    for (DrawingPoint point : path.points)
        dxf.writeVertex(out, DL_VertexData(Millimetres(point.x), Millimetres(point.y), 0, 0));
    dxf.writePolylineEnd(out);
}

//! The drawing's texts are sized for paper: in the drawing at real size they are scale times
//! their size, so that plotted at the drawing's scale they come out at the paper's size.
//! Each stands on its baseline at its alignment point; the CAD program's font decides its
//! length.
bool WriteText(
    DL_Dxf& dxf, SinkWriter& out, double scale, const DrawingText& text, std::string& error)
{
    std::string gbk, reason;
    if (!Utf8ToGbk(text.utf8, gbk, reason)) {
        error = "平面图的文字无法转换为 GBK 编码";
        return false;
    }
    const double x = Millimetres(text.at.x), y = Millimetres(text.at.y);
    const int horizontal = text.align == TextAlign::Left ? 0
        : text.align == TextAlign::Centre                ? 1
                                                         : 2;
    const double height = text.size * scale; // [mm] on paper × scale
    dxf.writeText(out,
        DL_TextData(x, y, 0, x, y, 0, height, 1.0, 0, horizontal, 0, gbk, "STANDARD",
            text.vertical ? kQuarterTurn : 0.0),
        AttributesOf(text.layer));
    return true;
}

void WriteCircle(DL_Dxf& dxf, SinkWriter& out, const DrawingCircle& circle)
{
    dxf.writeCircle(out,
        DL_CircleData(Millimetres(circle.centre.x), Millimetres(circle.centre.y), 0,
            Millimetres(circle.radius)),
        AttributesOf(circle.layer));
}

} // namespace

std::string DxfRealText(double value)
{
    RealText text;
    return std::string(FormatReal(value, text));
}

struct DxfWriter::Dxf {
    explicit Dxf(ByteSink& sink)
        : out(sink)
    {
        // dxflib takes the version of the file it writes from out(), which opens a file of that
        // name; it opens /dev/null here, and the text goes to the sink through out.
        std::unique_ptr<DL_WriterA> unused(dxf.out("/dev/null", DL_Codes::AC1009));
    }

    DL_Dxf dxf;
    SinkWriter out;
};

DxfWriter::DxfWriter(ByteSink& sink)
    : m_dxf(std::make_unique<Dxf>(sink))
{
}

DxfWriter::~DxfWriter() = default;

void DxfWriter::Begin(const DrawingBox& extents, bool rebar)
{
    WriteHeader(m_dxf->dxf, m_dxf->out, ExtentsOf(extents));
    WriteTables(m_dxf->dxf, m_dxf->out, ExtentsOf(extents), LayersOf(rebar));
    m_dxf->out.sectionEntities();
}

void DxfWriter::Circle(const DrawingCircle& circle)
{
    WriteCircle(m_dxf->dxf, m_dxf->out, circle);
}

void DxfWriter::Path(const DrawingPath& path)
{
    WritePath(m_dxf->dxf, m_dxf->out, path);
}

bool DxfWriter::Text(const DrawingText& text, double scale, std::string& error)
{
    return WriteText(m_dxf->dxf, m_dxf->out, scale, text, error);
}

void DxfWriter::End()
{
    m_dxf->out.sectionEnd();
    m_dxf->out.dxfEOF();
    m_dxf->out.Flush();
}

bool HasRebarLayer(const PlanDrawing& drawing)
{
    const auto rebar = [](const auto& item) {
        return item.layer == DrawingLayer::Rebar || item.layer == DrawingLayer::TopRebar;
    };
    return std::any_of(drawing.paths.begin(), drawing.paths.end(), rebar)
        || std::any_of(drawing.texts.begin(), drawing.texts.end(), rebar);
}

std::string CapPlanDxf(PileKind pileKind, const DesignCase& designCase, std::string& error,
    const std::vector<BarGroup>& bars)
{
    return PlanDrawingDxf(ComposePlanDrawing(pileKind, designCase, kPlanPageFrame, bars), error);
}

std::string PlanDrawingDxf(const PlanDrawing& drawing, std::string& error)
{
    StringSink sink;
    {
        DxfWriter writer(sink);
        writer.Begin(drawing.bounds, HasRebarLayer(drawing));
        for (const DrawingCircle& circle : drawing.circles)
            writer.Circle(circle);
        for (const DrawingPath& path : drawing.paths)
            writer.Path(path);
        for (const DrawingText& text : drawing.texts) {
            if (!writer.Text(text, drawing.scale, error))
                return {};
        }
        writer.End();
    }
    return std::move(sink.Text());
}
