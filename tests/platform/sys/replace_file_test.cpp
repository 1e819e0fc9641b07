#include "platform/sys/replace_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/scratch_folders.h"

namespace despatchly::sys {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "report.txt";
    replaceFileContent(file, "first");
    EXPECT_EQ(readFile(file), "first");
    replaceFileContent(file, std::string("second\0line", 11));
    EXPECT_EQ(readFile(file), std::string("second\0line", 11));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"report.txt"});
}

TEST(ReplaceFile, ALibraryWritesThroughThePathItIsGiven) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "book.xlsx";
    std::ofstream(file) << "old";
    fs::path handed;
    replaceFile(file, [&](const fs::path& temporary) {
        handed = temporary;
        EXPECT_EQ(temporary.parent_path(), dir.path());
        EXPECT_NE(temporary, file);
        EXPECT_EQ(readFile(file), "old") << "the target changes only when the new file is complete";
        std::ofstream(temporary, std::ios::trunc) << "new";
    });
    EXPECT_EQ(readFile(file), "new");
    EXPECT_FALSE(fs::exists(handed));
}

TEST(ReplaceFile, AFailingWriterLeavesTheTargetAndNoNewFile) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "settings.ini";
    std::ofstream(file) << "kept";
    EXPECT_THROW(replaceFile(file,
                             [](const fs::path& temporary) {
                                 std::ofstream(temporary) << "half";
                                 throw std::runtime_error("the writer failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(readFile(file), "kept");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.ini"});
}

TEST(ReplaceFile, MissingFoldersAreMade) {
    testing::TempDir dir;
    const fs::path file = dir.path() / "ConvertedExcelFile" / "MAR25" / "a.txt";
    replaceFileContent(file, "text");
    EXPECT_EQ(readFile(file), "text");
    EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"a.txt"});
}

TEST(ReplaceFile, APlaceThatCannotTakeTheFileIsReportedWithItsReason) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "file") << "x";
    fs::create_directory(dir.path() / "folder");
    struct Case {
        fs::path target;
        std::errc reason;
    };
    const std::vector<Case> cases = {
        {dir.path() / "file" / "a.txt", std::errc::not_a_directory},
        {dir.path() / "folder", std::errc::is_a_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        try {
            replaceFileContent(c.target, "text");
            ADD_FAILURE() << "written";
        } catch (const ReplaceFileError& e) {
            EXPECT_EQ(e.code(), std::make_error_code(c.reason));
            EXPECT_EQ(e.what(), std::make_error_code(c.reason).message());
        }
    }
    EXPECT_EQ(namesIn(dir.path()).size(), 2u);
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
}

TEST(ReplaceFile, AFailingDiskLeavesTheTargetWholeAndTellsTheCauseInWords) {
    struct Case {
        std::errc error;
        std::size_t bytesAllowed;
        const char* words;
    };
    const Case cases[] = {{std::errc::no_space_on_device, 3, "the disk is full"},
                          {std::errc::no_space_on_device, 0, "the disk is full"},
                          {std::errc::permission_denied, 0, "the folder is read-only"},
                          {std::errc::read_only_file_system, 0, "the folder is read-only"},
                          {std::errc::device_or_resource_busy, 2, "the file is open in another program"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        testing::TempDir dir;
        const fs::path file = dir.path() / "export.csv";
        replaceFileContent(file, "earlier");
        try {
            ScopedWriteFault fault(c.error, c.bytesAllowed);
            replaceFileContent(file, "the new content");
            ADD_FAILURE() << "written";
        } catch (const ReplaceFileError& e) {
            EXPECT_EQ(e.code(), std::make_error_code(c.error));
            EXPECT_EQ(fileProblemInWords(e.code()), c.words);
        }
        EXPECT_EQ(readFile(file), "earlier");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"export.csv"});
        replaceFileContent(file, "later");
        EXPECT_EQ(readFile(file), "later") << "the fault ends with its scope";
    }
}

TEST(ReplaceFile, TheNewFileTakesTheModeLessTheUmask) {
    testing::TempDir dir;
    const ::mode_t previous = ::umask(022);
    replaceFileContent(dir.path() / "private", "p", 0600);
    replaceFileContent(dir.path() / "shared", "s");
    ::umask(previous);
    EXPECT_EQ(fs::status(dir.path() / "private").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir.path() / "shared").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

} // namespace
} // namespace despatchly::sys
