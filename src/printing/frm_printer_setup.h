#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/printers.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "printing/scroll_bar.h"

namespace despatchly::printing {

class clsPagePreview;

// The printer set-up window of a print job drawn through the engine: the
// printer, orientation, colour or grayscale, one- or two-sided printing,
// quality and copies, the printer's own set-up dialog, and Preview, Print
// or Cancel. Choices go to the program's current printer and to the job's
// engine; the printer and the copies are remembered per user.
class frmPrinterSetUp : public ui::Form {
public:
    // The engine must outlive the window.
    frmPrinterSetUp(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings,
                    clsPagePreview& engine);

    // The duplex value Print and Preview give the printer for an option
    // (0 single, 1 tablet, 2 book) in an orientation.
    static gfx::Duplex duplexFor(int option, gfx::Orientation orientation);
    // The copies box's text after its rules: its leading number within 1 to
    // 999, or the text unchanged when that number is already inside.
    static std::string copiesRule(const std::string& text);

    // The job a showing is for; a window kept hidden goes on with the next.
    void setEngine(clsPagePreview& engine) { mEngine = &engine; }

private:
    void build();
    void buildOptions();
    void wireEvents();
    void formLoad();
    void printerChosen();
    void orientationClick(int option);
    void duplexClick(int option);
    void colorClick(int option);
    void qualityClick(int option);
    void copiesChanged();
    void properties();
    void finish(bool sendToPrinter);
    void ApplyPrinterSettings();
    // Selects the option and runs its click, also when it was selected.
    static void select(ui::OptionButton& option);
    int selectedDuplex() const;
    bool landscape() const { return optOrien[1]->value(); }
    gfx::Printer& printer() { return mPrinters.current(); }

    gfx::Printers& mPrinters;
    sys::SettingsStore& mSettings;
    clsPagePreview* mEngine;
    std::string mChosenPrinter;
    bool mLoaded = false;
    std::vector<gfx::Picture> mDuplexPictures;  // portrait 0-2, landscape 3-5
    std::vector<gfx::Picture> mQualityPictures; // colour 0-2, grayscale 3-5

    ui::Label& lblPrinter;
    ui::ComboBox& cboPrinter;
    ui::Label& lblDriver;
    ui::TextBox& txtDriver;
    ui::Label& lblPort;
    ui::TextBox& txtPort;
    ui::Frame& fraOrientation;
    ui::Image& imgPrinterOrien;
    ui::Frame& fraColor;
    ui::Frame& fraDuplex;
    ui::Image& imgPrinterDuplex;
    ui::Frame& fraQuality;
    ui::Frame& fraCopies;
    ui::TextBox& txtCopies;
    ScrollBar& VScroll;
    ui::CommandButton& cmdPrintProperties;
    ui::CommandButton& cmdPreview;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdQuit;
    std::vector<ui::OptionButton*> optOrien, optColor, optDuplex, optQuality;
    std::vector<ui::Image*> imgPrinterQuality;
};

// The printer set-up window of the program: made at a showing when there
// is none, kept hidden with its choices after Cancel, and made afresh after
// Print or Preview (or any other close) unloaded it.
class PrinterSetUpScreen {
public:
    PrinterSetUpScreen(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings);
    ~PrinterSetUpScreen();

    // Shows the window modally for the job in gPrintPreview (which must
    // exist). Gives gPrintSetupCancelled as the showing left it: true unless
    // the user chose Print or Preview.
    bool show();
    frmPrinterSetUp* window() const { return window_.get(); }

private:
    ui::Application& app_;
    gfx::Printers& printers_;
    sys::SettingsStore& settings_;
    std::unique_ptr<frmPrinterSetUp> window_;
};

} // namespace despatchly::printing
