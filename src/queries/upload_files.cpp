#include "queries/upload_files.h"

#include <array>
#include <cstdio>

#include "common/shared_state.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace despatchly::queries {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMaxRunsheetNo = 999999;        // six columns
constexpr std::int64_t kMaxConsignmentNo = 999999999999; // twelve columns

// `text` left-aligned in `width` columns: blank-filled, cut on the right.
void Put(std::string& out, std::string_view text, std::size_t width) {
    const std::size_t n = std::min(text.size(), width);
    out.append(text.substr(0, n));
    out.append(width - n, ' ');
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Digits(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

// DRSNo when it holds a value, else RunsheetNo; none when neither does.
std::optional<std::int64_t> SheetNumber(const db::Recordset& line) {
    const db::Value& drs = line["DRSNo"];
    if (!drs.isNull() && !Trimmed(drs.asText()).empty()) return drs.asInteger();
    const db::Value& runsheet = line["RunsheetNo"];
    if (runsheet.isNull()) return std::int64_t{0};
    return runsheet.asInteger();
}

} // namespace

fs::path UploadFolder() {
    const fs::path configured = common::gUploadPath;
    if (configured.empty()) return sys::dataFolder() / "UploadFile";
    return configured.is_absolute() ? configured : sys::dataFolder() / configured;
}

fs::path BranchwiseUploadFolder() { return UploadFolder() / "Branchwise"; }

std::string UploadFileName(const db::DateTime& day) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return Digits(day.day, 2) + "-" + kMonths.at(static_cast<std::size_t>(day.month - 1)) + Digits(day.year % 100, 2) +
           ".txt";
}

std::string SafeNamePart(std::string_view text) {
    std::string safe;
    for (char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || (c >= '0' && c <= '9') || c == '_' || c == '-') safe += c;
    }
    return safe.empty() ? "_" : safe;
}

void UploadRecords::add(const db::Recordset& line) {
    const std::string origin{Trimmed(line["Origin"].asText())};
    const std::optional<std::int64_t> sheet = SheetNumber(line);
    const db::Value& consignment = line["ConsignmentNo"];
    const std::int64_t number = consignment.isNull() ? -1 : consignment.asInteger();
    if (!sheet || *sheet < 0 || *sheet > kMaxRunsheetNo || number < 0 || number > kMaxConsignmentNo) {
        unfit_.push_back(origin + " " + consignment.asText() + " on run sheet " +
                         (sheet ? std::to_string(*sheet) : std::string("?")));
        return;
    }
    const db::DateTime date = line["RunsheetDate"].asDateTime();
    std::string record;
    record.reserve(kUploadRecordLength + 2);
    record += 'D';
    record += Digits(date.month, 2) + "/" + Digits(date.day, 2) + "/" + Digits(date.year, 4);
    Put(record, station_, 3);
    record += ' ';
    Put(record, origin, 3);
    record += ' ';
    const db::Value& created = line["CreateDate"];
    if (created.isNull()) {
        record.append(8, ' ');
    } else {
        const db::DateTime at = created.asDateTime();
        record += Digits(at.hour, 2) + ":" + Digits(at.minute, 2) + ":" + Digits(at.second, 2);
    }
    record.append(4, ' ');
    Put(record, line["ReasonCode"].asText(), 3);
    record.append(7, ' ');
    record += 'D';
    Put(record, station_, 3);
    record += Digits(static_cast<int>(*sheet), 6);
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
