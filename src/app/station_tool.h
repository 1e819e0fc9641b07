#pragma once

#include "app/demo_month.h"
#include "platform/db/value.h"
#include "platform/ui/clock.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace despatchly::app {

// The station database tool: creates a station's databases, loads its base
// and master tables from CSV files and exports them again. Returns the
// process exit code; messages go to out and err, `in` is standard input.
//
//   despatchly-station create-admin                       [options]
//   despatchly-station create-month MONTH                 [options]   MONTH: 2025-01 or JAN25
//   despatchly-station load FILE... [--month MONTH] [--replace] [options]
//   despatchly-station export TABLE FILE [--month MONTH]  [options]
//   despatchly-station demo [--password-stdin | --password PASSWORD] [--busy | --masters-only] [--main-office] [options]
//
// The demo users' password is read from standard input (--password-stdin),
// else from the environment variable DESPATCHLY_DEMO_PASSWORD, else from
// --password (seen by anyone who lists the processes), else "DEMO123". The
// demo fills this month up to today with a quiet station's work (--busy: a
// month of 200 000 run sheet lines, --masters-only: none); --main-office
// makes it a main office.
//
// Options: --engine sqlite|postgres, --data-dir DIR (SQLite), --host, --port,
// --user, --database (PostgreSQL; the password is read from the environment
// variable DESPATCHLY_DB_PASSWORD), --station CODE, --replace.
//
// The demo's today is the day `clock` reads, worked up to its time.
int runStationTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const ui::Clock& clock = ui::SystemClock());

// One table of the demo station and its rows, as a CSV text.
struct DemoTable {
    std::string table;
    std::string csv;
};
// `monthDay`: a day of the demo's month, whose COD master holds the COD
// consignments of each of its days for a month of `size`.
std::vector<DemoTable> demoTables(const std::string& monthDatabase, const std::string& password,
                                  const db::DateTime& monthDay, const DemoMonthSize& size);
// The demo station's settings file: the firm's billing and accounts
// contacts that the cargo invoices print; a main office's says so.
std::string demoStationSettings(bool mainOffice);

} // namespace despatchly::app
