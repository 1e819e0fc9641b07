#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/paper_forms.h"
#include "platform/gfx/printers.h"

namespace despatchly::printing {

// The operations on named paper forms. The forms of every printer live in
// the printers' forms registry; a printer "cannot be opened" when the
// registry lists no printer of that exact device name. Nothing is kept
// between calls and nothing is shown.

// The position (from 1) of the printer's form called `formName`, compared
// without regard to case; 0 when the printer cannot be opened or knows no
// such form. On a match `size` receives the form's size as the registry
// holds it, otherwise it is left as it was.
int FindPaperForm(gfx::Printers& printers, std::string_view deviceName, gfx::FormSize& size,
                  std::string_view formName);

// Registers a form of that size (thousandths of a millimetre) on the
// printer, its printable area the whole sheet. False when the printer cannot
// be opened or the registry refuses the form (a form of that name exists, the
// name is empty or too long, the size is not positive).
bool AddPaperForm(gfx::Printers& printers, std::string_view deviceName, gfx::FormSize size,
                  std::string_view formName);

// Makes the form the paper of the program's current printer, from the next
// output on (a form selected in the middle of a page takes effect on the
// following page). The name is carried as the printer's 32-character form
// field carries it: a longer name is cut to 32 characters. False, with
// nothing changed, when the printer named cannot be opened; a form name the
// printer does not know leaves the paper as it was and still answers True.
bool SelectPaperForm(gfx::Printers& printers, std::string_view deviceName, std::string_view formName);

// The text of a terminated 8-bit string as the spooler hands it over: the
// characters before the first NUL within the first 512; empty when those 512
// hold no NUL.
std::string ReadAnsiString(const char* address);

} // namespace despatchly::printing
