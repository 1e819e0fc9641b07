#pragma once

// The letter to the origin branch about one row of the non-delivery
// register: a reminder, a return or a misroute notice, one print job per
// letter on the program's current printer. The callers hold an NdLetterPaper
// (the paper form "VKM2" and, in the laser style, the font size) around each
// call.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/db/value.h"
#include "platform/gfx/printer.h"

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::nondelivery {

// What every caller does before a letter or a run: the paper form "VKM2" on
// the current printer and, in the laser style, the laser font size.
void PrepareNdLetterPrinter(gfx::Printers& printers);

// The letter paper for as long as it lives: PrepareNdLetterPrinter, and the
// printer's own paper again at its end, whether a letter printed or none was
// found, so the next print never comes out on the letter form.
class NdLetterPaper {
public:
    explicit NdLetterPaper(gfx::Printers& printers);

private:
    gfx::PaperKept kept_;
};

// The letter of the first register row of that date, consignment number
// (matched as a number), destination and status (matched exactly). The
// address block prints only for a flag of exactly 1. Any failure cancels the
// letter's job and reaches the caller, which reports it
// (RunNdLetterPrint).
void PrintNdLetter(gfx::Printers& printers, const db::DateTime& ndDate, const std::string& consignNo,
                   const std::string& destination, const std::string& status, std::int16_t addressFlag);

// The same letter as the consignment-wise reprint prints it: always with the
// address block, the number in 12 characters, the forward code in 7 and the
// request sentence broken after "requested". `branchCode` is not used.
// Failures are reported, then it returns.
void PrintNdLetterReprint(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                          const std::string& consignNo, const std::string& destination,
                          const std::string& branchCode, const std::string& status);

// One letter per register row of that date, branch, status and destination,
// in consignment number order; no row prints nothing and says nothing.
void PrintNdLettersByDestination(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                                 const std::string& branchCode, const std::string& destination,
                                 const std::string& status);

// One letter per register row of that date and branch whose reference
// number lies from `lowest` to `highest`, in reference number order, each of
// its own row's kind; no row says "Reference No Not Exist.......!".
void PrintNdLettersByReference(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                               const std::string& branchCode, std::int32_t lowest, std::int32_t highest);

// Runs `body` (letters printed with PrintNdLetter) and reports its first
// failure as the letters report theirs: the printer unreachable (482, 484)
// as "Printer not Connected. Please Contact Your Administrator" under
// "Print Error", any other as its number, "------>" and its description
// under the application title; error 396 silently when `silentOn396`. The
// job in progress is cancelled. False after a failure.
bool RunNdLetterPrint(ui::Application& app, gfx::Printers& printers, bool silentOn396,
                      const std::function<void()>& body);

} // namespace despatchly::nondelivery
