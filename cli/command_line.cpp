#include "cli/command_line.h"

#include "cli/case_fields.h"
#include "cli/load_options.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "document/input_check.h"
#include "document/number_entry.h"
#include "engine/edition.h"
#include "engine/inputs.h"
#include "engine/jgj94_2008/materials.h"
#include "plan/plan_file_types.h"

#include <algorithm>
#include <cmath>

namespace {

//! The arguments one by one; "--name=value" gives the name and keeps the value for
//! TakeValue.
class ArgumentList {
public:
    ArgumentList(const std::vector<std::string_view>& arguments, std::size_t first)
        : m_arguments(arguments)
        , m_next(first)
    {
    }

    bool Next(std::string_view& argument)
    {
        if (m_next == m_arguments.size())
            return false;
        argument = m_arguments[m_next++];
        m_inlineValue.reset();
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string_view::npos) {
            m_inlineValue = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        return true;
    }

    bool TakeValue(std::string_view option, std::string_view& value, std::string& error)
    {
        if (m_inlineValue) {
            value = *m_inlineValue;
        } else if (m_next < m_arguments.size()) {
            value = m_arguments[m_next++];
        } else {
            error = std::string(option) + " needs a value";
            return false;
        }
        return true;
    }

    //! For options without a value: false when one was given with '='.
    bool RefuseValue(std::string_view option, std::string& error)
    {
        if (!m_inlineValue)
            return true;
        error = std::string(option) + " takes no value";
        return false;
    }

private:
    const std::vector<std::string_view>& m_arguments;
    std::size_t m_next;
    std::optional<std::string_view> m_inlineValue;
};

bool BadValue(
    std::string_view option, std::string_view value, std::string_view reason, std::string& error)
{
    error
        = std::string(option) + ": " + QuotedText(value, value.size()) + " " + std::string(reason);
    return false;
}

bool ParsePile(std::string_view value, CaseOptions& options, std::string& error)
{
    if (!ParsePileKind(value, options.designCase.pileKind))
        return BadValue("--pile", value, "is not a pile kind (round or square)", error);
    return true;
}

bool ParseForm(std::string_view value, CaseOptions& options, std::string& error)
{
    if (!ParseCapForm(value, options.designCase.capForm))
        return BadValue("--form", value, "is not a cap form (" + CapFormList() + ")", error);
    return true;
}

bool ParseGrade(std::string_view value, CaseOptions& options, std::string& error)
{
    const int row = FindConcreteGrade(value);
    if (row < 0)
        return BadValue("--grade", value, "is not a concrete grade (" + GradeList() + ")", error);
    options.designCase.gradeIndex = row;
    return true;
}

bool ParseDepth(std::string_view value, CaseOptions& options, std::string& error)
{
    double depth = 0;
    std::string reason;
    if (!ParseFiniteNumber(value, depth, reason))
        return BadValue("--h0", value, reason, error);
    if (!(depth > 0))
        return BadValue("--h0", value, "is not a positive depth", error);
    options.h0 = depth;
    return true;
}

bool ParseCode(std::string_view value, CaseOptions& options, std::string& error)
{
    const Edition* edition = FindEditionByCode(value);
    if (edition == nullptr)
        return BadValue("--code", value,
            "is not a code edition (94 for JGJ 94-94, 2008 for JGJ 94-2008)", error);
    options.designCase.edition = edition->id;
    return true;
}

//! Notes an option of the case's own basic combination, which --combo replaces.
void NoteOwnCombinationOption(std::string_view name, CaseOptions& options)
{
    if (options.ownCombinationOption.empty())
        options.ownCombinationOption = name;
}

bool ParseSteel(std::string_view value, CaseOptions& options, std::string& error)
{
    options.inputsGiven.push_back(InputId::SteelGrade);
    const int row = FindSteelGrade(value);
    if (row < 0)
        return BadValue("--steel", value, "is not a bar grade (" + SteelGradeList() + ")", error);
    options.designCase.steelIndex = row;
    return true;
}

bool ParseAppendPath(std::string_view value, CaseOptions& options, std::string& error)
{
    if (value.empty())
        return BadValue("--append", value, "is not a file name", error);
    options.appendPath = value;
    return true;
}

bool ParseLockWait(std::string_view value, std::chrono::milliseconds& wait, std::string& error)
{
    double seconds = 0;
    std::string reason;
    if (!ParseFiniteNumber(value, seconds, reason))
        return BadValue("--wait", value, reason, error);
    if (!(seconds >= 0 && seconds <= kLongestLockWait))
        return BadValue("--wait", value,
            "is not a number of seconds from 0 to " + FormatEntryNumber(kLongestLockWait), error);
    wait = std::chrono::milliseconds(std::llround(seconds * 1000));
    return true;
}

bool ParseCaseLockWait(std::string_view value, CaseOptions& options, std::string& error)
{
    return ParseLockWait(value, options.lockWait, error);
}

bool ParsePlanPath(std::string_view value, CaseOptions& options, std::string& error)
{
    if (FindPlanFileType(value) == nullptr)
        return BadValue("--plan", value,
            "is not a drawing the plan can be written as (" + PlanFileTypeList() + ")", error);
    options.planPath = value;
    return true;
}

bool ParseSheetPath(std::string_view value, CaseOptions& options, std::string& error)
{
    // PDF is the calculation sheet's one format.
    if (LowerCaseExtension(value) != "pdf")
        return BadValue("--sheet", value, "is not a PDF file name (.pdf)", error);
    options.sheetPath = value;
    return true;
}

struct ValueOption {
    std::string_view name;
    bool (*parse)(std::string_view value, CaseOptions& options, std::string& error);
};

constexpr ValueOption kValueOptions[] = {
    { "--pile", ParsePile },
    { "--form", ParseForm },
    { "--grade", ParseGrade },
    { "--h0", ParseDepth },
    { "--code", ParseCode },
    { "--steel", ParseSteel },
    { "--append", ParseAppendPath },
    { "--wait", ParseCaseLockWait },
    { "--plan", ParsePlanPath },
    { "--sheet", ParseSheetPath },
};

//! The input of a number option ("--d", "--Mx"), or nullptr.
const InputSpec* FindNumberOption(std::string_view name)
{
    for (const InputSpec& input : AllInputs()) {
        if (input.kind == InputKind::Number && name == input.option)
            return &input;
    }
    return nullptr;
}

//! A number as the input's limits ask: a size or force positive, a moment of either sign.
bool ParseNumberOption(
    const InputSpec& input, std::string_view value, DesignCase& designCase, std::string& error)
{
    std::string reason;
    const bool read = input.limits.positive
        ? ParsePositiveNumber(value, designCase.*input.number, reason)
        : ParseFiniteNumber(value, designCase.*input.number, reason);
    return read || BadValue(input.option, value, reason, error);
}

bool ParseCaseOption(
    std::string_view name, ArgumentList& list, CaseOptions& options, std::string& error)
{
    if (name == "--json") {
        if (!list.RefuseValue(name, error))
            return false;
        options.json = true;
        return true;
    }
    std::string_view value;
    if (const InputSpec* input = FindNumberOption(name)) {
        options.inputsGiven.push_back(input->id);
        if (input->id == InputId::ColumnForce || input->id == InputId::MomentX
            || input->id == InputId::MomentY)
            NoteOwnCombinationOption(input->option, options);
        return list.TakeValue(name, value, error)
            && ParseNumberOption(*input, value, options.designCase, error);
    }
    for (const ValueOption& option : kValueOptions) {
        if (name == option.name)
            return list.TakeValue(name, value, error) && option.parse(value, options, error);
    }
    if (IsLoadOption(name)) {
        bool found = false;
        return list.TakeValue(name, value, error)
            && ParseLoadOption(name, value, options, error, found);
    }
    error = name.starts_with("-") ? "unknown option " + PrintableText(name)
                                  : "unexpected argument " + QuotedText(name, name.size());
    return false;
}

//! What only the whole command line shows: options of one code edition given for the other,
//! a current-code case for the legacy results file, a cap that cannot be built (overlapping
//! piles, a pile out of the cap; for the current code also a column beyond the cap or an a_s
//! out of range) and a moment Mx on the two-pile cap.
bool CheckCaseOptions(const CaseOptions& options, std::string& error)
{
    const Edition& edition = EditionOf(options.designCase.edition);
    const bool loadsRead = Reads(edition, InputId::ColumnForce);
    const auto notRead = std::find_if(options.inputsGiven.begin(), options.inputsGiven.end(),
        [&edition](InputId input) { return !Reads(edition, input); });
    if (notRead != options.inputsGiven.end() && *notRead == InputId::PileForce)
        error = "--R is the force on one pile of JGJ 94-94; --code 2008 designs from the "
                "column's force --F instead";
    else if (notRead != options.inputsGiven.end())
        error = std::string(Input(*notRead).option)
            + " is an input of the JGJ 94-2008 edition; give --code 2008 with it (the default "
              "is --code 94, from the force on one pile --R)";
    // The building's loads go with the column's: the edition that reads F reads them.
    else if (!loadsRead && !options.loadOption.empty())
        error = options.loadOption
            + " is an input of the JGJ 94-2008 edition; give --code 2008 with it (the default "
              "is --code 94, from the force on one pile --R)";
    else if (!edition.writesResultRows && !options.appendPath.empty())
        error = "--append: the results file holds JGJ 94-94 rows only; a --code 2008 case is "
                "not appended (--json prints all of its results)";
    else if (const std::optional<std::string> problem = FindInputProblem(options.designCase))
        error = *problem;
    else
        return !loadsRead || CheckLoadOptions(options, error);
    return error.empty();
}

//! The one-case options that a design decides or that write what only one case has.
bool RefusedByDesign(std::string_view name, std::string& error)
{
    static constexpr std::string_view kRefused[]
        = { "--form", "--h0", "--R", "--append", "--wait", "--plan", "--sheet" };
    if (name == "--F" || name == "--Mx" || name == "--My" || name == "--Hx" || name == "--Hy") {
        error = std::string(name)
            + " is not an option of design, which takes the column's loads from --combo";
        return true;
    }
    if (name == "--Ra" || name == "--uplift") {
        error = std::string(name)
            + " is not an option of design, which takes each pile's capacities from --piles";
        return true;
    }
    for (std::string_view refused : kRefused) {
        if (name == refused) {
            error = std::string(name)
                + " is not an option of design, which chooses the form and designs the depth "
                  "of every candidate";
            return true;
        }
    }
    return false;
}

bool ParseDesignArgument(
    std::string_view argument, ArgumentList& list, CommandLine& commandLine, std::string& error)
{
    DesignOptions& options = commandLine.designOptions;
    std::string_view value;
    if (const DesignValueOption* option = FindDesignOption(argument)) {
        if (!list.TakeValue(argument, value, error) || !option->parse(value, options, error))
            return false;
        if (option->loading) {
            options.loadingArguments.emplace_back(argument);
            options.loadingArguments.emplace_back(value);
        }
        return true;
    }
    if (argument == "--smallest") {
        options.inputs.proportioning = CapProportioning::Smallest;
        return list.RefuseValue(argument, error);
    }
    if (RefusedByDesign(argument, error))
        return false;
    if (argument == "--D-ratio" || argument == "--c-ratio")
        commandLine.designProportionsGiven = true;
    return ParseCaseOption(argument, list, commandLine.caseOptions, error);
}

bool ParseBatchArgument(
    std::string_view argument, ArgumentList& list, BatchOptions& options, std::string& error)
{
    std::string_view value;
    if (argument == "-o" || argument == "--output" || argument == "--append") {
        if (!list.TakeValue(argument, value, error))
            return false;
        if (value.empty())
            return BadValue(argument, value, "is not a file name", error);
        (argument == "--append" ? options.appendPath : options.outputPath) = value;
        return true;
    }
    if (argument == "--wait")
        return list.TakeValue(argument, value, error)
            && ParseLockWait(value, options.lockWait, error);
    if (argument == "--bars") {
        options.bars = true;
        return list.RefuseValue(argument, error);
    }
    if (argument.starts_with("-") && argument != "-") {
        error = "unknown option " + PrintableText(argument) + " for batch";
        return false;
    }
    if (!options.inputPath.empty()) {
        error = "batch reads one input file, but got " + PrintableText(options.inputPath) + " and "
            + PrintableText(argument);
        return false;
    }
    options.inputPath = argument;
    return true;
}

bool ProjectOutputPath(std::string_view option, std::string_view value, std::string_view extension,
    std::string& path, std::string& error)
{
    // extension with its dot (".csv"); LowerCaseExtension gives it without.
    if (value.empty() || (value != "-" && "." + LowerCaseExtension(value) != extension))
        return BadValue(
            option, value, "is not a file name ending in " + std::string(extension), error);
    path = value;
    return true;
}

bool ParseProjectArgument(
    std::string_view argument, ArgumentList& list, ProjectOptions& options, std::string& error)
{
    struct Output {
        std::string_view name;
        std::string_view extension;
        std::string ProjectOptions::*path;
    };
    static constexpr Output kOutputs[] = {
        { "--schedule", ".csv", &ProjectOptions::schedulePath },
        { "--book", ".pdf", &ProjectOptions::bookPath },
        { "--dxf", ".dxf", &ProjectOptions::dxfPath },
        { "--from-batch", ".csv", &ProjectOptions::fromBatchPath },
        { "--from-loads", ".csv", &ProjectOptions::fromLoadsPath },
        { "-o", ".kelmora", &ProjectOptions::outputPath },
        { "--output", ".kelmora", &ProjectOptions::outputPath },
    };
    std::string_view value;
    for (const Output& output : kOutputs) {
        if (argument == output.name)
            return list.TakeValue(argument, value, error)
                && ProjectOutputPath(
                    argument, value, output.extension, options.*output.path, error);
    }
    if (argument.starts_with("-")) {
        error = "unknown option " + PrintableText(argument) + " for project";
        return false;
    }
    if (!options.projectPath.empty()) {
        error = "project reads one project file, but got " + PrintableText(options.projectPath)
            + " and " + PrintableText(argument);
        return false;
    }
    options.projectPath = argument;
    return true;
}

//! The combinations that make sense: a project file with any of its outputs, or a batch or
//! the column reactions made into a project file.
bool CheckProjectOptions(const ProjectOptions& options, std::string& error)
{
    const bool fromBatch = !options.fromBatchPath.empty();
    const bool fromLoads = !options.fromLoadsPath.empty();
    const std::string from = fromLoads ? "--from-loads" : "--from-batch";
    if (fromBatch && fromLoads)
        error = "--from-batch and --from-loads each make a project file: give one of them";
    else if ((fromBatch || fromLoads) && (options.outputPath.empty() || options.outputPath == "-"))
        error = from + " needs -o FILE.kelmora, the project file to write";
    else if ((fromBatch || fromLoads)
        && !(options.projectPath.empty() && options.schedulePath.empty() && options.bookPath.empty()
            && options.dxfPath.empty()))
        error = from + " makes a project file and takes no project file nor other outputs";
    else if (!fromBatch && !fromLoads && !options.outputPath.empty())
        error = "-o names the project file --from-batch or --from-loads writes";
    else if (!fromBatch && !fromLoads && options.projectPath.empty())
        error
            = "project needs a project file (FILE.kelmora), or --from-batch IN.csv -o FILE.kelmora";
    else if (options.bookPath == "-" || options.dxfPath == "-")
        error = "--book and --dxf write files, not standard output";
    return error.empty();
}

} // namespace

