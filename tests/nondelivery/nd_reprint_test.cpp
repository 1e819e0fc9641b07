// The non-delivery reprint screen through its four menu items at the main
// office: the "Normal" print writing status and reminder number, the
// consignment-wise reprint, the origin-wise print branch by branch and the
// reference range.

#include "nd_letter_station.h"

#include "nondelivery/frm_non_delivery_reprint.h"
#include "nondelivery/reprint_receiving_screens.h"
#include "shell/menu_commands.h"
#include "support/printable_area.h"

namespace despatchly::testing {
namespace {

using namespace std::chrono;
using nondelivery::frmNonDeliveryReprint;
using ui::MsgResult;

// These rows fix the counts and lists the tests expect. The 10th has 100240 and 100241 for 223344,
// 100242 as its one Normal action, and 100244 for TPR. The rows of the 9th and ERD's of the 12th
// must stay out of what is listed and printed for the 10th. GoogleTest constructs the fixture anew
// for each test, so the rows are added again every time.
class NdReprintTest : public NdLetterStation {
public:
    NdReprintTest() {
        nondelivery::RegisterReprintAndReceivingScreens();
        // CBE's return of the 9th for the consignment of its reminder of the 10th.
        Add({.reference = 100229, .ndDate = "2025-01-09", .consignNo = 223344, .branch = "CBE", .status = "Return",
             .remainderNo = 0});
        // Rows that leave out status and destination take the defaults, which Statuses reads back
        // as Remainder and CHENNAI. The two branches differ in their number on the 10th, 1 for CBE
        // and 2 for MO, so a proposed 2 shows that the higher one is taken.
        Add({.reference = 100241, .ndDate = "2025-01-10", .consignNo = 223344, .branch = "CBE", .remainderNo = 1});
        Add({.reference = 100240, .ndDate = "2025-01-10", .consignNo = 223344, .branch = "MO", .remainderNo = 2});
        Add({.reference = 100230, .ndDate = "2025-01-09", .consignNo = 223344, .branch = "MO", .remainderNo = 2});
        // This is the single Normal action of the 10th and that day's single action for MADURAI.
        // It puts a second status into the origin-wise list without adding a second origin to the
        // reminders.
        Add({.reference = 100242, .ndDate = "2025-01-10", .consignNo = 334455, .destination = "MADURAI",
             .branch = "MO", .status = "Normal", .remainderNo = 0});
        // TPR gives the 10th its third branch, which the consignment-wise list counts and the
        // origin-wise print answers with a letter of its own.
        Add({.reference = 100244, .ndDate = "2025-01-10", .consignNo = 223355, .branch = "TPR"});
        // Of the 9th: CBE's reminder to MADURAI inside the reference range
        // of the 10th, and a plain action to MADURAI; of the 12th, ERD's
        // return.
        Add({.reference = 100239, .ndDate = "2025-01-09", .consignNo = 223366, .destination = "MADURAI",
             .branch = "CBE"});
        Add({.reference = 100231, .ndDate = "2025-01-09", .consignNo = 334466, .destination = "MADURAI",
             .branch = "MO", .status = "Normal", .remainderNo = 0});
        // ERD has no row on the 10th, so a fourth branch in that day's lists would mean the date
        // was not applied. The 11th between the two stays empty and serves the messages for a day
        // without records.
        Add({.reference = 100245, .ndDate = "2025-01-12", .consignNo = 223377, .branch = "ERD", .status = "Return",
             .remainderNo = 0});
    }
    // The menu item decides which of the four frames the form shows. The form is reached through
    // the script's reference, so checks made after the call go to the database and the print jobs
    // instead.
    void Reprint(const char* item, const std::function<void(frmNonDeliveryReprint&)>& script) {
        OpenScreen<frmNonDeliveryReprint>(item, "frmNonDeliveryReprint", script);
    }
    // New, the date and its Enter.
    void NewOn(const char* newButton, const char* picker, local_days day = kTenth) {
        driver.click(newButton);
        driver.setDate(picker, local_seconds{day});
        driver.press(ui::key::Return);
    }
    // Status and reminder number of each of CHENNAI's rows for 223344.
    std::vector<std::string> Statuses() {
        std::vector<std::string> rows;
        for (db::Recordset r = station.openMonth()->query(
                 "SELECT BranchCode, Status, RemainderNo FROM tab_NonDelivery WHERE ConsignNo = 223344 "
                 "AND Destination = 'CHENNAI' ORDER BY NDDate, BranchCode");
             !r.eof(); r.moveNext())
            rows.push_back(r.field(0).asText() + " " + r.field(1).asText() + " " + r.field(2).asText());
        return rows;
    }
};

TEST_F(NdReprintTest, TheNormalPrintWritesTheStatusOfEveryRowOfTheDateThenPrints) {
    struct Case {
        const char* status;
        const char* number;  // typed over the highest shown, or none
        MsgResult answer;
        std::vector<std::string> rows;
        std::size_t jobs;
    };
    // Another origin's action of the date for the same number, with a
    // higher reminder number: neither proposed nor written.
    Add({.reference = 100250, .ndDate = "2025-01-10", .consignNo = 223344, .destination = "MADURAI", .branch = "TPR",
         .status = "Normal", .remainderNo = 3});
    // The cases run in order on the same rows, so each starts from what the one before it wrote.
    // The first turns both rows of the 10th into Remainder 3, and the second turns them into
    // Return 0. The third expects them still at Return 0 and no print job after the answer No.
    const Case cases[] = {
        {"Remainder", "3", MsgResult::Yes, {"CBE Return 0", "MO Remainder 2", "CBE Remainder 3", "MO Remainder 3"}, 1},
        {"Return", nullptr, MsgResult::Yes, {"CBE Return 0", "MO Remainder 2", "CBE Return 0", "MO Return 0"}, 1},
        {"Return", nullptr, MsgResult::No, {"CBE Return 0", "MO Remainder 2", "CBE Return 0", "MO Return 0"}, 0},
    };
    for (const Case& c : cases) {
        // The office keeps the jobs of the earlier cases, so the count is taken as a difference
        // around each case.
        const std::size_t before = office.jobs().size();
        Reprint("mnu_NonDeliveryRemRetPrint", [&](frmNonDeliveryReprint& s) {
            EXPECT_EQ(s.lblTitle.caption(), "Non Delivery Print");
            EXPECT_TRUE(s.fraNDPrint.visible());
            EXPECT_FALSE(s.fraReferNo.visible());
            EXPECT_EQ(Focused(), "cmdNew");
            NewOn("cmdNew", "dtpDate");
            EXPECT_EQ(Focused(), "txtCNo");
            Enter("maa223344");
            EXPECT_EQ(s.cboStatus.text(), "Remainder");
            // The list opens on Remainder, and index 1 is Return. A return has no reminder number
            // to ask for, so the next Enter goes straight to the print button and the block for
            // the number is passed over.
            if (std::string(c.status) == "Return")
                s.cboStatus.setListIndex(1);
            driver.press(ui::key::Return);
            if (c.number) {
                EXPECT_EQ(s.txtRemainderNo.text(), "2");  // the highest of the month
                // Zero, a number as large as 70000 and a letter are refused alike: the focus stays
                // in the field until a usable number is entered.
                for (const char* refused : {"0", "70000", "x"}) {
                    s.txtRemainderNo.setText(refused);
                    driver.press(ui::key::Return);
                    EXPECT_EQ(Focused(), "txtRemainderNo") << refused;
                }
                s.txtRemainderNo.setText(c.number);
                driver.press(ui::key::Return);
            }
            EXPECT_EQ(Focused(), "cmdPrint");
            // Once the entry has reached the print button the consignment can no longer be
            // changed, so the rows written are those of the number that was accepted.
            EXPECT_FALSE(s.txtCNo.enabled());
            // The answer is prepared before the click because the question comes up while the
            // click is still being handled.
            driver.answer(c.answer);
            driver.click("cmdPrint");
            EXPECT_EQ(driver.messages().back().box.prompt, "Are You Want to Print");
            EXPECT_FALSE(s.cmdPrint.enabled());
            EXPECT_EQ(Focused(), "cmdNew");
            EXPECT_EQ(s.txtCNo.text(), "");
        });
        EXPECT_EQ(Statuses(), c.rows) << c.status;
        // 100250 shares date and consignment number with the rows being written and differs in its
        // origin, MADURAI. If the update left out the origin, this row would lose its Normal and
        // its 3.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = 100250 AND Status = 'Normal' "
                        "AND RemainderNo = 3"),
                  1)
            << c.status;
        EXPECT_EQ(office.jobs().size() - before, c.jobs) << c.status;
        // The last job is looked at just where one is expected, since the job list is still empty
        // if nothing was printed.
        if (c.jobs) {
            EXPECT_EQ(office.jobs().back().settings.formName, "VKM2");
        }
    }
}

