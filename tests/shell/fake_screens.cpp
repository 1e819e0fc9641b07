/*
 * Builds fake forms that open through the real screen registry, and reads and presets the mode
 * globals the menu commands write. A registration's factory calls make, which fills a form with
 * the adjustable controls at their known starting places. The form's Load then adds an entry to
 * openings with a snapshot of the globals, and its Activate completes that entry with the modal
 * flag. Tests compare these records with what a command should have done.
 */
#include "fake_screens.h"

#include "common/shared_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::testing {

using namespace common;

namespace {

std::string flag(bool value) { return value ? "True" : "False"; }

} // namespace

// Copies the globals into a new map at the moment of the call, so a result kept from before a
// command can be compared with one taken after it.
std::map<std::string, std::string> ModeValues() {
    return {
        {"gRunsheetMode", gRunsheetMode},     {"gLoadNo", std::to_string(gLoadNo)},
        {"gPartyType", gPartyType},           {"gPickupCenter", flag(gPickupCenter)},
        {"gPickupCenterReprint", flag(gPickupCenterReprint)},
        {"gNDAction", gNDAction},             {"gDocKind", gDocKind},
        {"gMFQueryMode", gMFQueryMode},       {"gStatusMasterKind", gStatusMasterKind},
        {"gCumRptKind", gCumRptKind},         {"gMismatchKind", gMismatchKind},
        {"gNDReprintKind", gNDReprintKind},   {"gNDReturnKind", gNDReturnKind},
        {"gNDReportKind", gNDReportKind},     {"gRetPodCumKind", gRetPodCumKind},
        {"gUserWiseKind", gUserWiseKind},     {"gDummyPodMode", flag(gDummyPodMode)},
    };
}

void SetModeValuesApart(bool flags) {
    // Pointers to the globals let one loop overwrite them in place; assign(1, '-') means one
    // character, a dash.
    for (std::string* text : {&gRunsheetMode, &gPartyType, &gNDAction, &gDocKind, &gMFQueryMode, &gStatusMasterKind,
                              &gCumRptKind, &gMismatchKind, &gNDReprintKind, &gNDReturnKind, &gNDReportKind,
                              &gRetPodCumKind, &gUserWiseKind})
        text->assign(1, '-');
    gLoadNo = -1;
    gPickupCenter = gPickupCenterReprint = gDummyPodMode = flags;
}

const std::map<std::string, StartPosition>& AdjustableControls() {
    // Built once and never changed, so the returned reference stays good. Keys are case-sensitive:
    // lbltitle and lblTitle are two controls at the same place.
    static const std::map<std::string, StartPosition> controls = {
        {"lbltitle", {100, 100}},        {"lblTitle", {100, 100}},       {"lblRemainderNo", {600, 100}},
        {"txtRNo", {600, 1600}},         {"lblReason", {1000, 100}},     {"cmbReason", {1000, 1600}},
        {"lblBranch", {1400, 100}},      {"txtBranchCode", {1400, 1600}}, {"txtBranchName", {1400, 2800}},
        {"lblFDestination", {1800, 100}}, {"txtFDestCode", {1800, 1600}}, {"txtFDestination", {1800, 2800}},
        {"lblRemarks", {2400, 100}},     {"txtMessage1", {2400, 1600}},  {"txtMessage2", {2800, 1600}},
    };
    return controls;
}

FakeScreens::FakeScreens(const std::vector<std::string>& names) {
    // The factory runs long after this loop, so it holds its own copy of the name. It also holds
    // this, so the object must stay at its address while registered.
    for (const std::string& name : names)
        registrations_.push_back(std::make_unique<shell::ScopedScreenRegistration>(
            name, [this, name](shell::ScreenContext& context) { return make(context.app, name); }));
}

std::unique_ptr<ui::Form> FakeScreens::make(ui::Application& app, const std::string& name) {
    auto form = std::make_unique<ui::Form>(app, name);
    form->setCaption("DateWise Cumulative Report");
    for (const auto& [control, at] : AdjustableControls()) {
        // The name's prefix picks the type: cmbReason becomes a combo box, and a name with neither
        // prefix, such as txtRNo, a text box.
        ui::Control* made = nullptr;
        if (control.starts_with("lbl"))
            made = &form->add<ui::Label>(control);
        else if (control.starts_with("cmb"))
            made = &form->add<ui::ComboBox>(control);
        else
            made = &form->add<ui::TextBox>(control);
        made->move(at.left, at.top, 1200, 315);
        made->setVisible(controlsStartVisible);
    }
    form->add<ui::CommandButton>("cmdClose");
    // The handlers belong to the form itself, so a plain pointer to it lasts as long as they do,
    // even after the unique_ptr is handed over. They also write to openings, so the form must not
    // load or activate once this object is gone.
    ui::Form* self = form.get();
    form->onLoad = [this, self] { openings.push_back({self->name(), false, ModeValues()}); };
    // Modal is recorded as false at Load and corrected here. The name check keeps a form that is
    // activated again from changing the entry of another screen opened since.
    form->onActivate = [this, self] {
        if (!openings.empty() && openings.back().screen == self->name()) openings.back().modal = self->isModal();
    };
    return form;
}

} // namespace despatchly::testing
