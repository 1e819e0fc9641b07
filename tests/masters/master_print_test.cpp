// The printed lists of the grid screens: 45 body lines a page on "VKM3",
// the header and the total exactly as the frame gives them.

#include "master_station.h"

#include "masters/frm_area_master.h"
#include "masters/frm_staff_master.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <cstdio>
#include <functional>

namespace despatchly::testing {
namespace {

namespace key = ui::key;

struct GridScreen {
    const char* name;
    const char* title;
    const char* headings;
    std::function<void(MasterStation&, int)> seed;  // row i of the table
    std::function<std::string(int)> code;
    std::function<ui::Form&(class GridPrintTest&)> open;
};

class GridPrintTest : public MasterStation {
public:
    GridPrintTest() { monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY')"); }

    template <class Screen>
    ui::Form& openScreen() { return open<Screen>(); }
    void exec(const std::string& sql, const db::Params& params) { monthExec(sql, params); }

    void printAll() {
        driver.click("cmdPrint");
        driver.press(key::Return);
    }
};

std::string areaCode(int i) {
    char code[8];
    std::snprintf(code, sizeof code, "AR%03d", i);
    return code;
}

const GridScreen kScreens[] = {
    {"area", "Area Master Report", "S.No AreaCode   AreaName                       BranchCode",
     [](MasterStation& s, int i) {
         static_cast<GridPrintTest&>(s).exec(
             "INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, 'ZNP')",
             {areaCode(i), "AREA " + std::to_string(i)});
     },
     areaCode, [](GridPrintTest& t) -> ui::Form& { return t.openScreen<masters::frmAreaMaster>(); }},
    {"staff", "Staff Master Report", "S.No StaffCode   StaffName                       BranchCode",
     [](MasterStation& s, int i) {
         static_cast<GridPrintTest&>(s).exec(
             "INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (?, ?, 'ZNP')",
             {1000 + i, "STAFF " + std::to_string(i)});
     },
     [](int i) { return std::to_string(1000 + i); },
     [](GridPrintTest& t) -> ui::Form& { return t.openScreen<masters::frmStaffMaster>(); }},
};

std::string bodyLine(int n, const std::string& code, const std::string& name) {
    char counter[8];
    std::snprintf(counter, sizeof counter, "%3d", n);
    return std::string(kMargin) + counter + " " + printing::LeftField(code, 10) + " " + printing::LeftField(name, 30) +
           " " + printing::LeftField("ZNP", 10);
}

TEST_F(GridPrintTest, FortyFiveRowsFillOnePageAndTheFortySixthStartsAnother) {
    const std::string rule = std::string(80, '-');
    for (const GridScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        for (int rows : {45, 46}) {
            SCOPED_TRACE(rows);
            monthExec("DELETE FROM Run_AreaMaster");
            monthExec("DELETE FROM Run_StaffMaster");
            for (int i = 1; i <= rows; ++i) screen.seed(*this, i);
            ui::Form& form = screen.open(*this);
            const std::size_t jobsBefore = printer->jobs().size();
            printAll();
            ASSERT_EQ(printer->jobs().size(), jobsBefore + 1);
            const gfx::PrintJob& job = printer->jobs().back();
            EXPECT_EQ(job.settings.formName, "VKM3");
            ASSERT_EQ(job.pages.size(), rows == 45 ? 1u : 2u);

            const std::string name = std::string(screen.name) == "area" ? "AREA " : "STAFF ";
            std::vector<std::string> first = ListHeader(1, screen.title, 10, rule, screen.headings);
            for (int i = 1; i <= 45; ++i) first.push_back(bodyLine(i, screen.code(i), name + std::to_string(i)));
            first.push_back(kMargin + rule);
            std::vector<std::string> last = ListHeader(2, screen.title, 10, rule, screen.headings);
            last.push_back(bodyLine(46, screen.code(46), name + "46"));
            last.push_back(kMargin + rule);
            const std::string total = std::string(kMargin) + "Total No.Docs :  " + std::to_string(rows);
            if (rows == 45) first.push_back(total);
            else last.push_back(total);

            EXPECT_EQ(printer->lineTexts(printer->jobs().size() - 1, 0), first);
            if (rows == 46) {
                EXPECT_EQ(printer->lineTexts(printer->jobs().size() - 1, 1), last);
            }
            EXPECT_EQ(driver.focusedName(), "cmdNew");
            form.unload();
        }
    }
}

TEST_F(GridPrintTest, AnOfflinePrinterIsReportedAndAnEmptyTableHasNothingToPrint) {
    for (const GridScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        ui::Form& form = screen.open(*this);
        driver.click("cmdPrint");  // no rows: no grid, nothing to press Enter on
        EXPECT_TRUE(driver.messages().empty());
        form.unload();
        screen.seed(*this, 1);
        screen.open(*this);
        printer->setAvailable(false);
        driver.answer(ui::MsgResult::Ok);
        printAll();
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Printer not connected contact ur Administrator"});
        EXPECT_TRUE(printer->jobs().empty());
        printer->setAvailable(true);
        driver.activeForm().unload();
    }
}

} // namespace
} // namespace despatchly::testing
