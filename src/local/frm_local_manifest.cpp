#include "local/frm_local_manifest.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "local/local_code.h"
#include "local/local_manifest_lines.h"
#include "local/local_manifest_prints.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/screen_guard.h"
#include "shell/server_values.h"

namespace despatchly::local {

using namespace common;
using runsheet::BoxNumber;
using runsheet::Fixed;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kStatuses[] = {"Normal", "Open Condition", "Not Received", "Damaged", "WithOut Entry", "Return"};
constexpr const char* kDefaultWeight = "0.250";
constexpr int kLatestLines = 20;
constexpr int kGridRowsInView = 36;
constexpr int kNameWidth = 40;
constexpr int kCodeWidth = 10;

std::string listItem(const std::string& name, const std::string& code) {
    return runsheet::PadOrCut(name, kNameWidth) + " " + runsheet::PadOrCut(code, kCodeWidth);
}

int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }


} // namespace

frmLocalManifest::frmLocalManifest(ui::Application& app, gfx::Printers& printers)
    : Form(app, "frmLocalManifest"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      chkLock(add<ui::CheckBox>("chkLock")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      txtTotalDocs(add<ui::TextBox>("txtTotalDocs")),
      lblDisplay(add<ui::Label>("lblDisplay")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      chkDisplayAll(add<ui::CheckBox>("chkDisplayAll")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblPrintKey(add<ui::Label>("lblPrintKey")),
      lblLockKey(add<ui::Label>("lblLockKey")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdComplete(add<ui::CommandButton>("cmdComplete")),
      cmdSplPrint(add<ui::CommandButton>("cmdSplPrint")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraEdit(add<ui::Frame>("fraEdit")),
      dtpEditDate(add<ui::DatePicker>("dtpEditDate")),
      txtEditConNo(add<ui::TextBox>("txtEditConNo")),
      txtEditBranch(add<ui::TextBox>("txtEditBranch")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")),
      printers_(printers) {
    LayOut();
    Wire();
    ClearEntryScreen();
    EnableEntryFields(false);
    lstBranchName.setVisible(false);
    fraIndicator.setVisible(false);
    fraEdit.setVisible(false);
    for (const char* status : kStatuses)
        cboStatus.addItem(status);
}

// The header and entry fields in one column, the serial and total beside
// them, the branch list to their right, the grid and the buttons below.
void frmLocalManifest::LayOut() {
    setCaption("Local Manifest Entry (HO-Branch)");
    move(0, 0, 15900, 9000);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 4200, 375);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    txtBranchName.setMaxLength(15);
    txtRemarks.setMaxLength(15);
    txtWeight.setMaxLength(15);
    cboStatus.setStyle(ui::ComboStyle::DropDownList);
    chkLock.setCaption("&Remarks Lock");
    constexpr int kRowHeight = 400, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblDate", "Date", &dtpManifestDate, 1600},
        {"lblBranchName", "Branch Name", &txtBranchName, 2400},
        {"lblBranchCodeCaption", "Branch Code", &lblBranchCode, 1600},
        {"lblRemarks", "Remarks", &txtRemarks, 2400, &chkLock, 1700},
        {"lblStatus", "Status", &cboStatus, 2400},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
        {"lblWeight", "Weight", &txtWeight, 1200},
    };
    const PlacedRows placed = PlaceFieldRows(*this, {240, 1560, kRowHeight, kBoxHeight}, 600, fields);
    const FieldRow totals[] = {
        {"lblSerialNo", "Serial No.", &lblSerialNoValue, 1000},
        {"lblTotalDocs", "Total Docs", &txtTotalDocs, 1000},
    };
    PlaceFieldRows(*this, {6300, 7500, kRowHeight, kBoxHeight}, 600, totals);
    lstBranchName.setFontName("Courier New");
    lblPrintKey.setCaption("F6 - Print");
    lblPrintKey.move(6300, 1440, 2000, 285);
    lblLockKey.setCaption("F4- Remarks Lock/Release");
    lblLockKey.move(8400, 1440, 2700, 285);
    lstBranchName.move(6300, 1800, 4800, 1560);
    LayOutEditFrame(11280, 600);
    int top = placed.bottom + 60;
    lblDisplay.setForeColor(0x0000C0);
    lblDisplay.move(240, top, 10800, 300);
    top += 360;
    fraIndicator.move(240, top, 10800, 420);
    int left = 120;
    for (auto [label, caption] : {std::pair{&lblSelectGrid, "F3 - Select Grid"}, {&lblEdit, "F2 - Edit"},
                                  {&lblDelete, "F5 - Delete"}, {&lblEscape, "Esc - Cancel"}}) {
        label->setContainer(&fraIndicator);
        label->setCaption(caption);
        label->move(left, 120, 2200, 255);
        left += 2400;
    }
    top += 480;
    msgGrid.move(240, top, 10800, 3000);
    top += 3060;
    chkDisplayAll.setCaption("Display All");
    chkDisplayAll.move(240, top, 1800, 300);
    top += 420;
    left = 240;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdComplete, "&Detail Print"},
                                   {&cmdSplPrint, "&Spl Docs Print"}, {&cmdEdit, "E&dit"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, top, 1800, 450);
        left += 2040;
    }
}

// The branch move: its three fields and buttons in a frame of their own.
void frmLocalManifest::LayOutEditFrame(int left, int top) {
    fraEdit.move(left, top, 4380, 2400);
    dtpEditDate.setFormat(ui::DateFormat::Custom);
    dtpEditDate.setCustomFormat("dd-MMM-yyyy");
    const FieldRow rows[] = {
        {"lblEditDate", "LMF Date", &dtpEditDate, 1600},
        {"lblEditConNo", "Con. No.", &txtEditConNo, 1800},
        {"lblEditBranch", "Branch Code", &txtEditBranch, 1400, &cmdFind, 400},
    };
    const int bottom = PlaceFieldRows(*this, {120, 1440, 420, 330, &fraEdit}, 300, rows).bottom;
    cmdFind.setCaption("...");
    cmdUpdate.setContainer(&fraEdit);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.move(600, bottom + 120, 1400, 420);
    cmdCancel.setContainer(&fraEdit);
    cmdCancel.setCaption("&Cancel");
    cmdCancel.move(2200, bottom + 120, 1400, 420);
}

void frmLocalManifest::Wire() {
    ui::Application& application = app();
    onActivate = [this] {
        // Focusing New activates the window again while a closing look-up
        // window still heads the modal stack; that second activation has
        // nothing left to do.
        if (activating_)
            return;
        activating_ = true;
        if (gDocKind == "LOCAL")
            lblTitle.setCaption("Local Manifest Entry");
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        activating_ = false;
    };
    cmdNew.onClick = runsheet::Guarded(application, [this] { StartManifest(); });
    cmdExit.onClick = [this] { unload(); };
    cmdComplete.onClick = runsheet::Guarded(application, [this] { PrintComplete(false); });
    cmdSplPrint.onClick = runsheet::Guarded(application, [this] { PrintComplete(true); });
    dtpManifestDate.onKeyDown = [this, &application](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        } else if (key == ui::key::Return) {
            key = 0;
            runsheet::RunGuarded(application, [this] { FixManifestDate(); });
        }
    };
    lstBranchName.onKeyDown = [this, &application](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            txtBranchName.setEnabled(true);
            txtBranchName.setFocus();
        } else if (key == ui::key::Return) {
            key = 0;
            runsheet::RunGuarded(application, [this] { ChooseListedBranch(); });
        }
    };
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtConsignmentNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtBranchName.onKeyPress = [](int& key) {
        key = upperKey(key);
        const bool passes = (key >= 65 && key <= 122) || key == ' ' || key == ui::ascii::Back ||
                            key == ui::ascii::Return || key == ui::ascii::Escape;
        if (!passes)
            key = 0;
    };
    txtBranchName.onKeyDown = [this, &application](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            txtBranchName.setText("");
            EnableEntryFields(false);
            cmdNew.setEnabled(true);
            cmdNew.setFocus();
        } else if (key == ui::key::F3 || (key == ui::key::Return && TrimBlanks(txtBranchName.text()).empty())) {
            key = 0;
            runsheet::RunGuarded(application, [this] {
                lstBranchName.setVisible(true);
                lstBranchName.setEnabled(true);
                if (LoadBranchList())
                    lstBranchName.setFocus();
                else
                    unload();
            });
        } else if (key == ui::key::Return) {
            key = 0;
            runsheet::RunGuarded(application, [this] { BranchByName(); });
        }
    };
    WireEntryKeys();
    WireGrid();
    WireEditFrame();
}

