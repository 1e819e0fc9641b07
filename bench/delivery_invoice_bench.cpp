// Times Show of the delivery-expense invoice screen, opened from its menu
// item, over a month of 20 000 delivered run sheet lines (half of them with
// an incoming manifest weight) with a dozen of 40 origins ticked, against
// the same statements (the work table's refill and its distinct rows) run
// through the engine's own API; prints the ratio.
//
//   DESPATCHLY_TEST_DB=sqlite   delivery_invoice_bench [--lines N]
//   DESPATCHLY_TEST_DB=postgres delivery_invoice_bench  (with the test server's variables)

#include "invoices/frm_delvy_exp_invoice.h"
#include "invoices/invoice_screens.h"
#include "platform/db/connection.h"
#include "platform/db/statement_text.h"
#include "platform/ui/keys.h"
#include "report_station.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace despatchly;
using namespace std::chrono;
using despatchly::testing::ReportStation;

constexpr int kOrigins = 40;
constexpr int kTicked = 12;
constexpr int kDays = 31;

db::DateTime dateOf(int day) { return db::DateTime::date(2025, 1, day); }
std::string originCode(int o) { return "O" + std::to_string(o + 10); }

void fill(db::Connection& c, db::Connection& admin, int lines) {
    admin.execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {db::DateTime::date(2024, 4, 1)});
    c.BeginTrans();
    for (int o = 0; o < kOrigins; ++o)
        c.execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES (?, ?, 'SOUTH')",
                  {originCode(o), "CITY " + std::to_string(o)});
    const int perDay = lines / kDays;
    for (int day = 1; day <= kDays; ++day) {
        c.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ReasonCode, "
                  "CARGO_INV_STATUS, Weight, NoOfPcs) "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT ?, ?, 'O' || CAST(i % 40 + 10 AS TEXT), ? + i, 'DE', 0, 0.3 + (i % 50) * 0.1, 1 FROM n",
                  {perDay, day, dateOf(day), day * 100000LL});
        c.execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, "
                  "SerialNo) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "SELECT ?, ?, 0.5 + (i % 30) * 0.1, 'ZNP', 'O' || CAST(i % 40 + 10 AS TEXT), ? + i, i FROM n "
                  "WHERE i % 2 = 0",
                  {perDay, dateOf(day), day, day * 100000LL});
    }
    c.CommitTrans();
}

// The statements of Show, with the PC's name written in.
const std::vector<std::string> kRefill = {
    "DELETE FROM TMP_TBL_DRS_CARGO_DETAILS WHERE MACHINE_NAME = 'BENCH-PC'",
    "INSERT INTO TMP_TBL_DRS_CARGO_DETAILS (MACHINE_NAME, CONNO, IMF_WEIGHT, RUNSHEETDATE, RUNSHEETNO, NOOFPCS, "
    "REGION) SELECT 'BENCH-PC', trim(r.Origin) || CAST(r.ConsignmentNo AS TEXT), "
    "COALESCE((SELECT MAX(m.Weight) FROM VW_IMF_DOC_HOTC_DETAILS m WHERE m.Origin = r.Origin "
    "AND m.ConsignmentNo = r.ConsignmentNo), r.Weight, 0), r.RunsheetDate, r.RunsheetNo, COALESCE(r.NoOfPcs, 1), "
    "c.Region FROM RunsheetDetails r LEFT JOIN CityMaster c ON c.CityCode = r.Origin WHERE r.ReasonCode = 'DE' "
    "AND COALESCE(r.CARGO_INV_STATUS, 0) = 0 AND r.RunsheetNo > 0 AND r.RunsheetDate >= '2025-01-01' "
    "AND r.RunsheetDate <= '2025-01-31'"};
std::string DistinctRows() {
    std::string sql = "SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT, NOOFPCS, REGION "
                      "FROM TMP_TBL_DRS_CARGO_DETAILS WHERE MACHINE_NAME = 'BENCH-PC' AND IMF_WEIGHT >= 0.500 "
                      "AND SUBSTR(CONNO, 1, 3) IN (";
    for (int o = 0; o < kTicked; ++o) sql += (o ? ", '" : "'") + originCode(o) + "'";
    return sql + ") ORDER BY RUNSHEETDATE, CONNO";
}

double timed(const std::function<void()>& work) {
    const auto start = steady_clock::now();
    work();
    return duration<double>(steady_clock::now() - start).count();
}

class RawEngine {
public:
    virtual ~RawEngine() = default;
    // Runs `sql` and reads every row.
    virtual void run(const std::string& sql) = 0;
};

class RawSqlite : public RawEngine {
public:
    explicit RawSqlite(const despatchly::testing::TestStation& station) {
        const auto file = station.settings().dataDir / (std::string(despatchly::testing::kTestMonth) + ".db");
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~RawSqlite() override { sqlite3_close(db_); }
    void run(const std::string& sql) override {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        int step;
        while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

class RawPostgres : public RawEngine {
public:
    explicit RawPostgres(const despatchly::testing::TestStation& station) {
        const db::ServerSettings& s = station.settings();
        const char* keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* vals[] = {s.host.c_str(),     s.port.c_str(),     s.user.c_str(),
                              s.password.c_str(), s.database.c_str(), nullptr};
        conn_ = PQconnectdbParams(keys, vals, 0);
        if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
        run("SELECT set_config('search_path', '" + db::schemaNameOf(despatchly::testing::kTestMonth) +
            ", public', false)");
    }
    ~RawPostgres() override { PQfinish(conn_); }
    void run(const std::string& sql) override {
        PGresult* r = PQexec(conn_, sql.c_str());
        const ExecStatusType status = PQresultStatus(r);
        PQclear(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(conn_));
    }

private:
    PGconn* conn_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    int lines = 20000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lines") == 0) lines = std::atoi(argv[i + 1]);
    ReportStation station;
    common::gAdminConnection = station.station.openAdmin();
    common::gDrsPrefix = "DZNP";
    invoices::RegisterInvoiceScreens();
    const bool postgres = station.station.engine() == db::Engine::Postgres;
    std::printf("engine %s, %d lines, %d of %d origins\n", postgres ? "postgres" : "sqlite", lines, kTicked, kOrigins);
    std::printf("fill: %.2f s\n", timed([&] { fill(*common::gMainConnection, *common::gAdminConnection, lines); }));
    std::unique_ptr<RawEngine> raw;
    if (postgres)
        raw = std::make_unique<RawPostgres>(station.station);
    else
        raw = std::make_unique<RawSqlite>(station.station);

    auto& driver = station.driver;
    double show = 0;
    int rows = 0;
    station.openFromMenu("mnu_delvy_Inv_generate", "frmDelvyExpInvoice", [&](ui::Form& form) {
        auto& screen = static_cast<invoices::frmDelvyExpInvoice&>(form);
        screen.dtpFromDate.setValue(ReportStation::At(local_days{year{2025} / 1 / 1}));
        screen.dtpToDate.setValue(ReportStation::At(local_days{year{2025} / 1 / 31}));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        screen.cboType.setText("Incoming");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        for (int i = 0; i < kTicked; ++i) screen.lstDestn.setSelected(i, true);
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.click("cmdShow");  // warm the caches
        show = timed([&] { driver.click("cmdShow"); });
        rows = screen.GridRowCount;
    });
    const std::string distinct = DistinctRows();
    const double statements = timed([&] {
        for (const std::string& sql : kRefill) raw->run(sql);
        raw->run(distinct);
    });
    std::printf("Show: %d rows in %.3f s, statements %.3f s: %.1fx\n", rows, show, statements, show / statements);
    return 0;
}
