/*
 * Builds the process's one schema catalog on first use and answers look-ups from it. The declare
 * functions fill a local Catalog through its add methods, which stop on a repeated table name, and
 * the result is then held const. Look-ups hand out pointers into the catalog's own vectors, so a
 * later add to the same catalog can leave them dangling.
 */
#include "server/schema/catalog.h"

#include <algorithm>
#include <stdexcept>
#include <strings.h>

namespace despatchly::server {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because strncasecmp takes one length for both, and a
    // string_view need not end in a zero byte.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

Catalog build() {
    Catalog c;
    declareAdminTables(c);
    declareMasterTables(c);
    declareRunsheetTables(c);
    declareShellTables(c);
    declareManifestTables(c);
    declareNonDeliveryTables(c);
    declareReceivingTables(c);
    declareInvoiceTables(c);
    declarePodTables(c);
    declarePendingTables(c);
    declareClosingTables(c);
    declareCargoTables(c);
    return c;
}

} // namespace

void Catalog::add(Table table) {
    if (findTable(table.name))
        throw std::logic_error("table " + table.name + " is declared twice");
    tables_.push_back(std::move(table));
}

void Catalog::addWorkTable(Table table) {
    table.columns.push_back(textColumn("RunKey", 32).required());
    table.columns.push_back(dateTimeColumn("FilledAt").required());
    // An index on {"RunKey", "Bk_Date"} passes, one on {"Bk_Date", "RunKey"} does not. Unlike
    // table names, the column must match in case.
    const bool readByRun = std::ranges::any_of(table.indexes, [](const std::vector<std::string>& index) {
        return !index.empty() && index.front() == "RunKey";
    });
    if (!readByRun)
        throw std::logic_error("work table " + table.name + " has no index that starts with RunKey");
    // Copied before the next line moves the table away.
    workTables_.push_back(table.name);
    add(std::move(table));
}

void Catalog::add(View view) { views_.push_back(std::move(view)); }

void Catalog::add(db::SqlFunction function) { functions_.push_back(std::move(function)); }

std::vector<const Table*> Catalog::tables(DatabaseKind database) const {
    std::vector<const Table*> out;
    for (const Table& t : tables_)
        if (t.database == database)
            out.push_back(&t);
    return out;
}

std::vector<const View*> Catalog::views(DatabaseKind database) const {
    std::vector<const View*> out;
    for (const View& v : views_)
        if (v.database == database)
            out.push_back(&v);
    return out;
}

const Table* Catalog::findTable(std::string_view name) const {
    for (const Table& t : tables_)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

const Catalog& catalog() {
    static const Catalog c = build();
    return c;
}

} // namespace despatchly::server
