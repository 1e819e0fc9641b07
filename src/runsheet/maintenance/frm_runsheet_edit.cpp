#include "runsheet/maintenance/frm_runsheet_edit.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/field_keys.h"
#include "runsheet/maintenance/saved_line_checks.h"
#include "runsheet/maintenance/saved_line_edit.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoHeader = "There is no Area Code/Staff Code details";
constexpr const char* kKimbrelo = "Kimbrelo";
constexpr const char* kNoDocs = "-";

} // namespace

frmRunsheetEdit::frmRunsheetEdit(ui::Application& app, std::filesystem::path programFolder)
    : SavedRunsheetScreen(app, "frmRunsheetEdit"),
      hand_(*this, 120, 5880, [this]() -> const std::optional<SavedRunsheet>& { return header_; }, {}),
      fraDetails(hand_.fraDetails),
      txtfraOrigin(hand_.txtfraOrigin),
      txtfraConNo(hand_.txtfraConNo),
      txtfraConsigneeName(hand_.txtfraConsigneeName),
      txtfraAddress1(hand_.txtfraAddress1),
      txtfraAddress2(hand_.txtfraAddress2),
      lblNoofDocValue(hand_.lblNoofDocValue),
      cmdfraOk(hand_.cmdfraOk),
      cmdfraCancel(hand_.cmdfraCancel),
      fraConsignmentScanner(add<ui::Frame>("fraConsignmentScanner")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtfraConsignmentNo(add<ui::TextBox>("txtfraConsignmentNo")),
      lblfraNoofDocsValue(add<ui::Label>("lblfraNoofDocsValue")),
      cmdfraCancelScanner(add<ui::CommandButton>("cmdfraCancelScanner")),
      // The edit screen's deletions are not logged.
      delete_(*this, 120, 5880, [this] { return Key(); }, {}),
      fraDelete(delete_.fraDelete),
      txtFrameConsignmentNo(delete_.txtFrameConsignmentNo),
      cboFrameOrigin(delete_.cboFrameOrigin),
      cmdDelete(delete_.cmdDelete),
      cmdCancel(delete_.cmdCancel) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    fraConsignmentScanner.setVisible(false);
    fraConsignmentScanner.setEnabled(false);
    txtWeight.setEnabled(false);
    txtfraConsignmentNo.setEnabled(false);
    onLoad = [this] { FormLoad(); };
}

// The run sheet frame; the three frames below it, one shown at a time.
void frmRunsheetEdit::LayOut() {
    LayOutTitle();
    fraConsignmentScanner.move(120, 5880, 12960, 2520);
    LayOutScanner();
}

void frmRunsheetEdit::LayOutScanner() {
    fraConsignmentScanner.setCaption("ADD(Scanner)");
    txtWeight.setMaxLength(20);
    txtfraConsignmentNo.setMaxLength(20);
    const FieldRow rows[] = {{"lblWeight", "Weight", &txtWeight, 1500},
                             {"lblfraConsignmentNo", "Consignment No", &txtfraConsignmentNo, 2400},
                             {"lblfraNoofDocs", "No. Of Docs.", &lblfraNoofDocsValue, 1200}};
    PlaceFieldRows(*this, {240, 1800, 420, 330, &fraConsignmentScanner}, 360, rows);
    lblfraNoofDocsValue.setCaption(kNoDocs);
    cmdfraCancelScanner.setCaption("&Cancel");
    cmdfraCancelScanner.setContainer(&fraConsignmentScanner);
    cmdfraCancelScanner.move(4680, 780, 1215, 450);
}

void frmRunsheetEdit::Wire() {
    dgdRunsheet.onKeyDown = [this](int& key, int) { GridKeyDown(key); };
    sheet_.WireCells([this]() -> const std::optional<SavedRunsheet>& { return header_; },
                     RenameRule::MoveLaterGroups, [this] { unload(); });
    hand_.onAdded = [this] { ReloadGrid(); };
    hand_.onCancel = [this] { dgdRunsheet.setFocus(); };
    WireScanner();
    delete_.onDeleted = [this] { LineDeleted(); };
    delete_.onClose = [this] { dgdRunsheet.setFocus(); };
}

