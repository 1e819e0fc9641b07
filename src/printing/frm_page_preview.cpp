#include "printing/frm_page_preview.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/image_surface.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/page_preview.h"
#include "printing/preview_pages.h"

namespace despatchly::printing {

namespace {

constexpr ui::Color kButtonShadow = gfx::rgb(160, 160, 160);
constexpr int kQuarterInchTwips = 360;
constexpr int kStripHeight = 255;

// A small round mark: empty for an option not chosen, filled for the chosen.
gfx::Picture optionMark(bool chosen) {
    gfx::ImageSurface mark(13, 13);
    mark.setBackColor(ui::colors::ButtonFace);
    mark.clear();
    mark.setScaleMode(gfx::ScaleMode::Pixels);
    mark.setFillStyle(chosen ? gfx::FillStyle::Solid : gfx::FillStyle::Transparent);
    mark.setFillColor(gfx::kBlack);
    mark.drawCircle(6, 6, 5);
    return mark.picture();
}

void focusIfPossible(ui::Control& control) {
    if (control.canFocusNow()) control.setFocus();
}

} // namespace

frmPagePreview::frmPagePreview(ui::Application& app, gfx::Printers& printers)
    : Form(app, "frmPagePreview"), mPrinters(printers), Picture1(add<PageView>("Picture1")),
      picFullPage(add<ui::PictureBox>("picFullPage")), Picture2(add<ui::PictureBox>("Picture2")),
      cmd_quit(add<ui::CommandButton>("cmd_quit")), cmd_print(add<ui::CommandButton>("cmd_print")),
      cmdFullPage(add<ui::CheckBox>("cmdFullPage")), Label1(add<ui::Label>("Label1")),
      Command1{&add<ui::CommandButton>("Command1", 0), &add<ui::CommandButton>("Command1", 1)},
      cmdGoTo(add<ui::CommandButton>("cmdGoTo")), VScroll1(add<ScrollBar>("VScroll1")),
      picHScroll(add<ui::PictureBox>("picHScroll")), HScroll1(add<ScrollBar>("HScroll1")),
      picGoto(add<ui::PictureBox>("picGoto")), Label5(add<ui::Label>("Label5")),
      txtGoto(add<ui::TextBox>("txtGoto")), cmdGotoOK(add<ui::CommandButton>("cmdGotoOK")),
      picPrintOptions(add<ui::PictureBox>("picPrintOptions")), Label3(add<ui::Label>("Label3")),
      txtFrom(add<ui::TextBox>("txtFrom")), Label2(add<ui::Label>("Label2")), txtTo(add<ui::TextBox>("txtTo")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")), lblPrintingPg(add<ui::Label>("lblPrintingPg")),
      picGetFolder(add<ui::PictureBox>("picGetFolder")), Label4(add<ui::Label>("Label4")),
      Drive1(add<ui::ComboBox>("Drive1")), cmdUpOne(add<ui::CommandButton>("cmdUpOne")),
      cmdNewFolder(add<ui::CommandButton>("cmdNewFolder")), lblFolder(add<ui::Label>("lblFolder")),
      Dir1(add<ui::ListBox>("Dir1")),
      OptFileType{&add<ui::OptionButton>("OptFileType", 0), &add<ui::OptionButton>("OptFileType", 1)},
      cmdQuit(add<ui::CommandButton>("cmdQuit")), cmdOpen(add<ui::CommandButton>("cmdOpen")),
      mOptArt{optionMark(false), optionMark(true)} {
    setBackColor(kButtonShadow);
    setKeyPreview(true);
    picFullPage.setVisible(false);
    picFullPage.setBackColor(gfx::kWhite);
    buildToolbar();
    buildGotoPanel();
    buildPrintOptionsPanel();
    buildFolderPanel();
    wireEvents();
    wirePanelEvents();
    wireFolderEvents();
}

frmPagePreview::~frmPagePreview() = default;

PreviewWindowFactory frmPagePreview::factory(ui::Application& app, gfx::Printers& printers) {
    return [&app, &printers] { return std::make_unique<frmPagePreview>(app, printers); };
}

void frmPagePreview::buildToolbar() {
    Picture2.setBackColor(ui::colors::ButtonFace);
    auto place = [this](ui::Control& control, int left, int top, int width, int height) {
        control.setContainer(&Picture2);
        control.move(left, top, width, height);
    };
    cmd_quit.setCaption("Exit");
    cmd_quit.setToolTip("Close");
    cmd_quit.setCancel(true);
    place(cmd_quit, 30, 60, 495, 600);
    cmd_print.setCaption("Print");
    cmd_print.setToolTip("Print Options");
    place(cmd_print, 30, 700, 495, 600);
    cmdFullPage.setCaption("Fit");
    cmdFullPage.setToolTip("Fit Page");
    place(cmdFullPage, 30, 1340, 495, 600);
    Label1.setCaption("P 1");
    Label1.setAlignment(ui::TextAlignment::Center);
    place(Label1, 30, 1980, 495, 700);
    Command1[0]->setCaption("<");
    Command1[0]->setToolTip("Prev. Page");
    place(*Command1[0], 30, 2720, 240, 360);
    Command1[1]->setCaption(">");
    Command1[1]->setToolTip("Next Page");
    place(*Command1[1], 285, 2720, 240, 360);
    cmdGoTo.setCaption("&Goto");
    cmdGoTo.setToolTip("Goto Page");
    place(cmdGoTo, 30, 3120, 495, 600);
    VScroll1.setDirection(ScrollDirection::Vertical);
    place(VScroll1, 150, 3820, 255, 1000);

    picHScroll.setBackColor(ui::colors::ButtonFace);
    HScroll1.setDirection(ScrollDirection::Horizontal);
    HScroll1.setContainer(&picHScroll);
    HScroll1.move(250, 0, 1000, kStripHeight);
}

void frmPagePreview::buildGotoPanel() {
    picGoto.setVisible(false);
    picGoto.setBackColor(ui::colors::ButtonFace);
    picGoto.move(0, 0, 1700, 1300);
    Label5.setContainer(&picGoto);
    Label5.setCaption("Goto Page#");
    Label5.move(100, 80, 1500, 450);
    txtGoto.setContainer(&picGoto);
    txtGoto.setText("1");
    txtGoto.move(100, 600, 800, 330);
    cmdGotoOK.setContainer(&picGoto);
    cmdGotoOK.setCaption("Ok");
    cmdGotoOK.move(1000, 600, 600, 330);
}

void frmPagePreview::buildPrintOptionsPanel() {
    picPrintOptions.setVisible(false);
    picPrintOptions.setBackColor(ui::colors::ButtonFace);
    picPrintOptions.move(0, 0, 4200, 3000);
    Label3.setContainer(&picPrintOptions);
    Label3.setCaption("Print Options");
    Label3.setFontSize(12);
    Label3.setFontBold(true);
    Label3.move(120, 80, 3000, 360);

    static constexpr const char* kTexts[] = {"Copy page to clipboard", "Print Current Page", "Print Pages",
                                             "Print All", "Copy all pages to a Folder"};
    // From the top down: 4, 0, 1, 2, 3.
    static constexpr int kRowOf[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        const int top = 560 + kRowOf[i] * 400;
        auto& mark = add<ui::Image>("optPrint", i);
        mark.setContainer(&picPrintOptions);
        mark.move(150, top + 60, 195, 195);
        mark.setPicture(mOptArt[0]);
        optPrint.push_back(&mark);
        auto& text = add<ui::Label>("optText", i);
        text.setContainer(&picPrintOptions);
        text.setCaption(kTexts[i]);
        text.move(420, top, i == PrintRange ? 1300 : 3000, 300);
        optText.push_back(&text);
    }
    const int rangeTop = 560 + kRowOf[PrintRange] * 400;
    txtFrom.setContainer(&picPrintOptions);
    txtFrom.setText("1");
    txtFrom.move(1750, rangeTop, 600, 300);
    Label2.setContainer(&picPrintOptions);
    Label2.setCaption("To");
    Label2.move(2420, rangeTop, 300, 300);
    txtTo.setContainer(&picPrintOptions);
    txtTo.setText("1");
    txtTo.move(2750, rangeTop, 600, 300);
    cmdPrint.setContainer(&picPrintOptions);
    cmdPrint.setCaption("Ok");
    cmdPrint.move(3000, 2550, 1000, 360);
    lblPrintingPg.setContainer(&picPrintOptions);
    lblPrintingPg.setVisible(false);
    lblPrintingPg.move(150, 2580, 2800, 300);
}

void frmPagePreview::buildFolderPanel() {
    picGetFolder.setVisible(false);
    picGetFolder.setBackColor(ui::colors::ButtonFace);
    picGetFolder.move(0, 0, 4200, 4600);
    auto place = [this](ui::Control& control, int left, int top, int width, int height) {
        control.setContainer(&picGetFolder);
        control.move(left, top, width, height);
    };
    Label4.setCaption(" Select a Directory: ");
    place(Label4, 100, 80, 2500, 300);
    Drive1.setStyle(ui::ComboStyle::DropDownList);
    place(Drive1, 100, 420, 2800, 330);
    cmdUpOne.setCaption("..");
    cmdUpOne.setToolTip("Back Up");
    place(cmdUpOne, 3000, 420, 500, 330);
    cmdNewFolder.setCaption("+");
    cmdNewFolder.setToolTip("New Folder");
    place(cmdNewFolder, 3560, 420, 500, 330);
    place(lblFolder, 100, 820, 4000, 300);
    place(Dir1, 100, 1160, 4000, 2500);
    OptFileType[0]->setCaption("JPG");
    OptFileType[0]->setToolTip("Save Pages as JPG");
    place(*OptFileType[0], 100, 3760, 900, 300);
    OptFileType[1]->setCaption("GIF");
    OptFileType[1]->setToolTip("Save Pages as GIF");
    place(*OptFileType[1], 1100, 3760, 900, 300);
    OptFileType[1]->setValue(true);
    cmdQuit.setCaption("Cancel");
    place(cmdQuit, 1900, 4150, 1000, 360);
    cmdOpen.setCaption("Ok");
    place(cmdOpen, 3000, 4150, 1000, 360);
}

void frmPagePreview::wireEvents() {
    onLoad = [this] { formLoad(); };
    onActivate = [this] { formActivate(); };
    onUnload = [this](bool&) { formUnload(); };
    onKeyPress = [this](int& keyAscii) {
        if (keyAscii == 'g' || keyAscii == 'G') openGoto();
    };

    cmd_quit.onClick = [this] {
        if (mEngine) mEngine->SendToPrinter(false);
        unload();
    };
    cmd_print.onClick = [this] { openPrintOptions(); };
    cmdFullPage.onClick = [this] { fitToggled(); };
    Command1[0]->onClick = [this] { previousPage(); };
    Command1[1]->onClick = [this] { nextPage(); };
    cmdGoTo.onClick = [this] { openGoto(); };

    VScroll1.onChange = [this] { scrollVertical(); };
    HScroll1.onChange = [this] { scrollHorizontal(); };
    Picture1.onKeyUp = [this](int& keyCode, int) { PreviewNavigationKey(keyCode, KeySource::Page); };
    picFullPage.onKeyUp = [this](int& keyCode, int) { PreviewNavigationKey(keyCode, KeySource::Page); };
    HScroll1.onKeyUp = [this](int& keyCode, int) { PreviewNavigationKey(keyCode, KeySource::HScroll); };
    VScroll1.onKeyUp = [this](int& keyCode, int) { PreviewNavigationKey(keyCode, KeySource::VScroll); };

    Picture1.onMouseDown = [this](int button, int shift, double x, double y) { pageMouseDown(button, shift, x, y); };
    Picture1.onMouseMove = [this](int button, int shift, double x, double y) { pageMouseMove(button, shift, x, y); };
    Picture1.onMouseUp = [this](int button, int shift, double, double) { pageMouseUp(button, shift); };
    Picture1.onClick = [this] { hidePanels(); };
}

// ---- Loading, showing, closing ----

void frmPagePreview::formLoad() {
    move(0, 0, app().screenWidth(), app().screenHeight());
    Picture1.move(0, 0, Picture1.width(), Picture1.height());
    Picture2.move(width() - kToolbarWidth, 0, kToolbarWidth, height());
    picHScroll.move(0, height() - kStripHeight, width() - kToolbarWidth, kStripHeight);
    VScroll1.setHeight(std::max(0, height() - cmdGoTo.top() - cmdGoTo.height() - 500));
    HScroll1.setWidth(std::max(0, width() - kToolbarWidth - 500));
}

void frmPagePreview::load(const PreviewLayout& layout) {
    Form::load();
    Picture1.move(0, 0, static_cast<int>(std::lround(layout.canvasWidthTwips)) + kQuarterInchTwips,
                  static_cast<int>(std::lround(layout.canvasHeightTwips)) + kQuarterInchTwips);
    VScroll1.setRange(layout.vertical.min, layout.vertical.max);
    VScroll1.setSteps(layout.vertical.smallChange, layout.vertical.largeChange);
    HScroll1.setRange(layout.horizontal.min, layout.horizontal.max);
    HScroll1.setSteps(layout.horizontal.smallChange, layout.horizontal.largeChange);
}

void frmPagePreview::show(clsPagePreview& engine, PreviewPages& pages, int pageNumber, int modal, ui::Form*) {
    mEngine = &engine;
    mPages = &pages;
    PageNumber = pageNumber;
    mCurrentPage = 0;
    loadPage(0);
    Form::show(modal == 1 ? ui::ShowMode::Modal : ui::ShowMode::Modeless);
}

void frmPagePreview::formActivate() {
    app().setMousePointer(ui::MousePointer::Default);
    UpdatePageLabel();
    if (spaceBesideToolbar() > Picture1.width()) Picture1.setLeft((spaceBesideToolbar() - Picture1.width()) / 2);
    Label5.setCaption("Goto Page#\n(1 to " + std::to_string(PageNumber + 1) + ")");
    focusIfPossible(Picture1);
}

void frmPagePreview::formUnload() {
    if (mPages) mPages->remove();
    PageNumber = 0;
    mCurrentPage = 0;
}

// ---- Pages ----

bool frmPagePreview::loadPage(int index) {
    if (!mPages) return false;
    auto picture = gfx::Picture::load(mPages->file(index));
    if (!picture) return false;
    Picture1.setPicture(std::move(*picture));
    return true;
}

void frmPagePreview::UpdatePageLabel() {
    Label1.setCaption(std::to_string(mCurrentPage + 1) + "\n-- of --\n" + std::to_string(PageNumber + 1));
    picHScroll.setVisible(Picture1.width() > spaceBesideToolbar());
    VScroll1.setVisible(Picture1.height() >= height());
    if (picFullPage.visible()) drawFitView();
}

void frmPagePreview::resetScroll() {
    VScroll1.setValue(0);
    HScroll1.setValue(0);
}

void frmPagePreview::turnTo(int index, bool keepFolderPanel) {
    mCurrentPage = index;
    loadPage(mCurrentPage);
    picPrintOptions.setVisible(false);
    picGoto.setVisible(false);
    if (!keepFolderPanel) picGetFolder.setVisible(false);
    resetScroll();
    UpdatePageLabel();
}

void frmPagePreview::previousPage() {
    Picture1.setTop(0);
    turnTo(std::max(0, mCurrentPage - 1), true);
}

void frmPagePreview::nextPage() {
    Picture1.setTop(0);
    turnTo(std::min(PageNumber, mCurrentPage + 1), true);
}

void frmPagePreview::firstOrLast(int index) { turnTo(index, false); }

void frmPagePreview::focusPage() { focusIfPossible(Picture1); }

// ---- Scrolling, keys and dragging ----

void frmPagePreview::scrollVertical() {
    Picture1.setTop(-VScroll1.value());
    focusPage();
}

void frmPagePreview::scrollHorizontal() {
    Picture1.setLeft(-HScroll1.value());
    focusPage();
}

void frmPagePreview::PreviewNavigationKey(int keyCode, KeySource source) {
    const bool page = source == KeySource::Page;
    switch (keyCode) {
    case ui::key::PageUp:
        if (source == KeySource::VScroll) PreviewNavigationKey(ui::key::Left, source);
        else previousPage();
        break;
    case ui::key::PageDown:
        if (source == KeySource::VScroll) PreviewNavigationKey(ui::key::Right, source);
        else nextPage();
        break;
    case ui::key::Home: firstOrLast(0); break;
    case ui::key::End: firstOrLast(PageNumber); break;
    case ui::key::Left:
        if (source == KeySource::HScroll) break;
        if (stripShown()) HScroll1.step(-HScroll1.smallChange());
        else previousPage();
        break;
    case ui::key::Right:
        if (source == KeySource::HScroll) break;
        if (stripShown()) HScroll1.step(HScroll1.smallChange());
        else nextPage();
        break;
    case ui::key::Up:
        if (page || source == KeySource::HScroll) VScroll1.step(-VScroll1.smallChange());
        break;
    case ui::key::Down:
        if (page || source == KeySource::HScroll) VScroll1.step(VScroll1.smallChange());
        break;
    case 'G': openGoto(); break;
    default: break;
    }
}

void frmPagePreview::pageMouseDown(int button, int shift, double x, double y) {
    if (button != ui::mouse::Left || shift != ui::shift::None) return;
    mDragStartX = static_cast<int>(std::lround(x));
    mDragStartY = static_cast<int>(std::lround(y));
    mDragging = true;
    app().setMousePointer(ui::MousePointer::SizeAll);
}

void frmPagePreview::pageMouseMove(int button, int shift, double x, double y) {
    if (!mDragging || button != ui::mouse::Left || shift != ui::shift::None) return;
    int v = static_cast<int>(std::lround(-(Picture1.top() + (y - mDragStartY))));
    v = VScroll1.visible() ? std::clamp(v, VScroll1.min(), VScroll1.max()) : -Picture1.top();
    int h = static_cast<int>(std::lround(-(Picture1.left() + (x - mDragStartX))));
    h = stripShown() ? std::clamp(h, HScroll1.min(), HScroll1.max()) : -Picture1.left();
    Picture1.move(-h, -v, Picture1.width(), Picture1.height());
}

void frmPagePreview::pageMouseUp(int button, int shift) {
    if (button == ui::mouse::Left && shift == ui::shift::None) {
        // The bars take the page's place; the page stays where it was dragged.
        const int left = Picture1.left(), top = Picture1.top();
        if (VScroll1.visible()) VScroll1.setValue(std::clamp(-top, VScroll1.min(), VScroll1.max()));
        if (stripShown()) HScroll1.setValue(std::clamp(-left, HScroll1.min(), HScroll1.max()));
        Picture1.move(left, top, Picture1.width(), Picture1.height());
    }
    mDragging = false;
    app().setMousePointer(ui::MousePointer::Default);
}

void frmPagePreview::hidePanels() {
    picGoto.setVisible(false);
    picPrintOptions.setVisible(false);
    picGetFolder.setVisible(false);
}

// ---- The fit view ----

void frmPagePreview::fitToggled() {
    if (!cmdFullPage.checked()) {
        Picture1.setVisible(true);
        focusPage();
        picFullPage.setVisible(false);
        return;
    }
    drawFitView();
    picGoto.setVisible(false);
    Picture1.setVisible(false);
    picFullPage.setVisible(true);
    focusIfPossible(picFullPage);
}

void frmPagePreview::drawFitView() {
    app().setMousePointer(ui::MousePointer::Hourglass);
    int boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    if (!stripShown()) {
        boxHeight = height() - 100;
        boxWidth = static_cast<int>(boxHeight * 0.773);
        boxLeft = (spaceBesideToolbar() - boxWidth) / 2;
    } else {
        boxTop = boxLeft = 50;
        boxWidth = spaceBesideToolbar() - 100;
        boxHeight = static_cast<int>(boxWidth * 0.773);
    }
    picFullPage.move(boxLeft, boxTop, std::max(boxWidth, ui::kTwipsPerPixel), std::max(boxHeight, ui::kTwipsPerPixel));

    const int innerWidth = std::max(1, ui::toPixels(picFullPage.width()));
    const int innerHeight = std::max(1, ui::toPixels(picFullPage.height()));
    gfx::ImageSurface fitted(innerWidth, innerHeight);
    fitted.clear();
    fitted.setScaleMode(gfx::ScaleMode::Pixels);
    if (const auto& page = Picture1.picture(); page && !page->isNull()) {
        const float r = static_cast<float>(page->height()) / static_cast<float>(page->width());
        const float R = static_cast<float>(innerHeight) / static_cast<float>(innerWidth);
        float drawnLeft = 0, drawnTop = 0, drawnWidth = 0, drawnHeight = 0;
        if (R > r) {
            drawnWidth = static_cast<float>(innerWidth);
            drawnHeight = drawnWidth * r;
            drawnTop = (static_cast<float>(innerHeight) - drawnHeight) / 2;
        } else {
            drawnHeight = static_cast<float>(innerHeight);
            drawnWidth = drawnHeight / r;
            drawnLeft = (static_cast<float>(innerWidth) - drawnWidth) / 2;
        }
        fitted.paintPicture(*page, std::round(drawnLeft), std::round(drawnTop), std::round(drawnWidth),
                            std::round(drawnHeight));
    }
    picFullPage.setPicture(fitted.picture());
    app().setMousePointer(ui::MousePointer::Default);
}

} // namespace despatchly::printing
