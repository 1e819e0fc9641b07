/*
 * Shows one saved run sheet in a grid and prints it whole or as a page range. The constructor
 * places and wires the controls; loading reads the header first, then the lines, and so sets the
 * layout, page counts and row cursor that paging, find and printing share. The grid's current row
 * drives the page label, and the paging buttons read their position back from that label. Printing
 * waits until the page choice is confirmed with Enter, runs under one error handler that also
 * gives the paper form back, and picks its routine from the global run sheet mode.
 */
#include "runsheet/print/frm_runsheet_report.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/sheet_fit.h"
#include "printing/text_functions.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/print/local_manifest_print.h"
#include "runsheet/print/preview_keys.h"
#include "runsheet/print/runsheet_plain_print.h"
#include "runsheet/print/runsheet_statement_print.h"
#include "runsheet/print/statement_from_page.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The inner join makes a run sheet whose area code has no Run_AreaMaster row look the same as a
// missing one: no row comes back and LoadHeader leaves the labels as they stand.
constexpr const char* kHeader =
    "SELECT RunsheetMaster.RunsheetNo, RunsheetMaster.RunsheetDate, RunsheetMaster.StaffCode, "
    "RunsheetMaster.CreateUser, RunsheetMaster.CreateDate, Run_AreaMaster.AreaName "
    "FROM RunsheetMaster INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetNo = ? AND RunsheetMaster.RunsheetDate = ?";
constexpr const char* kOwnMode = "SELECT RunsheetMode FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The mode stands between number and date here, unlike in the two queries above, so the parameters
// must be passed in that order.
constexpr const char* kDocumentsCount =
    "SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";

constexpr const char* kPrinterNotConnected = "Printer Not Connected Contact ur Admininstrator";
// The number a database failure shows: the data provider's unspecified error.
constexpr int kUnspecifiedError = -2147467259;

constexpr ui::Color kPanel = gfx::rgb(45, 72, 108);
constexpr ui::Color kWhite = gfx::rgb(255, 255, 255);
constexpr ui::Color kYellow = gfx::rgb(255, 255, 0);

// A page number as the print reads it: rounded, halves to the even number.
db::DateTime DateOnly(const db::DateTime& value) { return value.dateOnly(); }

} // namespace

// The plain preview is the general one with its own form name and the standard screen page height;
// a derived preview passes others through the protected constructor.
frmRunsheetReport::frmRunsheetReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : frmRunsheetReport(app, printers, std::move(programFolder), "frmRunsheetReport", kScreenPageRows) {}

