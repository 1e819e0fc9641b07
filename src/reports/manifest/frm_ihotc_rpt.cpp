/*
 * Prices incoming cargo in two stages. Process runs a stored routine for the period and least
 * weight, then offers the origins and regions found in this run's rows of Incoming_Cargo_Cum_Rpt.
 * Show reads those rows through the chosen filters, charges each by the rates in the four boxes
 * and ends the grid with a row of totals; Excel writes that grid to a workbook. Which controls are
 * enabled carries the stage from one method to the next, and shown_ keeps the choices of the last
 * Show for the export's labels.
 */
#include "reports/manifest/frm_ihotc_rpt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kCaption = "Incoming Cargo Cumulative Report";
constexpr const char* kRoutine = "Incoming_Cargo_OverAll_Report";
// The region whose cities the state options narrow to one state or both.
constexpr const char* kTwoStates = "KAR \\ AP";
// The region of the origins without a region of their own.
constexpr const char* kOthers = "OTHERS";
// Both the bar's maximum and the point where show() starts its count again.
constexpr int kProgressEnd = 1000;

// The order is that of the cells show() writes for a line; its totals row fills the first seven.
constexpr std::array<GridColumn, 9> kColumns = {{{"IMF Date", 1400},
                                                 {"Origin", 1000},
                                                 {"Consign No.", 1600},
                                                 {"Weight", 1600},
                                                 {"Delvy Charge", 1600},
                                                 {"Service Charge", 1600},
                                                 {"Trans. Charge", 1600},
                                                 {"Delvy Type", 1600},
                                                 {"No Of Pcs", 1600}}};

// The text ends inside its WHERE clause so that lines() can append further conditions. Its three
// marks take the from-date, the to-date and the least weight, all inclusive.
constexpr const char* kLines = "SELECT * FROM Incoming_Cargo_Cum_Rpt WHERE RunKey = CLIENT_RUN() "
                               "AND ManifestDate >= ? AND ManifestDate <= ? AND Weight >= ?";
constexpr const char* kOrder = " ORDER BY ManifestDate, Origin, ConsignmentNo";
constexpr const char* kOrigins = "SELECT DISTINCT Origin FROM Incoming_Cargo_Cum_Rpt WHERE RunKey = CLIENT_RUN() "
                                 "ORDER BY Origin";
// The outer join keeps origins the city master lacks, and COALESCE gives them the same name as
// cities with a null region. That name must stay equal to kOthers, which lines() compares with the
// chosen text.
constexpr const char* kRegions =
    "SELECT DISTINCT COALESCE(cm.Region, 'OTHERS') AS Region FROM Incoming_Cargo_Cum_Rpt rd "
    "LEFT OUTER JOIN CityMaster cm ON rd.Origin = cm.CityCode WHERE rd.RunKey = CLIENT_RUN() ORDER BY 1";

// The least weight is compared with the lines' weights, which keep seven
// digits before the point. A rate takes as many, so that a line's charge
// and the totals stay within what the grid shows.
constexpr int kWeightWholeDigits = 7;
constexpr int kRateWholeDigits = 7;
// Each label serves twice: as the caption above its box and as the name handed to the check of
// that box.
constexpr const char* kWeightLabel = "Above Wgt.";
constexpr const char* kLocalLabel = "Local Delvy";
constexpr const char* kOuterLabel = "Outer Delvy";
constexpr const char* kServiceLabel = "Serv. Charge";
constexpr const char* kTransportLabel = "Trans. Charge";

std::string fixed(double value, int decimals) { return db::Decimal::fromDouble(value, decimals).toString(); }

} // namespace

