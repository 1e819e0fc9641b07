/*
 * Lists incoming manifest lines for a period and optional choices of branch, origin, status,
 * remarks and consignment number, in a grid, on paper or as an Excel export. Entry moves from
 * field to field with Enter, and each list is filled from the rows that match the choices made
 * before it. narrowed turns the current state of the controls into a WHERE clause with its
 * parameters, and the lookups, show and print all build their queries on it. The export takes the
 * filled grid instead. backToStart returns the form to its first step.
 */
#include "queries/frm_manifest_query.h"

#include <array>
#include <chrono>

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"
#include "reports/frame/page_frame.h"

namespace despatchly::queries {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;
using reports::GridColumn;
using reports::KeyStep;
using reports::OnKeyDown;
using reports::WorkingDay;

namespace {

constexpr const char* kForm = "frmManifestQuery";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 40;
// Fourteen digits stay below 10^14, so consignmentNo can add them up in a long long without
// overflow.
constexpr int kMaxConsignmentDigits = 14;
// Shared by show and print, so that the grid and the paper list the lines in the same order.
constexpr const char* kOrder = " ORDER BY ManifestDate, Destination, ManifestNo, SerialNo";

// show adds its cells in exactly this order, so a column moved or added here has to be moved or
// added there too, and kConsignmentColumn adjusted.
constexpr std::array<GridColumn, 14> kColumns = {{{"S No", 700},
                                                  {"Date", 1000},
                                                  {"Destn", 800},
                                                  {"Mf.Sl", 1000},
                                                  {"M.F No.", 1500},
                                                  {"Con. No.", 1800},
                                                  {"Origin", 900},
                                                  {"Weight", 1000},
                                                  {"Status", 1100},
                                                  {"Remarks", 1600},
                                                  {"Branch", 1200},
                                                  {"CreateUser", 2000},
                                                  {"MachineId", 2000},
                                                  {"CreateDate", 2000}}};
// Index of "Con. No." in kColumns, counted from 0.
constexpr int kConsignmentColumn = 5;

// Treats the stored fields as local wall-clock time, with no time zone conversion. 14:30:00
// becomes midnight of that day plus 52200 seconds.
std::chrono::local_seconds TimeOf(const db::DateTime& d) {
    using namespace std::chrono;
    // The type needs its full name here: the variable being declared is also called day and
    // already hides it inside its own initialiser.
    const local_days day{year{d.year} / month{static_cast<unsigned>(d.month)} / std::chrono::day{static_cast<unsigned>(d.day)}};
    return local_seconds{day} + hours{d.hour} + minutes{d.minute} + seconds{d.second};
}

// A null date gives an empty text, so its cell or print field stays blank.
std::string DateText(const db::Value& value, const char* format) {
    if (value.isNull()) return {};
    return ui::formatDateTime(TimeOf(value.asDateTime()), format);
}

// A date and time as the system writes one in general form; a date alone
// without its time.
std::string GeneralDateText(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime d = value.asDateTime();
    return ui::formatDateTime(TimeOf(d), d.hasTime ? "dd-MM-yyyy HH:mm:ss" : "dd-MM-yyyy");
}

// Built anew for each print, so the titles carry the company name that is set at that moment.
printing::TextPrintErrors PrintErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.separator = " : ";
    errors.trailingBlanks = 6;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

} // namespace

frmManifestQuery::frmManifestQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblConsignNo(add<ui::Label>("lblConsignNo")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      lblRemarks(add<ui::Label>("lblRemarks")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      chkNormal(add<ui::CheckBox>("chkNormal")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")) {
    // build runs before the handlers are attached, so filling and placing the controls does not
    // set them off.
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        msgManifest.setVisible(false);
        // Printing is offered only in print mode, while Show stays disabled until remarksEntered
        // has run.
        cmdPrint.setVisible(printMode());
        cmdShow.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    // The lambdas capture box by value, a copy of the pointer, since the loop variable is gone
    // when the focus events come.
    for (ui::TextBox* box : {&txtConsignNo, &txtOrigin}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtConsignNo.onKeyPress = [](int& keyAscii) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        // Setting the code to 0 discards the key. Besides digits, Backspace (8), Enter (13) and
        // Esc (27) pass, so that editing and moving on still work.
        if (!digit && keyAscii != 8 && keyAscii != 13 && keyAscii != 27) keyAscii = 0;
    };
    txtOrigin.onKeyPress = [](int& keyAscii) {
        // Small letters become capitals by subtracting 32: 'a' is 97 and turns into 'A', 65.
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
        const bool kept = (keyAscii >= 65 && keyAscii <= 122) || keyAscii == ' ' || keyAscii == 8 ||
                          keyAscii == 13 || keyAscii == 27;
        if (!kept) keyAscii = 0;
    };

    // One step shared by the fields where Esc goes to the Exit button. The To date and the grid
    // have an Esc step of their own that starts the entry over.
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) dtpToDate.setFocus();
                             }},
                            toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }},
                          {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }},
                          {ui::key::Escape,
                           [this] {
                               ControlClear();
                               dtpFromDate.setFocus();
                           }}});
    OnKeyDown(cboBranch, {{ui::key::Return,
                           [this] {
                               // The focus moves on only when the look-up went through; after a
                               // failure the user stays here and can press Enter again.
                               if (guarded([this] { LoadManifestOrigins(); })) cboOrigin.setFocus();
                           }},
                          toExit});
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] {
                               if (guarded([this] { statusLookUp(); })) cboStatus.setFocus();
                           }}});
    OnKeyDown(cboStatus, {{ui::key::Return, [this] { txtConsignNo.setFocus(); }},
                          {ui::key::PageUp, [this] { txtOrigin.setFocus(); }},
                          toExit});
    OnKeyDown(txtOrigin, {{ui::key::Return, [this] { cboStatus.setFocus(); }},
                          {ui::key::Up, [this] { dtpToDate.setFocus(); }}});
    OnKeyDown(txtConsignNo, {{ui::key::Return,
                              [this] {
                                  if (guarded([this] { remarksLookUp(); })) cboRemarks.setFocus();
                              }},
                             {ui::key::Up, [this] { cboStatus.setFocus(); }},
                             toExit});
    OnKeyDown(cboRemarks, {{ui::key::Return, [this] { remarksEntered(); }}, toExit});
    // Enter leads from the grid to the Print button, which show has disabled. Outside print mode
    // the key does nothing here.
    OnKeyDown(msgManifest, {{ui::key::Return,
                             [this] {
                                 if (!printMode()) return;
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape, [this] { backToStart(); }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { ExportManifestToExcel(); };
    cmdExit.onClick = [this] { unload(); };
}

// Places the fields in one row and the buttons beneath it, then sets the fonts and the tab order.
// FlexFormat comes last and gives the still empty grid its columns.
void frmManifestQuery::build() {
    setCaption("Manifest Details - Query");
    fixSizeCentred(15360, 8400);
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width) {
        label.setCaption(caption);
        label.move(left, 240, width, 300);
        control.move(left, 540, width, 360);
    };
    place(lblFromDate, "IMF From Date", dtpFromDate, 120, 1740);
    place(lblToDate, "IMF To Date", dtpToDate, 1920, 1740);
    place(lblBranch, "Branch", cboBranch, 3720, 1320);
    place(lblOrigin, "M.F Origin", cboOrigin, 5160, 1440);
    // The free text lies inside the origin list's outline, its arrow left clear.
    txtOrigin.move(5190, 570, 1080, 300);
    place(lblStatus, "Status", cboStatus, 6720, 1680);
    place(lblConsignNo, "Consign.No", txtConsignNo, 8520, 2040);
    place(lblRemarks, "Remarks", cboRemarks, 10680, 2040);
    for (ui::DatePicker* picker : {&dtpFromDate, &dtpToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::ComboBox* list : {&cboBranch, &cboOrigin, &cboStatus, &cboRemarks})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtConsignNo.setMaxLength(kMaxConsignmentDigits);
    chkNormal.setCaption("Except &Normal");
    chkNormal.move(6720, 1020, 1920, 360);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdPrint, "&Print"}, {&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}}};
    // The step of 1335 is the button width of 1215 plus a gap of 120. The four buttons start at
    // 8880, 10215, 11550 and 12885.
    int left = 8880;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 1000, 1215, 420);
        left += 1335;
    }
    // Goes through all controls of the form, so one added later gets the same font without a
    // change here. The grid is left out and set up in FlexFormat.
    for (const auto& control : controls())
        if (control.get() != &msgManifest) {
            control->setFontName("Verdana");
            control->setFontSize(8.25);
            control->setFontBold(true);
        }
    msgManifest.move(120, 1560, 15000, 6360);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranch, &cboOrigin, &txtOrigin, &cboStatus, &txtConsignNo,
                     &cboRemarks, &chkNormal, &cmdPrint, &cmdShow, &cmdExcel, &cmdExit, &msgManifest});
    FlexFormat();
}

