#include "nondelivery/back_screen.h"

#include "platform/ui/error.h"
#include "platform/ui/form.h"

namespace despatchly::nondelivery {

void LoadBackScreen(ui::Form& form, const std::filesystem::path& programFolder) {
    const std::filesystem::path picture = programFolder / "BackScreen.jpg";
    if (!std::filesystem::exists(picture)) return;
    try {
        form.loadPicture(picture.string());
    } catch (const ui::UiError&) {
    }
}

} // namespace despatchly::nondelivery
