#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/printers.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "printing/page_view.h"
#include "printing/preview_window.h"
#include "printing/scroll_bar.h"

namespace despatchly::printing {

class cGdiPlus;

// The preview window: shows a previewed document one page image at a time
// and lets the user page, scroll, drag and fit the page, jump to a page,
// print the page shown or a range of pages (one job per page image), copy
// the page to the clipboard or all pages into a folder as image files, and
// leave with "Exit" or "Print All" (the engine's SendToPrinter False or
// True). However it closes, the document's page files are removed.
class frmPagePreview : public ui::Form, public PagePreviewWindow {
public:
    // Output options of the print options panel, by their index.
    enum PrintOption { CopyToClipboard = 0, PrintCurrent = 1, PrintRange = 2, PrintAll = 3, CopyToFolder = 4 };

    frmPagePreview(ui::Application& app, gfx::Printers& printers);
    ~frmPagePreview() override;

    // A factory for InstallPrintPreviewServices.
    static PreviewWindowFactory factory(ui::Application& app, gfx::Printers& printers);

    void load(const PreviewLayout& layout) override;
    void show(clsPagePreview& engine, PreviewPages& pages, int pageNumber, int modal, ui::Form* owner) override;

    // The index of the last page; 0 once the window has unloaded.
    int PageNumber = 0;
    int currentPage() const { return mCurrentPage; }
    int printOption() const { return mPrintOption; }
    // The folder the folder panel is on.
    const std::filesystem::path& folder() const { return mFolder; }

    // The toolbar's width and the margin kept beside it.
    static constexpr int kToolbarWidth = 555;

private:
    void buildToolbar();
    void buildGotoPanel();
    void buildPrintOptionsPanel();
    void buildFolderPanel();
    void wireEvents();
    void wirePanelEvents();
    void wireFolderEvents();

    void formLoad();
    void formActivate();
    void formUnload();

    // Pages.
    int spaceBesideToolbar() const { return width() - kToolbarWidth; }
    bool stripShown() const { return picHScroll.visible(); }
    // Shows page `index`; false (the page shown stays) when its file cannot
    // be read.
    bool loadPage(int index);
    void UpdatePageLabel();
    void previousPage();
    void nextPage();
    void turnTo(int index, bool keepFolderPanel);
    void firstOrLast(int index);
    void resetScroll();
    void focusPage();

    // Scrolling, keys and dragging.
    void scrollVertical();
    void scrollHorizontal();
    enum class KeySource { Page, HScroll, VScroll };
    void PreviewNavigationKey(int keyCode, KeySource source);
    void pageMouseDown(int button, int shift, double x, double y);
    void pageMouseMove(int button, int shift, double x, double y);
    void pageMouseUp(int button, int shift);
    void hidePanels();

    // The fit view.
    void fitToggled();
    void drawFitView();

    // The Goto panel.
    void openGoto();
    void gotoChanged();
    void gotoOk();

    // The print options panel.
    void openPrintOptions();
    void chooseOption(int option);
    void fromChanged();
    void toChanged();
    void rangeKeyDown(ui::TextBox& box, int& keyCode);
    void printOk();
    void showProgress(const std::string& text);
    void panelIdle();
    // Prints the picture over the printer's whole printable area as a job of
    // its own; false (with the printer's message shown) when it failed.
    bool PrintPreviewPage(const gfx::Picture& picture);
    void printPages(int from, int to);

    // The folder panel.
    void openFolder(const std::filesystem::path& folder);
    void newFolder();
    void closeFolderPanel();
    void copyAllPages();
    std::string exportBaseName() const;

    gfx::Printers& mPrinters;
    clsPagePreview* mEngine = nullptr;
    PreviewPages* mPages = nullptr;
    int mCurrentPage = 0;
    int mPrintOption = PrintAll;
    int mDragStartX = 0, mDragStartY = 0;
    bool mDragging = false;
    std::filesystem::path mFolder;
    bool mFillingFolders = false;

    // Controls.
    PageView& Picture1;
    ui::PictureBox& picFullPage;
    ui::PictureBox& Picture2;
    ui::CommandButton& cmd_quit;
    ui::CommandButton& cmd_print;
    ui::CheckBox& cmdFullPage;
    ui::Label& Label1;
    std::vector<ui::CommandButton*> Command1;
    ui::CommandButton& cmdGoTo;
    ScrollBar& VScroll1;
    ui::PictureBox& picHScroll;
    ScrollBar& HScroll1;
    ui::PictureBox& picGoto;
    ui::Label& Label5;
    ui::TextBox& txtGoto;
    ui::CommandButton& cmdGotoOK;
    ui::PictureBox& picPrintOptions;
    ui::Label& Label3;
    std::vector<ui::Image*> optPrint;
    std::vector<ui::Label*> optText;
    ui::TextBox& txtFrom;
    ui::Label& Label2;
    ui::TextBox& txtTo;
    ui::CommandButton& cmdPrint;
    ui::Label& lblPrintingPg;
    ui::PictureBox& picGetFolder;
    ui::Label& Label4;
    ui::ComboBox& Drive1;
    ui::CommandButton& cmdUpOne;
    ui::CommandButton& cmdNewFolder;
    ui::Label& lblFolder;
    ui::ListBox& Dir1;
    std::vector<ui::OptionButton*> OptFileType;
    ui::CommandButton& cmdQuit;
    ui::CommandButton& cmdOpen;
    gfx::Picture mOptArt[2];
};

} // namespace despatchly::printing
