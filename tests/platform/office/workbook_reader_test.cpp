/*
 * Writes small workbook packages from XML held in the tests, reads them with WorkbookReader and
 * checks the sheets, cells and ranges that come out. MinimalWorkbook supplies the parts a package
 * needs, a test replaces or adds its own, and WriteZip packs them into the fixture's temporary
 * folder. The last test feeds in unreadable files and checks the reason given by the
 * WorkbookError.
 */
#include "platform/office/workbook_error.h"
#include "platform/office/workbook_reader.h"

#include "support/scratch_folders.h"
#include "zip_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace despatchly::office {
namespace {

namespace fs = std::filesystem;
using office::testing::MinimalWorkbook;
using office::testing::WriteZip;

// Rows go between kSheetOpen and kSheetClose. The damaged sheet below is made by leaving the
// closing part off.
const std::string kSheetOpen =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
const std::string kSheetClose = "</sheetData></worksheet>";

class WorkbookReaderTest : public ::testing::Test {
protected:
    // Writes the members to the fixture's one file, replacing what was there, and reads it back.
    Workbook readMembers(const std::map<std::string, std::string>& members) {
        WriteZip(file(), members);
        return WorkbookReader::read(file());
    }
    fs::path file() const { return dir_.path() / "otc.xlsx"; }

    despatchly::testing::TempDir dir_;
};

// A sheet as an OTC weight list arrives: shared and inline texts, numbers,
// a heading row, a used range that does not start at A1, rows and cells
// without references, and a leading-zero code kept as text.
TEST_F(WorkbookReaderTest, ReadsCellsOfEveryKind) {
    // Cells point into this table by zero-based index. Entry 1 joins its runs BL and R but leaves
    // out the phonetic text x. Entry 2 is a single space that must survive. In entry 3, _x000D_
    // stands for a carriage return, while _x005F_ is an escaped underscore, so _x0041_ after it
    // stays literal and does not become A.
    const std::string shared =
        R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<si><t>Origin</t></si><si><r><t>BL</t></r><r><rPr><b/></rPr><t>R</t></r><rPh><t>x</t></rPh></si>)"
        R"(<si><t xml:space="preserve"> </t></si><si><t>a_x000D_b_x005F_x0041_</t></si></sst>)";
    // A cell's s attribute is a zero-based position in cellXfs, not a numFmtId. Style 2 has a d
    // only inside [Red], which must not make it a date format; D4 uses it and is expected as a
    // plain number.
    const std::string styles =
        R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy;@"/>)"
        R"(<numFmt numFmtId="165" formatCode="&quot;kg&quot; 0.000;[Red]-0.000"/></numFmts>)"
        R"(<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="14"/>)"
        R"(<xf numFmtId="0"><alignment horizontal="right"/></xf></cellXfs></styleSheet>)";
    // A cell without a reference follows the one before it, so the inline text after B3 is C3. The
    // row without a number follows row 3 and is row 4.
    const std::string sheet = kSheetOpen +
        R"(<row r="3"><c r="B3" t="s"><v>0</v></c><c t="inlineStr"><is><t>Consign No</t></is></c></row>)"
        R"(<row><c r="B4" t="s"><v>1</v></c><c><v>123456789012</v></c><c s="2"><v>2.5</v></c>)"
        R"(<c s="4" t="str"><f>A1</f><v>00123</v></c></row>)"
        R"(<row r="6"><c r="C6" t="b"><v>1</v></c><c r="D6" t="e"><v>#N/A</v></c><c r="E6" s="1"><v>45351</v></c>)"
        R"(<c r="F6" s="3"/><c r="G6" t="s"><v>2</v></c><c r="H6" t="s"><v>3</v></c></row>)" + kSheetClose;
    const Workbook book = readMembers(
        MinimalWorkbook(sheet, {{"xl/sharedStrings.xml", shared}, {"xl/styles.xml", styles}}));

    const Worksheet& s = book.activeSheet();
    EXPECT_EQ(s.name(), "OTC");
    struct Expect {
        const char* cell;
        int row;
        int column;
        CellKind kind;
        const char* shown;
    };
    // E6 is formatted dd/mm/yyyy but shown as 29-02-2024, so displayText() uses its own date
    // layout and not the cell's format. F6 has a style and no value, and counts as empty.
    const Expect expected[] = {
        {"B3", 2, 1, CellKind::Text, "Origin"},      {"C3", 2, 2, CellKind::Text, "Consign No"},
        {"B4", 3, 1, CellKind::Text, "BLR"},         {"C4", 3, 2, CellKind::Number, "123456789012"},
        {"D4", 3, 3, CellKind::Number, "2.5"},       {"E4", 3, 4, CellKind::Text, "00123"},
        {"C6", 5, 2, CellKind::Boolean, "TRUE"},     {"D6", 5, 3, CellKind::Error, "#N/A"},
        {"E6", 5, 4, CellKind::Date, "29-02-2024"},  {"F6", 5, 5, CellKind::Empty, ""},
        {"G6", 5, 6, CellKind::Text, " "},           {"H6", 5, 7, CellKind::Text, "a\rb_x0041_"},
        {"A1", 0, 0, CellKind::Empty, ""},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(s.cell(e.row, e.column).kind, e.kind) << e.cell;
        EXPECT_EQ(s.cell(e.row, e.column).displayText(), e.shown) << e.cell;
    }
    EXPECT_EQ(s.cell(3, 2).number, 123456789012.0);
    EXPECT_EQ(s.cell(3, 4).horizontalAlignment, "right");
    EXPECT_EQ(s.cell(5, 4).date(), (DateTime{2024, 2, 29}));
    // A number without a date format gives no date, though 2.5 could be read as a serial.
    EXPECT_FALSE(s.cell(3, 3).date());
    // Zero-based first row, first column, last row and last column: B3 to H6.
    EXPECT_EQ(s.usedRange(), (CellRange{2, 1, 5, 7}));
}