// rates_ pairs each rate box with its label in the order local, outer, service, transport. show()
// reads the rates by that position, so a change of order here must be made there too.
frmIHOTCRpt::frmIHOTCRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmIHOTCRpt"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      lblDestination(add<ui::Label>("lblDestination")),
      cboDestination(add<ui::ComboBox>("cboDestination")),
      lblRegion(add<ui::Label>("lblRegion")),
      cboRegion(add<ui::ComboBox>("cboRegion")),
      lblDelvyAmount(add<ui::Label>("lblDelvyAmount")),
      txtDelvyAmount(add<ui::TextBox>("txtDelvyAmount")),
      lblOuterCharge(add<ui::Label>("lblOuterCharge")),
      txtOuterCharge(add<ui::TextBox>("txtOuterCharge")),
      lblServAmount(add<ui::Label>("lblServAmount")),
      txtServAmount(add<ui::TextBox>("txtServAmount")),
      lblTransAmount(add<ui::Label>("lblTransAmount")),
      txtTransAmount(add<ui::TextBox>("txtTransAmount")),
      prgBar(add<ui::ProgressBar>("prgBar")),
      fraState(add<ui::Frame>("fraState")),
      optKAR(add<ui::OptionButton>("optKAR")),
      optAP(add<ui::OptionButton>("optAP")),
      optBoth(add<ui::OptionButton>("optBoth")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdClear(add<ui::CommandButton>("cmdClear")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      rates_{{{&txtDelvyAmount, kLocalLabel},
              {&txtOuterCharge, kOuterLabel},
              {&txtServAmount, kServiceLabel},
              {&txtTransAmount, kTransportLabel}}} {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        // process() opens all of these except Excel, which waits for a Show that has found rows.
        for (ui::Control* closed : std::initializer_list<ui::Control*>{&cboDestination, &txtDelvyAmount, &txtServAmount,
                                                                       &txtTransAmount, &cmdShow, &cmdExcel})
            closed->setEnabled(false);
        prgBar.setVisible(false);
    };
    // After a Process the from-date is disabled; focusFirst then finds no target and leaves the
    // focus where it was.
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdProcess.onClick = [this] { process(); };
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { ExportReportToExcel(); };
    cmdClear.onClick = [this] { clear(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIHOTCRpt::build() {
    setCaption(kCaption);
    fixSizeCentred(15360, 8880);
    lblHeading.setCaption(kCaption);
    lblHeading.setFontBold(true);
    lblHeading.setFontSize(12);
    lblHeading.move(4680, 60, 6000, 360);
    const std::array<FilterPlace, 9> fields = {{
        {lblFromDate, "From Date", dtpFromDate, 60, 1560},
        {lblToDate, "To Date", dtpToDate, 1725, 1560},
        {lblWeight, kWeightLabel, txtWeight, 3390, 1000},
        {lblDestination, "Destination", cboDestination, 5655, 1300},
        {lblRegion, "Region", cboRegion, 7060, 1700},
        {lblDelvyAmount, kLocalLabel, txtDelvyAmount, 8865, 1200},
        {lblOuterCharge, kOuterLabel, txtOuterCharge, 10170, 1200},
        {lblServAmount, kServiceLabel, txtServAmount, 11475, 1200},
        {lblTransAmount, kTransportLabel, txtTransAmount, 12780, 1300},
    }};
    PlaceFilters(fields, 480);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cboDestination.setStyle(ui::ComboStyle::DropDownList);
    cboRegion.setStyle(ui::ComboStyle::DropDownList);
    cmdProcess.setCaption("&Process");
    // Fills the gap the filter row leaves between the weight box, which ends at 3390 + 1000 =
    // 4390, and the destination list at 5655: the button runs from 4495 to 5550.
    cmdProcess.move(4495, 690, 1055, 390);
    prgBar.setMin(0);
    prgBar.setMax(kProgressEnd);
    prgBar.move(60, 1380, 3900, 300);
    fraState.setCaption("State");
    fraState.move(4200, 1170, 4560, 660);
    const std::array<std::pair<ui::OptionButton*, const char*>, 3> states = {
        {{&optKAR, "&Karnataka"}, {&optAP, "&AP"}, {&optBoth, "&Both"}}};
    // Lefts are counted inside the frame: 120, 1600 and 3080, so the last option ends at 4460
    // within the frame's 4560.
    int left = 120;
    for (const auto& [option, caption] : states) {
        option->setCaption(caption);
        option->setContainer(&fraState);
        option->move(left, 270, 1380, 300);
        left += 1480;
    }
    cmdShow.setCaption("&Show");
    cmdExcel.setCaption("&Excel");
    cmdExit.setCaption("E&xit");
    cmdClear.setCaption("&Clear");
    PlaceButtons({&cmdShow, &cmdExcel, &cmdExit, &cmdClear}, 9945, 1305, 1215, 120);
    msgGrid.move(60, 1950, 15180, 6750);
    // Tab reaches the region list, the state options and the outer rate only after the grid; the
    // order of work is followed by Enter, as wireKeys() sets it.
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &txtWeight, &cmdProcess, &cboDestination, &txtDelvyAmount,
                     &txtServAmount, &txtTransAmount, &cmdShow, &cmdExcel, &cmdExit, &msgGrid, &cboRegion, &cmdClear,
                     &optKAR, &optAP, &optBoth, &txtOuterCharge});
}

// Used before each fill and by clear(), since laying out also drops the old rows. The column
// selection comes after the layout because it needs the last column to exist; with selection by
// row it spans the full width.
void frmIHOTCRpt::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setFontBold(true);
    msgGrid.setFontSize(9);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    msgGrid.setColSel(static_cast<int>(kColumns.size()) - 1);
}

// At most three decimals are taken. No value means the box was refused, and callers stop there
// without a message of their own.
std::optional<db::Decimal> frmIHOTCRpt::leastWeight() {
    return BoxDecimalWithin(txtWeight, kWeightLabel, 3, kWeightWholeDigits);
}

// The box must be one of the four in rates_, where its label is found by address. The decimal
// check only decides whether the text is acceptable; the number returned is read from the text
// again as a double.
std::optional<double> frmIHOTCRpt::rate(ui::TextBox& box) {
    const auto entry = std::find_if(rates_.begin(), rates_.end(), [&](const auto& rate) { return rate.first == &box; });
    if (!BoxDecimalWithin(box, entry->second, 2, kRateWholeDigits)) return std::nullopt;
    return TypedValue(box.text());
}

// Stricter than rate(), which show() uses: the text must also parse as a decimal. A text that
// fails here is wiped and the focus stays, and the false answer keeps Enter from moving on.
bool frmIHOTCRpt::rateEntered(ui::TextBox& box) {
    if (!rate(box)) return false;
    if (db::Decimal::tryParse(Trim(box.text()))) return true;
    app().msgBox("Enter Numeric Value", ui::MsgIcon::Information);
    box.setText("");
    box.setFocus();
    return false;
}

// Enter leads from the dates through the least weight to Process, then from the destination
// through the region and the four rates to the state options or Show.
void frmIHOTCRpt::wireKeys() {
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // A period of one day passes; only a from-date later than the
                               // to-date holds the focus here.
                               if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date"))
                                   txtWeight.setFocus();
                           }},
                          toExit});
    OnKeyDown(txtWeight, {{ui::key::Return, [this] {
                               // A refused text ends the step first, so the test for zero below
                               // has a value to look at.
                               const std::optional<db::Decimal> least = leastWeight();
                               if (!least) return;
                               if (Trim(txtWeight.text()).empty() || least->units() == 0) {
                                   app().msgBox("Enter Weight", ui::MsgIcon::Information);
                                   txtWeight.setFocus();
                                   return;
                               }
                               // process() disables its own button but leaves the weight box open,
                               // so Enter here lets the same period be processed again with
                               // another weight.
                               cmdProcess.setEnabled(true);
                               cmdProcess.setFocus();
                           }}});
    OnKeyDown(cboDestination, {{ui::key::Return, [this] { cboRegion.setFocus(); }}, toExit});
    // Before a Process has opened the rate boxes Enter finds nowhere to go
    // and the focus stays.
    OnKeyDown(cboRegion, {{ui::key::Return,
                           [this] {
                               // The frame's visibility is more than display: lines() narrows by
                               // state only while it is shown.
                               fraState.setVisible(Trim(cboRegion.text()) == kTwoStates);
                               focusFirst({&txtDelvyAmount});
                           }},
                          toExit});
    const std::array<std::pair<ui::TextBox*, ui::Control*>, 3> rates = {
        {{&txtDelvyAmount, &txtOuterCharge}, {&txtOuterCharge, &txtServAmount}, {&txtServAmount, &txtTransAmount}}};
    // The pointers are copied into each handler, because the array they come from is gone when
    // wireKeys() returns. The last rate box is wired apart, as its next control depends on the
    // region.
    for (const auto& [box, next] : rates)
        OnKeyDown(*box, {{ui::key::Return,
                          [this, box = box, next = next] {
                              if (rateEntered(*box)) focusFirst({next});
                          }},
                         toExit});
    OnKeyDown(txtTransAmount, {{ui::key::Return,
                                [this] {
                                    if (!rateEntered(txtTransAmount)) return;
                                    const bool twoStates = Trim(cboRegion.text()) == kTwoStates;
                                    // The frame must be showing before the focus can go to an
                                    // option in it.
                                    fraState.setVisible(twoStates);
                                    // The cast gives both branches one pointer type; an option
                                    // button and a command button have none in common by
                                    // themselves.
                                    focusFirst({twoStates ? static_cast<ui::Control*>(&optKAR) : &cmdShow});
                                }},
                               toExit});
}

