#include "manifests/corrections/correction_screens.h"

#include "manifests/corrections/frm_imf_weight.h"
#include "manifests/corrections/frm_imf_weight_edit.h"
#include "manifests/corrections/frm_mf_receiver_entry.h"
#include "manifests/corrections/frm_otc_upload.h"
#include "shell/screen_registry.h"

namespace despatchly::manifests {

void RegisterManifestCorrectionScreens() {
    shell::ScreenRegistry::Register("frmImfWeight",
                                    [](shell::ScreenContext& context) { return std::make_unique<frmImfWeight>(context.app); });
    shell::ScreenRegistry::Register("frmMF_ReceiverEntry", [](shell::ScreenContext& context) {
        return std::make_unique<frmMF_ReceiverEntry>(context.app);
    });
    shell::ScreenRegistry::Register("frmOTCUpload",
                                    [](shell::ScreenContext& context) { return std::make_unique<frmOTCUpload>(context.app); });
    shell::ScreenRegistry::Register("frmIMFWeightEdit",
                                    [](shell::ScreenContext& context) { return std::make_unique<frmIMFWeightEdit>(context.app); });
}

} // namespace despatchly::manifests