TEST_F(NdReprintTest, TheNormalFramesMessages) {
    Reprint("mnu_NonDeliveryRemRetPrint", [&](frmNonDeliveryReprint& s) {
        driver.answerDefault();
        // The 11th has no rows in the fixture, so the Enter on the date brings the message and
        // leaves the focus there for another date.
        NewOn("cmdNew", "dtpDate", local_days{year{2025} / 1 / 11});
        EXPECT_EQ(driver.messages().back().box.prompt, "There is No Records in 11-Jan-2025");
        EXPECT_EQ(Focused(), "dtpDate");
        // A date of another month moves into the working month first.
        driver.setDate("dtpDate", local_seconds{local_days{year{2025} / 2 / 10}});
        // It takes two Enters: the first turns 10 February into 10 January and stays on the date,
        // and the second accepts it.
        driver.press(ui::key::Return);
        EXPECT_EQ(ui::formatDateTime(s.dtpDate.value(), "dd-MMM-yyyy"), "10-Jan-2025");
        EXPECT_EQ(Focused(), "dtpDate");
        driver.press(ui::key::Return);
        // In turn these are letters without a number, a number without letters, a number of zero,
        // an exponent form that a loose numeric test would read as 120000, and a number of fifteen
        // digits. Each empties the field and keeps the focus there.
        for (const char* refused : {"ABC", "123", "MAA0", "MAA12E4", "MAA123456789012345"}) {
            Enter(refused);
            EXPECT_EQ(s.txtCNo.text(), "") << refused;
            EXPECT_EQ(Focused(), "txtCNo") << refused;
        }
        Enter("XYZ223344");  // no such station: no destination
        // Return is chosen so that Enter leads on to the print button without a reminder number.
        s.cboStatus.setListIndex(1);
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(driver.messages().back().box.prompt, "There is No Data to Take Print");
        EXPECT_EQ(driver.messages().back().box.title, "Kimbrelo");
        EXPECT_EQ(Focused(), "cmdNew");
        // The number stays in the field when nothing was found, whereas a completed run of the
        // print button leaves it empty.
        EXPECT_EQ(s.txtCNo.text(), "XYZ223344");
        driver.press(ui::key::Escape);
    });
    EXPECT_TRUE(office.jobs().empty());
}

