// The Goto panel, the print options panel and printing page images.
#include <algorithm>
#include <cmath>

#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/frm_page_preview.h"
#include "printing/page_preview.h"
#include "printing/preview_numbers.h"

namespace despatchly::printing {

namespace {

constexpr int kPanelGap = 50;

void selectAll(ui::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

} // namespace

void frmPagePreview::wirePanelEvents() {
    txtGoto.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            gotoOk();
        } else if (keyAscii != ui::ascii::Back && (keyAscii < '0' || keyAscii > '9')) {
            keyAscii = 0;
        }
    };
    txtGoto.onChange = [this] { gotoChanged(); };
    cmdGotoOK.onClick = [this] { gotoOk(); };

    for (int i = 0; i < static_cast<int>(optPrint.size()); ++i) {
        optPrint[static_cast<std::size_t>(i)]->onClick = [this, i] { chooseOption(i); };
        optText[static_cast<std::size_t>(i)]->onClick = [this, i] { chooseOption(i); };
    }
    for (ui::TextBox* box : {&txtFrom, &txtTo}) {
        box->onGotFocus = [box] { selectAll(*box); };
        box->onKeyDown = [this, box](int& keyCode, int) { rangeKeyDown(*box, keyCode); };
        box->onKeyPress = [box](int& keyAscii) { keyAscii = PreviewNumericKey(box->text(), keyAscii, false, false); };
    }
    txtFrom.onChange = [this] { fromChanged(); };
    txtTo.onChange = [this] { toChanged(); };
    cmdPrint.onClick = [this] { printOk(); };
}

// ---- The Goto panel ----

void frmPagePreview::openGoto() {
    picGoto.move(width() - (picGoto.width() + kToolbarWidth + kPanelGap), cmdGoTo.top(), picGoto.width(),
                 picGoto.height());
    picGoto.setVisible(true);
    txtGoto.setText(std::to_string(mCurrentPage + 1));
    selectAll(txtGoto);
    if (txtGoto.canFocusNow()) txtGoto.setFocus();
}

void frmPagePreview::gotoChanged() {
    if (leadingNumber(txtGoto.text()) > PageNumber + 1) txtGoto.setText(std::to_string(PageNumber + 1));
}

void frmPagePreview::gotoOk() {
    if (txtGoto.canFocusNow()) txtGoto.setFocus();
    const int typed = leadingNumber(txtGoto.text());
    if (typed == 0) return;
    turnTo(std::min(typed - 1, PageNumber), false);
    focusPage();
}

// ---- The print options panel ----

void frmPagePreview::openPrintOptions() {
    txtTo.setText(std::to_string(PageNumber + 1));
    chooseOption(PrintAll);
    picGoto.setVisible(false);
    for (ui::PictureBox* panel : {&picPrintOptions, &picGetFolder})
        panel->move(width() - (panel->width() + kToolbarWidth + kPanelGap), cmd_print.top(), panel->width(),
                    panel->height());
    picPrintOptions.setVisible(true);
}

void frmPagePreview::chooseOption(int option) {
    mPrintOption = option;
    for (std::size_t i = 0; i < optPrint.size(); ++i)
        optPrint[i]->setPicture(mOptArt[static_cast<int>(i) == option ? 1 : 0]);
}

void frmPagePreview::fromChanged() {
    if (leadingNumber(txtFrom.text()) < 1) {
        txtFrom.setText("1");
        return; // the change that follows checks the rest
    }
    if (leadingNumber(txtTo.text()) < leadingNumber(txtFrom.text())) txtFrom.setText(txtTo.text());
}

void frmPagePreview::toChanged() {
    if (leadingNumber(txtTo.text()) > PageNumber + 1) {
        txtTo.setText(std::to_string(PageNumber + 1));
        return;
    }
    if (leadingNumber(txtFrom.text()) > leadingNumber(txtTo.text())) txtTo.setText(txtFrom.text());
}

void frmPagePreview::rangeKeyDown(ui::TextBox& box, int& keyCode) {
    if (keyCode != ui::key::Up && keyCode != ui::key::Down) return;
    // Pasted text that is no plain number counts from its leading number.
    const int number = leadingNumber(box.text()) + (keyCode == ui::key::Up ? 1 : -1);
    keyCode = 0;
    box.setText(std::to_string(std::max(0, number)));
    selectAll(box);
}

void frmPagePreview::showProgress(const std::string& text) {
    lblPrintingPg.setCaption(text);
}

void frmPagePreview::panelIdle() {
    picPrintOptions.setEnabled(true);
    cmdPrint.setVisible(true);
    picPrintOptions.setVisible(false);
    lblPrintingPg.setVisible(false);
}

void frmPagePreview::printOk() {
    picPrintOptions.setEnabled(false);
    lblPrintingPg.setVisible(true);
    cmdPrint.setVisible(false);
    switch (mPrintOption) {
    case CopyToClipboard:
        if (const auto& page = Picture1.picture()) app().frontEnd().setClipboardPicture(*page);
        break;
    case PrintCurrent:
        showProgress("Printing page " + std::to_string(mCurrentPage + 1));
        if (const auto& page = Picture1.picture()) PrintPreviewPage(*page);
        break;
    case PrintRange: printPages(leadingNumber(txtFrom.text()), leadingNumber(txtTo.text())); break;
    case CopyToFolder:
        openFolder(mFolder.empty() ? std::filesystem::current_path() : mFolder);
        picGetFolder.setVisible(true);
        break;
    default:
        if (mEngine) mEngine->SendToPrinter(true);
        unload();
        return;
    }
    if (isLoaded()) panelIdle();
}

void frmPagePreview::printPages(int from, int to) {
    for (int i = from - 1; i <= to - 1; ++i) {
        showProgress("Printing page " + std::to_string(i + 1) + " of " + txtTo.text());
        if (!loadPage(i)) {
            app().msgBox("Page " + std::to_string(i + 1) + " cannot be read any more; it was not printed.",
                         ui::MsgIcon::Exclamation);
            continue;
        }
        if (!PrintPreviewPage(*Picture1.picture())) break;
    }
    loadPage(mCurrentPage);
}

bool frmPagePreview::PrintPreviewPage(const gfx::Picture& picture) {
    app().setMousePointer(ui::MousePointer::Hourglass);
    gfx::Printer& printer = mPrinters.current();
    bool printed = false;
    try {
        printer.paintPicture(picture, 0, 0, printer.scaleWidth(), printer.scaleHeight());
        printer.endDoc();
        printed = true;
    } catch (const gfx::PrintError& error) {
        printer.killDoc();
        app().setMousePointer(ui::MousePointer::Default);
        if (error.kind() == gfx::PrintErrorKind::PrinterNotAvailable)
            app().msgBox("Printer Not Connected. Please Contact Your Administrator.", ui::MsgIcon::Critical,
                         "Printer Error");
        else if (error.kind() == gfx::PrintErrorKind::Other)
            app().msgBox(std::to_string(error.number()) + "-->" + error.what(), ui::MsgIcon::Critical,
                         "Printer Error");
    }
    try {
        if (mEngine) printer.setOrientation(static_cast<gfx::Orientation>(mEngine->Orientation() == 2 ? 2 : 1));
    } catch (const gfx::PrintError&) {
        // The printer keeps its orientation.
    }
    app().setMousePointer(ui::MousePointer::Default);
    return printed;
}

} // namespace despatchly::printing
