// Routing of window messages to callbacks before and after the window's own
// handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/window_subclass.h"
#include "grid_window_fixture.h"

namespace despatchly::grid {
namespace {

using testing::ShownGrid;
namespace wm = ui::wm;

// A plain owner-drawn window whose own handling is seen through GotFocus.
struct PlainWindow : ui::OwnerDrawnControl {
    using OwnerDrawnControl::OwnerDrawnControl;
    // Draws nothing, since these tests look at messages and never at pixels.
    void paint(gfx::Surface&) override {}
};

// One plain window and one subclasser, with every report and callback collected in order. The
// subclasser is declared after the window and the report list, so it is destroyed while both still
// exist.
struct SubclassFixture : ::testing::Test {
    ui::Application app{"Despatchly"};
    ui::Form form{app, "frmPlain"};
    PlainWindow& window = form.add<PlainWindow>("picPlain");
    std::vector<std::string> reports;
    std::vector<std::string> calls; // "before 0x7" / "after 0x7"
    int ownHandling = 0;
    // Refusals arrive here as a routine name and a message; joined as "routine: message" they can
    // be compared as whole strings.
    WindowSubclasser subclasser{[this](std::string_view routine, std::string_view message) {
        reports.push_back(std::string(routine) + ": " + std::string(message));
    }};
    SubclassCallback callback = [this](bool before, bool&, std::intptr_t&, int, int msg, std::intptr_t,
                                       std::intptr_t, std::intptr_t&) {
        // The number is written in decimal, so SetFocus, 0x7, is logged as "after 7" and
        // MouseWheel, 0x20A, would be "after 522".
        calls.push_back((before ? "before " : "after ") + std::to_string(msg));
    };

    SubclassFixture() {
        // Counts runs of the window's own handling, which shows whether a message got past the
        // callbacks to the previous procedure.
        window.onGotFocus = [this] { ++ownHandling; };
    }
    // Element 0 of a table is its count, or ALL_MESSAGES in place of a count; the message numbers
    // start at element 1.
    int Count(MsgTable table) { return table == MsgTable::Before ? subclasser.Current()->before[0] : subclasser.Current()->after[0]; }
    std::vector<int> Entries(MsgTable table) {
        const auto& t = table == MsgTable::Before ? subclasser.Current()->before : subclasser.Current()->after;
        // The lower bound of 0 gives an empty list when the count element is negative, instead of
        // a range that ends before it begins.
        return {t.begin() + 1, t.begin() + 1 + std::max(t[0], 0)};
    }
};

TEST_F(SubclassFixture, RefusalsAreReportedAndChangeNothing) {
    struct Case {
        const char* what;
        int hWnd;
        bool withCallback;
        const char* report;
    };
    // The one valid subclassing, made first so that the first row below meets a window that
    // already has a record.
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback));
    const Case cases[] = {
        {"the same window twice", window.handle(), true, "sc_Subclass: Window handle is already subclassed"},
        {"a handle that is no window", 12345, true, "sc_Subclass: Invalid window handle"},
        {"no window at all", 0, true, "sc_Subclass: Invalid window handle"},
    };
    for (const Case& c : cases) {
        reports.clear();
        EXPECT_FALSE(subclasser.sc_Subclass(c.hWnd, 0, c.withCallback ? callback : SubclassCallback{})) << c.what;
        EXPECT_EQ(reports, std::vector<std::string>{c.report}) << c.what;
    }
    subclasser.sc_WatchMsg(window.handle(), wm::SetFocus, msg_timing::After);
    // A single "after 7" also shows that the refused second attempt did not add another callback
    // to the chain.
    window.sendMessage(wm::SetFocus);
    EXPECT_EQ(calls, std::vector<std::string>{"after 7"}) << "the first subclassing stays intact";
}