// The printers are held by reference and must outlive the form. `pageRows` divides row numbers in
// pageOf, so it must not be zero.
frmRunsheetReport::frmRunsheetReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder, std::string formName, int pageRows)
    : ui::Form(app, std::move(formName)),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      lblRunsheetNoValue(add<ui::Label>("lblRunsheetNoValue")),
      lblDate(add<ui::Label>("lblDate")),
      lblDateValue(add<ui::Label>("lblDateValue")),
      lblStaffName(add<ui::Label>("lblStaffName")),
      lblStaffNameValue(add<ui::Label>("lblStaffNameValue")),
      lblAreaName(add<ui::Label>("lblAreaName")),
      lblAreaNameValue(add<ui::Label>("lblAreaNameValue")),
      lblPageNo(add<ui::Label>("lblPageNo")),
      lblPageNoValue(add<ui::Label>("lblPageNoValue")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdNext(add<ui::CommandButton>("cmdNext")),
      CmdPrv(add<ui::CommandButton>("CmdPrv")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      lblFind(add<ui::Label>("lblFind")),
      fraFind(add<ui::Frame>("fraFind")),
      lblFraConsignmentNo(add<ui::Label>("lblFraConsignmentNo")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblFraOrigin(add<ui::Label>("lblFraOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      lblFraConsigneeName(add<ui::Label>("lblFraConsigneeName")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      cmdFraFind(add<ui::CommandButton>("cmdFraFind")),
      cmdFraCancel(add<ui::CommandButton>("cmdFraCancel")),
      lblFraCancel(add<ui::Label>("lblFraCancel")),
      fraPageSelect(add<ui::Frame>("fraPageSelect")),
      optAllPages(add<ui::OptionButton>("optAllPages")),
      optSelectPage(add<ui::OptionButton>("optSelectPage")),
      lblFrom(add<ui::Label>("lblFrom")),
      txtStPgNo(add<ui::TextBox>("txtStPgNo")),
      lblTo(add<ui::Label>("lblTo")),
      txtEdPgNo(add<ui::TextBox>("txtEdPgNo")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      printers_(printers),
      programFolder_(std::move(programFolder)),
      pageRows_(pageRows) {
    build();
    onLoad = [this] { formLoad(); };
    // Row 3 is also where the find starts and where the grid returns after a print. showPage reads
    // the current row, so the row has to be set before it is called.
    onActivate = [this] {
        msgGrid.setCol(0);
        msgGrid.setRow(3);
        msgGrid.setColSel(3);
        showPage();
        msgGrid.setFocus();
    };
    msgGrid.onSelChange = [this] { showPage(); };
    msgGrid.onScroll = [this] {
        msgGrid.setScrollTrack(true);
        showPage();
    };
    // The grid is the start of the keyboard path: Enter or Esc leads on to the page options, and
    // Esc on either option leads back here.
    msgGrid.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return || key == ui::key::Escape) optAllPages.setFocus();
        else if (key == ui::key::F3) openFind();
    };
    cmdNext.onClick = [this] { nextPage(); };
    CmdPrv.onClick = [this] { previousPage(); };
    cmdFind.onClick = [this] { openFind(); };
    wireFind();
    wirePageRange();
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunsheetReport::build() {
    setCaption("TARVOLAN   :  -         PREVIEW");
    move(0, 0, 10500, 8700);
    // The labels are held as references, so the loop below changes the form's own controls. Each
    // value starts 1560 right of its caption, which is 1500 wide: the run sheet number's caption
    // covers 120 to 1620 and its value begins at 1680.
    struct Pair {
        ui::Label& caption;
        const char* text;
        ui::Label& value;
        int left, top, valueWidth;
    };
    const Pair header[] = {{lblRunsheetNo, "RunSheet No :", lblRunsheetNoValue, 120, 120, 1800},
                           {lblDate, "Date :", lblDateValue, 3600, 120, 1800},
                           {lblPageNo, "Page No :", lblPageNoValue, 7080, 120, 900},
                           {lblStaffName, "Staff Name    :", lblStaffNameValue, 120, 480, 1800},
                           {lblAreaName, "Area :", lblAreaNameValue, 3600, 480, 3000}};
    for (const Pair& pair : header) {
        pair.caption.setCaption(pair.text);
        pair.caption.move(pair.left, pair.top, 1500, 285);
        pair.value.setCaption("-");
        pair.value.setFontBold(true);
        pair.value.move(pair.left + 1560, pair.top, pair.valueWidth, 285);
    }
    lblPageNoValue.setCaption("0");
    msgGrid.move(120, 900, 7400, 7200);

    // Left edge of the column beside the grid, which ends at 120 + 7400 = 7520. The second button
    // of a pair starts at 7680 + 1335 = 9015 and ends at 10230, inside the form's width of 10500.
    const int right = 7680;
    cmdNext.setCaption("&Next");
    cmdNext.move(right, 900, 1215, 405);
    CmdPrv.setCaption("P&revious");
    CmdPrv.move(right + 1335, 900, 1215, 405);
    cmdFind.setCaption("&Find");
    cmdFind.move(right, 1425, 1215, 405);
    lblFind.setCaption("F3 - Find");
    lblFind.move(right + 1335, 1485, 1215, 285);

    // Controls in a frame stand relative to it.
    fraFind.setCaption("Find Fast");
    fraFind.move(right, 1950, 2550, 3000);
    struct Field {
        ui::Label& label;
        const char* caption;
        ui::TextBox& box;
        int maxLength;
    };
    const Field fields[] = {{lblFraConsignmentNo, "Consign. No.", txtConsignmentNo, 16},
                            {lblFraOrigin, "Origin", txtOrigin, 20},
                            {lblFraConsigneeName, "Consignee", txtConsigneeName, 30}};
    // Each label and box pair takes 630, so the pairs start at 300, 930 and 1560. The last box
    // ends at 1560 + 255 + 315 = 2130, just above the buttons at 2220; a fourth field would need
    // the buttons moved and the frame made taller.
    int top = 300;
    for (const Field& field : fields) {
        field.label.setContainer(&fraFind);
        field.label.setCaption(field.caption);
        field.label.move(120, top, 2300, 255);
        field.box.setContainer(&fraFind);
        field.box.setMaxLength(field.maxLength);
        field.box.move(120, top + 255, 2300, 315);
        top += 630;
    }
    cmdFraFind.setContainer(&fraFind);
    cmdFraFind.setCaption("&Find");
    cmdFraFind.move(120, 2220, 1095, 360);
    cmdFraCancel.setContainer(&fraFind);
    cmdFraCancel.setCaption("&Cancel");
    cmdFraCancel.move(1335, 2220, 1095, 360);
    lblFraCancel.setContainer(&fraFind);
    lblFraCancel.setCaption("Esc - Cancel");
    lblFraCancel.move(120, 2640, 2300, 255);

    fraPageSelect.move(right, 5040, 2550, 1500);
    fraPageSelect.setBackColor(kPanel);
    optAllPages.setCaption("&All Pages");
    optSelectPage.setCaption("&Selected Page");
    placeOption(optAllPages, 240);
    placeOption(optSelectPage, 615);
    struct PageBox {
        ui::Label& label;
        const char* caption;
        ui::TextBox& box;
        int left;
    };
    // Three characters limit a typed page to 999. The second box starts at 1335 + 540 = 1875 and
    // ends at 2475, within the frame's width of 2550.
    for (const PageBox& page : {PageBox{lblFrom, "From", txtStPgNo, 120}, PageBox{lblTo, "To", txtEdPgNo, 1335}}) {
        page.label.setContainer(&fraPageSelect);
        page.label.setCaption(page.caption);
        page.label.setBackColor(kPanel);
        page.label.setForeColor(kWhite);
        page.label.move(page.left, 1020, 500, 285);
        page.box.setContainer(&fraPageSelect);
        page.box.setMaxLength(3);
        page.box.move(page.left + 540, 990, 600, 315);
    }
    cmdPrint.setCaption("&Print");
    cmdPrint.move(right, 6720, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(right + 1335, 6720, 1215, 450);

    ui::SetTabOrder({&msgGrid, &cmdNext, &CmdPrv, &cmdFind, &txtConsignmentNo, &txtOrigin, &txtConsigneeName,
                     &cmdFraFind, &cmdFraCancel, &optAllPages, &optSelectPage, &txtStPgNo, &txtEdPgNo, &cmdPrint,
                     &cmdExit});
}

// Focus alone makes the choice: reaching an option by Tab or by code selects it, and leaving it
// resets the colour but not the value. dispatch later reads that value to tell a full print from a
// range.
void frmRunsheetReport::placeOption(ui::OptionButton& option, int top) {
    option.setContainer(&fraPageSelect);
    option.move(120, top, 2300, 315);
    option.setBackColor(kPanel);
    option.setForeColor(kWhite);
    option.onGotFocus = [&option] {
        option.setForeColor(kYellow);
        option.setValue(true);
    };
    option.onLostFocus = [&option] { option.setForeColor(kWhite); };
}

void frmRunsheetReport::wireFind() {
    // The lambdas copy the pointer `box`; capturing the loop variable by reference would leave
    // them with a dangling reference once the loop ends.
    for (ui::TextBox* box : {&txtConsignmentNo, &txtOrigin, &txtConsigneeName, &txtStPgNo, &txtEdPgNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtConsignmentNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtOrigin.onKeyPress = [](int& keyAscii) { FindTextKey(keyAscii); };
    txtConsigneeName.onKeyPress = [](int& keyAscii) { FindTextKey(keyAscii); };
    // Enter walks the find fields in order, opening the next and closing the one just left. A
    // closed field keeps its text, and search still reads it as a criterion.
    txtConsignmentNo.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) {
            txtConsignmentNo.setEnabled(false);
            txtOrigin.setEnabled(true);
            txtOrigin.setFocus();
        } else if (key == ui::key::Escape) {
            closeFind();
        }
    };
    txtOrigin.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) {
            // The Scanner layout hides the consignee field, so Enter skips it and goes to the find
            // button. The casts give both branches of the conditional one common type, since a
            // button and a text box have none of their own.
            ui::Control& next = layout_ == PreviewLayout::Scanner ? static_cast<ui::Control&>(cmdFraFind)
                                                                  : static_cast<ui::Control&>(txtConsigneeName);
            next.setEnabled(true);
            next.setFocus();
            txtOrigin.setEnabled(false);
        } else if (key == ui::key::Up) {
            txtConsignmentNo.setEnabled(true);
            txtConsignmentNo.setFocus();
        } else if (key == ui::key::Escape) {
            closeFind();
        }
    };
    // Last field of the walk: it stays enabled after Enter, and Up reopens the origin field that
    // was closed on the way here.
    txtConsigneeName.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) {
            cmdFraFind.setEnabled(true);
            cmdFraFind.setFocus();
        } else if (key == ui::key::Up) {
            txtOrigin.setEnabled(true);
            txtOrigin.setFocus();
        } else if (key == ui::key::Escape) {
            closeFind();
        }
    };
    cmdFraFind.onClick = [this] { search(); };
    cmdFraCancel.onClick = [this] { closeFind(); };
}

void frmRunsheetReport::wirePageRange() {
    // Enter confirms printing the whole run sheet and is one of the two places that enable the
    // print button; the other is an accepted end page.
    optAllPages.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) {
            cmdPrint.setEnabled(true);
            cmdPrint.setFocus();
        } else if (key == ui::key::Escape) {
            msgGrid.setFocus();
        }
    };
    optSelectPage.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        // Starting a range drops the earlier page numbers, so an old range cannot carry over into
        // the new one.
        if (key == ui::key::Return) {
            txtStPgNo.setText("");
            txtEdPgNo.setText("");
            txtStPgNo.setEnabled(true);
            txtEdPgNo.setEnabled(true);
            // GridLoad sets the print page count for the mode "Scanner" alone. Without this line
            // the count would still be 0 for a ScannerParty sheet, and startPageEntered would
            // refuse each page above zero.
            if (layout_ == PreviewLayout::ScannerParty) printPageCount_ = pageCount_;
            txtStPgNo.setFocus();
        } else if (key == ui::key::Escape) {
            msgGrid.setFocus();
        }
    };
    txtStPgNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtEdPgNo.onKeyPress = [](int& keyAscii) { NumberFieldKey(keyAscii); };
    txtStPgNo.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) startPageEntered();
        else if (key == ui::key::Up) optSelectPage.setFocus();
    };
    txtEdPgNo.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) endPageEntered();
        else if (key == ui::key::Up) txtStPgNo.setFocus();
    };
}

