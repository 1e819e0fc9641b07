/*
 * Wires the key and focus handlers of the document scanning screens onto the manifest frame, and
 * leaves the steps that differ to virtual methods and callbacks. The constructor wires what needs
 * nothing from the derived screen; WireOriginKeys and WireManifestByKeys are for that screen to
 * call, since it knows which field or action follows. Enter in the scan box reaches Scan() through
 * ConsignmentKeyDown, and RejectScan brings the box back to an empty state for another number.
 */
#include "manifests/document_scan_frame.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

// The base frame is complete before lblRem and Label1 are added to the form. kEntryType can be
// passed to it that early because it is a static constant.
DocumentScanFrame::DocumentScanFrame(ui::Application& app, std::filesystem::path programFolder, std::string formName,
                                     std::vector<std::string> headings, std::vector<int> widths)
    : ManifestScanFrame(app, std::move(programFolder),
                        {std::move(formName), "Incoming Manifest Entry - Scanner", "Incoming Manifest - Scanner",
                         ManifestKind::Document, kEntryType, "Incoming Doc", std::move(headings), std::move(widths)}),
      lblRem(add<ui::Label>("lblRem")),
      Label1(add<ui::Label>("Label1")) {
    txtOrigin.setMaxLength(10);
    txtWeight.setMaxLength(16);
    lblRem.setCaption("F4 - Remarks");
    Label1.setCaption("F2 - Weight");
    lblMessage.setCaption("-");
    WireDocumentKeys();
}

// The handlers hold `this` and reach StatusEntered() only when a key arrives, so wiring them from
// the constructor calls no pure virtual method.
void DocumentScanFrame::WireDocumentKeys() {
    onActivate = [this] {
        cmdNew.setEnabled(true);
        if (cmdNew.canFocusNow())
            cmdNew.setFocus();
    };
    // The three weight handlers must agree on 3 decimal places: one prepares the text, one formats
    // it on leaving and one filters the keys.
    txtWeight.onGotFocus = [this] {
        HighlightText(txtWeight);
        FocusDecimalField(txtWeight, 3);
    };
    txtWeight.onLostFocus = [this] {
        UnhighlightText(txtWeight);
        FormatDecimalField(txtWeight, 3);
    };
    txtWeight.onKeyPress = [this](int& key) { FilterDecimalKey(key, txtWeight, 3); };
    txtConsignmentNo.onGotFocus = [this] {
        HighlightText(txtConsignmentNo);
        lblRem.setVisible(true);
        fraIndicator.setVisible(true);
    };
    // Leaving hides the hint alone; fraIndicator is hidden by Up in ConsignmentKeyDown and by
    // OpenDocumentEntry.
    txtConsignmentNo.onLostFocus = [this] {
        UnhighlightText(txtConsignmentNo);
        lblRem.setVisible(false);
    };
    txtOrigin.onKeyPress = FilterStationKey;
    WireFieldKeys(cboRemarks, {EscGoes::ToNew, &txtWeight, [this] { FocusOn(cboStatus); }});
    OnGuardedKeyDown(app(), cboStatus, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            StatusEntered();
        } else if (keyCode == ui::key::F4) {
            lblRem.setVisible(false);
        } else if (keyCode == Up && OnFirstItem(cboStatus)) {
            // Up leaves the list only from its first entry or with none chosen; further down the
            // key stays with the list to move its selection. Zeroing the code keeps the list from
            // acting on it as well while the focus goes to the remarks.
            keyCode = 0;
            FocusOn(cboRemarks);
        }
    });
    cboStatus.onLostFocus = [this] { lblRem.setVisible(false); };
}

// `next` is held by reference, so it must live as long as the handler, while `blank` is moved into
// it. The tests use the trimmed text, so an origin of spaces alone counts as blank.
void DocumentScanFrame::WireOriginKeys(std::function<void()> blank, ui::Control& next) {
    WireFieldKeys(txtOrigin, {EscGoes::Cancel, &dtpManifestDate, [this, blank = std::move(blank), &next] {
                                  const std::string origin = Trim(txtOrigin.text());
                                  if (origin.empty()) {
                                      blank();
                                  } else if (!IsCityCode(origin)) {
                                      Say("Enter Correct Origin Code");
                                      txtOrigin.setText("");
                                  } else {
                                      // An accepted origin is closed before the focus moves on, so
                                      // it cannot be typed over; FocusOn enables the box again
                                      // when it is sent back there.
                                      txtOrigin.setEnabled(false);
                                      FocusOn(next);
                                  }
                              }});
}

void DocumentScanFrame::WireManifestByKeys(ui::Control* up, std::function<void()> accepted) {
    WireFieldKeys(txtManifestBy, {EscGoes::Cancel, up, [this, accepted = std::move(accepted)] {
                                      if (!Trim(txtManifestBy.text()).empty()) {
                                          accepted();
                                          return;
                                      }
                                      app().msgBox("Manifest By Should Not be Blank", ui::MsgIcon::Information,
                                                   gCompanyName);
                                      // Spaces alone fail the test too, so they are removed before
                                      // the next attempt.
                                      txtManifestBy.setText("");
                                  }});
}

void DocumentScanFrame::OpenDocumentEntry() {
    OpenBlank();
    FillStatusAndRemarks("There is no information", false);
    // The server's day is used so that the PC's own clock does not decide the manifest date.
    SetPickerDay(dtpManifestDate, shell::GetServerDate());
    for (ui::Label* hint : {&lblNew, &lblRem})
        hint->setVisible(false);
    fraIndicator.setVisible(false);
}

void DocumentScanFrame::FormatManifestGrid() {
    ManifestScanFrame::FormatManifestGrid();
    fraIndicator.setVisible(true);
}

void DocumentScanFrame::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case Escape: CancelManifestEntry(); break;
    case Up:
        lblRem.setVisible(true);
        lblNew.setVisible(false);
        fraIndicator.setVisible(false);
        // The field above may have been closed once it was accepted; FocusOn opens it again.
        FocusOn(AboveScan());
        break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F2: FocusOn(txtWeight); break;
    case ui::key::F3: SelectGridKey(); break;
    case ui::key::F4:
        FocusOn(cboRemarks);
        lblRem.setVisible(false);
        break;
    case Return: Scan(); break;
    default: break;
    }
}

void DocumentScanFrame::RejectScan() {
    // The edit state is dropped before the box is offered again, so the next number is not taken
    // for a change to the line under edit.
    ClearEditState();
    txtConsignmentNo.setText("");
    FocusOn(txtConsignmentNo);
}

} // namespace despatchly::manifests
