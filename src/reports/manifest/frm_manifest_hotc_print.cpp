/*
 * Lists, prints and exports the lines of Run_HOTCManifest for one date, narrowed by six lists that
 * depend on each other. Enter in a box fills the next list with the values still possible under
 * the choices before it, and narrowed() builds that condition for the lists as well as for the
 * lines. The grid and the printout each run the statement of lines(), so print() follows the boxes
 * as they stand and not the grid. The export takes the grid itself, labelled with the date and
 * origin that show() kept in shown_.
 */
#include "reports/manifest/frm_manifest_hotc_print.h"

#include <chrono>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr double kLineGap = 40;
// The place of "Origin" in kColumns, counted from 0; it has to move with that entry.
constexpr int kOriginColumn = 2;
constexpr int kSelectionEndColumn = 6;
// The status field of a line whose status is the line's before.
constexpr const char* kDitto = "   \"   ";
// Also decides where ditto marks fall on paper, since a line is compared with the one printed just
// before it.
constexpr const char* kOrder = " ORDER BY Origin, SerialNo";

constexpr const char* kNoManifest = "There is Incoming Manifest in This Date";
constexpr const char* kNoPickupCentre = "There is No Pickup Centre Data";
constexpr const char* kNoData = "There is No Data.";
constexpr const char* kNotFound = "RECORDS NOT FOUND";

// The order is that of the 13 texts show() adds for each line; a column put in here needs its text
// at the same place there.
constexpr std::array<GridColumn, 13> kColumns = {{{"Sl.No", 700},
                                                  {"M.F No.", 1700},
                                                  {"Origin", 1200},
                                                  {"Con. No", 1600},
                                                  {"Weight", 1100},
                                                  {"PickupCentre", 2000},
                                                  {"Status", 2100},
                                                  {"Remarks", 2100},
                                                  {"Manifest By", 2100},
                                                  {"Entry Time", 2100},
                                                  {"Branch", 2000},
                                                  {"CreateUser", 2000},
                                                  {"MachineId", 2000}}};

} // namespace

