#pragma once

// The company and branches a scratch office station of Tarvolan Couriers
// knows: branches B01 GANDHIPURAM and B02 PEELAMEDU and the main office MO.

#include "common/shared_state.h"
#include "platform/db/connection.h"

namespace despatchly::testing {

// The company's name, city and main branch phone as a login leaves them.
inline void UseTarvolanCompany() {
    common::gCompanyName = "Tarvolan Couriers";
    common::gCompanyCity = "Coimbatore";
    common::gMainBranchPhone = "0422-2345678";
}

// The branches B01, B02 and MO, in that order of their serial numbers.
inline void AddTarvolanBranches(db::Connection& admin) {
    admin.execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, BranchSlNo) VALUES "
                  "('B01', 'GANDHIPURAM', 0, 1), ('B02', 'PEELAMEDU', 0, 2), ('MO', 'MAIN OFFICE', 1, 3)");
}

} // namespace despatchly::testing
