/*
 * Records misrouted consignments one at a time against the date in the date box. New opens the
 * inputs; the start of a city code fills a list, the chosen line fills the code and destination,
 * and Return in the consignment box runs the save. The save checks the code, the destination,
 * duplicates and the incoming manifest in that order, and stops at the first that fails. origin_,
 * number_ and weight_ hold the consignment during a save and are emptied after a successful one.
 * The grid is then reloaded from the table.
 */
#include "local/frm_imf_misroute_entry.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "grid/property_bag.h"
#include "local/incoming_misroute.h"
#include "nondelivery/reference_number.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "shell/server_values.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::local {

using namespace common;
using runsheet::TrimBlanks;

namespace {

// A list line is the code in 10 characters, a bar and the name in 40, 51 in all.
// FillDestinationList builds the line and ChooseDestination cuts it by these widths, so both must
// keep to the same layout.
constexpr int kCodeWidth = 10;
constexpr int kNameWidth = 40;

// Only a to z change, for example 97 to 65. Digits and control keys come back as they were, so the
// tests for Return and Escape still work after it.
int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

} // namespace

frmIMF_Misroute_Entry::frmIMF_Misroute_Entry(ui::Application& app)
    : Form(app, "frmIMF_Misroute_Entry"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      txtMFDay(add<ui::TextBox>("txtMFDay")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtCityCode(add<ui::TextBox>("txtCityCode")),
      txtDestination(add<ui::TextBox>("txtDestination")),
      lstDestination(add<ui::ListBox>("lstDestination")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      chkDestLock(add<ui::CheckBox>("chkDestLock")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      CellGrid1(add<grid::CellGrid>("CellGrid1")) {
    LayOut();
    SetUpGrid();
    Wire();
    // The inputs wait for New. Disabling the list does not hide it, so it is hidden separately in
    // the next step.
    EnableInputs(false);
    lstDestination.setVisible(false);
    ShowServerDate();
}

void frmIMF_Misroute_Entry::LayOut() {
    setCaption("Incoming Misroute Entry");
    move(0, 0, 15360, 9000);
    lblHeading.setCaption("Incoming Misroute Entry");
    lblHeading.setFontBold(true);
    lblHeading.move(240, 120, 4200, 375);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    txtMFDay.setLocked(true);
    txtDestination.setLocked(true);
    txtWeight.setLocked(true);
    // A fixed-pitch font keeps the code, the bar and the name in straight columns from line to
    // line.
    lstDestination.setFontName("Courier New");
    chkDestLock.setCaption("Destination Lock");
    struct Row {
        const char* label;
        const char* caption;
        ui::Control* field;
        int width;
    };
    // A row without a label name places its field only, under the field above.
    const Row rows[] = {{"lblMFDate", "Inc.MF Date", &dtpManifestDate, 1700},
                        {nullptr, "", &txtMFDay, 1700},
                        {"lblRemarks", "Remarks", &txtRemarks, 3000},
                        {"lblDestination", "Destination", &txtCityCode, 1200},
                        {nullptr, "", &txtDestination, 3000},
                        {"lblNoOfPcs", "No. of Pcs", &txtNoOfPcs, 1000},
                        {"lblWeight", "Weight", &txtWeight, 1200},
                        {nullptr, "", &chkDestLock, 2200},
                        {"lblConsignmentNo", "Consignment No.", &txtConsignmentNo, 2400}};
    // Each row takes 420. The city code is the fourth row at 1980, so the list opens at 2400 and
    // reaches down to 4800, over the five remaining fields. The ninth row leaves top at 4500,
    // which puts the buttons at 4740.
    int top = 720;
    for (const Row& row : rows) {
        if (row.label) {
            add<ui::Label>(row.label).setCaption(row.caption);
            get<ui::Label>(row.label).move(240, top + 30, 1700, 285);
        }
        row.field->move(2040, top, row.width, 330);
        top += 420;
        if (row.field == &txtCityCode) {
            // The list opens below the code box, over the fields under it.
            lstDestination.move(2040, top, 5160, 2400);
        }
    }
    int left = 240;
    // The first entry spells out std::pair so that the braced ones after it take the same type.
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdExit, "E&xit"}, {&cmdExcel, "&Excel"}}) {
        button->setCaption(caption);
        button->move(left, top + 240, 1500, 450);
        left += 1740;
    }
    CellGrid1.move(7440, 600, 7680, 7800);
}

// A grid without a stored design: its own defaults, read back in user mode
// so it gets its scroll bars and window messages.
void frmIMF_Misroute_Entry::SetUpGrid() {
    CellGrid1.InitProperties();
    grid::PropertyBag bag;
    CellGrid1.WriteProperties(bag);
    CellGrid1.ReadProperties(bag, true);
    CellGrid1.Caption("Incoming Misroute Entry");
    CellGrid1.ShowRowNumbers(true);
    CellGrid1.TotalsLineShow(false);
}

// The key handlers get the key by reference, and setting it to 0 swallows it so that the control
// does not act on it as well.
void frmIMF_Misroute_Entry::Wire() {
    // The order matters. ClearInputs blanks the weekday and releases the destination lock, so the
    // date and the lock are set after it, and the code box must be enabled before it can take the
    // focus.
    cmdNew.onClick = [this] {
        ClearInputs();
        ShowServerDate();
        EnableInputs(true);
        chkDestLock.setChecked(true);
        txtCityCode.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
    // The export is named after the date in the date box, not the day on which it is made.
    cmdExcel.onClick = [this] {
        CellGrid1.ExportGrid("IMF_Misrout_Report_As_on_" +
                                 ui::formatDateTime(dtpManifestDate.value(), "yyyy_MMM_dd"),
                             true, false);
    };
    // The beginning of a city code it lists the cities by.
    txtCityCode.setMaxLength(TextColumnWidth("CityMaster", "CityCode"));
    // The lambdas copy the pointer, since the loop variable is gone when they run. The pieces box
    // is wired separately because it also formats its number on the way in and out.
    for (ui::TextBox* box : {&txtCityCode, &txtConsignmentNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtCityCode.onKeyPress = [this](int& key) {
        key = upperKey(key);
        if (key == ui::ascii::Return) {
            key = 0;
            // A blank code keeps the focus here. Otherwise the list is made visible first, as an
            // earlier choice may have hidden it and a hidden control cannot take the focus.
            if (!TrimBlanks(txtCityCode.text()).empty()) {
                lstDestination.setVisible(true);
                lstDestination.setFocus();
            }
            return;
        }
        // Letters, digits, blank and Backspace go through, while a percent sign or a hyphen, for
        // example, is dropped. Escape needs no action here because the key-down handler deals with
        // it.
        const bool passes = key == ui::ascii::Escape || (key >= 65 && key <= 122) || (key >= '0' && key <= '9') ||
                            key == ' ' || key == ui::ascii::Back;
        if (!passes)
            key = 0;
    };
    txtCityCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    // On key up the box already holds the new character, so the query sees the whole text.
    // Emptying the box leaves the last list as it was.
    txtCityCode.onKeyUp = [this](int&, int) {
        if (!txtCityCode.text().empty())
            FillDestinationList();
    };
    lstDestination.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            ChooseDestination();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    txtNoOfPcs.onGotFocus = [this] {
        HighlightText(txtNoOfPcs);
        FocusDecimalField(txtNoOfPcs, 0);
    };
    txtNoOfPcs.onLostFocus = [this] {
        UnhighlightText(txtNoOfPcs);
        FormatDecimalField(txtNoOfPcs, 0);
    };
    txtNoOfPcs.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            // Blank or zero pieces become 1 before the focus moves on.
            if (runsheet::BoxNumber(txtNoOfPcs.text()) == 0)
                txtNoOfPcs.setText("1");
            txtConsignmentNo.setFocus();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            cmdExit.setFocus();
        } else {
            FilterDecimalKey(key, txtNoOfPcs, 0);
        }
    };
    // The arrow keys raise no key press, so Up has to be caught on key down.
    txtConsignmentNo.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Up) {
            key = 0;
            txtCityCode.setFocus();
        }
    };
    txtConsignmentNo.onKeyPress = [this](int& key) {
        key = upperKey(key);
        if (key == ui::ascii::Return) {
            key = 0;
            SaveConsignment();
        } else if (key == ui::ascii::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
}

// The date box and the three buttons are not in this list, so the date can be changed and the
// screen left at any time.
void frmIMF_Misroute_Entry::EnableInputs(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &txtMFDay, &txtRemarks, &txtCityCode, &txtDestination, &lstDestination, &txtNoOfPcs, &txtWeight,
             &chkDestLock, &txtConsignmentNo, &CellGrid1})
        control->setEnabled(on);
}

