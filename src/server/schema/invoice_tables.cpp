// The delivery-expense invoices: the cargo invoices and the register of
// statement reference numbers with each financial year's counter, in the
// administration database; the views of the charges received and sent and
// the work tables the delivery-expense routines fill, in each monthly
// database; the charges posted, in the accounts database.

#include "server/schema/catalog.h"

#include <string>
#include <string_view>

namespace despatchly::server {

namespace {

constexpr DatabaseKind kAdmin = DatabaseKind::Admin;
constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// The PC that filled a work table's row (its run is the row's RunKey).
Column fillingPc() { return textColumn("MACHINE_NAME", 50).required(); }

// The cargo rate per whole kilogram in force on a date (or date and time);
// Null before the first rate.
db::SqlFunction cargoRate() {
    return {"udf_Get_Cargo_Rate",
            {db::ColumnType::DateTime},
            db::ColumnType::Decimal,
            12,
            2,
            "SELECT Rate FROM VERURORAZIRIRE..CargoRateMaster WHERE EffectDate <= ? ORDER BY EffectDate DESC LIMIT 1"};
}

// A consignment's charge: its weight rounded to whole kilograms (halves away
// from zero, as ROUND does on both engines) times the rate.
constexpr std::string_view kCharge = "ROUND(COALESCE(Weight, 0), 0) * Rate AS Amount";

// Per consignment received on an incoming manifest: the manifest's weight
// and pieces (as text, "" when none are recorded), the origin's region and
// name, and the cargo rate of the manifest date.
std::string receivedSelect() {
    return "SELECT ManifestDate, Origin, ConsignmentNo, Remarks, Weight, Rate, REGION, CityName, " +
           std::string(kCharge) +
           " FROM (SELECT m.ManifestDate, m.Origin, m.ConsignmentNo, COALESCE(CAST(m.NoOfPcs AS TEXT), '') AS "
           "Remarks, m.Weight, COALESCE(udf_Get_Cargo_Rate(m.ManifestDate), 0) AS Rate, c.Region AS REGION, "
           "c.CityName FROM VW_IMF_DOC_HOTC_DETAILS m LEFT JOIN CityMaster c ON c.CityCode = m.Origin) d";
}

// Per consignment booked here and not cancelled: its destination's code,
// name and region, pieces (1 when none are recorded), weight and the cargo
// rate of the booking date, and the outgoing manifest it left on.
std::string sentSelect() {
    return "SELECT BookingDate, CityCode, Destination, ConsignmentNo, PIECES, Weight, Rate, REGION, ManifestNo, " +
           std::string(kCharge) +
           " FROM (SELECT b.BookingDate, b.Destination AS CityCode, c.CityName AS Destination, b.ConsignmentNo, "
           "COALESCE(b.PIECES, 1) AS PIECES, b.Weight, COALESCE(udf_Get_Cargo_Rate(b.BookingDate), 0) AS Rate, "
           "c.Region AS REGION, b.ManifestNo FROM Invoice b LEFT JOIN CityMaster c ON c.CityCode = b.Destination "
           "WHERE COALESCE(b.CancelStatus, 0) = 0) s";
}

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

    // The bank accounts the cargo invoices name for payment; the active row
    // "IB" is printed. Kept by the administration.
    catalog.add(Table{"TBL_BANK_MASTER",
                      kMonthly,
                      {textColumn("BANK_ID", 10).required(), integerColumn("ACTIVE_STATUS").defaultsTo("1"),
                       textColumn("AC_NAME", 100), textColumn("BANK_NAME", 100), textColumn("BANK_BRANCH", 100),
                       textColumn("AC_NO", 30), textColumn("BANK_IFSC", 20), textColumn("AC_TYPE", 30)},
                      {"BANK_ID"},
                      {}});

    // The delivered consignments of a period still to be invoiced, with
    // their incoming manifest weight.
    catalog.addWorkTable(Table{"TMP_TBL_DRS_CARGO_DETAILS",
                      kMonthly,
                      {fillingPc(), textColumn("CONNO", 30), decimalColumn("IMF_WEIGHT", 12, 3),
                       dateColumn("RUNSHEETDATE"), integerColumn("RUNSHEETNO"), integerColumn("NOOFPCS"),
                       textColumn("REGION", 30)},
                      {},
                      {},
                      {{"RunKey"}}});

    // Per city of a period: the weights and amounts received and sent.
    catalog.addWorkTable(Table{"tbl_DEL_EXP_CUM_DET",
                      kMonthly,
                      {fillingPc(), textColumn("REGION", 30), textColumn("CITYCODE", 10), textColumn("CITYNAME", 50),
                       decimalColumn("IMF_WEIGHT", 14, 3), decimalColumn("OMF_WEIGHT", 14, 3),
                       decimalColumn("IMF_AMOUNT", 14, 2), decimalColumn("OMF_AMOUNT", 14, 2)},
                      {},
                      {},
                      {{"RunKey"}}});

    catalog.add(cargoRate());
    catalog.add(View{"VW_RO_DELIVERY_EXP_DETAILS", kMonthly, receivedSelect()});
    catalog.add(View{"VW_RO_OUTGOING_EXP_DETAILS", kMonthly, sentSelect()});

    // The delivery charges posted to the accounts, once per origin,
    // consignment and incoming manifest date.
    catalog.add(Table{"TBL_RO_INCOMING_CONSIGNMENTS",
                      DatabaseKind::Accounts,
                      {textColumn("MONTH_YEAR", 8).required(), dateColumn("IMF_DATE").required(),
                       textColumn("ORIGIN", 10).required(), bigintColumn("CONSIGNMENT_NO").required(),
                       textColumn("PIECES", 10), decimalColumn("WEIGHT", 12, 3), decimalColumn("AMOUNT", 14, 2),
                       textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE"), textColumn("CREATE_MACHINE", 50)},
                      {"ORIGIN", "CONSIGNMENT_NO", "IMF_DATE"},
                      {}});
}

} // namespace despatchly::server