// On success the dates are locked and the second stage opens. After a database failure, or when no
// origin came, the period stays open for another try.
void frmIHOTCRpt::process() {
    const std::optional<db::Decimal> least = leastWeight();
    if (!least) return;
    bool found = false;
    // Two outcomes are kept apart: `ran` is false after a database failure, which guarded() has
    // told, while `found` is false when the routine ran but left no origin.
    const bool ran = guarded([this, &found, &least] {
        db::Command routine(*gMainConnection, kRoutine);
        routine.addInput("FromDate", db::Value::Kind::Text, DateText(dateOf(dtpFromDate), "yyyy-MM-dd"));
        routine.addInput("ToDate", db::Value::Kind::Text, DateText(dateOf(dtpToDate), "yyyy-MM-dd"));
        routine.addInput("Weight", db::Value::Kind::Decimal, *least);
        routine.execute();
        found = LoadDestination();
        LoadRegion();
    });
    if (!ran) return;
    if (!found) {
        // Overrides the focus LoadDestination() gave to Exit, so the user can change the period at
        // once.
        dtpToDate.setFocus();
        return;
    }
    // lines() reads the pickers again at each Show, so they must keep the dates the rows were
    // collected for until clear() opens them.
    for (ui::Control* period : std::initializer_list<ui::Control*>{&dtpFromDate, &dtpToDate, &cmdProcess})
        period->setEnabled(false);
    // The region list and the outer rate are absent because loading the form did not close them.
    for (ui::Control* open : std::initializer_list<ui::Control*>{&cboDestination, &txtDelvyAmount, &txtServAmount,
                                                                 &txtTransAmount, &cmdShow})
        open->setEnabled(true);
    cboDestination.setFocus();
}

