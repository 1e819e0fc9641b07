#pragma once

#include <string>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// A printer installed on the system (CUPS), printed through Qt's print
// support with the job's paper, orientation, copies, duplex and colour.
class CupsPrinter : public Printer {
public:
    CupsPrinter(const std::string& deviceName, const PaperForms* forms);

    // The device names of the installed printers, and the default one
    // (empty when there is none).
    static std::vector<std::string> installedNames();
    static std::string defaultName();

    bool isAvailable() const override;

protected:
    void submit(const PrintJob& job) override;
};

} // namespace despatchly::gfx