void frmIMF_Misroute_Entry::ClearInputs() {
    for (ui::TextBox* box :
         {&txtMFDay, &txtRemarks, &txtCityCode, &txtDestination, &txtNoOfPcs, &txtWeight, &txtConsignmentNo})
        box->setText("");
    lstDestination.clear();
    chkDestLock.setChecked(false);
}

// The weekday is worked out from the date box after it is set, so the two agree.
void frmIMF_Misroute_Entry::ShowServerDate() {
    dtpManifestDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    txtMFDay.setText(ui::formatDateTime(dtpManifestDate.value(), "dddd"));
}

// The time of day is cut off because the grid query compares the date with an equals sign. The
// duplicate test and the stored record use the same value.
db::DateTime frmIMF_Misroute_Entry::ManifestDate() const {
    return runsheet::FromLocal(dtpManifestDate.value()).dateOnly();
}

// Runs at each key release in a filled code box. The typed text is bound as a parameter, and any
// escaping in the pattern must use the exclamation mark named in the query.
void frmIMF_Misroute_Entry::FillDestinationList() {
    db::Recordset rows = gMainConnection->query(
        "SELECT CityCode, CityName FROM CityMaster WHERE CityCode LIKE ? ESCAPE '!' ORDER BY CityCode, CityName",
        {PrefixPattern(TrimBlanks(txtCityCode.text()))});
    lstDestination.setVisible(true);
    lstDestination.clear();
    for (; !rows.eof(); rows.moveNext())
        lstDestination.addItem(printing::LeftField(rows.field(0).asText(), kCodeWidth) + "|" +
                               printing::LeftField(rows.field(1).asText(), kNameWidth));
}