// Nothing is chosen after the fill, which lines() takes as every origin. False tells process()
// that the run has no rows to show.
bool frmIHOTCRpt::LoadDestination() {
    if (fillChoices(cboDestination, gMainConnection->query(kOrigins))) return true;
    app().msgBox("There is No Destination Details", ui::MsgIcon::Information);
    focusFirst({&cmdExit});
    return false;
}

// The outer join drops no row, so a run that has an origin also has at least one region, if only
// "OTHERS".
void frmIHOTCRpt::LoadRegion() {
    if (fillChoices(cboRegion, gMainConnection->query(kRegions))) return;
    app().msgBox("There is No cboRegion Details", ui::MsgIcon::Information);
    focusFirst({&cmdExit});
}

// The lines of the period at or above the least weight, of the chosen
// origin, and of the chosen region's cities (narrowed to the chosen state
// while the state options show), or of the origins unknown to the city
// master or without a region there for "OTHERS".
db::Recordset frmIHOTCRpt::lines(const db::Decimal& least) {
    std::string sql = kLines;
    // Values are bound by position: each condition added below must append its mark and its value
    // in the same order.
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate), least};
    if (const std::string origin = Trim(cboDestination.text()); !origin.empty()) {
        sql += " AND Origin = ?";
        params.emplace_back(origin);
    }
    const std::string region = Trim(cboRegion.text());
    // "OTHERS" is a name made by kRegions, so it cannot be looked up as a region; the NOT EXISTS
    // covers the same two cases as the COALESCE there.
    if (region == kOthers) {
        sql += " AND NOT EXISTS (SELECT 1 FROM CityMaster cm WHERE cm.CityCode = Incoming_Cargo_Cum_Rpt.Origin "
               "AND cm.Region IS NOT NULL)";
    } else if (!region.empty()) {
        // The bracket stays open until the state condition is in, so State is tested on the city's
        // row and not on the cargo line.
        sql += " AND Origin IN (SELECT CityCode FROM CityMaster WHERE Region = ?";
        params.emplace_back(region);
        std::vector<std::string> states;
        // An option still set in a hidden frame is ignored. Karnataka alone gives one name and
        // "State = ?"; Both gives two names and "State IN (?, ?)", so marks and values agree in
        // number.
        if (fraState.visible()) {
            if (optKAR.value() || optBoth.value()) states.emplace_back("KARNATAKA");
            if (optAP.value() || optBoth.value()) states.emplace_back("ANDHRA PRADESH");
        }
        if (!states.empty()) sql += states.size() == 1 ? " AND State = ?" : " AND State IN (?, ?)";
        for (std::string& state : states) params.emplace_back(std::move(state));
        sql += ")";
    }
    return gMainConnection->query(sql + kOrder, params);
}

