// What the desktop's document writes for a session of commands: the results file the browser
// edition's download must equal byte for byte. The dialogs answer as the script says, as the
// document tests' scripted user does; the document and the results file are the desktop's own.
//
//   session_reference SCRIPT      one command a line:
//     new PATH | open PATH | close
//     empty PATH                              (makes PATH an empty file, as from the computer)
//     pile round|square
//     input FORM GRADE d D/d c/d b h R        (GRADE: the row, 0 = C15)
//     calculate H0|- save|leave [ANSWER...]  (H0: the depth typed and recomputed first)
//       ANSWER: how each question for a results file (a save with none open) is answered,
//       new:PATH or open:PATH, the file dialog cancelled where PATH is empty; Cancel after.
// Prints every message the document shows, one a line.
#include "document/input_check.h"
#include "document/kelmora_doc.h"
#include "document/number_entry.h"
#include "document/result_depth.h"
#include "engine/design_evaluation.h"

#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

class ScriptedUi : public DocumentUi {
public:
    std::optional<std::string> nextFile;
    DesignCase nextInputs;
    std::string typedDepth = "-";
    bool save = false;

    int ShowInputDialog(PileKind kind, DesignCase& designCase) override
    {
        designCase = nextInputs;
        designCase.pileKind = kind;
        return kIdOk;
    }
    int ShowResultDialog(CapResultRecord& record) override
    {
        if (typedDepth != "-")
            Recompute(record);
        return save ? kIdOk : kIdCancel;
    }
    void ShowMessage(const std::string& text) override { std::cout << text << '\n'; }
    void RedrawPlan() override { }
    std::optional<std::string> ChooseResultFile(ResultFileChoice) override { return nextFile; }
    //! The page empties a file New names without asking: Yes.
    bool AskYesNo(const std::string&) override { return true; }
    //! The answers to the next questions for a results file, in order: New or Open, and the
    //! file then chosen (none: the file dialog cancelled).
    std::deque<std::pair<NoFileAnswer, std::optional<std::string>>> noFileAnswers;

    //! The message, then the next answer scripted; Cancel when there is none.
    NoFileAnswer AskForResultFile(const std::string& message) override
    {
        ShowMessage(message);
        if (noFileAnswers.empty())
            return NoFileAnswer::Cancel;
        const auto [answer, file] = noFileAnswers.front();
        noFileAnswers.pop_front();
        nextFile = file;
        return answer;
    }
    void ShowStatus(const std::string&) override { }

private:
    //! The results dialog's 确定: the typed depth, refused with its message as the dialog does.
    void Recompute(CapResultRecord& record)
    {
        if (const std::optional<std::string> problem = RecomputeAtDepth(record, typedDepth))
            ShowMessage(*problem);
    }
};

bool RunCommand(CKelmoraDoc& document, ScriptedUi& ui, std::istringstream& words)
{
    std::string command;
    words >> command;
    if (command == "new" || command == "open") {
        std::string path;
        words >> path;
        ui.nextFile = path;
        command == "new" ? document.OnResultFileNew() : document.OnResultFileOpen();
    } else if (command == "empty") {
        std::string path;
        words >> path;
        std::ofstream(path, std::ios::binary | std::ios::trunc);
    } else if (command == "close") {
        document.OnResultFileClose();
    } else if (command == "pile") {
        std::string kind;
        words >> kind;
        kind == "round" ? document.OnPileRound() : document.OnPileSquare();
    } else if (command == "input") {
        DesignCase& c = ui.nextInputs;
        words >> c.capForm >> c.gradeIndex >> c.d >> c.spacingRatio >> c.edgeRatio >> c.b >> c.h
            >> c.R;
        document.OnCapForm();
    } else if (command == "calculate") {
        std::string answer;
        words >> ui.typedDepth >> answer;
        ui.save = answer == "save";
        for (std::string file; words >> file;) {
            const bool isNew = file.starts_with("new:");
            file.erase(0, file.find(':') + 1);
            ui.noFileAnswers.emplace_back(isNew ? NoFileAnswer::NewFile : NoFileAnswer::OpenFile,
                file.empty() ? std::nullopt : std::optional<std::string>(file));
        }
        words.clear();
        document.RunCalculation();
        ui.noFileAnswers.clear();
    } else {
        return command.empty();
    }
    return static_cast<bool>(words);
}

} // namespace

int main(int argc, char** argv)
{
    std::ifstream script(argc == 2 ? argv[1] : "");
    if (!script) {
        std::cerr << "usage: session_reference SCRIPT\n";
        return 2;
    }
    ScriptedUi ui;
    CKelmoraDoc document(ui);
    for (std::string line; std::getline(script, line);) {
        std::istringstream words(line);
        if (!RunCommand(document, ui, words)) {
            std::cerr << "session_reference: cannot run \"" << line << "\"\n";
            return 2;
        }
    }
    return 0;
}
