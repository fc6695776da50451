// Command ids the shell carries itself, and the interface of a command handler.
#pragma once

//! Fixed by the resources; the document's own ids are in document/kelmora_doc.h.
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdAppExit = 57665;

//! The output menu's commands: free ids after the document's 32771 to 32774.
inline constexpr int kIdExportSheet = 32775;
inline constexpr int kIdPrintSheet = 32776;
inline constexpr int kIdExportPlan = 32777;

//! Anything that carries menu and accelerator commands.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    //! Runs the command; false for an id this target does not carry.
    virtual bool OnCommand(int id) = 0;
};