// All checks come before the grid is laid out and shown_ is replaced, so a refused Show leaves the
// earlier result and its labels in place.
void frmIHOTCRpt::show() {
    if (Trim(cboRegion.text()) == kTwoStates && !optKAR.value() && !optAP.value() && !optBoth.value()) {
        app().msgBox("Select Any one option", ui::MsgIcon::Information);
        fraState.setVisible(true);
        optKAR.setFocus();
        return;
    }
    // The least weight and every rate as the boxes read now, the first one
    // too large refused at its box.
    const std::optional<db::Decimal> least = leastWeight();
    if (!least) return;
    std::array<double, 4> rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const std::optional<double> value = rate(*rates_[i].first);
        if (!value) return;
        rates[i] = *value;
    }
    const double local = rates[0], outer = rates[1], service = rates[2], transport = rates[3];
    // Rows of an earlier Show are gone from here on, even if the read fails or finds nothing.
    GridAlignment();
    prgBar.setVisible(true);
    // Taken now so that a later change in the lists does not relabel the rows in the grid when
    // they are exported.
    shown_ = Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboDestination.text()), Trim(cboRegion.text())};
    bool found = false;
    // An empty result also counts as a successful read, so `found` is needed to tell it from one
    // with rows.
    const bool read = guarded([&] {
        db::Recordset rows = lines(*least);
        if (rows.eof()) return;
        found = true;
        GridRows grid(msgGrid);
        double weights = 0, deliveries = 0, services = 0, transports = 0;
        for (; !rows.eof(); rows.moveNext()) {
            // A missing weight counts as 0. With the usual rounding 2.5 becomes 2 and 3.5 becomes
            // 4, while the query compared the weight before rounding: a line of 2.5 passes a least
            // weight of 2.5 and shows 2.
            const db::Value& weight = rows["Weight"];
            // Whole kilograms, a half going to the even neighbour.
            const double kilograms = weight.isNull() ? 0 : std::nearbyint(weight.asDouble());
            const db::Value& type = rows["Delvy_Type"];
            // Only the exact text "OUTER" takes the outer rate; a missing or other type takes the
            // local one. At an outer rate of 10, a line of 12.6 kg is charged 13 * 10 = 130.
            const double delivery = kilograms * (!type.isNull() && type.asText() == "OUTER" ? outer : local);
            // The totals add the rounded kilograms, so they agree with the lines above them.
            weights += kilograms;
            deliveries += delivery;
            services += kilograms * service;
            transports += kilograms * transport;
            const db::Value& pieces = rows["NOPCS"];
            grid.add({DateText(rows["ManifestDate"], "dd-MMM-yy"), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(), fixed(kilograms, 3), fixed(delivery, 2),
                      fixed(kilograms * service, 2), fixed(kilograms * transport, 2),
                      type.isNull() ? std::string("LOCAL") : type.asText(),
                      pieces.isNull() ? std::string("1") : pieces.asText()});
            // The number of rows is not known beforehand, so the bar goes round: after 999 it
            // returns to 1 and never stands at its end.
            prgBar.setValue(prgBar.value() + 1 == kProgressEnd ? 1 : prgBar.value() + 1);
        }
        // Uses the empty row the last add() left, hence set(), which adds no row below. The type
        // and pieces cells stay empty.
        grid.set({"", "", "", fixed(weights, 3), fixed(deliveries, 2), fixed(services, 2), fixed(transports, 2)});
    });
    // Outside the guarded step, so the bar goes away after a failure as well.
    prgBar.setVisible(false);
    if (!read) return;
    if (!found) {
        tellNoRows("RECORDS NOT FOUND");
        focusFirst({&cmdExit});
        return;
    }
    cmdExcel.setEnabled(true);
    cmdExcel.setFocus();
}

