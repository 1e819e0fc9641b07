// The manifests of a monthly database: incoming document and parcel (HOTC)
// manifest lines, the view over both, the outgoing manifest lines, the
// station codes they are checked against, and the masters the scanning
// screens offer in their lists when no master screen has declared them yet.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// The columns both manifest tables share, in the order the scanning screens
// insert them, up to the serial number.
std::vector<Column> manifestLineHead() {
    return {dateColumn("ManifestDate").required(), bigintColumn("ManifestNo"),
            decimalColumn("Weight", 10, 3).defaultsTo("0"), textColumn("Destination", 10),
            textColumn("Origin", 10).required(), bigintColumn("ConsignmentNo").required(),
            integerColumn("SerialNo").required()};
}

void addLineStamps(Table& table) {
    table.columns.push_back(textColumn("ManifestBy", 50));
    table.columns.push_back(textColumn("MachineId", 50));
    table.columns.push_back(textColumn("CreateUser", 30));
    table.columns.push_back(dateTimeColumn("CreateDate"));
    table.columns.push_back(integerColumn("NOOFPCS").defaultsTo("1"));
    table.columns.push_back(textColumn("BranchCode", 15));
    table.columns.push_back(integerColumn("LateArrival").defaultsTo("0"));
    table.columns.push_back(textColumn("IMF_HUB", 15));
    table.columns.push_back(textColumn("ModiUser", 30));
    table.columns.push_back(dateTimeColumn("ModiDate"));
}

// A line is addressed by date, manifest number, sending station and serial.
const std::vector<std::string> kLineKey = {"ManifestDate", "ManifestNo", "Destination", "SerialNo"};

// One row per line of either kind, as the duplicate test and the run sheet
// screens read them.
constexpr const char* kBothKindsSelect =
    "SELECT trim(Origin) || CAST(ConsignmentNo AS TEXT) AS CONNO, Origin, ConsignmentNo, ManifestDate, ManifestNo, "
    "'DOC' AS IMF_Type, Weight, NOOFPCS AS NoOfPcs, BranchCode, Destination, SerialNo FROM Run_Manifest "
    "UNION ALL "
    "SELECT trim(Origin) || CAST(ConsignmentNo AS TEXT) AS CONNO, Origin, ConsignmentNo, ManifestDate, ManifestNo, "
    "'HOTC' AS IMF_Type, Weight, NOOFPCS AS NoOfPcs, BranchCode, Destination, SerialNo FROM Run_HOTCManifest";

// A consignment's lines, of any day or of one, in manifest and serial
// order: with the date in the index the look-up of one day never reads that
// day's other lines.
const std::vector<std::string> kConsignmentOfDay{"ConsignmentNo", "Origin", "ManifestDate", "ManifestNo", "SerialNo"};
// The last serial number of one manifest of a day.
const std::vector<std::string> kSerialsOfManifest{"ManifestDate", "ManifestNo", "Destination", "SerialNo"};
// The manifest of a day a sending station's lines go under.
const std::vector<std::string> kManifestOfStation{"ManifestDate", "Destination", "ManifestNo"};

} // namespace

