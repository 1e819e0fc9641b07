// Tables of the application shell and of the server routines it provides:
// the month's tax rates, the deletion log, the barcode DRS number of each
// PC, the out and in times of run sheets, and in the administration
// database the run sheet number counter and the cargo rates.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;
constexpr DatabaseKind kAdmin = DatabaseKind::Admin;

} // namespace

void declareShellTables(Catalog& catalog) {
    // Rates as stored, in percent; the row with the latest EffectDate applies.
    catalog.add(Table{"GST_Master",
                      kMonthly,
                      {dateColumn("EffectDate").required(), decimalColumn("IGST", 6, 2),
                       decimalColumn("CGST", 6, 2), decimalColumn("SGST", 6, 2)},
                      {"EffectDate"},
                      {}});
    catalog.add(Table{"ServiceTax",
                      kMonthly,
                      {dateColumn("EffectDate").required(), decimalColumn("TaxRate", 6, 2),
                       decimalColumn("SBC_TaxRate", 6, 2), decimalColumn("KKC_TaxRate", 6, 2)},
                      {"EffectDate"},
                      {}});

    // Written only by SP_DeleteConNo.
    catalog.add(Table{"tab_Deleted",
                      kMonthly,
                      {identityColumn("Transno"), dateColumn("EntryDate"), textColumn("origin", 10),
                       bigintColumn("ConsignmentNo"), textColumn("EntryType", 40), textColumn("Remarks", 30),
                       textColumn("MachineId", 20), textColumn("CreateUser", 30), dateTimeColumn("CreateDate")},
                      {},
                      {}});

    // The last barcode DRS number each PC printed (BAR_DRSNO_INSERT).
    catalog.add(Table{"BAR_DRSNO_MASTER",
                      kMonthly,
                      {textColumn("SYSTEM_ID", 30).required(), bigintColumn("DRSNO"), textColumn("BranchCode", 15),
                       dateTimeColumn("ModiDate")},
                      {"SYSTEM_ID"},
                      {}});

    // Barcode DRS numbers that a page lost when it was reprinted on another
    // sheet of the pre-printed stationery; the last two columns stay empty.
    catalog.add(Table{"TBL_MISSING_BAR_DRSNO",
                      kMonthly,
                      {identityColumn("TranId"), dateColumn("TranDate"), bigintColumn("DRSNo"),
                       textColumn("Branch", 15), textColumn("System_Id", 30), textColumn("CreateUser", 30),
                       dateTimeColumn("CreateDate"), textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                      {},
                      {}});

    // Pages of pre-printed run sheets reprinted on a new sheet, with the new
    // sheet's number; the last two columns are for a later transfer.
    catalog.add(Table{"TBL_REPRINT_DRS_DETAILS",
                      kMonthly,
                      {dateColumn("RunsheetDate"), integerColumn("RunsheetNo"), integerColumn("PageNo"),
                       bigintColumn("Bar_RSNo"), textColumn("BranchCode", 15), textColumn("CreateUser", 30),
                       dateTimeColumn("CreateDate"), integerColumn("Transfer_Status"), dateTimeColumn("Transfer_Date")},
                      {},
                      {}});

    // A run sheet's out and in times (SP_DRS_SCANTIME_INSERT).
    catalog.add(Table{"TBL_DRS_TIME_DETAILS",
                      kMonthly,
                      {dateColumn("RS_DATE").required(), integerColumn("RUNSHEETNO").required(),
                       dateTimeColumn("OUTTIME"), dateTimeColumn("INTIME"), integerColumn("TOT_DOCS"),
                       integerColumn("TOT_NDOCS"), integerColumn("PAGES"), textColumn("ENTRYTYPE", 10),
                       textColumn("CreateUser", 30), dateTimeColumn("CreateDate"), textColumn("ModiUser", 30),
                       dateTimeColumn("ModiDate")},
                      {"RS_DATE", "RUNSHEETNO"},
                      {}});

    // The last run sheet number handed out on any PC in any month; one row.
    catalog.add(Table{"RunsheetNoCounter",
                      kAdmin,
                      {integerColumn("CounterId").required(), integerColumn("LastRunsheetNo").required()},
                      {"CounterId"},
                      {}});

    // The cargo rate per whole kilogram from each EffectDate on.
    catalog.add(Table{"CargoRateMaster",
                      kAdmin,
                      {dateColumn("EffectDate").required(), decimalColumn("Rate", 12, 2).required()},
                      {"EffectDate"},
                      {}});
}

} // namespace despatchly::server
