#pragma once

// The inbound upload files: one fixed-column record a run sheet line, the
// day's file name, the folders they are kept in, and the safe names made
// from data.
//
// A record is 88 characters and CR LF:
//   1 "D" | 2-11 run sheet date MM/DD/YYYY | 12-14 station | 15 blank |
//   16-18 origin | 19 blank | 20-27 entry time HH:MM:SS (24-hour) |
//   28-31 blanks | 32-34 reason | 35-41 blanks | 42 "D" | 43-45 station |
//   46-51 DRS number (else run sheet number) zero-filled | 52-56 blanks |
//   57-63 "INBOUND" | 64-65 blanks | 66-68 origin |
//   69-80 consignment number | 81-85 blanks | 86-88 "VKM"
// Texts are in Windows-1252 (a character it lacks becomes "?", and the
// screen tells how many did), one byte a
// character, left-aligned, blank-filled and cut at their width. A run sheet
// number over six digits or a consignment number over twelve would move or
// lose columns: such a line gets no record.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/value.h"

namespace despatchly::ui {
class Application;
class ProgressBar;
} // namespace despatchly::ui

namespace despatchly::queries {

inline constexpr std::size_t kUploadRecordLength = 88;

// The columns a record is made from, as a selection of RunsheetDetails
// lists them.
inline constexpr const char* kUploadColumns = "RunsheetDate, Origin, ConsignmentNo, ReasonCode, DRSNo, RunsheetNo, CreateDate";

// The daily upload files: RS_UPLOAD_PATH, else "UploadFile" in the data
// folder (a relative setting counts from the data folder).
std::filesystem::path UploadFolder();
// The files of chosen branches: "Branchwise" in the upload folder.
std::filesystem::path BranchwiseUploadFolder();

// A database date and time in a date picker's custom format ("dd-MMM-yy").
std::string FormatDate(const db::DateTime& value, std::string_view format);

// "05-Mar24.txt" for 5 March 2024.
std::string UploadFileName(const db::DateTime& day);

// A file or folder name made from data: its letters, digits, "_" and "-"
// only, so it never leaves the folder it is put in; "_" when none is left.
std::string SafeNamePart(std::string_view text);

// Builds the records of a selection's lines (kUploadColumns, in that
// order) one by one, as the lines are read.
class UploadRecords {
public:
    explicit UploadRecords(std::string_view stationCode);

    // The line's record appended, or the line listed as unfit.
    void add(const db::Row& line);

    const std::string& bytes() const { return bytes_; }
    std::size_t count() const { return count_; }
    // "BOM 1234567890123 on run sheet 1234567", one an unfit line.
    const std::vector<std::string>& unfit() const { return unfit_; }
    bool empty() const { return count_ == 0 && unfit_.empty(); }
    // The characters of the records' texts that Windows-1252 lacks: the
    // "?" written in their place.
    std::size_t replaced() const { return replaced_; }

private:
    std::size_t replaced_ = 0;
    std::size_t stationReplaced_ = 0;  // in one of a record's two station fields
    std::string station_;  // in the files' code page, as its field holds it
    std::string bytes_;
    std::size_t count_ = 0;
    std::vector<std::string> unfit_;
    // Where a line's origin and reason are made in the code page when they
    // are more than ASCII, kept from line to line.
    std::string origin_;
    std::string reason_;
};

// The message that lists unfit lines (at most `shown` of them, then how many
// more) and tells that no file was written.
std::string UnfitLinesMessage(const std::vector<std::string>& unfit, std::size_t shown = 15);

// What a file's message adds when `replaced` characters were written as "?"
// (none: nothing).
std::string ReplacedCharactersNote(std::size_t replaced);
// "Successfully Converted...", and how many characters were written as "?".
std::string ConvertedMessage(const UploadRecords& records);

// Writes the records as the file `target`, whole or not at all, and tells
// the user what kept it from being written: unfit lines (nothing is
// written) or a failed write (the earlier file stays). True when written.
bool SaveUploadFile(ui::Application& app, const std::filesystem::path& target, const UploadRecords& records);

// One tick of a busy bar that runs 0 to 100 and starts again.
void AdvanceBusyBar(ui::ProgressBar& bar);

} // namespace despatchly::queries
