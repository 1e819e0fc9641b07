// A small believable station to log in to on first start.

#include "app/station_tool.h"

namespace despatchly::app {

std::string demoBaseRows(const std::string& monthDatabase, const std::string& password) {
    std::string rows = R"(# The demo station
company | Zenpur Express Couriers Pvt Ltd | Zenpur | 33AABCZ1234F1Z5 | 14 Station Road | Zenpur 600001
branch  | ZNP  | ZENPUR MAIN  | 1 | 044-24561234 | 9840012345 | 1
branch  | ZNPN | ZENPUR NORTH | 0 | 044-24567890 | 9840054321 | 2
user | SUPERADMIN | @P | Super Administrator | ZNP  | 1 | all
user | ADMIN      | @P | Administrator       | ZNP  | 1 | all
user | SUPERVISOR | @P | Supervisior         | ZNP  | 1 | RunMaster, RunsheetEntry, RunsheetQuery, RunsheetEdit, RunAreaChange, PenDocEntry, RetPodEntry, IncomingMF, IncMFHotc, IncMFWeightEdit, IncMFRpt, MismatchReport, IncMFCumRpt, RunsheetReports
user | OPERATOR1  | @P | Operator            | ZNP  | 1 | RunsheetEntry, RunsheetQuery, PenDocEntry, RetPodEntry, IncomingMF, IncMFHotc
user | OPERATOR2  | @P | Operator            | ZNPN | 1 | RunsheetEntry, RunsheetQuery, IncomingMF
version | RUNSHEET | @V | | 
runsheet-range  | 100001 | 199999
reference-range | 500001 | 599999
series | MO | RUN-DOC-MANIFEST | 1      | 999999
series | MO | HOTC-MANIFEST    | 1      | 999999
series | MO | MANUAL RUNSHEET  | 700001 | 799999
series | MO | DUMMY POD        | 900001 | 999999
series | MO | CARGO-INVOICE    | 1      | 99999
setting | Runsheet | Runsheet Local Manifest Check | 0
late-arrival | 11:00:00
gst | @M | GST
area-type | 1 | DELIVERY
area-type | 2 | PICKUP
area-type | 3 | OUTSKIRTS DELIVERY
area-type | 6 | COD
area | A01 | ANNA NAGAR     | ZNP  | 1 | 1
area | A02 | T NAGAR        | ZNP  | 1 | 1
area | A03 | ADYAR          | ZNP  | 1 | 3
area | A04 | GUINDY PICKUP  | ZNP  | 1 | 2
area | C01 | COD ZONE       | ZNP  | 1 | 6
area | N01 | KOLATHUR       | ZNPN | 1 | 1
area | MGR | MG ROAD        | ZNP  | 1 | 1
staff | 1001 | RAMESH KUMAR   | ZNP
staff | 1002 | SURESH BABU    | ZNP
staff | 1003 | LAKSHMI DEVI   | ZNP
staff | 2001 | KARTHIK RAJ    | ZNPN
reason | TD  | TO BE DELIVERED         | Out for delivery | 1 | 1
reason | DE  | DELIVERED               | Delivered        | 0 | 2
reason | DEL | DELIVERED TO NEIGHBOUR  | Delivered        | 0 | 3
reason | DC  | DOOR LOCKED             | Door locked      | 1 | 4
reason | NA  | ADDRESSEE NOT AVAILABLE | Not available    | 1 | 5
reason | RF  | REFUSED BY CONSIGNEE    | Refused          | 1 | 6
reason | PR  | RETURN TO ORIGIN        | Returned         | 0 | 7
reason | MR  | MISROUTED               | Misrouted        | 0 | 8
reason | FD  | FORWARDED               | Forwarded        | 0 | 9
vehicle | BIKE | 1
vehicle | VAN  | 1
vehicle | AUTO | 0
party | ACME  | ACME TRADERS   | 4 MILL ROAD   | ZENPUR    | 9845012345 | ZNP
party | BHRT  | BHARAT STORES  | 9 TANK STREET | ZENPUR    |            | ZNP
party | KOLM  | KOLATHUR MART  | 2 LAKE VIEW   | KOLATHUR  | 9840011122 | ZNPN
)";
    auto replaceAll = [&](const std::string& mark, const std::string& with) {
        for (std::size_t at = rows.find(mark); at != std::string::npos; at = rows.find(mark, at + with.size()))
            rows.replace(at, mark.size(), with);
    };
    replaceAll("@P", password);
    replaceAll("@V", DESPATCHLY_VERSION);
    replaceAll("@M", monthDatabase);
    return rows;
}

} // namespace despatchly::app
