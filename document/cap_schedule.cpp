#include "document/cap_schedule.h"

#include "document/file_io.h"
#include "document/number_entry.h"
#include "document/ui_text.h"
#include "engine/cap_layout.h"
#include "engine/edition.h"
#include "engine/evaluation_bars.h"
#include "engine/number_format.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr const char* kNone = "—";

//! A word of a cell: as written for the files, in the interface language on screen.
std::string Word(const char* context, const char* source, bool onScreen)
{
    return onScreen ? UiText(context, source) : std::string(source);
}

//! The schedule's figures have a fixed number of decimals, as the results row and the sheet
//! write them, "—" when not a number and no "-0.000" for a value that rounds to zero: lengths
//! and depths to the millimetre, steel areas to 0.1 mm², the quantities to their steps below.
constexpr NumberStyle kLengthStyle = ScheduleFixed(3);
constexpr NumberStyle kAreaStyle = ScheduleFixed(1);
constexpr NumberStyle kUtilisationStyle = ScheduleFixed(3);
constexpr NumberStyle kConcreteStyle = ScheduleFixed(3);
constexpr NumberStyle kSteelStyle = ScheduleFixed(1);

const CheckResult* LargestCheck(const ScheduleRow& row)
{
    const int index = row.summary.largestCheck;
    return index < 0 ? nullptr : &row.evaluation.checks[static_cast<std::size_t>(index)];
}

bool ReadsInput(const DesignCase& designCase, InputId input)
{
    return Reads(EditionOf(designCase.edition), input);
}

//! The load the cap's edition designs for: the force on one pile, or the column's loads.
std::string LoadText(const DesignCase& c)
{
    if (ReadsInput(c, InputId::PileForce))
        return "R=" + FormatEntryNumber(c.R) + " kN";
    return "F=" + FormatEntryNumber(c.F) + " kN, Mx=" + FormatEntryNumber(c.Mx)
        + ", My=" + FormatEntryNumber(c.My) + " kN·m";
}

//! A load's number where the cap's edition reads it, else "—".
std::string LoadNumber(const DesignCase& c, InputId input)
{
    return ReadsInput(c, input) ? FormatEntryNumber(c.*Input(input).number) : kNone;
}

//! A load's number where the cap's edition reads it, else NaN (sorted after the numbers).
double LoadValue(const DesignCase& c, InputId input)
{
    return ReadsInput(c, input) ? c.*Input(input).number : std::numeric_limits<double>::quiet_NaN();
}

//! The bars of one group: "16C25@150（HRB400）", or the mark alone as files write it
//! (graded false), with the band named for the three-pile cap; "无合适钢筋" when no listed bars
//! can give the area, "—" without an area.
std::string BarsText(const ScheduleRow& row, std::size_t group, bool onScreen, bool graded = true)
{
    if (group >= row.bars.size())
        return kNone;
    const BarChoice& bars = row.bars[group].bars;
    switch (bars.status) {
    case BarStatus::Chosen:
        break;
    case BarStatus::NothingFits:
        return Word("CapSchedule", UI_TEXT_NOOP("CapSchedule", "无合适钢筋"), onScreen);
    case BarStatus::NotComputable:
        return kNone;
    }
    const std::string text = graded
        ? BarDisplayText(bars, onScreen ? UiTextWording() : Wording::Chinese)
        : BarText(bars);
    switch (row.bars[group].run) {
    case BarRun::BaseBand:
        return WithArgs(
            Word("CapSchedule", UI_TEXT_NOOP("CapSchedule", "底边 %1"), onScreen), { text });
    case BarRun::LeftWaistBand:
    case BarRun::RightWaistBand:
        return WithArgs(
            Word("CapSchedule", UI_TEXT_NOOP("CapSchedule", "两腰各 %1"), onScreen), { text });
    case BarRun::AlongX:
    case BarRun::AlongY:
    case BarRun::TopX:
    case BarRun::TopY:
        break;
    }
    return text;
}