TEST_F(NdReprintTest, TheConsignmentWiseReprintStaysReadyForTheNext) {
    Reprint("mnu_NonDelivery_ConsignPrint", [&](frmNonDeliveryReprint& s) {
        EXPECT_EQ(s.lblTitle.caption(), "Non Delivery ConsignWise Print");
        NewOn("cmdNewC", "dtpDateC");
        // Four actions of the 10th come from three branches: MO has two of them, 100240 and
        // 100242, and is listed once.
        ASSERT_EQ(s.cboBranch.listCount(), 3);
        EXPECT_EQ(s.cboBranch.text(), "CBE");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "txtCNoC");
        driver.answerDefault();
        Enter("MAA999");
        EXPECT_EQ(driver.messages().back().box.prompt, "There is No Such ConsignNo in 10-Jan-2025");
        EXPECT_EQ(s.txtCNoC.text(), "");
        Enter("MAA223344");
        EXPECT_EQ(Focused(), "cmdPrintC");
        driver.click("cmdPrintC");
        // This frame does not reset after a print as the normal one does: the focus returns to the
        // number and the print button stays enabled.
        EXPECT_EQ(Focused(), "txtCNoC");
        EXPECT_TRUE(s.cmdPrintC.enabled());
        Enter("123");  // refused: the current consignment stays
        driver.click("cmdPrintC");
    });
    // One job comes from each of the two clicks. The assertion stops the test on a different
    // count, so the index below it stays within the list.
    ASSERT_EQ(office.jobs().size(), 2u);
    EXPECT_EQ(office.jobs()[1].settings.formName, "VKM2");
}

