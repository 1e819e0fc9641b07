/*
 * Prints the page headers of the run sheet prints, either as running text or into the fixed places
 * of pre-printed stationery. Headers that show a run sheet read it through lookUp on every call,
 * with the mode taken from shared state. A successful read also fills the shared creator and
 * creation time, so a print that uses them in its totals has to print a header first. The two list
 * headers share one top block, and both pre-printed variants go through printPreprintLines.
 */
#include "runsheet/print/print_module.h"

#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

#include <optional>

namespace despatchly::runsheet {

std::string gRunsheetCreateUser;
std::string gRunsheetCreateDate;
std::string gPreprintMode;

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;

constexpr const char* kHeaderRunsheet =
    "SELECT m.RunsheetNo, m.RunsheetDate, m.StaffCode, m.CreateUser, m.CreateDate, a.AreaName "
    "FROM RunsheetMaster m INNER JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.RunsheetNo = ? AND m.RunsheetMode = ? AND m.RunsheetDate = ?";

// The fixed-width fields a header prints of its run sheet.
struct HeaderFields {
    std::string area = Blanks(30);
    std::string runsheetNo = Blanks(10);
    std::string staff = Blanks(30);
    std::string date = Blanks(12);
};

// The run sheet of the header, none when it is not there for this mode and
// date; a found one leaves its creator and creation time for the prints.
std::optional<HeaderFields> lookUp(std::int64_t runsheetNo, const db::DateTime& runsheetDate) {
    db::Recordset rows = common::gMainConnection->query(
        kHeaderRunsheet, {runsheetNo, common::gRunsheetMode, runsheetDate.dateOnly()});
    if (rows.eof()) return std::nullopt;
    HeaderFields fields;
    fields.area = LeftField(rows["AreaName"].asText(), 30);
    fields.runsheetNo = LeftField(rows["RunsheetNo"].asText(), 10);
    fields.staff = LeftField(rows["StaffCode"].asText(), 30);
    const db::Value date = rows["RunsheetDate"];
    fields.date = LeftField(date.isNull() ? "" : ui::formatDateTime(ToLocal(date.asDateTime()), "dd-MMM-yyyy"), 12);
    gRunsheetCreateUser = rows["CreateUser"].asText();
    gRunsheetCreateDate = rows["CreateDate"].asText();
    return fields;
}

std::string pageField(int pageNo) { return printing::NumberField(printing::SignedText(pageNo), 4); }

std::string hyphens(int count) { return std::string(static_cast<std::size_t>(count), '-'); }

// Firm, city and phone under the page number, shared by the two list headers.
void printTopBlock(TextPrint& out, int pageNo) {
    out.useNormalFont();
    out.setBold(false);
    out.print();
    out.print({Blanks(60), "Page No: ", pageField(pageNo)});
    out.print();
    out.useTitleFont();
    out.printCentred(common::gCompanyName);
    out.print();
    out.printCentred(common::gCompanyCity);
    out.useNormalFont();
    out.gap(60);
    out.print({Blanks(50), "Phone No :", common::gMainBranchPhone});
    out.gap(60);
}

std::string localManifestHeadings() {
    return std::string("SNo.") + Blanks(2) + "RSNo" + Blanks(2) + "Origin" + Blanks(6) + "C. No." + Blanks(4);
}

void printPreprintLines(TextPrint& out, int pageNo, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                        std::int64_t barcodeDrsNo) {
    out.useNormalFont();
    out.setBold(false);
    // A run sheet that is not found still gets its lines, with blanks for its fields, so the gaps
    // and the print position below stay the same.
    const HeaderFields fields = lookUp(runsheetNo, runsheetDate).value_or(HeaderFields{});
    // Both forms take 11 characters, so the page field further right on the line does not move
    // when there is no barcode number.
    const std::string drsField =
        barcodeDrsNo == 0 ? Blanks(11) : printing::NumberField(barcodeDrsNo, 11, printing::NumberAlign::Left);
    std::string page = pageField(pageNo);
    // Only the exact mode "Reprint" marks the page, as in "2-Reprint" with the padding aside;
    // "ReprintS" prints the number alone.
    if (gPreprintMode == "Reprint") page += "-" + gPreprintMode;

    // An absolute position: whatever was printed before, the first line starts here, and the gaps
    // below then step on from it.
    out.setY(780);
    out.print({Blanks(6), fields.staff, Blanks(21), fields.date});
    out.gap(80);
    out.print({Blanks(6), fields.area, Blanks(21), fields.runsheetNo});
    out.gap(80);
    out.print({Blanks(6), common::gBranchCode}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({Blanks(5), drsField}, gfx::LineEnd::No);
    out.setBold(false);
    out.print({Blanks(32), page});
    out.gap(200);
    out.print();
}

} // namespace

void PrintFirmTopBlock(TextPrint& out, int pageNo) { printTopBlock(out, pageNo); }

void PrintLocalManifestHeader(TextPrint& out, int pageNo, std::int64_t runsheetNo, bool headings,
                              const db::DateTime& runsheetDate) {
    printTopBlock(out, pageNo);
    out.useTitleFont();
    out.setBold(true);
    out.printCentred("Local Manifest");
    out.useNormalFont();
    out.setBold(false);
    // Without a run sheet the area and staff lines are left out and the header comes out shorter,
    // but the closing rule still prints.
    if (const auto fields = lookUp(runsheetNo, runsheetDate)) {
        out.print();
        out.print({"Area   :", " ", fields->area}, gfx::LineEnd::No);
        // The area field is 30 wide, so column 10 is on the next line.
        out.print({TextItem::AtColumn(10), "Load No: ", " "}, gfx::LineEnd::No);
        out.setBold(true);
        out.print({fields->runsheetNo});
        out.setBold(false);
        out.gap(50);
        out.print({"Staff  :", " ", fields->staff}, gfx::LineEnd::No);
        out.print({TextItem::AtColumn(10), "Date       : ", " ", fields->date});
        out.gap(50);
    }
    // The rule is 39 + 2 + 39 = 80 characters, and the heading row is as wide: 34 for each set,
    // with 12 blanks between them.
    const std::string rule = hyphens(39) + Blanks(2) + hyphens(39);
    if (headings) {
        out.print({rule});
        out.print({localManifestHeadings()}, gfx::LineEnd::No);
        out.print({Blanks(12)}, gfx::LineEnd::No);
        out.print({localManifestHeadings()});
    }
    out.print({rule});
}

// With a found run sheet and headings this takes 19 lines: 7 in the top block, the title, 2 empty,
// 2 for area and number, 1 empty, 2 for staff and date, 1 empty, then rule, headings and rule. The
// only gaps are the two of 60 in the top block, 120 together. kRunsheetHeaderLines and
// kRunsheetHeaderGaps hold these figures and the plain print sizes its page by them, so they have
// to change along with the lines here.
void PrintRunsheetHeader(TextPrint& out, int pageNo, std::int64_t runsheetNo, bool headings,
                         const db::DateTime& runsheetDate) {
    printTopBlock(out, pageNo);
    out.useTitleFont();
    out.setBold(true);
    out.print({Blanks(10), "Runsheet Statement", "  - ", common::gBranchCode});
    out.setBold(false);
    out.useNormalFont();
    if (const auto fields = lookUp(runsheetNo, runsheetDate)) {
        out.print();
        out.print();
        out.print({"Area   :", " ", fields->area}, gfx::LineEnd::No);
        out.print({TextItem::AtColumn(10), "Runsheet No: ", " ", fields->runsheetNo});
        out.print();
        out.print({"Staff  :", " ", fields->staff}, gfx::LineEnd::No);
        out.print({TextItem::AtColumn(10), "Date       : ", " ", fields->date});
    }
    out.print();
    const std::string rule = hyphens(80);
    if (headings) {
        out.print({rule});
        // The two pieces form one row of 28 + 52 = 80 characters, the width of the rule.
        out.print({"S.No.|", " ", "C. No.", Blanks(6), "|", " ", "Origin", " "}, gfx::LineEnd::No);
        out.print({"|", " ", "Consignee Details", Blanks(12), "|", " ", "Signature,Seal&Time"});
    }
    out.print({rule});
}

void PrintPreprintHeader(TextPrint& out, int pageNo, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                         std::int64_t barcodeDrsNo) {
    printPreprintLines(out, pageNo, runsheetNo, runsheetDate, barcodeDrsNo);
    // The mode comes from shared state, not from a parameter, so it has to be set before the call.
    if (common::gRunsheetMode == "ScannerParty") out.gap(230);
}

void PrintPreprintHeaderPlain(TextPrint& out, int pageNo, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                              std::int64_t barcodeDrsNo) {
    printPreprintLines(out, pageNo, runsheetNo, runsheetDate, barcodeDrsNo);
}

} // namespace despatchly::runsheet