//! The area the group places [mm2], by which its column sorts; NaN unless chosen.
double BarsProvided(const ScheduleRow& row, std::size_t group)
{
    if (group >= row.bars.size() || row.bars[group].bars.status != BarStatus::Chosen)
        return std::numeric_limits<double>::quiet_NaN();
    return row.bars[group].bars.provided;
}

//! value [unit] as a whole number of steps (0.001 m3, 0.1 kg), so that the schedule's sums
//! are those of the printed figures; NaN stays NaN.
double Rounded(double value, double step)
{
    return std::isfinite(value) ? std::round(value / step) * step : value;
}

constexpr double kConcreteStep = 0.001; //!< [m3]: a litre
constexpr double kSteelStep = 0.1; //!< [kg]

//! A quantity column's number: of one cap, or count × that for the row.
double QuantityOf(const ScheduleRow& row, ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Concrete:
        return ScheduleConcrete(row);
    case ScheduleColumn::Steel:
        return ScheduleSteel(row);
    case ScheduleColumn::ConcreteAll:
        return Rounded(row.count * ScheduleConcrete(row), kConcreteStep);
    case ScheduleColumn::SteelAll:
        return Rounded(row.count * ScheduleSteel(row), kSteelStep);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string QuantityCell(const ScheduleRow& row, ScheduleColumn column)
{
    const bool concrete
        = column == ScheduleColumn::Concrete || column == ScheduleColumn::ConcreteAll;
    return FormatNumber(QuantityOf(row, column), concrete ? kConcreteStyle : kSteelStyle);
}

// The columns: the entry, the layout, the loads, the results, the quantities, the verdict.
constexpr ScheduleColumnInfo kName { ScheduleColumn::Name, UI_TEXT_NOOP("CapSchedule", "承台编号"),
    false, false };
constexpr ScheduleColumnInfo kCount { ScheduleColumn::Count, UI_TEXT_NOOP("CapSchedule", "数量"),
    true, true };
constexpr ScheduleColumnInfo kPileKind { ScheduleColumn::PileKind,
    UI_TEXT_NOOP("CapSchedule", "桩型"), false, false };
constexpr ScheduleColumnInfo kForm { ScheduleColumn::Form, UI_TEXT_NOOP("CapSchedule", "承台形式"),
    false, false };
constexpr ScheduleColumnInfo kPiles { ScheduleColumn::Piles, UI_TEXT_NOOP("CapSchedule", "桩数"),
    true, true };
constexpr ScheduleColumnInfo kPileSize { ScheduleColumn::PileSize, "d (m)", true, true };
constexpr ScheduleColumnInfo kSpacing { ScheduleColumn::Spacing, "D (m)", true, true };
constexpr ScheduleColumnInfo kEdge { ScheduleColumn::EdgeDistance, "c (m)", true, true };
constexpr ScheduleColumnInfo kSize { ScheduleColumn::Size,
    UI_TEXT_NOOP("CapSchedule", "承台A×B (m)"), true, false };
constexpr ScheduleColumnInfo kSizeA { ScheduleColumn::SizeA,
    UI_TEXT_NOOP("CapSchedule", "承台A (m)"), true, true };
constexpr ScheduleColumnInfo kSizeB { ScheduleColumn::SizeB,
    UI_TEXT_NOOP("CapSchedule", "承台B (m)"), true, true };
constexpr ScheduleColumnInfo kColumnB { ScheduleColumn::ColumnB,
    UI_TEXT_NOOP("CapSchedule", "柱b (m)"), true, true };
constexpr ScheduleColumnInfo kColumnH { ScheduleColumn::ColumnH,
    UI_TEXT_NOOP("CapSchedule", "柱h (m)"), true, true };
constexpr ScheduleColumnInfo kGrade { ScheduleColumn::Grade, UI_TEXT_NOOP("CapSchedule", "混凝土"),
    false, false };
constexpr ScheduleColumnInfo kLoad { ScheduleColumn::Load, UI_TEXT_NOOP("CapSchedule", "荷载"),
    false, false };
constexpr ScheduleColumnInfo kR { ScheduleColumn::R, "R (kN)", true, true };
constexpr ScheduleColumnInfo kF { ScheduleColumn::F, "F (kN)", true, true };
constexpr ScheduleColumnInfo kMx { ScheduleColumn::Mx, "Mx (kN·m)", true, true };
constexpr ScheduleColumnInfo kMy { ScheduleColumn::My, "My (kN·m)", true, true };
constexpr ScheduleColumnInfo kEdition { ScheduleColumn::Edition,
    UI_TEXT_NOOP("CapSchedule", "规范"), false, false };
constexpr ScheduleColumnInfo kH0Governing { ScheduleColumn::H0Governing,
    UI_TEXT_NOOP("CapSchedule", "计算h0 (m)"), true, true };
constexpr ScheduleColumnInfo kH0Chosen { ScheduleColumn::H0Chosen,
    UI_TEXT_NOOP("CapSchedule", "选定h0 (m)"), true, true };
constexpr ScheduleColumnInfo kThickness { ScheduleColumn::Thickness,
    UI_TEXT_NOOP("CapSchedule", "承台厚h (m)"), true, true };
constexpr ScheduleColumnInfo kAsx { ScheduleColumn::Asx, "Asx (mm²)", true, true };
constexpr ScheduleColumnInfo kAsy { ScheduleColumn::Asy, "Asy (mm²)", true, true };
// The bars sort by the area they place, but are written as marks.
constexpr ScheduleColumnInfo kBarsX { ScheduleColumn::BarsX, UI_TEXT_NOOP("CapSchedule", "x向钢筋"),
    true, false };
constexpr ScheduleColumnInfo kBarsY { ScheduleColumn::BarsY, UI_TEXT_NOOP("CapSchedule", "y向钢筋"),
    true, false };
constexpr ScheduleColumnInfo kConcrete { ScheduleColumn::Concrete,
    UI_TEXT_NOOP("CapSchedule", "混凝土量 (m³)"), true, true };
constexpr ScheduleColumnInfo kSteel { ScheduleColumn::Steel,
    UI_TEXT_NOOP("CapSchedule", "钢筋量 (kg)"), true, true };
constexpr ScheduleColumnInfo kConcreteAll { ScheduleColumn::ConcreteAll,
    UI_TEXT_NOOP("CapSchedule", "混凝土合计 (m³)"), true, true };
constexpr ScheduleColumnInfo kSteelAll { ScheduleColumn::SteelAll,
    UI_TEXT_NOOP("CapSchedule", "钢筋合计 (kg)"), true, true };
constexpr ScheduleColumnInfo kUtilisation { ScheduleColumn::Utilisation,
    UI_TEXT_NOOP("CapSchedule", "最大利用率"), true, true };
constexpr ScheduleColumnInfo kLargestCheck { ScheduleColumn::LargestCheck,
    UI_TEXT_NOOP("CapSchedule", "最不利验算"), false, false };
constexpr ScheduleColumnInfo kVerdict { ScheduleColumn::Verdict,
    UI_TEXT_NOOP("CapSchedule", "结论"), false, false };
constexpr ScheduleColumnInfo kRemark { ScheduleColumn::Remark, UI_TEXT_NOOP("CapSchedule", "备注"),
    false, false };

//! A CSV field: quoted when it holds a comma, a quote or a line break; a text that a
//! spreadsheet would evaluate as a formula is kept as text.
std::string CsvField(std::string text, bool numeric)
{
    if (!numeric && !text.empty()
        && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

//! What a refused cap shows for its results: nothing ("—"), in its code edition.
DesignEvaluation NoEvaluation(CodeEdition edition)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    DesignEvaluation evaluation;
    evaluation.edition = edition;
    evaluation.h0Governing = kNaN;
    evaluation.h0Evaluated = kNaN;
    evaluation.steel = { kNaN, kNaN };
    evaluation.thickness = kNaN;
    return evaluation;
}

std::string VerdictCell(const ScheduleRow& row, bool onScreen)
{
    if (!row.refused)
        return Word("Verdict", VerdictText(row.summary.verdict), onScreen);
    const std::optional<InputProblem> problem = FindCapLimitProblem(
        row.designCase, onScreen ? MessageLanguage::Interface : MessageLanguage::AsWritten);
    return WithArgs(Word("CapSchedule", UI_TEXT_NOOP("CapSchedule", "不予计算：%1"), onScreen),
        { problem ? problem->message : std::string() });
}

} // namespace

ScheduleRow EvaluateScheduleRow(const ProjectCap& cap)
{
    ScheduleRow row;
    row.name = cap.name;
    row.count = cap.count;
    row.remark = cap.remark;
    row.designCase = cap.designCase;
    row.depthChosen = cap.h0.has_value();
    row.pileCount = static_cast<int>(ComputeCapLayout(cap.designCase).piles.size());
    // The size stays in view for a refused cap; its concrete and steel are not known.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    row.quantities
        = { CapOverallSizeOf(ComputeCapLayout(cap.designCase)), kNaN, kNaN, { kNaN, kNaN } };
    // A cap that cannot be built is no design: its numbers would be the formulas' nonsense.
    if (FindCapLimitProblem(cap.designCase, MessageLanguage::AsWritten)) {
        row.refused = true;
        row.evaluation = NoEvaluation(cap.designCase.edition);
        row.summary = SummariseDesign(row.evaluation);
        return row;
    }
    row.evaluation
        = cap.h0 ? EvaluateDesign(cap.designCase, *cap.h0) : EvaluateDesign(cap.designCase);
    row.summary = SummariseDesign(row.evaluation);
    row.bars = CapBarsOf(cap.designCase, row.evaluation);
    row.quantities = CapQuantitiesOf(cap.designCase, row.evaluation, row.bars);
    return row;
}

std::vector<ScheduleRow> EvaluateSchedule(const Project& project)
{
    std::vector<ScheduleRow> rows;
    rows.reserve(project.caps.size());
    for (const ProjectCap& cap : project.caps)
        rows.push_back(EvaluateScheduleRow(cap));
    return rows;
}

const std::vector<ScheduleColumnInfo>& ScheduleTableColumns()
{
    static const std::vector<ScheduleColumnInfo> columns = { kName, kCount, kPileKind, kForm,
        kPiles, kPileSize, kSpacing, kEdge, kSize, kColumnB, kColumnH, kGrade, kLoad, kEdition,
        kH0Governing, kH0Chosen, kThickness, kAsx, kAsy, kBarsX, kBarsY, kConcrete, kSteel,
        kConcreteAll, kSteelAll, kUtilisation, kLargestCheck, kVerdict, kRemark };
    return columns;
}

const std::vector<ScheduleColumnInfo>& ScheduleCsvColumns()
{
    static const std::vector<ScheduleColumnInfo> columns = { kName, kCount, kPileKind, kForm,
        kPiles, kPileSize, kSpacing, kEdge, kSizeA, kSizeB, kColumnB, kColumnH, kGrade, kR, kF, kMx,
        kMy, kEdition, kH0Governing, kH0Chosen, kThickness, kAsx, kAsy, kBarsX, kBarsY, kConcrete,
        kSteel, kConcreteAll, kSteelAll, kUtilisation, kLargestCheck, kVerdict, kRemark };
    return columns;
}

std::vector<RefusedCap> FindRefusedCaps(const Project& project, MessageLanguage language)
{
    std::vector<RefusedCap> refused;
    for (std::size_t i = 0; i < project.caps.size(); ++i) {
        const ProjectCap& cap = project.caps[i];
        if (std::optional<InputProblem> problem = FindCapLimitProblem(cap.designCase, language))
            refused.push_back({ i, cap.name, std::move(problem->message) });
    }
    return refused;
}

std::string RefusedCapText(const RefusedCap& cap)
{
    return WithArgs(UiText("CapSchedule", "承台“%1”：%2"), { cap.name, cap.reason });
}

namespace {

std::string Cell(const ScheduleRow& row, ScheduleColumn column, bool onScreen)
{
    const DesignCase& c = row.designCase;
    const DesignEvaluation& e = row.evaluation;
    switch (column) {
    case ScheduleColumn::Name:
        return row.name;
    case ScheduleColumn::Count:
        return std::to_string(row.count);
    case ScheduleColumn::PileKind:
        return Word("CapSchedule",
            c.pileKind == PileKind::Round ? UI_TEXT_NOOP("CapSchedule", "圆桩")
                                          : UI_TEXT_NOOP("CapSchedule", "方桩"),
            onScreen);
    case ScheduleColumn::Form:
        return Word("CapForm", CapFormCaption(c.capForm), onScreen);
    case ScheduleColumn::Piles:
        return std::to_string(row.pileCount);
    case ScheduleColumn::PileSize:
        return FormatEntryNumber(c.d);
    case ScheduleColumn::Spacing:
        return FormatNumber(c.PileSpacing(), kLengthStyle);
    case ScheduleColumn::EdgeDistance:
        return FormatNumber(c.EdgeDistance(), kLengthStyle);
    case ScheduleColumn::Size:
        return FormatNumber(row.quantities.size.A, kLengthStyle) + " × "
            + FormatNumber(row.quantities.size.B, kLengthStyle);
    case ScheduleColumn::SizeA:
        return FormatNumber(row.quantities.size.A, kLengthStyle);
    case ScheduleColumn::SizeB:
        return FormatNumber(row.quantities.size.B, kLengthStyle);
    case ScheduleColumn::ColumnB:
        return FormatEntryNumber(c.b);
    case ScheduleColumn::ColumnH:
        return FormatEntryNumber(c.h);
    case ScheduleColumn::Grade:
        return c.Grade().name;
    case ScheduleColumn::Load:
        return LoadText(c);
    case ScheduleColumn::R:
        return LoadNumber(c, InputId::PileForce);
    case ScheduleColumn::F:
        return LoadNumber(c, InputId::ColumnForce);
    case ScheduleColumn::Mx:
        return LoadNumber(c, InputId::MomentX);
    case ScheduleColumn::My:
        return LoadNumber(c, InputId::MomentY);
    case ScheduleColumn::Edition:
        return CodeEditionName(e.edition);
    case ScheduleColumn::H0Governing:
        return FormatNumber(e.h0Governing, kLengthStyle);
    case ScheduleColumn::H0Chosen:
        return FormatNumber(e.h0Evaluated, kLengthStyle);
    case ScheduleColumn::Thickness:
        return FormatNumber(e.thickness, kLengthStyle);
    case ScheduleColumn::Asx:
        return FormatNumber(e.steel.Asx, kAreaStyle);
    case ScheduleColumn::Asy:
        return FormatNumber(e.steel.Asy, kAreaStyle);
    case ScheduleColumn::BarsX:
        return BarsText(row, 0, onScreen);
    case ScheduleColumn::BarsY:
        return BarsText(row, 1, onScreen);
    case ScheduleColumn::Concrete:
    case ScheduleColumn::Steel:
    case ScheduleColumn::ConcreteAll:
    case ScheduleColumn::SteelAll:
        return QuantityCell(row, column);
    case ScheduleColumn::Utilisation:
        return FormatNumber(row.summary.largestUtilisation, kUtilisationStyle);
    case ScheduleColumn::LargestCheck:
        return LargestCheck(row) ? Word("InputCheck", CheckName(LargestCheck(row)->kind), onScreen)
                                 : kNone;
    case ScheduleColumn::Verdict:
        return VerdictCell(row, onScreen);
    case ScheduleColumn::Remark:
        return row.remark;
    }
    return kNone;
}

} // namespace

std::string ScheduleCell(const ScheduleRow& row, ScheduleColumn column)
{
    return Cell(row, column, false);
}

std::string ScheduleCsvCell(const ScheduleRow& row, const ScheduleColumnInfo& column)
{
    // A file writes a mark in plain ASCII, its grade in its letter.
    if (column.column == ScheduleColumn::BarsX || column.column == ScheduleColumn::BarsY)
        return BarsText(row, column.column == ScheduleColumn::BarsX ? 0 : 1, false, false);
    std::string text = Cell(row, column.column, false);
    return column.number && text == kNone ? std::string() : text;
}

double ScheduleConcrete(const ScheduleRow& row)
{
    return Rounded(row.quantities.concrete, kConcreteStep);
}

double ScheduleSteel(const ScheduleRow& row)
{
    return Rounded(row.quantities.steel.Total(), kSteelStep);
}

std::string ScheduleCellOnScreen(const ScheduleRow& row, ScheduleColumn column)
{
    return Cell(row, column, true);
}

std::string ScheduleTitleOnScreen(const ScheduleColumnInfo& column)
{
    return UiText("CapSchedule", column.title);
}

double ScheduleSortKey(const ScheduleRow& row, ScheduleColumn column)
{
    const DesignCase& c = row.designCase;
    const DesignEvaluation& e = row.evaluation;
    switch (column) {
    case ScheduleColumn::Count:
        return row.count;
    case ScheduleColumn::Piles:
        return row.pileCount;
    case ScheduleColumn::PileSize:
        return c.d;
    case ScheduleColumn::Spacing:
        return c.PileSpacing();
    case ScheduleColumn::EdgeDistance:
        return c.EdgeDistance();
    case ScheduleColumn::Size:
    case ScheduleColumn::SizeA:
        return row.quantities.size.A;
    case ScheduleColumn::SizeB:
        return row.quantities.size.B;
    case ScheduleColumn::ColumnB:
        return c.b;
    case ScheduleColumn::ColumnH:
        return c.h;
    case ScheduleColumn::R:
        return LoadValue(c, InputId::PileForce);
    case ScheduleColumn::F:
        return LoadValue(c, InputId::ColumnForce);
    case ScheduleColumn::Mx:
        return LoadValue(c, InputId::MomentX);
    case ScheduleColumn::My:
        return LoadValue(c, InputId::MomentY);
    case ScheduleColumn::H0Governing:
        return e.h0Governing;
    case ScheduleColumn::H0Chosen:
        return e.h0Evaluated;
    case ScheduleColumn::Thickness:
        return e.thickness;
    case ScheduleColumn::Asx:
        return e.steel.Asx;
    case ScheduleColumn::Asy:
        return e.steel.Asy;
    case ScheduleColumn::BarsX:
        return BarsProvided(row, 0);
    case ScheduleColumn::BarsY:
        return BarsProvided(row, 1);
    case ScheduleColumn::Concrete:
    case ScheduleColumn::Steel:
    case ScheduleColumn::ConcreteAll:
    case ScheduleColumn::SteelAll:
        return QuantityOf(row, column);
    case ScheduleColumn::Utilisation:
        return row.summary.largestUtilisation;
    default:
        return 0;
    }
}

std::string ScheduleCsv(const Project& project)
{
    const std::vector<ScheduleColumnInfo>& columns = ScheduleCsvColumns();
    std::string csv = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < columns.size(); ++i)
        csv += (i == 0 ? "" : ",") + CsvField(columns[i].title, false);
    csv += "\r\n";
    for (const ProjectCap& cap : project.caps) {
        const ScheduleRow row = EvaluateScheduleRow(cap);
        for (std::size_t i = 0; i < columns.size(); ++i)
            csv += (i == 0 ? "" : ",")
                + CsvField(ScheduleCsvCell(row, columns[i]), columns[i].numeric);
        csv += "\r\n";
    }
    return csv;
}

bool WriteScheduleCsv(const std::string& path, const Project& project, std::string& error)
{
    return WriteFileReplacing(path, ScheduleCsv(project), error);
}
