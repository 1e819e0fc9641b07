/*
 * Checks that the environment points into the scratch tree while a ScratchFolders lives, and that
 * the folder is gone and the variables are as before once its scope ends.
 */
#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace despatchly::testing {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // A marker for unset lets the before and after comparisons tell it from an empty value.
    return v ? v : "<unset>";
}

TEST(ScratchFolders, PointsEveryUserFolderIntoItsOwnTreeAndRestoresAfterwards) {
    const std::string homeBefore = env("HOME");
    const std::string vkmBefore = env("VKM_DIR");
    std::filesystem::path root;
    {
        ScratchFolders folders;
        root = folders.root();
        for (const char* name : {"VKM_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TEMP", "DESPATCHLY_DATA_DIR"}) {
            SCOPED_TRACE(name);
            // A match at position 0 means the value starts with root.
            EXPECT_EQ(env(name).rfind(root.string(), 0), 0u);
            EXPECT_TRUE(std::filesystem::is_directory(env(name)));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(env("HOME"), homeBefore);
    EXPECT_EQ(env("VKM_DIR"), vkmBefore);
}

} // namespace
} // namespace despatchly::testing