TEST_F(SubclassFixture, MessageTablesTakeEachMessageOnceAndReuseFreedEntries) {
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback));
    const int h = window.handle();
    subclasser.sc_WatchMsg(h, wm::MouseMove, msg_timing::Before);
    // The repeated message must not take a second entry, so the table holds two entries after
    // these three calls.
    subclasser.sc_WatchMsg(h, wm::MouseMove, msg_timing::Before);
    subclasser.sc_WatchMsg(h, wm::SetFocus, msg_timing::Before);
    EXPECT_EQ(Entries(MsgTable::Before), (std::vector<int>{wm::MouseMove, wm::SetFocus}));
    subclasser.sc_UnwatchMsg(h, wm::MouseMove, msg_timing::Before);
    EXPECT_EQ(Entries(MsgTable::Before), (std::vector<int>{0, wm::SetFocus})) << "a free entry, the count stays";
    // The freed entry, marked by 0, is filled before the table grows: KillFocus lands in the first
    // place and SetFocus keeps the second.
    subclasser.sc_WatchMsg(h, wm::KillFocus, msg_timing::Before);
    EXPECT_EQ(Entries(MsgTable::Before), (std::vector<int>{wm::KillFocus, wm::SetFocus}));
    // Removing a message that was never added is reported, with its number in hexadecimal, and
    // leaves the table as it was.
    subclasser.sc_UnwatchMsg(h, wm::MouseWheel, msg_timing::Before);
    EXPECT_EQ(reports, std::vector<std::string>{"zDelMsg: Message &H20A not found in table"});
    EXPECT_TRUE(Entries(MsgTable::After).empty()) << "only the table the timing names";
}

TEST_F(SubclassFixture, ATableHoldsThirtyTwoMessagesOrEveryMessage) {
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback));
    const int h = window.handle();
    // Fills the table to its last entry with distinct numbers starting at 0x1001; the final one
    // must still fit without a report.
    for (int msg = 1; msg <= MSG_ENTRIES; ++msg) subclasser.sc_WatchMsg(h, 0x1000 + msg, msg_timing::After);
    EXPECT_TRUE(reports.empty());
    const std::string overflow =
        "zAddMsg: Message table overflow. Either increase the value of Const MSG_ENTRIES or use ALL_MESSAGES "
        "instead of specific message values";
    subclasser.sc_WatchMsg(h, 0x2000, msg_timing::After);
    subclasser.sc_WatchMsg(h, 0x1001, msg_timing::After); // already there: the count is tested first
    // Freeing an entry does not lower the count, so a full table goes on refusing new messages, as
    // the next call shows.
    subclasser.sc_UnwatchMsg(h, 0x1005, msg_timing::After);
    subclasser.sc_WatchMsg(h, 0x2001, msg_timing::After); // a free entry would fit
    EXPECT_EQ(reports, (std::vector<std::string>{overflow, overflow, overflow}));

    // ALL_MESSAGES is stored in the count element itself and needs no entry, so even a full table
    // takes it.
    subclasser.sc_WatchMsg(h, ALL_MESSAGES, msg_timing::After);
    EXPECT_EQ(Count(MsgTable::After), ALL_MESSAGES);
    window.sendMessage(0x7777);
    window.sendMessage(wm::HScroll);
    EXPECT_EQ(calls, (std::vector<std::string>{"after 30583", "after 276"})) << "ALL_MESSAGES matches every message";
    // Naming one message after ALL_MESSAGES starts the table afresh: the old entries do not come
    // back and other messages no longer match.
    subclasser.sc_WatchMsg(h, wm::SetFocus, msg_timing::After);
    EXPECT_EQ(Entries(MsgTable::After), std::vector<int>{wm::SetFocus}) << "a table of that one message";
}

TEST_F(SubclassFixture, ABeforeCallbackThatHandlesTheMessageEndsIt) {
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0,
                                       [&](bool before, bool& handled, std::intptr_t& result, int, int msg,
                                           std::intptr_t, std::intptr_t, std::intptr_t& user) {
                                           calls.push_back((before ? "before " : "after ") + std::to_string(msg));
                                           // Setting handled ends the message at this point, and
                                           // result becomes what sendMessage returns.
                                           if (before) handled = true, result = 5;
                                           ++user;
                                       }));
    // Both tables are filled so that the missing "after 7" is due to the handled flag and not to
    // an unwatched message.
    subclasser.sc_WatchMsg(window.handle(), wm::SetFocus, msg_timing::Both);
    EXPECT_EQ(window.sendMessage(wm::SetFocus), 5);
    EXPECT_EQ(ownHandling, 0) << "the previous procedure did not run";
    EXPECT_EQ(calls, std::vector<std::string>{"before 7"}) << "nor the after-callback";
    // Each callback run adds one to the user value, so 1 confirms a single run; an after-callback
    // would have made it 2.
    EXPECT_EQ(subclasser.sc_UserParam(window.handle()), 1) << "the user value passed by reference";
}