TEST_F(NdReprintTest, TheOriginWisePrintCallsTheLettersOnceABranch) {
    Reprint("mnu_NonDelivery_DestPrint", [&](frmNonDeliveryReprint& s) {
        EXPECT_EQ(s.lblTitle.caption(), "Non Delivery Origin Wise Print");
        NewOn("cmdNewD", "dtpDateD");
        // The 10th has no Return, so its statuses are Normal, from 100242, and Remainder, from the
        // other three rows.
        ASSERT_EQ(s.cboStatusD.listCount(), 2);
        EXPECT_EQ(s.cboStatusD.list(0), "Normal");
        s.cboStatusD.setListIndex(1);
        driver.press(ui::key::Return);
        // The origins offered depend on the status chosen. The three reminders of the 10th are for
        // CHENNAI, and MADURAI is missing because its action of that day is a Normal one.
        ASSERT_EQ(s.cboDestD.listCount(), 1);
        EXPECT_EQ(s.cboDestD.text(), "CHENNAI");
        driver.press(ui::key::Return);
        EXPECT_EQ(Focused(), "cmdPrintD");
        driver.click("cmdPrintD");
        EXPECT_FALSE(s.cmdPrintD.enabled());
        EXPECT_EQ(Focused(), "cmdNewD");
    });
    // CBE, MO and TPR: one letter each, each on VKM2.
    ASSERT_EQ(office.jobs().size(), 3u);
    for (const gfx::PrintJob& job : office.jobs())
        EXPECT_EQ(job.settings.formName, "VKM2");
}

TEST_F(NdReprintTest, TheReferenceRangeOfOneBranch) {
    Reprint("mnu_NonDelivery_RefNoPrint", [&](frmNonDeliveryReprint& s) {
        EXPECT_EQ(s.lblTitle.caption(), "Non Delivery Ref.No Wise Print");
        NewOn("cmdNewR", "dtpDateR");
        // TPR has no name in BranchMaster, so it is not listed.
        ASSERT_EQ(s.cboBranchR.listCount(), 2);
        // An entry holds the branch name, thirty blanks and the code padded to ten characters. The
        // blanks push the code out to the right, so both parts travel in one list text.
        EXPECT_EQ(s.cboBranchR.list(0), std::string("COIMBATORE") + std::string(30, ' ') + "CBE       ");
        driver.press(ui::key::Return);
        // 100239 is CBE's own action but of the 9th. The field takes it as a lower limit although
        // it is not an action of the chosen date.
        Enter("100239");
        driver.answerDefault();
        Enter("100238");
        EXPECT_EQ(driver.messages().back().box.prompt, "To Ref. No Should be Greater Than From Ref.No");
        EXPECT_EQ(Focused(), "txtToRefNo");
        EXPECT_EQ(s.txtToRefNo.text(), "");
        // Of the range 100239 to 100241, the first is of the 9th and 100240 is MO's. That leaves
        // 100241 for CBE on the 10th, hence the single job below.
        Enter("100241");
        EXPECT_EQ(Focused(), "cmdPrintR");
        driver.answer(MsgResult::Yes);
        driver.click("cmdPrintR");
        EXPECT_EQ(driver.messages().back().box.prompt, "Do You Want to Print");
        EXPECT_EQ(Focused(), "cmdNewR");
    });
    ASSERT_EQ(office.jobs().size(), 1u);
    EXPECT_EQ(office.jobs()[0].settings.formName, "VKM2");
}