// The lists keep their entries and only lose their choice, and the rates stay as typed. The
// pickers must be enabled before the from-date can take the focus. Without shown_ an export takes
// its labels from the controls.
void frmIHOTCRpt::clear() {
    for (ui::Control* period : std::initializer_list<ui::Control*>{&dtpFromDate, &dtpToDate, &cmdProcess})
        period->setEnabled(true);
    GridAlignment();
    shown_.reset();
    cboDestination.setListIndex(-1);
    cboRegion.setListIndex(-1);
    dtpFromDate.setFocus();
}

void frmIHOTCRpt::ExportReportToExcel() {
    const Shown labels = shown_ ? *shown_
                                : Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboDestination.text()),
                                        Trim(cboRegion.text())};
    // Only the file name uses the converted origin; the heading prints it as chosen. Origin BLR
    // from April to May 2024 gives "IMF_CUM_HOTC_BLR_Apr24_May24", the days being left out.
    const std::string origin = FileNamePart(labels.origin);
    const std::string stem = "IMF_CUM_HOTC_" + (origin.empty() ? std::string() : origin + "_") +
                             DateText(labels.from, "MMMyy") + "_" + DateText(labels.to, "MMMyy");
    const std::string period =
        "From " + DateText(labels.from, "dd-MMM-yyyy") + "- To " + DateText(labels.to, "dd-MMM-yyyy");
    // Without an origin the heading is the period alone. Origin BLR with region SOUTH gives
    // "Origin -BLR Region -SOUTH- From 01-Apr-2024- To 31-May-2024".
    std::string heading = period;
    if (!labels.origin.empty())
        heading = "Origin -" + labels.origin + (labels.region.empty() ? "" : " Region -" + labels.region) + "- " +
                  period;
    exportGrid(stem, msgGrid, "Incoming Manifest HOTC Report", heading, HeadingBlock::TitlesOnly);
}

} // namespace despatchly::reports
