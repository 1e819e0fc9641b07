#include "app/demo_month.h"

#include "app/demo_counter_work.h"
#include "app/demo_program.h"
#include "common/shared_state.h"
#include "local/local_manifest_lines.h"
#include "manifests/document_lines.h"
#include "manifests/parcel_lines.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/reference_number.h"
#include "nondelivery/reminder_store.h"
#include "pending/pending_documents.h"
#include "platform/db/command.h"
#include "runsheet/closing/drs_entry_store.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/manual_lines.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scanner_save.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace despatchly::app {

using common::gAdminConnection;
using common::gMachineId;
using common::gMainConnection;
using common::gUserName;

namespace {

constexpr int kLinesPerRunsheet = 40;
// The reminders of a day that also get a post card.
constexpr std::size_t kPostCardsPerDay = 4;
// The POD slips a day checked in on the older return POD entry.
constexpr std::size_t kPodChecksPerDay = 5;
// The undelivered consignments of a day a main office enters a mobile
// number for.
constexpr std::size_t kMobileNumbersPerDay = 3;
constexpr int kBusyLines = 200000;
constexpr std::int64_t kFirstCodNumber = 4000000000;
constexpr std::int64_t kFirstLocalBooking = 3000000000;
constexpr int kBookingsPerDay = 4;
// The station's pre-numbered paper run sheets, one a day.
constexpr std::int64_t kFirstManualRunsheet = 880000;
constexpr int kManualLines = 5;
constexpr const char* kStation = "ZNP";
constexpr const char* kNorthBranch = "ZNPN";
constexpr const char* kVehicle = "BIKE";

struct Origin {
    const char* code;
    const char* city;
};
constexpr Origin kOrigins[] = {{"DEL", "DELHI"},   {"MAA", "CHENNAI"},   {"BLR", "BENGALURU"}, {"BOM", "MUMBAI"},
                               {"HYD", "HYDERABAD"}, {"CCU", "KOLKATA"}, {"PNQ", "PUNE"},     {"AMD", "AHMEDABAD"}};
constexpr int kOriginCount = sizeof kOrigins / sizeof kOrigins[0];

// Every tenth line comes back undelivered, for one of these reasons (code
// and name).
struct Reason {
    const char* code;
    const char* name;
};
constexpr Reason kUndeliveredReasons[] = {{"DC", "DOOR LOCKED"},
                                          {"NA", "ADDRESSEE NOT AVAILABLE"},
                                          {"RF", "REFUSED BY CONSIGNEE"},
                                          {"MR", "MISROUTED"},
                                          {"MD", "MISROUTED DOCUMENT"},
                                          {"RO", "RETURNED TO ORIGIN"}};
constexpr std::size_t kReasonCount = sizeof kUndeliveredReasons / sizeof kUndeliveredReasons[0];

// The action a consignment that came back for the reason gets: "Return"
// to its origin, "Misroute" onward, or "Normal" (a reminder may follow).
const char* actionOf(const std::string& reason) {
    if (reason == "RF" || reason == "RO")
        return "Return";
    if (reason == "MR" || reason == "MD")
        return "Misroute";
    return "Normal";
}

const char* reasonName(const std::string& code) {
    for (const Reason& reason : kUndeliveredReasons)
        if (code == reason.code)
            return reason.name;
    throw std::logic_error("no demo reason " + code);
}

// The station's own counter bookings.
constexpr Origin kLocalOrigin{kStation, "ZENPUR"};

const Origin* originNamed(const std::string& code) {
    if (code == kLocalOrigin.code)
        return &kLocalOrigin;
    for (const Origin& origin : kOrigins)
        if (code == origin.code)
            return &origin;
    throw std::logic_error("no demo origin " + code);
}

struct Consignment {
    const Origin* origin;
    std::int64_t number;
    std::string code() const { return origin->code + std::to_string(number); }
};

// Unique over the month: the day and the place in the day.
Consignment consignmentOf(int day, int index) {
    return {&kOrigins[index % kOriginCount], 1000000000LL + day * 1000000LL + index};
}

// A few document lines a day come misrouted: marked so on the manifest,
// they go out on no run sheet but on the local manifest to the north branch.
bool misrouted(int index) { return index % 60 == 13; }

std::int64_t codNumber(int day, int index) { return kFirstCodNumber + day * 100 + index; }

std::int64_t localBookingNumber(int day, int index) { return kFirstLocalBooking + day * 1000LL + index; }

db::DateTime at(const db::DateTime& day, int hour, int minute, int second = 0) {
    return db::DateTime::dateTime(day.year, day.month, day.day, hour, minute, second);
}

ui::LocalTime momentOf(const db::DateTime& day, int hour, int minute, int second = 0) {
    using namespace std::chrono;
    return local_days{year{day.year} / static_cast<unsigned>(day.month) / static_cast<unsigned>(day.day)} +
           hours{hour} + minutes{minute} + seconds{second};
}

db::DateTime dateOf(const ui::LocalTime& moment) {
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(moment)};
    return db::DateTime::date(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

// The day's last run sheets are closed by then.
constexpr int kClosedHour = 19;
constexpr int kClosedMinute = 30;

std::string clockText(int hour, int minute, int second) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:000", hour, minute, second);
    return text;
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// The lines of one run sheet as they are scanned: the mode of the screen,
// its area and the consignments.
struct RunsheetPlan {
    const char* mode;  // "Scanner", "ScannerParty" or "COD"
    const DemoArea* area;
    std::vector<runsheet::CheckedCode> codes;
};

// A parcel line as the counter scans it off the OTC's vehicle.
manifests::ParcelLine parcelLine(const std::string& origin, std::int64_t number, std::int64_t grams, int pieces,
                                 const char* vehicle, const db::DateTime& created) {
    manifests::ParcelLine line;
    line.origin = origin;
    line.consignmentNo = number;
    line.remarks = "OK";
    line.status = "NORMAL";
    line.weight = db::Decimal(grams, 3);
    line.otcVehicle = vehicle;
    line.manifestBy = "RAVI";
    line.machineId = gMachineId;
    line.createUser = gUserName;
    line.createDate = created;
    line.pieces = pieces;
    line.branch = kStation;
    return line;
}

// The line stored on the parcel manifest `manifestNo` of its origin, a new
// one of the series while that is 0.
void storeParcel(db::Connection& month, const db::DateTime& day, std::int64_t& manifestNo,
                 const manifests::ParcelLine& line) {
    const bool fromSeries = manifestNo == 0;
    if (fromSeries)
        manifestNo = manifests::TakeManifestNumber(month, manifests::ManifestKind::Parcel);
    const manifests::ParcelSave saved =
        manifests::InsertParcelLine(month, {day, manifestNo, line.origin, fromSeries}, line);
    if (saved.result != manifests::ParcelSave::Result::Saved)
        throw std::runtime_error("the parcel manifest line " + line.origin + std::to_string(line.consignmentNo) +
                                 " was not saved");
    manifestNo = saved.manifestNo;
}

runsheet::LaserLayout layoutOf(const std::string& mode) {
    if (mode == "ScannerParty")
        return runsheet::LaserLayout::Party;
    if (mode == "COD")
        return runsheet::LaserLayout::Cod;
    return runsheet::LaserLayout::Scanner;
}

class MonthWork {
public:
    MonthWork(DemoProgram& program, const DemoMonthSize& size, const ui::LocalTime& present)
        : program_(program), size_(size), present_(present), today_(dateOf(present)) {}

    void workDay(const db::DateTime& day);
    DemoMonthMade made;

private:
    // Whether the time given of the day has come: today's work goes only as
    // far as the present.
    bool due(const db::DateTime& day, int hour, int minute, int second = 0) const {
        return momentOf(day, hour, minute, second) <= present_;
    }
    void clockAt(const db::DateTime& day, int hour, int minute) {
        SetDemoClock(program_, momentOf(day, hour, minute));
    }
    void manifests(const db::DateTime& day);
    void runsheets(const db::DateTime& day);
    std::int64_t scanAndSave(const db::DateTime& day, const RunsheetPlan& plan, int deleteAt);
    long long printAndSendOut(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo);
    void close(const db::DateTime& day, const RunsheetPlan& plan, std::size_t p, std::int64_t runsheetNo,
               long long pages);
    void returnPods(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo);
    void checkReturnPods(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo);
    void manualRunsheet(const db::DateTime& day);
    void dummyPods(const db::DateTime& day);
    void cargo(const db::DateTime& day);
    void actions(const db::DateTime& day);
    void localAndPending(const db::DateTime& day);
    void mobileNumbers();
    struct Undelivered;
    void outgoingManifest(const db::DateTime& day, const std::vector<const Undelivered*>& sentOn);
    void drsTime(const db::DateTime& day, std::int64_t runsheetNo, const char* entry, long long documents,
                 long long pages);

    DemoProgram& program_;
    DemoMonthSize size_;
    ui::LocalTime present_;
    db::DateTime today_;
    // The undelivered lines of the day before, for the next day's actions.
    struct Undelivered {
        Consignment consignment;
        std::string reason;
        db::DateTime runsheetDate;
    };
    std::vector<Undelivered> undelivered_;
};

// The day in a station's order: the manifests in the early morning, the
// counter work and the actions of the day before at half past eight, the
// run sheets out at a quarter to ten and back in the evening. Today stops
// at the present: what is not yet due is not done.
void MonthWork::workDay(const db::DateTime& day) {
    if (!due(day, 6, 0))
        return;
    clockAt(day, 6, 0);
    manifests(day);
    if (!due(day, 8, 30))
        return;
    clockAt(day, 8, 30);
    cargo(day);
    dummyPods(day);
    localAndPending(day);
    actions(day);
    runsheets(day);
}

// Two of three consignments come on the document manifests, the third on
// the parcel manifest of its origin; the day's first document line was
// scanned twice and its copy deleted.
void MonthWork::manifests(const db::DateTime& day) {
    db::Connection& month = *gMainConnection;
    std::int64_t parcelManifests[kOriginCount] = {};
    // The parcels as the OTC weighed them.
    std::vector<DemoOtcLine> otc;
    // The document manifests as they are handed over to the counter.
    std::vector<std::int64_t> handedOver;
    // Each origin's document manifest with its own count of documents.
    int documentsOf[kOriginCount] = {};
    for (int i = 0; i < size_.consignmentsPerDay; ++i)
        if (i % 3 != 2)
            ++documentsOf[i % kOriginCount];
    for (int i = 0; i < size_.consignmentsPerDay; ++i) {
        const Consignment c = consignmentOf(day.day, i);
        const int minute = i * 180 / size_.consignmentsPerDay;
        if (!due(day, 6 + minute / 60, minute % 60, i % 60))
            continue;
        if (i % 3 != 2) {
            manifests::DocumentLine line;
            line.origin = c.origin->code;
            line.consignmentNo = c.number;
            line.remarks = "OK";
            line.status = misrouted(i) ? "MISROUTE" : "NORMAL";
            line.totalDocs = documentsOf[i % kOriginCount];
            line.entryTime = clockText(6 + minute / 60, minute % 60, i % 60);
            line.manifestBy = "RAVI";
            line.machineId = gMachineId;
            line.createUser = gUserName;
            line.branch = kStation;
            line.lateArrival = minute >= 5 * 60;
            const manifests::DocumentSave saved = manifests::InsertDocumentScan(month, day, line);
            if (saved.result != manifests::DocumentSave::Result::Saved)
                throw std::runtime_error("the document manifest line " + c.code() + " was not saved");
            if (std::find(handedOver.begin(), handedOver.end(), saved.manifestNo) == handedOver.end())
                handedOver.push_back(saved.manifestNo);
        } else {
            const std::int64_t grams = 1000 + 250 * (i % 8);
            const manifests::ParcelLine line =
                parcelLine(c.origin->code, c.number, grams, 1 + i % 3, i % 2 ? "CHENNAI HUB VAN" : "BENGALURU HUB TRUCK",
                           at(day, 6 + minute / 60, minute % 60));
            storeParcel(month, day, parcelManifests[i % kOriginCount], line);
            // The OTC weighed every tenth parcel half a kilogram heavier.
            otc.push_back({{line.origin, line.consignmentNo}, line.pieces,
                           db::Decimal(grams + (i % 10 == 2 ? 500 : 0), 3).toString()});
        }
        ++made.manifestLines;
    }
    // The day's COD consignments come on a parcel manifest of their own, all
    // but the last, which the COD master lists without a manifest line.
    std::int64_t codManifest = 0;
    for (int i = 0; i + 1 < size_.codPerDay && due(day, 7, 30, i); ++i) {
        storeParcel(month, day, codManifest,
                    parcelLine(std::string(runsheet::kCodOrigin), codNumber(day.day, i), 500, 1, "CHENNAI HUB VAN",
                               at(day, 7, 30, i)));
        ++made.manifestLines;
    }
    if (!otc.empty())
        UploadOtcWeights(program_, day, otc);
    // The morning's manifests are all in by nine.
    if (!due(day, 9, 0))
        return;
    // The last manifest's hand-over was not recorded.
    if (!handedOver.empty())
        handedOver.pop_back();
    EnterManifestHandOvers(program_, handedOver, "EMP501", "EMP502");
    // A scan made twice: the second line deleted again.
    const Consignment twice = consignmentOf(day.day, size_.consignmentsPerDay);
    manifests::DocumentLine line;
    line.origin = twice.origin->code;
    line.consignmentNo = twice.number;
    line.status = "NORMAL";
    line.entryTime = clockText(9, 0, 0);
    line.manifestBy = "RAVI";
    line.machineId = gMachineId;
    line.createUser = gUserName;
    line.branch = kStation;
    const manifests::DocumentSave saved = manifests::InsertDocumentScan(month, day, line);
    if (saved.result == manifests::DocumentSave::Result::Saved)
        manifests::DeleteLine(month, manifests::ManifestKind::Document,
                              {{day, saved.manifestNo, saved.destination, saved.serialNo}, twice.origin->code,
                               twice.number},
                              "Incoming Manifest Entry - Scanner");
}

// The day's consignments go out in run sheets of 40 lines, area by area;
// every fourth run sheet is a party run sheet, and a COD run sheet takes
// the day's COD consignments. They go out at a quarter to ten, the paper
// run sheet is entered when it is back at five, and the others are back and
// closed by half past seven.
void MonthWork::runsheets(const db::DateTime& day) {
    if (!due(day, 9, 45))
        return;
    const std::vector<DemoArea>& areas = demoAreas();
    std::vector<const DemoArea*> deliveryAreas;
    const DemoArea* codArea = nullptr;
    for (const DemoArea& area : areas) {
        if (area.type == 1 || area.type == 3)
            deliveryAreas.push_back(&area);
        if (area.type == 6)
            codArea = &area;
    }
    std::vector<RunsheetPlan> plans;
    for (int first = 0, sheet = 0; first < size_.consignmentsPerDay; first += kLinesPerRunsheet, ++sheet) {
        RunsheetPlan plan{sheet % 4 == 3 ? "ScannerParty" : "Scanner",
                          deliveryAreas[static_cast<std::size_t>(sheet) % deliveryAreas.size()], {}};
        const runsheet::CodeRules rules = plan.mode == std::string("ScannerParty") ? runsheet::kScannerPartyCodeRules
                                                                                    : runsheet::kScannerCodeRules;
        for (int i = first; i < std::min(first + kLinesPerRunsheet, size_.consignmentsPerDay); ++i)
            if (!misrouted(i))
                plan.codes.push_back(runsheet::CheckConsignmentCode(consignmentOf(day.day, i).code(), rules));
        plans.push_back(std::move(plan));
    }
    // Three of the day's four counter bookings go out on the second run
    // sheet, with a local consignment booked nowhere.
    if (plans.size() > 1)
        for (int i : {0, 1, 2, kBookingsPerDay})
            plans[1].codes.push_back(runsheet::CheckConsignmentCode(
                kStation + std::to_string(localBookingNumber(day.day, i)), runsheet::kScannerCodeRules));
    if (codArea && size_.codPerDay > 0) {
        RunsheetPlan plan{"COD", codArea, {}};
        for (int i = 0; i < size_.codPerDay; ++i)
            plan.codes.push_back(runsheet::CheckConsignmentCode(
                std::string(runsheet::kCodOrigin) + std::to_string(codNumber(day.day, i)),
                runsheet::kScannerCodeRules));
        plans.push_back(std::move(plan));
    }
    // On the first of the month and the day before today the last delivery
    // run sheet is saved but never printed, so it stays at the counter.
    const std::size_t unprinted = day.day == 1 || day.day + 1 == today_.day
                                      ? plans.size() - (codArea && size_.codPerDay > 0 ? 2 : 1)
                                      : plans.size();
    clockAt(day, 9, 45);
    std::vector<std::pair<std::int64_t, long long>> out;
    for (std::size_t p = 0; p < plans.size(); ++p) {
        const std::int64_t runsheetNo = scanAndSave(day, plans[p], p == 0 ? 3 : -1);
        out.emplace_back(runsheetNo, p == unprinted ? -1 : printAndSendOut(day, plans[p], runsheetNo));
    }
    if (!due(day, 17, 5))
        return;
    manualRunsheet(day);
    if (!due(day, kClosedHour, kClosedMinute))
        return;
    // Back in the evening: the first run sheet's POD slips are scanned in;
    // the others are closed at the counter.
    clockAt(day, kClosedHour, 0);
    for (std::size_t p = 0; p < plans.size(); ++p) {
        const auto [runsheetNo, pages] = out[p];
        if (pages < 0)
            continue;
        if (p == 0) {
            long long undelivered = 0;
            for (std::size_t i = 0; i < plans[p].codes.size(); ++i)
                undelivered += (i + static_cast<std::size_t>(day.day)) % 10 == 0;
            drsTime(day, runsheetNo, "DRS-IN", undelivered, pages);
            returnPods(day, plans[p], runsheetNo);
        } else {
            close(day, plans[p], p, runsheetNo, pages);
        }
        if (p == 1)
            checkReturnPods(day, plans[p], runsheetNo);
    }
}

// The POD slips of a few delivered lines of a closed run sheet checked in on
// the older return POD entry, which keeps the return POD master.
void MonthWork::checkReturnPods(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo) {
    DemoPodCheck check{plan.area->branch, plan.area->staffName, runsheetNo, {}};
    for (std::size_t i = 0; i < plan.codes.size() && check.lines.size() < kPodChecksPerDay; ++i)
        if ((i + static_cast<std::size_t>(day.day)) % 10 != 0)
            check.lines.push_back({plan.codes[i].origin, plan.codes[i].consignmentNo});
    EnterReturnPodChecks(program_, check);
}

// The lines scanned one by one as the entry screen stores them, then the
// save under the station's next run sheet number. At `deleteAt` a wrong
// consignment was scanned and deleted again.
std::int64_t MonthWork::scanAndSave(const db::DateTime& day, const RunsheetPlan& plan, int deleteAt) {
    db::Connection& month = *gMainConnection;
    const runsheet::PendingOwner owner{gMachineId, plan.mode, day, std::nullopt};
    const bool party = plan.mode == std::string("ScannerParty");
    const bool cod = plan.mode == std::string("COD");
    const runsheet::SameDayRule rule = party ? runsheet::SameDayRule::Party : runsheet::SameDayRule::Scanner;
    int serial = 0;
    auto scan = [&](const runsheet::CheckedCode& code) {
        runsheet::NewPendingLine line;
        line.area = plan.area->code;
        line.serial = ++serial;
        line.user = gUserName;
        line.version = common::gAppVersion;
        line.values.origin = code.origin;
        line.values.consignmentNo = code.consignmentNo;
        line.values.staff = plan.area->staffCode;
        line.values.weight = db::Decimal(250 + 250 * (serial % 5), 3);
        line.values.mobile = cod || party ? "98400" + std::to_string(10000 + code.consignmentNo % 90000) : "";
        line.values.consignee = party ? "ACME TRADERS" : cod ? "COD CONSIGNEE" : "";
        line.values.cod = cod ? db::Decimal(50000 + 2500 * serial, 2) : db::Decimal(0, 2);
        line.values.entryTime = clockText(9, serial / 60, serial % 60);
        line.values.stamp = at(day, 9, serial / 60, serial % 60);
        if (party)
            line.partyCode = "ACME";
        if (auto refusal = runsheet::StoreAcceptedLine(month, code, common::gLocalManifestCheck, owner, line, rule))
            throw std::runtime_error("the run sheet scan of " + code.origin + code.number +
                                     " was refused: " + refusal->text);
    };
    for (std::size_t i = 0; i < plan.codes.size(); ++i) {
        if (static_cast<int>(i) == deleteAt) {
            const Consignment wrong = consignmentOf(day.day, size_.consignmentsPerDay + 1);
            const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(wrong.code(), runsheet::kScannerCodeRules);
            scan(code);
            runsheet::DeletePendingLine(month, owner, code.origin, code.consignmentNo, day,
                                        "Delivery Run Sheet Entry Form", "WRONG SCAN");
            --serial;
        }
        scan(plan.codes[i]);
    }
    runsheet::ScannerSaveRequest request;
    request.owner = owner;
    request.contactName = plan.area->staffName;
    request.contactNo = "9840012345";
    request.vehicleType = kVehicle;
    request.user = gUserName;
    request.created = at(day, 9, 45);
    request.branchWithoutArea = plan.area->branch;
    const runsheet::ScannerSaveResult saved = runsheet::SaveScannerRunsheet(month, *gAdminConnection, request);
    if (saved.outcome != runsheet::ScannerSaveResult::Outcome::Saved)
        throw std::runtime_error("a " + std::string(plan.mode) + " run sheet of " + plan.area->code +
                                 " was not saved");
    ++made.runsheets;
    made.runsheetLines += serial;
    return saved.runsheetNo;
}

void MonthWork::drsTime(const db::DateTime& day, std::int64_t runsheetNo, const char* entry, long long documents,
                        long long pages) {
    db::Command routine(*gMainConnection, "SP_DRS_SCANTIME_INSERT");
    routine.addInput("RS_DATE", db::Value::Kind::DateTime, day)
        .addInput("RUNSHEETNO", db::Value::Kind::Integer, runsheetNo)
        .addInput("ENTRYTYPE", db::Value::Kind::Text, entry)
        .addInput("TOT_DOCS", db::Value::Kind::Integer, documents)
        .addInput("PAGES", db::Value::Kind::Integer, pages)
        .addInput("USERNAME", db::Value::Kind::Text, gUserName);
    routine.execute();
}

// The laser print the save offers, then the run sheet's out time with its
// documents and pages; the pages printed.
long long MonthWork::printAndSendOut(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo) {
    const long long pagesBefore = program_.printedPages();
    runsheet::SavedRunsheetPrint print;
    print.layout = layoutOf(plan.mode);
    print.runsheetDate = day;
    print.runsheetNo = runsheetNo;
    print.areaName = plan.area->name;
    print.staff = plan.area->staffCode;
    print.createdText = runsheet::CreationText(at(day, 9, 45));
    print.vehicleType = kVehicle;
    runsheet::PrintSavedRunsheet(program_.app(), print, common::gCompanyName);
    program_.requireNoMessage("the print of run sheet " + std::to_string(runsheetNo));
    const long long pages = program_.printedPages() - pagesBefore;
    made.printedPages += pages;
    drsTime(day, runsheetNo, "DRS-OUT", static_cast<long long>(plan.codes.size()), pages);
    return pages;
}

// Back in the evening: the in time with the undelivered count, each
// undelivered (and each COD) consignment's outcome, then the close, which
// marks the rest delivered.
void MonthWork::close(const db::DateTime& day, const RunsheetPlan& plan, std::size_t p, std::int64_t runsheetNo,
                      long long pages) {
    db::Connection& month = *gMainConnection;
    const bool cod = plan.mode == std::string("COD");
    std::vector<std::size_t> notDelivered;
    for (std::size_t i = 0; i < plan.codes.size(); ++i)
        if (!cod && (i + static_cast<std::size_t>(day.day)) % 10 == 0)
            notDelivered.push_back(i);
    drsTime(day, runsheetNo, "DRS-IN", static_cast<long long>(notDelivered.size()), pages);
    runsheet::DrsLineOutcome outcome;
    outcome.runsheetNo = runsheetNo;
    outcome.runsheetDate = day;
    outcome.branch = plan.area->branch;
    outcome.drsDate = day;
    outcome.receivedBy = plan.area->staffName;
    outcome.documents = static_cast<std::int64_t>(plan.codes.size());
    outcome.user = gUserName;
    auto write = [&](const runsheet::CheckedCode& code, const char* status, const std::string& reason, int second) {
        outcome.origin = code.origin;
        outcome.consignmentNo = code.consignmentNo;
        outcome.scannedCode = code.origin + code.number;
        outcome.status = status;
        outcome.reason = reason;
        outcome.scanTime = clockText(19, second / 60, second % 60);
        outcome.mobile = "-";
        runsheet::WriteDrsLineOutcome(month, outcome, runsheet::DrsLineWrite::OutcomeAndReturnScan);
    };
    int second = 0;
    for (std::size_t i : notDelivered) {
        const std::string reason = kUndeliveredReasons[(i / 10 + p) % kReasonCount].code;
        outcome.codAmount = db::Decimal(0, 2);
        write(plan.codes[i], "N", reason, ++second);
        undelivered_.push_back({{originNamed(plan.codes[i].origin), plan.codes[i].consignmentNo}, reason, day});
    }
    if (cod)
        for (std::size_t i = 0; i < plan.codes.size(); ++i) {
            outcome.codAmount = db::Decimal(50000 + 2500 * static_cast<std::int64_t>(i + 1), 2);
            write(plan.codes[i], "D", "DE", ++second);
        }
    runsheet::CloseDeliveredLines(month, runsheetNo, day, day, clockText(kClosedHour, kClosedMinute, 0),
                                  plan.area->staffName, plan.area->branch);
}

// A run sheet on the station's pre-numbered paper, entered when it is back
// with each line's outcome: consignments that came on no manifest.
void MonthWork::manualRunsheet(const db::DateTime& day) {
    db::Connection& month = *gMainConnection;
    const DemoArea& area = demoAreas()[1];
    const runsheet::ManualRunsheet sheet{kFirstManualRunsheet + day.day, day, "Manual"};
    if (runsheet::CheckManualNumber(month, sheet).verdict != runsheet::NumberCheck::Verdict::New)
        throw std::runtime_error("the manual run sheet " + std::to_string(sheet.number) + " is taken");
    for (int i = 0; i < kManualLines; ++i) {
        const Consignment c = consignmentOf(day.day, size_.consignmentsPerDay + 30 + i);
        runsheet::ManualScanRequest request;
        request.sheet = sheet;
        request.origin = c.origin->code;
        request.consignmentNo = c.number;
        request.area = area.code;
        request.staff = area.staffCode;
        request.weight = db::Decimal(500, 3);
        request.reason = i == 0 ? "DC" : "DE";
        request.branch = area.branch;
        request.entryTime = clockText(17, 0, i).substr(0, 8);
        request.user = gUserName;
        request.machine = gMachineId;
        request.version = common::gAppVersion;
        if (runsheet::ScanManualConsignment(month, request).outcome != runsheet::ManualScan::Outcome::Stored)
            throw std::runtime_error("the manual run sheet line " + c.code() + " was refused");
    }
    runsheet::ManualSaveRequest save;
    save.sheet = sheet;
    save.contactName = area.staffName;
    save.contactNo = "9840012345";
    save.user = gUserName;
    save.machine = gMachineId;
    save.branchWithoutArea = area.branch;
    save.now = at(day, 17, 5);
    if (runsheet::SaveManualRunsheet(month, save) != kManualLines)
        throw std::runtime_error("the manual run sheet " + std::to_string(sheet.number) + " was not saved");
    ++made.runsheets;
    made.runsheetLines += kManualLines;
}

// The slips of the lines that came back undelivered first (each with the
// door found locked), then the delivered ones.
void MonthWork::returnPods(const db::DateTime& day, const RunsheetPlan& plan, std::int64_t runsheetNo) {
    std::vector<DemoReturnPods> slips{{"DC", {}}, {"DE", {}}};
    for (std::size_t i = 0; i < plan.codes.size(); ++i) {
        const runsheet::CheckedCode& code = plan.codes[i];
        const bool undelivered = (i + static_cast<std::size_t>(day.day)) % 10 == 0;
        slips[undelivered ? 0 : 1].lines.push_back({code.origin, code.consignmentNo});
        if (undelivered)
            undelivered_.push_back({{originNamed(code.origin), code.consignmentNo}, "DC", day});
    }
    if (slips[0].lines.empty())
        slips.erase(slips.begin());
    EnterReturnPods(program_, runsheetNo, slips, 14);
    made.returnPods += static_cast<long long>(plan.codes.size());
}

// Two parcels booked at the counter without a consignment note get a dummy
// POD each.
void MonthWork::dummyPods(const db::DateTime& day) {
    const Origin& first = kOrigins[day.day % kOriginCount];
    const Origin& second = kOrigins[(day.day + 3) % kOriginCount];
    EnterDummyPods(program_, {{first.code, std::string(first.city) + " TRADERS"},
                              {second.code, std::string(second.city) + " AGENCIES"}});
    made.dummyPods += 2;
}

// The branches' cargo rates set on the first day; each morning the parcels
// delivered the day before are priced into the cargo register.
void MonthWork::cargo(const db::DateTime& day) {
    if (day.day == 1) {
        EnterCargoRates(program_, {{kStation, "12", "4", "6"}, {kNorthBranch, "10", "3", "5"}});
        return;
    }
    CalculateCargo(program_, db::DateTime::date(day.year, day.month, day.day - 1));
}

// The morning after: each consignment that came back gets its action, a
// return to its origin, a misroute or a reminder to the consignee (the
// first few with a post card), under the next reference number.
void MonthWork::actions(const db::DateTime& day) {
    nondelivery::clsNonDelivery actions;
    std::vector<DemoPostCard> postCards;
    // The returns and misroutes sent on, in the order of their actions.
    std::vector<const Undelivered*> sentOn;
    int index = 0;
    for (const Undelivered& u : undelivered_) {
        const std::string reference = nondelivery::GetReferenceNo();
        const std::string number = std::to_string(u.consignment.number);
        const std::string status = actionOf(u.reason);
        if ((status == std::string("Normal") || u.reason == "RF") && index++ % 3 == 2) {
            nondelivery::ReminderRow row;
            row.referenceNo = std::stoll(reference);
            row.ndDate = day;
            row.consignNo = u.consignment.number;
            row.destination = u.consignment.origin->city;
            row.branchCode = kStation;
            row.bookingDate = u.runsheetDate;
            row.fromAddr1 = u.consignment.origin->city;
            row.toAddr1 = "ZENPUR";
            row.reasonCode = u.reason;
            row.status = "Remainder";
            row.remainderNo = 1;
            row.createUser = gUserName;
            nondelivery::StoreReminder(*gMainConnection, row, std::nullopt);
            if (postCards.size() < kPostCardsPerDay)
                postCards.push_back({{u.consignment.origin->code, u.consignment.number}, reasonName(u.reason)});
        } else {
            if (actions.InsertNonDeliveryInfo(reference, day, number, u.consignment.origin->city, kStation,
                                              u.runsheetDate.toIsoString(), "THE SENDER", u.consignment.origin->city,
                                              "", "", "THE CONSIGNEE", "ZENPUR", "", "", u.reason, "", "", status, 0,
                                              u.consignment.origin->city) != 1)
                throw std::runtime_error("the non-delivery action of " + number + " was not stored");
            if (status != "Normal")
                sentOn.push_back(&u);
        }
        ++made.actions;
    }
    outgoingManifest(day, sentOn);
    mobileNumbers();
    undelivered_.clear();
    EnterPostCards(program_, postCards, kStation);
    made.postCards += static_cast<long long>(postCards.size());
}

// A main office phones the consignees not found at home: the first few of
// them get their mobile number on their run sheet line.
void MonthWork::mobileNumbers() {
    if (!common::gMainOffice)
        return;
    std::vector<DemoMobileNo> numbers;
    for (const Undelivered& u : undelivered_)
        if ((u.reason == "DC" || u.reason == "NA") && numbers.size() < kMobileNumbersPerDay)
            numbers.push_back({{u.consignment.origin->code, u.consignment.number},
                               "98410" + std::to_string(10000 + u.consignment.number % 90000)});
    EnterMobileNumbers(program_, numbers);
    made.mobileNumbers += static_cast<long long>(numbers.size());
}

// The day's outgoing manifest lines, as the station's despatch system
// writes them: each return goes back to its origin ("RTN"), each misroute
// is forwarded ("FWD"), all but the first of each reason, which misses the
// day's despatch.
void MonthWork::outgoingManifest(const db::DateTime& day, const std::vector<const Undelivered*>& sentOn) {
    std::vector<std::string> missed;
    for (const Undelivered* u : sentOn) {
        if (std::find(missed.begin(), missed.end(), u->reason) == missed.end()) {
            missed.push_back(u->reason);
            continue;
        }
        gMainConnection->execute(
            "INSERT INTO Manifest (ManifestDate, Origin, ConsignmentNo, Remarks) VALUES (?, ?, ?, ?)",
            {day, u->consignment.origin->code, u->consignment.number,
             actionOf(u->reason) == std::string("Return") ? "RTN" : "FWD"});
    }
}

// The consignments of the north branch's area and the misrouted ones go on
// the day's local manifest to that branch; a few documents wait at the
// counter.
void MonthWork::localAndPending(const db::DateTime& day) {
    db::Connection& month = *gMainConnection;
    const db::DateTime now = at(day, 8, 30);
    // The branch's own local manifest of what it received, as the branch's
    // program writes it: all but the first line, and one consignment that
    // came to it from elsewhere.
    const auto received = [&](const Consignment& c) {
        month.execute("INSERT INTO Run_Branch_LocalManifest (ManifestDate, BranchCode, Origin, ConsignmentNo, Weight) "
                      "VALUES (?, ?, ?, ?, ?)",
                      {day, kNorthBranch, c.origin->code, c.number, db::Decimal(500, 3)});
    };
    for (int i = 0; i < size_.consignmentsPerDay; ++i) {
        if (i % 25 != 0 && !misrouted(i))
            continue;
        const Consignment c = consignmentOf(day.day, i);
        local::LocalManifestLine line{day, c.origin->code, c.number, kNorthBranch, 0.5, "OK", "NORMAL", ""};
        local::AddLocalLine(local::kManifestLines, month, line, gMachineId, gUserName, now);
        if (i > 0)
            received(c);
    }
    received(consignmentOf(day.day, size_.consignmentsPerDay + 40));
    const pending::DocumentTable pendingDocs{"PendingDoc"};
    const pending::DocumentTable miscellaneous{"Misscellaneous"};
    for (int i = 0; i < 3; ++i) {
        const Consignment c = consignmentOf(day.day, size_.consignmentsPerDay + 10 + i);
        pending::AddDocument(pendingDocs, month, day, {0, c.origin->code, c.number, kStation, "NO ADDRESS"},
                             gMachineId, gUserName);
    }
    const Consignment misc = consignmentOf(day.day, size_.consignmentsPerDay + 20);
    pending::AddDocument(miscellaneous, month, day, {0, misc.origin->code, misc.number, kStation, "NO NAME"},
                         gMachineId, gUserName);
    // The day's counter bookings, as the station's booking system writes them
    // (its local booking register and its bookings).
    for (int i = 0; i < kBookingsPerDay; ++i) {
        const db::Decimal weight(500 + 250 * i, 3);
        month.execute("INSERT INTO tbl_Local_Booking (Bk_Date, ConsignmentNo, Destination, Weight, TranMode, BMode, "
                      "Branch, Create_User, Create_Date) VALUES (?, ?, ?, ?, ?, 'CASH', ?, ?, ?)",
                      {day, localBookingNumber(day.day, i), kOrigins[i % kOriginCount].code, weight,
                       i % 2 ? "SURFACE" : "AIR", kStation, gUserName, now});
        month.execute("INSERT INTO Invoice (ConsignmentNo, Weight, BookingMode, BookingDate, Destination, PIECES) "
                      "VALUES (?, ?, 'CASH', ?, ?, 1)",
                      {localBookingNumber(day.day, i), weight, day, kOrigins[i % kOriginCount].code});
    }
}

// The month is made in thousands of small transactions, each as the screen
// commits it. Made in one go, it need not wait for the disk at each commit
// (the engine stays consistent; a machine that fails part way leaves a demo
// to make again): these connections close at the end of the demo. On SQLite
// that holds for every database file the connection has attached too (the
// administration and accounts databases the monthly statements write), and
// each file keeps a cache of 64 MB, so a busy month's indexes stay in memory.
void QuickCommits(db::Connection& connection) {
    if (connection.engine() != db::Engine::Sqlite) {
        connection.execute("SET synchronous_commit = off");
        return;
    }
    std::vector<std::string> schemas;
    for (db::Recordset attached = connection.query("PRAGMA database_list"); !attached.eof(); attached.moveNext())
        schemas.push_back(attached.field(1).asText());
    for (const std::string& schema : schemas) {
        connection.execute("PRAGMA \"" + schema + "\".synchronous = OFF");
        connection.execute("PRAGMA \"" + schema + "\".cache_size = -65536");
    }
}

} // namespace

const std::vector<DemoArea>& demoAreas() {
    static const std::vector<DemoArea> areas = {
        {"A01", "ANNA NAGAR", "ZNP", 1, "1001", "RAMESH KUMAR"},
        {"A02", "T NAGAR", "ZNP", 1, "1002", "SURESH BABU"},
        {"A03", "ADYAR", "ZNP", 3, "1003", "LAKSHMI DEVI"},
        {"A04", "GUINDY PICKUP", "ZNP", 2, "1001", "RAMESH KUMAR"},
        {"CODZ", "COD ZONE", "ZNP", 6, "1002", "SURESH BABU"},
        {"N01", "KOLATHUR", "ZNPN", 1, "2001", "KARTHIK RAJ"},
        {"MGR", "MG ROAD", "ZNP", 1, "1003", "LAKSHMI DEVI"},
    };
    return areas;
}

DemoMonthSize BusyMonthSize(int days) {
    DemoMonthSize size;
    size.consignmentsPerDay = (kBusyLines + days - 1) / days;
    return size;
}

std::string demoCodMasterRows(const db::DateTime& monthDay, const DemoMonthSize& size) {
    std::string rows;
    for (int day = 1; day <= daysInMonth(monthDay.year, monthDay.month); ++day)
        for (int i = 0; i < size.codPerDay; ++i) {
            const std::string n = std::to_string(i + 1);
            rows += std::string(runsheet::kCodOrigin) + std::to_string(codNumber(day, i)) + "," +
                    db::DateTime::date(monthDay.year, monthDay.month, day).toIsoString().substr(0, 10) +
                    ",ZENPUR,COD CONSIGNEE " + n + "," + n + " LAKE VIEW,ZENPUR,60000" + n + ",984001110" + n + "," +
                    std::to_string(500 + 25 * (i + 1)) + ".00,0.500\n";
        }
    return rows;
}

DemoMonthMade FillDemoMonth(DemoProgram& program, const ui::LocalTime& present, const DemoMonthSize& size) {
    const auto start = std::chrono::steady_clock::now();
    for (db::Connection* connection : {gMainConnection.get(), gAdminConnection.get()})
        QuickCommits(*connection);
    const db::DateTime today = dateOf(present);
    MonthWork work(program, size, present);
    db::DateTime date;
    try {
        for (int day = 1; day <= today.day; ++day) {
            date = db::DateTime::date(today.year, today.month, day);
            work.workDay(date);
        }
        // The delivery charges of the closed days billed, all but the last
        // closed day's, which are left for the station to bill.
        const bool closedToday = momentOf(today, kClosedHour, kClosedMinute) <= present;
        const int lastClosed = closedToday ? today.day : today.day - 1;
        SetDemoClock(program, present);
        if (lastClosed > 1)
            CreateDeliveryInvoices(program, db::DateTime::date(today.year, today.month, 1),
                                   db::DateTime::date(today.year, today.month, lastClosed - 1));
    } catch (const std::exception& e) {
        ResetDemoClock(program);
        throw std::runtime_error("the work of " + date.toIsoString() + ": " + e.what());
    }
    ResetDemoClock(program);
    program.requireNoMessage("the month's work");
    work.made.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return work.made;
}

} // namespace despatchly::app
