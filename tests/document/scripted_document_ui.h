// The one scripted stand-in for the document's user-interface operations: it answers as a
// user would, as the test scripts it, and records every call, so that document, view and
// shell tests run the document without its dialogs.
#pragma once

#include "document/ui_operations.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedDocumentUi : public DocumentUi {
public:
    // What the user does. The edit functions stand for typing into a dialog before its
    // button is pressed.
    int inputAnswer = kIdOk;
    std::function<void(DesignCase&)> editInputs;
    int resultAnswer = kIdCancel;
    std::function<void(CapResultRecord&)> editResult;
    //! One answer per file dialog, in order; nothing stands for Cancel.
    std::deque<std::optional<std::string>> fileChoices;
    //! The answer to every file dialog once fileChoices is used up, for a user who always
    //! picks the same file; without it such a dialog counts as unexpected.
    std::optional<std::string> everyFileChoice;
    //! One answer per Yes/No question, in order; with none left the user answers No.
    std::deque<bool> yesNoAnswers;
    //! One answer per offer of a results file, in order; with none left, Cancel.
    std::deque<NoFileAnswer> noFileAnswers;

    // What the document did, in order: "input", "result", "message", "redraw", "choose",
    // "ask" (a Yes/No question), "offer" (the no-file message with its choices), "status".
    std::vector<std::string> calls;
    std::vector<PileKind> inputKinds;
    std::vector<CapResultRecord> shownResults; //!< as each results dialog opened
    //! The texts of message boxes, the offers of a results file among them.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<ResultFileChoice> fileDialogPurposes;
    std::vector<std::string> statuses;
    //! File dialogs the script had no answer for; they answered Cancel.
    int unexpectedFileDialogs = 0;

    //! How often the document made the call ("redraw", "result" …).
    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    int ShowInputDialog(PileKind kind, DesignCase& designCase) override
    {
        calls.push_back("input");
        inputKinds.push_back(kind);
        if (editInputs)
            editInputs(designCase);
        return inputAnswer;
    }
    int ShowResultDialog(CapResultRecord& record) override
    {
        calls.push_back("result");
        shownResults.push_back(record);
        if (editResult)
            editResult(record);
        return resultAnswer;
    }
    void ShowMessage(const std::string& text) override
    {
        calls.push_back("message");
        messages.push_back(text);
    }
    void RedrawPlan() override { calls.push_back("redraw"); }
    bool AskYesNo(const std::string& question) override
    {
        calls.push_back("ask");
        questions.push_back(question);
        if (yesNoAnswers.empty())
            return false;
        const bool yes = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return yes;
    }
    NoFileAnswer AskForResultFile(const std::string& message) override
    {
        calls.push_back("offer");
        messages.push_back(message);
        if (noFileAnswers.empty())
            return NoFileAnswer::Cancel;
        const NoFileAnswer answer = noFileAnswers.front();
        noFileAnswers.pop_front();
        return answer;
    }
    void ShowStatus(const std::string& text) override
    {
        calls.push_back("status");
        statuses.push_back(text);
    }
    std::optional<std::string> ChooseResultFile(ResultFileChoice purpose) override
    {
        calls.push_back("choose");
        fileDialogPurposes.push_back(purpose);
        if (!fileChoices.empty()) {
            std::optional<std::string> choice = fileChoices.front();
            fileChoices.pop_front();
            return choice;
        }
        if (everyFileChoice)
            return everyFileChoice;
        ++unexpectedFileDialogs;
        return std::nullopt;
    }
};