bool ParseCommandLine(
    const std::vector<std::string_view>& arguments, CommandLine& commandLine, std::string& error)
{
    const bool batch = !arguments.empty() && arguments[0] == "batch";
    const bool project = !arguments.empty() && arguments[0] == "project";
    const bool design = !arguments.empty() && arguments[0] == "design";
    commandLine.command = batch ? Command::Batch
        : project               ? Command::Project
        : design                ? Command::Design
                                : Command::Case;
    // A design is of the edition that checks the piles.
    if (design)
        commandLine.caseOptions.designCase.edition = CodeEdition::Jgj94_2008;
    ArgumentList list(arguments, batch || project || design ? 1 : 0);
    std::string_view argument;
    while (list.Next(argument)) {
        if (argument == "--help" || argument == "--version") {
            if (!list.RefuseValue(argument, error))
                return false;
            commandLine.command = argument == "--help" ? Command::Help : Command::Version;
            return true;
        }
        const bool parsed = batch
            ? ParseBatchArgument(argument, list, commandLine.batchOptions, error)
            : project ? ParseProjectArgument(argument, list, commandLine.projectOptions, error)
            : design  ? ParseDesignArgument(argument, list, commandLine, error)
                      : ParseCaseOption(argument, list, commandLine.caseOptions, error);
        if (!parsed)
            return false;
    }
    if (commandLine.command == Command::Case)
        return CheckCaseOptions(commandLine.caseOptions, error);
    if (design) {
        const std::optional<std::string> problem
            = FindDesignProblem(commandLine.caseOptions.designCase, commandLine.designOptions,
                commandLine.designProportionsGiven);
        error = problem.value_or("");
        return !problem;
    }
    return !project || CheckProjectOptions(commandLine.projectOptions, error);
}

