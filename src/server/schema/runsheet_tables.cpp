// The run sheet records of every monthly database: the header of each saved
// run sheet and its lines, pending lines included; and what run sheet entry
// reads beside them: the bookings, the vehicle types and the local manifest
// lines.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// The local manifest and misroute lines: a consignment's lines of a day in
// branch and serial order, and a branch's lines of a day by serial.
const std::vector<std::vector<std::string>> kLocalLineIndexes = {
    {"ConsignmentNo", "Origin", "ManifestDate", "BranchCode", "SerialNo"}, {"ManifestDate", "BranchCode", "SerialNo"}};

} // namespace

void declareRunsheetTables(Catalog& catalog) {
    catalog.add(Table{"RunsheetMaster",
                      kMonthly,
                      {integerColumn("RunsheetNo").required(), dateColumn("RunsheetDate").required(),
                       textColumn("AreaCode", 10), textColumn("StaffCode", 30), textColumn("RunsheetMode", 20),
                       integerColumn("LoadDetails"), integerColumn("DocumentsCount").defaultsTo("0"),
                       textColumn("BranchCode", 15), textColumn("MachineId", 30), textColumn("CreateUser", 30),
                       dateTimeColumn("CreateDate"), textColumn("ModiUser", 30), dateTimeColumn("ModiDate"),
                       textColumn("Contact_Name", 50), textColumn("Contact_No", 20), textColumn("Vehicle_Type", 30),
                       integerColumn("DelvyPoint"), textColumn("LastDelvyTime", 20)},
                      {"RunsheetNo", "RunsheetDate"},
                      {}});

    // A pending line carries RunsheetNo 0 and RunsheetPrintStatus 0 until the
    // server's numbering gives it its run sheet.
    Table details{
        "RunsheetDetails",
        kMonthly,
        {identityColumn("LineId"),
         integerColumn("RunsheetNo").required().defaultsTo("0"),
         dateColumn("RunsheetDate").required(),
         textColumn("AreaCode", 10),
         textColumn("StaffCode", 30),
         textColumn("Origin", 10),
         bigintColumn("ConsignmentNo"),
         textColumn("ConsigneeName", 60),
         textColumn("ConsigneeAddress1", 60),
         textColumn("ConsigneeAddress2", 60),
         textColumn("ConsignorName", 60),
         textColumn("ConsignorAddress1", 60),
         textColumn("ConsignorAddress2", 60),
         integerColumn("GroupNo"),
         integerColumn("SerialNo"),
         textColumn("DeliveryStatus", 1).defaultsTo("'D'"),
         textColumn("ReasonCode", 10),
         textColumn("RCode", 10),
         integerColumn("LoadDetails"),
         textColumn("RunsheetMode", 20),
         integerColumn("RunsheetPrintStatus").required().defaultsTo("0"),
         textColumn("Remarks", 100),
         textColumn("EntryTime", 20),
         textColumn("CreateUser", 30),
         dateTimeColumn("CreateDate"),
         textColumn("MachineId", 30),
         textColumn("ModiUser", 30),
         dateTimeColumn("ModiDate"),
         decimalColumn("Weight", 12, 3),
         integerColumn("NoOfPcs"),
         textColumn("Mobile_No", 20),
         integerColumn("RS_SMS_Status").defaultsTo("0"),
         integerColumn("SMS_STATUS").defaultsTo("0"),
         integerColumn("SMS_SENT").defaultsTo("0"),
         decimalColumn("COD_AMOUNT", 12, 2).defaultsTo("0"),
         textColumn("PCode", 10),
         textColumn("Ver_No", 20),
         textColumn("BranchCode", 15),
         integerColumn("PageNo"),
         bigintColumn("Bar_RSNo"),
         integerColumn("Transfer_Status"),
         integerColumn("ND_Transfer_Status"),
         integerColumn("BLR_DS_UPDATE_STATUS"),
         dateColumn("ReturnPODDate"),
         textColumn("PODScanTime", 20),
         textColumn("AreaName", 30),
         integerColumn("DRSNo"),
         integerColumn("DRSSlNo"),
         textColumn("DRS_ReceivedBy", 50),
         integerColumn("CARGO_INV_STATUS").defaultsTo("0"),
         bigintColumn("INV_NO"),
         dateColumn("INV_DATE"),
         decimalColumn("DELVY_AMOUNT", 12, 2),
         decimalColumn("CARGO_WGT", 12, 3)},
        {},
        {}};
    // The scan checks look a consignment up on every scan, the entry screens
    // their machine's pending lines, most readers a run sheet by number, the
    // reports a day's lines, the barcode DRS number checks a number on any
    // line, and the return POD scans the lines of a return POD and its last
    // serial.
    details.indexes = {{"ConsignmentNo", "Origin", "RunsheetDate"},
                       {"MachineId", "RunsheetDate", "RunsheetPrintStatus"},
                       {"RunsheetNo", "RunsheetDate"},
                       {"RunsheetDate", "AreaCode"},
                       {"Bar_RSNo"},
                       {"DRSNo", "RunsheetDate", "DRSSlNo"}};
    catalog.add(std::move(details));

    // The reason-wise counts of a run sheet period, per branch: the four
    // summary rows (A0Total_Docs, A1Tot_Delvy_Docs, A2Tot_NonDelvy_Docs,
    // A3Difference) and one row per non-delivery reason. Each run of the
    // program replaces its own rows only, marked with the period it counted.
    catalog.addWorkTable(Table{"tbl_Runsheet_Reason_Temp2",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("FromDate"), dateColumn("ToDate"),
                       textColumn("BranchCode", 15), textColumn("Reason", 30), bigintColumn("Total_NonDelvd_Docs")},
                      {},
                      {},
                      {{"RunKey", "BranchCode"}}});

    // The bookings; run sheet entry reads a booking by its number.
    Table invoice{"Invoice",
                  kMonthly,
                  {bigintColumn("ConsignmentNo").required(), textColumn("ToAddress1", 60), textColumn("ToAddress2", 60),
                   textColumn("MOBILE_No", 20), decimalColumn("Weight", 12, 3), integerColumn("CancelStatus").defaultsTo("0"),
                   textColumn("BookingMode", 20), textColumn("DeliveryStatus", 1), dateTimeColumn("PODScanDate"),
                   textColumn("PODRemarks", 20), dateColumn("BookingDate"), textColumn("Destination", 10),
                   integerColumn("PIECES"), bigintColumn("ManifestNo")},
                  {},
                  {}};
    invoice.indexes = {{"ConsignmentNo"}};
    catalog.add(std::move(invoice));

    catalog.add(Table{"Run_Vehicle_Type_Master",
                      kMonthly,
                      {textColumn("Vehicle_Type", 30).required(), integerColumn("Active_Status").defaultsTo("1")},
                      {"Vehicle_Type"},
                      {}});

    // The local manifest lines: the documents handed between head office and
    // a branch, numbered from 1 per manifest date and branch. Run sheet entry
    // checks a consignment with its origin on the manifest of a day.
    Table localManifest{"Run_LocalManifest",
                        kMonthly,
                        {dateColumn("ManifestDate").required(), textColumn("Origin", 10).required(),
                         bigintColumn("ConsignmentNo").required(), textColumn("BranchCode", 15),
                         integerColumn("SerialNo"), decimalColumn("Weight", 10, 3).defaultsTo("0"),
                         textColumn("Remarks", 50), textColumn("MachineId", 50), textColumn("CreateUser", 30),
                         dateTimeColumn("CreateDate"), textColumn("DOC_STATUS", 30), textColumn("ModiUser", 30),
                         dateTimeColumn("ModiDate")},
                        {},
                        {}};
    localManifest.indexes = kLocalLineIndexes;
    catalog.add(std::move(localManifest));

    // The pickup log: one row per pickup a staff member made from a party,
    // under a reference number unique in the table.
    catalog.add(Table{"tbl_Pickup_Runsheet",
                      kMonthly,
                      {bigintColumn("RefNo").required(), dateColumn("PickupDate"), textColumn("PickupBranch", 15),
                       textColumn("StaffName", 50), textColumn("Branch", 15), textColumn("PartyCode", 10),
                       integerColumn("TotalCovers"), textColumn("PickupTime", 8), textColumn("Remarks", 100),
                       textColumn("MachineId", 50), textColumn("CreateUser", 30), dateTimeColumn("CreateDateTime")},
                      {"RefNo"},
                      {}});

    // The COD-DRS report's work table, filled by sp_COD_Details_Rpt: each
    // run's rows of the last period it ran the routine for.
    catalog.addWorkTable(Table{"tbl_COD_Delivery_Det_Temp",
                      kMonthly,
                      {textColumn("PCName", 50).required(), dateColumn("TRANDATE"), textColumn("ORIGIN", 10),
                       textColumn("CONSIGN_NO", 20), dateColumn("IMF_DATE"), textColumn("IMF_DESTN", 10),
                       bigintColumn("IMF_MFNO"), dateTimeColumn("IMF_ENTRYTIME"), dateColumn("LMF_DATE"),
                       textColumn("LMF_BRANCH", 15), textColumn("LMF_STATUS", 30), dateTimeColumn("LMF_CREATETIME"),
                       dateColumn("RS_DATE"), integerColumn("RS_NO"), textColumn("PODSCANTIME", 20),
                       textColumn("REASONCODE", 10), textColumn("RS_BRANCH", 15), textColumn("RS_MOBILENO", 20),
                       decimalColumn("COD_AMOUNT", 12, 2), decimalColumn("RO_COD_AMOUNT", 12, 2),
                       decimalColumn("LMF_WEIGHT", 10, 3), textColumn("IMF_BRANCH", 15)},
                      {},
                      {},
                      {{"RunKey"}}});

    // The COD consignments on run sheets, by their code as the COD master
    // keys them.
    catalog.add(View{"VW_RUNSHEET_COD", kMonthly,
                     "SELECT trim(Origin) || CAST(ConsignmentNo AS TEXT) AS CONSIGNMENTNO, RunsheetDate AS RUNSHEETDATE "
                     "FROM RunsheetDetails WHERE Origin = 'COD'"});

    // The local misroute lines: documents misrouted between the station's
    // branches, "Incoming" or "Outgoing", numbered from 1 per date and branch.
    Table localMisroute{"Run_LocalMisroute",
                        kMonthly,
                        {dateColumn("ManifestDate").required(), textColumn("Origin", 10).required(),
                         bigintColumn("ConsignmentNo").required(), textColumn("BranchCode", 15),
                         integerColumn("SerialNo"), decimalColumn("Weight", 10, 3).defaultsTo("0"),
                         textColumn("Remarks", 50), textColumn("MachineId", 50), textColumn("CreateUser", 30),
                         dateTimeColumn("CreateDate"), textColumn("DOC_STATUS", 30), textColumn("MisrouteType", 20),
                         textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                        {},
                        {}};
    localMisroute.indexes = kLocalLineIndexes;
    catalog.add(std::move(localMisroute));

    // The misrouted consignments of incoming manifests with the station they
    // go on to, at most one row per manifest date and consignment code.
    catalog.add(Table{"tbl_Incoming_Misroute_Entry",
                      kMonthly,
                      {identityColumn("Tran_Id"), dateTimeColumn("Tran_Date"), dateColumn("Imf_Date").required(),
                       textColumn("ConsignmentNo", 17).required(), textColumn("Origin", 3), bigintColumn("ConNo"),
                       integerColumn("NoOfPcs"), decimalColumn("Weight", 10, 3), textColumn("Misroute_Code", 10),
                       textColumn("Misroute_Destn", 40), textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE"),
                       textColumn("CREATE_MACHINE", 50)},
                      {},
                      {},
                      {{"Imf_Date", "ConsignmentNo"}}});

    // The branches' own local manifest lines, filled from outside the
    // program and only read: reports count a branch's lines of a date.
    Table branchLocalManifest{"Run_Branch_LocalManifest",
                              kMonthly,
                              {dateColumn("ManifestDate").required(), textColumn("BranchCode", 15),
                               textColumn("Origin", 10), bigintColumn("ConsignmentNo"),
                               decimalColumn("Weight", 10, 3)},
                              {},
                              {}};
    branchLocalManifest.indexes = {{"ManifestDate", "BranchCode"}, {"ConsignmentNo", "Origin"}};
    catalog.add(std::move(branchLocalManifest));

    // The local manifest scans of every PC take turns on the row of their
    // date between the duplicate test and the stored line.
    catalog.add(Table{"Run_LocalManifestLock",
                      kMonthly,
                      {textColumn("LockName", 30).required(), bigintColumn("Taken").required().defaultsTo("0")},
                      {"LockName"},
                      {}});

    // The time sheet report's work table, filled by Run_Time_sheet: each
    // run's branches of the last date it asked for, the start and end of the
    // local manifest, run sheet entry and DRS return scans as "hh:mm:ss".
    catalog.addWorkTable(Table{"Run_Timesheet_Temp",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), textColumn("Branch_Code", 15),
                       dateColumn("TimeSheetDate"), textColumn("LM_StartTime", 12), textColumn("LM_EndTime", 12),
                       textColumn("Run_StartTime", 12), textColumn("Run_EndTime", 12),
                       textColumn("Rtn_StartTime", 12), textColumn("Rtn_EndTime", 12)},
                      {},
                      {},
                      {{"RunKey"}}});
}

} // namespace despatchly::server