void frmLocalManifest::WireEntryKeys() {
    ui::Application& application = app();
    txtRemarks.onKeyPress = [](int& key) { key = upperKey(key); };
    txtRemarks.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            ShowLegend(false);
            cboStatus.setListIndex(0);
            txtConsignmentNo.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            chkLock.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        }
    };
    chkLock.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtRemarks.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        }
    };
    cboStatus.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtConsignmentNo.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            txtRemarks.setFocus();
        }
    };
    txtConsignmentNo.onKeyPress = [this, &application](int& key) {
        key = FilterCodeKey(txtConsignmentNo, key, 20);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        runsheet::RunGuarded(application, [this] { Scan(); });
    };
    txtConsignmentNo.onKeyDown = [this, &application](int& key, int) {
        switch (key) {
        case ui::key::Up:
            key = 0;
            fraIndicator.setVisible(false);
            cboStatus.setFocus();
            break;
        case ui::key::Escape:
            key = 0;
            CancelEntry();
            break;
        case ui::key::F1:
            key = 0;
            runsheet::RunGuarded(application, [this] {
                fraIndicator.setVisible(false);
                ClearEntryScreen();
                EnableEntryFields(true);
                cmdNew.setEnabled(false);
                FormatManifestGrid();
                dtpManifestDate.setFocus();
            });
            break;
        case ui::key::F3:
            key = 0;
            if (listedLines_ > 0)
                SelectGrid();
            break;
        case ui::key::F6:
            key = 0;
            runsheet::RunGuarded(application, [this] { PrintSummary(); });
            break;
        case ui::key::F4:
            key = 0;
            if (chkLock.value() != ui::CheckState::Grayed)
                chkLock.setChecked(!chkLock.checked());
            break;
        default:
            break;
        }
    };
    txtWeight.onKeyDown = [this, &application](int& key, int) {
        if (key != ui::key::Return)
            return;
        key = 0;
        if (TrimBlanks(txtWeight.text()).empty() || BoxNumber(txtWeight.text()) == 0) {
            application.msgBox("Enter Weight", ui::MsgIcon::None, {}, ui::MsgButtons::AbortRetryIgnore);
            txtWeight.setText(kDefaultWeight);
            txtWeight.setFocus();
            return;
        }
        txtRemarks.setFocus();
    };
}

