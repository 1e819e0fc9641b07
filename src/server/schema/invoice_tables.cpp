// The delivery-expense invoices: the cargo invoices and the register of
// statement reference numbers with each financial year's counter, in the
// administration database; the work tables the delivery-expense routines
// fill, in each monthly database.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kAdmin = DatabaseKind::Admin;
constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// The work tables keep each PC's rows apart: a routine replaces only the
// rows of the PC that runs it (CLIENT_HOST()), and readers name their PC.
Column fillingPc() { return textColumn("MACHINE_NAME", 50).required(); }

} // namespace

void declareInvoiceTables(Catalog& catalog) {
    // One row per cargo delivery invoice, in the order the invoice screen
    // writes them; TRAN_ID numbers them in the order they were made.
    Table cargo{"TBL_CARGO_INVOICE_DETAILS",
                kAdmin,
                {identityColumn("TRAN_ID"),
                 dateColumn("TRAN_DATE"),
                 bigintColumn("INV_NO").required(),
                 dateColumn("INV_DATE"),
                 textColumn("INV_TO", 10),
                 textColumn("INV_DBMONTH", 30),
                 dateColumn("FROM_DATE"),
                 dateColumn("TO_DATE"),
                 decimalColumn("INV_AMOUNT", 14, 2),
                 decimalColumn("CGST_TAX_RATE", 6, 2),
                 decimalColumn("CGST_TAX_AMT", 14, 2),
                 decimalColumn("SGST_TAX_RATE", 6, 2),
                 decimalColumn("SGST_TAX_AMT", 14, 2),
                 decimalColumn("TOTAL_AMOUNT", 14, 2),
                 integerColumn("ACTIVE_STATUS").defaultsTo("1"),
                 textColumn("CREATE_USER", 30),
                 dateTimeColumn("CREATE_DATE"),
                 textColumn("CREATE_MACHINE", 50),
                 textColumn("Destination", 30),
                 textColumn("GST_ID", 20),
                 integerColumn("IGST_STATUS").defaultsTo("0"),
                 decimalColumn("IGST_RATE", 6, 2),
                 decimalColumn("IGST_AMT", 14, 2),
                 integerColumn("API_STATUS").defaultsTo("0"),
                 textColumn("GST_IRN", 100),
                 textColumn("GST_SIGNEDQRCODE", 0)},
                {},
                {{"INV_NO"}},
                {{"INV_DATE"}}};
    catalog.add(std::move(cargo));

    // One row per financial year, kept by the administration; INVOICE_NO is
    // the last statement reference number of the year (Null before the first).
    catalog.add(Table{"TBL_RO_INVOICE_MASTER",
                      kAdmin,
                      {dateColumn("FIN_FR_YEAR").required(), dateColumn("FIN_TO_YEAR").required(),
                       integerColumn("INVOICE_NO")},
                      {},
                      {}});

    // The statement references issued, one per station code and month.
    catalog.add(Table{"TBL_RO_INVOICE_DETAILS",
                      kAdmin,
                      {dateTimeColumn("TRAN_DATE").required(), textColumn("Origin", 10).required(),
                       integerColumn("MonthYr").required(), textColumn("INV_NO", 30).required(),
                       textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE"), textColumn("CREATE_MACHINE", 50)},
                      {},
                      {{"Origin", "MonthYr"}}});

    // The delivered consignments of a period still to be invoiced, with
    // their incoming manifest weight.
    catalog.add(Table{"TMP_TBL_DRS_CARGO_DETAILS",
                      kMonthly,
                      {fillingPc(), textColumn("CONNO", 30), decimalColumn("IMF_WEIGHT", 12, 3),
                       dateColumn("RUNSHEETDATE"), integerColumn("RUNSHEETNO"), integerColumn("NOOFPCS"),
                       textColumn("REGION", 30)},
                      {},
                      {},
                      {{"MACHINE_NAME"}}});

    // Per city of a period: the weights and amounts received and sent.
    catalog.add(Table{"tbl_DEL_EXP_CUM_DET",
                      kMonthly,
                      {fillingPc(), textColumn("REGION", 30), textColumn("CITYCODE", 10), textColumn("CITYNAME", 50),
                       decimalColumn("IMF_WEIGHT", 14, 3), decimalColumn("OMF_WEIGHT", 14, 3),
                       decimalColumn("IMF_AMOUNT", 14, 2), decimalColumn("OMF_AMOUNT", 14, 2)},
                      {},
                      {},
                      {{"MACHINE_NAME"}}});
}

} // namespace despatchly::server
