#pragma once

#include <string>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// A queue of the system's print server (CUPS; $CUPS_SERVER names another
// server). A job goes to the queue as one PDF document with its copies,
// sides and colour; the server's refusal is the job's error.
class CupsPrinter : public Printer {
public:
    explicit CupsPrinter(const std::string& deviceName, const PaperForms* forms);

    // The server's queues in its order, and its default one (empty when it
    // has none or cannot be reached).
    static std::vector<std::string> installedNames();
    static std::string defaultName();

    // The queue exists, takes jobs and is not stopped.
    bool isAvailable() const override;

    // The server's numbers of the jobs handed over so far, oldest first.
    const std::vector<int>& jobIds() const { return jobIds_; }

protected:
    std::string notAvailableText() const override;
    void submit(PrintJob job) override;

private:
    std::vector<int> jobIds_;
};

} // namespace despatchly::gfx