std::string UsageText()
{
    return R"(Usage:
  kelmora-calc [OPTION]...                       calculate one pile cap
  kelmora-calc batch [IN.csv] [-o OUT.csv] [--bars] [--append FILE] [--wait SECONDS]
                                                 calculate every row of a CSV file
  kelmora-calc project FILE.kelmora [--schedule OUT.csv] [--book OUT.pdf] [--dxf OUT.dxf]
                                                 the schedule, book and drawing of a project
  kelmora-calc project --from-batch IN.csv -o FILE.kelmora
                                                 make a project of a batch CSV file
  kelmora-calc project --from-loads LOADS.csv -o FILE.kelmora
                                                 make a project of column reactions
  kelmora-calc design --piles d:R,... --combo NAME:TYPE:F:Mx:My[:Hx:Hy]... --depth M
                [OPTION]...                      choose the cap of one column (JGJ 94-2008)

Kelmora (承台计算) designs the reinforced-concrete cap that carries one column on a group
of piles: the effective depth h0 that corner-pile punching, column punching and shear each
require, the governing depth, the bottom bars Asx and Asy at that depth, and the bars to
place (diameter 12 to 32 mm, 100 to 200 mm apart, the least steel that holds the area).

One case (without options: a new document's default case; the six sizes must be
positive, D/d at least 1 and c/d at least 0.5; with --code 2008 the column must stand
within the cap and as lie between 0.03 and 0.5 m):
  --code 94|2008        the code: 94 for the legacy JGJ 94-94 formulas from the design force
                        on one pile --R (the default); 2008 for JGJ 94-2008 with concrete and
                        bars of GB 50010-2010, from the column's loads --F, --Mx, --My
  --pile round|square   pile kind (round)
  --form N              cap form: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 or 16 (3)
  --grade NAME          concrete grade C15, C20, C25, C30, C35, C40, C45, C50, C55, C60 (C30)
  --d X                 pile size: diameter or side [m] (0.5)
  --D-ratio X           pile spacing over pile size, D/d (3.5)
  --c-ratio X           pile centre to cap edge over pile size, c/d (1)
  --b X                 column width, along x [m] (0.6)
  --h X                 column height, along y [m] (0.6)
  --R X                 design force on one pile [kN] (2000); --code 94 only
  --F X                 column's vertical design force at the cap top [kN] (6000); --code
                        2008 only, as are the options below up to --column-grade
  --Mx X                column moment about the plan's x axis [kN*m] (0); positive presses
                        the piles at y > 0 harder; not on the two-pile cap
  --My X                column moment about the plan's y axis [kN*m] (0); positive presses
                        the piles at x > 0 harder
  --steel NAME          bar grade HPB300, HRB335, HRB400 or HRB500 (HRB400)
  --as X                cap bottom to the centroid of the bottom bars [m] (0.1); the cap
                        thickness is h0 + as, rounded up to 50 mm, at least 300 mm
  --combo NAME:TYPE:F:Mx:My[:Hx:Hy]
                        one load combination at the cap top, repeated for each (at most
                        500): TYPE standard, standard-seismic, basic or basic-seismic; F, Hx,
                        Hy [kN], Mx, My [kN*m], signed as --F, --Mx, --My, Hx along +x, Hy
                        along +y (0 when left out); e.g. --combo SLS1:standard:3200:0:490.
                        Standard ones check the piles, basic ones design the cap, each check
                        naming the one that governs it; without --combo, --F, --Mx, --My,
                        --Hx, --Hy are the case's one basic combination, named 1
  --Hx X, --Hy X        horizontal forces of that one combination [kN] (0); at the cap
                        bottom My + Hx*h and Mx + Hy*h, h the cap thickness
  --depth X             cap bottom below the ground [m] (none), for Gk, the weight of the cap
                        and the soil on it; without it the pile checks are not checked
  --gamma X             mean unit weight of the cap and the soil on it [kN/m3] (20)
  --water X             groundwater below the ground [m] (none); below it 10 kN/m3 less
  --Ra X                characteristic vertical capacity of one pile [kN] (none): Nk <= Ra,
                        Nk,max <= 1.2 Ra; with seismic action 1.25 Ra and 1.5 Ra (5.2.1)
  --uplift X            characteristic uplift capacity of one pile [kN] (none); a pile in
                        tension without it fails the uplift check (5.4.5)
  --horizontal X        horizontal capacity of one pile [kN] (none) (5.7.1)
  --column-grade NAME   the column's concrete grade (none); where stronger than the cap's,
                        the local compression under the column (5.9.15)
  --h0 X                evaluate every check and compute the bars at this effective depth
                        [m] instead of the governing one
  --json                print the case and its results as one JSON object
  --append FILE         append the result row to the results file FILE, as the desktop
                        program saves it: a missing or empty FILE gets the header first; a
                        FILE that does not start with the header is left untouched; the
                        results file holds JGJ 94-94 rows only (refused with --code 2008)
  --wait SECONDS        wait up to SECONDS (5) while another Kelmora program writes to
                        FILE, then give up with "busy"; 0 gives up at once
  --plan FILE           write the plan of the cap to FILE, as the file's extension says:
                        .svg, .png, .pdf (A4) or .dxf (real size in millimetres); the
                        plan at a true scale (1:20, 1:25, 1:50, ...), dimensioned
  --sheet FILE.pdf      write the calculation sheet (A4, Chinese) to FILE.pdf: the inputs,
                        the plan, the depths, the checks at the selected depth and the bars
                        (at --h0 when given); for --code 2008 each check with its clause
  PNG, PDF, the sheet and the book are painted by Qt on its offscreen platform, unless
  QT_QPA_PLATFORM names another, so they need no display; SVG and DXF need no Qt. --plan
  and --sheet draw cases of either code.

Batch:
  IN.csv                input (standard input when missing or -), with the header
                        pile,form,grade,d,D_ratio,c_ratio,b,h,R and, after these, any of
                        code,F,Mx,My,steel,as (a row of code 2008 leaves R empty and gives
                        F; a row of code 94 or none leaves those columns empty); CSV as
                        spreadsheets write it: fields may be quoted ("" for a quote)
  -o, --output OUT.csv  output (standard output when missing or -): each row's fields as
                        typed, then h0_corner,h0_column,h0_shear,h0_selected,Asx,Asy
                        (depths in m, areas in mm2; nan where no depth was found);
                        when the input has any of code,F,Mx,My,steel,as, or with --bars,
                        also h,Mx_kNm,My_kNm (empty for a JGJ 94-94 row) and
                        bars_x,Asx_provided,bars_y,Asy_provided (bars as 16C25@150,
                        the letter of the grade: B for JGJ 94-94, C for HRB400);
                        OUT.csv is replaced only by a complete output
  --bars                add the bar columns to the output of a file of the nine columns
  --append FILE         append each JGJ 94-94 result to the results file FILE as well
  --wait SECONDS        as for one case, for FILE and OUT.csv
  The input, the output and FILE must be three different files.

Project:
  FILE.kelmora          the project file (the desktop program's 工程); without outputs, one
                        line per cap: name, count, h0 governing and chosen, Asx, Asy, the
                        largest utilisation and whether the cap holds; with the building's
                        loads also the pile check that decides, its combination and verdict
  --schedule OUT.csv    the schedule (承台表): every cap at its chosen depth, UTF-8 with a
                        byte-order mark for spreadsheets (- for standard output)
  --book OUT.pdf        the calculation book: a cover, the contents, the schedule and each
                        cap's calculation sheet, page-numbered, with PDF bookmarks
  --dxf OUT.dxf         every cap's plan at real size in a grid, each labelled with its
                        name and count
  --from-batch IN.csv   the batch's input columns and any of code,F,Mx,My,steel,as (in any
                        order), and optionally a column name with each cap's name (CT-1,
                        CT-2 ... where it is missing); - for standard input
  --from-loads LOADS.csv
                        column reactions as a structural analysis program exports them: a
                        row per cap and load combination, with the columns cap, combination,
                        type (standard, standard-seismic, basic, basic-seismic), F and any of
                        Mx, My, Hx, Hy (at the cap top, as --combo), and the cap's inputs on
                        its first row: pile,form,grade,d,D_ratio,c_ratio,b,h and any of
                        steel,as,depth,gamma,water,Ra,uplift,horizontal,column_grade,count
                        (its later rows leave them empty or repeat them); each cap of
                        JGJ 94-2008, its rows its combinations; a refused row is named with
                        its line and field, and nothing is written; - for standard input
  -o, --output FILE.kelmora
                        the project file to write; an existing one is kept as FILE.kelmora~

