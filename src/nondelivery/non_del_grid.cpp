// Editing the recorded actions in the find frame's grid: each changed cell
// is checked by its column's rule, corrected or put back, and the row is
// written at once by the key it was read with. The reason and the 16th
// column follow the screen's rules.

#include "nondelivery/non_del_entry_form.h"

#include "common/decimal_fields.h"
#include "common/key_filters.h"
#include "common/line_changed.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "nondelivery/cls_master.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;

namespace {

constexpr const char* kGridTitle = "Kimbrelo";
// The reference and consignment columns keep 64-bit numbers.
constexpr std::int64_t kLargestNumberCell = std::numeric_limits<std::int64_t>::max();
constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Digits only; whether their number fits its column is told apart.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A typed date: d/m/yyyy, d-m-yyyy, dd-Mon-yyyy or yyyy-mm-dd.
std::optional<year_month_day> ReadDate(const std::string& text) {
    int d = 0, m = 0, y = 0;
    char sep1 = 0, sep2 = 0, monthName[4] = {};
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) == 3 && used == static_cast<int>(text.size()) &&
        y > 999) {
    } else if (std::sscanf(text.c_str(), "%2d%c%2d%c%4d%n", &d, &sep1, &m, &sep2, &y, &used) == 5 &&
               used == static_cast<int>(text.size()) && sep1 == sep2 && (sep1 == '/' || sep1 == '-')) {
    } else if (std::sscanf(text.c_str(), "%2d-%3[A-Za-z]-%4d%n", &d, monthName, &y, &used) == 3 &&
               used == static_cast<int>(text.size())) {
        m = 0;
        for (std::size_t i = 0; i < kMonths.size(); ++i)
            if (Upper(monthName) == kMonths[i]) m = static_cast<int>(i) + 1;
    } else {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || y < 1900) return std::nullopt;
    return date;
}

