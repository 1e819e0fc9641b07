/*
 * Compares run sheet weights with incoming manifest weights and can write the run sheet weight
 * back to the manifests. Process runs a server routine that pairs the weights in IMF_TEMP and then
 * offers the branches found. Show reads this run's pairs under the chosen filters, fills the grid
 * and adds a totals row. Update works from the grid cells, not from the database, so it touches
 * only consignments on display. processed_ remembers the period last paired, and the values Show
 * keeps name the export and tell Update that something has been shown.
 */
#include "platform/ui/application.h"
#include "reports/mismatch/frm_weight_mismatch.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/weight_corrections.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kRoutine = "IMF_Runsheet_Wgt_Mismatch";

// No period is needed here: the routine has already limited this run's rows to the dates it was
// given.
constexpr const char* kBranches =
    "SELECT DISTINCT BranchCode FROM IMF_TEMP WHERE RunKey = CLIENT_RUN() ORDER BY BranchCode";
// The fields are read by position through PairField, so a column inserted here needs its
// enumerator at the same place.
constexpr const char* kPairs = "SELECT Runsheetdate, RUNSHEETNO, AreaCode, BranchCode, ConNo, DocType, Run_Weight, "
                               "IMF_Weight FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()";
// The pairs' columns by their place in the statement.
enum PairField : std::size_t {
    kRunsheetDate, kRunsheetNo, kAreaCode, kBranchCode, kConNo, kDocType, kRunWeight, kImfWeight
};

// A direction of the option list: the difference it compares and shows.
struct Direction {
    const char* entry;
    const char* difference;
    bool runsheetFirst;
};
// The list index of cboType picks the entry, so the order here is the order on screen.
// runsheetFirst must agree with the SQL expression: for 2.500 on the run sheet and 2.000 on the
// manifest the first entry gives 0.500, the second -0.500.
constexpr std::array<Direction, 2> kDirections = {{{"RS Weight - IMF Weight", "(Run_Weight - IMF_Weight)", true},
                                                   {"IMF Weight - RS Weight", "(IMF_Weight - Run_Weight)", false}}};
constexpr std::array<const char*, 3> kComparisons = {">=", "<=", "<>"};
// The place of "<>" in kComparisons; it has to follow if that list is reordered.
constexpr int kDifferent = 2;

// The manifest table a row's document type names.
struct ManifestTable {
    std::string_view docType;
    const char* table;
};
constexpr std::array<ManifestTable, 2> kTables = {{{"DOC", "Run_Manifest"}, {"HOTC", "Run_HOTCManifest"}}};

// The match is exact, case and blanks included, and a null result makes update() pass the row
// over. The pointer leads into the constant table, so it stays valid.
const ManifestTable* TableOf(const std::string& docType) {
    for (const ManifestTable& table : kTables)
        if (table.docType == docType) return &table;
    return nullptr;
}

// Gives every line of the consignment in the month's table the run sheet
// weight, whatever its date, manifest or branch; stored once no line of the
// consignment holds another.
WeightCorrection CorrectionOf(const ManifestTable& table, const db::Decimal& weight, const std::string& code) {
    // The consignment is matched as origin and number run together, the form the grid's Consign
    // No. must have: origin ABC and number 1234567 are found as ABC1234567.
    const std::string ofCode = std::string(" WHERE ") +
                               gMainConnection->dialect().asTextColumn("trim(Origin) || CAST(ConsignmentNo AS TEXT)") +
                               " = ?";
    // The values follow the placeholders of each statement: the weight stands first in the UPDATE,
    // the code first in the check. The check names null separately because a comparison with null
    // is never true in SQL, and it also yields a row when the table has no line of the
    // consignment.
    return {std::string("UPDATE ") + table.table + " SET Weight = ?" + ofCode, {weight, code},
            std::string("SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM ") + table.table + ofCode + " AND (Weight IS NULL OR Weight <> ?))",
            {code, weight}};
}

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter;
const std::array<AlignedColumn, 10> kColumns = {{{"S No", 700, kRight},
                                                 {"RS Date", 1400, kLeft},
                                                 {"RS No.", 1500, kRight},
                                                 {"Area Code", 1600, kLeft},
                                                 {"Branch", 1400, kLeft},
                                                 {"Consign No.", 2100, kLeft},
                                                 {"Doc Type", 1400, kLeft},
                                                 {"RS Weight", 1400, kRight},
                                                 {"IMF Weight", 1400, kRight},
                                                 {"Wgt Diff", 1300, kRight}}};
