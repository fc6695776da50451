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

    // What the document did, in order: "input", "result", "message", "redraw", "choose".
    std::vector<std::string> calls;
    std::vector<PileKind> inputKinds;
    std::vector<CapResultRecord> shownResults; //!< as each results dialog opened
    std::vector<std::string> messages;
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
    std::optional<std::string> ChooseResultFile() override
    {
        calls.push_back("choose");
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
