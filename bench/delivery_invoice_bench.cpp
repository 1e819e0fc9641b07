// Times Show of the delivery-expense invoice screen, opened from its menu
// item, over a month of 20 000 delivered run sheet lines (half of them with
// an incoming manifest weight) with a dozen of 40 origins ticked, and
// "&Inv Create" for ten origins after their Show, each against the same
// statements (the work table's refill and its distinct rows; per origin the
// GST number, the number series, the chargeable weights, the tax rates, the
// invoice row and the marks of its lines) run through the engine's own API;
// prints the ratios.
//
//   DESPATCHLY_TEST_DB=sqlite   delivery_invoice_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres delivery_invoice_bench  (with the test server's variables)

#include "bench_common.h"
#include "raw_engines.h"
#include "invoices/frm_delvy_exp_invoice.h"
#include "invoices/invoice_screens.h"
#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "platform/ui/keys.h"
#include "report_station.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

// Fills a month of delivered lines, drives the invoice screen from its menu item by keys and
// clicks, then runs hand-written SQL for the same work on a raw connection, so that each ratio is
// screen time over engine time. Show is timed on its second click, after a first one has warmed
// the caches. The grid lines read before Inv Create are kept, and they later supply the values for
// the raw side's marks. The two sides share one database, so what the screen has marked must be
// unmarked before the raw marks run.
constexpr int kOrigins = 40;
constexpr int kTicked = 12;
constexpr int kInvoiced = 10;
constexpr int kDays = 31;

using bench::JanuaryDate;
// Gives O10 to O49 for 0 to 39. The codes must stay three characters long, because SUBSTR(CONNO,
// 1, 3) and the comparison in main cut exactly that much. The SQL in fill builds the same codes
// with i % 40 + 10, so kOrigins and that 40 have to change together.
std::string originCode(int o) { return "O" + std::to_string(o + 10); }

void fill(db::Connection& c, db::Connection& admin, int lines) {
    admin.execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {db::DateTime::date(2024, 4, 1)});
    admin.execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) "
                  "VALUES ('MO', 'CARGO-INVOICE', 1001, 999999)");
    c.execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
              {db::DateTime::date(2017, 7, 1)});
    c.BeginTrans();
    for (int o = 0; o < kOrigins; ++o)
        c.execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES (?, ?, 'SOUTH')",
                  {originCode(o), "CITY " + std::to_string(o)});
    // 20 000 lines give 645 a day and 19 995 in all, as the remainder is dropped. Under 31 lines
    // the share is 0, yet the recursive query still yields its first row, so each day gets one
    // line.
    const int perDay = lines / kDays;
    for (int day = 1; day <= kDays; ++day) {
        c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ReasonCode, "
                  "CARGO_INV_STATUS, Weight, NoOfPcs) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT ?, ?, 'O' || CAST(i % 40 + 10 AS TEXT), ? + i, 'DE', 0, 0.3 + (i % 50) * 0.1, 1 FROM n",
                  {perDay, day, JanuaryDate(day), day * 100000LL});
        c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
                  "SerialNo) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT ?, ?, 0.5 + (i % 30) * 0.1, 'ZNP', 'O' || CAST(i % 40 + 10 AS TEXT), ? + i, i FROM n "
                  "WHERE i % 2 = 0",
                  {perDay, JanuaryDate(day), day, day * 100000LL});
    }
    c.CommitTrans();
}

// The statements of Show, with the PC's name and the run's key written in.
const std::vector<std::string> kRefill = {
    "DELETE FROM TMP_TBL_DRS_CARGO_DETAILS WHERE RunKey = 'BENCH-RUN'",
    "INSERT INTO TMP_TBL_DRS_CARGO_DETAILS (MACHINE_NAME, RunKey, FilledAt, CONNO, IMF_WEIGHT, RUNSHEETDATE, "
    "RUNSHEETNO, NOOFPCS, REGION) SELECT 'BENCH-PC', 'BENCH-RUN', CURRENT_TIMESTAMP, trim(r.Origin) || CAST(r.ConsignmentNo AS TEXT), "
    "COALESCE((SELECT MAX(m.Weight) FROM VW_IMF_DOC_HOTC_DETAILS m WHERE m.Origin = r.Origin "
    "AND m.ConsignmentNo = r.ConsignmentNo), r.Weight, 0), r.RunsheetDate, r.RunsheetNo, COALESCE(r.NoOfPcs, 1), "
    "c.Region FROM RunsheetDetails r LEFT JOIN CityMaster c ON c.CityCode = r.Origin WHERE r.ReasonCode = 'DE' "
    "AND COALESCE(r.CARGO_INV_STATUS, 0) = 0 AND r.RunsheetNo > 0 AND r.RunsheetDate >= '2025-01-01' "
    "AND r.RunsheetDate <= '2025-01-31'"};
