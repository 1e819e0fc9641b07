#include "queries/upload_files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/sys/code_page.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_format.h"

namespace despatchly::queries {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxRunsheetNo = 999999;        // six columns
constexpr std::int64_t kMaxConsignmentNo = 999999999999; // twelve columns
constexpr std::size_t kCodeWidth = 3;                       // station, origin and reason

// The fields of a line, at their places in kUploadColumns.
enum Field : std::size_t { kRunsheetDate, kOrigin, kConsignmentNo, kReasonCode, kDrsNo, kRunsheetNo, kCreateDate };

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Bytes of the files' code page, left-aligned in `width` columns:
// blank-filled, cut on the right.
char* Put(char* at, std::string_view bytes, std::size_t width) {
    const std::size_t n = std::min(bytes.size(), width);
    if (n > 0) std::memcpy(at, bytes.data(), n);  // an empty view may have no data
    std::memset(at + n, ' ', width - n);
    return at + width;
}

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// "00" to "99", each two characters.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// 10^0 to 10^19: an unsigned 64-bit number has at most 20 digits.
constexpr std::array<unsigned long long, 20> kPowersOf10 = [] {
    std::array<unsigned long long, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// `value` in at least `width` digits, zero-filled after its sign.
char* PutDigits(char* at, long long value, std::size_t width) {
    auto magnitude = static_cast<unsigned long long>(value);
    if (value < 0) {
        magnitude = 0 - magnitude;
        *at++ = '-';
        width = width > 0 ? width - 1 : 0;
    }
    // Its digits from its bits (1233 / 4096 is just over log10 2), and one
    // more where it reaches the next power of ten.
    const auto estimate = static_cast<std::size_t>((std::bit_width(magnitude) * 1233) >> 12);
    const std::size_t digits = std::max<std::size_t>(estimate + (magnitude >= kPowersOf10[estimate] ? 1 : 0), 1);
    // Written from the last two digits back; the places before the
    // number's own digits take the zeros of its quotient. A number past 32
    // bits has ten digits or more: room for five pairs at least.
    char* const end = at + std::max(digits, width);
    char* digit = end;
    for (; magnitude > 0xFFFFFFFFu; magnitude /= 100) {
        digit -= 2;
        std::memcpy(digit, &kDigitPairs[2 * (magnitude % 100)], 2);
    }
    auto rest = static_cast<std::uint32_t>(magnitude);
    for (; digit - at >= 2; rest /= 100) {
        digit -= 2;
        std::memcpy(digit, &kDigitPairs[2 * (rest % 100)], 2);
    }
    if (digit > at) *--digit = static_cast<char>('0' + rest);
    return end;
}

// A date's or a time's number in two columns: one of 0 to 99 as its pair
// of digits at once, any other as PutDigits writes it.
char* PutTwoDigits(char* at, int value) {
    if (value < 0 || value > 99) return PutDigits(at, value, 2);
    std::memcpy(at, &kDigitPairs[2 * static_cast<std::size_t>(value)], 2);
    return at + 2;
}

// DRSNo when it holds a value, else RunsheetNo (0 when it has none).
std::int64_t SheetNumber(const db::Row& line) {
    const db::Value& drs = line.field(kDrsNo);
    // Only a text can hold no more than blanks; a number's text never does.
    const bool given = drs.kind() == db::Value::Kind::Text ? !Trimmed(drs.textView()).empty() : !drs.isNull();
    if (given) return drs.asInteger();
    const db::Value& runsheet = line.field(kRunsheetNo);
    return runsheet.isNull() ? 0 : runsheet.asInteger();
}

} // namespace

fs::path UploadFolder() {
    const fs::path configured = common::gUploadPath;
    if (configured.empty()) return sys::dataFolder() / "UploadFile";
    return configured.is_absolute() ? configured : sys::dataFolder() / configured;
}

fs::path BranchwiseUploadFolder() { return UploadFolder() / "Branchwise"; }

std::string FormatDate(const db::DateTime& value, std::string_view format) {
    using namespace std::chrono;
    const local_days day{year{value.year} / month{static_cast<unsigned>(value.month)} /
                         std::chrono::day{static_cast<unsigned>(value.day)}};
    return ui::formatDateTime(day + hours{value.hour} + minutes{value.minute} + seconds{value.second}, format);
}

std::string UploadFileName(const db::DateTime& day) { return FormatDate(day, "dd-MMMyy") + ".txt"; }

std::string SafeNamePart(std::string_view text) {
    std::string safe;
    for (char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || (c >= '0' && c <= '9') || c == '_' || c == '-') safe += c;
    }
    return safe.empty() ? "_" : safe;
}

