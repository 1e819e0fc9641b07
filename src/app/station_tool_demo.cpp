// A small believable station to log in to on first start, with what a day's
// work needs: origin codes, statuses and remarks, OTC vehicles, areas, staff,
// parties, reasons and the number ranges.

#include "app/station_tool.h"

#include "app/demo_month.h"
#include "app/station_csv.h"

namespace despatchly::app {

namespace {

// The rights columns of the demo's LoginMaster rows, 17 names in all. The digits of each user
// follow this order after the ActiveStatus digit, so a user row ends in 18 digits. OPERATOR2's
// "1,0,1,1,0" reads as active, no RunMaster, RunsheetEntry and RunsheetQuery granted, no
// RunsheetEdit. A name added, removed or moved here needs the same change at the same place in
// each of the five user rows, or the digits after it apply to the wrong rights.
constexpr const char* kLoginRights =
    "RunMaster,RunsheetEntry,RunsheetQuery,RunsheetEdit,RunAreaChange,PenDocEntry,RetPodCheck,RetPodEntry,"
    "IncomingMF,IncMFHotc,IncMFWeightEdit,IncMFNoChange,IncMFRpt,MismatchReport,IncMFCumRpt,RunsheetReports,"
    "NonDelivery";

// The areas the demo's run sheets go out on.
std::string demoAreaRows() {
    // The header fixes the order of the cells below: code, name, branch, an ActiveStatus of 1 for
    // every area, and the type number.
    std::string rows = "AreaCode,AreaName,BranchCode,ActiveStatus,Area_TypeID\n";
    // The rows come from demoAreas() rather than from a second list here, so a change to an area
    // there reaches the area master as well. csvLine ends each line itself, so no line break is
    // added.
    for (const DemoArea& area : demoAreas())
        rows += csvLine({area.code, area.name, area.branch, "1", std::to_string(area.type)});
    return rows;
}

} // namespace

// Builds the tables in two steps: first the CSV texts, mostly fixed, with the area rows and the
// month's COD rows generated; then a pass over all of them that fills in the marks @P, @V and @M
// with the password, the program version and the month database. Nothing is loaded here; the
// caller gets the tables in the order in which they are listed.
std::vector<DemoTable> demoTables(const std::string& monthDatabase, const std::string& password,
                                  const db::DateTime& monthDay, const DemoMonthSize& size) {
    // Each text starts with a line of column names, and its cells follow that order. Nothing
    // between two commas is an empty cell: "RUNSHEET,@V,," leaves PREV_VER_NO and Exp_Date empty.
    // The rows refer to each other by code, so the branches ZNP and ZNPN used by users, staff,
    // parties and delivery areas must stay in BranchMaster. demoCodMasterRows adds to three fixed
    // COD rows under the same header, so its rows need the same ten columns and no header of their
    // own.
    std::vector<DemoTable> tables = {
        {"CompanyMaster", "CompanyName,city,GST_ID,Address1,Address2\n"
                          "Zenpur Express Couriers Pvt Ltd,Zenpur,33AABCZ1234F1Z5,14 Station Road,Zenpur 600001\n"},
        {"BranchMaster", "BranchCode,BranchName,MainBranch,PhoneNo,MobileNo1,BranchSlNo\n"
                         "ZNP,ZENPUR MAIN,1,044-24561234,9840012345,1\n"
                         "ZNPN,ZENPUR NORTH,0,044-24567890,9840054321,2\n"},
        {"LoginMaster", std::string("UserName,Password,Category,BranchCode,ActiveStatus,") + kLoginRights + "\n" +
                            "SUPERADMIN,@P,Super Administrator,ZNP,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n"
                            "ADMIN,@P,Administrator,ZNP,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n"
                            "SUPERVISOR,@P,Supervisior,ZNP,1,1,1,1,1,1,1,0,1,1,1,1,0,1,1,1,1,0\n"
                            "OPERATOR1,@P,Operator,ZNP,1,0,1,1,0,0,1,0,1,1,1,0,0,0,0,0,0,0\n"
                            "OPERATOR2,@P,Operator,ZNPN,1,0,1,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0\n"},
        {"VERSION_MASTER", "SOFT_NAME,VER_NO,PREV_VER_NO,Exp_Date\nRUNSHEET,@V,,\n"},
        {"RunsheetNoMaster", "RunsheetStartNo,RunsheetEndno\n100001,199999\n"},
        {"ReferenceNoMaster", "ReferenceStartNo,ReferenceEndNo\n500001,599999\n"},
        {"NumberSeriesMaster", "BranchCode,SeriesName,StartNo,EndNo\n"
                               "MO,RUN-DOC-MANIFEST,1,999999\n"
                               "MO,HOTC-MANIFEST,1,999999\n"
                               "MO,MANUAL RUNSHEET,700001,799999\n"
                               "MO,DUMMY POD,900001,999999\n"
                               "MO,CARGO-INVOICE,1,99999\n"},
        {"tab_Settings", "Software,Description,Status\nRunsheet,Runsheet Local Manifest Check,0\n"},
        {"TBL_LATEARRIVAL_TIME", "LATETIME\n11:00:00\n"},
        {"TBL_PRO_COD_MASTER", "CONSIGNMENT_NO,TRAN_DATE,DESTINATION,CONSIGNEE_NAME,CONSIGNEE_ADDRESS1,CONSIGNEE_ADDRESS2,"
                               "CONSIGNEE_PINCODE,CONSIGNEE_PHONE,CONS_VALUE,ACT_WEIGHT\n"
                               "COD1234567890,,ZENPUR,RAVI,2 LAKE VIEW,ZENPUR,600001,9840011122,1500.00,1.200\n"
                               "COD1234567891,,ZENPUR,LATHA,14 CAR STREET,ZENPUR,600002,9840033344,820.50,0.500\n"
                               "COD1234567892,,ZENPUR,MEENA STORES,3 MILL ROAD,ZENPUR,600003,,2450.00,2.750\n" +
                                   demoCodMasterRows(monthDay, size)},
        {"GstStatusMaster", "MonthDatabase,GstStatus\n@M,GST\n"},
        {"CityMaster", "CityCode,CityName,State,Region,GST_ID\n"
                       "ZNP,ZENPUR,TAMIL NADU,SOUTH,33AABCZ1001F1Z1\n"
                       "MAA,CHENNAI,TAMIL NADU,SOUTH,33AABCM1002F1Z2\n"
                       "CBE,COIMBATORE,TAMIL NADU,SOUTH,33AABCC1003F1Z3\n"
                       "MDU,MADURAI,TAMIL NADU,SOUTH,33AABCM1004F1Z4\n"
                       "TRY,TIRUCHIRAPPALLI,TAMIL NADU,SOUTH,33AABCT1005F1Z5\n"
                       "SLM,SALEM,TAMIL NADU,SOUTH,33AABCS1006F1Z6\n"
                       "PNY,PUDUCHERRY,PUDUCHERRY,SOUTH,34AABCP1007F1Z7\n"
                       "BLR,BENGALURU,KARNATAKA,SOUTH,29AABCB1008F1Z8\n"
                       "MYS,MYSURU,KARNATAKA,SOUTH,29AABCM1009F1Z9\n"
                       "MNG,MANGALURU,KARNATAKA,SOUTH,29AABCM1010F1Z0\n"
                       "HBL,HUBBALLI,KARNATAKA,SOUTH,29AABCH1011F1Z1\n"
                       "HYD,HYDERABAD,TELANGANA,SOUTH,36AABCH1012F1Z2\n"
                       "VTZ,VISAKHAPATNAM,ANDHRA PRADESH,SOUTH,37AABCV1013F1Z3\n"
                       "VJA,VIJAYAWADA,ANDHRA PRADESH,SOUTH,37AABCV1014F1Z4\n"
                       "COK,KOCHI,KERALA,SOUTH,32AABCC1015F1Z5\n"
                       "TRV,THIRUVANANTHAPURAM,KERALA,SOUTH,32AABCT1016F1Z6\n"
                       "CLT,KOZHIKODE,KERALA,SOUTH,32AABCC1017F1Z7\n"
                       "BOM,MUMBAI,MAHARASHTRA,WEST,27AABCB1018F1Z8\n"
                       "PNQ,PUNE,MAHARASHTRA,WEST,27AABCP1019F1Z9\n"
                       "NAG,NAGPUR,MAHARASHTRA,WEST,27AABCN1020F1Z0\n"
                       "AMD,AHMEDABAD,GUJARAT,WEST,24AABCA1021F1Z1\n"
                       "STV,SURAT,GUJARAT,WEST,24AABCS1022F1Z2\n"
                       "BDQ,VADODARA,GUJARAT,WEST,24AABCB1023F1Z3\n"
                       "GOI,GOA,GOA,WEST,30AABCG1024F1Z4\n"
                       "IDR,INDORE,MADHYA PRADESH,WEST,23AABCI1025F1Z5\n"
                       "BHO,BHOPAL,MADHYA PRADESH,WEST,23AABCB1026F1Z6\n"
                       "DEL,DELHI,DELHI,NORTH,07AABCD1027F1Z7\n"
                       "GGN,GURUGRAM,HARYANA,NORTH,06AABCG1028F1Z8\n"
                       "NDA,NOIDA,UTTAR PRADESH,NORTH,09AABCN1029F1Z9\n"
                       "LKO,LUCKNOW,UTTAR PRADESH,NORTH,09AABCL1030F1Z0\n"
                       "KNP,KANPUR,UTTAR PRADESH,NORTH,09AABCK1031F1Z1\n"
                       "JAI,JAIPUR,RAJASTHAN,NORTH,08AABCJ1032F1Z2\n"
                       "CHD,CHANDIGARH,CHANDIGARH,NORTH,04AABCC1033F1Z3\n"
                       "LDH,LUDHIANA,PUNJAB,NORTH,03AABCL1034F1Z4\n"
                       "ATQ,AMRITSAR,PUNJAB,NORTH,03AABCA1035F1Z5\n"
                       "DED,DEHRADUN,UTTARAKHAND,NORTH,05AABCD1036F1Z6\n"
                       "CCU,KOLKATA,WEST BENGAL,EAST,19AABCC1037F1Z7\n"
                       "PAT,PATNA,BIHAR,EAST,10AABCP1038F1Z8\n"
                       "BBI,BHUBANESWAR,ODISHA,EAST,21AABCB1039F1Z9\n"
                       "RNC,RANCHI,JHARKHAND,EAST,20AABCR1040F1Z0\n"
                       "RPR,RAIPUR,CHHATTISGARH,EAST,22AABCR1041F1Z1\n"
                       "GAU,GUWAHATI,ASSAM,EAST,18AABCG1042F1Z2\n"},
        {"TBL_BANK_MASTER", "BANK_ID,ACTIVE_STATUS,AC_NAME,BANK_NAME,BANK_BRANCH,AC_NO,BANK_IFSC,AC_TYPE\n"
                            "IB,1,Zenpur Express Couriers Pvt Ltd,Indian Bank,Zenpur Main,6012345678,IDIB000Z001,"
                            "Current\n"},
        {"GST_Master", "EffectDate,IGST,CGST,SGST\n2017-07-01,18.00,9.00,9.00\n"},
        {"CargoRateMaster", "EffectDate,Rate\n2017-07-01,12.50\n"},
        {"TBL_RO_INVOICE_MASTER", "FIN_FR_YEAR,FIN_TO_YEAR,INVOICE_NO\n"
                                  "2024-04-01,2025-03-31,\n"
                                  "2025-04-01,2026-03-31,\n"
                                  "2026-04-01,2027-03-31,\n"},
        {"ServiceTax", "EffectDate,TaxRate,SBC_TaxRate,KKC_TaxRate\n2016-06-01,14.00,0.50,0.50\n"},
        {"StatusMaster", "StatusId,StatusName\n"
                         "1,NORMAL\n2,MISROUTE\n3,DAMAGED\n4,SHORT RECEIVED\n5,EXCESS RECEIVED\n6,WET\n"},
        {"RemarksMaster", "StatusId,Remarks\n"
                          "1,OK\n2,OPEN COVER\n3,TORN COVER\n4,WET COVER\n5,ADDRESS NOT CLEAR\n"},
        {"OTCMaster", "VehicleName\nCHENNAI HUB VAN\nBENGALURU HUB TRUCK\n"},
        {"Area_Type_Master", "Area_TypeID,Area_Type\n1,DELIVERY\n2,PICKUP\n3,OUTSKIRTS DELIVERY\n6,COD\n"},
        {"Run_AreaMaster", demoAreaRows()},
        {"Run_StaffMaster", "StaffCode,StaffName,BranchCode\n"
                            "1001,RAMESH KUMAR,ZNP\n1002,SURESH BABU,ZNP\n1003,LAKSHMI DEVI,ZNP\n"
                            "2001,KARTHIK RAJ,ZNPN\n"},
        {"Run_ReasonMaster", "ReasonCode,ReasonName,SMS_DESC,DISP_RS_STATUS,Sorting_Order\n"
                             "TD,TO BE DELIVERED,Out for delivery,1,1\n"
                             "DE,DELIVERED,Delivered,0,2\n"
                             "DEL,DELIVERED TO NEIGHBOUR,Delivered,0,3\n"
                             "DC,DOOR LOCKED,Door locked,1,4\n"
                             "NA,ADDRESSEE NOT AVAILABLE,Not available,1,5\n"
                             "RF,REFUSED BY CONSIGNEE,Refused,1,6\n"
                             "PR,RETURN TO ORIGIN,Returned,0,7\n"
                             "MR,MISROUTED,Misrouted,0,8\n"
                             "FD,FORWARDED,Forwarded,0,9\n"
                             "MD,MISROUTED DOCUMENT,Misrouted,0,10\n"
                             "RO,RETURNED TO ORIGIN,Returned,0,11\n"},
        {"PostCardReasonMaster", "ReasonCode,ReasonName\nAI,ADDRESS INCOMPLETE\nNS,NO SUCH PERSON\nSH,SHIFTED\n"},
        {"Run_Vehicle_Type_Master", "Vehicle_Type,Active_Status\nBIKE,1\nVAN,1\nAUTO,0\n"},
        {"Run_PartyMaster", "PartyCode,PartyName,Address1,Address2,MobileNo,BranchCode\n"
                            "ACME,ACME TRADERS,4 MILL ROAD,ZENPUR,9845012345,ZNP\n"
                            "BHRT,BHARAT STORES,9 TANK STREET,ZENPUR,,ZNP\n"
                            "KOLM,KOLATHUR MART,2 LAKE VIEW,KOLATHUR,9840011122,ZNPN\n"},
        {"DelyAreaMaster", "DelyId,BranchCode,DelyAreaName\n1,ZNP,ANNA NAGAR\n2,ZNP,T NAGAR\n3,ZNPN,KOLATHUR\n"},
        {"RUN_EMPLOYEE_MASTER", "EMP_ID,EMP_NAME,BAR_CODE,ACTIVE_STATUS\n"
                                "501,MEENA KRISHNAN,EMP501,1\n502,ARUN PRAKASH,EMP502,1\n"},
    };
    // Taken by reference, so the marks are replaced in the tables that are returned. The pass
    // covers every table, generated rows included, so none of the demo's data may contain @P, @V
    // or @M as ordinary text.
    for (DemoTable& t : tables) {
        auto replaceAll = [&](const std::string& mark, const std::string& with) {
            // The search goes on behind the inserted text, not at its start. Otherwise a value
            // that contains its own mark, such as a password "X@P", would be found again inside
            // itself and the loop would never end. In "SUPERADMIN,@P,Super Administrator" the mark
            // is at 11; with the 7 characters of "DEMO123" put in, the next search starts at 18.
            for (std::size_t at = t.csv.find(mark); at != std::string::npos; at = t.csv.find(mark, at + with.size()))
                t.csv.replace(at, mark.size(), with);
        };
        // The password comes from the user and may hold characters that mean something in CSV, so
        // it is written by csvLine like any other cell and not pasted in raw. All five demo users
        // get this same password, and it is not hashed in this function.
        std::string passwordField = csvLine({password});
        // Cuts off the two characters of the line end that csvLine appends, since the mark stands
        // in the middle of a row. For "DEMO123" the line has 9 characters and 7 are kept. If
        // csvLine ever ended its lines differently, this count would have to change with it, or
        // the user rows would break apart.
        replaceAll("@P", passwordField.substr(0, passwordField.size() - 2));
        // The version is a macro set at build time, so the RUNSHEET row of VERSION_MASTER names
        // the version of the program that creates the demo.
        replaceAll("@V", DESPATCHLY_VERSION);
        // Used by the GstStatusMaster row, which ties the GST status to the month database being
        // filled.
        replaceAll("@M", monthDatabase);
    }
    return tables;
}

// Returns the text in INI form: sections in brackets with KEY=value lines below them. The contacts
// are the same for both kinds of office.
std::string demoStationSettings(bool mainOffice) {
    // The std::string around the choice is what makes + join texts, as two plain literals cannot
    // be added. A main office gets a [RUNSHEET] section and a blank line in front; for any other
    // office the key is left out altogether, not written as False, and the text starts at
    // [INVOICE].
    return std::string(mainOffice ? "[RUNSHEET]\nMAIN_OFFICE=True\n\n" : "") +
           "[INVOICE]\n"
           "BILLING_PHONE=044-24561299\n"
           "BILLING_WHATSAPP=9840012399\n"
           "BILLING_EMAIL=billing@zenpurexpress.example\n"
           "ACCOUNTS_WHATSAPP1=9840012377\n"
           "ACCOUNTS_WHATSAPP2=9840012388\n"
           "ACCOUNTS_EMAIL=accounts@zenpurexpress.example\n";
}

} // namespace despatchly::app
