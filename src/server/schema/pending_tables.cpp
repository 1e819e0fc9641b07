// The post card tables of every monthly database: the reasons a post card
// gives, the register of post cards and the work table of their counts.

#include "server/schema/catalog.h"

#include <utility>

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// The stamps of these tables are the PC clock's text, as the screens write it.
void addTextStamps(Table& table) {
    table.columns.push_back(textColumn("CreateUser", 30));
    table.columns.push_back(textColumn("CreateDate", 25));
    table.columns.push_back(textColumn("ModiUser", 30));
    table.columns.push_back(textColumn("ModiDate", 25));
}

} // namespace

void declarePendingTables(Catalog& catalog) {
    Table reason{"PostCardReasonMaster",
                 kMonthly,
                 {textColumn("ReasonCode", 10).required(), textColumn("ReasonName", 30).required()},
                 {"ReasonCode"},
                 {}};
    addTextStamps(reason);
    catalog.add(std::move(reason));

    // Nothing keeps a consignment to one card a date: each card has its own id.
    Table entry{"PostCardEntry",
                kMonthly,
                {identityColumn("PostCardId"), dateColumn("EntryDate").required(), textColumn("ConsignmentNo", 30),
                 textColumn("Orgin", 30), textColumn("BranchCode", 15), textColumn("PostCardReason", 30),
                 textColumn("NonDeliveryReason", 30)},
                {},
                {},
                {{"EntryDate"}}};
    addTextStamps(entry);
    catalog.add(std::move(entry));

    // The counts of a period by reason, one set of rows a run.
    catalog.addWorkTable(Table{"PostcardEntryCount_temp",
                      kMonthly,
                      {textColumn("PCName", 50).required(), textColumn("Reason", 30), integerColumn("Locals"),
                       integerColumn("Others")},
                      {},
                      {},
                      {{"RunKey"}}});
}

} // namespace despatchly::server
