#pragma once

// The COD station with the COD-DRS report's printer: a recording laser
// printer with the report's paper "VKM3" at the station's laser style and
// space strings, the COD master's consignments and the run sheet lines that
// carry them, and the report's Process.

#include "cod_station.h"

#include "cod/frm_cod_cum_rpt.h"
#include "common/shared_state.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/keys.h"
#include "runsheet/entry/box_values.h"
#include "support/printed_page.h"

#include <chrono>
#include <memory>
#include <string>

namespace despatchly::testing {

class CodReportStation : public CodRunsheetTest {
public:
    void SetUp() override {
        CodRunsheetTest::SetUp();
        common::gAdminConnection->execute("DELETE FROM TBL_PRO_COD_MASTER");
        recorder = static_cast<gfx::RecordingPrinter*>(
            &printers->add(std::make_unique<gfx::RecordingPrinter>("Station Laser", &printers->forms())));
        printers->setCurrent("Station Laser");
        printing::RegisterLoginPaperForms(*printers);
        common::InitSpaceStrings();
        UseLaserTextStyle();
        driver.clock().setNow(runsheet::ToLocal(Today()) + std::chrono::hours(10));
    }
    // A COD master consignment booked on `day` at noon with its value.
    void Master(long long number, const db::DateTime& day, double value) {
        common::gAdminConnection->execute(
            "INSERT INTO TBL_PRO_COD_MASTER (CONSIGNMENT_NO, CONSIGNEE_NAME, CONS_VALUE, ACT_WEIGHT, TRAN_DATE) "
            "VALUES (?, 'RAVI', ?, 1, ?)",
            {"COD" + std::to_string(number), value,
             runsheet::FromLocal(runsheet::ToLocal(day) + std::chrono::hours(12))});
    }
    // A numbered run sheet line carrying the consignment with its COD amount.
    void Carried(long long number, long long runsheetNo, const std::string& reason, double amount,
                 const db::DateTime& day) {
        AddLine("PC-1", number, day, runsheetNo, "D", 1, reason);
        Month("UPDATE RunsheetDetails SET COD_AMOUNT = ? WHERE ConsignmentNo = ? AND RunsheetNo = ?",
              {amount, number, runsheetNo});
    }
    db::DateTime Yesterday() {
        return runsheet::FromLocal(runsheet::ToLocal(Today()) - std::chrono::days(1));
    }
    // Enter on the To date and Process, answered with the default.
    void Process(cod::frmCOD_CumRpt& s) {
        driver.focus("dtpToDate");
        driver.press(ui::key::Return);
        ASSERT_TRUE(s.cmdProcess.enabled());
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(LastPrompt(), "Successfully processed");
        EXPECT_FALSE(s.cmdProcess.enabled());
        EXPECT_EQ(Focused(), "cmdCNo_Search");
    }

    gfx::RecordingPrinter* recorder = nullptr;
};

} // namespace despatchly::testing