db::DateTime frmLocalManifest::ManifestDate() const {
    return runsheet::FromLocal(dtpManifestDate.value()).dateOnly();
}

std::string frmLocalManifest::BranchCode() const { return TrimBlanks(lblBranchCode.caption()); }

void frmLocalManifest::ClearEntryScreen() {
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtConsignmentNo, &txtWeight, &txtTotalDocs,
                             &txtEditConNo, &txtEditBranch})
        box->setText("");
    lblSerialNoValue.setCaption("");
    lblBranchCode.setCaption("");
    edited_.reset();
    dtpManifestDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    FormatManifestGrid();
}

void frmLocalManifest::EnableEntryFields(bool on) {
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&txtBranchName, &txtRemarks, &txtConsignmentNo, &txtWeight, &txtTotalDocs,
                                             &txtEditConNo, &txtEditBranch, &dtpManifestDate, &msgGrid})
        control->setEnabled(on);
}

void frmLocalManifest::CancelEntry() {
    edited_.reset();
    EnableEntryFields(false);
    fraIndicator.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

void frmLocalManifest::StartManifest() {
    ClearEntryScreen();
    EnableEntryFields(true);
    cmdNew.setEnabled(false);
    FixManifestDate();
}

// The manifest date is always the server's date, whatever was picked.
void frmLocalManifest::FixManifestDate() {
    dtpManifestDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    dtpManifestDate.setEnabled(false);
    if (LoadBranchList()) {
        txtBranchName.setFocus();
        return;
    }
    app().msgBox("Branch Name Does Not Exist", ui::MsgIcon::Information, gCompanyName);
    CancelEntry();
    cmdExit.setFocus();
}

bool frmLocalManifest::LoadBranchList() {
    db::Recordset rows =
        gMainOffice ? gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM BranchMaster "
                                              "ORDER BY BranchCode")
                    : gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM BranchMaster "
                                              "WHERE BranchCode = ?",
                                              {gUserBranchCode});
    if (rows.eof()) {
        app().msgBox("No Record Found", ui::MsgIcon::Information);
        txtBranchName.setFocus();
        return false;
    }
    lstBranchName.clear();
    for (; !rows.eof(); rows.moveNext()) {
        const std::string item = listItem(rows.field(1).asText(), rows.field(0).asText());
        const bool main = !rows.field(2).isNull() && rows.field(2).asInteger() != 0;
        lstBranchName.addItem(item, main ? 0 : -1);
    }
    lstBranchName.setVisible(true);
    lstBranchName.setListIndex(0);
    return true;
}

