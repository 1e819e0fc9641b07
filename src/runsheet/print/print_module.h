#pragma once

// The page headers of the text-mode run sheet prints and the state they
// leave for the prints. Each header looks its run sheet up itself (number,
// gRunsheetMode and date, with the area's name) and prints from the current
// print position; none selects a form, starts or ends a page, or sets the
// font size. Failures reach the calling print.

#include "platform/db/value.h"
#include "printing/text_print.h"

#include <cstdint>
#include <string>

namespace despatchly::runsheet {

// CreateUser and CreateDate (as text) of the run sheet whose header was
// printed last; kept when a header does not find its run sheet.
extern std::string gRunsheetCreateUser;
extern std::string gRunsheetCreateDate;
// The mode ("Print", "Reprint" or "ReprintS") of the current pre-printed
// DRS print, set by that print before its first header.
extern std::string gPreprintMode;

// The page number, the firm's name and city centred, and its phone line, as
// the text-mode list headers begin.
void PrintFirmTopBlock(printing::TextPrint& out, int pageNo);

// The local manifest's page header: firm, city and phone, "LOCAL MANIFEST",
// area, load number, staff and date, and the two-column headings when
// `headings` is set; it ends with the closing rule.
void PrintLocalManifestHeader(printing::TextPrint& out, int pageNo, std::int64_t runsheetNo, bool headings,
                              const db::DateTime& runsheetDate);

// The statement's page header: the same top block, "Runsheet Statement" with
// the branch, area, run sheet number, staff and date, and the boxed column
// headings when `headings` is set; it ends with the rule.
void PrintRunsheetHeader(printing::TextPrint& out, int pageNo, std::int64_t runsheetNo, bool headings,
                         const db::DateTime& runsheetDate);
// That header with its headings: its lines and its gaps in twips.
inline constexpr int kRunsheetHeaderLines = 19;
inline constexpr double kRunsheetHeaderGaps = 120;

// The header printed into the boxes of pre-printed DRS stationery, from 780
// twips down: staff and date, area and run sheet number, branch, barcode DRS
// number (0: none) and page. The plain one leaves out the further gap under
// the header of a "ScannerParty" run sheet.
void PrintPreprintHeader(printing::TextPrint& out, int pageNo, std::int64_t runsheetNo,
                         const db::DateTime& runsheetDate, std::int64_t barcodeDrsNo);
void PrintPreprintHeaderPlain(printing::TextPrint& out, int pageNo, std::int64_t runsheetNo,
                              const db::DateTime& runsheetDate, std::int64_t barcodeDrsNo);

} // namespace despatchly::runsheet