bool frmManifestQuery::printMode() const { return gMFQueryMode == "PrintMode"; }

// Called once from build and again by show before each fill, so that every result starts from the
// same layout.
void frmManifestQuery::FlexFormat() {
    reports::LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) msgManifest.setColAlignment(c, ui::CellAlign::General);
    // Has to follow the loop, which would otherwise set this column back to the general alignment.
    msgManifest.setColAlignment(kConsignmentColumn, ui::CellAlign::LeftCenter);
}

// Puts the period back to today and empties the lists that depend on it. The branch list, the
// consignment number and the Except Normal box are left as they are.
void frmManifestQuery::ControlClear() {
    txtOrigin.setText("");
    setToday({&dtpFromDate, &dtpToDate});
    for (ui::ComboBox* list : {&cboOrigin, &cboStatus, &cboRemarks}) list->clear();
}

// Reads the leading digits and stops at the first other character: "00123" gives 123 and "12a4"
// gives 12. A blank box or a plain 0 gives no value, which narrowed takes as no restriction.
std::optional<long long> frmManifestQuery::consignmentNo() const {
    long long value = 0;
    for (char c : Trim(txtConsignNo.text())) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    if (value > 0) return value;
    return std::nullopt;
}

// Builds the condition and its parameters side by side, since the question marks are bound by
// position. lists tells how many of origin, status and remarks apply, in that order, and must lie
// between 0 and 3. forResult adds the consignment number and the Except Normal box, which count
// for the result but not for filling the lists.
frmManifestQuery::Selection frmManifestQuery::narrowed(bool withBranch, int lists, bool forResult) const {
    // Both ends of the period belong to it, so equal dates select a single day.
    Selection s{" WHERE ManifestDate >= ? AND ManifestDate <= ?", {dateOf(dtpFromDate), dateOf(dtpToDate)}};
    if (forResult) {
        if (const auto number = consignmentNo()) {
            s.where += " AND ConsignmentNo = ?";
            s.params.emplace_back(*number);
        }
    }
    // Adds a condition together with its value, or neither when the text is blank, so a field left
    // empty does not restrict the result.
    const auto add = [&s](const char* condition, const std::string& text) {
        if (text.empty()) return;
        s.where += condition;
        s.params.push_back(text);
    };
    if (withBranch) add(" AND BranchCode = ?", Trim(cboBranch.text()));
    const std::array<std::pair<const char*, const ui::ComboBox*>, 3> picked = {
        {{" AND Destination = ?", &cboOrigin}, {" AND Status = ?", &cboStatus}, {" AND Remarks = ?", &cboRemarks}}};
    // With lists at 2, origin "ABC" and a blank status, only the Destination condition is added,
    // and the remarks are not looked at.
    for (int i = 0; i < lists; ++i) add(picked[i].first, Trim(picked[i].second->text()));
    if (forResult && chkNormal.checked()) {
        // Rows with a null status drop out too, because in SQL a comparison with null is not true.
        s.where += " AND Status <> ?";
        s.params.push_back(std::string("NORMAL"));
    }
    return s;
}

