// The COD run sheet screen in a real window, with a run sheet taken up by
// New R.Sheet: the headings, the focus and every caption fit.

#include "cod_station.h"

#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

const QApplication& kQt = QtTestApplication();

TEST_F(CodRunsheetTest, TheScreenWithResumedLinesCutsNoCaption) {
    AddLine("PC-1", 1111111111, Today(), 0, "D", 1, "", "COD", 1);
    AddLine("PC-1", 1111111112, Today(), 0, "D", 1, "", "COD", 2);
    OnScreen([&] {
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdNew");
        screen().lblMessage.setCaption("Alreary Scanned : 1234567890 ........!");
        QtView view(app, driver);
        ASSERT_FALSE(view.screenshot(screen(), station.folders().root(), "cod-runsheet.png").isNull());
        EXPECT_EQ(Focused(), "txtConsignmentNo");
        EXPECT_EQ(CaptionFaults(screen(), ScreenMetrics()), std::vector<std::string>{});
    });
}

} // namespace
} // namespace despatchly::testing