// The selected number and date must be in the globals before the form loads. The page boxes and
// the print button start disabled, so nothing prints until a page choice is confirmed.
void frmRunsheetReport::formLoad() {
    LoadBackground(*this, programFolder_);
    fraFind.setVisible(false);
    optAllPages.setValue(true);
    txtStPgNo.setEnabled(false);
    txtEdPgNo.setEnabled(false);
    long number = gSelectedRunsheetNo;
    // The header goes first because it stores the creating user and time, which GridLoad passes on
    // into the grid.
    LoadHeader(number);
    GridLoad(number);
    cmdPrint.setEnabled(false);
}

// A run sheet is its number and date together.
void frmRunsheetReport::LoadHeader(long& glngRunsheetNumber) {
    db::Recordset rows = gMainConnection->query(
        kHeader, {static_cast<std::int64_t>(glngRunsheetNumber), DateOnly(gSelectedRunsheetDate)});
    // With no row found, the labels keep the "-" that build gave them, and the creating user and
    // time stay as they were.
    if (rows.eof()) return;
    lblRunsheetNoValue.setCaption(rows["RunsheetNo"].asText());
    lblDateValue.setCaption(ui::formatDateTime(ToLocal(rows["RunsheetDate"].asDateTime()), "dd-MMM-yyyy"));
    lblStaffNameValue.setCaption(rows["StaffCode"].asText());
    lblAreaNameValue.setCaption(rows["AreaName"].asText());
    // Kept as text for the grid and for the print from a page; no label of the form shows it.
    createDate_ = rows["CreateDate"].asText();
    createUser_ = rows["CreateUser"].asText();
}

