// The main office's receiving of the paper documents of undelivered
// consignments that the branches send back: one row per document received
// for a run sheet date and branch, the lock that keeps two PCs' scans of one
// date apart, and the work table of the per-branch counts of a date. Also
// what the receiving screens read beside them: the consignee SMS register of
// the administration database and the pending documents entry.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

} // namespace

void declareReceivingTables(Catalog& catalog) {
    // Received_Date is the run sheet date the documents belong to; the
    // serials of a branch and date run 1, 2, 3 ... without gaps. A document
    // stands at most once a date over all branches (the screen's rule, kept
    // under the date's lock).
    Table received{"Run_NonDel_Received_Details",
                   kMonthly,
                   {dateColumn("Received_Date").required(), textColumn("BranchCode", 15).required(),
                    integerColumn("SerialNo").required(), textColumn("Origin", 10), bigintColumn("ConsignmentNo"),
                    textColumn("ReceivedBy", 50), textColumn("Remarks", 100), textColumn("Machine_Id", 50),
                    textColumn("Create_User", 30), dateTimeColumn("Create_Date"), bigintColumn("Total_Docs"),
                    textColumn("Doc_Status", 20), textColumn("ReasonCode", 10), textColumn("Mobile_No", 20)},
                   {"BranchCode", "Received_Date", "SerialNo"},
                   {}};
    received.indexes = {{"ConsignmentNo", "Origin", "Received_Date"}, {"Received_Date"}};
    catalog.add(std::move(received));

    catalog.add(Table{"Run_NonDel_Received_Lock",
                      kMonthly,
                      {textColumn("LockName", 30).required(), bigintColumn("Taken").required().defaultsTo("0")},
                      {"LockName"},
                      {}});

    // The counts of a date per branch; each run of the program replaces its
    // own rows only, so two PCs counting different dates each read their own.
    catalog.addWorkTable(Table{"tbl_Non_Delivery_Cum_Temp2",
                      kMonthly,
                      {textColumn("MachineName", 50).required(), dateColumn("ReportDate"),
                       textColumn("BranchCode", 15), bigintColumn("Tot_Non_Delvy_Docs"),
                       bigintColumn("Tot_Recd_Docs"), bigintColumn("Pending_Docs"), bigintColumn("Excess_Docs"),
                       bigintColumn("Branch_Docs"), bigintColumn("Return_Docs"), bigintColumn("Misroute_Docs")},
                      {},
                      {},
                      {{"RunKey", "BranchCode"}}});

    // Filled by the SMS gateway; the program only reads it.
    catalog.add(Table{"TBL_SMS_CONSIGNMENT_DETAILS",
                      DatabaseKind::Admin,
                      {bigintColumn("TRAN_ID").required(), textColumn("SOFT_TYPE", 20), textColumn("ORIGIN", 10),
                       bigintColumn("CONSIGNMENTNO"), integerColumn("SENT_STATUS"), dateTimeColumn("SENT_DATETIME")},
                      {"TRAN_ID"},
                      {},
                      {{"CONSIGNMENTNO", "ORIGIN"}}});

    // The pending and the miscellaneous documents of a date and branch, one
    // layout for both, numbered 1 to n per date and branch; the receiving
    // report compares the pending ones.
    for (const char* name : {"PendingDoc", "Misscellaneous"})
        catalog.add(Table{name,
                          kMonthly,
                          {dateColumn("PendingDate"), textColumn("Origin", 19), bigintColumn("ConsignmentNo"),
                           textColumn("BranchCode", 10), integerColumn("SerialNo"), textColumn("Remarks", 15),
                           textColumn("MachineId", 50), textColumn("CreateUser", 30), dateTimeColumn("CreateDate"),
                           textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                          {},
                          {{"PendingDate", "BranchCode", "SerialNo"}},
                          {{"PendingDate", "ConsignmentNo", "Origin"}}});
}

} // namespace despatchly::server