// The order of lists_ is the order of narrowing: a list is filled under the choices of those
// before it. The numbers given to next() in wireKeys() are places in this array, so both must
// change together.
frmManifestHOTCPrint::frmManifestHOTCPrint(ui::Application& app, gfx::Printers& printers,
                                           std::filesystem::path programFolder)
    : RuledLinesReport(app, printers, std::move(programFolder), "frmManifestHOTCPrint"),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label2(add<ui::Label>("Label2")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblOtc(add<ui::Label>("lblOtc")),
      cboOTC(add<ui::ComboBox>("cboOTC")),
      lblConsignmentNo(add<ui::Label>("lblConsignmentNo")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      Label1(add<ui::Label>("Label1")),
      cboPickCenter(add<ui::ComboBox>("cboPickCenter")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblRemarks(add<ui::Label>("lblRemarks")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      chkNormal(add<ui::CheckBox>("chkNormal")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      lists_{{{&cboBranch, "BranchCode"},
              {&cboOTC, "Destination"},
              {&cboOrigin, "Origin"},
              {&cboPickCenter, "PickupCentre"},
              {&cboStatus, "Status"},
              {&cboRemarks, "Remarks"}}} {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        msgManifest.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { ExportReportToExcel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmManifestHOTCPrint::build() {
    setCaption("Incoming Manifest HOTC Report - Print.");
    fixSizeCentred(15360, 8880);
    const std::array<std::tuple<ui::Label*, const char*, ui::Control*, int>, 7> fields = {{
        {&lblFromDate, "IMF.Date", &dtpFromDate, 1725},
        {&Label2, "Branch", &cboBranch, 1500},
        {&lblOtc, "OTC Dest", &cboOTC, 1500},
        {&lblConsignmentNo, "Origin", &cboOrigin, 1500},
        {&Label1, "Pickup Center", &cboPickCenter, 2400},
        {&lblStatus, "Status", &cboStatus, 2400},
        {&lblRemarks, "Remarks", &cboRemarks, 2400},
    }};
    // Each field starts 105 after the end of the one before: the date at 60, Branch at 60 + 1725 +
    // 105 = 1890, OTC Dest at 3495.
    int left = 60;
    for (const auto& [label, caption, control, width] : fields) {
        label->setCaption(caption);
        label->move(left, 60, width, 300);
        control->move(left, 405, width, 360);
        left += width + 105;
    }
    ShowDayMonthYear({&dtpFromDate});
    // The user can pick only from the items, so a choice is a value loadList() found, or blank.
    for (const auto& [list, column] : lists_) list->setStyle(ui::ComboStyle::DropDownList);
    chkNormal.setCaption("Except &Normal");
    chkNormal.move(60, 960, 1860, 300);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}}};
    left = 9945;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 900, 1215, 405);
        left += 1335;
    }
    msgManifest.move(60, 1425, 15180, 7290);
    ui::SetTabOrder({&dtpFromDate, &cboBranch, &cboOTC, &cboOrigin, &cboPickCenter, &cboStatus, &cboRemarks,
                     &chkNormal, &cmdShow, &cmdPrint, &cmdExcel, &cmdExit, &msgManifest});
    // Gives the grid its headings at once; show() calls it again for each new result.
    FlexFormat();
}

void frmManifestHOTCPrint::wireKeys() {
    defaultOnFocus(dtpFromDate);
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // Enter in a box fills the next list: the message of an empty result
    // keeps the focus where `stay` says (none: on the box), or the focus goes
    // on to the list filled.
    const auto next = [this](std::size_t index, const char* none, ui::Control* stay) {
        // The values are captured by copy because the handler runs long after wireKeys() has
        // returned. `index` is the list to be filled, one further than the box in which Enter is
        // pressed.
        return [this, index, none, stay] {
            ui::ComboBox& list = *lists_[index].first;
            bool found = false;
            // A failed query ends here and must not be taken for an empty result, which would
            // bring the message of no data and move the focus.
            if (!guarded([&] { found = loadList(index); })) return;
            if (found) {
                list.setFocus();
                return;
            }
            app().msgBox(none, ui::MsgIcon::Information);
            if (stay) stay->setFocus();
        };
    };
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this, load = next(0, kNoManifest, nullptr)] {
                                 // The date is checked first; one outside the working month starts
                                 // no query.
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) load();
                             }},
                            toExit});
    OnKeyPress(cboBranch, {{ui::key::Return, next(1, kNoManifest, nullptr)}, toExit});
    OnKeyDown(cboOTC, {{ui::key::Return, next(2, kNoManifest, &dtpFromDate)}, toExit});
    OnKeyPress(cboOrigin, {{ui::key::Return,
                            [this, load = next(3, kNoPickupCentre, nullptr)] {
                                // An empty result leaves a list untouched, so without this the
                                // centres of an earlier origin would stay, and a choice among them
                                // would still narrow lines().
                                cboPickCenter.clear();
                                load();
                            }},
                           toExit});
    OnKeyPress(cboPickCenter, {{ui::key::Return, next(4, kNoData, nullptr)}, toExit});
    OnKeyPress(cboStatus, {{ui::key::Return, next(5, kNoData, &cboRemarks)}, toExit});
    OnKeyPress(cboRemarks, {{ui::key::Return,
                             [this] {
                                 // show() disables the Show button, and Enter here or on the check
                                 // box enables it again.
                                 cmdShow.setEnabled(true);
                                 chkNormal.setFocus();
                             }},
                            toExit});
    OnKeyPress(chkNormal, {{ui::key::Return, [this] {
                                cmdShow.setEnabled(true);
                                cmdShow.setFocus();
                            }}});
    OnKeyPress(msgManifest, {{ui::key::Return,
                              [this] {
                                  // The counterpart for Print, which show() disables too: Enter in
                                  // the filled grid enables it.
                                  cmdPrint.setEnabled(true);
                                  cmdPrint.setFocus();
                              }},
                             {ui::key::Escape, [this] { backToStart(); }}});
}

// Branch and OTC Dest keep their items and their choice; they are filled anew when Enter is
// pressed down the row from the date.
void frmManifestHOTCPrint::ControlClear() {
    setToday({&dtpFromDate});
    for (ui::ComboBox* list : {&cboOrigin, &cboPickCenter, &cboStatus, &cboRemarks}) list->clear();
}