TEST_F(SubclassFixture, AfterUnSubclassNoCallbackRunsButTheWindowKeepsItsOwnHandling) {
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback));
    // Every message is watched on both sides, so any callback still alive after sc_UnSubclass
    // would show up in calls.
    subclasser.sc_WatchMsg(window.handle(), ALL_MESSAGES, msg_timing::Both);
    window.sendMessage(wm::SetFocus);
    EXPECT_EQ(calls, (std::vector<std::string>{"before 7", "after 7"}));
    subclasser.sc_UnSubclass(window.handle());
    calls.clear();
    window.sendMessage(wm::SetFocus); // the record removes itself here
    window.sendMessage(wm::SetFocus);
    EXPECT_TRUE(calls.empty());
    // One run while subclassed and two after sc_UnSubclass: the message that removes the record
    // still reaches the window's own handling.
    EXPECT_EQ(ownHandling, 3);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback)) << "the window can be subclassed again";
}

// Goes through the states in order: no registry, a registry without a record for the handle, then
// a registered window. The report text differs between the first two, and a failed look-up yields
// null or 0.
TEST_F(SubclassFixture, LookUpsWithoutRegistryOrRecordAreReported) {
    subclasser.sc_UnSubclassAll();
    EXPECT_TRUE(reports.empty()) << "nothing to undo, nothing reported";
    subclasser.sc_UnSubclass(window.handle());
    EXPECT_EQ(subclasser.zMap_hWnd(window.handle()), nullptr);
    // sc_CallPrevProc finds its record through zMap_hWnd, which is why the same report appears
    // twice in the list below.
    EXPECT_EQ(subclasser.sc_CallPrevProc(window.handle(), wm::SetFocus, 0, 0), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"sc_UnSubclass: Window handle isn't subclassed",
                                                 "zMap_hWnd: Subclassing hasn't been started",
                                                 "zMap_hWnd: Subclassing hasn't been started"}));
    ASSERT_TRUE(subclasser.sc_Subclass(window.handle(), 0, callback));
    reports.clear();
    EXPECT_EQ(subclasser.sc_UserParam(777), 0);
    EXPECT_EQ(reports, std::vector<std::string>{"zMap_hWnd: Window handle isn't subclassed"});
    // The 0 returned here is the window's own result and not a failed look-up; ownHandling tells
    // the two apart.
    EXPECT_EQ(subclasser.sc_CallPrevProc(window.handle(), wm::SetFocus, 0, 0), 0);
    EXPECT_EQ(ownHandling, 1) << "the previous procedure, called directly";
    // Unlike sc_UnSubclass, whose record goes with the next message, this drops the registry at
    // once, with no message sent in between.
    subclasser.sc_UnSubclassAll();
    EXPECT_FALSE(subclasser.HasRegistry());
}

TEST(GridSubclassing, TheGridsRefusalsShowTheWarningBoxAndTheEventLogLine) {
    ShownGrid on(3, 10);
    // The answer is set before the call, because the warning box opens inside sc_Subclass.
    on.driver.answerDefault();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(on.grid.sc_Subclass(on.grid.handle())) << "the grid subclassed its own window at start-up";
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged, "CellGrid.sc_Subclass: Window handle is already subclassed\n");
    ASSERT_EQ(on.driver.messages().size(), 1u);
    const ui::MessageBox& box = on.driver.messages()[0].box;
    // The box ends the text with a full stop, while the log line has none.
    EXPECT_EQ(box.prompt, "Window handle is already subclassed.");
    EXPECT_EQ(box.title, "Error in CellGrid.sc_Subclass");
    EXPECT_EQ(box.icon, ui::MsgIcon::Exclamation);

    // A fresh window, so the refusal can only come from the callback number and not from an
    // existing subclassing.
    PlainWindow& other = on.form.add<PlainWindow>("picOther");
    on.driver.answerDefault();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(on.grid.sc_Subclass(other.handle(), 0, 2)) << "the grid has one callback only";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "CellGrid.sc_Subclass: Callback method not found\n");
}

