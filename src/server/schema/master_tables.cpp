// The master tables every monthly database holds: delivery areas and their
// types, delivery staff, reasons, parties and the delivery branch mapping;
// the statuses and remarks of manifest lines, the delivery areas of returned
// run sheets and the employees.

#include "server/schema/catalog.h"

#include <utility>

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

void addStamps(Table& table) {
    table.columns.push_back(textColumn("CreateUser", 30));
    table.columns.push_back(dateTimeColumn("CreateDate"));
    table.columns.push_back(textColumn("ModiUser", 30));
    table.columns.push_back(dateTimeColumn("ModiDate"));
}

} // namespace

void declareMasterTables(Catalog& catalog) {
    catalog.add(Table{"Area_Type_Master",
                      kMonthly,
                      {integerColumn("Area_TypeID").required(), textColumn("Area_Type", 30).required()},
                      {"Area_TypeID"},
                      {}});

    Table area{"Run_AreaMaster",
               kMonthly,
               {textColumn("AreaCode", 10).required(), textColumn("AreaName", 30).required(),
                textColumn("BranchCode", 15), integerColumn("ActiveStatus").defaultsTo("1"),
                integerColumn("Area_TypeID").defaultsTo("0")},
               {"AreaCode"},
               {}};
    addStamps(area);
    catalog.add(std::move(area));

    Table staff{"Run_StaffMaster",
                kMonthly,
                {bigintColumn("StaffCode").required(), textColumn("StaffName", 30).required(),
                 textColumn("BranchCode", 15)},
                {"StaffCode"},
                {}};
    addStamps(staff);
    catalog.add(std::move(staff));

    Table reason{"Run_ReasonMaster",
                 kMonthly,
                 {textColumn("ReasonCode", 10).required(), textColumn("ReasonName", 30).required(),
                  textColumn("SMS_DESC", 30), integerColumn("DISP_RS_STATUS").defaultsTo("0"),
                  integerColumn("Sorting_Order").defaultsTo("0")},
                 {"ReasonCode"},
                 {}};
    addStamps(reason);
    catalog.add(std::move(reason));

    // Run sheet entry also creates parties, without mobile number or branch.
    Table party{"Run_PartyMaster",
                kMonthly,
                {textColumn("PartyCode", 10).required(), textColumn("PartyName", 30).required(),
                 textColumn("Address1", 30), textColumn("Address2", 30), textColumn("MobileNo", 10),
                 textColumn("BranchCode", 15)},
                {"PartyCode"},
                {}};
    addStamps(party);
    catalog.add(std::move(party));

    // The parties pickups are made from, each of a branch; a list of its
    // own beside the run sheet parties.
    catalog.add(Table{"PartyMaster",
                      kMonthly,
                      {textColumn("PartyCode", 10).required(), textColumn("PartyName", 50),
                       textColumn("BranchCode", 15)},
                      {"PartyCode"},
                      {}});

    // Rows are added with their three values by position, so the column
    // order is part of the table.
    catalog.add(Table{"Run_AutoDelivery_DRS_Mapping",
                      kMonthly,
                      {textColumn("BranchCode", 15).required(), textColumn("AreaCode", 10).required(),
                       textColumn("DRSBranch", 15)},
                      {"BranchCode", "AreaCode"},
                      {}});
    // A status or remark is known by its id and by its text, so both are keys.
    for (const auto& [table, nameColumn] : {std::pair{"StatusMaster", "StatusName"}, std::pair{"RemarksMaster", "Remarks"}})
        catalog.add(Table{table,
                          kMonthly,
                          {integerColumn("StatusId").required(), textColumn(nameColumn, 50).required(),
                           textColumn("MachineId", 50), textColumn("CreateUser", 30), dateTimeColumn("CreateDate"),
                           textColumn("ModiUser", 30), dateTimeColumn("ModiDate")},
                          {"StatusId"},
                          {{nameColumn}}});

    catalog.add(Table{"DelyAreaMaster",
                      kMonthly,
                      {integerColumn("DelyId").required(), textColumn("BranchCode", 10).required(),
                       textColumn("DelyAreaName", 30).required()},
                      {"DelyId"},
                      {{"BranchCode", "DelyAreaName"}}});

    catalog.add(Table{"RUN_EMPLOYEE_MASTER",
                      kMonthly,
                      {integerColumn("EMP_ID").required(), textColumn("EMP_NAME", 50), textColumn("BAR_CODE", 50),
                       integerColumn("ACTIVE_STATUS").defaultsTo("1"), dateTimeColumn("CREATE_DATE"),
                       textColumn("CREATE_USER", 30), textColumn("CREATE_MACHINE", 50), dateTimeColumn("MODI_DATE"),
                       textColumn("MODI_USER", 30), textColumn("MODI_MACHINE", 50)},
                      {"EMP_ID"},
                      {},
                      {{"BAR_CODE"}}});
}

} // namespace despatchly::server
