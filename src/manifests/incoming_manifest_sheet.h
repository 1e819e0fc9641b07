#pragma once

// The half-page "INCOMING COURIER MANIFEST" sheet: one stored document
// manifest printed on the paper form "VKM2" of the program's current
// printer, two of its lines to a printed line, as one document.

#include "platform/db/connection.h"

#include <string>
#include <string_view>

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::manifests {

// Prints the manifest of that date, sending station and number, read on
// `connection`. A manifest without lines is reported ("There is No Manifest
// Entries to Take Print") and nothing is printed. Printer and database
// failures are reported here and end the sheet, its document cancelled;
// the caller goes on with the next manifest.
void Incoming_Manifest_Half_Print(ui::Application& app, gfx::Printers& printers, db::Connection& connection,
                                  const db::DateTime& manifestDate, const std::string& destination,
                                  double manifestNo);

// One line of the sheet's body half: serial, consignment, weight, remark
// and status in their fixed widths (39 characters; more only for a serial
// of three digits or more, which prints whole).
std::string ManifestSheetEntry(long long serialNo, std::string_view origin, std::string_view consignmentNo,
                               double weight, std::string_view remarks, std::string_view status);

// The spaces that centre a text of that many characters on a 40-character
// line (a half rounded to the even count; none when the text is as wide).
std::size_t ManifestSheetIndent(std::size_t characters);

} // namespace despatchly::manifests
