#pragma once

// The run sheet number box of the closing screens: it takes a run sheet
// number or the barcode DRS number of one of its printed pages, with or
// without the station's DRS prefix.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::runsheet {

// The trimmed text with every occurrence of the DRS prefix (gDrsPrefix,
// exact case) removed.
std::string WithoutDrsPrefix(std::string_view text);

// That text as a run sheet number: digits only, within 32 bits; none for
// anything else (no run sheet can have such a number).
std::optional<std::int32_t> RunsheetNumberOf(std::string_view text);

// The saved run sheet whose number or barcode DRS number the box holds, on
// any date: a run sheet number match before a barcode DRS number match,
// then the latest date. None when no line has it.
std::optional<std::int32_t> FindRunsheetNumber(db::Connection& connection, std::string_view boxText);

} // namespace despatchly::runsheet