// The first list after the dates, so the period is its only restriction.
void frmManifestQuery::LoadManifestBranches() {
    const Selection s = narrowed(false, 0, false);
    fillChoices(cboBranch,
                gMainConnection->query("SELECT DISTINCT BranchCode FROM Run_Manifest" + s.where + " ORDER BY BranchCode",
                                       s.params));
}

// Narrowed by period and branch. The list is called origin on the form but holds the values of the
// Destination column, the one narrowed also compares it with.
void frmManifestQuery::LoadManifestOrigins() {
    const Selection s = narrowed(true, 0, false);
    fillChoices(cboOrigin, gMainConnection->query(
                               "SELECT DISTINCT Destination FROM Run_Manifest" + s.where + " ORDER BY Destination",
                               s.params));
}

// Table, column and condition become part of the SQL text, because names cannot be bound as
// parameters. Callers must therefore pass fixed names, as the two here do, and leave entered
// values to params.
void frmManifestQuery::FillDistinctCombo(ui::ComboBox& list, const std::string& table, const std::string& column,
                                         const std::string& orderColumn, const std::string& condition,
                                         const db::Params& params) {
    db::Recordset rows = gMainConnection->query(
        "SELECT DISTINCT " + column + " FROM " + table + condition + " ORDER BY " + orderColumn, params);
    // Without rows the list keeps its content and the user gets a message; this counts as a normal
    // return, not as a failure.
    if (rows.eof()) {
        app().msgBox("There is no information", ui::MsgIcon::Critical, app().title());
        return;
    }
    fillChoices(list, std::move(rows));
}