void declareManifestTables(Catalog& catalog) {
    Table document{"Run_Manifest", kMonthly, manifestLineHead(), {}, {kLineKey}};
    document.columns.push_back(textColumn("Remarks", 50));
    document.columns.push_back(textColumn("Status", 30));
    document.columns.push_back(realColumn("TotalDocs"));
    document.columns.push_back(textColumn("EntryTime", 12));
    addLineStamps(document);
    // The run sheet scans look a consignment's manifest line up by number;
    // a manifest scan reads its station's manifest, the last serial numbers
    // of that manifest and of its branch's day, and its grid the branch's
    // newest lines in the order it lists them, from an index alone, however
    // many lines the day holds; the scan without manifest numbers reads its
    // workstation's last serial and newest lines alike;
    // the reports read a day's lines by status.
    document.indexes = {kConsignmentOfDay,
                        kSerialsOfManifest,
                        kManifestOfStation,
                        {"ManifestDate", "BranchCode", "SerialNo", "Destination", "ManifestNo"},
                        {"ManifestDate", "Status"},
                        {"ManifestDate", "MachineId", "SerialNo"}};
    catalog.add(std::move(document));

    Table parcel{"Run_HOTCManifest", kMonthly, manifestLineHead(), {}, {kLineKey}};
    parcel.columns.push_back(textColumn("Remarks", 50));
    parcel.columns.push_back(textColumn("Status", 30));
    parcel.columns.push_back(textColumn("OTCVehicle", 30));
    parcel.columns.push_back(textColumn("DocType", 10));
    addLineStamps(parcel);
    parcel.columns.push_back(textColumn("EntryTime", 12));
    parcel.columns.push_back(textColumn("PickupCentre", 30));
    parcel.indexes = {kConsignmentOfDay, kSerialsOfManifest, kManifestOfStation};
    catalog.add(std::move(parcel));

    catalog.add(View{"VW_IMF_DOC_HOTC_DETAILS", kMonthly, kBothKindsSelect});
    // The COD consignments of the incoming manifests, by their code as the
    // COD master keys them.
    catalog.add(View{"VW_INCOMING_COD_MF", kMonthly,
                     "SELECT trim(Origin) || CAST(ConsignmentNo AS TEXT) AS CONSIGNMENTNO, ManifestDate AS MANIFESTDATE, "
                     "Destination AS MF_DEST, ManifestNo AS MANIFESTNO FROM Run_Manifest WHERE Origin = 'COD' "
                     "UNION ALL "
                     "SELECT trim(Origin) || CAST(ConsignmentNo AS TEXT) AS CONSIGNMENTNO, ManifestDate AS MANIFESTDATE, "
                     "Destination AS MF_DEST, ManifestNo AS MANIFESTNO FROM Run_HOTCManifest WHERE Origin = 'COD'"});
    // The incoming weight of a consignment, as the local manifest scan reads
    // it, and the manifest it came on, as the local manifest reports read it.
    catalog.add(View{"VW_IMF_DETAILS", kMonthly,
                     "SELECT Origin AS ORIGIN, ConsignmentNo AS CONSIGNMENTNO, Weight AS WEIGHT, "
                     "ManifestDate AS MANIFESTDATE, ManifestNo AS MANIFESTNO, Destination AS DESTINATION "
                     "FROM Run_Manifest "
                     "UNION ALL "
                     "SELECT Origin AS ORIGIN, ConsignmentNo AS CONSIGNMENTNO, Weight AS WEIGHT, "
                     "ManifestDate AS MANIFESTDATE, ManifestNo AS MANIFESTNO, Destination AS DESTINATION "
                     "FROM Run_HOTCManifest"});

    // The outgoing manifest lines, one per consignment sent on from the
    // station, filled from outside the program and only read: Remarks "RTN"
    // a returned consignment, "FWD" a misrouted one forwarded onward. The
    // mismatch reports look a day's or a period's lines up by remark and
    // number, or by origin and number.
    catalog.add(Table{"Manifest",
                      kMonthly,
                      {dateColumn("ManifestDate").required(), textColumn("Origin", 10), bigintColumn("ConsignmentNo"),
                       textColumn("Remarks", 50)},
                      {},
                      {},
                      {{"ManifestDate", "Remarks", "ConsignmentNo"}, {"ConsignmentNo", "Origin", "ManifestDate"}}});

    // The station's local bookings, one line per consignment booked here,
    // filled by the station's booking system and only read: the local
    // booking and local document mismatch reports look a period's bookings
    // up by date and a consignment's by number.
    catalog.add(Table{"tbl_Local_Booking",
                      kMonthly,
                      {dateColumn("Bk_Date").required(), bigintColumn("ConsignmentNo").required(),
                       textColumn("Destination", 10), decimalColumn("Weight", 10, 3), textColumn("TranMode", 20),
                       textColumn("BMode", 20), textColumn("Branch", 15), textColumn("Create_User", 30),
                       dateTimeColumn("Create_Date")},
                      {},
                      {},
                      {{"Bk_Date", "ConsignmentNo"}, {"ConsignmentNo", "Bk_Date"}}});

    // The local bookings of a period with their run sheet lines of another
    // (RS_Date none when on no run sheet), and the home station's run sheet
    // lines of a period with no booking of another; each run of the program
    // replaces its own rows only.
    catalog.addWorkTable(Table{"tbl_Local_Booking_Mismatch_Rpt_Temp",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("Bk_Date"), bigintColumn("ConsignmentNo"),
                       textColumn("Destination", 10), decimalColumn("Weight", 10, 3), textColumn("TranMode", 20),
                       textColumn("BMode", 20), textColumn("Branch", 15), textColumn("Create_User", 30),
                       dateTimeColumn("Create_Date"), dateColumn("RS_Date"), textColumn("ACode", 10),
                       textColumn("scode", 30), textColumn("RSOrigin", 10), integerColumn("RSNo"),
                       integerColumn("SNo"), textColumn("DStatus", 1), textColumn("RCode", 10), bigintColumn("BRSNo"),
                       integerColumn("PG_No")},
                      {},
                      {},
                      {{"RunKey", "Bk_Date"}}});
    catalog.addWorkTable(Table{"tbl_Local_Mismatch_Rpt_Temp",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("RUNSHEETDATE"), textColumn("ORIGIN", 10),
                       bigintColumn("CONSIGNMENTNO"), integerColumn("RUNSHEETNO"), integerColumn("SERIALNO"),
                       textColumn("DELIVERYSTATUS", 1), textColumn("REASONCODE", 10), dateColumn("RTN_POD_DATE"),
                       textColumn("BRANCHCODE", 15), textColumn("AREANAME", 30), textColumn("PODSCANTIME", 20),
                       decimalColumn("WEIGHT", 12, 3), bigintColumn("BAR_RSNO"), integerColumn("PAGENO"),
                       textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE")},
                      {},
                      {},
                      {{"RunKey", "RUNSHEETDATE"}}});

    // Two PCs saving lines of one kind take turns on this row (see the
    // manifest store), so manifest numbers, serials and the duplicate test
    // never race.
    catalog.add(Table{"Run_ManifestLock",
                      kMonthly,
                      {textColumn("LockName", 30).required(), bigintColumn("Taken").required().defaultsTo("0")},
                      {"LockName"},
                      {}});

    catalog.add(Table{"CityMaster",
                      kMonthly,
                      {textColumn("CityCode", 10).required(), textColumn("CityName", 50), textColumn("State", 50),
                       textColumn("Region", 30), textColumn("GST_ID", 20), textColumn("ADDRESS1", 100),
                       textColumn("ADDRESS2", 100), textColumn("ADDRESS3", 100), textColumn("ADDRESS4", 100),
                       textColumn("ADDRESS5", 100)},
                      {"CityCode"},
                      {}});

    // Delivery areas whose cash-on-delivery lines take their weight from the
    // manifests (Wgt_Status 1). Rows are inserted without a column list.
    catalog.add(Table{"tbl_IMF_Weight_Update_Area",
                      kMonthly,
                      {textColumn("BranchCode", 15).required(), textColumn("AreaCode", 10).required(),
                       integerColumn("Wgt_Status").defaultsTo("0")},
                      {"BranchCode", "AreaCode"},
                      {},
                      {{"AreaCode"}}});

    // Who handed an incoming manifest to whom, one row per day and manifest.
    catalog.add(Table{"RUN_IMF_SCAN_DET",
                      kMonthly,
                      {dateColumn("TRAN_DATE").required(), textColumn("MANIFESTNO", 30).required(),
                       textColumn("EMP_BARCODE", 50), integerColumn("EMP_ID"), textColumn("EMP_NAME", 50),
                       dateTimeColumn("CREATE_DATE"), textColumn("CREATE_USER", 30), textColumn("CREATE_MACHINE", 50),
                       dateTimeColumn("MODI_DATE"), textColumn("MODI_USER", 30), textColumn("MODI_MACHINE", 50),
                       textColumn("ISSUED_EMP_BARCODE", 50), integerColumn("ISSUED_EMP_ID"),
                       textColumn("ISSUED_EMP_NAME", 50), textColumn("Remarks", 50)},
                      {"TRAN_DATE", "MANIFESTNO"},
                      {}});

    // OTC consignments with their pieces and weights, read from workbooks,
    // stored once per origin and number.
    catalog.add(Table{"tbl_OTC_Incoming",
                      kMonthly,
                      {textColumn("Origin", 10).required(), bigintColumn("ConsignNo").required(),
                       realColumn("NoOfPcs"), realColumn("Weight"), dateTimeColumn("CreateDate")},
                      {"Origin", "ConsignNo"},
                      {}});

    // Each run sheet line of a period with its consignment's manifest weight
    // and the manifest table it stands in ("DOC" or "HOTC", none when on
    // neither); each run of the program replaces its own rows only.
    catalog.addWorkTable(Table{"IMF_TEMP",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), textColumn("ROrigin", 10), textColumn("BranchCode", 15),
                       dateColumn("Runsheetdate"), bigintColumn("RUNSHEETNO"), textColumn("AreaCode", 10),
                       textColumn("ConNo", 30), textColumn("DocType", 10), decimalColumn("Run_Weight", 12, 3),
                       decimalColumn("IMF_Weight", 12, 3)},
                      {},
                      {},
                      {{"RunKey", "BranchCode"}}});

    // The run sheet lines of a period whose consignment stands on no
    // incoming manifest line; each run of the program replaces its own rows
    // only.
    catalog.addWorkTable(Table{"tbl_Runsheet_IMF_Mismatch_Temp",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("RunsheetDate"), textColumn("AreaCode", 10),
                       textColumn("StaffCode", 30), textColumn("Origin", 10), bigintColumn("ConsignmentNo"),
                       decimalColumn("Weight", 12, 3), bigintColumn("RUNSHEETNO"), bigintColumn("Bar_RSNo"),
                       integerColumn("PageNo"), textColumn("BranchCode", 15)},
                      {},
                      {},
                      {{"RunKey", "RunsheetDate"}}});

    // The incoming manifest lines of a date on neither a run sheet nor an
    // outgoing manifest of the periods asked; each run of the program
    // replaces its own rows only. MachineId is the PC the line was entered on.
    catalog.addWorkTable(Table{"Run_IMF_Mismatch",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("ManifestDate"),
                       textColumn("Destination", 10), integerColumn("SerialNo"), textColumn("Origin", 10),
                       bigintColumn("ConsignmentNo"), decimalColumn("Weight", 10, 3), textColumn("Status", 30),
                       textColumn("Remarks", 50), textColumn("MachineId", 50), textColumn("CreateUser", 50),
                       dateTimeColumn("EntryTime")},
                      {},
                      {},
                      {{"RunKey", "ManifestDate"}}});

    // The parcel lines of a period at or above a least weight, with the rate
    // their delivery is charged at ("OUTER" for an origin classed as an
    // others destination, else "LOCAL") and their pieces; each run of the
    // program replaces its own rows only.
    catalog.addWorkTable(Table{"Incoming_Cargo_Cum_Rpt",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("ManifestDate"), textColumn("Origin", 10),
                       bigintColumn("ConsignmentNo"), decimalColumn("Weight", 10, 3), textColumn("Delvy_Type", 10),
                       integerColumn("NOPCS")},
                      {},
                      {},
                      {{"RunKey", "ManifestDate"}}});

    // The masters of the manifest lines' lists, declared here until their
    // master screens declare them.
    if (!catalog.findTable("StatusMaster"))
        catalog.add(Table{"StatusMaster",
                          kMonthly,
                          {integerColumn("StatusId").required(), textColumn("StatusName", 30).required(),
                           textColumn("MachineId", 50), textColumn("CreateUser", 30), dateTimeColumn("CreateDate"),
                           textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                          {"StatusId"},
                          {}});
    if (!catalog.findTable("RemarksMaster"))
        catalog.add(Table{"RemarksMaster",
                          kMonthly,
                          {integerColumn("StatusId").required(), textColumn("Remarks", 50).required(),
                           textColumn("MachineId", 50), textColumn("CreateUser", 30), dateTimeColumn("CreateDate"),
                           textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                          {"StatusId"},
                          {}});
    if (!catalog.findTable("OTCMaster"))
        catalog.add(Table{"OTCMaster", kMonthly, {textColumn("VehicleName", 30).required()}, {}, {}});
}

} // namespace despatchly::server