void frmIMF_Misroute_Entry::ChooseDestination() {
    const int index = lstDestination.listIndex();
    // With no line selected the typed code is dropped too, so a code that was not picked from the
    // list does not stay in the box.
    if (index < 0) {
        app().msgBox("Enter or Select Correct destination", ui::MsgIcon::Information);
        txtCityCode.setText("");
        txtCityCode.setFocus();
        return;
    }
    // The line is brought back to its full 51 characters before it is cut. With BLR as the code,
    // the first 10 characters trim to BLR and the last 40 hold the name; a shorter line would let
    // the bar or part of the code slip into the name.
    const std::string item = printing::LeftField(lstDestination.list(index), kCodeWidth + 1 + kNameWidth);
    txtCityCode.setText(TrimBlanks(sys::utf8Substr(item, 0, kCodeWidth)));
    txtDestination.setText(TrimBlanks(sys::utf8Last(item, kNameWidth)));
    // The open list covers the consignment box, so it is hidden before the focus goes there.
    lstDestination.setVisible(false);
    txtConsignmentNo.setFocus();
}

// Empties only the consignment box, leaving the destination for the next scan. A successful save
// under the destination lock ends here as well.
void frmIMF_Misroute_Entry::RefuseConsignment() {
    txtConsignmentNo.setText("");
    txtConsignmentNo.setFocus();
}

