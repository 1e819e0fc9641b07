// The administration database's own tables: the firm, its branches, users
// and rights, the program version, station settings, and the counters and
// switches behind the server routines.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kAdmin = DatabaseKind::Admin;

// The seventeen rights of a user, in the order login reads them.
const char* const kRights[] = {"RunMaster",      "RunsheetEntry",   "RunsheetQuery", "RunsheetEdit",
                               "RunAreaChange",  "PenDocEntry",     "RetPodCheck",   "RetPodEntry",
                               "IncomingMF",     "IncMFHotc",       "IncMFWeightEdit", "IncMFNoChange",
                               "IncMFRpt",       "MismatchReport",  "IncMFCumRpt",   "RunsheetReports",
                               "NonDelivery"};

} // namespace

const std::vector<std::string>& userRightColumns() {
    static const std::vector<std::string> rights(std::begin(kRights), std::end(kRights));
    return rights;
}

void declareAdminTables(Catalog& catalog) {
    catalog.add(Table{"CompanyMaster",
                      kAdmin,
                      {textColumn("CompanyName", 100).required(), textColumn("city", 50).required(),
                       textColumn("GST_ID", 20), textColumn("Address1", 100), textColumn("Address2", 100)},
                      {"CompanyName"},
                      {}});

    catalog.add(Table{"BranchMaster",
                      kAdmin,
                      {textColumn("BranchCode", 15).required(), textColumn("BranchName", 50).required(),
                       boolColumn("MainBranch").required().defaultsTo("0"), textColumn("PhoneNo", 30),
                       textColumn("MobileNo1", 15), integerColumn("BranchSlNo"),
                       boolColumn("TD_LOCK").required().defaultsTo("0"),
                       boolColumn("IMP_LOCK").required().defaultsTo("0")},
                      {"BranchCode"},
                      {}});

    // Passwords are kept as salted hashes (server/password_hash.h), never in
    // the clear.
    Table login{"LoginMaster",
                kAdmin,
                {textColumn("UserName", 25).required(), textColumn("Password", 200).required(),
                 textColumn("Category", 30).required(), textColumn("BranchCode", 15).required(),
                 boolColumn("ActiveStatus").required().defaultsTo("1")},
                {"UserName"},
                {}};
    for (const std::string& right : userRightColumns())
        login.columns.push_back(boolColumn(right).required().defaultsTo("0"));
    catalog.add(std::move(login));

    catalog.add(Table{"VERSION_MASTER",
                      kAdmin,
                      {textColumn("SOFT_NAME", 30).required(), textColumn("VER_NO", 20),
                       textColumn("PREV_VER_NO", 20), dateColumn("Exp_Date")},
                      {"SOFT_NAME"},
                      {}});

    // Several rows may name the same switch; the last one read wins.
    catalog.add(Table{"tab_Settings",
                      kAdmin,
                      {textColumn("Software", 30).required(), textColumn("Description", 100).required(),
                       boolColumn("Status").required().defaultsTo("0")},
                      {},
                      {}});

    catalog.add(Table{"RunsheetNoMaster",
                      kAdmin,
                      {integerColumn("RunsheetStartNo").required(), integerColumn("RunsheetEndno").required()},
                      {},
                      {}});

    // "hh:mm:ss", the time of day from which a load may be marked late.
    catalog.add(Table{"TBL_LATEARRIVAL_TIME", kAdmin, {textColumn("LATETIME", 8).required()}, {}, {}});

    // The number series of sp_Auto_LASER_INVOICENO: per branch argument and
    // series name, the range and the last number handed out (Null: none yet).
    catalog.add(Table{"NumberSeriesMaster",
                      kAdmin,
                      {textColumn("BranchCode", 15).required(), textColumn("SeriesName", 40).required(),
                       bigintColumn("StartNo").required(), bigintColumn("EndNo").required(),
                       bigintColumn("LastNo")},
                      {"BranchCode", "SeriesName"},
                      {}});

    // One row per blank manual run sheet number handed out: PRINT_STATUS
    // 0 when issued, 1 once the printer has taken its sheet.
    catalog.add(Table{"RUN_MANUAL_RUNSHEET_PRINT_DET",
                      kAdmin,
                      {dateColumn("TRAN_DATE").required(), bigintColumn("RUNSHEET_NO").required(),
                       textColumn("PAPER_SIZE", 30), textColumn("BRANCH_CODE", 15),
                       integerColumn("PRINT_STATUS").required().defaultsTo("0"), integerColumn("USED_STATUS"),
                       integerColumn("CANCEL_STATUS"), textColumn("REMARKS", 100), textColumn("CREATE_USER", 30),
                       dateTimeColumn("CREATE_DATE"), textColumn("CREATE_MACHINE", 50)},
                      {"RUNSHEET_NO"},
                      {}});

    // The station's non-delivery reference range (sp_GetReferenceLimit) and
    // the last reference number handed out (sp_AutoReferenceNo), kept here so
    // numbers stay unique across monthly databases.
    catalog.add(Table{"ReferenceNoMaster",
                      kAdmin,
                      {integerColumn("ReferenceStartNo").required(), integerColumn("ReferenceEndNo").required(),
                       integerColumn("LastReferenceNo")},
                      {},
                      {}});

    // The reference numbers typed by hand into a month's register: the
    // range's next numbers pass over them in every month (sp_AutoReferenceNo).
    catalog.add(Table{"ReferenceNoTyped", kAdmin, {bigintColumn("ReferenceNo").required()}, {"ReferenceNo"}, {}});

    // The GST switch of each monthly database (UDF_GST_STATUS): "GST" when
    // GST applies to that month.
    catalog.add(Table{"GstStatusMaster",
                      kAdmin,
                      {textColumn("MonthDatabase", 20).required(), textColumn("GstStatus", 10).required()},
                      {"MonthDatabase"},
                      {}});

    // The cash-on-delivery consignments to be delivered through the
    // station, loaded from outside; no screen writes them. A code may stand
    // in more than one row, so it is an index, not a key.
    Table cod{"TBL_PRO_COD_MASTER",
              kAdmin,
              {identityColumn("CodRowId"), textColumn("CONSIGNMENT_NO", 20).required(), dateColumn("TRAN_DATE"),
               dateColumn("BOOKING_DATE"), textColumn("DESTINATION", 50), textColumn("CONSIGNEE_NAME", 60),
               textColumn("CONSIGNEE_ADDRESS1", 100), textColumn("CONSIGNEE_ADDRESS2", 100),
               textColumn("CONSIGNEE_PINCODE", 10), textColumn("CONSIGNEE_PHONE", 20),
               decimalColumn("CONS_VALUE", 12, 2), decimalColumn("ACT_WEIGHT", 12, 3), textColumn("Pickup_Loc", 50),
               textColumn("Pickup_Id", 20)},
              {},
              {}};
    cod.indexes = {{"CONSIGNMENT_NO"}, {"TRAN_DATE"}};
    catalog.add(std::move(cod));

    // The branches' series of pre-printed run sheet stationery, maintained
    // outside the program; OBSOLETE is null while a series is in use.
    Table drsSeries{"tbl_Bar_RSNo_Master",
                    kAdmin,
                    {identityColumn("SeriesId"), textColumn("BRANCH", 15).required(), bigintColumn("DRSStartNo").required(),
                     bigintColumn("DRSEndNo").required(), textColumn("OBSOLETE", 10)},
                    {},
                    {}};
    drsSeries.indexes = {{"BRANCH"}};
    catalog.add(std::move(drsSeries));
}

} // namespace despatchly::server
