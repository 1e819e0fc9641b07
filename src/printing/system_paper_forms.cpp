/*
 * Looks each login form up on the current printer and adds those not found.
 */
#include "printing/system_paper_forms.h"

#include <string>

#include "printing/paper_form_operations.h"

namespace despatchly::printing {

void EnsurePaperForm(gfx::Printers& printers, std::string_view deviceName, const SystemPaperForm& form) {
    // The lookup gets a copy, so the add still passes the form's own size.
    gfx::FormSize size = form.size;
    if (FindPaperForm(printers, deviceName, size, form.name) == 0)
        AddPaperForm(printers, deviceName, form.size, form.name);
}

void RegisterLoginPaperForms(gfx::Printers& printers) {
    // Read once, so every form goes to the same device.
    const std::string deviceName = printers.current().deviceName();
    for (const SystemPaperForm& form : kLoginPaperForms) EnsurePaperForm(printers, deviceName, form);
}

} // namespace despatchly::printing
