// A small believable station to log in to on first start, with what a day's
// work needs: origin codes, statuses and remarks, OTC vehicles, areas, staff,
// parties, reasons and the number ranges.

#include "app/station_tool.h"

#include "app/station_csv.h"

namespace despatchly::app {

namespace {

constexpr const char* kLoginRights =
    "RunMaster,RunsheetEntry,RunsheetQuery,RunsheetEdit,RunAreaChange,PenDocEntry,RetPodCheck,RetPodEntry,"
    "IncomingMF,IncMFHotc,IncMFWeightEdit,IncMFNoChange,IncMFRpt,MismatchReport,IncMFCumRpt,RunsheetReports,"
    "NonDelivery";

} // namespace

std::vector<DemoTable> demoTables(const std::string& monthDatabase, const std::string& password) {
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
        {"GstStatusMaster", "MonthDatabase,GstStatus\n@M,GST\n"},
        {"CityMaster", "CityCode,CityName,StateName,Region\n"
                       "ZNP,ZENPUR,TAMIL NADU,SOUTH\n"
                       "MAA,CHENNAI,TAMIL NADU,SOUTH\n"
                       "CBE,COIMBATORE,TAMIL NADU,SOUTH\n"
                       "MDU,MADURAI,TAMIL NADU,SOUTH\n"
                       "TRY,TIRUCHIRAPPALLI,TAMIL NADU,SOUTH\n"
                       "SLM,SALEM,TAMIL NADU,SOUTH\n"
                       "PNY,PUDUCHERRY,PUDUCHERRY,SOUTH\n"
                       "BLR,BENGALURU,KARNATAKA,SOUTH\n"
                       "MYS,MYSURU,KARNATAKA,SOUTH\n"
                       "MNG,MANGALURU,KARNATAKA,SOUTH\n"
                       "HBL,HUBBALLI,KARNATAKA,SOUTH\n"
                       "HYD,HYDERABAD,TELANGANA,SOUTH\n"
                       "VTZ,VISAKHAPATNAM,ANDHRA PRADESH,SOUTH\n"
                       "VJA,VIJAYAWADA,ANDHRA PRADESH,SOUTH\n"
                       "COK,KOCHI,KERALA,SOUTH\n"
                       "TRV,THIRUVANANTHAPURAM,KERALA,SOUTH\n"
                       "CLT,KOZHIKODE,KERALA,SOUTH\n"
                       "BOM,MUMBAI,MAHARASHTRA,WEST\n"
                       "PNQ,PUNE,MAHARASHTRA,WEST\n"
                       "NAG,NAGPUR,MAHARASHTRA,WEST\n"
                       "AMD,AHMEDABAD,GUJARAT,WEST\n"
                       "STV,SURAT,GUJARAT,WEST\n"
                       "BDQ,VADODARA,GUJARAT,WEST\n"
                       "GOI,GOA,GOA,WEST\n"
                       "IDR,INDORE,MADHYA PRADESH,WEST\n"
                       "BHO,BHOPAL,MADHYA PRADESH,WEST\n"
                       "DEL,DELHI,DELHI,NORTH\n"
                       "GGN,GURUGRAM,HARYANA,NORTH\n"
                       "NDA,NOIDA,UTTAR PRADESH,NORTH\n"
                       "LKO,LUCKNOW,UTTAR PRADESH,NORTH\n"
                       "KNP,KANPUR,UTTAR PRADESH,NORTH\n"
                       "JAI,JAIPUR,RAJASTHAN,NORTH\n"
                       "CHD,CHANDIGARH,CHANDIGARH,NORTH\n"
                       "LDH,LUDHIANA,PUNJAB,NORTH\n"
                       "ATQ,AMRITSAR,PUNJAB,NORTH\n"
                       "DED,DEHRADUN,UTTARAKHAND,NORTH\n"
                       "CCU,KOLKATA,WEST BENGAL,EAST\n"
                       "PAT,PATNA,BIHAR,EAST\n"
                       "BBI,BHUBANESWAR,ODISHA,EAST\n"
                       "RNC,RANCHI,JHARKHAND,EAST\n"
                       "RPR,RAIPUR,CHHATTISGARH,EAST\n"
                       "GAU,GUWAHATI,ASSAM,EAST\n"},
        {"GST_Master", "EffectDate,IGST,CGST,SGST\n2017-07-01,18.00,9.00,9.00\n"},
        {"ServiceTax", "EffectDate,TaxRate,SBC_TaxRate,KKC_TaxRate\n2016-06-01,14.00,0.50,0.50\n"},
        {"StatusMaster", "StatusId,StatusName\n"
                         "1,NORMAL\n2,MISROUTE\n3,DAMAGED\n4,SHORT RECEIVED\n5,EXCESS RECEIVED\n6,WET\n"},
        {"RemarksMaster", "StatusId,Remarks\n"
                          "1,OK\n2,OPEN COVER\n3,TORN COVER\n4,WET COVER\n5,ADDRESS NOT CLEAR\n"},
        {"OTCMaster", "VehicleName\nCHENNAI HUB VAN\nBENGALURU HUB TRUCK\n"},
        {"Area_Type_Master", "Area_TypeID,Area_Type\n1,DELIVERY\n2,PICKUP\n3,OUTSKIRTS DELIVERY\n6,COD\n"},
        {"Run_AreaMaster", "AreaCode,AreaName,BranchCode,ActiveStatus,Area_TypeID\n"
                           "A01,ANNA NAGAR,ZNP,1,1\n"
                           "A02,T NAGAR,ZNP,1,1\n"
                           "A03,ADYAR,ZNP,1,3\n"
                           "A04,GUINDY PICKUP,ZNP,1,2\n"
                           "C01,COD ZONE,ZNP,1,6\n"
                           "N01,KOLATHUR,ZNPN,1,1\n"
                           "MGR,MG ROAD,ZNP,1,1\n"},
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
                             "FD,FORWARDED,Forwarded,0,9\n"},
        {"Run_Vehicle_Type_Master", "Vehicle_Type,Active_Status\nBIKE,1\nVAN,1\nAUTO,0\n"},
        {"Run_PartyMaster", "PartyCode,PartyName,Address1,Address2,MobileNo,BranchCode\n"
                            "ACME,ACME TRADERS,4 MILL ROAD,ZENPUR,9845012345,ZNP\n"
                            "BHRT,BHARAT STORES,9 TANK STREET,ZENPUR,,ZNP\n"
                            "KOLM,KOLATHUR MART,2 LAKE VIEW,KOLATHUR,9840011122,ZNPN\n"},
        {"DelyAreaMaster", "DelyId,BranchCode,DelyAreaName\n1,ZNP,ANNA NAGAR\n2,ZNP,T NAGAR\n3,ZNPN,KOLATHUR\n"},
        {"RUN_EMPLOYEE_MASTER", "EMP_ID,EMP_NAME,BAR_CODE,ACTIVE_STATUS\n"
                                "501,MEENA KRISHNAN,EMP501,1\n502,ARUN PRAKASH,EMP502,1\n"},
    };
    for (DemoTable& t : tables) {
        auto replaceAll = [&](const std::string& mark, const std::string& with) {
            for (std::size_t at = t.csv.find(mark); at != std::string::npos; at = t.csv.find(mark, at + with.size()))
                t.csv.replace(at, mark.size(), with);
        };
        std::string passwordField = csvLine({password});
        replaceAll("@P", passwordField.substr(0, passwordField.size() - 2));
        replaceAll("@V", DESPATCHLY_VERSION);
        replaceAll("@M", monthDatabase);
    }
    return tables;
}

} // namespace despatchly::app