TEST_F(WorkbookReaderTest, FindsSheetsByNameAndTheActiveOne) {
    // The prefixes x and rel replace the usual ones, so names have to be matched by namespace;
    // looking for a literal r:id would find no sheet. activeTab counts from zero and selects
    // Weights.
    const std::string workbook =
        R"(<?xml version="1.0"?><x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<x:workbookPr date1904="true"/><x:bookViews><x:workbookView activeTab="1"/></x:bookViews>)"
        R"(<x:sheets><x:sheet name="First" sheetId="1" rel:id="rId1"/><x:sheet name="Weights" sheetId="2" rel:id="rId9"/>)"
        R"(</x:sheets></x:workbook>)";
    // Sheets are found through the relationship id, not sheetId. The target of rId9 starts at the
    // package root and steps back through .., which resolves to xl/sheets/two.xml.
    const std::string rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/../sheets/two.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(</Relationships>)";
    // Number format 22 is the built-in date with time, so cells of style 1 show both.
    const std::string styles =
        R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="22"/></cellXfs></styleSheet>)";
    const std::string second =
        R"(<?xml version="1.0"?><x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<x:sheetData><x:row r="1"><x:c r="A1" s="1"><x:v>43830.5</x:v></x:c></x:row></x:sheetData>)"
        R"(<x:mergeCells count="1"><x:mergeCell ref="A1:C2"/></x:mergeCells></x:worksheet>)";
    const Workbook book = readMembers(MinimalWorkbook(kSheetOpen + kSheetClose,
                                                      {{"xl/workbook.xml", workbook},
                                                       {"xl/_rels/workbook.xml.rels", rels},
                                                       {"xl/styles.xml", styles},
                                                       {"xl/sheets/two.xml", second}}));
    ASSERT_EQ(book.sheetCount(), 2u);
    EXPECT_EQ(book.activeSheet().name(), "Weights");
    // The lookup ignores case and returns the book's own sheet, not a copy.
    EXPECT_EQ(book.findSheet("weights"), &book.activeSheet());
    EXPECT_EQ(book.findSheet("Third"), nullptr);
    // Serial 43830.5 is noon on 1 January 2024 only in the 1904 count; with date1904 ignored it
    // would be 31 December 2019.
    EXPECT_EQ(book.activeSheet().cell(0, 0).displayText(), "01-01-2024 12:00:00");
    EXPECT_EQ(book.activeSheet().mergedRanges(), (std::vector<CellRange>{{0, 0, 1, 2}}));
    // A sheet without cells has no used range at all.
    EXPECT_FALSE(book.sheet(0).usedRange());
}

TEST_F(WorkbookReaderTest, ExplainsWhyAFileCannotBeRead) {
    using ::testing::HasSubstr;
    const std::string damagedSheet = kSheetOpen + "<row><c><v>1</v></c>";
    const std::string badNumber = kSheetOpen + "<row><c><v>12abc</v></c></row>" + kSheetClose;
    // Index 5 points past the end, as the shared string table from MinimalWorkbook is empty.
    const std::string missingString = kSheetOpen + R"(<row><c t="s"><v>5</v></c></row>)" + kSheetClose;
    // make() puts the unreadable file at the given path, and reason is a part of the message the
    // reader must give.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"missing file", [](const fs::path&) {}, "does not exist"},
        {"old binary workbook",
         [](const fs::path& p) { std::ofstream(p) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << "BIFF"; },
         "not an .xlsx workbook"},
        {"zip without a workbook", [](const fs::path& p) { WriteZip(p, {{"readme.txt", "hello"}}); },
         "not an .xlsx workbook"},
        {"damaged sheet", [&](const fs::path& p) { WriteZip(p, MinimalWorkbook(damagedSheet)); }, "is damaged"},
        {"bad number", [&](const fs::path& p) { WriteZip(p, MinimalWorkbook(badNumber)); }, "12abc"},
        {"missing shared text", [&](const fs::path& p) { WriteZip(p, MinimalWorkbook(missingString)); },
         "missing shared text"},
        {"missing sheet part",
         [](const fs::path& p) {
             // The workbook part still lists the sheet OTC, so the reader knows its name but finds
             // no part for it.
             auto members = MinimalWorkbook("");
             members.erase("xl/worksheets/sheet1.xml");
             WriteZip(p, members);
         },
         "the sheet \"OTC\" is missing"},
    };
    for (const Case& c : cases) {
        // Removing the previous case's file keeps the cases apart, and the missing-file case
        // depends on it.
        fs::remove(file());
        c.make(file());
        try {
            WorkbookReader::read(file());
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const WorkbookError& error) {
            // Only a WorkbookError is caught; another kind of exception fails the test.
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.what;
        }
    }
}

} // namespace
} // namespace despatchly::office
