/*
 * Lets the user set up a print job in a modal window and tells the caller whether the job was
 * cancelled. Orientation and quality go to the current printer as soon as their option is clicked,
 * while duplex, colour mode and copies wait for ApplyPrinterSettings, which Print and Preview
 * reach through finish. The outcome travels in gPrintSetupCancelled: it is true when a showing
 * starts, and ApplyPrinterSettings clears it. PrinterSetUpScreen returns that flag, keeping a
 * window that was only hidden and dropping one that was unloaded. Printer and settings calls run
 * inside attempt, so one refusal does not stop the rest.
 */
#include "printing/frm_printer_setup.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gfx/image_surface.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/page_preview.h"
#include "printing/preview_numbers.h"
#include "printing/print_dialog.h"
#include "printing/print_preview_module.h"
#include "printing/skip_errors.h"

namespace despatchly::printing {

namespace {

constexpr int kMaxCopies = 999;
// Indexed by the number of the quality option, so the order must match the captions in
// buildOptions: option 1, "Normal", is Medium.
constexpr gfx::PrintQuality kQualities[] = {gfx::PrintQuality::Draft, gfx::PrintQuality::Medium,
                                            gfx::PrintQuality::High};

// A sheet, portrait or landscape, with the edge it turns on marked.
gfx::Picture sheetPicture(bool landscape, int binding) {
    gfx::ImageSurface picture(48, 48);
    picture.clear();
    picture.setScaleMode(gfx::ScaleMode::Pixels);
    // The sheet is centred in the 48 by 48 picture: portrait is 30 by 40 with its corner at (9,
    // 4), landscape 40 by 30 with its corner at (4, 9).
    const double w = landscape ? 40 : 30, h = landscape ? 30 : 40;
    const double left = (48 - w) / 2, top = (48 - h) / 2;
    picture.drawBox(left, top, left + w, top + h);
    picture.setDrawWidth(3);
    if (binding == 1) picture.drawLine(left, top, left + w, top);  // turned over the top edge
    if (binding == 2) picture.drawLine(left, top, left, top + h);  // turned over the side, as a book
    return picture.picture();
}

// Dots as dense as the quality, in colour or in gray.
gfx::Picture qualityPicture(int level, bool gray) {
    gfx::ImageSurface picture(32, 32);
    picture.clear();
    picture.setScaleMode(gfx::ScaleMode::Pixels);
    picture.setForeColor(gray ? gfx::rgb(96, 96, 96) : gfx::rgb(0, 64, 200));
    // The dots move closer as the level rises: steps of 8, 6 and 4 give 4, 5 and 7 dots a row for
    // levels 0, 1 and 2. A level of 4 would make the step zero and the loops endless.
    const int step = 8 - 2 * level;
    for (int y = 2; y < 30; y += step)
        for (int x = 2; x < 30; x += step) picture.drawLine(x, y, x + 1, y);
    return picture.picture();
}

} // namespace

// The order of the body matters: buildOptions puts the quality pictures into their images, so they
// must exist first, and wireEvents attaches handlers to the options that buildOptions makes. The
// defaults are set before any handler is attached, so building the window sends nothing to the
// printer.
frmPrinterSetUp::frmPrinterSetUp(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings,
                                 clsPagePreview& engine)
    : Form(app, "frmPrinterSetUp"), mPrinters(printers), mSettings(settings), mEngine(&engine),
      lblPrinter(add<ui::Label>("lblPrinter")), cboPrinter(add<ui::ComboBox>("cboPrinter")),
      lblDriver(add<ui::Label>("lblDriver")), txtDriver(add<ui::TextBox>("txtDriver")),
      lblPort(add<ui::Label>("lblPort")), txtPort(add<ui::TextBox>("txtPort")),
      fraOrientation(add<ui::Frame>("fraOrientation")), imgPrinterOrien(add<ui::Image>("imgPrinterOrien")),
      fraColor(add<ui::Frame>("fraColor")), fraDuplex(add<ui::Frame>("fraDuplex")),
      imgPrinterDuplex(add<ui::Image>("imgPrinterDuplex")), fraQuality(add<ui::Frame>("fraQuality")),
      fraCopies(add<ui::Frame>("fraCopies")), txtCopies(add<ui::TextBox>("txtCopies")),
      VScroll(add<ScrollBar>("VScroll")), cmdPrintProperties(add<ui::CommandButton>("cmdPrintProperties")),
      cmdPreview(add<ui::CommandButton>("cmdPreview")), cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdQuit(add<ui::CommandButton>("cmdQuit")) {
    // Entry i is variant i % 3, with the second half landscape or gray: entry 5 is the landscape
    // sheet turned over its side, and the densest gray dots. The click handlers rely on this
    // offset of 3.
    for (int i = 0; i < 6; ++i) {
        mDuplexPictures.push_back(sheetPicture(i >= 3, i % 3));
        mQualityPictures.push_back(qualityPicture(i % 3, i >= 3));
    }
    build();
    buildOptions();
    wireEvents();
    // Until Print or Preview, the job counts as cancelled.
    gPrintSetupCancelled() = true;
    imgPrinterOrien.setPicture(mDuplexPictures[0]);
    imgPrinterDuplex.setPicture(mDuplexPictures[0]);
}

void frmPrinterSetUp::build() {
    setCaption("Printer Setup");
    move(0, 0, 7200, 5400);
    lblPrinter.setCaption(" Printer: ");
    lblPrinter.move(120, 160, 900, 300);
    cboPrinter.setStyle(ui::ComboStyle::DropDownList);
    cboPrinter.move(1080, 120, 5800, 330);
    lblDriver.setCaption("Type:");
    lblDriver.move(120, 560, 900, 300);
    txtDriver.setLocked(true);
    txtDriver.move(1080, 520, 5800, 300);
    lblPort.setCaption("Port:");
    lblPort.move(120, 920, 900, 300);
    txtPort.setLocked(true);
    txtPort.move(1080, 880, 5800, 300);

    fraOrientation.setCaption("Orientation");
    fraOrientation.move(120, 1320, 3300, 1100);
    imgPrinterOrien.setContainer(&fraOrientation);
    imgPrinterOrien.move(2400, 250, 720, 720);
    fraColor.move(3600, 1320, 3300, 1100);
    fraDuplex.setCaption("Duplix");
    fraDuplex.move(120, 2500, 3300, 1400);
    imgPrinterDuplex.setContainer(&fraDuplex);
    imgPrinterDuplex.move(2400, 300, 720, 720);
    fraQuality.setCaption("Quality");
    fraQuality.move(3600, 2500, 3300, 1400);
    fraCopies.setCaption("Copies");
    fraCopies.move(120, 4000, 3300, 700);
    txtCopies.setContainer(&fraCopies);
    txtCopies.setText("1");
    txtCopies.move(200, 280, 900, 300);
    VScroll.setContainer(&fraCopies);
    VScroll.move(1120, 250, 255, 360);

    cmdPrintProperties.setCaption("Properties...");
    cmdPrintProperties.move(3600, 4080, 1500, 400);
    cmdPreview.setCaption("Preview");
    cmdPreview.move(120, 4840, 1500, 400);
    cmdPrint.setCaption("Print");
    cmdPrint.setDefault(true);
    cmdPrint.move(3600, 4840, 1500, 400);
    cmdQuit.setCaption("Cancel");
    cmdQuit.setCancel(true);
    cmdQuit.move(5300, 4840, 1500, 400);
}

void frmPrinterSetUp::buildOptions() {
    // Makes one group of options inside a frame. Captions are added in order, so an option's place
    // in the vector is also its control index and the number its click handler receives.
    auto options = [this](std::vector<ui::OptionButton*>& into, const char* name, ui::Frame& frame,
                          std::initializer_list<const char*> captions, int defaultIndex) {
        int i = 0;
        for (const char* caption : captions) {
            auto& option = add<ui::OptionButton>(name, i);
            option.setContainer(&frame);
            option.setCaption(caption);
            // Rows are 330 apart: the third option starts at 910 and ends at 1210, inside a frame
            // 1400 high.
            option.move(150, 250 + i * 330, 2100, 300);
            into.push_back(&option);
            ++i;
        }
        // Runs after the loop because the default option must already be in the vector;
        // defaultIndex has to be below the number of captions.
        into[static_cast<std::size_t>(defaultIndex)]->setValue(true);
    };
    options(optOrien, "optOrien", fraOrientation, {"Portrait", "Landscape"}, 0);
    options(optColor, "optColor", fraColor, {"Color", "Grayscale"}, 0);
    options(optDuplex, "optDuplex", fraDuplex, {"Single Sided", "Double Sided Tablet", "Double Sided Book"}, 0);
    options(optQuality, "optQuality", fraQuality, {"Draft", "Normal", "Best"}, 1);
    for (int j = 0; j < 3; ++j) {
        auto& picture = add<ui::Image>("imgPrinterQuality", j);
        picture.setContainer(&fraQuality);
        picture.move(2500, 230 + j * 330, 480, 320);
        picture.setPicture(mQualityPictures[static_cast<std::size_t>(j)]);
        imgPrinterQuality.push_back(&picture);
    }
}

void frmPrinterSetUp::wireEvents() {
    onLoad = [this] { formLoad(); };
    onActivate = [this] { app().setMousePointer(ui::MousePointer::Default); };
    // Choosing a printer is many calls on one device, so the whole handler is one attempt: a
    // failure part way leaves the remaining steps undone.
    cboPrinter.onClick = [this] { attempt([&] { printerChosen(); }); };
    for (int i = 0; i < 2; ++i) optOrien[static_cast<std::size_t>(i)]->onClick = [this, i] { orientationClick(i); };
    for (int i = 0; i < 2; ++i) optColor[static_cast<std::size_t>(i)]->onClick = [this, i] { colorClick(i); };
    for (int i = 0; i < 3; ++i) optDuplex[static_cast<std::size_t>(i)]->onClick = [this, i] { duplexClick(i); };
    for (int i = 0; i < 3; ++i) optQuality[static_cast<std::size_t>(i)]->onClick = [this, i] { qualityClick(i); };
    txtCopies.onChange = [this] { copiesChanged(); };
    txtCopies.onKeyPress = [this](int& keyAscii) {
        // Return is tested first because its code is below '0' and the next line clears it.
        if (keyAscii == ui::ascii::Return) tabFocus(true);
        if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
    };
    // The spin writes only the text; the text's own change then goes through copiesChanged, so
    // both ways of entering copies pass the same rule.
    VScroll.onChange = [this] { txtCopies.setText(std::to_string(VScroll.value())); };
    cmdPrintProperties.onClick = [this] { properties(); };
    cmdPreview.onClick = [this] { finish(false); };
    cmdPrint.onClick = [this] { finish(true); };
    // Cancel hides rather than unloads, which is what lets PrinterSetUpScreen keep the window and
    // its choices. It does not take back an orientation or quality already sent to the printer.
    cmdQuit.onClick = [this] {
        gPrintSetupCancelled() = true;
        hide();
    };
}

// An option already set has its handler called directly; otherwise setValue brings the click
// about. The handler must run even without a change: a newly chosen printer needs the orientation
// sent although Portrait was selected before.
void frmPrinterSetUp::select(ui::OptionButton& option) {
    if (option.value()) {
        if (option.onClick) option.onClick();
    } else {
        option.setValue(true);
    }
}

void frmPrinterSetUp::formLoad() {
    move((app().screenWidth() - width()) / 2, (app().screenHeight() - height()) / 2, width(), height());
    // The range is set before the saved copies are read, because copiesChanged passes the number
    // on to the spin.
    VScroll.setRange(1, kMaxCopies);
    VScroll.setSteps(1, 10);
    attempt([&] { mChosenPrinter = mSettings.get(kPrinterSettingsSection, "Printer", "None"); });
    std::string copies = "1";
    attempt([&] { copies = mSettings.get(kPrinterSettingsSection, "Copies", "1"); });
    txtCopies.setText(copies);
    copiesChanged();

    const std::vector<std::string> names = mPrinters.names();
    for (const std::string& name : names) cboPrinter.addItem(name);
    // The remembered printer comes first, then the program's current one. If neither is among the
    // names, nothing is selected in the list. The list is filled in the order of names, so a
    // position in one is an index in the other.
    auto at = std::ranges::find(names, mChosenPrinter);
    if (at == names.end()) at = std::ranges::find(names, printer().deviceName());
    if (at != names.end()) cboPrinter.setListIndex(static_cast<int>(at - names.begin()));

    attempt([&] { printer().setOrientation(mEngine->Orientation() == 2 ? gfx::Orientation::Landscape
                                                                       : gfx::Orientation::Portrait); });
    // Goes through select so that orientationClick runs even when Portrait is already set. That
    // draws both sheet pictures, including the duplex one that duplexClick leaves alone until
    // mLoaded is true.
    select(*optOrien[mEngine->Orientation() == 2 ? 1 : 0]);
    mLoaded = true;
}

void frmPrinterSetUp::printerChosen() {
    const std::string name = cboPrinter.text();
    // A name that no longer belongs to a printer leaves the current printer and the shown details
    // as they were.
    if (!mPrinters.find(name)) return;
    mPrinters.setCurrent(name);
    gfx::Printer& chosen = printer();
    txtDriver.setText(chosen.driverName());
    txtPort.setText(chosen.port());
    mChosenPrinter = name;
    // The job's orientation is offered to the new printer first, and the options below are then
    // set from the printer's own settings, so they show what it accepted.
    attempt([&] { chosen.setOrientation(mEngine->Orientation() == 2 ? gfx::Orientation::Landscape
                                                                    : gfx::Orientation::Portrait); });
    const int duplex = static_cast<int>(chosen.settings().duplex);
    // The duplex option is set before the orientation, because orientationClick reads
    // selectedDuplex to pick the picture. A value outside 1 to 3 has no option and leaves the
    // selection alone.
    if (duplex >= 1 && duplex <= 3) select(*optDuplex[static_cast<std::size_t>(duplex - 1)]);
    select(*optOrien[chosen.settings().orientation == gfx::Orientation::Landscape ? 1 : 0]);
    select(*optColor[chosen.settings().colorMode == gfx::ColorMode::Monochrome ? 1 : 0]);
}

void frmPrinterSetUp::orientationClick(int option) {
    const auto wanted = option == 1 ? gfx::Orientation::Landscape : gfx::Orientation::Portrait;
    // Only a refused landscape falls back. A refused portrait is ignored and the pictures are
    // still drawn, so the fallback cannot repeat itself.
    if (!attempt([&] { printer().setOrientation(wanted); }) && option == 1) {
        // The printer cannot turn the page: it stays portrait.
        optOrien[0]->setValue(true);
        return;
    }
    // Landscape pictures start at 3: landscape with option 2 shows entry 5, while the orientation
    // image takes entry 3, which has no edge marked.
    const std::size_t base = option == 1 ? 3 : 0;
    imgPrinterOrien.setPicture(mDuplexPictures[base]);
    imgPrinterDuplex.setPicture(mDuplexPictures[base + static_cast<std::size_t>(selectedDuplex())]);
}

// Gives the option number that duplexFor takes and that serves as an offset into the sheet
// pictures; 0, single sided, when none is set.
int frmPrinterSetUp::selectedDuplex() const {
    for (std::size_t k = 0; k < optDuplex.size(); ++k)
        if (optDuplex[k]->value()) return static_cast<int>(k);
    return 0;
}

void frmPrinterSetUp::duplexClick(int option) {
    if (!mLoaded) return;
    imgPrinterDuplex.setPicture(mDuplexPictures[static_cast<std::size_t>(option + (landscape() ? 3 : 0))]);
}

// Changes only the sample pictures; the printer gets its colour mode in ApplyPrinterSettings.
void frmPrinterSetUp::colorClick(int option) {
    for (std::size_t j = 0; j < imgPrinterQuality.size(); ++j)
        imgPrinterQuality[j]->setPicture(mQualityPictures[j + (option == 1 ? 3 : 0)]);
}

void frmPrinterSetUp::qualityClick(int option) {
    attempt([&] { printer().setQuality(kQualities[option]); });
}

// "1000" becomes "999" and "0" becomes "1", while "12" comes back as typed. Both replacements are
// inside the range, so applying the rule again changes nothing; copiesChanged depends on that.
std::string frmPrinterSetUp::copiesRule(const std::string& text) {
    const int number = leadingNumber(text);
    if (number > kMaxCopies) return std::to_string(kMaxCopies);
    if (number < 1) return "1";
    return text;
}

void frmPrinterSetUp::copiesChanged() {
    const std::string ruled = copiesRule(txtCopies.text());
    if (ruled != txtCopies.text()) {
        // For "1000" this puts "999" in the box, whose change event calls this method again; that
        // second pass finds nothing to correct and sets the spin to 999.
        txtCopies.setText(ruled); // its own change sets the spin
        return;
    }
    attempt([&] { VScroll.setValue(leadingNumber(ruled)); });
}

void frmPrinterSetUp::properties() {
    {
        clsPrintDialog dialog(app(), mPrinters, mSettings);
        dialog.AllowOrientation(fraOrientation.visible());
        dialog.AllowPrintToFile(false);
        dialog.Owner_hWnd(this);
        dialog.ShowPrinter(clsPrintDialog::PD_PRINTSETUP);
    }
    // The dialog may have changed the current printer, so the options are read back from it,
    // however the dialog was closed.
    select(*optOrien[printer().settings().orientation == gfx::Orientation::Landscape ? 1 : 0]);
    select(*optColor[printer().settings().colorMode == gfx::ColorMode::Monochrome ? 1 : 0]);
}

// The edge to turn on depends on how the page lies: a book turns over its side, which is the long
// edge in portrait (Vertical) but the short edge in landscape (Horizontal). A tablet turns over
// the top and is the reverse.
gfx::Duplex frmPrinterSetUp::duplexFor(int option, gfx::Orientation orientation) {
    const bool portrait = orientation == gfx::Orientation::Portrait;
    switch (option) {
    case 1: return portrait ? gfx::Duplex::Horizontal : gfx::Duplex::Vertical;
    case 2: return portrait ? gfx::Duplex::Vertical : gfx::Duplex::Horizontal;
    default: return gfx::Duplex::Simplex;
    }
}

// The engine is told first because ApplyPrinterSettings ends by unloading the window. The
// orientation comes from the printer's settings, not from the option button.
void frmPrinterSetUp::finish(bool sendToPrinter) {
    mEngine->SendToPrinter(sendToPrinter);
    mEngine->Orientation(static_cast<int>(printer().settings().orientation));
    ApplyPrinterSettings();
}

void frmPrinterSetUp::ApplyPrinterSettings() {
    gfx::Printer& device = printer();
    // Each setting has its own attempt, so a printer without duplex still gets its colour mode and
    // copies. The duplex value is worked out from the printer's orientation at this moment.
    attempt([&] { device.setDuplex(duplexFor(selectedDuplex(), device.settings().orientation)); });
    const bool gray = optColor[1]->value();
    attempt([&] { device.setColorMode(gray ? gfx::ColorMode::Monochrome : gfx::ColorMode::Color); });
    attempt([&] { mEngine->ColorMode(gray ? 1 : 2); });
    attempt([&] { device.setCopies(leadingNumber(txtCopies.text())); });
    // Saved under the same section and keys that formLoad reads, so the next new window starts
    // with them.
    attempt([&] { mSettings.save(kPrinterSettingsSection, "Printer", mChosenPrinter); });
    attempt([&] { mSettings.save(kPrinterSettingsSection, "Copies", txtCopies.text()); });
    gPrintSetupCancelled() = false;
    unload();
}

// ---- The program's one window ----

PrinterSetUpScreen::PrinterSetUpScreen(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings)
    : app_(app), printers_(printers), settings_(settings) {}

PrinterSetUpScreen::~PrinterSetUpScreen() = default;

bool PrinterSetUpScreen::show() {
    if (!gPrintPreview()) throw std::logic_error("The printer set-up window needs the job's engine");
    clsPagePreview& engine = *gPrintPreview();
    if (window_) {
        window_->setEngine(engine);
        // A kept window does not run its constructor again, so the flag is set back here;
        // otherwise a value left from elsewhere could pass for this showing's answer.
        gPrintSetupCancelled() = true;
    } else {
        window_ = std::make_unique<frmPrinterSetUp>(app_, printers_, settings_, engine);
    }
    window_->show(ui::ShowMode::Modal);
    // The window is destroyed only after the modal showing returns, not from the button handler
    // that unloaded it, which is still running inside the window at that time.
    if (!window_->isLoaded()) window_.reset();
    return gPrintSetupCancelled();
}

} // namespace despatchly::printing