// Writes the first `origins` codes into the IN list: 2 gives ('O10', 'O11'). It reads the rows
// stored under BENCH-RUN, so kRefill has to run before it.
std::string DistinctRows(int origins) {
    std::string sql = "SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT, NOOFPCS, REGION "
                      "FROM TMP_TBL_DRS_CARGO_DETAILS WHERE RunKey = 'BENCH-RUN' AND IMF_WEIGHT >= 0.500 "
                      "AND SUBSTR(CONNO, 1, 3) IN (";
    for (int o = 0; o < origins; ++o) sql += (o ? ", '" : "'") + originCode(o) + "'";
    return sql + ") ORDER BY RUNSHEETDATE, CONNO";
}

// One origin's invoice, `admin` naming the administration tables' schema.
const std::vector<std::string> kPerOrigin = {
    "SELECT GST_ID FROM CityMaster WHERE CityCode = $1",
    "SELECT IMF_WEIGHT FROM (SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT, NOOFPCS, REGION "
    "FROM TMP_TBL_DRS_CARGO_DETAILS WHERE RunKey = 'BENCH-RUN' AND IMF_WEIGHT >= 0.500 "
    "AND SUBSTR(CONNO, 1, 3) = $1) w",
    "SELECT IGST, CGST, SGST FROM GST_Master WHERE EffectDate <= '2025-01-01' ORDER BY EffectDate DESC"};
// Raises the series and returns the new number in one statement. While LastNo is null, a StartNo
// of 1001 gives 1000 + 1 = 1001, and the next call gives 1002. main runs it for its cost and does
// not use the number.
std::string TakeNumber(const std::string& admin) {
    return "UPDATE " + admin + "NumberSeriesMaster SET LastNo = COALESCE(LastNo, StartNo - 1) + 1 "
           "WHERE BranchCode = 'MO' AND SeriesName = 'CARGO-INVOICE' RETURNING LastNo";
}
// Only the invoice number and the origin are bound. The amounts are fixed and add up: 100 plus 9
// and 9 of tax makes 118.
std::string WriteInvoice(const std::string& admin) {
    return "INSERT INTO " + admin + "TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, INV_DBMONTH, "
           "FROM_DATE, TO_DATE, INV_AMOUNT, CGST_TAX_RATE, CGST_TAX_AMT, SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, "
           "ACTIVE_STATUS, CREATE_USER, CREATE_DATE, CREATE_MACHINE, Destination, GST_ID, IGST_STATUS, IGST_RATE, "
           "IGST_AMT) VALUES ('2025-02-01', $1, '2025-02-01', $2, 'ZNPJAN25', '2025-01-01', '2025-01-31', 100, 9, "
           "9, 9, 9, 118, 1, 'BENCH', '2025-02-01 10:00:00', 'BENCH-PC', 'CITY', '', 0, 0, 0)";
}
// Finds one line by date, run sheet, origin and number, and once more by the joined text in $8:
// O10 and 100040 against O10100040. A line whose status is already 1 does not match, so a second
// run changes nothing until the marks are cleared.
constexpr const char* kMarkLine =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = 1, INV_NO = $1, INV_DATE = '2025-02-01', DELVY_AMOUNT = $2, "
    "CARGO_WGT = $3 WHERE ReasonCode = 'DE' AND Origin NOT IN ('ZNP', 'COD', 'PRO', 'PRD') "
    "AND COALESCE(CARGO_INV_STATUS, 0) = 0 AND RunsheetDate = $4 AND RunsheetNo = $5 AND Origin = $6 "
    "AND ConsignmentNo = $7 AND trim(Origin) || CAST(ConsignmentNo AS TEXT) = $8";

// January's incoming deliveries of the first `origins` origins, entered as a
// user does, then Show.
void showOrigins(ui::headless::Driver& driver, invoices::frmDelvyExpInvoice& screen, int origins) {
    // The dates are put straight into the controls; the Return presses after them let the screen's
    // own key handling run.
    screen.dtpFromDate.setValue(ReportStation::At(local_days{year{2025} / 1 / 1}));
    screen.dtpToDate.setValue(ReportStation::At(local_days{year{2025} / 1 / 31}));
    driver.focus("dtpFromDate");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    screen.cboType.setText("Incoming");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    // Ticks by position in the list, not by code.
    for (int i = 0; i < origins; ++i) screen.lstDestn.setSelected(i, true);
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.click("cmdShow");
}