// Sets the layout, both page counts and the row cursor together. An override must keep these in
// step with the grid, since paging, the find and the page checks rely on them.
void frmRunsheetReport::GridLoad(long& glngRunsheetNumber) {
    const std::int64_t number = glngRunsheetNumber;
    const db::DateTime date = DateOnly(gSelectedRunsheetDate);
    // Shown for display only from "Add" or "Edit", a run sheet is read
    // under its own mode.
    std::string mode = gRunsheetMode;
    // Only the local copy of the mode changes. gRunsheetMode stays "Add" or "Edit", and dispatch
    // has no branch for these, so the sheet can be shown without a print being sent from here.
    if (mode == "Add" || mode == "Edit") {
        db::Recordset own = gMainConnection->query(kOwnMode, {number, date});
        if (!own.eof()) mode = own["RunsheetMode"].asText();
    }
    // Each mode other than "ScannerParty" falls back to the Scanner layout, including one that
    // could not be looked up.
    layout_ = mode == "ScannerParty" ? PreviewLayout::ScannerParty : PreviewLayout::Scanner;
    lblPageNoValue.setCaption("1");
    db::Recordset master = gMainConnection->query(kDocumentsCount, {number, mode, date});
    // The grid is still laid out, without lines, so the form shows an empty sheet behind the
    // message. The page count and row cursor are not touched; on a first load they are 0, so the
    // find has no rows to look at.
    if (master.eof()) {
        LayOutPreviewGrid(msgGrid, layout_, {}, {});
        app().msgBox("Runsheet Not exists", ui::MsgIcon::Information, gCompanyName);
        return;
    }
    const long long documents = master["DocumentsCount"].isNull() ? 0 : master["DocumentsCount"].asInteger();
    // Pages of the printed sheet at 18 documents each, counted apart from the screen pages. 40
    // documents give 40 / 18 = 2 with a rest, so 3 pages either way. 36 documents give 2 pages for
    // the plain print but 3 for the pickup center reprint, which adds one without looking at the
    // rest.
    if (mode == "Scanner")
        printPageCount_ = static_cast<int>(gPickupCenterReprint ? documents / 18 + 1
                                                                : documents / 18 + (documents % 18 > 0 ? 1 : 0));
    const PreviewPages pages = LayOutPreviewGrid(msgGrid, layout_,
                                                 ReadTextRunsheetLines(number, date, TextLineOrder::Serial, mode),
                                                 {documents, createUser_, createDate_});
    // The screen pages and the row cursor come from the layout that filled the grid. The cursor is
    // the exclusive upper end of the rows that search looks through.
    pageCount_ = pages.pageCount;
    rowCursor_ = pages.rowCursor;
}

