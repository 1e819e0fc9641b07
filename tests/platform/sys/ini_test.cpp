#include "platform/sys/ini.h"

#include <gtest/gtest.h>

namespace despatchly::sys {
namespace {

TEST(IniDocument, ReadsHandWrittenFile) {
    const auto doc = IniDocument::parse(
        "; station settings\r\n"
        "orphan=ignored\r\n"
        "[Options]\r\n"
        "  Printer = HP LaserJet 1020 \r\n"
        "Copies=2\r\n"
        "not a setting\r\n"
        "\r\n"
        "[Grid frmQuery]\n"
        "Widths=100,200,300\n"
        "[options]\n"
        "copies=3\n"
        "Share=100% sure %4\n");
    EXPECT_EQ(doc.sections(), (std::vector<std::string>{"Options", "Grid frmQuery"}));
    EXPECT_EQ(doc.value("OPTIONS", "printer"), " HP LaserJet 1020 ");
    EXPECT_EQ(doc.value("Options", "Copies"), "3") << "a later line of the same key wins";
    EXPECT_EQ(doc.value("Grid frmQuery", "Widths"), "100,200,300");
    EXPECT_EQ(doc.value("Options", "orphan"), std::nullopt);
    EXPECT_EQ(doc.value("Options", "Share"), "100% sure %4") << "a stray % reads as typed";
    EXPECT_EQ(doc.value("Missing", "Copies"), std::nullopt);
}

TEST(IniDocument, AnyTextRoundTrips) {
    struct Case {
        std::string section, key, value;
    };
    const std::vector<Case> cases = {
        {"Options", "Printer", "HP LaserJet"},
        {"Printer [A=B]; x", " key with = and ; ", "  value with spaces  "},
        {"100% \\\\server\\queue", "%41", "50% off\nsecond line\r\n"},
        {"Empty", "nothing", ""},
    };
    IniDocument doc;
    for (const auto& c : cases) doc.setValue(c.section, c.key, c.value);
    const auto reread = IniDocument::parse(doc.text());
    for (const auto& c : cases) EXPECT_EQ(reread.value(c.section, c.key), c.value) << c.section << "/" << c.key;
    EXPECT_EQ(reread.sections().size(), cases.size());
}

TEST(IniDocument, ChangesKeepOrderAndCase) {
    IniDocument doc;
    doc.setValue("Options", "Printer", "A");
    doc.setValue("Options", "Copies", "1");
    doc.setValue("OPTIONS", "PRINTER", "B");
    EXPECT_EQ(doc.entries("Options"), (IniDocument::Entries{{"Printer", "B"}, {"Copies", "1"}}));
    EXPECT_TRUE(doc.removeValue("options", "printer"));
    EXPECT_FALSE(doc.removeValue("options", "printer"));
    EXPECT_EQ(doc.entries("Options"), (IniDocument::Entries{{"Copies", "1"}}));
    EXPECT_TRUE(doc.removeSection("Options"));
    EXPECT_TRUE(doc.entries("Options").empty());
    EXPECT_EQ(doc.text(), "");
}

} // namespace
} // namespace despatchly::sys
