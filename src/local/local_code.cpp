/*
 * Puts a length test, counted in decoded characters and not bytes, ahead of the shared consignment
 * check; an overlong number returns with empty parts.
 */
#include "local/local_code.h"

#include "platform/sys/utf8.h"

namespace despatchly::local {

runsheet::CheckedCode CheckLocalCode(const std::string& typed) {
    if (sys::decodeUtf8OrLatin1(runsheet::SeparateFunction(typed).number).size() > runsheet::kMaxConsignmentDigits)
        return {runsheet::CodeVerdict::Refused, {}, {}, 0};
    return runsheet::CheckConsignmentCode(typed, runsheet::kScannerPartyCodeRules);
}

} // namespace despatchly::local
