// A date picker and a text box in real Qt windows, typed into with Qt's
// keys: the fields of a date in each format the screens use, the calendar,
// select-all.

#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"
#include "platform/typed_dates.h"
#include "qt_app.h"

namespace despatchly::qtui {
namespace {

using namespace std::chrono;

// A report's period picker in the bold font of the expense screens, and a
// name box that refuses digits and Ctrl+V as the name boxes do.
struct PeriodForm : ui::Form {
    explicit PeriodForm(ui::Application& app) : Form(app, "frmPeriod") {
        setCaption("Period");
        move(0, 0, 4800, 2400);
        dtpFromDate.move(240, 240, 1800, 330);
        dtpFromDate.setFont({"Verdana", 8.25, true});
        dtpFromDate.setFormat(ui::DateFormat::Custom);
        dtpFromDate.setCustomFormat("dd-MMM-yyyy");
        // Day, month and year all differ from the values typed later, so a field that was not
        // taken over shows up.
        dtpFromDate.setValue(local_days{year{2026} / 12 / 18});
        txtName.move(240, 840, 3000, 315);
        txtName.setMaxLength(30);
        // Setting the character to 0 refuses it. Ctrl+V arrives here as a character too, while
        // Ctrl+A passes the filter, which the last test relies on.
        txtName.onKeyPress = [](int& c) {
            if ((c >= '0' && c <= '9') || c == ui::ascii::CtrlV) c = 0;
        };
    }
    ui::DatePicker& dtpFromDate = add<ui::DatePicker>("dtpFromDate");
    ui::TextBox& txtName = add<ui::TextBox>("txtName");
};

class QtDatePickerTest : public ::testing::Test {
protected:
    // The calendar the picker shows, once it is up.
    static QCalendarWidget* shownCalendar(QWidget* picker) {
        // The calendar is looked for from the picker's top-level window, as it need not be a child
        // of the edit field. The result is null if none becomes visible before waitUntil gives up,
        // so callers assert it.
        QCalendarWidget* shown = nullptr;
        testing::waitUntil([&] {
            for (QCalendarWidget* calendar : picker->window()->findChildren<QCalendarWidget*>())
                if (calendar->isVisible()) shown = calendar;
            return shown != nullptr;
        });
        return shown;
    }

    // Finds the edit field behind a control: the control's widget itself for a text box, or the
    // line edit inside it for a picker. Null means that the form has no window or the name has no
    // such widget.
    QLineEdit* edit(ui::Form& form, const char* name) {
        FormWindow* window = frontEnd.windowOf(form);
        if (!window) return nullptr;
        auto* control = window->window()->findChild<QWidget*>(QString::fromLatin1(name));
        if (!control) return nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(control)) return line;
        return control->findChild<QLineEdit*>();
    }

    // The members are built in this order and destroyed in reverse: the Qt application is there
    // before the front end, and the front end goes before the model application it refers to.
    QApplication& qt = testing::qtApplication();
    ui::Application app{"Despatchly"};
    QtFrontEnd frontEnd{app};
};

TEST_F(QtDatePickerTest, ADateIsTypedFieldByFieldAndChosenFromTheCalendar) {
    PeriodForm form(app);
    form.show();
    QLineEdit* picker = edit(form, "dtpFromDate");
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return picker->hasFocus(); }));
    EXPECT_EQ(picker->selectedText(), "18");  // the day, the first field

    // Two digits fill the day, so the selection moves on without a separator being typed.
    QTest::keyClicks(picker, "01");
    EXPECT_EQ(picker->selectedText(), "Dec");  // the day done, the month follows
    QTest::keyClicks(picker, "mar");
    QTest::keyClicks(picker, "20");
    EXPECT_EQ(picker->text(), "01-Mar-20");   // the year as far as typed
    // The fourth digit completes the year, and the model's date is checked only now: 1 March 2025.
    QTest::keyClicks(picker, "25");
    EXPECT_EQ(form.dtpFromDate.date(), local_days{year{2025} / 3 / 1});
    EXPECT_EQ(picker->text(), "01-Mar-2025");
    // Left goes from the year back to the month, and Up raises that field alone, from March to
    // April.
    QTest::keyClick(picker, Qt::Key_Left);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->text(), "01-Apr-2025");
    EXPECT_EQ(picker->selectedText(), "Apr");
    QMainWindow* window = frontEnd.windowOf(form)->window();
    // A picture for a person to look at; whether it could be saved is not checked.
    window->grab().toImage().save(QDir::current().filePath("date-picker-typed.png"), "PNG");

    QTest::keyClick(picker, Qt::Key_F4);
    QCalendarWidget* calendar = shownCalendar(picker);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 4, 1));
    // The calendar may hand the focus to a view inside it, so keys go to whichever widget has it.
    // Right moves from 1 to 2 April, and Return takes that day and closes the calendar.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    EXPECT_EQ(form.dtpFromDate.date(), local_days{year{2025} / 4 / 2});
    EXPECT_FALSE(form.dtpFromDate.droppedDown());
    EXPECT_EQ(picker->text(), "02-Apr-2025");

    // Esc closes the calendar and keeps the date.
    QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* again = shownCalendar(picker);
    ASSERT_NE(again, nullptr);
    QTest::keyClick(again->focusWidget() ? again->focusWidget() : again, Qt::Key_Escape);
    // The closing is waited for, since it may come after the key press has been handled.
    EXPECT_TRUE(testing::waitUntil([&] { return !form.dtpFromDate.droppedDown(); }));
    EXPECT_EQ(form.dtpFromDate.date(), local_days{year{2025} / 4 / 2});
}