// Places in kColumns counted from zero, through which update() reads the cells back. They must
// change together with the columns.
constexpr int kConsignCol = 5, kDocTypeCol = 6, kRunWeightCol = 7, kImfWeightCol = 8;

// A missing weight counts as 0.000 in cells and totals, and three decimals are used throughout.
db::Decimal WeightOf(const db::Value& value) { return value.isNull() ? db::Decimal(0, 3) : value.asDecimal(3); }

// The first and the last of the run sheet days of the pairs read.
struct RunsheetDays {
    std::optional<db::DateTime> first, last;

    void add(const db::Value& value) {
        if (value.isNull()) return;
        const db::DateTime day = value.asDateTime().dateOnly();
        // Year, month and day are compared in that order, so 31 January comes before 1 February of
        // the same year. The first day added sets both ends, so first and last are either both set
        // or both empty.
        const auto key = [](const db::DateTime& d) { return std::tuple(d.year, d.month, d.day); };
        if (!first || key(day) < key(*first)) first = day;
        if (!last || key(*last) < key(day)) last = day;
    }
};

} // namespace

frmWeightMismatch::frmWeightMismatch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : RunsheetPeriodScreen(app, printers, std::move(programFolder), "frmWeightMismatch"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblType(add<ui::Label>("lblType")),
      cboType(add<ui::ComboBox>("cboType")),
      lblWgtOpt(add<ui::Label>("lblWgtOpt")),
      cboWgtOpt(add<ui::ComboBox>("cboWgtOpt")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    rowCommands({&cmdExcel, &cmdUpdate});
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        cboType.clear();
        for (const Direction& direction : kDirections) cboType.addItem(direction.entry);
        cboWgtOpt.clear();
        for (const char* comparison : kComparisons) cboWgtOpt.addItem(comparison);
        // The comparison starts on ">=", while no direction is selected; until one is picked,
        // show() compares nothing.
        cboWgtOpt.setListIndex(0);
        GridAlignment();
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdProcess.onClick = [this] { process(); };
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdUpdate.onClick = [this] { update(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmWeightMismatch::build() {
    setCaption("Runsheet Vs Incoming Manifest Weight Mismatch");
    fixSizeCentred(15000, 8400);
    lblHeading.setCaption("Runsheet Vs Incoming Manifest Weight Mismatch Report");
    lblHeading.setFontBold(true);
    lblHeading.move(3600, 120, 7800, 360);
    const std::array<RowFilter, 6> filters = {{{lblFromDate, "From Date", dtpFromDate},
                                               {lblToDate, "To Date", dtpToDate},
                                               {lblOrigin, "Origin", cboOrigin},
                                               {lblType, "Option", cboType},
                                               {lblWgtOpt, "Wgt Option", cboWgtOpt},
                                               {lblWeight, "Weight Diff", txtWeight}}};
    PlaceFilterRow(filters, {.left = 120, .step = 2460, .captionTop = 600, .captionWidth = 2340, .boxTop = 900});
    for (ui::ComboBox* list : {&cboOrigin, &cboType, &cboWgtOpt, &cboBranch}) list->setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    lblBranch.setCaption("Branch");
    lblBranch.move(2040, 1560, 900, 300);
    cboBranch.move(3000, 1500, 1800, 360);
    PlaceButtons(120, 1500, 1800, {&cmdProcess});
    cmdProcess.setCaption("&Process");
    PlaceButtons(5040, 1500, 1800, {&cmdShow, &cmdExcel, &cmdExit, &cmdUpdate});
    cmdUpdate.setCaption("&Update");
    msgGrid.move(120, 2100, 14640, 5880);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboOrigin, &cboType, &cboWgtOpt, &txtWeight, &cmdProcess, &cboBranch,
                     &cmdShow, &cmdExcel, &cmdExit, &cmdUpdate, &msgGrid});
}

void frmWeightMismatch::wireKeys() {
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    const auto enterMoves = [&](ui::Control& from, ui::Control& to) {
        OnKeyDown(from, {{ui::key::Return, [&to] { to.setFocus(); }}, toExit});
    };
    enterMoves(dtpFromDate, dtpToDate);
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { listPeriodOrigins(dtpFromDate, dtpToDate, cboOrigin); }}, toExit});
    enterMoves(cboOrigin, cboType);
    // Return goes on only once a direction is chosen, and then straight to the weight, passing
    // over the comparison, which already has a default.
    OnKeyDown(cboType,
              {choiceNeeded(ui::key::Return, cboType, "Select any one option", [this] { txtWeight.setFocus(); }),
               toExit});
    OnKeyDown(cboWgtOpt, {toExit});
    OnKeyDown(txtWeight, {{ui::key::Return,
                           [this] {
                               // A blank weight becomes 0 so that the box shows the limit the
                               // comparison will use.
                               if (Trim(txtWeight.text()).empty()) txtWeight.setText("0");
                               cmdProcess.setFocus();
                           }},
                          {ui::key::Escape,
                           [this] {
                               txtWeight.setText("");
                               cmdExit.setFocus();
                           }}});
    WireWeightBox(txtWeight);
    enterMoves(cboBranch, cmdShow);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdProcess, &cmdShow, &cmdExcel, &cmdUpdate, &msgGrid})
        OnKeyDown(*control, {toExit});
}