// The delivery list's columns the marks read.
struct Line {
    // Kept as text because the raw engine takes its parameters as strings. The consignment still
    // has its origin in front, as in O10100040.
    std::string date, runsheet, consignment, weight, amount;
};

} // namespace

int main(int argc, char** argv) {
    int lines = 20000;
    bench::ParseSizes(argc, argv, {{"--lines", &lines}});
    ReportStation station;
    // fill is handed this connection below, so it must be open by then.
    common::gAdminConnection = station.station.openAdmin();
    common::gDrsPrefix = "DZNP";
    invoices::RegisterInvoiceScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d of %d origins\n", postgres ? "postgres" : "sqlite", lines, kTicked, kOrigins);
    std::printf("fill: %.2f s\n",
                bench::TimedSeconds([&] { fill(*common::gMainConnection, *common::gAdminConnection, lines); }));
    const std::unique_ptr<bench::RawEngine> raw = bench::OpenRawEngine(station.station);

    auto& driver = station.driver;
    double show = 0;
    int rows = 0;
    station.openFromMenu("mnu_delvy_Inv_generate", "frmDelvyExpInvoice", [&](ui::Form& form) {
        auto& screen = static_cast<invoices::frmDelvyExpInvoice&>(form);
        showOrigins(driver, screen, kTicked);  // warm the caches
        show = bench::TimedSeconds([&] { driver.click("cmdShow"); });
        rows = screen.GridRowCount;
    });
    // Built outside the timed block, so the string work is not charged to the engine.
    const std::string distinct = DistinctRows(kTicked);
    const double statements = bench::TimedSeconds([&] {
        for (const std::string& sql : kRefill) raw->run(sql);
        raw->run(distinct);
    });
    std::printf("Show: %d rows in %.3f s, statements %.3f s: %.1fx\n", rows, show, statements, show / statements);

    double create = 0;
    std::vector<Line> shownLines;
    station.openFromMenu("mnu_delvy_Inv_generate", "frmDelvyExpInvoice", [&](ui::Form& form) {
        auto& screen = static_cast<invoices::frmDelvyExpInvoice&>(form);
        showOrigins(driver, screen, kInvoiced);
        // The lines are copied before the create click. The run sheet cell loses its first four
        // characters, the length of the DZNP prefix set above, since kMarkLine compares the rest
        // with RunsheetNo; a shorter cell would make substr throw.
        for (int r = 0; r < screen.GridRowCount; ++r)
            shownLines.push_back({screen.CellGrid1.CellText(r, 1), screen.CellGrid1.CellText(r, 2).substr(4),
                             screen.CellGrid1.CellText(r, 3), screen.CellGrid1.CellText(r, 4),
                             screen.CellGrid1.CellText(r, 6)});
        // The answers are set ahead of the click, so the timed block holds the click alone.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        create = bench::TimedSeconds([&] { driver.click("cmdInvCreate"); });
    });
    // The same invoices again from the raw connection's own work-table rows.
    for (const std::string& sql : kRefill) raw->run(sql);
    // Takes off the marks left by the screen's create, because kMarkLine skips lines whose status
    // is not 0.
    raw->run("UPDATE RunsheetDetails SET CARGO_INV_STATUS = 0");
    const std::string admin = raw->adminPrefix();
    // A counter separate from the series: the first raw invoice is 500001, far above the series'
    // start at 1001.
    long long number = 500000;
    const double createStatements = bench::TimedSeconds([&] {
        // Each origin has its own transaction, so ten invoices cost ten commits.
        for (int o = 0; o < kInvoiced; ++o) {
            const std::string code = originCode(o);
            raw->run("BEGIN");
            // The code is bound only where the statement has a $1; the tax rate query has none and
            // gets an empty list.
            for (const std::string& sql : kPerOrigin) raw->run(sql, sql.find("$1") == std::string::npos
                                                                        ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{code});
            raw->run(TakeNumber(admin));
            raw->run(WriteInvoice(admin), {std::to_string(++number), code});
            // Every kept line is tested for every origin, and only those starting with its code
            // are marked, one UPDATE per line.
            for (const Line& line : shownLines)
                if (line.consignment.compare(0, 3, code) == 0)
                    raw->run(kMarkLine, {std::to_string(number), line.amount, line.weight, line.date, line.runsheet,
                                         code, line.consignment.substr(3), line.consignment});
            raw->run("COMMIT");
        }
    });
    std::printf("Inv Create: %d origins over %zu grid lines in %.3f s, statements %.3f s: %.1fx\n", kInvoiced,
                shownLines.size(), create, createStatements, create / createStatements);
    return 0;
}