TEST_F(NdReprintTest, ARangeThatFindsNoLetterLeavesThePrinterOnItsOwnPaper) {
    Reprint("mnu_NonDelivery_RefNoPrint", [&](frmNonDeliveryReprint&) {
        NewOn("cmdNewR", "dtpDateR");
        driver.press(ui::key::Return);
        // The same number is entered in both fields: a range of one is accepted, and just a
        // smaller upper limit is refused.
        Enter("100241");
        Enter("100241");
        // The row disappears after the range was accepted, so the print button has to find out for
        // itself that there is nothing to print.
        Month("DELETE FROM tab_NonDelivery WHERE ReferenceNo = 100241");
        // Two answers are lined up in the order of the boxes: Yes for the question whether to
        // print, then the default for the notice that follows.
        driver.answer(MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdPrintR");
        EXPECT_EQ(driver.messages().back().box.prompt, "Reference No Not Exist.......!");
    });
    EXPECT_TRUE(office.jobs().empty());
    // The letters go out on the form VKM2. A run that ends without a letter must not leave that
    // form set, or the next print of another kind would come out on the wrong paper.
    ExpectNextPrintOnOwnPaper(office);
}

TEST_F(NdReprintTest, APrinterTakenAwayIsToldOnceAndTheNextLetterPrints) {
    Reprint("mnu_NonDelivery_ConsignPrint", [&](frmNonDeliveryReprint& s) {
        NewOn("cmdNewC", "dtpDateC");
        driver.press(ui::key::Return);
        Enter("MAA223344");
        office.setAvailable(false);
        driver.answerDefault();
        driver.click("cmdPrintC");
        // One message is expected for the failed print. The count is compared again after the
        // second click, which shows that the successful print adds none.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages().back().box.prompt, "Printer not Connected. Please Contact Your Administrator");
        EXPECT_EQ(Focused(), "txtCNoC");
        EXPECT_TRUE(office.jobs().empty());
        office.setAvailable(true);
        // The button has to stay enabled after the failure, so that the same consignment can be
        // printed without entering it again.
        EXPECT_TRUE(s.cmdPrintC.enabled());
        driver.click("cmdPrintC");
        EXPECT_EQ(driver.messages().size(), 1u);
    });
    EXPECT_EQ(office.jobs().size(), 1u);
}

TEST_F(NdReprintTest, EachFramesMessagesForWhatIsNotThere) {
    struct Case {
        const char* item;
        const char* newButton;
        const char* picker;
        int enters;               // Enter after the date's, on the lists
        const char* gone;         // the day's rows deleted before the last of them, if any
        std::string message;
        const char* focus;
    };
    // The order of the last two cases matters. The fourth deletes 100242, the one Normal action of
    // the 10th, after its status was accepted. The fifth then finds Remainder as the day's single
    // status and deletes those rows too. The limit of 100240 spares the rows of the 9th.
    const Case cases[] = {
        {"mnu_NonDelivery_ConsignPrint", "cmdNewC", "dtpDateC", 0, nullptr, " No Records in ..... 11-Jan-2025",
         "dtpDateC"},
        {"mnu_NonDelivery_DestPrint", "cmdNewD", "dtpDateD", 0, nullptr, " No Records in ..... 11-Jan-2025",
         "dtpDateD"},
        {"mnu_NonDelivery_RefNoPrint", "cmdNewR", "dtpDateR", 0, nullptr, " No Records in ..... 11-Jan-2025",
         "dtpDateR"},
        {"mnu_NonDelivery_DestPrint", "cmdNewD", "dtpDateD", 2, "Destination = 'MADURAI' AND ReferenceNo >= 100240",
         "There is No Data to Print ..... 10-Jan-2025", "cboDestD"},
        {"mnu_NonDelivery_DestPrint", "cmdNewD", "dtpDateD", 1, "Status = 'Remainder' AND ReferenceNo >= 100240",
         "There is No Such Records in 10-Jan-2025", "cboStatusD"},
    };
    for (const Case& c : cases) {
        Reprint(c.item, [&](frmNonDeliveryReprint&) {
            const local_days day = c.enters == 0 ? local_days{year{2025} / 1 / 11} : kTenth;
            // On the empty day the message already comes with the Enter inside NewOn, so its
            // answer must be ready before that call. In the other cases it comes after the
            // deletion.
            if (c.enters == 0)
                driver.answerDefault();
            NewOn(c.newButton, c.picker, day);
            // One Enter fewer than the count is pressed here, because the last one has to follow
            // the deletion. With a count of 2 this accepts the status, and the Enter on the origin
            // meets the missing rows.
            for (int k = 1; k < c.enters; ++k)
                driver.press(ui::key::Return);
            if (c.gone) {
                Month(std::string("DELETE FROM tab_NonDelivery WHERE ") + c.gone);
                driver.answerDefault();
                driver.press(ui::key::Return);
            }
            ASSERT_FALSE(driver.messages().empty()) << c.message;
            EXPECT_EQ(driver.messages().back().box.prompt, c.message);
            EXPECT_EQ(Focused(), c.focus) << c.message;
        });
    }
    EXPECT_TRUE(office.jobs().empty());
}

TEST_F(NdReprintTest, EachFramesUpPageUpAndEscKeys) {
    namespace key = ui::key;
    struct Case {
        const char* item;
        const char* newButton;
        const char* picker;
        std::vector<const char*> enters;  // typed, each with its Enter, after the date's
        const char* field;
        int keyCode;
        const char* focus;
        bool idle;  // the frame reset: inputs disabled, its New focused
    };
    const char* normal = "mnu_NonDeliveryRemRetPrint";
    const char* consign = "mnu_NonDelivery_ConsignPrint";
    const char* origin = "mnu_NonDelivery_DestPrint";
    const char* refno = "mnu_NonDelivery_RefNoPrint";
    // In these cases PageUp goes back from a list, where Up would change the selection, and Up
    // goes back from a text field or the print button. Esc resets the frame except in the two
    // reference number fields, where it moves to cmdExitR and leaves the inputs enabled.
    const Case cases[] = {
        {normal, "cmdNew", "dtpDate", {}, "dtpDate", key::Escape, "cmdNew", true},
        {normal, "cmdNew", "dtpDate", {}, "txtCNo", key::Up, "dtpDate", false},
        {normal, "cmdNew", "dtpDate", {}, "txtCNo", key::Escape, "cmdNew", true},
        {normal, "cmdNew", "dtpDate", {"maa223344"}, "cboStatus", key::PageUp, "txtCNo", false},
        {normal, "cmdNew", "dtpDate", {"maa223344"}, "cboStatus", key::Escape, "cmdNew", true},
        {normal, "cmdNew", "dtpDate", {"maa223344", ""}, "txtRemainderNo", key::Up, "cboStatus", false},
        {normal, "cmdNew", "dtpDate", {"maa223344", ""}, "txtRemainderNo", key::Escape, "cmdNew", true},
        {consign, "cmdNewC", "dtpDateC", {}, "cboBranch", key::PageUp, "dtpDateC", false},
        {consign, "cmdNewC", "dtpDateC", {}, "cboBranch", key::Escape, "cmdNewC", true},
        {consign, "cmdNewC", "dtpDateC", {""}, "txtCNoC", key::Up, "cboBranch", false},
        {consign, "cmdNewC", "dtpDateC", {""}, "txtCNoC", key::Escape, "cmdNewC", true},
        {origin, "cmdNewD", "dtpDateD", {}, "cboStatusD", key::Escape, "cmdNewD", true},
        {refno, "cmdNewR", "dtpDateR", {}, "cboBranchR", key::PageUp, "dtpDateR", false},
        {refno, "cmdNewR", "dtpDateR", {}, "cboBranchR", key::Escape, "cmdNewR", true},
        {refno, "cmdNewR", "dtpDateR", {""}, "txtFromRefNo", key::Up, "cboBranchR", false},
        {refno, "cmdNewR", "dtpDateR", {""}, "txtFromRefNo", key::Escape, "cmdExitR", false},
        {refno, "cmdNewR", "dtpDateR", {"", "100240"}, "txtToRefNo", key::Up, "txtFromRefNo", false},
        {refno, "cmdNewR", "dtpDateR", {"", "100240"}, "txtToRefNo", key::Escape, "cmdExitR", false},
        {refno, "cmdNewR", "dtpDateR", {"", "100240", "100241"}, "cmdPrintR", key::Up, "txtToRefNo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " " << c.field << " " << c.keyCode);
        Reprint(c.item, [&](frmNonDeliveryReprint&) {
            NewOn(c.newButton, c.picker);
            // An empty text stands for a bare Enter, which accepts what a list already shows.
            for (const char* text : c.enters)
                Enter(text);
            if (std::string(c.field) == c.picker)
                driver.focus(c.field);  // back up to the date
            ASSERT_EQ(Focused(), c.field);
            driver.press(c.keyCode);
            EXPECT_EQ(Focused(), c.focus);
            // The date picker stands for the frame's inputs: it is disabled after a reset and
            // enabled after a plain step back.
            EXPECT_EQ(driver.control(c.picker).enabled(), !c.idle);
        });
    }
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(office.jobs().empty());
}

} // namespace
} // namespace despatchly::testing
