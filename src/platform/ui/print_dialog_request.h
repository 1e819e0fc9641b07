#pragma once

#include <string>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::ui {

class Form;

// What the printer set-up dialog starts from: the printers to offer, the
// one chosen now with its settings, and the page range of a print form.
struct PrintDialogRequest {
    std::vector<std::string> printers;
    std::string deviceName;
    gfx::PrintSettings settings;
    int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
    bool allowPrintToFile = false;
    const Form* owner = nullptr;
};

// What the user confirmed: the printer and its settings, and the page range.
struct PrintDialogChoice {
    std::string deviceName;
    gfx::PrintSettings settings;
    int fromPage = 0, toPage = 0;
};

} // namespace despatchly::ui