void frmLocalManifest::ChooseListedBranch() {
    const int index = lstBranchName.listIndex();
    if (index < 0)
        return;
    const std::string item = runsheet::PadOrCut(lstBranchName.list(index), kNameWidth + 1 + kCodeWidth);
    lblBranchCode.setCaption(TrimBlanks(item.substr(item.size() - kCodeWidth)));
    txtBranchName.setText(TrimBlanks(item.substr(0, kNameWidth)));
    lstBranchName.setVisible(false);
    txtWeight.setText(kDefaultWeight);
    txtRemarks.setFocus();
    FormatManifestGrid();
    lblSerialNoValue.setCaption("");
    const std::optional<int> newest = NewestSerialOfMachine(*gMainConnection, ManifestDate(), BranchCode(), gMachineId);
    if (!newest)
        return;
    const ui::MsgResult answer =
        app().msgBox("Already Entered " + std::to_string(*newest) + " Documents. Do U want to Continue",
                     ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) {
        lblSerialNoValue.setCaption(std::to_string(*newest));
        LoadManifestGrid();
        txtWeight.setText(kDefaultWeight);
        txtRemarks.setFocus();
        return;
    }
    lstBranchName.setVisible(true);
    lstBranchName.setFocus();
}

void frmLocalManifest::BranchByName() {
    db::Recordset rows = gAdminConnection->query("SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchName = ?",
                                                 {TrimBlanks(txtBranchName.text())});
    if (rows.eof()) {
        app().msgBox("Branch Name does not exist .....", ui::MsgIcon::Information, gCompanyName);
        txtBranchName.setText("");
        lblBranchCode.setCaption("");
        txtBranchName.setFocus();
        return;
    }
    txtBranchName.setText(rows.field(1).asText());
    lblBranchCode.setCaption(rows.field(0).asText());
    txtRemarks.setFocus();
}

void frmLocalManifest::RefuseScan() {
    txtConsignmentNo.setText("");
    txtConsignmentNo.setFocus();
}

void frmLocalManifest::Scan() {
    const std::string typed = txtConsignmentNo.text();
    if (TrimBlanks(typed).empty())
        return RefuseScan();
    const runsheet::CheckedCode code = CheckLocalCode(typed);
    if (code.verdict == runsheet::CodeVerdict::WrongOrigin) {
        app().msgBox("Enter Correct Origin", ui::MsgIcon::Information);
        return RefuseScan();
    }
    if (code.verdict != runsheet::CodeVerdict::Accepted)
        return RefuseScan();
    if (TrimBlanks(txtBranchName.text()).empty() || BranchCode().empty()) {
        app().msgBox("Select Branch", ui::MsgIcon::Information);
        txtBranchName.setFocus();
        return;
    }
    db::Connection& month = *gMainConnection;
    if (month.query("SELECT CityCode FROM CityMaster WHERE CityCode = ?", {code.origin}).eof()) {
        lblDisplay.setCaption(code.origin + " - City Code Not in CityMaster");
        return RefuseScan();
    }
    db::Recordset weight = month.query("SELECT WEIGHT FROM VW_IMF_DETAILS WHERE ORIGIN = ? AND CONSIGNMENTNO = ? LIMIT 1",
                                       {code.origin, code.consignmentNo});
    if (!weight.eof() && !weight.field(0).isNull())
        txtWeight.setText(Fixed(weight.field(0).asDouble(), 3));
    if (edited_)
        return SaveEdit(code);
    const std::string exists = "Consignment No. " + code.origin + " " + code.number + " Already Exists!";
    if (OnLocalManifest(month, ManifestDate(), code.origin, code.consignmentNo)) {
        lblDisplay.setCaption(exists);
        return RefuseScan();
    }
    ShowNextSerialNo();
    lblDisplay.setCaption("");
    const LocalManifestLine line{ManifestDate(),
                                 code.origin,
                                 code.consignmentNo,
                                 BranchCode(),
                                 BoxNumber(txtWeight.text()),
                                 txtRemarks.text(),
                                 TrimBlanks(cboStatus.listIndex() < 0 ? "" : cboStatus.text())};
    const std::optional<int> serial =
        AddLocalManifestLine(month, line, gMachineId, gUserName, shell::GetServerDate());
    if (!serial) {
        // Another PC stored it since the test above.
        lblDisplay.setCaption(exists);
        return RefuseScan();
    }
    lblSerialNoValue.setCaption(std::to_string(*serial));
    ShowTotalDocs();
    AfterStoredLine();
}