// The period is checked before anything is read, because all the later look-ups are bounded by it.
// The order of the two dates is tested only once the To date itself has been accepted.
void frmManifestQuery::toDateEntered() {
    if (!inWorkingMonth(dtpToDate, WorkingDay::Picked)) return;
    if (!periodInOrder(dtpFromDate, dtpToDate, "To date should not be less than From Date", &dtpToDate, gCompanyName))
        return;
    if (guarded([this] { LoadManifestBranches(); })) cboBranch.setFocus();
}

// The 1 lets only the chosen origin narrow the statuses; the status list is the one being filled
// and must not restrict itself.
void frmManifestQuery::statusLookUp() {
    const Selection s = narrowed(true, 1, false);
    FillDistinctCombo(cboStatus, "Run_Manifest", "Status", "Status", s.where, s.params);
}

// One step further than statusLookUp: origin and status both narrow the remarks.
void frmManifestQuery::remarksLookUp() {
    const Selection s = narrowed(true, 2, false);
    FillDistinctCombo(cboRemarks, "Run_Manifest", "Remarks", "Remarks", s.where, s.params);
}

// The last field has been passed, so the result can be asked for. In print mode Print opens as
// well, without Show having to run first.
void frmManifestQuery::remarksEntered() {
    if (printMode()) cmdPrint.setEnabled(true);
    cmdShow.setEnabled(true);
    cmdShow.setFocus();
}

// Also the way out when nothing was found, and after a finished print.
void frmManifestQuery::backToStart() {
    msgManifest.setVisible(false);
    ControlClear();
    dtpFromDate.setFocus();
}

// Both buttons are locked first. Print opens again with Enter in the grid, and both come back when
// the remarks are entered again.
void frmManifestQuery::show() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    FlexFormat();
    const Selection s = narrowed(true, 3, true);
    db::Recordset rows = gMainConnection->query("SELECT * FROM Run_Manifest" + s.where + kOrder, s.params);
    if (rows.eof()) {
        tellNoRows("RECORDS NOT FOUND");
        backToStart();
        return;
    }
    reports::GridRows grid(msgManifest);
    // serial numbers the rows on the screen from 1; it is not the SerialNo of the manifest, which
    // has its own column.
    for (std::int32_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const db::Value weight = rows["Weight"];
        grid.add({std::to_string(serial), DateText(rows["ManifestDate"], "dd-MM-yy"), rows["Destination"].asText(),
                  rows["SerialNo"].asText(), rows["ManifestNo"].asText(), rows["ConsignmentNo"].asText(),
                  rows["Origin"].asText(), reports::WeightText(weight),
                  rows["Status"].asText(), rows["Remarks"].asText(), rows["BranchCode"].asText(),
                  rows["CreateUser"].asText(), rows["MachineId"].asText(), GeneralDateText(rows["CreateDate"])});
    }
    // Shown only after it is filled. Row 0 holds the headings, so row 1 is the first result, and
    // the check for no rows above makes sure that it exists.
    msgManifest.setVisible(true);
    msgManifest.setRow(1);
    msgManifest.setCol(0);
    // With the start cell in row 1, column 0, this and the next line set the far end to row 1,
    // column 13, so the whole first line is marked.
    msgManifest.setRowSel(1);
    msgManifest.setColSel(static_cast<int>(kColumns.size()) - 1);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    msgManifest.setFocus();
}

// Reads the lines again instead of taking them from the grid, so it works whether or not show has
// run.
void frmManifestQuery::print() {
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    // Declared outside the lambda because the rows have to outlive the guarded call; it stays
    // empty if the query throws.
    std::optional<db::Recordset> rows;
    const bool read = guarded([&] {
        const Selection s = narrowed(false, 3, true);
        rows = gMainConnection->query("SELECT * FROM Run_Manifest" + s.where + kOrder, s.params);
    });
    if (!read) return;
    if (rows->eof()) {
        tellNoRows("RECORDS NOT FOUND");
        backToStart();
        return;
    }
    // The rows are moved into printLines and cannot be used afterwards. The form is reset only
    // after a print that succeeded, since PrintHeader reads the dates and choices from the
    // controls while printing.
    if (runPrint(kPaperForm, PrintErrors(), {}, [&](TextPrint& out) { return printLines(out, std::move(*rows)); }))
        backToStart();
}