// LayoutGrid comes first, as the lines after it adjust the grid it has laid out.
void frmManifestHOTCPrint::FlexFormat() {
    LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    msgManifest.setColAlignment(kOriginColumn, ui::CellAlign::LeftCenter);
}

// `lists` says how many boxes count, from the first. With Branch "B1" and OTC Dest blank,
// narrowed(2, false) gives " WHERE ManifestDate = ? AND BranchCode = ?" and the date and "B1" as
// parameters.
frmManifestHOTCPrint::Selection frmManifestHOTCPrint::narrowed(std::size_t lists, bool forLines) const {
    Selection s{" WHERE ManifestDate = ?", {dateOf(dtpFromDate)}};
    for (std::size_t i = 0; i < lists; ++i) {
        const std::string value = Trim(lists_[i].first->text());
        // A blank choice stands for all values and must add neither a condition nor a parameter,
        // as the two have to stay equal in number and order.
        if (value.empty()) continue;
        s.where += std::string(" AND ") + lists_[i].second + " = ?";
        s.params.push_back(value);
    }
    // Applies to the lines alone: the lists go on offering the normal status while the box is
    // ticked. In SQL a null status does not pass <> either, so such lines are left out as well.
    if (forLines && chkNormal.checked()) {
        s.where += " AND Status <> ?";
        s.params.push_back(std::string("HOTC NORMAL"));
    }
    return s;
}

bool frmManifestHOTCPrint::loadList(std::size_t index) {
    const std::string column = lists_[index].second;
    // Passing its own index leaves out the list itself and those after it, so an earlier choice in
    // this list does not reduce what it offers.
    const Selection s = narrowed(index, false);
    // Null and empty values fall together into one blank item, and choosing it sets no condition.
    // ORDER BY 1 sorts by the selected expression.
    db::Recordset rows = gMainConnection->query("SELECT DISTINCT COALESCE(" + column + ", '') AS " + column +
                                                    " FROM Run_HOTCManifest" + s.where + " ORDER BY 1",
                                                s.params);
    if (rows.eof()) return false;
    return fillChoices(*lists_[index].first, std::move(rows));
}

// The lines under every choice; the printout and the grid agree, the
// branch included.
frmManifestHOTCPrint::Lines frmManifestHOTCPrint::lines() const {
    // Takes all six lists and the check box. Both show() and print() come here, so a new condition
    // belongs in narrowed() and not in either of them.
    Selection s = narrowed(lists_.size(), true);
    return {"SELECT * FROM Run_HOTCManifest" + s.where + kOrder, std::move(s.params)};
}

// Used for an empty result, for Escape in the grid and by the printing. The grid is only hidden;
// its rows stay until the next show().
void frmManifestHOTCPrint::backToStart() {
    msgManifest.setVisible(false);
    ControlClear();
    dtpFromDate.setFocus();
}

void frmManifestHOTCPrint::show() {
    // Both buttons go off before the query, so neither can be used on a half-filled grid; the key
    // handlers turn them on again.
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    FlexFormat();
    guarded([this] {
        const Lines statement = lines();
        db::Recordset rows = gMainConnection->query(statement.sql, statement.params);
        // Leaves before shown_ is set, so the labels kept for the export are still those of the
        // last result that had lines.
        if (rows.eof()) {
            tellNoRows(kNotFound);
            backToStart();
            return;
        }
        GridRows grid(msgManifest);
        std::int64_t count = 0;
        for (; !rows.eof(); rows.moveNext())
            grid.add({std::to_string(++count), rows["ManifestNo"].asText(), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(), WeightText(rows["Weight"]), rows["PickupCentre"].asText(),
                      rows["Status"].asText(), rows["Remarks"].asText(), rows["ManifestBy"].asText(),
                      GeneralDateText(rows["CreateDate"]), rows["BranchCode"].asText(),
                      rows["CreateUser"].asText(), rows["MachineId"].asText()});
        // One row stays blank between the lines and the count; the caption stands under "Con. No"
        // and the number under "Weight".
        grid.skip(1);
        grid.set({"", "", "", "Tot. No. Docs", std::to_string(count)});
        // Kept with the grid because the date and origin boxes can change afterwards, while the
        // export must name what the grid holds.
        shown_ = Shown{dateOf(dtpFromDate), Trim(cboOrigin.text())};
        ShowFilledGrid(msgManifest, kSelectionEndColumn);
    });
}

