#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/gfx/pdf_printer.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"
#include "printing_fixture.h"

namespace despatchly::printing {
namespace {

using gfx::FormSize;

class PaperFormsTest : public ::testing::Test, protected testing::PrinterFixture {
protected:
    gfx::RecordingPrinter& addPrinter(const std::string& name) {
        return static_cast<gfx::RecordingPrinter&>(
            printers.add(std::make_unique<gfx::RecordingPrinter>(name, &printers.forms())));
    }
    std::vector<std::string> formNames(const std::string& printer) {
        std::vector<std::string> names;
        for (const auto& [name, size] : printers.forms().forms(printer)) names.push_back(name);
        return names;
    }
};

TEST_F(PaperFormsTest, FindLooksFormsUpByNameWithoutRegardToCase) {
    ASSERT_TRUE(AddPaperForm(printers, kLaser, {254000, 101600}, "VKM1"));
    ASSERT_TRUE(AddPaperForm(printers, kLaser, {200000, 300000}, "VKM3"));
    addPrinter("Formless");

    const FormSize untouched{1, 2};
    struct Case {
        const char* printer;
        const char* name;
        int position;
        FormSize size;
    };
    const std::array<Case, 6> cases = {{
        {kLaser, "VKM1", 1, {254000, 101600}},
        {kLaser, "vkm1", 1, {254000, 101600}},
        {kLaser, "Vkm3", 2, {200000, 300000}}, // the registry's size, not the table's
        {kLaser, "VKM2", 0, untouched},
        {"Formless", "VKM1", 0, untouched},
        {"No Such Printer", "VKM1", 0, untouched},
    }};
    for (const Case& c : cases) {
        FormSize size = untouched;
        EXPECT_EQ(FindPaperForm(printers, c.printer, size, c.name), c.position) << c.printer << " " << c.name;
        EXPECT_EQ(size, c.size) << c.printer << " " << c.name;
    }
}

TEST_F(PaperFormsTest, AddRefusesWhatTheRegistryCannotTake) {
    ASSERT_TRUE(AddPaperForm(printers, kLaser, {254000, 152400}, "VKM2"));
    EXPECT_FALSE(AddPaperForm(printers, kLaser, {100000, 100000}, "vkm2"));
    EXPECT_FALSE(AddPaperForm(printers, "No Such Printer", {254000, 152400}, "VKM2"));
    EXPECT_FALSE(AddPaperForm(printers, kLaser, {254000, 152400}, std::string(32, 'A')));
    EXPECT_TRUE(AddPaperForm(printers, kLaser, {254000, 152400}, std::string(31, 'A')));
    EXPECT_EQ(formNames(kLaser), (std::vector<std::string>{"VKM2", std::string(31, 'A')}));
}

TEST_F(PaperFormsTest, LoginRegistersTheFiveFormsOnceAndKeepsAFormOfAnotherSize) {
    ASSERT_TRUE(AddPaperForm(printers, kLaser, {200000, 300000}, "VKM3"));

    RegisterLoginPaperForms(printers);
    RegisterLoginPaperForms(printers); // a second login adds nothing

    EXPECT_EQ(formNames(kLaser), (std::vector<std::string>{"VKM3", "VKM1", "VKM2", "VKM4", "VKMRS"}));
    FormSize size;
    EXPECT_EQ(FindPaperForm(printers, kLaser, size, "VKM3"), 1);
    EXPECT_EQ(size, (FormSize{200000, 300000}));
    EXPECT_EQ(FindPaperForm(printers, kLaser, size, "VKMRS"), 5);
    EXPECT_EQ(size, (FormSize{205700, 304800}));
    EXPECT_FALSE(FindPaperForm(printers, kLaser, size, std::string(kLabelPaperForm)));
    // Only the current printer gets them.
    EXPECT_TRUE(formNames(gfx::PdfPrinter::kDeviceName).empty());
}

std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

TEST_F(PaperFormsTest, AFormSelectedBeforeAPrintIsThePageSizeOfTheNextJob) {
    // Both printers know the forms, as after a login on each.
    RegisterLoginPaperForms(printers);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    RegisterLoginPaperForms(printers);

    for (const char* device : {kLaser, gfx::PdfPrinter::kDeviceName}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(printers.setCurrent(device));
        gfx::Printer& printer = printers.current();
        ASSERT_TRUE(SelectPaperForm(printers, device, "VKM2"));
        EXPECT_EQ(printer.settings().formName, "VKM2");
        EXPECT_NEAR(printer.scaleWidth(), 10 * 1440 - 2 * gfx::Printer::kDefaultMarginTwips, 1e-6);
        EXPECT_NEAR(printer.scaleHeight(), 6 * 1440 - 2 * gfx::Printer::kDefaultMarginTwips, 1e-6);
        printer.print("  INCOMING COURIER MANIFEST");
        printer.endDoc();
        EXPECT_EQ(printer.settings().formName, "") << "the job gave its form back";
    }

    ASSERT_EQ(laser->jobs().size(), 1u);
    const gfx::PrintJob& job = laser->jobs()[0];
    EXPECT_EQ(job.settings.formName, "VKM2");
    EXPECT_NEAR(job.pages.at(0).sheet.width, 14400, 1e-6);
    EXPECT_NEAR(job.pages.at(0).sheet.height, 8640, 1e-6);

    const auto& files = printers.pdf().files();
    ASSERT_EQ(files.size(), 1u);
    const std::string info = run("pdfinfo '" + files[0].string() + "'");
    EXPECT_NE(info.find("720 x 432 pts"), std::string::npos) << info;
}

TEST_F(PaperFormsTest, SelectEdgeCases) {
    RegisterLoginPaperForms(printers);
    const std::string longName(31, 'L');
    ASSERT_TRUE(AddPaperForm(printers, kLaser, {100000, 50000}, longName));
    gfx::RecordingPrinter& label = addPrinter(std::string(kLabelPrinterName));

    // A printer that cannot be opened: nothing changes.
    ASSERT_TRUE(SelectPaperForm(printers, kLaser, "VKM1"));
    EXPECT_FALSE(SelectPaperForm(printers, "No Such Printer", "VKM4"));
    EXPECT_EQ(laser->settings().formName, "VKM1");

    // A name of 31 characters is carried whole; one of 33 is cut to 32,
    // which names no form, so the paper stays.
    EXPECT_TRUE(SelectPaperForm(printers, kLaser, longName));
    EXPECT_EQ(laser->settings().formName, longName);
    EXPECT_TRUE(SelectPaperForm(printers, kLaser, "VKM1"));
    EXPECT_TRUE(SelectPaperForm(printers, kLaser, longName + "XY"));
    EXPECT_EQ(laser->settings().formName, "VKM1");

    // The label form is never registered by the program: on a label printer
    // that does not know it the select still answers True and the paper stays.
    ASSERT_TRUE(printers.setCurrent(label.deviceName()));
    const gfx::PrintSettings before = label.settings();
    EXPECT_TRUE(SelectPaperForm(printers, label.deviceName(), kLabelPaperForm));
    EXPECT_EQ(label.settings().paperSize, before.paperSize);
    // Known from outside the program, it is selected like any other.
    ASSERT_TRUE(printers.forms().add(label.deviceName(), "VKML", {100000, 50000}));
    EXPECT_TRUE(SelectPaperForm(printers, label.deviceName(), kLabelPaperForm));
    EXPECT_EQ(label.settings().formName, "VKML");

    // A printer that cannot take a job now.
    label.setAvailable(false);
    EXPECT_FALSE(SelectPaperForm(printers, label.deviceName(), "VKM1"));
}

TEST_F(PaperFormsTest, ReadAnsiStringStopsAtTheTerminatorWithinItsBuffer) {
    EXPECT_EQ(ReadAnsiString("VKM1\0junk"), "VKM1");
    EXPECT_EQ(ReadAnsiString(""), "");
    const std::string fits = std::string(511, 'a');
    EXPECT_EQ(ReadAnsiString(fits.c_str()), fits);
    const std::string tooLong = std::string(512, 'a');
    EXPECT_EQ(ReadAnsiString(tooLong.c_str()), "");
}

} // namespace
} // namespace despatchly::printing
