/*
 * Pins down how ReadIniValue finds an entry, and what it does to the file system on the way. Each
 * test works in its own scratch folders, so files are written, created and changed without
 * touching real configuration. The parsing rules run as one table against a file that is rewritten
 * for each row. The other tests cover a missing file, a missing folder and a read-only file.
 */
#include "shell/ini_reader.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace despatchly::shell {
namespace {

namespace fs = std::filesystem;

// Replaces case.ini on each call, so no row sees the text of the one before. Binary mode keeps the
// line ends as the row spells them, and the temporary stream closes at the end of its statement,
// before the reader opens the file.
std::string readValue(const testing::ScratchFolders& folders, const std::string& text, const std::string& section,
                      const std::string& key) {
    fs::path file = folders.configDir() / "case.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return ReadIniValue(file, section, key);
}

// An empty result stands both for an entry that is not found and for one with no value. Section
// and key match in either case, but spacing counts: " IMF_COMPORT=3" and "IMF_COMPORT = 3" both
// give "". A bracket anywhere in a line also matters: after "A=x[y" the section is over, so the
// IMF_COMPORT below it is not found.
TEST(ReadIniValue, FollowsTheReadersRules) {
    testing::ScratchFolders folders;
    const struct {
        const char* what;
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"plain entry", "[RUNSHEET]\r\nIMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", "3"},
        {"section asked in another case", "[RUNSHEET]\r\nIMF_COMPORT=3\r\n", "runsheet", "IMF_COMPORT", "3"},
        {"lower-case header opens the section", "[runsheet]\r\nIMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", "3"},
        {"space before the bracket", " [RUNSHEET]\r\nIMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"space after the bracket", "[RUNSHEET] \r\nIMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"key written in lower case", "[RUNSHEET]\r\nimf_comport=3\r\n", "RUNSHEET", "IMF_COMPORT", "3"},
        {"space before the key", "[RUNSHEET]\r\n IMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"spaces around the equals sign", "[RUNSHEET]\r\nIMF_COMPORT = 3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"value kept as written, trailing space too", "[RUNSHEET]\r\nRS_PRINTER_NAME=Epson  LX 300 \r\n",
         "RUNSHEET", "RS_PRINTER_NAME", "Epson  LX 300 "},
        {"value holding [ is not found", "[RUNSHEET]\r\nRS_PRT_PATH=D:\\[Prt]\r\n", "RUNSHEET", "RS_PRT_PATH", ""},
        {"a line holding [ ends the section", "[RUNSHEET]\r\nA=x[y\r\nIMF_COMPORT=3\r\n", "RUNSHEET",
         "IMF_COMPORT", ""},
        {"second occurrence of the section", "[RUNSHEET]\r\nA=1\r\n[INVOICE]\r\nB=2\r\n[RUNSHEET]\r\nIMF_COMPORT=4\r\n",
         "RUNSHEET", "IMF_COMPORT", "4"},
        {"first match wins", "[RUNSHEET]\r\nIMF_COMPORT=1\r\nIMF_COMPORT=2\r\n", "RUNSHEET", "IMF_COMPORT", "1"},
        {"key of another section", "[INVOICE]\r\nIMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"lines before the first header belong nowhere", "IMF_COMPORT=3\r\n[RUNSHEET]\r\n", "RUNSHEET",
         "IMF_COMPORT", ""},
        {"no comment syntax", "[RUNSHEET]\r\n;IMF_COMPORT=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"longer key is another key", "[RUNSHEET]\r\nIMF_COMPORT2=3\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"empty value", "[RUNSHEET]\r\nIMF_COMPORT=\r\n", "RUNSHEET", "IMF_COMPORT", ""},
        {"Linux line ends", "[RUNSHEET]\nIMF_COMPORT=3\n", "RUNSHEET", "IMF_COMPORT", "3"},
        {"last line without a line end", "[RUNSHEET]\r\nIMF_COMPORT=3", "RUNSHEET", "IMF_COMPORT", "3"},
        {"value with an equals sign", "[SERVER]\r\nPASSWORD=a=b\r\n", "SERVER", "PASSWORD", "a=b"},
    };
    // All rows share one scratch folder, and a failure prints the row's description, as the
    // compared values alone would not tell which rule broke.
    for (const auto& c : cases)
        EXPECT_EQ(readValue(folders, c.text, c.section, c.key), c.expected) << c.what;
}

// Asking for a value has a side effect here: the absent file exists afterwards with zero bytes,
// and the answer is the empty string.
TEST(ReadIniValue, CreatesAMissingFileEmpty) {
    testing::ScratchFolders folders;
    fs::path file = folders.configDir() / "VKM_ZNP_CONFIG.ini";
    EXPECT_EQ(ReadIniValue(file, "RUNSHEET", "IMF_COMPORT"), "");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

// A missing file is created, but a missing folder is not: the call throws ConfigurationError. FAIL
// is reached only if nothing was thrown.
TEST(ReadIniValue, AMissingFolderIsAClearError) {
    testing::ScratchFolders folders;
    fs::path file = folders.configDir() / "absent" / "RSSERVER.ini";
    try {
        ReadIniValue(file, "SERVER", "PRIMARY_SERVER");
        FAIL() << "no error";
    } catch (const ConfigurationError& e) {
        EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
    }
}

TEST(ReadIniValue, AReadOnlyFileLosesItsReadOnlyAttribute) {
    testing::ScratchFolders folders;
    fs::path file = folders.configDir() / "VKM_ZNP_CONFIG.ini";
    std::ofstream(file) << "[RUNSHEET]\r\nIMF_COMPORT=2\r\n";
    // Takes the write permission from owner, group and others, so the file is read-only for all
    // three before the read.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(ReadIniValue(file, "RUNSHEET", "IMF_COMPORT"), "2");
    // The value is returned as usual, and the owner can write again afterwards. Only the owner's
    // bit is checked; the group's and others' bits are left open.
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
}

} // namespace
} // namespace despatchly::shell
