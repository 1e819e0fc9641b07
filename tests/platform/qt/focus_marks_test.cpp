// Where the focus is shows on every control that takes it, as Tab moves it
// through a screen; a disabled text box looks disabled.

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"
#include "qt_app.h"
#include "support/scratch_folders.h"

namespace despatchly::qtui {
namespace {

using testing::waitUntil;

struct MixedForm : ui::Form {
    explicit MixedForm(ui::Application& app) : Form(app, "frmMixed") {
        setCaption("Mixed");
        move(0, 0, 7200, 4200);
        // The members below are created before this body runs, so it can already place and fill
        // them.
        txtCode.move(240, 240, 2400, 315);
        cmdSave.setCaption("&Save");
        cmdSave.move(240, 720, 1200, 375);
        cboType.setStyle(ui::ComboStyle::DropDownList);
        cboType.move(240, 1320, 2400, 315);
        for (const char* item : {"BIKE", "VAN"}) cboType.addItem(item);
        lstArea.move(3000, 240, 2400, 1200);
        for (const char* item : {"ANNA NAGAR", "KK NAGAR", "TOWN"}) lstArea.addItem(item);
        chkActive.setCaption("Active");
        chkActive.move(240, 1920, 1800, 315);
        txtName.move(3000, 1920, 2400, 315);
    }

    // The tab test walks the controls in the order they are declared here, so moving one means
    // changing its list too.
    ui::TextBox& txtCode = add<ui::TextBox>("txtCode");
    ui::CommandButton& cmdSave = add<ui::CommandButton>("cmdSave");
    ui::ComboBox& cboType = add<ui::ComboBox>("cboType");
    ui::ListBox& lstArea = add<ui::ListBox>("lstArea");
    ui::CheckBox& chkActive = add<ui::CheckBox>("chkActive");
    ui::TextBox& txtName = add<ui::TextBox>("txtName");
};

class FocusMarksTest : public ::testing::Test {
protected:
    // Widgets carry the name of their control, which is how they are found. The form must have
    // been shown already, as windowOf is used without a check.
    QWidget* widget(ui::Form& form, const ui::Control& control) {
        return frontEnd.windowOf(form)->window()->findChild<QWidget*>(QString::fromStdString(control.name()));
    }

    QApplication& qt = testing::qtApplication();
    despatchly::testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    QtFrontEnd frontEnd{app};
};

TEST_F(FocusMarksTest, TabbingThroughAScreenMarksEachFocusedControl) {
    MixedForm form(app);
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible() && QApplication::focusWidget(); }));
    ASSERT_EQ(form.activeControl(), &form.txtCode);

    // The text box that starts with the focus is not in the list, and the last text box gives the
    // check box something to tab on to.
    const std::vector<ui::Control*> order = {&form.cmdSave, &form.cboType, &form.lstArea, &form.chkActive};
    for (ui::Control* control : order) {
        SCOPED_TRACE(control->name());
        // Each round tabs onto the control, takes its picture, tabs off, takes another, and goes
        // back with Shift+Tab. The return matters: the next round's Tab starts from here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The widget's focus is waited for before the picture is taken; otherwise the two pictures
        // could both be of the unfocused state.
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == widget(form, *control); }));
        ASSERT_EQ(form.activeControl(), control);
        QWidget* shown = widget(form, *control);
        const QImage focused = shown->grab().toImage();
        if (control == &form.cmdSave)
            window->grab().toImage().save(QDir::current().filePath("focus-on-button.png"), "PNG");
        QTest::keyClick(shown, Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() != shown; }));
        const QImage unfocused = shown->grab().toImage();
        // Any differing pixel will do, so each kind of control may mark the focus in its own way.
        EXPECT_NE(focused, unfocused) << "the focused control looks as it does without the focus";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == shown; }));
    }
}

TEST_F(FocusMarksTest, ADisabledTextBoxLooksDisabled) {
    MixedForm form(app);
    form.txtName.setText("RAVI KUMAR");
    form.show();
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    QWidget* shown = widget(form, form.txtName);
    // Nothing but the enabled state changes between the two pictures, so a difference comes from
    // that.
    const QImage enabled = shown->grab().toImage();
    form.txtName.setEnabled(false);
    const QImage disabled = shown->grab().toImage();
    EXPECT_NE(enabled, disabled);
    // Its text is drawn lighter than the enabled box's.
    const auto darkest = [](const QImage& image) {
        // Finds the darkest grey, from 0 for black to 255 for white, leaving out three pixels on
        // each side so that the box's border is not taken for text.
        int least = 255;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    // If the enabled text reaches 0, the darkest disabled pixel must be above 40.
    EXPECT_GT(darkest(disabled), darkest(enabled) + 40);
}

} // namespace
} // namespace despatchly::qtui
