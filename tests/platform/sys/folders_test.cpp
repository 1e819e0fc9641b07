#include "platform/sys/folders.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_folders.h"

namespace despatchly::sys {
namespace {

namespace fs = std::filesystem;

// Each case sets some variables (an empty value clears one) and names the
// folder expected, relative to the scratch root unless absolute.
struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> variables;
    std::function<fs::path()> folder;
    fs::path expected;
};

TEST(Folders, FollowTheirVariablesThenTheXdgFoldersThenHome) {
    const std::vector<Case> cases = {
        {"data from its variable", {}, dataFolder, "data"},
        {"data under XDG", {{"DESPATCHLY_DATA_DIR", ""}}, dataFolder, "xdg-data/despatchly"},
        {"data under home",
         {{"DESPATCHLY_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}},
         dataFolder,
         "home/.local/share/despatchly"},
        {"a relative XDG data folder is ignored",
         {{"DESPATCHLY_DATA_DIR", ""}, {"XDG_DATA_HOME", "relative"}},
         dataFolder,
         "home/.local/share/despatchly"},
        {"configuration from VKM_DIR", {}, configFolder, "vkm"},
        {"configuration under XDG", {{"VKM_DIR", ""}}, configFolder, "xdg-config/despatchly"},
        {"configuration under home",
         {{"VKM_DIR", ""}, {"XDG_CONFIG_HOME", ""}},
         configFolder,
         "home/.config/despatchly"},
        {"the user's folder ignores VKM_DIR", {}, userConfigFolder, "xdg-config/despatchly"},
        {"a relative XDG config folder is ignored",
         {{"XDG_CONFIG_HOME", "relative"}},
         userConfigFolder,
         "home/.config/despatchly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScratchFolders folders;
        testing::ScopedEnv env;
        for (const auto& [name, value] : c.variables) env.set(name, value);
        EXPECT_EQ(c.folder(), folders.root() / c.expected);
    }
}

TEST(Folders, WithoutAHomeTheTemporaryFolderStandsIn) {
    testing::ScratchFolders folders;
    testing::ScopedEnv env;
    env.set("XDG_CONFIG_HOME", "");
    env.set("HOME", "");
    EXPECT_EQ(userConfigFolder(), fs::temp_directory_path() / ".config" / "despatchly");
}

} // namespace
} // namespace despatchly::sys
