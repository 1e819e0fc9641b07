#pragma once

// What the scanner party run sheet reads and writes besides the pending
// lines themselves: the branch's parties, the COD master, this PC's stale
// lines and the last consignee group of the lines it takes up again.

#include "platform/db/connection.h"
#include "platform/ui/list_controls.h"
#include "runsheet/entry/pending_lines.h"

#include <optional>
#include <string>

namespace despatchly::runsheet {

struct Party {
    std::string code;
    std::string name;
    std::string address1;
    std::string address2;
    std::string mobile;
};

// A party of the branch by its code.
std::optional<Party> FindBranchParty(db::Connection& month, const std::string& code, const std::string& branch);
// A party by its code, whatever its branch (a pick from the list).
std::optional<Party> FindParty(db::Connection& month, const std::string& code);
// The party of that exact name, whatever its branch (the first by code when
// several share it).
std::optional<Party> FindNamedParty(db::Connection& month, const std::string& name);
// The branch's parties by name, the first selected; how many.
int FillPartyList(db::Connection& month, ui::ListBox& list, const std::string& branch);
// The same for every party, whatever its branch.
int FillPartyList(db::Connection& month, ui::ListBox& list);
// A new party of the branch, stamped with the server's clock.
void CreateParty(db::Connection& month, const Party& party, const std::string& branch, const std::string& user);
// A new party of no branch and without mobile number, stamped alike.
void CreateParty(db::Connection& month, const Party& party, const std::string& user);

// A cash-on-delivery consignment of the COD master, by its code as scanned;
// missing values are empty or 0.
struct CodConsignment {
    db::Decimal amount{0, 2};
    db::Decimal weight{0, 3};
    std::string phone;
    std::string consignee;
    std::string address1;
    std::string address2;
};
std::optional<CodConsignment> FindCodConsignment(db::Connection& month, const std::string& scannedCode);

// This PC's unsaved lines of the screen's mode from days before `owner.day`
// are dropped, each one written to the deletion log under `entryType`, in
// one transaction; how many went. Other modes' lines and other PCs' lines
// stay.
long long DropStaleLines(db::Connection& month, const PendingOwner& owner, const std::string& entryType);

// The consignee group the next line of taken-up lines continues: the
// highest group number (1 when none) and its consignee.
struct PendingGroup {
    int groupNo = 1;
    std::string consignee;
};
PendingGroup LastConsigneeGroup(db::Connection& month, const PendingOwner& owner);

} // namespace despatchly::runsheet
