#pragma once

#include "platform/db/sql_function.h"
#include "server/schema/table.h"

#include <string>
#include <string_view>
#include <vector>

namespace despatchly::server {

// Every table and view of the station, each declared once. A new table goes
// into the declaration file of its subsystem (schema/*_tables.cpp), whose
// declare function catalog.cpp calls.
class Catalog {
public:
    void add(Table table);
    // A work table: a routine clears and fills it again, the rows of one run
    // of the program, for each report it makes. Its declaration names the
    // PC's column (routines and peers name the rows by the PC) and an index
    // that starts with RunKey; the two columns every work table ends with
    // are added here: RunKey, the run that filled the row (CLIENT_RUN()),
    // and FilledAt, when (server/routines/work_rows.h).
    void addWorkTable(Table table);
    void add(View view);
    // A function every database of the station offers its statements and
    // views.
    void add(db::SqlFunction function);

    std::vector<const Table*> tables(DatabaseKind database) const;
    std::vector<const View*> views(DatabaseKind database) const;
    const Table* findTable(std::string_view name) const;
    const std::vector<db::SqlFunction>& functions() const { return functions_; }
    const std::vector<std::string>& workTables() const { return workTables_; }

private:
    std::vector<Table> tables_;
    std::vector<View> views_;
    std::vector<db::SqlFunction> functions_;
    std::vector<std::string> workTables_;
};

const Catalog& catalog();

// The declaration files.
void declareAdminTables(Catalog& catalog);
void declareMasterTables(Catalog& catalog);
void declareRunsheetTables(Catalog& catalog);
void declareShellTables(Catalog& catalog);
// After the masters, so the masters' own declarations of the lists' tables
// win.
void declareManifestTables(Catalog& catalog);
void declareNonDeliveryTables(Catalog& catalog);
void declareReceivingTables(Catalog& catalog);
void declareInvoiceTables(Catalog& catalog);
void declarePodTables(Catalog& catalog);
void declarePendingTables(Catalog& catalog);
void declareClosingTables(Catalog& catalog);
void declareCargoTables(Catalog& catalog);

// The seventeen rights columns of LoginMaster, in the order login reads them.
const std::vector<std::string>& userRightColumns();

} // namespace despatchly::server
