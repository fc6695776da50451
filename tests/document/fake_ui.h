// A DocumentUi that answers as a scripted user would and records every call, so that
// document tests run without any widget.
#pragma once

#include "document/ui_operations.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class FakeUi : public DocumentUi {
public:
    // What the user does. The edit functions stand for typing into a dialog before the
    // button is pressed.
    int inputAnswer = kIdOk;
    std::function<void(DesignCase&)> editInputs;
    int resultAnswer = kIdCancel;
    std::function<void(CapResultRecord&)> editResult;
    //! One answer per file dialog, in order; nothing stands for Cancel.
    std::deque<std::optional<std::string>> fileChoices;

    // What the document did, in order: "input", "result", "message", "redraw", "choose".
    std::vector<std::string> calls;
    std::vector<PileKind> inputKinds;
    std::vector<CapResultRecord> shownResults; //!< as each results dialog opened
    std::vector<std::string> messages;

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
        if (fileChoices.empty()) {
            ADD_FAILURE() << "the document opened a file dialog the test did not expect";
            return std::nullopt;
        }
        std::optional<std::string> choice = fileChoices.front();
        fileChoices.pop_front();
        return choice;
    }
};
