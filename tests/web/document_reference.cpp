// What the desktop's document does for a script of commands and answers: every call it makes
// of the user interface, in order, and the results files it leaves, for the page's document
// (the same CKelmoraDoc over the page's user interface and the browser's storage) to be
// compared with, call for call and byte for byte. The files are in the current folder.
//
//   document_reference SCRIPT      one line each:
//     answer choose NAME|-   the next file dialog's answer (-: Cancel)
//     answer yes|no          the next question's
//     answer offer new|open|cancel   the next offer of a results file's
//     answer input ok|cancel FORM GRADE EDITION STEEL [FIELD=TEXT...]   the next input
//                            dialog's: the form pressed (0: none), the rows chosen, the
//                            edition (1994, 2008), the texts typed over those shown (FIELD
//                            as the page names its edits: d, spacingRatio, edgeRatio, b, h,
//                            R, F, Mx, My, as)
//     new | open | close     the File menu's commands
//     pile round|square | capform   the pile kind's and the cap form dialog's commands
//     answer result recompute|ok|cancel [H0]   the next results dialog's: 确定, 计算结果存盘
//                            or 退出, with the depth typed (the one shown when none is given)
//     reopen NAME            the results file continued as when the page is loaded again
//     case PILE FORM GRADE d D/d c/d b h R EDITION F
//                            the document's case (PILE 888 or 900, GRADE the row, EDITION 1994
//                            or 2008), as a project's cap is taken
//     calculate              the calculation's command
//     empty NAME | text NAME WORD... | remove NAME   files changed behind the program's back
// Prints the calls ("choose new", "ask TEXT", "offer TEXT", "message TEXT", "status TEXT",
// "redraw", "input KIND", "input again FIELD", "close input", "result H0", "result again H0",
// "close result", H0 the depth the dialog shows), after each command
// the current case ("case KIND FORM GRADE EDITION STEEL" and each number's bits in hex), then
// "file NAME HEX" for each file, by name.
#include "document/input_view.h"
#include "document/kelmora_doc.h"
#include "document/result_depth.h"
#include "engine/design_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

class LoggingUi final : public DocumentUi {
public:
    std::deque<std::string> answers;

    //! The page's dialog as the document reads it: each answer through StoreInputs, a
    //! refused OK said and asked again at its field.
    int ShowInputDialog(PileKind kind, DesignCase& designCase) override
    {
        Log("input " + std::to_string(static_cast<int>(kind)));
        for (;;) {
            const InputAnswer answer = NextInputAnswer(designCase);
            const std::optional<InputRefusal> refusal = StoreInputs(answer, kind, designCase);
            if (!refusal) {
                Log("close input");
                return answer.ok ? kIdOk : kIdCancel;
            }
            ShowMessage(refusal->message);
            Log(std::string("input again ") + PageName(refusal->field));
        }
    }
    //! The page's results dialog as the document answers it: 确定 and 计算结果存盘 through
    //! RecomputeAtDepth and AcceptDepth, a refused depth said and the dialog shown again.
    int ShowResultDialog(CapResultRecord& record) override
    {
        for (std::string shown = "result ";; shown = "result again ") {
            Log(shown + InputText(record.evaluation.h0Evaluated));
            std::istringstream words(Next("result"));
            std::string action;
            std::string h0;
            words >> action >> h0;
            if (h0.empty())
                h0 = InputText(record.evaluation.h0Evaluated);
            std::optional<std::string> problem;
            if (action == "recompute")
                problem = RecomputeAtDepth(record, h0);
            else if (action == "ok")
                problem = AcceptDepth(record, h0);
            if (action != "recompute" && !problem) {
                Log("close result");
                return action == "ok" ? kIdOk : kIdCancel;
            }
            if (problem)
                ShowMessage(*problem);
        }
    }
    void ShowMessage(const std::string& text) override { Log("message " + text); }
    void RedrawPlan() override { Log("redraw"); }
    std::optional<std::string> ChooseResultFile(ResultFileChoice purpose) override
    {
        Log(purpose == ResultFileChoice::New ? "choose new" : "choose open");
        const std::string name = Next("choose");
        return name == "-" || name.empty() ? std::nullopt : std::optional<std::string>(name);
    }
    bool AskYesNo(const std::string& question) override
    {
        Log("ask " + question);
        return Next("") == "yes";
    }
    NoFileAnswer AskForResultFile(const std::string& message) override
    {
        Log("offer " + message);
        const std::string answer = Next("offer");
        if (answer == "new")
            return NoFileAnswer::NewFile;
        return answer == "open" ? NoFileAnswer::OpenFile : NoFileAnswer::Cancel;
    }
    void ShowStatus(const std::string& text) override { Log("status " + text); }

private:
    void Log(const std::string& call) { std::cout << call << '\n'; }
    static const char* PageName(InputField field)
    {
        for (const auto& [name, named] : kPageFields) {
            if (named == field)
                return name;
        }
        return field == InputField::CapForm ? "capForm"
            : field == InputField::Grade    ? "grade"
                                            : "edition";
    }
    //! "ok|cancel FORM GRADE EDITION STEEL FIELD=TEXT...", the texts over those the dialog
    //! shows for designCase.
    InputAnswer NextInputAnswer(const DesignCase& designCase)
    {
        std::istringstream words(Next("input"));
        InputAnswer answer;
        std::string action;
        int edition = 0;
        words >> action >> answer.capForm >> answer.gradeIndex >> edition >> answer.steelIndex;
        answer.ok = action == "ok";
        answer.edition = edition == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
        for (const auto& [name, field] : kPageFields)
            answer.texts[field] = InputText(designCase.*InputMember(field));
        for (std::string typed; words >> typed;) {
            const std::string name = typed.substr(0, typed.find('='));
            for (const auto& [pageName, field] : kPageFields) {
                if (name == pageName)
                    answer.texts[field] = typed.substr(typed.find('=') + 1);
            }
        }
        return answer;
    }
    static constexpr std::pair<const char*, InputField> kPageFields[]
        = { { "d", InputField::PileSize }, { "spacingRatio", InputField::SpacingRatio },
              { "edgeRatio", InputField::EdgeRatio }, { "b", InputField::ColumnWidth },
              { "h", InputField::ColumnHeight }, { "R", InputField::PileForce },
              { "F", InputField::ColumnForce }, { "Mx", InputField::MomentX },
              { "My", InputField::MomentY }, { "as", InputField::BarCover } };
    //! The next answer queued, its leading word (for choose and offer) taken off; none left
    //! answers as Cancel or No.
    std::string Next(const std::string& kind)
    {
        if (answers.empty())
            return "";
        std::string answer = answers.front();
        answers.pop_front();
        if (!kind.empty() && answer.starts_with(kind + ' '))
            answer.erase(0, kind.size() + 1);
        return answer;
    }
};

