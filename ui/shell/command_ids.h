// Command ids the shell carries itself, and the interface of a command handler.
#pragma once

//! Fixed by the resources; the document's own ids are in document/kelmora_doc.h.
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdAppExit = 57665;

//! The output menu's commands: free ids after the document's 32771 to 32774.
inline constexpr int kIdExportSheet = 32775;
inline constexpr int kIdPrintSheet = 32776;
inline constexpr int kIdExportPlan = 32777;
//! The user guide (F1).
inline constexpr int kIdHelpGuide = 32778;

//! The project commands of the File menu; the recent projects take consecutive ids.
inline constexpr int kIdProjectNew = 32780;
inline constexpr int kIdProjectOpen = 32781;
inline constexpr int kIdProjectSave = 32782;
inline constexpr int kIdProjectSaveAs = 32783;
inline constexpr int kIdRecentProjects = 32784; //!< the submenu of recent projects
inline constexpr int kIdRecentProjectFirst = 32790;

//! The project menu: undo and redo of every project edit, and the cap commands.
inline constexpr int kIdEditUndo = 32800;
inline constexpr int kIdEditRedo = 32801;
inline constexpr int kIdCapAdd = 32802;
inline constexpr int kIdCapDuplicate = 32803;
inline constexpr int kIdCapRename = 32804;
inline constexpr int kIdCapDelete = 32805;
inline constexpr int kIdCapMoveUp = 32806;
inline constexpr int kIdCapMoveDown = 32807;
inline constexpr int kIdShowSchedule = 32808;

//! The project's outputs in the output menu.
inline constexpr int kIdExportScheduleCsv = 32810;
inline constexpr int kIdExportSchedulePdf = 32811;
inline constexpr int kIdExportBook = 32812;
inline constexpr int kIdPrintBook = 32813;
inline constexpr int kIdExportProjectDxf = 32814;

//! The view menu: the bottom bars over the plan, on or off; the plan's zoom.
inline constexpr int kIdViewBars = 32820;
inline constexpr int kIdViewZoomIn = 32821;
inline constexpr int kIdViewZoomOut = 32822;
inline constexpr int kIdViewZoomFit = 32823;
inline constexpr int kIdViewZoomActual = 32824;

//! Anything that carries menu and accelerator commands.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    //! Runs the command; false for an id this target does not carry.
    virtual bool OnCommand(int id) = 0;
};
