// The cargo billing of a monthly database: each branch's rates per
// kilogram, the daily cargo register, the work table the cargo calculation
// fills, and the classifications that decide a consignment's rate set.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

} // namespace

void declareCargoTables(Catalog& catalog) {
    // One row per branch: its rate type ("Local", "Others", "Both" or empty)
    // and the delivery, service and transport rates of each rate set.
    catalog.add(Table{"CargoMaster",
                      kMonthly,
                      {textColumn("BranchCode", 15).required(), textColumn("BranchName", 50), textColumn("Type", 10),
                       realColumn("LocalDelivery"), realColumn("LocalService"), realColumn("LocalTransport"),
                       realColumn("OtherDelivery"), realColumn("OtherService"), realColumn("OtherTransport")},
                      {"BranchCode"},
                      {}});

    // The daily cargo register: one priced consignment of a branch and run
    // sheet date (CType 0 local rates, 1 other rates); InvoiceStatus 1 once
    // a cargo invoice covers it.
    catalog.add(Table{"Cargo_Cumulative_Report",
                      kMonthly,
                      {textColumn("BranchCode", 15).required(), dateColumn("CargoDate").required(),
                       realColumn("Weight"), textColumn("Origin", 10).required(),
                       bigintColumn("ConsignmentNo").required(), integerColumn("CType"), realColumn("Delivery"),
                       realColumn("Service"), realColumn("Transport"), realColumn("Total"),
                       integerColumn("InvoiceStatus").required().defaultsTo("0"), bigintColumn("InvoiceNo")},
                      {"BranchCode", "CargoDate", "Origin", "ConsignmentNo"},
                      {}});

    // The consignments of a branch and day to price, as the cargo
    // calculation lists them for the run that asked (on the PC MACHINE_NAME).
    catalog.addWorkTable(Table{"cargo_temp",
                      kMonthly,
                      {textColumn("MACHINE_NAME", 50).required(), textColumn("origin", 10),
                       bigintColumn("ConsignmentNo"), decimalColumn("Weight", 10, 3), textColumn("CargoType", 10)},
                      {},
                      {},
                      {{"RunKey"}}});

    // Every branch's consignments of a day to price, of one rate set, as
    // the cargo calculation by rate type lists them for the run that asked.
    catalog.addWorkTable(Table{"cargo_Calc_temp",
                      kMonthly,
                      {textColumn("MACHINE_NAME", 50).required(), textColumn("origin", 10),
                       bigintColumn("ConsignmentNo"), decimalColumn("Weight", 10, 3), textColumn("BranchCode", 15),
                       textColumn("CargoType", 10)},
                      {},
                      {},
                      {{"RunKey"}}});

    // Which rate set ("Local" or "Others") applies to a branch's delivery
    // area; an area code is mapped under one branch at most.
    catalog.add(Table{"Cargo_Area_Mapping",
                      kMonthly,
                      {textColumn("BranchCode", 15).required(), textColumn("AreaCode", 10).required(),
                       textColumn("AreaName", 30), textColumn("CargoType", 10), boolColumn("ActiveStatus")},
                      {"BranchCode", "AreaCode"},
                      {{"AreaCode"}}});

    // The origins whose parcel manifest lines count as cargo destinations
    // of a day.
    catalog.add(Table{"Cargo_Destination",
                      kMonthly,
                      {dateColumn("EntryDate").required(), textColumn("Origin", 10).required()},
                      {"EntryDate", "Origin"},
                      {}});

    // The older cargo invoices: header, particulars lines and tax, charge
    // and discount lines, each addressed by number, date and type ("Incoming"
    // or "Outgoing"); Status 1 once deleted.
    const auto invoiceKey = [] {
        return std::vector<Column>{textColumn("InvoiceNo", 25).required(), dateColumn("InvoiceDate").required(),
                                   textColumn("Type", 10).required()};
    };
    Table header{"tblCargoInvoice",
                 kMonthly,
                 {textColumn("InvoiceNo", 25).required(), dateColumn("InvoiceDate").required(),
                  textColumn("InvoiceFrom", 50), textColumn("InvoiceTo", 50), realColumn("Weight"),
                  dateColumn("FromDate"), dateColumn("ToDate"), textColumn("Type", 10).required(),
                  decimalColumn("GrandTotal", 14, 2), integerColumn("Status").required().defaultsTo("0")},
                 {},
                 {},
                 {{"InvoiceNo", "Type"}}};
    catalog.add(std::move(header));
    Table particulars{"tblCargoInvoice_Particulars", kMonthly, invoiceKey(), {}, {}, {{"InvoiceNo", "Type"}}};
    for (Column column : {textColumn("Particulars", 200), realColumn("Weight"), decimalColumn("Charge", 14, 2),
                          integerColumn("Status").required().defaultsTo("0")})
        particulars.columns.push_back(std::move(column));
    catalog.add(std::move(particulars));
    Table tcd{"tblCargoInvoice_TCD", kMonthly, invoiceKey(), {}, {}, {{"InvoiceNo", "Type"}}};
    for (Column column : {textColumn("TCD", 100), decimalColumn("Percentage", 14, 2), decimalColumn("Amount", 14, 2),
                          integerColumn("Status").required().defaultsTo("0")})
        tcd.columns.push_back(std::move(column));
    catalog.add(std::move(tcd));

    // An invoice's opening balance and its receipts.
    catalog.add(Table{"tblCargoInvoiceReceipt",
                      kMonthly,
                      {textColumn("InvoiceNo", 25).required(), dateColumn("ReceiptDate"),
                       decimalColumn("BalanceAmount", 14, 2), decimalColumn("Amount", 14, 2).defaultsTo("0"),
                       textColumn("Type", 10)},
                      {},
                      {},
                      {{"InvoiceNo"}}});

    // The number the next "Incoming" cargo invoice gets; one row.
    catalog.add(Table{"Cargo_InvoiceNo_Master", kMonthly, {bigintColumn("InvoiceNo")}, {}, {}, {}, {"1"}});

    // The origins whose cargo is always priced at the other rates.
    catalog.add(Table{"CargoOtherDestination",
                      kMonthly,
                      {textColumn("Origin", 10).required(), textColumn("CargoType", 10)},
                      {"Origin"},
                      {}});
}

} // namespace despatchly::server