void frmManifestHOTCPrint::print() {
    // A status printed again under the one above it is ditto-marked.
    std::optional<std::string> previous;
    // `previous` is captured by reference and lives through the whole printout. The page heading
    // does not reset it, so the first line of a new page can carry a ditto mark too.
    printRuledLines(
        cmdPrint, cmdShow, [this] { return lines(); }, [this] { backToStart(); },
        [this](TextPrint& out, int pageNo) { PrintHeader(out, pageNo); },
        [&previous](TextPrint& out, const db::Row& rows, std::int64_t serial) {
            const std::string status = rows["Status"].asText();
            // An empty optional equals no status, so the first line prints its own. The statuses
            // HOLD, HOLD, LOST, HOLD come out as HOLD, ditto, LOST, HOLD.
            out.print({WholeRight(std::to_string(serial), 4), gSpaces1, WholeLeft(rows["ManifestNo"].asText(), 10),
                       gSpaces1, LeftField(rows["Origin"].asText(), 4), gSpaces1,
                       WholeLeft(rows["ConsignmentNo"].asText(), 12), gSpaces1,
                       WholeLeft(WeightText(rows["Weight"]), 7), gSpaces1,
                       LeftField(previous == status ? kDitto : status, 15), gSpaces1,
                       LeftField(rows["Remarks"].asText(), 15)});
            // Set after the line is printed; set before it, every line would match itself and be
            // ditto-marked.
            previous = status;
        },
        [this](TextPrint& out) {
            // The clock's time is cut to whole seconds before it is formatted.
            out.print({"Time : ",
                       ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()), "HH:mm:ss"),
                       gSpaces10, gSpaces5, "Checked By"});
        });
}

void frmManifestHOTCPrint::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo, {.blankBetween = false, .gapBeforePhone = 40});
    out.gap(kLineGap);
    const std::string origin = Trim(cboOrigin.text());
    out.print({gSpaces1, "Incoming HOTC Manifest Report "}, gfx::LineEnd::No);
    // With an origin chosen the line stays open and the origin is printed on it, followed by a
    // blank line; without one the line ends here.
    out.print({gSpaces1, "As on :", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yyyy")},
              origin.empty() ? gfx::LineEnd::Yes : gfx::LineEnd::No);
    if (!origin.empty()) {
        out.print({gSpaces5, "- Origin : ", origin});
        out.print();
    }
    const std::string rule = ManifestRule();
    out.print({rule});
    out.print({"S No", gSpaces1, "M.F No.", gSpaces4, "Origin", gSpaces1, "Con. No.", gSpaces8, "Weight", gSpaces2,
               "Status", gSpaces8, "Remarks"});
    out.print({rule});
}

void frmManifestHOTCPrint::ExportReportToExcel() {
    // Before the first filled grid there are no kept labels, so the boxes as they stand are used.
    const Shown labels = shown_ ? *shown_ : Shown{dateOf(dtpFromDate), Trim(cboOrigin.text())};
    const std::string origin = FileNamePart(labels.origin);
    // An origin "ABC" that FileNamePart leaves as it is gives "IMF_HOTC_ABC_" and the date;
    // without an origin its underscore goes too, leaving "IMF_HOTC_" and the date. The title line
    // below uses the origin as chosen, not its file name form.
    const std::string stem =
        "IMF_HOTC_" + (origin.empty() ? std::string() : origin + "_") + DateText(labels.date, "ddMMMyy");
    exportGrid(stem, msgManifest, "Incoming Manifest HOTC Report",
               "Origin -" + labels.origin + "- As On " + DateText(labels.date, "dd-MMM-yyyy"), HeadingBlock::TitlesOnly);
}

} // namespace despatchly::reports
