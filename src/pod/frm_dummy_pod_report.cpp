/*
 * Lists the dummy PODs of a date range in a grid, narrowed by consignment number, origin and the
 * beginning of the receiver's address. Return leads through the filters in order: the two dates
 * are held in the working month, the To date loads the origins of the range, and the address box
 * enables Show. The same search also runs at each key released in the address box, without
 * messages. Filters become SQL text and parameters in BuildDummyPodSearch, and Load_DummyPods
 * writes each row found as three grid lines. Database work started by a key or a click goes
 * through guarded().
 */
#include "pod/frm_dummy_pod_report.h"

#include "common/lookup_statement.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/sys/date_time.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "pod/pod_values.h"

#include <array>
#include <chrono>

namespace despatchly::pod {

using namespace common;
using namespace std::chrono;

namespace {

// Both ends of the range are included, as in the search below, so the origins offered are those of
// the days searched.
constexpr const char* kOrigins =
    "SELECT DISTINCT Origin FROM DummyPOD WHERE PodDate >= ? AND PodDate <= ? ORDER BY Origin";
// Load_DummyPods reads these columns by position. The statement ends inside its WHERE clause, so
// that the conditions below can be added with their leading AND.
constexpr const char* kDummyPods =
    "SELECT PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, ToAddress1, ToAddress2, "
    "ToAddress3, Weight, NoOfPcs, BranchCode, CreateDate FROM DummyPOD WHERE PodDate >= ? AND PodDate <= ?";
constexpr const char* kByOrigin = " AND Origin = ?";
constexpr const char* kByConsignment = " AND ConsignmentNo = ?";
// The pattern comes from PrefixPattern and is read with ! as its escape character.
constexpr const char* kByToAddress = " AND ToAddress1 LIKE ? ESCAPE '!'";

// Spelled as in the month database's name, in capitals; the place in the list plus one is the
// month.
constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// In the order of the cells that Load_DummyPods writes. The first four columns are the merged ones
// in FlexGrid_Format.
const std::array<reports::GridColumn, 10> kColumns = {{{"Sl.No", 800},
                                                       {"Date", 1000},
                                                       {"Origin", 1400},
                                                       {"Consign No", 1400},
                                                       {"From Address", 3300},
                                                       {"To Address", 3300},
                                                       {"Weight", 1000},
                                                       {"NoPcs", 800},
                                                       {"Branch", 1300},
                                                       {"CreateDate", 2200}}};

std::string Text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// A stored weight as a number prints: no trailing zeros after the point.
std::string WeightText(const db::Value& value) {
    if (value.isNull())
        return "0";
    std::string text = value.asDecimal().toString();
    // Only a text with a point may lose zeros, or "100" would become "1". "12.500" gives "12.5";
    // "3.000" gives "3." first and loses its point next.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace

DummyPodSearch BuildDummyPodSearch(const db::DateTime& from, const db::DateTime& to, const std::string& origin,
                                   const std::string& consignment, const std::string& toAddress) {
    // The placeholders are filled by position, so each condition is added together with its
    // parameter. With an origin and an address but no number, the parameters are from, to, origin,
    // pattern.
    DummyPodSearch search{kDummyPods, {from, to}};
    if (!origin.empty()) {
        search.sql += kByOrigin;
        search.params.emplace_back(origin);
    }
    if (!consignment.empty()) {
        search.sql += kByConsignment;
        search.params.emplace_back(WholeValue(consignment));
    }
    if (!toAddress.empty()) {
        search.sql += kByToAddress;
        search.params.emplace_back(common::PrefixPattern(toAddress));
    }
    return search;
}

// The controls are created in the initialiser list, since LayOut and Wire work on them. The state
// at opening is set in onLoad: FlexGrid_Format, called from LayOut, shows the Escape label, and
// onLoad hides it again.
frmDummyPodReport::frmDummyPodReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmDummyPodReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      fraFilters(add<ui::Frame>("fraFilters")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      txtToAddress(add<ui::TextBox>("txtToAddress")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      lblEscape(add<ui::Label>("lblEscape")) {
    LayOut();
    Wire();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        // Show stays disabled until Return is pressed in the address box.
        cmdShow.setEnabled(false);
        msgGrid.setVisible(false);
        lblEscape.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
}

void frmDummyPodReport::LayOut() {
    setCaption("Dummy POD Report");
    move(0, 0, 15600, 8400);
    lblTitle.setCaption("DUMMY POD REPORT");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(6000, 120, 3600, 360);
    fraFilters.move(240, 540, 15000, 1200);
    // These captions are not kept as members; they are created here and stand above the control
    // placed at the same left position.
    const auto label = [this](const char* name, const char* caption, int left, int width) {
        ui::Label& l = add<ui::Label>(name);
        l.setContainer(&fraFilters);
        l.setCaption(caption);
        l.move(left, 300, width, 285);
    };
    const auto place = [this](ui::Control& control, int left, int width) {
        control.setContainer(&fraFilters);
        control.move(left, 620, width, 330);
    };
    label("lblFromDate", "From ", 120, 1500);
    place(dtpFromDate, 120, 1700);
    label("lblToDate", "To", 1980, 1500);
    place(dtpToDate, 1980, 1700);
    label("lblConsignNo", "Consign. No", 3840, 1800);
    place(txtConsignNo, 3840, 1800);
    txtConsignNo.setMaxLength(14);
    label("lblOrigin", "Origin", 5820, 1200);
    place(cboOrigin, 5820, 1200);
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    label("lblToAddress", "To Address", 7200, 3000);
    place(txtToAddress, 7200, 3600);
    // The beginning of To Address it filters by: no longer than the column.
    txtToAddress.setMaxLength(TextColumnWidth("DummyPOD", "ToAddress1"));
    place(cmdShow, 11040, 1200);
    cmdShow.setCaption("&Show");
    place(cmdExit, 12480, 1200);
    cmdExit.setCaption("E&xit");
    for (ui::DatePicker* picker : {&dtpFromDate, &dtpToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    msgGrid.move(240, 1860, 15000, 5700);
    lblEscape.setCaption("Esc - Cancel");
    lblEscape.move(240, 7680, 1800, 285);
    FlexGrid_Format();
}

void frmDummyPodReport::Wire() {
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    const auto toExit = [this] { cmdExit.setFocus(); };
    reports::OnKeyDown(dtpFromDate, {{ui::key::Return,
                                      [this] {
                                          // The focus moves on only when the date was already in
                                          // the month. A date that was moved stays in front of the
                                          // user, and the next Return accepts it.
                                          if (HoldInWorkingMonth(dtpFromDate))
                                              dtpToDate.setFocus();
                                      }},
                                     {ui::key::Escape, toExit}});
    reports::OnKeyDown(dtpToDate, {{ui::key::Return, [this] { ToDateEntered(); }},
                                   {ui::key::Escape, toExit},
                                   {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }}});
    // Setting `key` to 0 cancels the character. Return and Escape are cancelled as well, since
    // here they only move the focus.
    txtConsignNo.onKeyPress = [this, toExit](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            return cboOrigin.setFocus();
        }
        if (key == ui::ascii::Escape) {
            key = 0;
            return toExit();
        }
        // Of the printable ASCII characters only the digits and the space are left. Codes below 32
        // pass, so Backspace still works.
        if ((key >= 33 && key <= 47) || (key >= 58 && key <= 126))
            key = 0;
    };
    reports::OnKeyPress(cboOrigin, {{ui::key::Return, [this] { txtToAddress.setFocus(); }}, {ui::key::Escape, toExit}});
    txtToAddress.onKeyPress = [this, toExit](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            // The one place that enables Show, done before the focus goes to it.
            cmdShow.setEnabled(true);
            return cmdShow.setFocus();
        }
        if (key == ui::ascii::Escape) {
            key = 0;
            return toExit();
        }
        // An apostrophe is dropped and small letters become capitals, so "b" (98) is taken as "B"
        // (66).
        if (key == '\'')
            key = 0;
        else if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
    };
    // Searches at each key released, after the box has taken the character. With false, an empty
    // result gives no message and the focus stays in the box, so typing can go on.
    txtToAddress.onKeyUp = [this](int&, int) { guarded([this] { Load_DummyPods(false); }); };
    const auto hideGrid = [this] {
        msgGrid.setVisible(false);
        lblEscape.setVisible(false);
    };
    reports::OnKeyDown(msgGrid, {{ui::key::Return, hideGrid}, {ui::key::Escape, hideGrid}});
    cmdShow.onClick = [this] { guarded([this] { Load_DummyPods(true); }); };
    cmdExit.onClick = [this] { unload(); };
}

// A date outside the month in use moves into it on its own day (the
// month's last day where the month is shorter) and is held there.
bool frmDummyPodReport::HoldInWorkingMonth(ui::DatePicker& picker) {
    // The name has three characters, then the month's three letters, then two digits of the year:
    // "xxxFEB24" means February of a year ending in 24. A shorter name, or one without a known
    // month, sets no limit and any date passes.
    if (gMonthDatabase.size() < 8)
        return true;
    const std::string monthName = gMonthDatabase.substr(3, 3);
    int month = 0;
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (monthName == kMonths[i])
            month = static_cast<int>(i) + 1;
    const int yearDigits = static_cast<int>(WholeValue(gMonthDatabase.substr(6, 2)));
    if (month == 0)
        return true;
    const year_month_day picked{picker.date()};
    const int pickedYear = static_cast<int>(picked.year());
    if (static_cast<int>(static_cast<unsigned>(picked.month())) == month && pickedYear % 100 == yearDigits)
        return true;
    // The century is kept from the picked date and the last two digits come from the name: 2023
    // with 24 gives 2023 - 23 + 24 = 2024.
    const int year = pickedYear - pickedYear % 100 + yearDigits;
    // Without this limit the day would run over into the next month: 31 March 2024 moved to
    // February becomes the 29th, where a 31 February would count on to 2 March.
    const int day = std::min(static_cast<int>(static_cast<unsigned>(picked.day())), sys::daysInMonth(year, month));
    picker.setValue(local_seconds{local_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                             std::chrono::day{static_cast<unsigned>(day)}}});
    picker.setFocus();
    return false;
}

void frmDummyPodReport::ToDateEntered() {
    if (!HoldInWorkingMonth(dtpToDate))
        return;
    // Compared after the To date has been held in its month. Equal dates are allowed and search a
    // single day.
    if (dtpToDate.date() < dtpFromDate.date()) {
        app().msgBox("To Date Should be Equal to or Greater than From Date", ui::MsgIcon::Information, gCompanyName);
        dtpToDate.setFocus();
        return;
    }
    // The origin list is filled only here, so it belongs to the range entered last. If the query
    // fails the focus stays where it is.
    if (guarded([this] { Load_OriginNames(); }))
        txtConsignNo.setFocus();
}

// Runs once from LayOut and again before each search. It also shows the Escape label, so hiding
// the grid has to hide the label with it.
void frmDummyPodReport::FlexGrid_Format() {
    lblEscape.setVisible(true);
    reports::LayoutGrid(msgGrid, kColumns);
    msgGrid.setFontBold(true);
    msgGrid.setFixedCols(0);
    // Free merging draws neighbouring cells of equal text as one. The three lines of a record
    // repeat its number, date, origin and consignment number, so columns 0 to 3 each show these
    // once.
    msgGrid.setMergeCells(ui::GridMerge::Free);
    for (int col = 0; col < static_cast<int>(kColumns.size()); ++col)
        msgGrid.setMergeCol(col, col <= 3);
    msgGrid.setColAlignment(0, ui::CellAlign::CenterCenter);
    for (int col = 1; col <= 5; ++col)
        msgGrid.setColAlignment(col, ui::CellAlign::LeftCenter);
}

void frmDummyPodReport::Load_OriginNames() {
    fillDistinct(cboOrigin, gMainConnection->query(kOrigins, {dateOf(dtpFromDate), dateOf(dtpToDate)}));
}

// `reporting` is true for the Show button and false for the search while typing; it decides on the
// message and on where the focus goes. Blanks around the filters are trimmed, so a filter of
// blanks only does not narrow the search.
void frmDummyPodReport::Load_DummyPods(bool reporting) {
    const DummyPodSearch search = BuildDummyPodSearch(dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboOrigin.text()),
                                                      Trim(txtConsignNo.text()), Trim(txtToAddress.text()));
    // The grid is formatted before the query, so this happens even when no rows are found.
    FlexGrid_Format();
    db::Recordset rows = gMainConnection->query(search.sql, search.params);
    if (rows.eof()) {
        if (reporting) {
            tellNoRows("Records Not Found");
            // Sends the user back to the first date; Show has to be enabled again through the
            // address box.
            cmdShow.setEnabled(false);
            dtpFromDate.setFocus();
        }
        return;
    }
    msgGrid.setVisible(true);
    // Places 0 to 12 follow the columns of the SELECT: 3 to 5 are the sender's address, 6 to 8 the
    // receiver's.
    std::vector<std::array<std::string, 13>> records;
    for (; !rows.eof(); rows.moveNext()) {
        records.push_back({reports::DateText(rows.field(0), "dd-MM-yy"), Text(rows.field(1)), Text(rows.field(2)),
                           Text(rows.field(3)), Text(rows.field(4)), Text(rows.field(5)), Text(rows.field(6)),
                           Text(rows.field(7)), Text(rows.field(8)), WeightText(rows.field(9)), Text(rows.field(10)),
                           Text(rows.field(11)), reports::GeneralDateText(rows.field(12))});
    }
    // Each line written grows the grid below it, the last by two rows, so
    // the grid ends with two empty rows.
    int row = 1;
    // A record takes three lines and one empty row: the first fills rows 1 to 3, the second rows 5
    // to 7. The empty row also keeps equal dates or origins of two records from merging into one
    // cell.
    for (std::size_t serial = 1; serial <= records.size(); ++serial, row += 4) {
        const auto& r = records[serial - 1];
        for (int line = 0; line < 3; ++line) {
            const std::array<std::string, 10> cells = {std::to_string(serial), r[0], r[1], r[2], r[3 + line],
                                                       r[6 + line], r[9], r[10], r[11], r[12]};
            for (int col = 0; col < 10; ++col)
                msgGrid.setTextMatrix(row + line, col, cells[static_cast<std::size_t>(col)]);
            // Rows are added after a line is written, so that the next one has its row. The third
            // line adds two, for the empty row and the first line of the next record.
            msgGrid.setRows(msgGrid.rows() + (line == 2 ? 2 : 1));
        }
    }
    if (reporting)
        msgGrid.setFocus();
}

} // namespace despatchly::pod