std::string IsoDate(const year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

void NonDelEntryForm::WireGrid() {
    WireDateChange();
    Dbg1.onGotFocus = [this] { lblEsc.setVisible(true); };
    Dbg1.onRowColChange = [this] { lblDateChange.setVisible(Dbg1.col() == kNDDateCol); };
    Dbg1.onBeforeColUpdate = [this](int col, const std::string&, bool& cancel) { KeepPreviousValue(col, cancel); };
    Dbg1.onAfterColUpdate = [this](int col) { CheckChangedCell(col); };
    Dbg1.onKeyPress = [this](int& keyAscii) { GridKeyPress(keyAscii); };
    Dbg1.onKeyDown = [this](int& keyCode, int) { GridKeyDown(keyCode); };
}

// The ND date changes only through the date change.
void NonDelEntryForm::KeepPreviousValue(int col, bool& cancel) {
    if (col == kNDDateCol) {
        cancel = true;
        Dbg1.cancelEdit();
        return;
    }
    previousValue_ = gridRows_->value(Dbg1.row(), col);
}

void NonDelEntryForm::PutBack(int col) { gridRows_->setValue(Dbg1.row(), col, previousValue_); }

void NonDelEntryForm::SetCell(int col, std::string text) { gridRows_->setValue(Dbg1.row(), col, std::move(text)); }

// One row down; from the last row to the first when wrapping.
void NonDelEntryForm::MoveDown(bool wrap) {
    if (Dbg1.row() + 1 < Dbg1.rowCount())
        Dbg1.setRow(Dbg1.row() + 1);
    else if (wrap)
        Dbg1.setRow(0);
    Dbg1.setFocus();
}

void NonDelEntryForm::CheckChangedCell(int col) {
    const int row = Dbg1.row();
    const std::string typed = gridRows_->text(row, col);
    const std::string trimmed = Trim(typed);
    const std::string rowDay = gridRows_->text(row, kNDDateCol);
    // A row without an ND date has no action of its day to clash with.
    const auto clashes = [&](long long consignNo, const std::string& origin) {
        const auto day = db::DateTime::parse(rowDay);
        return day && ActionOfDay(*gMainConnection, *day, consignNo, origin);
    };
    // Columns that take any text: upper case, blank empties the cell.
    const auto freeText = [&] {
        if (trimmed.empty()) return SetCell(col, {});
        SetCell(col, Upper(typed));
        MoveDown(false);
    };
    // Columns a blank may not empty.
    const auto requiredText = [&] {
        if (trimmed.empty()) return PutBack(col);
        SetCell(col, Upper(typed));
        MoveDown(false);
    };
    // A number cell's digits as its 64-bit column keeps them; none, after
    // the refusal naming the column, when they pass it.
    const auto number = [&](std::string_view label) -> std::optional<long long> {
        const std::optional<std::int64_t> value = TypedWhole(trimmed, kLargestNumberCell);
        if (!value) {
            Say(WholeTooLargeText(label, kLargestNumberCell), kGridTitle);
            PutBack(col);
        }
        return value;
    };
    try {
        switch (col) {
        case kRefCol: {
            if (!AllDigits(trimmed)) {
                PutBack(col);
                break;
            }
            const std::optional<long long> reference = number("Reference No");
            if (!reference) {
                break;
            } else if ((rules_.ownReferenceClashes || trimmed != previousValue_.value_or("")) &&
                       ReferenceTaken(*gMainConnection, *reference)) {
                Say("Reference No : " + trimmed + "  Already Exist.", kGridTitle);
                PutBack(col);
            } else {
                SetCell(col, std::to_string(*reference));
                MoveDown(true);
            }
            break;
        }
        case kConsignCol: {
            if (!AllDigits(trimmed)) {
                PutBack(col);
                break;
            }
            const std::optional<long long> consignNo = number("Consignment No");
            if (!consignNo) {
                break;
            } else if (clashes(*consignNo, Trim(gridRows_->text(row, kDestinationCol)))) {
                Say("Consignment No : " + trimmed + "  Already Exist.", kGridTitle);
                PutBack(col);
            } else {
                SetCell(col, std::to_string(*consignNo));
                MoveDown(true);
            }
            break;
        }
        case kDestinationCol: {
            if (trimmed.empty()) {
                PutBack(col);
                break;
            }
            const std::string consign = gridRows_->text(row, kConsignCol);
            const std::optional<std::int64_t> consignNo =
                AllDigits(consign) ? TypedWhole(consign, kLargestNumberCell) : std::nullopt;
            if (consignNo && clashes(*consignNo, trimmed)) {
                Say("Destination : " + trimmed + "  Already Exist.", kGridTitle);
                PutBack(col);
                break;
            }
            if (gMainConnection->query("SELECT 1 FROM CityMaster WHERE CityName = ?", {Upper(trimmed)}).eof())
                PutBack(col);
            else
                SetCell(col, Upper(trimmed));
            MoveDown(false);
            break;
        }
        case kBranchCol:
            if (trimmed.empty()) {
                PutBack(col);
            } else if (gAdminConnection->query("SELECT 1 FROM BranchMaster WHERE BranchCode = ?", {trimmed}).eof()) {
                Say("Type Correct Branch Code", kGridTitle);
                PutBack(col);
            } else {
                MoveDown(false);
            }
            break;
        case kBookingDateCol: {
            if (trimmed.empty()) {
                SetCell(col, {});
                MoveDown(false);
                break;
            }
            const auto date = ReadDate(trimmed);
            const int thisYear = static_cast<int>(year_month_day{floor<days>(app().clock().now())}.year());
            if (!date || static_cast<int>(date->year()) > thisYear) {
                Say("Type Correct Date", app().title());
                PutBack(col);
            } else {
                SetCell(col, IsoDate(*date));
                MoveDown(false);
            }
            break;
        }
        case kFromAddr1Col:
        case kToAddr1Col: requiredText(); break;
        case kReasonCol:
            if (rules_.reminderNumbers)
                SetCell(col, Upper(typed));
            else
                SetCell(kFDestinationCol, Upper(gridRows_->text(row, kFDestinationCol)));
            if (trimmed.empty()) {
                PutBack(col);
            } else if (gMaster().IsDataExists("Run_ReasonMaster", "ReasonCode", trimmed)) {
                MoveDown(false);
            } else {
                Say("Type Correct Reason Code", kGridTitle);
                PutBack(col);
            }
            break;
        case kFDestinationCol:
            if (!rules_.reminderNumbers) {
                if (gNDAction == "Misroute")
                    requiredText();
                else
                    freeText();
            } else if (gNDAction == "Remainder") {
                // The grid never turns a reminder into a return.
                const std::optional<std::int64_t> remainderNo =
                    AllDigits(trimmed) ? TypedWhole(trimmed, kLargestNumberCell) : std::nullopt;
                if (!AllDigits(trimmed)) {
                    PutBack(col);
                } else if (!remainderNo || *remainderNo > 3) {
                    Say("Enter Valid Remainder No", kGridTitle);
                    PutBack(col);
                } else {
                    SetCell(col, std::to_string(*remainderNo));
                    MoveDown(false);
                }
            }
            break;
        default: freeText(); break;
        }
    } catch (const std::exception& error) {
        // A look-up that fails changes nothing.
        PutBack(col);
        app().msgBox(error.what(), ui::MsgIcon::Critical, app().title());
        Dbg1.refresh();
        return;
    }
    WriteRow(row);
}

// The grid never shows what was not stored.
void NonDelEntryForm::WriteRow(int row) {
    try {
        if (StoreRecordedAction(*gMainConnection, *gridRows_, row))
            gridRows_->markStored(row);
        else
            Say(kLineChangedMessage, app().title());
    } catch (const std::exception& error) {
        app().msgBox(error.what(), ui::MsgIcon::Critical, app().title());
    }
    Dbg1.refresh();
}

void NonDelEntryForm::GridKeyPress(int& keyAscii) {
    const int col = Dbg1.col();
    switch (col) {
    case kRefCol:
    case kConsignCol:
        if (!FilterDigitKey(keyAscii)) keyAscii = 0;
        break;
    case kNDDateCol:
        if (keyAscii != '/' && !FilterDigitKey(keyAscii)) keyAscii = 0;
        break;
    case kBookingDateCol:
        if (!rules_.reminderNumbers)
            UpperCaseKey(keyAscii);
        else if (keyAscii != '/' && !FilterDigitKey(keyAscii))
            keyAscii = 0;
        break;
    case kDestinationCol: CodeKey(keyAscii); break;
    case kReasonCol:
        if (!rules_.reminderNumbers && gNDAction != "Misroute")
            CodeKey(keyAscii);
        else
            UpperCaseKey(keyAscii);
        break;
    case kFDestinationCol:
        if (!rules_.reminderNumbers)
            UpperCaseKey(keyAscii);
        else if (gNDAction == "Remainder" && !FilterDigitKey(keyAscii))
            keyAscii = 0;
        break;
    case kRemarks2Col:
        if (rules_.reminderNumbers) UpperCaseKey(keyAscii);
        break;
    default: UpperCaseKey(keyAscii); break;
    }
}

void NonDelEntryForm::GridKeyDown(int keyCode) {
    if (keyCode == ui::key::Escape) {
        lblEsc.setVisible(false);
        dtpfraDate.setFocus();
    }
    if (keyCode == ui::key::F5 && Dbg1.row() >= 0) DeleteCurrentAction();
    lblDateChange.setVisible(Dbg1.col() == kNDDateCol);
    if (keyCode == ui::key::F2 && Dbg1.col() == kNDDateCol && Dbg1.row() >= 0) OpenDateChange();
}

void NonDelEntryForm::DeleteCurrentAction() {
    if (app().msgBox("Are You Sure To Delete?", ui::MsgIcon::Question, "Deletion Operation", ui::MsgButtons::YesNo) !=
        ui::MsgResult::Yes) {
        Dbg1.setFocus();
        return;
    }
    const int row = Dbg1.row();
    const RecordedActionRows::Row& line = gridRows_->line(row);
    try {
        const std::string consign = line.stored.at(kConsignCol).value_or("");
        const auto day = db::DateTime::parse(line.stored.at(kNDDateCol).value_or(""));
        if (!day || !DeleteRecordedAction(*gMainConnection, TypedKey(line.stored.at(kRefCol).value_or("0")), *day,
                                          AllDigits(consign) ? TypedKey(consign) : 0,
                                          Trim(line.stored.at(kDestinationCol).value_or("")), lblTitle.caption(),
                                          rules_.clearedReason)) {
            Say("Consign No. Not Found", "Consignment No. Delete");
            Dbg1.setFocus();
        }
    } catch (const std::exception& error) {
        app().msgBox(error.what(), ui::MsgIcon::Critical, app().title());
    }
    LoadGrid(mRecordSource);
}

} // namespace despatchly::nondelivery