// The model's table of typed dates, typed with Qt's keys: the window shows
// the date the picker holds.
TEST_F(QtDatePickerTest, EachFormatTakesWhatIsTyped) {
    namespace typed = despatchly::testing;
    PeriodForm form(app);
    form.show();
    QLineEdit* picker = edit(form, "dtpFromDate");
    ASSERT_NE(picker, nullptr);
    for (const typed::TypedDate& c : typed::kTypedDates) {
        SCOPED_TRACE(std::string(c.format) + " " + c.keys);
        typed::UseDateFormat(form.dtpFromDate, c.format);
        form.dtpFromDate.setValue(typed::TypedDateStart());
        // Going to the name box and back makes the picker receive the focus afresh for each row of
        // the table, wherever the previous row's keys left it.
        form.txtName.setFocus();
        form.dtpFromDate.setFocus();
        ASSERT_TRUE(testing::waitUntil([&] { return picker->hasFocus(); }));
        for (const typed::TypedKey& k : typed::KeysOf(c.keys)) {
            if (k.typed) {
                // Keys go to the widget that has the focus at that moment, not to the picker,
                // because a Tab among them can move it.
                QTest::keyClicks(QApplication::focusWidget(), QString(QChar(k.typed)));
                continue;
            }
            // Six key codes are told apart and whatever remains becomes Down, so a new key in the
            // table needs a branch here.
            const Qt::Key key = k.keyCode == ui::key::Return ? Qt::Key_Return
                                : k.keyCode == ui::key::Tab  ? Qt::Key_Tab
                                : k.keyCode == ui::key::Left ? Qt::Key_Left
                                : k.keyCode == ui::key::Right ? Qt::Key_Right
                                : k.keyCode == ui::key::Up    ? Qt::Key_Up
                                                              : Qt::Key_Down;
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(form.dtpFromDate.text(), c.date);
        // A row without a shown text expects the window to show the same text as the model.
        EXPECT_EQ(picker->text().toStdString(), c.shown ? c.shown : c.date);
    }
}

TEST_F(QtDatePickerTest, ANameBoxSelectsAllWhateverItsFilter) {
    PeriodForm form(app);
    form.show();
    QLineEdit* name = edit(form, "txtName");
    ASSERT_NE(name, nullptr);
    form.txtName.setFocus();
    ASSERT_TRUE(testing::waitUntil([&] { return name->hasFocus(); }));
    QTest::keyClicks(name, "OLD");
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(name->selectedText(), "OLD");
    // Typing replaces the selection; had Ctrl+A been lost, the box would hold "OLDRAVI".
    QTest::keyClicks(name, "RAVI");
    EXPECT_EQ(form.txtName.text(), "RAVI");
    EXPECT_EQ(name->text(), "RAVI");
}

} // namespace
} // namespace despatchly::qtui
