/*
 * Checks a settings store that keeps one ini file per application: where the file lies, what a
 * read gives before and after a save, and how a folder that cannot be written is reported. The
 * first test steers the default folder through environment variables; the others hand the store a
 * folder under a scratch root. Where two stores share a name and folder, what one saves, removes
 * or clears has to show in the other's next read.
 */
#include "platform/sys/settings_store.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/scratch_folders.h"

namespace despatchly::sys {
namespace {

namespace fs = std::filesystem;

TEST(SettingsStore, LivesInTheUsersConfigFolder) {
    testing::ScratchFolders folders;
    testing::ScopedEnv env;
    env.set("XDG_CONFIG_HOME", (folders.root() / "xdg").string());
    // The folder on the way is lower case, while the file name keeps the application's name as
    // given.
    EXPECT_EQ(SettingsStore("Despatchly").file(), folders.root() / "xdg" / "despatchly" / "settings" / "Despatchly.ini");

    // An empty variable counts as unset, so the folder falls back to .config under HOME.
    env.set("XDG_CONFIG_HOME", "");
    env.set("HOME", (folders.root() / "home").string());
    EXPECT_EQ(SettingsStore::defaultFolder(), folders.root() / "home" / ".config" / "despatchly" / "settings");
}

TEST(SettingsStore, DefaultsUntilSavedThenEveryInstanceSeesTheValue) {
    testing::ScratchFolders folders;
    SettingsStore first("Despatchly", folders.root());
    SettingsStore second("Despatchly", folders.root());
    EXPECT_EQ(first.get("Options", "Printer", "None"), "None");
    // With no fallback given, a missing key reads as empty text.
    EXPECT_EQ(first.get("Options", "Copies"), "");

    first.save("Options", "Printer", "HP LaserJet");
    first.save("Options", "Copies", "2");
    // Section and key are found whatever their case.
    EXPECT_EQ(second.get("options", "printer", "None"), "HP LaserJet");
    second.save("Options", "Copies", "3");
    // A store that answered from its own last save would still say 2 here.
    EXPECT_EQ(first.get("Options", "Copies", "1"), "3");
    // Saving over a key changes its value only: no second Copies entry appears, and the order
    // stays that of the first saves.
    EXPECT_EQ(first.all("Options"), (IniDocument::Entries{{"Printer", "HP LaserJet"}, {"Copies", "3"}}));

    first.remove("Options", "Printer");
    EXPECT_EQ(second.get("Options", "Printer", "None"), "None");
    first.removeSection("Options");
    EXPECT_TRUE(second.all("Options").empty());
}

TEST(SettingsStore, ApplicationsKeepSeparateFilesInsideTheFolder) {
    testing::ScratchFolders folders;
    SettingsStore app("Despatchly", folders.root());
    // The name holds path separators and "..", yet the file must lie directly in the given folder.
    SettingsStore odd("../Other/App", folders.root());
    app.save("Options", "Copies", "1");
    odd.save("Options", "Copies", "5");
    EXPECT_EQ(odd.file().parent_path(), folders.root());
    EXPECT_EQ(app.get("Options", "Copies"), "1");
    EXPECT_EQ(SettingsStore("../Other/App", folders.root()).get("Options", "Copies"), "5");
}

TEST(SettingsStore, WriteLeavesNoTemporaryFiles) {
    testing::ScratchFolders folders;
    const fs::path folder = folders.root() / "settings";
    SettingsStore store("Despatchly", folder);
    for (int i = 0; i < 5; ++i) store.save("Grid", "Col" + std::to_string(i), std::to_string(i * 100));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Despatchly.ini", "Despatchly.ini.lock"}));
}

TEST(SettingsStore, FailedWriteReportsAndKeepsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    testing::ScratchFolders folders;
    const fs::path folder = folders.root() / "settings";
    SettingsStore store("Despatchly", folder);
    store.save("Options", "Printer", "Kept");
    // Without write permission no new file can be made in the folder, though files already there
    // can still be read.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(store.save("Options", "Printer", "Lost"), SettingsError);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(store.get("Options", "Printer"), "Kept");
}

TEST(SettingsStore, FolderThatIsAFileIsReported) {
    testing::ScratchFolders folders;
    const fs::path blocker = folders.root() / "blocker";
    // The unnamed stream closes at the end of this statement, so the file exists before the store
    // meets it.
    std::ofstream(blocker) << "x";
    SettingsStore store("Despatchly", blocker / "settings");
    EXPECT_EQ(store.get("Options", "Printer", "None"), "None");
    EXPECT_THROW(store.save("Options", "Printer", "X"), SettingsError);
}

} // namespace
} // namespace despatchly::sys