// Puts a second subclasser on the window the grid has already subclassed, and logs the grid's
// events and the callback's messages into one list, so their relative order can be checked.
TEST(GridSubclassing, TheWindowsEventsReachATestCallbackAfterTheControlsOwnHandling) {
    ShownGrid on;
    std::vector<std::string>& log = on.log;
    // Any refusal fails the test. Being declared after the fixture, the hook is destroyed first,
    // while the grid's window still exists.
    WindowSubclasser hook{[](std::string_view, std::string_view message) { ADD_FAILURE() << message; }};
    ASSERT_TRUE(hook.sc_Subclass(on.grid.handle(), 0,
                                 [&](bool, bool&, std::intptr_t&, int, int msg, std::intptr_t, std::intptr_t,
                                     std::intptr_t&) { log.push_back("callback " + std::to_string(msg)); }));
    // Mouse hover is left out on purpose of this list; the step for it below expects an empty log.
    for (const int msg : {wm::SetFocus, wm::KillFocus, wm::MouseWheel, wm::MouseMove, wm::MouseLeave, wm::HScroll,
                          wm::VScroll, wm::ThemeChanged})
        hook.sc_WatchMsg(on.grid.handle(), msg, msg_timing::After);

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> log;
    };
    // The steps share one grid and depend on their order: "top again" is silent only because "top"
    // has already scrolled there, and the second leave only because the first ended the hover. The
    // callback still hears both messages, since it follows the message and not the grid's event.
    const Step steps[] = {
        {"focus in", [&] { on.driver.focus("CellGrid1"); }, {"GotFocus", "callback 7"}},
        {"wheel", [&] { on.driver.wheel("CellGrid1", -1); }, {"Scroll", "callback 522"}},
        {"line down", [&] { on.driver.scroll("CellGrid1", ui::sb::Vertical, ui::sb::LineDown); }, {"Scroll", "callback 277"}},
        {"page down", [&] { on.driver.scroll("CellGrid1", ui::sb::Vertical, ui::sb::PageDown); }, {"Scroll", "callback 277"}},
        {"top", [&] { on.driver.scroll("CellGrid1", ui::sb::Vertical, ui::sb::Top); }, {"Scroll", "callback 277"}},
        {"top again: nothing moves", [&] { on.driver.scroll("CellGrid1", ui::sb::Vertical, ui::sb::Top); }, {"callback 277"}},
        {"enter", [&] { on.driver.mouseMove("CellGrid1", 10, 10); }, {"MouseEnter", "callback 512"}},
        {"a move inside", [&] { on.driver.mouseMove("CellGrid1", 12, 10); }, {"callback 512"}},
        {"hover is not watched", [&] { on.driver.mouseHover("CellGrid1"); }, {}},
        {"leave", [&] { on.driver.mouseLeave("CellGrid1"); }, {"MouseLeave", "callback 675"}},
        {"leave again", [&] { on.driver.mouseLeave("CellGrid1"); }, {"callback 675"}},
        {"theme change (themes off: the grid ignores it)", [&] { on.driver.themeChanged("CellGrid1"); }, {"callback 794"}},
        {"focus out", [&] { on.driver.focus("txtOther"); }, {"LostFocus", "callback 8"}},
    };
    for (const Step& s : steps) {
        log.clear();
        s.act();
        EXPECT_EQ(log, s.log) << s.what;
    }
    hook.sc_UnSubclass(on.grid.handle());
    // The last step moved the focus away and the mouse has left, so focusing and entering raise
    // their events again.
    log.clear();
    on.driver.wheel("CellGrid1", -1);
    on.driver.scroll("CellGrid1", ui::sb::Vertical, ui::sb::LineDown);
    on.driver.focus("CellGrid1");
    on.driver.mouseMove("CellGrid1", 10, 10);
    on.driver.mouseLeave("CellGrid1");
    EXPECT_EQ(log, (std::vector<std::string>{"Scroll", "Scroll", "GotFocus", "MouseEnter", "MouseLeave"}))
        << "after sc_UnSubclass the grid still works, the callback hears nothing";
}

} // namespace
} // namespace despatchly::grid
