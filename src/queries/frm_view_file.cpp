/*
 * Lists the text files of the upload folder for one month and shows the chosen one in a locked
 * box. The constructor wires the events: loading gives the list its folder and pattern, and a
 * double click or Enter in the list runs showChosen. That method checks the name, the file type
 * and the size before it reads any content, and the first check that fails becomes the reason told
 * to the operator. The bytes read pass through Shown before they reach the box.
 */
#include "queries/frm_view_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/shared_state.h"
#include "platform/sys/code_page.h"
#include "platform/sys/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/upload_files.h"

namespace despatchly::queries {

using namespace common;
namespace fs = std::filesystem;

namespace {

// Far beyond a station's largest upload file (some 180 000 records); a
// larger file is no upload file and is not read into the window.
constexpr std::uintmax_t kLargestShownFile = 16 * 1024 * 1024;

// The file's single-byte text as the screen shows it.
std::string Shown(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char c : bytes) {
        // A byte for which cp1252ToChar gives 0 becomes "?", so each byte still yields one
        // character and the record columns stay aligned. A character may take several UTF-8 bytes:
        // 0x80, the euro sign, takes three.
        const char32_t ch = sys::cp1252ToChar(c);
        sys::appendUtf8(text, ch ? ch : U'?');
    }
    return text;
}

} // namespace

frmViewFile::frmViewFile(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmViewFile"),
      lblAreaCode(add<ui::Label>("lblAreaCode")),
      flbTextFile(add<ui::FileList>("flbTextFile")),
      oleTextFile(add<ui::TextBox>("oleTextFile")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        loadBackground();
        // The month is the fourth to sixth characters; "Jul" there gives the pattern "*Jul*.txt",
        // which matches a daily name such as "05-Jul24.txt". A shorter text leaves the list's path
        // and pattern unset, as a missing folder does.
        const std::string month = gMonthDatabase.size() >= 6 ? gMonthDatabase.substr(3, 3) : std::string();
        std::error_code error;
        if (!month.empty() && fs::is_directory(UploadFolder(), error)) {
            flbTextFile.setPath(UploadFolder().string());
            flbTextFile.setPattern("*" + month + "*.txt");
        }
    };
    onActivate = [this] { focusFirst({&flbTextFile}); };
    flbTextFile.onDblClick = [this] { showChosen(); };
    reports::OnKeyDown(flbTextFile,
                       {{ui::key::Return, [this] { showChosen(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdExit.onClick = [this] { unload(); };
}

void frmViewFile::build() {
    setCaption("File");
    fixSizeCentred(13200, 8400);
    lblAreaCode.setCaption("Double Click to View File");
    lblAreaCode.move(240, 240, 3000, 300);
    flbTextFile.move(240, 600, 3000, 6600);
    oleTextFile.move(3480, 240, 9480, 6960);
    oleTextFile.setMultiLine(true);
    oleTextFile.setLocked(true);
    oleTextFile.setFontName("Courier New"); // the records' columns line up
    cmdExit.setCaption("E&xit");
    cmdExit.move(240, 7440, 1400, 420);
    ui::SetTabOrder({&flbTextFile, &oleTextFile, &cmdExit});
}

void frmViewFile::showChosen() {
    const std::string name = flbTextFile.fileName();
    if (name.find_first_not_of(' ') == std::string::npos) return;
    // Only a plain file of the upload folder itself, never a path or a link.
    const fs::path file = UploadFolder() / name;
    std::error_code error;
    // symlink_status does not follow a link, so a link is reported as one and fails the
    // regular-file test below, whatever it points to.
    const fs::file_type type = fs::symlink_status(file, error).type();
    // The size test also looks at the error because a failed file_size returns the largest
    // possible number, which would otherwise be told as a file over the limit.
    std::string reason;
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        reason = "it is not a file of the upload folder";
    else if (type == fs::file_type::not_found)
        reason = "it is not there any more";
    else if (type != fs::file_type::regular)
        reason = "it is not a plain file";
    else if (fs::file_size(file, error) > kLargestShownFile && !error)
        reason = "it is larger than 16 MB, more than an upload file ever holds";
    std::ifstream in;
    if (reason.empty()) {
        in.open(file, std::ios::binary);
        if (!in) reason = std::strerror(errno);
    }
    std::ostringstream bytes;
    if (reason.empty()) {
        // An empty file sets the fail state on `bytes` alone, which is not tested, so it shows as
        // an empty box without a message.
        bytes << in.rdbuf();
        if (in.bad()) reason = "it could not be read";
    }
    if (!reason.empty()) {
        app().msgBox("The file " + name + " cannot be shown: " + reason + ".", ui::MsgIcon::Exclamation, gAppTitle);
        oleTextFile.setText("");
        return;
    }
    oleTextFile.setText(Shown(bytes.str()));
}

} // namespace despatchly::queries