void frmRunsheetEdit::WireScanner() {
    WireScannerBoxes(txtWeight, txtfraConsignmentNo, cmdfraCancelScanner);
    WireConsignmentBox(txtfraConsignmentNo, [this] { ScanEntered(); });
    cmdfraCancelScanner.onClick = [this] { BackToGrid(fraConsignmentScanner); };
}

void frmRunsheetEdit::FormLoad() {
    fraRunsheet.setVisible(true);
    dgdRunsheet.setEnabled(true);
    fraDelete.setVisible(false);
    LoadHeader(gSelectedRunsheetNo);
    ReloadGrid();
}

void frmRunsheetEdit::LoadHeader(long glngRunsheetNumber) { ReadHeader(glngRunsheetNumber); }

// The lines read again, the last one current.
// Without its header the run sheet's lines cannot be renumbered.
void frmRunsheetEdit::ReloadGrid() { sheet_.ReadLines(Key(), header_.has_value()); }

void frmRunsheetEdit::GridFormat() { sheet_.FormatGrid(header_.has_value()); }

void frmRunsheetEdit::GridKeyDown(int& key) {
    if (key == ui::key::F5) {
        key = 0;
        ShowFrame(fraDelete);
        delete_.Open();
        return;
    }
    if (key != ui::key::F1 && key != ui::key::F2)
        return;
    const bool scanner = key == ui::key::F2;
    key = 0;
    // A line added without its run sheet's header would have no area or staff.
    if (!header_) {
        app().msgBox(kNoHeader, ui::MsgIcon::Information, gCompanyName);
        return;
    }
    if (!scanner) {
        ShowFrame(fraDetails);
        hand_.Open();
        return;
    }
    ShowFrame(fraConsignmentScanner);
    txtWeight.setEnabled(true);
    txtfraConsignmentNo.setEnabled(true);
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    txtfraConsignmentNo.setFocus();
}

void frmRunsheetEdit::ShowFrame(ui::Frame& frame) {
    for (ui::Frame* other : {&fraDetails, &fraConsignmentScanner, &fraDelete})
        if (other != &frame)
            other->setVisible(false);
    frame.setVisible(true);
    frame.setEnabled(true);
}

void frmRunsheetEdit::BackToGrid(ui::Frame& frame) {
    frame.setEnabled(false);
    frame.setVisible(false);
    dgdRunsheet.setFocus();
}

void frmRunsheetEdit::ClearAddFields() { hand_.ClearAddFields(); }

void frmRunsheetEdit::ScanEntered() {
    if (KeepScannedCode(txtfraConsignmentNo.text()))
        return SaveRunsheetMasterAndDetails();
    txtfraConsignmentNo.setText("");
    txtfraConsignmentNo.setFocus();
}

void frmRunsheetEdit::SaveRunsheetMasterAndDetails() {
    if (!header_)
        return void(app().msgBox(kNoHeader, ui::MsgIcon::Information, gCompanyName));
    auto ready = [this] {
        txtfraConsignmentNo.setText("");
        txtWeight.setText(Fixed(gDefaultWeight, 3));
        txtfraConsignmentNo.setFocus();
    };
    if (!BoxDecimalWithin(txtWeight, "Weight", 3, kLineWeightWholeDigits))
        return;
    NewSavedLine line;
    line.origin = mstrOrigin;
    line.number = BoxConsignmentNo(mstrConsignmentNo);
    line.weight = BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits).value_or(db::Decimal(0, 3));
    line.entryTime = ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()), "HH:mm:ss");
    line.user = gUserName;
    line.machine = gMachineId;
    line.version = gAppVersion;
    AddVerdict verdict;
    try {
        verdict = AddSavedLine(*gMainConnection, *header_, line, gLocalManifestCheck);
    } catch (const db::DbError& error) {
        app().msgBox(error.what(), ui::MsgIcon::Information, kKimbrelo);
        txtfraConsignmentNo.setFocus();
        return;
    }
    if (verdict == AddVerdict::NotOnLocalManifest) {
        app().msgBox(LocalManifestText(mstrConsignmentNo), ui::MsgIcon::Information, app().title());
        txtfraConsignmentNo.setText("");
        txtfraConsignmentNo.setFocus();
        return;
    }
    if (verdict == AddVerdict::Added)
        ReloadGrid();
    ready();
    lblfraNoofDocsValue.setCaption(std::to_string(SavedLineCount(*gMainConnection, Key())));
}

} // namespace despatchly::runsheet