UploadRecords::UploadRecords(std::string_view stationCode)
    : station_(sys::toCp1252(stationCode, kCodeWidth, stationReplaced_)) {}

void UploadRecords::add(const db::Row& line) {
    // The characters written as "?": the station and the origin are each
    // written twice.
    std::size_t originReplaced = 0, reasonReplaced = 0;
    std::string made;
    const std::string_view origin =
        sys::cp1252View(Trimmed(line.field(kOrigin).textView(made)), kCodeWidth, origin_, originReplaced);
    const std::int64_t sheet = SheetNumber(line);
    const db::Value& consignment = line.field(kConsignmentNo);
    const std::int64_t number = consignment.isNull() ? -1 : consignment.asInteger();
    if (sheet < 0 || sheet > kMaxRunsheetNo || number < 0 || number > kMaxConsignmentNo) {
        unfit_.push_back(common::Trim(line.field(kOrigin).asText()) + " " + consignment.asText() + " on run sheet " +
                         std::to_string(sheet));
        return;
    }
    // Written in place; a date's numbers wider than their columns widen the
    // record as they always did.
    char record[2 * kUploadRecordLength];
    char* at = record;
    *at++ = 'D';
    const db::DateTime day = line.field(kRunsheetDate).asDateTime();
    at = PutTwoDigits(at, day.month);
    *at++ = '/';
    at = PutTwoDigits(at, day.day);
    *at++ = '/';
    at = PutDigits(at, day.year, 4);
    at = Put(at, station_, kCodeWidth);
    *at++ = ' ';
    at = Put(at, origin, kCodeWidth);
    *at++ = ' ';
    const db::Value& created = line.field(kCreateDate);
    if (created.isNull()) {
        at = Put(at, "", 8);
    } else {
        const db::DateTime time = created.asDateTime();
        at = PutTwoDigits(at, time.hour);
        *at++ = ':';
        at = PutTwoDigits(at, time.minute);
        *at++ = ':';
        at = PutTwoDigits(at, time.second);
    }
    at = Put(at, "", 4);
    std::string madeReason;  // apart from `made`, which the origin may be a view of
    at = Put(at, sys::cp1252View(line.field(kReasonCode).textView(madeReason), kCodeWidth, reason_, reasonReplaced),
             kCodeWidth);
    at = Put(at, "       D");
    at = Put(at, station_, kCodeWidth);
    at = PutDigits(at, sheet, 6);
    at = Put(at, "     INBOUND  ");
    at = Put(at, origin, kCodeWidth);
    char* const consignmentAt = at;
    at = PutDigits(at, number, 0);
    at = Put(at, "", 12 - static_cast<std::size_t>(at - consignmentAt));
    at = Put(at, "     VKM\r\n");
    bytes_.append(record, static_cast<std::size_t>(at - record));
    ++count_;
    replaced_ += 2 * stationReplaced_ + 2 * originReplaced + reasonReplaced;
}

std::string UnfitLinesMessage(const std::vector<std::string>& unfit, std::size_t shown) {
    std::string text = "These lines do not fit the upload file's columns (a run sheet number over six digits or a "
                       "consignment number over twelve), so no file was written:";
    for (std::size_t i = 0; i < unfit.size() && i < shown; ++i) text += "\n" + unfit[i];
    if (unfit.size() > shown) text += "\nand " + std::to_string(unfit.size() - shown) + " more.";
    return text;
}

std::string ReplacedCharactersNote(std::size_t n) {
    if (n == 0) return {};
    return "\n\n" + std::to_string(n) + (n == 1 ? " character" : " characters") +
           " of the texts the file's code page (Windows-1252) does not hold " + (n == 1 ? "was" : "were") +
           " written as \"?\".";
}

std::string ConvertedMessage(const UploadRecords& records) {
    return "Successfully Converted..." + ReplacedCharactersNote(records.replaced());
}

bool SaveUploadFile(ui::Application& app, const fs::path& target, const UploadRecords& records) {
    if (!records.unfit().empty()) {
        app.msgBox(UnfitLinesMessage(records.unfit()), ui::MsgIcon::Exclamation, common::gAppTitle);
        return false;
    }
    try {
        sys::replaceFileContent(target, records.bytes());
    } catch (const sys::ReplaceFileError& e) {
        app.msgBox("The file " + target.filename().string() + " could not be written (" + e.code().message() +
                       "); the earlier file is kept.",
                   ui::MsgIcon::Critical, common::gAppTitle);
        return false;
    }
    return true;
}

void AdvanceBusyBar(ui::ProgressBar& bar) { bar.setValue(bar.value() >= 100 ? 0 : bar.value() + 1); }

} // namespace despatchly::queries