Design (JGJ 94-2008): every cap form for each pile of the list, each checked for the
piles under every standard combination (5.2.1, uplift 5.4.5, horizontal 5.7.1) and, where
they hold, its depth designed over every basic combination and its bars chosen; the one
chosen is the cheapest where prices are given, else the one of the fewest piles, then the
least concrete, then the least steel. Prints the chosen case with the options that
calculate it again and every candidate, ranked, each rejected one with the check that
rejected it and its utilisation. Takes the one-case options but --form, --F, --Mx, --My,
--R, --h0, --append, --wait, --plan and --sheet, and:
  --piles d:R[:uplift[:cost]],...
                        the piles to choose from: size [m], characteristic capacity R [kN],
                        uplift capacity [kN] (may be empty: none, and a pile in tension
                        fails), price of one pile (or of a metre, with --pile-length);
                        every pile priced or none
  --combo NAME:TYPE:F:Mx:My[:Hx:Hy]
                        a load combination at the cap top (repeat for each): TYPE standard,
                        standard-seismic (the piles), basic, basic-seismic (the cap); at
                        least one of each kind; forces [kN], moments [kN*m]
  --depth M             the cap bottom below the ground [m], for the weight of cap and soil
  --gamma X             mean unit weight of cap and soil [kN/m3] (20)
  --water M             the groundwater below the ground [m] (none)
  --horizontal X        horizontal capacity Rh of one pile [kN], needed with Hx or Hy
  --column-grade NAME   the column's concrete, for the local compression under it (none)
  --price-concrete X    price of a cubic metre of concrete
  --price-steel X       price of a tonne of bars
  --pile-length M       the length of each pile [m]; the pile prices are then per metre
  --smallest            each cap at the least spacing of 3.3.3 and the least edge distance
                        of 4.2.1 instead of --D-ratio and --c-ratio, for piles made as
  --installation K      non-displacement, partial-displacement or displacement (the
                        default, the strictest)
  --soil S              other or saturated-clay (the default, the strictest)
  --json                print "chosen" (null where no candidate holds) and "candidates"
  A design in which no candidate holds ends with status 0: its table says why each failed.

  --help                print this text
  --version             print the version

A summary's notes and why bars are by detailing (either code), the check details of a
--code 2008 summary and the messages about a project file are in English where the locale
prefers English (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as the desktop program's interface
then is, and in Chinese otherwise; files, the batch's CSV and --json are the same in every
language.

Exit status: 0 when everything asked for was done; 1 when a row was left out or not saved,
or a file or standard output could not be read or written (a full disk, /dev/full, a
standard output closed at the start); 2 for a bad option or value, or one file in two roles
(nothing is done).
)";
}
