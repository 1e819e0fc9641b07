#include "queries/upload_files.h"

#include <chrono>
#include <cstdio>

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

// `text` in the files' code page, one byte a character, left-aligned in
// `width` columns: blank-filled, cut on the right.
void Put(std::string& out, std::string_view text, std::size_t width) {
    const std::string bytes = sys::toCp1252(text);
    const std::size_t n = std::min(bytes.size(), width);
    out.append(bytes, 0, n);
    out.append(width - n, ' ');
}

std::string SixDigits(std::int64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%06lld", static_cast<long long>(value));
    return buf;
}

// DRSNo when it holds a value, else RunsheetNo (0 when it has none).
std::int64_t SheetNumber(const db::Recordset& line) {
    const db::Value& drs = line["DRSNo"];
    if (!drs.isNull() && !common::Trim(drs.asText()).empty()) return drs.asInteger();
    const db::Value& runsheet = line["RunsheetNo"];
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

void UploadRecords::add(const db::Recordset& line) {
    const std::string origin = common::Trim(line["Origin"].asText());
    const std::int64_t sheet = SheetNumber(line);
    const db::Value& consignment = line["ConsignmentNo"];
    const std::int64_t number = consignment.isNull() ? -1 : consignment.asInteger();
    if (sheet < 0 || sheet > kMaxRunsheetNo || number < 0 || number > kMaxConsignmentNo) {
        unfit_.push_back(origin + " " + consignment.asText() + " on run sheet " + std::to_string(sheet));
        return;
    }
    std::string record;
    record.reserve(kUploadRecordLength + 2);
    record += 'D';
    record += FormatDate(line["RunsheetDate"].asDateTime(), "MM/dd/yyyy");
    Put(record, station_, 3);
    record += ' ';
    Put(record, origin, 3);
    record += ' ';
    const db::Value& created = line["CreateDate"];
    if (created.isNull()) record.append(8, ' ');
    else record += FormatDate(created.asDateTime(), "HH:mm:ss");
    record.append(4, ' ');
    Put(record, line["ReasonCode"].asText(), 3);
    record.append(7, ' ');
    record += 'D';
    Put(record, station_, 3);
    record += SixDigits(sheet);
    record.append(5, ' ');
    record += "INBOUND";
    record.append(2, ' ');
    Put(record, origin, 3);
    Put(record, std::to_string(number), 12);
    record.append(5, ' ');
    record += "VKM\r\n";
    bytes_ += record;
    ++count_;
}

std::string UnfitLinesMessage(const std::vector<std::string>& unfit, std::size_t shown) {
    std::string text = "These lines do not fit the upload file's columns (a run sheet number over six digits or a "
                       "consignment number over twelve), so no file was written:";
    for (std::size_t i = 0; i < unfit.size() && i < shown; ++i) text += "\n" + unfit[i];
    if (unfit.size() > shown) text += "\nand " + std::to_string(unfit.size() - shown) + " more.";
    return text;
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
