/*
 * Finds, adds and selects paper forms by handing each request to the forms registry or the current
 * printer, once canOpen has found the device name. ReadAnsiString stands apart and needs no
 * printer.
 */
#include "printing/paper_form_operations.h"

#include <cstring>

namespace despatchly::printing {

namespace {

// The device mode's form-name field: 32 characters, terminator included when
// it fits.
constexpr std::size_t kFormNameField = 32;
// The buffer a spooler text is copied into.
constexpr std::size_t kAnsiBuffer = 512;

bool canOpen(gfx::Printers& printers, std::string_view deviceName) { return printers.find(deviceName) != nullptr; }

} // namespace

int FindPaperForm(gfx::Printers& printers, std::string_view deviceName, gfx::FormSize& size,
                  std::string_view formName) {
    if (!canOpen(printers, deviceName)) return 0;
    const std::optional<gfx::FoundForm> form = printers.forms().find(deviceName, formName);
    if (!form) return 0;
    size = form->size;
    return form->position;
}

bool AddPaperForm(gfx::Printers& printers, std::string_view deviceName, gfx::FormSize size,
                  std::string_view formName) {
    if (!canOpen(printers, deviceName)) return false;
    return printers.forms().add(deviceName, formName, size);
}

bool SelectPaperForm(gfx::Printers& printers, std::string_view deviceName, std::string_view formName) {
    if (!canOpen(printers, deviceName)) return false;
    // The device name only gates the call: the form goes to the current printer, even if that is
    // another one. A 40-character form name loses its last 8.
    return printers.current().selectForm(formName.substr(0, kFormNameField));
}

std::string ReadAnsiString(const char* address) {
    if (!address) return {};
    const std::size_t length = ::strnlen(address, kAnsiBuffer);
    // strnlen gives 512 only when it met no NUL, so the longest text returned has 511 characters.
    if (length == kAnsiBuffer) return {};
    return std::string(address, length);
}

} // namespace despatchly::printing
