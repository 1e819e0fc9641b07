#pragma once

// A month of a station's work up to today, made through the program's own
// store routines and server routines as the screens run them, each day on
// that day's clock in a station's order: incoming document and parcel
// manifests (a few lines misrouted, the COD consignments on their own) with
// their hand-overs and the OTC's weights uploaded, scanner, party and COD
// run sheets printed on laser stationery with their barcode DRS numbers and
// pages (a few left unprinted), the counter bookings that go out on them, a
// paper run sheet a day, their out and in times, their closing with
// delivered, undelivered, misrouted and returned lines, the non-delivery
// actions (returns, misroutes) and reminders of the undelivered ones with
// their post cards, the returns and misroutes on the outgoing manifest (as
// the despatch system writes it), return PODs (a few on the older entry)
// and dummy PODs, local manifests to the north branch and the branch's own
// record of them, pending and miscellaneous documents, a few deleted lines,
// the cargo of the closed days priced at the branches' rates, the delivery
// charges of the closed days invoiced but the last day's, and at a main
// office the mobile numbers of a few undelivered consignments.

#include "platform/db/value.h"
#include "platform/ui/clock.h"

#include <string>
#include <vector>

namespace despatchly::app {

class DemoProgram;

// The demo's areas (the run sheets go out on these) with their staff.
struct DemoArea {
    const char* code;
    const char* name;
    const char* branch;
    int type;  // Area_Type_Master: 1 delivery, 2 pickup, 3 outskirts, 6 COD
    const char* staffCode;
    const char* staffName;
};
const std::vector<DemoArea>& demoAreas();

// The consignments of one day, and the COD consignments of the COD master
// the day's COD run sheet takes.
struct DemoMonthSize {
    int consignmentsPerDay = 300;
    int codPerDay = 4;
};
// The size the benchmarks use: 200 000 run sheet lines over the month.
DemoMonthSize BusyMonthSize(int days);

// Rows of the COD master for every day of the month `monthDay` lies in.
std::string demoCodMasterRows(const db::DateTime& monthDay, const DemoMonthSize& size);

struct DemoMonthMade {
    long long manifestLines = 0;
    long long runsheets = 0;
    long long runsheetLines = 0;
    long long printedPages = 0;
    long long actions = 0;
    long long postCards = 0;
    long long dummyPods = 0;
    long long returnPods = 0;
    long long mobileNumbers = 0;
    double seconds = 0;
};

// From the first of the present's month up to the present, on the
// logged-in program: today's work only as far as its time has come.
DemoMonthMade FillDemoMonth(DemoProgram& program, const ui::LocalTime& present, const DemoMonthSize& size);

} // namespace despatchly::app
