#pragma once

// The return and misroute station with the letter settings of the main
// office (laser style unless a test asks for the dot-matrix one) and rows of
// the non-delivery register made from a default row.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/letters/nd_letter.h"
#include "printing/paper_form_operations.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::testing {

// The letter days the reprint windows are asked for.
inline constexpr std::chrono::local_days kTenth{std::chrono::year{2025} / 1 / 10};
inline constexpr std::chrono::local_days kTwelfth{std::chrono::year{2025} / 1 / 12};

// A register row; each case names only the columns it changes.
struct NdRow {
    long long reference = 0;
    std::string ndDate = "2025-03-10";
    std::optional<long long> consignNo = 223344;
    std::string destination = "CHENNAI";
    std::string branch = "CBE";
    std::string status = "Remainder";
    std::optional<int> remainderNo = 1;
    std::optional<std::string> fDestination = std::nullopt;
    std::optional<std::string> from1 = "CHENNAI";
    std::optional<std::string> to1 = "ORVANTA";
    std::string bookingDate = "2025-03-08";
    std::string reason = "AR";
    std::optional<std::string> remarks1 = std::nullopt;
};

template <typename T> db::Value Or(const std::optional<T>& value) {
    return value ? db::Value(*value) : db::Value(nullptr);
}

class NdLetterStation : public NonDelStation {
public:
    NdLetterStation() {
        common::gAppTitle = "Despatchly";
        common::gCompanyCity = "ORVANTA";
        common::gMainBranchPhone = "0422 2345678";
        common::gMainOffice = true;
        common::gRightNonDelivery = true;
        UseStyle(true);
        printing::AddPaperForm(printers, office.deviceName(), gfx::FormSize{254000, 152400}, "VKM2");
    }

    void UseStyle(bool laser) {
        common::gReportPrinterType = laser ? "LASER" : "DOTMATRIX";
        common::gFontTitle = laser ? "Courier New" : "Draft 5cpi";
        common::gFontNormal = laser ? "Courier New" : "Draft 10Cpi";
        common::gLeftMargin = laser ? "  " : "";
        common::gLaserFontSize = 10;
    }

    // A letter printed as the screens print one: the printer made ready
    // (the letter's paper form and laser size), then the job with its
    // failures told.
    void PrintLetter(const db::DateTime& date, const std::string& consignNo, const std::string& destination,
                     const std::string& status, std::int16_t addressFlag) {
        nondelivery::RunNdLetterPrint(app, printers, false, [&] {
            nondelivery::PrepareNdLetterPrinter(printers);
            nondelivery::PrintNdLetter(printers, date, consignNo, destination, status, addressFlag);
        });
    }

    void Add(const NdRow& r) {
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, Status, "
              "RemainderNo, FDestination, FromAddr1, ToAddr1, BookingDate, ReasonCode, Remarks1) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {r.reference, *db::DateTime::parse(r.ndDate), Or(r.consignNo), r.destination, r.branch, r.status,
               Or(r.remainderNo), Or(r.fDestination), Or(r.from1), Or(r.to1), *db::DateTime::parse(r.bookingDate),
               r.reason, Or(r.remarks1)});
    }

    // A misroute row of 12 March and a reminder row of 10 March.
    void AddScenarioRows() {
        Add({.reference = 100235, .ndDate = "2025-03-12", .consignNo = 123457, .branch = "", .status = "Misroute",
             .remainderNo = 0, .fDestination = "MADURAI", .from1 = "RAVI KUMAR", .to1 = "ABC TRADERS",
             .bookingDate = "2025-03-11", .reason = "FD"});
        Add({.reference = 100241});
    }
};

} // namespace despatchly::testing
