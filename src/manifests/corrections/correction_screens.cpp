/*
 * Registers the manifest correction screens with the shell under their names, through one template
 * because their constructors take the same single argument.
 */
#include "manifests/corrections/correction_screens.h"

#include "manifests/corrections/frm_imf_weight.h"
#include "manifests/corrections/frm_imf_weight_edit.h"
#include "manifests/corrections/frm_mf_receiver_entry.h"
#include "manifests/corrections/frm_otc_upload.h"
#include "shell/screen_registry.h"

namespace despatchly::manifests {

namespace {

// Each of these screens needs the application alone.
template <class Screen>
void RegisterScreen(const char* name) {
    // The form type is fixed by the template argument, so the factory needs no capture and the
    // name has to be given separately by the caller.
    shell::ScreenRegistry::Register(
        name, [](shell::ScreenContext& context) { return std::make_unique<Screen>(context.app); });
}

} // namespace

void RegisterManifestCorrectionScreens() {
    RegisterScreen<frmIMFWeightEdit>("frmIMFWeightEdit");
    RegisterScreen<frmImfWeight>("frmImfWeight");
    RegisterScreen<frmMF_ReceiverEntry>("frmMF_ReceiverEntry");
    RegisterScreen<frmOTCUpload>("frmOTCUpload");
}

} // namespace despatchly::manifests
