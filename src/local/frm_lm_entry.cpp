/*
 * Lists the RR documents of one date and branch and writes them as local manifest lines in one go.
 * The date comes first, then the branch picked in a lookup window, then Show, the manifest date
 * and the save. The lookup hands its choice back through the shared gLookupValue1. The save works
 * from the dates and the branch box, not from the grid, so the list is for viewing only. After a
 * successful save the lookup opens again for the next branch of the same date.
 */
#include "local/frm_lm_entry.h"

#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "local/rr_local_manifest.h"
#include "platform/ui/application.h"
#include "runsheet/entry/box_values.h"
#include "shell/server_values.h"

#include <array>

namespace despatchly::local {

using namespace common;
using reports::GridColumn;
using reports::OnKeyDown;

namespace {

// The headings of the empty grid. A list with documents replaces them with the field names of the
// query.
constexpr std::array<GridColumn, 5> kEmptyColumns = {
    {{"S.No", 700}, {"Origin", 1200}, {"Consign No", 2100}, {"Doc Status", 1800}, {"Reason", 1800}}};

// Each pair is removed with nothing put in its place, so two lines AB and CD become ABCD. The
// search starts from the beginning every time, which also catches a pair formed by a removal. A
// lone carriage return or line feed stays.
std::string withoutLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

} // namespace

frmLMEntry::frmLMEntry(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmLMEntry"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpTranDate(add<ui::DatePicker>("dtpTranDate")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      dtpLMDate(add<ui::DatePicker>("dtpLMDate")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    // The server's date is fetched when the form loads, not when it is built.
    onLoad = [this] {
        dtpTranDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
        cmdSave.setEnabled(true);
    };
}

void frmLMEntry::LayOut() {
    setCaption("Local Manifest Entry - RR Documents");
    fixSizeCentred(9600, 8300);
    lblTitle.setCaption("Local Manifest Entry (RR documents)");
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 9120, 360);
    struct Row {
        const char* label;
        const char* caption;
        ui::Control* field;
        int left;
        int width;
    };
    for (ui::DatePicker* picker : {&dtpTranDate, &dtpLMDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    const Row rows[] = {{"lblTranDate", "Non Delivery Date", &dtpTranDate, 240, 1700},
                        {"lblBranch", "Branch", &txtBranch, 4200, 1400}};
    // A field starts 1800 to the right of its label. The branch label at 4200 puts its box at 6000
    // to 7400, just short of the find button at 7440.
    for (const Row& row : rows) {
        add<ui::Label>(row.label).setCaption(row.caption);
        get<ui::Label>(row.label).move(row.left, 900, 1800, 285);
        row.field->move(row.left + 1800, 870, row.width, 330);
    }
    txtBranch.setMaxLength(10);
    cmdFind.setCaption("...");
    cmdFind.move(7440, 870, 400, 330);
    cmdShow.setCaption("&Show");
    cmdShow.move(7980, 810, 1300, 420);
    msgGrid.move(240, 1440, 9120, 4800);
    add<ui::Label>("lblLMDate").setCaption("Local MF Date");
    get<ui::Label>("lblLMDate").move(240, 6540, 1800, 285);
    dtpLMDate.move(2040, 6510, 1700, 330);
    cmdSave.setCaption("&Insert Local MF");
    cmdSave.move(4200, 6450, 2000, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(6480, 6450, 1500, 450);
    FormatRrGrid();
}

void frmLMEntry::Wire() {
    OnKeyDown(dtpTranDate, {{ui::key::Return,
                             [this] {
                                 // Return proposes the day after the non-delivery date as the
                                 // manifest date. It replaces a manifest date chosen earlier.
                                 dtpLMDate.setValue(dtpTranDate.value() + std::chrono::days{1});
                                 cmdFind.setFocus();
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    // Return reaches the save button only with the dates in order; otherwise DatesInOrder has
    // already put the focus back on this box.
    OnKeyDown(dtpLMDate, {{ui::key::Return,
                           [this] {
                               if (!DatesInOrder())
                                   return;
                               cmdSave.setEnabled(true);
                               cmdSave.setFocus();
                           }},
                          {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdFind.onClick = [this] { guarded([this] { FindBranch(); }); };
    cmdShow.onClick = [this] { guarded([this] { ShowRrDocuments(); }); };
    cmdSave.onClick = [this] { Save(); };
    cmdExit.onClick = [this] { unload(); };
}

std::string frmLMEntry::Branch() const { return Trim(txtBranch.text()); }

// Offers only the branches that have documents received on the chosen date. The branch box is
// emptied first, so closing the window without a choice leaves no branch.
void frmLMEntry::FindBranch() {
    // The lookup values are shared by the program. Without clearing them, an earlier choice would
    // pass for a new one when nothing is picked.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    txtBranch.setText("");
    frmHelp3 help(app());
    help.GridExecute("SELECT DISTINCT BranchCode FROM Run_NonDel_Received_Details WHERE Received_Date = ? "
                     "ORDER BY BranchCode",
                     {dateOf(dtpTranDate)}, "BranchCode", "", "", "Branch Master", "Branch Code", "", "",
                     "Run_NonDel_Received_Details");
    if (Trim(gLookupValue1).empty())
        return;
    txtBranch.setText(Trim(gLookupValue1));
    cmdShow.setFocus();
}

// Puts the grid back to its headings and two blank rows.
void frmLMEntry::FormatRrGrid() {
    reports::LayoutGrid(msgGrid, kEmptyColumns);
    msgGrid.setVisible(true);
    msgGrid.setRows(3);
}

void frmLMEntry::ShowRrDocuments() {
    // Reset before the query, so that a date and branch without documents do not leave the
    // previous list on the screen.
    FormatRrGrid();
    const db::Recordset documents = RrDocuments(*gMainConnection, dateOf(dtpTranDate), Branch());
    if (documents.eof()) {
        app().msgBox("There is No Records", ui::MsgIcon::Information);
        cmdFind.setFocus();
        return;
    }
    msgGrid.setVisible(true);
    msgGrid.setEnabled(true);
    msgGrid.clear();
    // One heading row and one row for the first document.
    msgGrid.setRows(2);
    msgGrid.setCols(static_cast<int>(documents.fieldCount()));
    for (std::size_t col = 0; col < documents.fieldCount(); ++col)
        msgGrid.setTextMatrix(0, static_cast<int>(col), documents.fieldName(col));
    // The grid is kept one row ahead of the data, so the next row exists before it is written.
    // Three documents fill rows 1 to 3 and leave 5 rows in all, the last one blank.
    int row = 1;
    for (const std::vector<db::Value>& document : documents.rows()) {
        for (std::size_t col = 0; col < document.size(); ++col)
            msgGrid.setTextMatrix(row, static_cast<int>(col), withoutLineBreaks(document[col].asText()));
        msgGrid.setRows(++row + 1);
    }
    dtpLMDate.setFocus();
}

// Equal dates pass.
bool frmLMEntry::DatesInOrder() {
    if (dtpTranDate.date() <= dtpLMDate.date())
        return true;
    app().msgBox("Check Non delivery Date/ Local MF Date", ui::MsgIcon::Information);
    dtpLMDate.setFocus();
    return false;
}

// The dates are tested again here because the button can be pressed without going through Return
// in the date box. The question comes only after they pass.
void frmLMEntry::Save() {
    if (!DatesInOrder())
        return;
    if (app().msgBox("Do You Want to Save", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
        return;
    guarded([this] { GenerateRrLocalManifest(); });
}

void frmLMEntry::GenerateRrLocalManifest() {
    // A blank branch counts as nothing written and does not touch the database, so it gets the
    // same message as a branch without documents. The local:: is needed because the method of the
    // same name hides the free function, and without it the call would look for the method.
    const int written = Branch().empty() ? 0
                                         : local::GenerateRrLocalManifest(*gMainConnection, dateOf(dtpTranDate),
                                                                          dateOf(dtpLMDate), Branch(), gMachineId,
                                                                          gUserName, shell::GetServerDate());
    if (written == 0) {
        app().msgBox("There is No Records to Insert Local Manifest. Kindly check LM Date or Non Del. Date",
                     ui::MsgIcon::Information);
        dtpTranDate.setFocus();
        return;
    }
    app().msgBox("Successfully inserted " + std::to_string(written) + " Records", ui::MsgIcon::None);
    txtBranch.setText("");
    // The non-delivery date is still set, so the lookup shows the branches of that same date.
    FindBranch();
}

} // namespace despatchly::local