void frmLocalManifest::AfterStoredLine() {
    LoadManifestGrid();
    txtWeight.setText(kDefaultWeight);
    if (!chkLock.checked())
        txtRemarks.setText("");
    txtConsignmentNo.setText("");
    cboStatus.setListIndex(0);
    txtConsignmentNo.setFocus();
}

void frmLocalManifest::ShowNextSerialNo() {
    lblSerialNoValue.setCaption(std::to_string(HighestSerialNo(*gMainConnection, ManifestDate(), BranchCode()) + 1));
}

void frmLocalManifest::ShowTotalDocs() {
    txtTotalDocs.setText(std::to_string(CountLines(*gMainConnection, ManifestDate(), BranchCode())));
}

void frmLocalManifest::FormatManifestGrid() {
    msgGrid.clear();
    for (ui::Label* label : {&lblDelete, &lblEdit, &lblEscape})
        label->setVisible(false);
    msgGrid.setVisible(true);
    msgGrid.setRows(2);
    msgGrid.setCols(8);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    const char* headings[] = {"", "S.No", "Origin", "Con.No.", "Brn.Code", "Weight", "Remarks", "Status"};
    const int widths[] = {0, 500, 850, 1800, 1000, 1000, 1800, 1600};
    for (int col = 0; col < 8; ++col) {
        msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    listedLines_ = 0;
}

void frmLocalManifest::LoadManifestGrid() {
    FormatManifestGrid();
    const std::vector<ListedLine> lines = MachineLines(*gMainConnection, ManifestDate(), BranchCode(), gMachineId,
                                                       chkDisplayAll.checked() ? 0 : kLatestLines);
    int row = 1;
    for (const ListedLine& line : lines) {
        msgGrid.setTextMatrix(row, 1, std::to_string(line.serialNo));
        msgGrid.setTextMatrix(row, 2, line.origin);
        msgGrid.setTextMatrix(row, 3, std::to_string(line.consignmentNo));
        msgGrid.setTextMatrix(row, 4, line.branch);
        msgGrid.setTextMatrix(row, 5, Fixed(line.weight, 3));
        msgGrid.setTextMatrix(row, 6, line.remarks);
        msgGrid.setTextMatrix(row, 7, line.status);
        msgGrid.setRows(++row + 1);
    }
    listedLines_ = static_cast<int>(lines.size());
    if (listedLines_ > kGridRowsInView)
        msgGrid.setTopRow(listedLines_);
}

void frmLocalManifest::ShowLegend(bool gridMode) {
    fraIndicator.setVisible(true);
    lblSelectGrid.setVisible(!gridMode);
    for (ui::Label* label : {&lblEscape, &lblEdit, &lblDelete})
        label->setVisible(gridMode);
}

// A completed print (or one with nothing to print) starts a new manifest;
// No or a failure leaves the screen as it is.
void frmLocalManifest::PrintComplete(bool special) {
    ui::CommandButton& button = special ? cmdSplPrint : cmdComplete;
    const ui::MsgResult answer =
        app().msgBox(special ? "Are You Sure to Complete Spl Docs." : "Are You Sure to Complete", ui::MsgIcon::Question,
                     {}, ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        button.setFocus();
        return;
    }
    if (PrintCompletion(app(), printers_, ManifestDate(), BranchCode(), special) != PrintOutcome::Failed)
        StartManifest();
}

void frmLocalManifest::PrintSummary() {
    const long long documents = BranchCode().empty() ? 0 : CountLines(*gMainConnection, ManifestDate(), BranchCode());
    if (PrintManifestSummary(app(), printers_, kLocalManifestSummary, ManifestDate(), txtBranchName.text(), documents))
        StartManifest();
}

} // namespace despatchly::local