void frmIMF_Misroute_Entry::SaveConsignment() {
    if (TrimBlanks(txtConsignmentNo.text()).empty()) {
        app().msgBox("Enter Consignment No.", ui::MsgIcon::Information);
        return;
    }
    const runsheet::CheckedCode code =
        runsheet::CheckConsignmentCode(txtConsignmentNo.text(), runsheet::kScannerPartyCodeRules);
    // A wrong origin is the one refusal of the code that gets a message here; the others just
    // clear the box.
    if (code.verdict == runsheet::CodeVerdict::WrongOrigin) {
        app().msgBox("Enter Correct Origin", ui::MsgIcon::Information);
        return RefuseConsignment();
    }
    if (code.verdict != runsheet::CodeVerdict::Accepted)
        return RefuseConsignment();
    origin_ = code.origin;
    number_ = code.number;
    const std::string joined = origin_ + number_;
    // The box now shows the code as it was split and joined again, which is also the form used for
    // the duplicate test and the manifest lookup.
    txtConsignmentNo.setText(joined);
    // The consignment stays in its box here. Choosing a destination brings the focus back to it,
    // and Return then runs the whole save again.
    if (TrimBlanks(txtCityCode.text()).empty()) {
        app().msgBox("Enter or Select Correct destination", ui::MsgIcon::Information);
        txtCityCode.setFocus();
        return;
    }
    db::Connection& month = *gMainConnection;
    const std::string exists = "This Consignment No. is Already Exist.";
    // Tested before the manifest lookup, and for the date in the date box.
    if (MisrouteRecorded(month, ManifestDate(), joined)) {
        app().msgBox(exists, ui::MsgIcon::Information);
        return RefuseConsignment();
    }
    const std::optional<ManifestPieces> found = FindOnIncomingManifest(month, joined);
    if (!found) {
        txtNoOfPcs.setText("1");
        txtWeight.setText("0.250");
        txtWeight.setLocked(false);
        txtWeight.setFocus();
        return;
    }
    // The numeric weight goes into the record, while the box shows the manifest's own text. The
    // pieces take the other way: they are written to the box, replacing what was typed, and read
    // back from it below.
    weight_ = found->weight;
    txtNoOfPcs.setText(std::to_string(found->pieces));
    txtWeight.setText(found->weightText);
    // An earlier consignment may have left the weight open for typing, so it is locked again.
    txtWeight.setLocked(true);
    const IncomingMisroute misroute{ManifestDate(),
                                    origin_,
                                    number_,
                                    runsheet::BoxCount(txtNoOfPcs.text()),
                                    weight_,
                                    TrimBlanks(txtCityCode.text()),
                                    TrimBlanks(txtDestination.text())};
    // Three outcomes are told apart: a database error, false for a consignment that is already
    // there, and true for a new record. The reference number is fetched only after all the tests
    // have passed, and inside the try so that a database error there gets the same message.
    bool recorded = false;
    try {
        const std::int64_t reference = std::stoll(nondelivery::GetReferenceNo());
        recorded = RecordIncomingMisroute(month, misroute, reference, gStationCode, gUserName);
    } catch (const db::DbError& failure) {
        // The screen stays for another try.
        app().msgBox(db::FailedSaveText("The misroute was not recorded: ", failure), ui::MsgIcon::Critical);
        txtConsignmentNo.setFocus();
        return;
    }
    if (!recorded) {
        // Another PC recorded it since the test above.
        app().msgBox(exists, ui::MsgIcon::Information);
        return RefuseConsignment();
    }
    LoadMisrouteEntryGrid();
    origin_.clear();
    number_.clear();
    weight_ = 0;
    // With the lock on, the code and destination stay for a run of consignments to one place.
    // Without it both are cleared and entry starts again at the city code.
    if (chkDestLock.checked()) {
        RefuseConsignment();
        return;
    }
    txtConsignmentNo.setText("");
    txtCityCode.setText("");
    txtDestination.setText("");
    txtCityCode.setFocus();
}

// The columns are added anew on each load, so the grid is cleared first.
void frmIMF_Misroute_Entry::FormatMisrouteEntryGrid() {
    CellGrid1.ClearAll();
    struct Column {
        const char* caption;
        int width;
        int type;
        const char* format;
    };
    // The columns stand in the order of the SELECT in LoadMisrouteEntryGrid, and a change to one
    // needs the same change in the other. Tran Id has width 0, so it is carried without being
    // seen.
    for (const Column& c : {Column{"IMF Date", 1600, 2, "dd-MMM-yyyy"}, Column{"ConsignmentNo", 1600, 0, ""},
                            Column{"NoOfPcs", 1200, 0, ""}, Column{"Weight", 1600, 1, "0.000"},
                            Column{"Misroute_Code", 1800, 0, ""}, Column{"Misroute_Destn", 1300, 0, ""},
                            Column{"Tran Id", 0, 0, ""}})
        CellGrid1.AddColumn(c.caption, c.width, 4, c.type, c.format, "", 4, false, 0, true);
    CellGrid1.MinRowHeight(270);
    CellGrid1.Redraw(true);
}

void frmIMF_Misroute_Entry::LoadMisrouteEntryGrid() {
    FormatMisrouteEntryGrid();
    // Takes in the misroutes of that date whoever entered them, with the highest Tran_Id, normally
    // the latest entry, on top.
    db::Recordset rows = gMainConnection->query(
        "SELECT IMF_DATE, ConsignmentNo, NoOfPcs, Weight, Misroute_Code, Misroute_Destn, Tran_Id "
        "FROM tbl_Incoming_Misroute_Entry WHERE Imf_Date = ? ORDER BY Tran_Id DESC",
        {ManifestDate()});
    CellGrid1.TotalsLineShow(false);
    CellGrid1.FillGridFromQuery(rows, false);
    CellGrid1.Redraw(true);
}

} // namespace despatchly::local
