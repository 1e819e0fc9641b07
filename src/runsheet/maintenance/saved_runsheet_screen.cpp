/*
 * Builds what the saved run sheet screens share and keeps the state their adding and deleting rest
 * on. The control references are bound to those sheet_ creates, so sheet_ has to be built before
 * them. ReadHeader fills header_ and LineDeleted empties it once the header row is gone, while the
 * derived class supplies the grid's reload.
 */
#include "runsheet/maintenance/saved_runsheet_screen.h"

#include "common/shared_state.h"
#include "runsheet/entry/consignment_code.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr std::size_t kOriginWidth = 10;

} // namespace

SavedRunsheetScreen::SavedRunsheetScreen(ui::Application& app, const std::string& name)
    : Form(app, name),
      lblTitle(add<ui::Label>("lblTitle")),
      sheet_(*this),
      fraRunsheet(sheet_.fraRunsheet),
      lblRunsheetNoVal(sheet_.lblRunsheetNoVal),
      lblfraRunsheetDateValue(sheet_.lblfraRunsheetDateValue),
      lblfraAreaCodeValue(sheet_.lblfraAreaCodeValue),
      lblStaffCodevalue(sheet_.lblStaffCodevalue),
      lblRunsheetModeVal(sheet_.lblRunsheetModeVal),
      lblLoad(sheet_.lblLoad),
      dgdRunsheet(sheet_.dgdRunsheet) {}

void SavedRunsheetScreen::LayOutTitle() {
    setCaption("Despatchly - Editing Form");
    move(0, 0, 13320, 9000);
    lblTitle.setCaption("RUNSHEET EDIT");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(240, 120, 3600, 375);
}

SavedRunsheetKey SavedRunsheetScreen::Key() const { return {gSelectedRunsheetNo, gSelectedRunsheetDate.dateOnly()}; }

void SavedRunsheetScreen::ReadHeader(long runsheetNo) {
    // A run sheet that is not found leaves header_ empty but the labels as they were.
    header_ = LoadSavedRunsheet(*gMainConnection, {runsheetNo, gSelectedRunsheetDate.dateOnly()});
    if (header_)
        sheet_.ShowHeader(*header_);
}

void SavedRunsheetScreen::LineDeleted() {
    // A header still found is not copied, so header_ keeps what ReadHeader last gave it.
    if (!LoadSavedRunsheet(*gMainConnection, Key()))
        header_.reset();
    ReloadGrid();
    dgdRunsheet.setFocus();
}

bool SavedRunsheetScreen::KeepScannedCode(const std::string& text) {
    // Cleared before the check, so a refused scan cannot leave the previous consignment behind to
    // be added.
    mstrOrigin.clear();
    mstrConsignmentNo.clear();
    const CheckedCode code = CheckConsignmentCode(text, kManualCodeRules);
    if (code.verdict != CodeVerdict::Accepted || code.origin.size() > kOriginWidth)
        return false;
    mstrOrigin = code.origin;
    mstrConsignmentNo = code.number;
    return true;
}

} // namespace despatchly::runsheet