DesignCase ReadCase(std::istringstream& words)
{
    DesignCase c;
    int pile = 0;
    int edition = 0;
    words >> pile >> c.capForm >> c.gradeIndex >> c.d >> c.spacingRatio >> c.edgeRatio >> c.b >> c.h
        >> c.R >> edition >> c.F;
    c.pileKind = pile == 888 ? PileKind::Round : PileKind::Square;
    c.edition = edition == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
    return c;
}

//! The case as "case KIND FORM GRADE EDITION STEEL", then d, D/d, c/d, b, h, R, F, Mx, My,
//! a_s as the bits of their doubles, which the page prints alike.
void PrintCase(const DesignCase& c)
{
    std::cout << "case " << static_cast<int>(c.pileKind) << ' ' << c.capForm << ' ' << c.gradeIndex
              << ' ' << (c.edition == CodeEdition::Jgj94_2008 ? 2008 : 1994) << ' ' << c.steelIndex
              << std::hex << std::setfill('0');
    for (const double value :
        { c.d, c.spacingRatio, c.edgeRatio, c.b, c.h, c.R, c.F, c.Mx, c.My, c.as })
        std::cout << ' ' << std::setw(16) << std::bit_cast<std::uint64_t>(value);
    std::cout << std::dec << '\n';
}

bool ChangeFile(const std::string& command, std::istringstream& words)
{
    std::string name;
    words >> name;
    if (command == "remove")
        return std::filesystem::remove(name);
    std::string text;
    if (command == "text")
        std::getline(words >> std::ws, text);
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

bool Run(CKelmoraDoc& document, LoggingUi& ui, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "answer") {
        std::string answer;
        std::getline(words >> std::ws, answer);
        ui.answers.push_back(answer);
    } else if (command == "new" || command == "open" || command == "close") {
        document.OnCommand(command == "new" ? kIdResultFileNew
                : command == "open"         ? kIdResultFileOpen
                                            : kIdResultFileClose);
    } else if (command == "pile" || command == "capform") {
        std::string kind;
        words >> kind;
        document.OnCommand(command == "capform" ? kIdCapForm
                : kind == "round"               ? kIdPileRound
                                                : kIdPileSquare);
        PrintCase(document.CurrentCase());
    } else if (command == "reopen") {
        std::string name;
        words >> name;
        if (std::filesystem::exists(name))
            document.OpenResultFile(name);
    } else if (command == "case") {
        document.LoadCase(ReadCase(words));
    } else if (command == "calculate") {
        document.OnCommand(kIdRunCalculation);
    } else if (command == "empty" || command == "text" || command == "remove") {
        return ChangeFile(command, words);
    } else {
        return command.empty();
    }
    return true;
}

void PrintFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::ifstream file(name, std::ios::binary);
        const std::string bytes { std::istreambuf_iterator<char>(file), {} };
        std::cout << "file " << name << ' ' << std::hex << std::setfill('0');
        for (const unsigned char byte : bytes)
            std::cout << std::setw(2) << static_cast<int>(byte);
        std::cout << std::dec << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::ifstream script(argc == 2 ? argv[1] : "");
    if (!script) {
        std::cerr << "usage: document_reference SCRIPT\n";
        return 2;
    }
    LoggingUi ui;
    {
        CKelmoraDoc document(ui);
        for (std::string line; std::getline(script, line);) {
            if (!Run(document, ui, line)) {
                std::cerr << "document_reference: cannot run \"" << line << "\"\n";
                return 2;
            }
        }
    }
    PrintFiles();
    return 0;
}