void frmWeightMismatch::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setVisible(true);
}

// Pairs the weights of the period and refills the branch list. Show reads what this leaves in
// IMF_TEMP, so a changed period takes effect there only after another Process.
void frmWeightMismatch::process() {
    if (!periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date")) return;
    guarded([this] {
        db::Command routine(*gMainConnection, kRoutine);
        routine.addInput("FromDate", db::Value::Kind::Text, DateText(dateOf(dtpFromDate), "yyyy-MM-dd"));
        routine.addInput("ToDate", db::Value::Kind::Text, DateText(dateOf(dtpToDate), "yyyy-MM-dd"));
        routine.execute();
        // Set only after the routine has run, so a failed run leaves the earlier period in place,
        // and before the branches are read, so trouble with that query does not lose it.
        processed_ = {dateOf(dtpFromDate), dateOf(dtpToDate)};
        if (!fillChoices(cboBranch, gMainConnection->query(kBranches)))
            app().msgBox("There is No Branch Details", ui::MsgIcon::Information);
    });
    cboBranch.setFocus();
}

void frmWeightMismatch::show() {
    GridAlignment();
    // "Different" is measured against zero: with "<>" a typed weight is replaced by 0, and each
    // pair whose weights differ at all is listed.
    if (Trim(txtWeight.text()).empty() || cboWgtOpt.listIndex() == kDifferent) txtWeight.setText("0");
    // Null when no direction is chosen. The pairs are then listed without a weight condition or
    // ordering, and the difference column stays blank.
    const Direction* direction = cboType.listIndex() < 0 ? nullptr : &kDirections[cboType.listIndex()];
    std::string sql = kPairs;
    db::Params params;
    if (!Trim(cboOrigin.text()).empty()) {
        sql += " AND ROrigin = ?";
        params.emplace_back(Trim(cboOrigin.text()));
    }
    if (!Trim(cboBranch.text()).empty()) {
        sql += " AND BranchCode = ?";
        params.emplace_back(Trim(cboBranch.text()));
    }
    if (direction) {
        const int comparison = cboWgtOpt.listIndex() < 0 ? 0 : cboWgtOpt.listIndex();
        // Only constant texts are joined into the statement; the weight itself is bound. This part
        // comes after the origin and branch conditions because it ends in ORDER BY. The first
        // direction with ">=" and 0.5 lists pairs at least 0.5 heavier on the run sheet, largest
        // difference first.
        sql += std::string(" AND ") + direction->difference + " " + kComparisons[comparison] + " ? ORDER BY " +
               direction->difference + " DESC";
        // Text that does not parse as a number is taken as 0.000.
        params.emplace_back(db::Decimal::tryParse(Trim(txtWeight.text())).value_or(db::Decimal(0, 3)));
    }
    guarded([&] {
        GridRows grid(msgGrid);
        db::Decimal runTotal(0, 3), imfTotal(0, 3);
        // The text is written into the room passed in and only viewed from there, so the room must
        // outlive the view and must not be shared by two cells of one row.
        const auto difference = [direction](const db::Decimal& run, const db::Decimal& imf, db::Decimal::TextRoom& room) {
            if (!direction) return std::string_view{};
            return (direction->runsheetFirst ? run - imf : imf - run).toChars(room);
        };
        // Each pair goes into the grid as it is read, its texts read in place
        // or made in these, so that no cell makes a string of its own.
        std::array<char, 12> number;
        DayTexts dates("dd-MM-yyyy");
        std::array<std::string, 5> made;
        std::array<db::Decimal::TextRoom, 3> weights;
        RunsheetDays days;
        readShow(msgGrid, sql, params, [&](const db::Row& pair) {
            days.add(pair.field(kRunsheetDate));
            const db::Decimal run = WeightOf(pair.field(kRunWeight)), imf = WeightOf(pair.field(kImfWeight));
            runTotal += run;
            imfTotal += imf;
            // Ten cells in the order of kColumns. The views may point into number, made and
            // weights, which the next pair overwrites, so each cell has a buffer of its own and
            // the row is added before the next is read.
            const std::string_view cells[] = {
                {number.data(), std::to_chars(number.data(), number.data() + number.size(), grid.row()).ptr},
                dates.of(pair.field(kRunsheetDate)),
                pair.field(kRunsheetNo).textView(made[0]),
                pair.field(kAreaCode).textView(made[1]),
                pair.field(kBranchCode).textView(made[2]),
                pair.field(kConNo).textView(made[3]),
                pair.field(kDocType).textView(made[4]),
                run.toChars(weights[0]),
                imf.toChars(weights[1]),
                difference(run, imf, weights[2])};
            grid.add(cells);
        });
        // A row above 1 means at least one pair was added; an empty result gets no totals.
        if (grid.row() > 1) {
            // One row is left blank before the totals. The totals row has a blank S No, by which
            // update() knows to leave it alone. Pairs of 2.500 and 2.000, then 1.000 and 1.500,
            // total 3.500 each with a difference of 0.000.
            grid.skip(1);
            grid.set({"", "", "", "", "", "", "", runTotal.toString(), imfTotal.toString(),
                      std::string(difference(runTotal, imfTotal, weights[2]))});
        }
        // The period paired, and the origin. Before any Process here the
        // pairs are of an earlier run, of the period their days span; with
        // no pair shown the pickers name it.
        db::Params kept = !processed_.empty() ? processed_
                          : days.first        ? db::Params{*days.first, *days.last}
                                              : db::Params{dateOf(dtpFromDate), dateOf(dtpToDate)};
        // The origin goes third, where excel() looks for it behind the two dates.
        kept.emplace_back(Trim(cboOrigin.text()));
        keepShown(std::move(kept));
    });
    msgGrid.setFocus();
}

void frmWeightMismatch::update() {
    // Until a Show has kept its values there is nothing in the grid to work from.
    if (shown().empty()) return;
    std::vector<WeightCorrection> corrections;
    for (int r = 1; r < msgGrid.rows(); ++r) {
        // Passes over the blank row and the totals, which would otherwise be taken for a
        // consignment.
        if (Trim(msgGrid.textMatrix(r, 0)).empty()) continue;
        const auto run = db::Decimal::tryParse(Trim(msgGrid.textMatrix(r, kRunWeightCol)));
        const auto imf = db::Decimal::tryParse(Trim(msgGrid.textMatrix(r, kImfWeightCol)));
        const ManifestTable* table = TableOf(msgGrid.textMatrix(r, kDocTypeCol));
        // Weights are only ever raised: 2.500 on the run sheet against 2.000 on the manifest is
        // corrected, the reverse is not, whichever direction is shown. A weight that does not
        // parse or a document type without a table also drops the row.
        if (!run || !imf || !(*run > *imf) || !table) continue;
        corrections.push_back(CorrectionOf(*table, *run, Trim(msgGrid.textMatrix(r, kConsignCol))));
    }
    if (corrections.empty()) {
        app().msgBox("There is No Weight to Update", ui::MsgIcon::Information);
        return;
    }
    // The number asked about is that of the qualifying grid rows, while the closing message counts
    // the manifest lines written; one consignment can have several lines. Any answer but Yes
    // writes nothing.
    if (app().msgBox("Are You Sure to Update the Weight of " + std::to_string(corrections.size()) + " Consignments",
                     ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        cmdExit.setFocus();
        return;
    }
    long long written = 0;
    // The count is reported only if the whole write succeeds. The grid is not read again here, so
    // it goes on showing the earlier manifest weights.
    const bool done = guarded([&] { written = WriteWeightCorrections(corrections); });
    if (done)
        app().msgBox("Weight Updated on " + std::to_string(written) + " Manifest Lines", ui::MsgIcon::Information);
}

void frmWeightMismatch::excel() {
    // Title and file name take the period kept by Show ahead of the pickers, so they describe the
    // rows in the grid even after a date has been changed.
    const db::DateTime from = shownDate(0, dtpFromDate), to = shownDate(1, dtpToDate);
    const std::string origin = shown().size() > 2 ? shown()[2].asText() : Trim(cboOrigin.text());
    exportGrid("RS_IMF_Weight_Mis_Report_" + DateText(from, "ddMMMyy") + "_" + DateText(to, "ddMMMyy"), msgGrid,
               origin.empty() ? "Runsheet Weight Vs IMF Weight Mismatch Report"
                              : "Runsheet Weight Vs IMF Weight Mismatch Report - Origin: " + origin,
               "Runsheet From Date " + DateText(from, "dd-MMM-yy") + " To Date : " + DateText(to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
