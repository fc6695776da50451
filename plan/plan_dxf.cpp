#include "plan/plan_dxf.h"

#include "document/file_io.h"
#include "document/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <dxflib/dl_dxf.h>
#include <filesystem>
#include <memory>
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
//! dxflib takes a text's rotation in radians and writes it in degrees.
constexpr double kQuarterTurn = 1.5707963267948966;

struct Layer {
    const char* name;
    int color;
};

constexpr Layer kLayers[] = { { "0", 7 }, { kDxfPileLayer, kDxfPileColor },
    { kDxfCapLayer, kDxfCapColor }, { kDxfColumnLayer, kDxfColumnColor },
    { kDxfAnnotationLayer, kDxfAnnotationColor }, { kDxfTextLayer, kDxfTextColor } };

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

Extents DrawingExtents(const PlanDrawing& drawing)
{
    const DrawingBox& box = drawing.bounds;
    return { box.left, box.bottom, box.right, box.top };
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

//! The layers of the file: the plan's always, the bars' when the drawing has them, so that a
//! plan without bars is the file it always was.
std::vector<Layer> LayersOf(const PlanDrawing& drawing)
{
    std::vector<Layer> layers(std::begin(kLayers), std::end(kLayers));
    const auto rebar = [](const auto& item) { return item.layer == DrawingLayer::Rebar; };
    if (std::any_of(drawing.paths.begin(), drawing.paths.end(), rebar)
        || std::any_of(drawing.texts.begin(), drawing.texts.end(), rebar)) {
        layers.push_back({ kDxfRebarLayer, kDxfRebarColor });
    }
    return layers;
}

void WriteTables(
    DL_Dxf& dxf, DL_WriterA& out, const Extents& extents, const std::vector<Layer>& layers)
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

//! A path of the drawing: a closed polyline, or a line between two points.
void WritePath(DL_Dxf& dxf, DL_WriterA& out, const DrawingPath& path)
{
    const DL_Attributes attributes = OnLayer(LayerName(path.layer));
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
bool WriteText(DL_Dxf& dxf, DL_WriterA& out, const PlanDrawing& drawing, const DrawingText& text,
    std::string& error)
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
    const double height = text.size * drawing.scale; // [mm] on paper × scale
    dxf.writeText(out,
        DL_TextData(x, y, 0, x, y, 0, height, 1.0, 0, horizontal, 0, gbk, "STANDARD",
            text.vertical ? kQuarterTurn : 0.0),
        OnLayer(LayerName(text.layer)));
    return true;
}

bool WriteEntities(DL_Dxf& dxf, DL_WriterA& out, const PlanDrawing& drawing, std::string& error)
{
    out.sectionEntities();
    for (const DrawingCircle& circle : drawing.circles) {
        dxf.writeCircle(out,
            DL_CircleData(Millimetres(circle.centre.x), Millimetres(circle.centre.y), 0,
                Millimetres(circle.radius)),
            OnLayer(LayerName(circle.layer)));
    }
    for (const DrawingPath& path : drawing.paths)
        WritePath(dxf, out, path);
    for (const DrawingText& text : drawing.texts) {
        if (!WriteText(dxf, out, drawing, text, error))
            return false;
    }
    out.sectionEnd();
    return true;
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

} // namespace

std::string CapPlanDxf(PileKind pileKind, const DesignCase& designCase, std::string& error,
    const std::vector<BarGroup>& bars)
{
    return PlanDrawingDxf(ComposePlanDrawing(pileKind, designCase, kPlanPageFrame, bars), error);
}

std::string PlanDrawingDxf(const PlanDrawing& drawing, std::string& error)
{
    const TemporaryPath temporary;
    if (temporary.Path().empty()) {
        error = temporary.Error();
        return {};
    }
    const Extents extents = DrawingExtents(drawing);
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> out(dxf.out(temporary.Path().c_str(), DL_Codes::AC1009));
    if (!out) {
        error = std::strerror(errno);
        return {};
    }
    WriteHeader(dxf, *out, extents);
    WriteTables(dxf, *out, extents, LayersOf(drawing));
    if (!WriteEntities(dxf, *out, drawing, error))
        return {};
    out->dxfEOF();
    out->close();
    out.reset();

    std::string text, reason;
    // A full temporary disk cuts the file short; the end-of-file marker shows that it is whole.
    if (!ReadWholeFile(temporary.Path(), static_cast<std::size_t>(-1), text, reason)
        || text.size() < 8 || text.find("EOF", text.size() - 8) == std::string::npos) {
        error = "临时文件写入不完整";
        return {};
    }
    return text;
}
