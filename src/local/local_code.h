#pragma once

#include "runsheet/entry/consignment_code.h"

#include <string>

namespace despatchly::local {

// A scanned or typed consignment code split and tested as the local manifest
// screens read it: a number part of 15 characters or more is refused first,
// whatever the origin; then an origin of other than three characters gives
// WrongOrigin before the number is looked at.
runsheet::CheckedCode CheckLocalCode(const std::string& typed);

} // namespace despatchly::local