// Takes the rows by value and walks them once to the end. The caller has already made sure that
// there is at least one.
bool frmManifestQuery::printLines(TextPrint& out, db::Recordset rows) {
    const std::string rule = printing::Rule(kRuleLength);
    std::int16_t pageNo = 1;
    PrintHeader(out, pageNo);
    std::int32_t rowNo = 1;
    int onPage = 0;
    for (; !rows.eof(); rows.moveNext(), ++rowNo) {
        out.gap(kLineGap);
        // The nine field widths add up to 72, which leaves 8 of the rule's 80 characters for the
        // eight separators. Changing a width shifts the columns against the headings in
        // PrintHeader.
        out.print({NumberField(rowNo, 4), gSpaces1, LeftField(DateText(rows["ManifestDate"], "dd-MM-yy"), 8),
                   gSpaces1, LeftField(rows["Destination"].asText(), 6), gSpaces1,
                   NumberField(rows["SerialNo"].asText(), 4), gSpaces1, LeftField(rows["ManifestNo"].asText(), 10),
                   gSpaces1, LeftField(rows["ConsignmentNo"].asText(), 14), gSpaces1,
                   LeftField(rows["Origin"].asText(), 6), gSpaces1, LeftField(rows["Status"].asText(), 10), gSpaces1,
                   LeftField(rows["Remarks"].asText(), 10)});
        // A full page closes with its rule and the next one opens at once,
        // also after the last line.
        if (++onPage == kPageLines) {
            out.print({rule});
            // Counted up before PrintHeader is called, which prints the number. With exactly 55
            // lines a second page opens and carries just its header and the closing rule.
            ++pageNo;
            out.newPage();
            PrintHeader(out, pageNo);
            onPage = 0;
        }
    }
    // Closes the last page, whose lines have had no rule beneath them yet.
    out.print({rule});
    reports::PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

// Printed at the top of each page from the current state of the controls, not from the rows.
void frmManifestQuery::PrintHeader(TextPrint& out, const std::int16_t& intPageNo) {
    reports::PrintPageTop(out, intPageNo,
                          {.blankLines = 2, .centring = printing::Centring::BlanksAfterMargin,
                           .gapBeforePhone = kLineGap, .gapAfterPhone = kLineGap});
    // The line is left open so that origin and status can follow on it.
    out.print({"Incoming Manifest Report ", "From :", ui::formatDateTime(dtpFromDate.value(), "dd-MM-yy"), gSpaces2,
               "To :", ui::formatDateTime(dtpToDate.value(), "dd-MM-yy")},
              gfx::LineEnd::No);
    // Each piece begins with the margin again, on the same line.
    const std::string origin = Trim(txtOrigin.text());
    if (!origin.empty()) out.print({gSpaces2, "Origin : ", origin}, gfx::LineEnd::No);
    const std::string status = Trim(cboStatus.text());
    if (!status.empty()) out.print({gSpaces5, "Status : ", status});
    // Ends the open line when no status was printed. A status has already ended it, and this then
    // gives an empty line.
    out.print();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "MF.Date", gSpaces2, "Destn", gSpaces1, "M SNo", gSpaces3, "MF. No.", gSpaces1,
               "Con. No.", gSpaces7, "Origin", gSpaces3, "Status", gSpaces5, "Remarks"});
    out.print({rule});
}

// Exports what the grid holds, while the file name and the titles come from the controls as they
// are now.
void frmManifestQuery::ExportManifestToExcel() {
    const std::string origin = Trim(cboOrigin.text());
    // For origin "ABC" and 1 to 31 March 2024 the name is "IMF_ABC_01Mar24_31Mar24"; without an
    // origin its part and its underscore are left out, giving "IMF_01Mar24_31Mar24".
    const std::string stem = "IMF_" + (origin.empty() ? std::string() : origin + "_") +
                             ui::formatDateTime(dtpFromDate.value(), "ddMMMyy") + "_" +
                             ui::formatDateTime(dtpToDate.value(), "ddMMMyy");
    exportGrid(stem, msgManifest, "Incoming Manifest Report",
               "Origin-" + origin + "- From " + ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yyyy") + " To " +
                   ui::formatDateTime(dtpToDate.value(), "dd-MMM-yyyy"),
               HeadingBlock::TitlesOnly);
}

} // namespace despatchly::queries
