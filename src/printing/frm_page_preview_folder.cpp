// The folder panel: choosing a folder, making a new one in it, and copying
// every page into it as image files.
#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/ui/application.h"
#include "printing/frm_page_preview.h"
#include "printing/image_writer.h"
#include "printing/page_preview.h"
#include "printing/preview_numbers.h"
#include "printing/preview_pages.h"

namespace despatchly::printing {

namespace {

constexpr int kJpegQuality = 85;

// The places the drive list offers: the root and the user's home folder.
std::vector<std::filesystem::path> startingPlaces() {
    std::vector<std::filesystem::path> places{"/"};
    if (const char* home = std::getenv("HOME"); home && *home && std::filesystem::path(home) != "/")
        places.emplace_back(home);
    return places;
}

// The sub-folders of a folder, sorted by name; none when it cannot be read.
std::optional<std::vector<std::string>> subFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : it) {
        std::error_code kindError;
        if (entry.is_directory(kindError)) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace

void frmPagePreview::wireFolderEvents() {
    for (const auto& place : startingPlaces()) Drive1.addItem(place.string());
    Drive1.onClick = [this] {
        if (!mFillingFolders && Drive1.listIndex() >= 0) openFolder(Drive1.text());
    };
    Dir1.onClick = [this] {
        if (!mFillingFolders && Dir1.listIndex() >= 0) openFolder(mFolder / Dir1.text());
    };
    cmdUpOne.onClick = [this] { openFolder(mFolder.parent_path()); };
    cmdNewFolder.onClick = [this] { newFolder(); };
    cmdQuit.onClick = [this] { closeFolderPanel(); };
    cmdOpen.onClick = [this] { copyAllPages(); };
}

void frmPagePreview::openFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    const auto names = error ? std::nullopt : subFolders(absolute);
    // A folder that cannot be read leaves the list where it was.
    if (!names) return;
    mFolder = absolute;
    mFillingFolders = true;
    Dir1.clear();
    for (const auto& name : *names) Dir1.addItem(name);
    lblFolder.setCaption(mFolder.string());
    mFillingFolders = false;
}

void frmPagePreview::newFolder() {
    const std::string answer = trimmedText(app().inputBox("Enter Folder Name", {}, "New Folder"));
    if (answer.empty()) return;
    if (!isSingleFolderName(answer)) {
        app().msgBox("Enter the name of one new folder, without \"/\", \"\\\" or \"..\".", ui::MsgIcon::Exclamation);
        return;
    }
    const std::filesystem::path created = mFolder / answer;
    std::error_code error;
    std::filesystem::create_directory(created, error);
    if (error || !std::filesystem::is_directory(created, error)) {
        app().msgBox("The folder \"" + answer + "\" could not be made in " + mFolder.string() + ".",
                     ui::MsgIcon::Exclamation);
        return;
    }
    openFolder(created);
}

void frmPagePreview::closeFolderPanel() {
    picGetFolder.setVisible(false);
    panelIdle();
}

std::string frmPagePreview::exportBaseName() const {
    const std::string title = mEngine ? trimmedText(mEngine->ReportTitle()) : std::string();
    // A title that names another folder would write outside the one chosen.
    if (title.empty() || title.find_first_of("/\\") != std::string::npos) return "PPview";
    return title;
}

void frmPagePreview::copyAllPages() {
    const std::filesystem::path target = mFolder;
    picGetFolder.setVisible(false);
    picPrintOptions.setVisible(true);
    picPrintOptions.setEnabled(false);
    lblPrintingPg.setVisible(true);
    cmdPrint.setVisible(false);

    const std::string base = exportBaseName();
    const std::string extension = OptFileType[0]->value() ? ".jpg" : ".gif";
    cGdiPlus gdip;
    int failed = 0;
    for (int i = 0; i <= PageNumber; ++i) {
        showProgress("Copying page " + std::to_string(i + 1));
        const auto file = target / (base + std::to_string(i + 1) + extension);
        if (!loadPage(i) || !gdip.PictureBoxToFile(*Picture1.picture(), file, kJpegQuality)) ++failed;
    }
    panelIdle();
    loadPage(mCurrentPage);
    if (failed > 0)
        app().msgBox(std::to_string(failed) + " of " + std::to_string(PageNumber + 1) +
                         " pages could not be saved in " + target.string() + ".",
                     ui::MsgIcon::Exclamation);
}

} // namespace despatchly::printing
