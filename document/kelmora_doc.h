// The one design document: the inputs of both pile kinds, the last result, the results file
// and the commands that work on them.
#pragma once

#include "document/result_store.h"
#include "document/ui_operations.h"
#include "document/ui_text.h"
#include "engine/design_case.h"

#include <memory>
#include <optional>
#include <string>

//! Command ids of the menu and accelerators, fixed by the resources.
inline constexpr int kIdPileRound = 32771;
inline constexpr int kIdPileSquare = 32772;
inline constexpr int kIdCapForm = 32773;
inline constexpr int kIdRunCalculation = 32774;
inline constexpr int kIdResultFileNew = 57600;
inline constexpr int kIdResultFileOpen = 57601;
inline constexpr int kIdResultFileClose = 57602;

//! The message for a result saved while no results file is open.
inline constexpr const char* kNoResultFileMessage
    = UI_TEXT_NOOP("CKelmoraDoc", "未给定文件名，请选择菜单“文件”");
//! The message for a JGJ 94-2008 result the engineer asked to save in the results file.
inline constexpr const char* kCurrentCodeNotInResultFileMessage = UI_TEXT_NOOP("CKelmoraDoc",
    "按JGJ 94-2008的计算结果不写入结果文件：结果文件的行只记原算法（JGJ 94-94）的结果。"
    "请用“导出计算书”保存本次计算。");

class CKelmoraDoc {
public:
    //! A new document: default inputs for both kinds, round piles, no results file. Its
    //! results files are files on disk.
    explicit CKelmoraDoc(DocumentUi& ui);
    //! The same, its results files in store (which must outlive the document).
    CKelmoraDoc(DocumentUi& ui, ResultStore& store);
    ~CKelmoraDoc(); //!< closes an open results file
    CKelmoraDoc(const CKelmoraDoc&) = delete;
    CKelmoraDoc& operator=(const CKelmoraDoc&) = delete;

    //! Runs the command with the given id; false for an id the document does not carry.
    bool OnCommand(int id);

    void OnPileRound();
    void OnPileSquare();
    void OnCapForm();
    void RunCalculation();
    void OnResultFileNew();
    void OnResultFileOpen();
    void OnResultFileClose();

    //! Continues the results file at path as Open does once the file is chosen: after its
    //! last byte, an empty one after the header, a missing one created with the header.
    void OpenResultFile(const std::string& path);

    //! Makes designCase the current case: its pile kind current and both kinds' inputs its
    //! inputs, so that choosing the other pile kind changes only the kind. Asks for a redraw.
    void LoadCase(const DesignCase& designCase);
    //! Makes round and square the inputs of the two pile kinds and kind the current one, as
    //! the page keeps the document across a reload. Asks for a redraw.
    void LoadCases(const DesignCase& round, const DesignCase& square, PileKind kind);
    //! The depth [m] the next calculations evaluate at instead of the governing one (the
    //! chosen depth of a project's cap), or nothing. A depth the bars of the case cannot be
    //! computed for is passed over, as the results dialog would refuse it.
    void SetPresetDepth(std::optional<double> h0) { m_presetDepth = h0; }
    //! Makes the last result the current case's at the preset depth (or its governing depth),
    //! as the calculation would show it first, without the results dialog: the sheet and the
    //! plan's bars then show a project's cap as it is now, also after an undo or redo. No
    //! last result when the calculation would refuse the case. Asks for a redraw.
    void TakeCurrentResult();
    //! Whether Cancel in the input dialog gives the case back as it was when the dialog
    //! opened (a project's cap, which Cancel leaves as it was), instead of keeping a cap form
    //! clicked and the values an OK refused partway had read, as the single case does.
    void SetCancelRestoresCase(bool restores) { m_bCancelRestoresCase = restores; }

    //! 888 round, 900 square (any value but 888 counts as square).
    int PileKindCode() const { return m_nPileKind; }
    PileKind CurrentPileKind() const;
    //! The design case of the current pile kind, which the plan view draws.
    const DesignCase& CurrentCase() const;
    const DesignCase& RoundCase() const { return m_roundCase; }
    const DesignCase& SquareCase() const { return m_squareCase; }
    //! The result last shown in the results dialog, with the inputs it came from.
    const CapResultRecord& LastResult() const { return m_result; }
    //! True once a calculation has been shown in the results dialog.
    bool HasResult() const { return m_bHasResult; }
    bool IsFileOpen() const { return m_bFileOpen; }
    const std::string& FilePath() const { return m_strFilePath; }
    //! Result rows in the open results file, those it held when opened and those saved since.
    int FileRowCount() const { return m_nFileRows; }

private:
    CKelmoraDoc(DocumentUi& ui, std::unique_ptr<ResultStore> ownStore);
    static DesignCase DefaultCase(PileKind kind);
    DesignCase& CurrentCaseForEdit();
    //! The current case evaluated as the next calculation shows it into record, or why the
    //! calculation refuses the case (record is then unspecified).
    std::optional<std::string> EvaluateCurrentCase(CapResultRecord& record) const;
    //! The file dialog of New and Open: on a choice, records the path and closes the open
    //! file; false on Cancel, with nothing changed. New first asks before a file that holds
    //! anything but the header is emptied; No counts as Cancel.
    bool ChooseAndCloseResultFile(ResultFileChoice purpose);
    //! True when the file at path may be emptied: it holds nothing to lose, or the engineer
    //! has said so.
    bool ConfirmEmptying(const std::string& path);
    //! With no results file open, offers to start or continue one until a file is open or
    //! the engineer cancels; true when a file is open.
    bool OfferResultFile();
    //! Closes an open results file; the state is closed afterwards even when the close fails.
    void CloseResultFile();
    //! Creates or empties the file at m_strFilePath and writes the header; open only on
    //! success.
    void CreateResultFile();
    //! Opens the file at m_strFilePath to continue it, as OpenResultFile says.
    void ContinueResultFile();
    //! Writes one row and says in the status bar where it went, or tells the engineer that
    //! it was not saved.
    void AppendResultRow(const std::string& row);
    //! Saves the last result as the results dialog's OK does: its row into the results file,
    //! a file offered first when none is open; a JGJ 94-2008 result is said to have no row.
    void SaveLastResult();

    DocumentUi& m_ui;
    std::unique_ptr<ResultStore> m_ownStore; //!< the files on disk, unless a store was given
    ResultStore& m_store;
    bool m_bFileOpen = false;
    std::string m_strFilePath;
    int m_nFileRows = 0;
    CapResultRecord m_result { DefaultCase(PileKind::Round), {} };
    bool m_bHasResult = false;
    std::optional<double> m_presetDepth;
    bool m_bCancelRestoresCase = false;
    DesignCase m_squareCase = DefaultCase(PileKind::Square);
    DesignCase m_roundCase = DefaultCase(PileKind::Round);
    int m_nPileKind = static_cast<int>(PileKind::Round);
};