// The page comes from the current row, not from the top row in view. With 20 rows to a page, row
// 20 gives 19 / 20 + 1 = 1 and row 21 gives 20 / 20 + 1 = 2. Next stays enabled on page 1 even
// when that is the sole page; nextPage then answers with its message.
void frmRunsheetReport::showPage() {
    const int page = pageOf(msgGrid.row());
    lblPageNoValue.setCaption(std::to_string(page));
    CmdPrv.setEnabled(page != 1);
    cmdNext.setEnabled(page == 1 || page != pageCount_);
}

// Shared by paging, the find and the return after a print. The row must be current before
// showPage, which derives the label and the buttons from it.
void frmRunsheetReport::goToRow(int row) {
    msgGrid.setTopRow(row);
    msgGrid.setRow(row);
    showPage();
    msgGrid.setColSel(3);
    msgGrid.setFocus();
}

void frmRunsheetReport::nextPage() {
    // The label is the paging state, so it must hold a plain number whenever a paging button is
    // used. With 20 rows to a page, page 1 leads to row (2 - 1) * 20 + 1 = 21.
    const int page = BoxCount(lblPageNoValue.caption());
    // Paging stops at the last page the grid holds.
    if (page >= pageCount_ || firstRowOf(page + 1) >= msgGrid.rows()) {
        app().msgBox("This is the Last Page", ui::MsgIcon::Information, gCompanyName);
        return;
    }
    goToRow(firstRowOf(page + 1));
}

