/*
 * Prints real PDF files into a scratch folder and examines them with outside command-line tools,
 * so the checks rest on what other programs read and not on the printer's own records. The tests
 * need qpdf, the poppler tools and a barcode reader on the machine. A job goes through selectForm,
 * setFont and print, and its file is listed by files() once endDoc() has run. Other cases cover
 * characters that a font lacks, a folder that can't be created, and the default folder.
 */
#include "platform/gfx/pdf_printer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "support/installed_faces.h"
#include "support/scratch_folders.h"
#include "tools.h"

namespace despatchly::gfx {
namespace {

using tools::quote;
using tools::run;

class PdfPrinterTest : public ::testing::Test {
protected:
    // Forms belong to one printer, so VKM2 is registered under the PDF printer's own device name.
    // If this ASSERT fails, the test body isn't run.
    void SetUp() override { ASSERT_TRUE(forms.add(PdfPrinter::kDeviceName, "VKM2", {254000, 152400})); }

    despatchly::testing::ScratchFolders folders;
    PaperForms forms{sys::SettingsStore("Paper Forms", folders.root())};
};

TEST_F(PdfPrinterTest, EachJobBecomesACheckedPdfWithItsTextAndBarcode) {
    PdfPrinter printer(folders.root() / "prints", &forms);
    ASSERT_TRUE(printer.selectForm("VKM2"));
    printer.setFont({"Courier New", 10, true});
    printer.print("  INCOMING MANIFEST");
    printer.setFont({"Courier New", 10});
    printer.print("  MAA123456  12.5 Kg");
    printer.setCurrentY(printer.currentY() + 200);
    // DRS number "1234567801" in a Code 128 font text: start C, five pairs, check, stop
    printer.setFont({"Code 128", 24});
    // In this font text a value v from 0 to 94 is the character v + 32, so the pairs 12 34 56 78
    // 01 become , B X n and !. The check is (105 + 12*1 + 34*2 + 56*3 + 78*4 + 1*5) mod 103 = 670
    // mod 103 = 52, which is T.
    printer.print(std::string("\xD2") + ",BXn!T" + "\xD3");
    printer.newPage();
    printer.setFont({"Times New Roman", 12});
    printer.print("Second page");
    printer.endDoc();

    ASSERT_EQ(printer.files().size(), 1u);
    const auto pdf = printer.files()[0];
    EXPECT_EQ(pdf.parent_path(), folders.root() / "prints");
    // Starts at -1 so that a status which was never filled in can't pass for success.
    int status = -1;
    run("qpdf --check " + quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    EXPECT_NE(text.find("INCOMING MANIFEST"), std::string::npos) << text;
    // Printed with two spaces but searched for with one, because pdftotext lays the text out anew
    // and needn't keep the count of spaces.
    EXPECT_NE(text.find("MAA123456 12.5 Kg"), std::string::npos) << text;
    EXPECT_NE(text.find("Second page"), std::string::npos) << text;

    const std::string info = run("pdfinfo " + quote(pdf));
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    // The form is 10 by 6 inches, and at 72 points an inch that is 720 by 432.
    EXPECT_NE(info.find("720 x 432 pts"), std::string::npos) << info;

    const auto image = folders.root() / "page";
    // Draws page one alone at 300 dots an inch, fine enough for the bars to be read. With
    // -singlefile, pdftoppm adds only ".png" to the name it is given, and the next line relies on
    // that.
    run("pdftoppm -r 300 -gray -png -f 1 -l 1 -singlefile " + quote(pdf) + " " + quote(image));
    EXPECT_EQ(tools::decodeBarcodes(image.string() + ".png"), "CODE-128:1234567801\n");

    printer.print("another job");
    printer.endDoc();
    ASSERT_EQ(printer.files().size(), 2u);
    // Both jobs come from one printer object, so each needs a file name of its own or the second
    // would overwrite the first.
    EXPECT_NE(printer.files()[0], printer.files()[1]);
}

// Text outside a font's own characters is drawn from an installed face
// that has them, embedded in the file; a character no face has prints as
// the replacement mark.
TEST_F(PdfPrinterTest, CharactersTheFontLacksComeFromAFaceThatHasThem) {
    PdfPrinter printer(folders.root() / "prints", &forms);
    ASSERT_TRUE(printer.selectForm("VKM2"));
    for (const char* name : {"Courier New", "Arial", "Times New Roman"}) {
        printer.setFont({name, 10});
        // U+10FFFD is a private-use character that no installed face is expected to have. The
        // brackets make its replacement easy to find in the extracted text.
        printer.print(std::string(name) + ": \u0928\u092E\u0938\u094D\u0924\u0947 \U0001F600 [\U0010FFFD]");
    }
    printer.endDoc();
    ASSERT_EQ(printer.files().size(), 1u);
    const auto pdf = printer.files()[0];

    const std::string fonts = run("pdffonts " + quote(pdf));
    // Several installed families may have the character and any of them will do. Spaces are
    // removed because font names inside a PDF are written without them. A substring search also
    // gets past the tag put before the name of a subset.
    const auto embeds = [&](char32_t c) {
        return std::ranges::any_of(testing::FamiliesWith(c), [&](const std::string& family) {
            std::string name = family;
            std::erase(name, ' ');
            return fonts.find(name) != std::string::npos;
        });
    };
    EXPECT_TRUE(embeds(U'\u0928')) << fonts;
    EXPECT_TRUE(embeds(U'\U0001F600')) << fonts;
    // Each face's "emb" column: fifth from the end.
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        // Counting from the end works because the type column can hold a space, as in "CID
        // TrueType", which shifts the fields counted from the front. The last five are emb, sub,
        // uni and the two numbers of the object ID. The heading lines don't contain "TrueType" and
        // are skipped.
        if (words.size() > 5 && line.find("TrueType") != std::string::npos) {
            EXPECT_EQ(words[words.size() - 5], "yes") << line;
        }
    }
    const std::string text = run("pdftotext -layout " + quote(pdf) + " -");
    for (const char* name : {"Courier New", "Arial", "Times New Roman"})
        EXPECT_NE(text.find(std::string(name) + ": "), std::string::npos) << text;
    EXPECT_NE(text.find("[\uFFFD]"), std::string::npos) << text;
    EXPECT_EQ(text.find("\U0010FFFD"), std::string::npos) << text;
}

TEST_F(PdfPrinterTest, AnUnwritableFolderIsAPrinterNotAvailable) {
    const auto blocker = folders.root() / "not-a-folder";
    // The temporary stream closes at the end of this statement and leaves an ordinary file. No
    // folder can be made beneath a file, so this fails even for a user with full rights.
    std::ofstream(blocker) << "x";
    PdfPrinter printer(blocker / "prints", &forms);
    EXPECT_FALSE(printer.isAvailable());
    try {
        printer.print("lost");
        // Reached only if print() didn't throw. The error has to come from the first print, before
        // any file is listed.
        ADD_FAILURE() << "printed into a folder that cannot exist";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.kind(), PrintErrorKind::PrinterNotAvailable);
    }
    EXPECT_TRUE(printer.files().empty());
}

TEST_F(PdfPrinterTest, DefaultFolderIsUnderTheDataFolder) {
    // The call takes no folder, yet must answer with the fixture's data folder, so folders has to
    // exist when it is made.
    EXPECT_EQ(PdfPrinter::defaultFolder(), folders.dataDir() / "Prints");
}

} // namespace
} // namespace despatchly::gfx
