#pragma once

// The month the benchmarks of the return and reminder entries scan: 200 000
// run sheet lines spread over March, every tenth closed not delivered, and
// 30 000 register rows of other consignments on every day.

#include "bench_common.h"

#include "platform/db/connection.h"

#include <cstdint>
#include <cstdio>

namespace despatchly::bench {

inline constexpr int kNonDelLines = 200000;
inline constexpr int kNonDelActions = 30000;
inline constexpr std::int64_t kNonDelFirstConsignment = 1000000;

inline db::DateTime dayOfMarch(int day) { return db::DateTime::date(2025, 3, day); }

// Fills the month and prints how long it took; `deliveredReason`: the reason
// code of the lines closed delivered.
inline void FillNonDelMonth(db::Connection& month, const char* deliveredReason) {
    const Clock::time_point filling = Clock::now();
    db::Transaction transaction(month);
    for (int i = 0; i < kNonDelLines; ++i) {
        const int day = 1 + i % 31;
        month.execute("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                      "DeliveryStatus, ReasonCode, RunsheetPrintStatus) VALUES (?, ?, ?, 'MAA', ?, ?, ?, 1)",
                      {dayOfMarch(day), 6000 + i / 50, 1 + i % 50, kNonDelFirstConsignment + i,
                       i % 10 == 0 ? "N" : "D", i % 10 == 0 ? "DL" : deliveredReason});
    }
    for (int i = 0; i < kNonDelActions; ++i)
        month.execute("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, Status, "
                      "RemainderNo) VALUES (?, ?, ?, 'CHENNAI', 'Remainder', 1)",
                      {500000 + i, dayOfMarch(1 + i % 31), kNonDelFirstConsignment + kNonDelLines + i});
    transaction.commit();
    std::printf("month filled: %d run sheet lines, %d register rows (%.1f s)\n", kNonDelLines, kNonDelActions,
                SecondsSince(filling));
}

} // namespace despatchly::bench