void frmRunsheetReport::previousPage() {
    const int page = BoxCount(lblPageNoValue.caption());
    // Page 1 has none before it, and a label reading 0, as set before loading, is refused the same
    // way. Otherwise page 3 with 20 rows to a page leads to row 21, the start of page 2.
    if (page <= 1) {
        app().msgBox("This is the First Page", ui::MsgIcon::Information, gCompanyName);
        return;
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    goToRow(firstRowOf(page - 1));
}

// Each find starts empty with just the number field open. The consignee is cleared even where it
// is hidden, because search would otherwise use text the user cannot see. Find stays disabled
// until closeFind enables it again.
void frmRunsheetReport::openFind() {
    fraFind.setVisible(true);
    const bool consignee = layout_ != PreviewLayout::Scanner;
    txtConsigneeName.setVisible(consignee);
    lblFraConsigneeName.setVisible(consignee);
    for (ui::TextBox* box : {&txtConsignmentNo, &txtOrigin, &txtConsigneeName}) box->setText("");
    cmdFind.setEnabled(false);
    txtConsigneeName.setEnabled(false);
    txtOrigin.setEnabled(false);
    txtConsignmentNo.setEnabled(true);
    txtConsignmentNo.setFocus();
}

void frmRunsheetReport::closeFind() {
    // Focus moves to the grid before the frame is hidden, so it does not remain on a control that
    // is about to disappear.
    msgGrid.setFocus();
    fraFind.setVisible(false);
    cmdFind.setEnabled(true);
}

// Takes the first row that meets each criterion typed, always starting from the top, so repeating
// a search finds the same row again. An empty field is no criterion, and with all three empty no
// row matches.
void frmRunsheetReport::search() {
    using printing::TrimSpaces;
    const std::string number = TrimSpaces(txtConsignmentNo.text());
    const std::string origin = TrimSpaces(txtOrigin.text());
    // Applied to the typed text and to the cell alike, so both sides are compared in the same
    // case. The origin is not treated this way and has to match exactly.
    const auto cased = [this](std::string text) { return anyCaseConsignee_ ? ui::asciiUpper(text) : text; };
    const std::string typedConsignee = cased(txtConsigneeName.text());
    const std::string consignee = TrimSpaces(typedConsignee);
    const auto matches = [&](int row) {
        const std::string column1 = TrimSpaces(msgGrid.textMatrix(row, 1));
        const std::string column2 = TrimSpaces(msgGrid.textMatrix(row, 2));
        const std::string cell3 = cased(msgGrid.textMatrix(row, 3));
        const std::string column3 = TrimSpaces(cell3);
        // Worked out for each row, but used just in the branches where a number was typed. The
        // comparison goes through FieldNumber on both sides instead of comparing the text.
        const bool numberMatches = FieldNumber(column1) == FieldNumber(number);
        if (!number.empty() && origin.empty() && consignee.empty()) return numberMatches;
        if (number.empty() && !origin.empty() && consignee.empty()) return column2 == origin;
        // A consignee typed alone matches as a beginning: "MOD" finds "MODERN TRADERS". The cut
        // uses the length before trimming, so "MOD " with its space compares "MODE" with "MOD" and
        // does not match. Together with a number or an origin the whole name must be equal.
        if (number.empty() && origin.empty() && !consignee.empty())
            return TrimSpaces(cell3.substr(0, typedConsignee.size())) == consignee;
        if (!number.empty() && !origin.empty() && consignee.empty()) return numberMatches && column2 == origin;
        if (!number.empty() && origin.empty() && !consignee.empty()) return numberMatches && column3 == consignee;
        if (number.empty() && !origin.empty() && !consignee.empty()) return column3 == consignee && column2 == origin;
        if (!number.empty() && !origin.empty() && !consignee.empty())
            return numberMatches && column2 == origin && column3 == consignee;
        return false;
    };
    // Zero can stand for "not found" because the search starts at row 3. The loop also checks the
    // grid's own row count, so a larger row cursor cannot lead past its end.
    int found = 0;
    for (int row = 3; row < rowCursor_ && row < msgGrid.rows() && found == 0; ++row)
        if (matches(row)) found = row;
    if (found == 0) app().msgBox("No Matches Found, Try Again", ui::MsgIcon::Information, gCompanyName);
    // The frame closes whether or not a row was found. It comes before goToRow, so that the found
    // row is selected and focused last.
    closeFind();
    if (found != 0) goToRow(found);
    else msgGrid.setColSel(3);
}

void frmRunsheetReport::startPageEntered() {
    const int page = PageFieldNumber(txtStPgNo.text());
    // The start page is held against the printed pages, not the screen pages. With 40 documents in
    // Scanner mode there are 3, so 4 is refused, while 2 is accepted and 3 is offered as the end
    // page.
    if (page > printPageCount_) {
        app().msgBox("Start Page No Does not exceeds No. of Pages", ui::MsgIcon::Information, gCompanyName);
        txtStPgNo.setText("");
        return;
    }
    if (page == 0) {
        app().msgBox("Start Page No Does not be zero", ui::MsgIcon::Information, gCompanyName);
        // The smallest valid page is put in the box and the focus stays, so another Enter accepts
        // it.
        txtStPgNo.setText("1");
        return;
    }
    txtEdPgNo.setText(std::to_string(printPageCount_));
    txtEdPgNo.setFocus();
}

void frmRunsheetReport::endPageEntered() {
    const int page = PageFieldNumber(txtEdPgNo.text());
    if (page > pageCount_ || page == 0) {
        app().msgBox(page == 0 ? "End Page No Does not be zero" : "End Page No Does not exceeds No. of Pages",
                     ui::MsgIcon::Information, gCompanyName);
        txtEdPgNo.setText("");
        return;
    }
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

void frmRunsheetReport::print() {
    // Disabled before the work starts and not enabled again here, so another print needs the page
    // choice confirmed with Enter once more.
    cmdPrint.setEnabled(false);
    const int startPage = PageFieldNumber(txtStPgNo.text());
    const int endPage = PageFieldNumber(txtEdPgNo.text());
    const bool done = RunPrint([&] {
        gfx::Printer& printer = printers_.current();
        // Chosen inside the callback because RunPrint takes hold of the current paper before
        // calling it. Selected any earlier, this form would itself be what is kept and given back.
        printing::SelectPaperForm(printers_, printer.deviceName(), "VKM3");
        dispatch(startPage, endPage);
        return true;
    });
    // After an error the page numbers stay in their boxes, so the user can confirm them again
    // without retyping.
    if (!done) return;
    goToRow(3);
    txtStPgNo.setText("");
    txtEdPgNo.setText("");
}

bool frmRunsheetReport::RunPrint(const std::function<bool()>& print) {
    gfx::Printer& printer = printers_.current();
    // The job is cancelled before the message appears, so it is not left open while the user
    // reads. The text has the form "number : description".
    const auto tellOther = [&](int number, const char* text) {
        printer.killDoc();
        app().msgBox(std::to_string(number) + " : " + text + "     ", ui::MsgIcon::Information, gCompanyName);
    };
    try {
        // The form the print chooses is its own: given back when it ends,
        // whether or not it printed anything.
        const gfx::PaperKept paper(printer);
        // Leaving the block, by return or by an exception, destroys `paper` first. The form is
        // therefore already given back when a handler below cancels the job.
        return print();
    } catch (const gfx::PrintError& error) {
        switch (error.kind()) {
        case gfx::PrintErrorKind::PrinterNotAvailable:
            printer.killDoc();
            app().msgBox(kPrinterNotConnected, ui::MsgIcon::Information, "Printer Error");
            break;
        // Cancelled without a message, yet the method still ends in false, so the caller treats it
        // as a failed print.
        case gfx::PrintErrorKind::PagePropertyInsidePage: printer.killDoc(); break;
        case gfx::PrintErrorKind::Other: tellOther(error.number(), error.what()); break;
        }
    } catch (const ui::UiError& error) {
        tellOther(error.number(), error.what());
    } catch (const std::exception& error) {
        tellOther(kUnspecifiedError, error.what());
    }
    return false;
}

void frmRunsheetReport::dispatch(int startPage, int endPage) {
    // The number comes from the label, so it is the run sheet on view that prints, while the date
    // is the selected one that the header was read with.
    const std::int64_t number = TypedKey(lblRunsheetNoValue.caption());
    const db::DateTime& date = gSelectedRunsheetDate;
    const TextPrintPlace place{app(), printers_};
    const bool allPages = optAllPages.value();
    if (gRunsheetMode == "ScannerParty") {
        // A range that covers each screen page counts as a full print. With 4 pages, 1 to 4 prints
        // the statement by number and date, while 2 to 4 is printed from the grid's contents.
        if (allPages || (startPage == 1 && endPage == pageCount_)) PrintRunsheetStatement(place, number, date);
        else printFromPage(startPage, endPage);
    } else if (gRunsheetMode == "Scanner") {
        // Here a range is always a "Reprint", even when it covers the whole sheet. For a full
        // print, 0 and 0 are passed in place of page numbers, and whatever the boxes hold is
        // ignored.
        const char* printMode = allPages ? "Print" : "Reprint";
        int from = allPages ? 0 : startPage;
        int to = allPages ? 0 : endPage;
        // The same flag picks the page formula in GridLoad, so the flag must not change between
        // loading and printing, or the page limits would belong to the other print.
        if (gPickupCenterReprint) PrintLocalManifest(place, number, printMode, date, from, to);
        else PrintRunsheetPlain(place, number, printMode, date, from, to);
    }
}

void frmRunsheetReport::printFromPage(int startPage, int endPage) {
    const printing::TextPrintStyle style = printing::StationTextPrintStyle();
    // Declared before `out`, so it is destroyed after it and the fitting lasts as long as the
    // print object does.
    const printing::SheetFitting fitting(printers_.current(), style);
    printing::TextPrint out(printers_.current(), style);
    out.useLaserSize();
    // Works from the grid as it stands, with the creating user and time that LoadHeader stored.
    // The document is ended here only if the routine reports success.
    if (PrintStatementFromPage(app(), out, {msgGrid, startPage, endPage, createUser_, createDate_})) out.endDoc();
}

} // namespace despatchly::runsheet
