/*
 * Drives the Qt front end from both sides: real key, mouse and input method events go to the
 * widgets and the model's state is checked, and changes made to the model must appear in the
 * widgets. The form is built on the model application, and showing it makes the front end create a
 * window whose widgets are found by their controls' names. Tests that open a modal dialog queue
 * their answer first, because the call that opens it does not return until it is closed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTableView>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/gfx/image_surface.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"
#include "qt_app.h"
#include "support/scratch_folders.h"

namespace despatchly::qtui {
namespace {

using ui::Prop;

// An entry form as the screens build them: a code field that upper-cases
// what is typed and refuses '#', a label, a check box and two buttons.
struct EntryForm : ui::Form {
    // The form is 6000 by 3000 twips, and the picture and geometry tests rely on these numbers.
    // Save is the Default button and Close the Cancel button, so Enter and Esc in a field reach
    // them.
    explicit EntryForm(ui::Application& app) : Form(app, "frmEntry") {
        setCaption("Entry");
        move(0, 0, 6000, 3000);
        lblCode.setCaption("&Code");
        lblCode.move(120, 120, 1200, 300);
        txtCode.move(1440, 120, 2400, 315);
        txtName.move(1440, 600, 2400, 315);
        chkActive.setCaption("Active");
        chkActive.move(1440, 1080, 1800, 315);
        cmdSave.setCaption("&Save");
        cmdSave.setDefault(true);
        cmdSave.move(1440, 1800, 1200, 375);
        cmdClose.setCaption("Close");
        cmdClose.setCancel(true);
        cmdClose.move(2880, 1800, 1200, 375);

        // The handlers write to the log in the order they run, which lets a test compare a whole
        // sequence of events. Key handlers are on the code field alone; focus is logged for both
        // fields.
        txtCode.onKeyDown = [this](int& keyCode, int shift) { log.push_back("KeyDown " + std::to_string(keyCode) + "/" + std::to_string(shift)); };
        txtCode.onKeyPress = [this](int& keyAscii) {
            // Logged before it is changed, so the log holds what was typed: "a" is logged as 97
            // and then becomes 65, "A".
            log.push_back("KeyPress " + std::to_string(keyAscii));
            if (keyAscii == '#') keyAscii = 0;
            if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
        };
        txtCode.onKeyUp = [this](int& keyCode, int) { log.push_back("KeyUp " + std::to_string(keyCode)); };
        txtCode.onChange = [this] { log.push_back("Change " + txtCode.text()); };
        // The handlers capture the pointer by value, as the loop variable is gone by the time they
        // run. The casts give the list one common type.
        for (ui::Control* field : {static_cast<ui::Control*>(&txtCode), static_cast<ui::Control*>(&txtName)}) {
            field->onGotFocus = [this, field] { log.push_back("GotFocus " + field->name()); };
            field->onLostFocus = [this, field] { log.push_back("LostFocus " + field->name()); };
        }
    }

    ui::Label& lblCode = add<ui::Label>("lblCode");
    ui::TextBox& txtCode = add<ui::TextBox>("txtCode");
    ui::TextBox& txtName = add<ui::TextBox>("txtName");
    ui::CheckBox& chkActive = add<ui::CheckBox>("chkActive");
    ui::CommandButton& cmdSave = add<ui::CommandButton>("cmdSave");
    ui::CommandButton& cmdClose = add<ui::CommandButton>("cmdClose");
    std::vector<std::string> log;
};

// Runs `action` once the next modal dialog is up, with that dialog.
void whenModalShows(std::function<void(QWidget&)> action) {
    // The timer fires from the event loop that the dialog itself runs, so this must be called
    // before the step that opens the dialog. The action has to close it, or the blocked call does
    // not return.
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal dialog is shown";
        action(*modal);
    });
}

// Lets Qt run until `done` holds or five seconds pass.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(5);
    // Asked once more after the loop, so a condition that came true during the last wait still
    // counts. Callers must check the result, since running out of time raises no error here.
    return done();
}

class QtFrontEndTest : public ::testing::Test {
protected:
    template <class T>
    T* widget(ui::Form& form, const char* name) {
        // The result is null when the form has no window yet, or when no widget has both this name
        // and this type. A member of a control array is named with its index, as in "txtPage(1)".
        FormWindow* window = frontEnd.windowOf(form);
        if (!window) return nullptr;
        return window->window()->findChild<T*>(QString::fromLatin1(name));
    }

    // Built in this order and destroyed in reverse. The forms are locals of the tests, so they are
    // gone before the front end and the application are taken down.
    QApplication& qt = testing::qtApplication();
    despatchly::testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    QtFrontEnd frontEnd{app};
};

TEST_F(QtFrontEndTest, KeysReachTheModelFirstAndTheWidgetShowsWhatTheHandlersMadeOfThem) {
    EntryForm form(app);
    form.show();
    auto* edit = widget<QLineEdit>(form, "txtCode");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    // Drops what was logged while the window opened and took the focus, so that the expected list
    // starts with the first key.
    form.log.clear();

    QTest::keyClicks(edit, "a#b");
    EXPECT_EQ(form.txtCode.text(), "AB");
    EXPECT_EQ(edit->text(), "AB");
    EXPECT_EQ(edit->cursorPosition(), 2);
    // Change comes between KeyPress and KeyUp, once the handler has had its say. A refused
    // character has no Change, but its KeyUp still comes.
    const std::vector<std::string> expected{
        "KeyDown 65/0", "KeyPress 97", "Change A", "KeyUp 65",
        "KeyDown 51/0", "KeyPress 35", "KeyUp 51",  // '#' (on Shift+3; QTest holds no Shift), refused
        "KeyDown 66/0", "KeyPress 98", "Change AB", "KeyUp 66",
    };
    EXPECT_EQ(form.log, expected);

    // Caret keys and Backspace are the model's edits too.
    QTest::keyClick(edit, Qt::Key_Left);
    // The caret went from 2 to 1, so this removes the "A" before it and leaves "B" with the caret
    // at 0.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form.txtCode.text(), "B");
    EXPECT_EQ(edit->text(), "B");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(QtFrontEndTest, KeysWithoutAKeyCodeOfTheirOwnStillGoThroughTheModel) {
    EntryForm form(app);
    form.show();
    auto* edit = widget<QLineEdit>(form, "txtCode");
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    form.log.clear();

    // With no key code, KeyDown and KeyUp report 0, while KeyPress carries the character, 201. The
    // model keeps it as two bytes of UTF-8.
    QTest::keyClick(edit, Qt::Key_Eacute, Qt::NoModifier); // É: in the code page, without a key code
    EXPECT_EQ(form.txtCode.text(), "\xC3\x89");
    const std::vector<std::string> expected{"KeyDown 0/0", "KeyPress 201", "Change \xC3\x89", "KeyUp 0"};
    EXPECT_EQ(form.log, expected);
}

// Text with characters outside the code page, typed on a key or given by an
// input method, is refused as a whole with a message, never typed in part;
// text of the code page from an input method is typed.
TEST_F(QtFrontEndTest, CharactersTheBoxesCannotHoldAreRefusedWithAMessage) {
    EntryForm form(app);
    form.show();
    auto* edit = widget<QLineEdit>(form, "txtCode");
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    struct Typing {
        QString text;
        bool fromInputMethod;
        const char* textAfter;
        bool refused;
    };
    // The second text ends in two letters that the box could hold. They must not appear either,
    // which tells a refusal of the whole from one that drops single characters.
    const Typing typings[] = {
        {QString::fromUtf8("\xD0\xB6"), false, "", true},  // a Cyrillic letter on its key
        {QString::fromUtf8("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xBF"
                           "\xE0\xA4\xAF \xF0\x9F\x98\x80 \xC3\x89\xC3\x88"),
         true, "", true},
        {QString::fromUtf8("\xC3\x89\xC3\x88"), true, "\xC3\x89\xC3\x88", false},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.text.toStdString());
        // Each case starts from an empty box, so text left by an earlier one cannot hide a
        // mistake.
        form.txtCode.setText({});
        QString told;
        // Queued for the refused texts only: sending the event blocks while the message is up, and
        // the queued action reads it and clicks OK.
        if (t.refused)
            whenModalShows([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                told = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        if (t.fromInputMethod) {
            // An input method delivers finished text in one event without key presses, so it takes
            // a different way into the box than typing does.
            QInputMethodEvent typed;
            typed.setCommitString(t.text);
            QApplication::sendEvent(edit, &typed);
        } else {
            // The key itself is unknown and just its text is given, as for a letter of a layout
            // without a matching key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t.text);
            QApplication::sendEvent(edit, &press);
        }
        EXPECT_EQ(form.txtCode.text(), t.textAfter);
        EXPECT_EQ(edit->text(), QString::fromUtf8(t.textAfter));
        // The message must quote the whole text, not merely the characters that could not be
        // taken.
        if (t.refused) {
            EXPECT_TRUE(told.startsWith("\"" + t.text + "\" cannot be typed here")) << told.toStdString();
        }
    }
}

TEST_F(QtFrontEndTest, PropertyChangesOfTheModelShowAtOnce) {
    EntryForm form(app);
    form.show();
    auto* label = widget<QLabel>(form, "lblCode");
    auto* edit = widget<QLineEdit>(form, "txtCode");
    auto* check = widget<QCheckBox>(form, "chkActive");
    auto* save = widget<QPushButton>(form, "cmdSave");
    // One assertion for all four widgets, as the checks below use each of them without looking
    // again.
    ASSERT_TRUE(label && edit && check && save);

    // A label drops the access mark from its text, whereas a button keeps it, because Qt handles
    // the mark there itself.
    EXPECT_EQ(label->text(), "Code");
    EXPECT_EQ(save->text(), "&Save");
    EXPECT_EQ(edit->geometry(), QRect(96, 8, 160, 21)); // twips at 15 to the pixel

    form.txtCode.setText("KOL123");
    // Start 3 and length 3 select the last three characters of "KOL123".
    form.txtCode.setSelStart(3);
    form.txtCode.setSelLength(3);
    EXPECT_EQ(edit->text(), "KOL123");
    EXPECT_EQ(edit->selectedText(), "123");
    form.txtCode.setBackColor(ui::colors::Editing);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(106, 251, 248));
    form.lblCode.setCaption("Area");
    EXPECT_EQ(label->text(), "Area");
    // The mask leaves just the horizontal part, so the vertical alignment may be anything.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    form.lblCode.setAlignment(ui::TextAlignment::Center);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    form.chkActive.setChecked(true);
    EXPECT_EQ(check->checkState(), Qt::Checked);
    form.cmdSave.setEnabled(false);
    EXPECT_FALSE(save->isEnabled());
    form.lblCode.setVisible(false);
    EXPECT_FALSE(label->isVisible());
    form.txtName.move(1500, 1500, 3000, 300);
    // At 15 twips to the pixel, 1500 becomes 100, 3000 becomes 200 and 300 becomes 20.
    EXPECT_EQ(widget<QLineEdit>(form, "txtName")->geometry(), QRect(100, 100, 200, 20));
    form.setCaption("Entry - Edit");
    EXPECT_EQ(frontEnd.windowOf(form)->window()->windowTitle(), "Entry - Edit");
}

TEST_F(QtFrontEndTest, MembersOfAControlArrayComeAndGoWithTheirWidgets) {
    EntryForm form(app);
    form.show();
    ui::TextBox& first = form.add<ui::TextBox>("txtPage", 0);
    first.move(120, 2400, 1200, 285);
    // The boxes are 1200 wide and 1320 apart, which puts members 1 and 2 at 1440 and 2760. The
    // window is already open, so each widget has to be made as its member is added.
    for (int i = 1; i <= 2; ++i) form.add<ui::TextBox>("txtPage", i).move(120 + 1320 * i, 2400, 1200, 285);
    for (const char* name : {"txtPage(0)", "txtPage(1)", "txtPage(2)"})
        EXPECT_NE(widget<QLineEdit>(form, name), nullptr) << name;
    form.unloadMember("txtPage", 2);
    form.unloadMember("txtPage", 1);
    // The widgets may leave the window later than unloadMember returns, so their going is waited
    // for; member 0 must still be there afterwards.
    ASSERT_TRUE(waitFor([&] { return !widget<QLineEdit>(form, "txtPage(1)") && !widget<QLineEdit>(form, "txtPage(2)"); }));
    ASSERT_NE(widget<QLineEdit>(form, "txtPage(0)"), nullptr);
    // A member loaded again under a freed index gets a widget of its own.
    form.add<ui::TextBox>("txtPage", 1).setText("2");
    ASSERT_NE(widget<QLineEdit>(form, "txtPage(1)"), nullptr);
    EXPECT_EQ(widget<QLineEdit>(form, "txtPage(1)")->text(), "2");
}

TEST_F(QtFrontEndTest, ClicksAndTabMoveTheFocusThroughTheModel) {
    EntryForm form(app);
    form.show();
    auto* code = widget<QLineEdit>(form, "txtCode");
    auto* name = widget<QLineEdit>(form, "txtName");
    ASSERT_TRUE(waitFor([&] { return code->hasFocus(); }));
    form.log.clear();

    // The click gives the focus to the model's control and to the widget, and both are checked
    // because they could drift apart.
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(form.activeControl(), &form.txtName);
    EXPECT_TRUE(name->hasFocus());
    // Qt reports Shift+Tab as a key of its own, Backtab; the log shows it as the model's Tab, 9,
    // with Shift, 16.
    QTest::keyClick(name, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.activeControl(), &form.txtCode);
    EXPECT_TRUE(code->hasFocus());
    // Shift+Tab: Tab moved the focus at KeyDown, so both keys come up in
    // the field that has it now.
    const std::vector<std::string> expected{"LostFocus txtCode", "GotFocus txtName", "LostFocus txtName",
                                            "GotFocus txtCode", "KeyUp 9", "KeyUp 16"};
    EXPECT_EQ(form.log, expected);

    // A check box clicked with the mouse toggles in the model.
    QTest::mouseClick(widget<QCheckBox>(form, "chkActive"), Qt::LeftButton, {}, QPoint(6, 10)); // on the box
    EXPECT_TRUE(form.chkActive.checked());
    EXPECT_EQ(form.activeControl(), &form.chkActive);
}

TEST_F(QtFrontEndTest, ClicksOnLabelsAndPictureBoxesReachTheirHandlers) {
    EntryForm form(app);
    // Added before the form is shown, so its widget is made along with the rest of the window.
    auto& picture = form.add<ui::PictureBox>("picLogo");
    picture.move(4200, 120, 900, 900);
    std::vector<std::string> clicks;
    form.lblCode.onClick = [&] { clicks.push_back("lblCode"); };
    form.lblCode.onDblClick = [&] { clicks.push_back("lblCode twice"); };
    picture.onClick = [&] { clicks.push_back("picLogo"); };
    form.show();

    QTest::mouseClick(widget<QLabel>(form, "lblCode"), Qt::LeftButton);
    QTest::mouseDClick(widget<QLabel>(form, "lblCode"), Qt::LeftButton);
    QTest::mouseClick(widget<QWidget>(form, "picLogo"), Qt::LeftButton);
    // A right click must raise no Click, so the list below has no further entry for the label.
    QTest::mouseClick(widget<QLabel>(form, "lblCode"), Qt::RightButton);
    // QTest's double click is the second click alone: DblClick, and no
    // Click for the release that ends it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"lblCode", "lblCode twice", "picLogo"}));
    EXPECT_EQ(form.activeControl(), &picture); // a picture box takes the focus, a label cannot
}

TEST_F(QtFrontEndTest, AMessageBoxShowsTheModelsButtonsAndIsAnswered) {
    EntryForm form(app);
    std::vector<ui::MsgResult> answers;
    form.cmdSave.onClick = [&] {
        // The last argument makes the second button, No, the default, so Enter should answer No.
        answers.push_back(app.msgBox("Save the run sheet?", ui::MsgIcon::Question, "", ui::MsgButtons::YesNo, 2));
    };
    form.show();
    auto* edit = widget<QLineEdit>(form, "txtCode");
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));

    QString title, text;
    bool noIsDefault = false;
    // The values are stored and compared after the box has closed; the action's one other duty is
    // to answer it, so that the key press below can return.
    whenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return); // Enter takes the default button
    });
    QTest::keyClick(edit, Qt::Key_Return); // Enter clicks the form's Default button
    // The second round answers with the other button, so a result that was always No would be
    // noticed.
    whenModalShows([](QWidget& modal) {
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(widget<QPushButton>(form, "cmdSave"), Qt::LeftButton);

    EXPECT_EQ(title, "Despatchly");
    EXPECT_EQ(text, "Save the run sheet?");
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(answers, (std::vector{ui::MsgResult::No, ui::MsgResult::Yes}));
}

// A box with a short prompt is still wide enough for its whole title.
TEST_F(QtFrontEndTest, AMessageBoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("Zenpur Express Couriers Pvt Ltd");
    int width = 0;
    whenModalShows([&](QWidget& modal) {
        // The width is taken while the box is on screen, just before the click that closes it.
        width = modal.width();
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok)->click();
    });
    app.msgBox("Saved", ui::MsgIcon::Information, title.toStdString());
    // Measured in the font Qt uses for the title bars of inner windows; the 100 pixels on top are
    // room for the frame and its buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    EXPECT_GE(width, titleWidth + 100) << "the title and the frame's buttons";
}

TEST_F(QtFrontEndTest, AModalFormKeepsTheInputAndShowReturnsWhenItIsHidden) {
    // Both forms have the name frmEntry, so the log cannot tell them apart by name; the checks use
    // the form objects themselves.
    EntryForm main(app);
    EntryForm dialog(app);
    dialog.cmdClose.onClick = [&] { dialog.hide(); };
    std::vector<std::string> log;
    // The second entry is written only after the modal show has returned, so its place in the log
    // proves that the call blocked.
    main.cmdSave.onClick = [&] {
        dialog.show(ui::ShowMode::Modal);
        log.push_back("Show returned");
    };
    main.show();

    // Runs inside the dialog's event loop. The final Esc here is what ends that loop, so nothing
    // may be put after it that needs the dialog open.
    QTimer::singleShot(0, [&] {
        QMainWindow* modal = frontEnd.windowOf(dialog)->window();
        log.push_back("modal up: " + modal->objectName().toStdString());
        EXPECT_EQ(modal->windowType(), Qt::Dialog);
        EXPECT_EQ(app.activeForm(), &dialog);
        // The window behind takes no click and no close while the dialog is up.
        QTest::mouseClick(widget<QPushButton>(main, "cmdSave"), Qt::LeftButton);
        // Were the click before this let through, Save's handler would run a second time and the
        // log would grow; were the close let through, the main form would be unloaded.
        frontEnd.windowOf(main)->window()->close();
        EXPECT_TRUE(main.isLoaded());
        // Esc in the dialog's field clicks its Cancel button.
        QTest::keyClick(widget<QLineEdit>(dialog, "txtCode"), Qt::Key_Escape);
    });
    // Does not return until the dialog is hidden, so the checks below see the finished state.
    QTest::mouseClick(widget<QPushButton>(main, "cmdSave"), Qt::LeftButton);

    EXPECT_EQ(log, (std::vector<std::string>{"modal up: frmEntry", "Show returned"}));
    // The dialog was hidden, not unloaded, so it still has a window that can be asked.
    EXPECT_FALSE(frontEnd.windowOf(dialog)->window()->isVisible());
    EXPECT_TRUE(frontEnd.windowOf(main)->window()->isVisible());
}

// A scanner fires its characters as soon as a screen opens, while the window
// it was opened from still has the keyboard: every one of them reaches the
// new screen, in order, with those typed once it has the keyboard.
TEST_F(QtFrontEndTest, KeysTypedTheMomentAModalFormOpensAllReachIt) {
    EntryForm main(app);
    EntryForm dialog(app);
    main.cmdSave.onClick = [&] { dialog.show(ui::ShowMode::Modal); };
    dialog.cmdClose.onClick = [&] { dialog.hide(); };
    main.show();
    auto* mainEdit = widget<QLineEdit>(main, "txtCode");
    ASSERT_TRUE(waitFor([&] { return mainEdit->hasFocus(); }));
    // Keys sent to this native window take the way of real keyboard input to the window behind,
    // not straight to one of its fields.
    QWindow* opener = frontEnd.windowOf(main)->window()->windowHandle();

    QTimer::singleShot(0, [&] {
        // Iterating a std::string gives the four characters alone; over the bare literal the loop
        // would also send its closing NUL as a key.
        for (const char key : std::string("kol1")) QTest::keyClick(opener, key);
        auto* edit = widget<QLineEdit>(dialog, "txtCode");
        // The rest is typed once the dialog's field has the focus. "kol1" and "23" must join up in
        // order, upper-cased by the field's handler, to "KOL123".
        EXPECT_TRUE(waitFor([&] { return edit->hasFocus(); }));
        QTest::keyClicks(edit, "23");
        EXPECT_EQ(edit->text(), "KOL123");
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    QTest::mouseClick(widget<QPushButton>(main, "cmdSave"), Qt::LeftButton);

    EXPECT_EQ(dialog.txtCode.text(), "KOL123");
    // Checks the other side as well: no character may have landed in the field of the form behind.
    EXPECT_EQ(main.txtCode.text(), "");
    EXPECT_FALSE(dialog.visible());
}

// Space checks the focused option button and the arrow keys move along its
// group, checking the one they reach: real key events on the radio buttons.
TEST_F(QtFrontEndTest, SpaceAndTheArrowsCheckTheFocusedOptionButton) {
    EntryForm form(app);
    auto& frame = form.add<ui::Frame>("fraType");
    frame.move(120, 2300, 4000, 600);
    auto& optOut = form.add<ui::OptionButton>("optOut");
    auto& optIn = form.add<ui::OptionButton>("optIn");
    // Sharing a container makes the two buttons one group, and their positions count from the
    // frame's corner.
    for (ui::OptionButton* option : {&optOut, &optIn}) option->setContainer(&frame);
    optOut.move(120, 200, 1500, 300);
    optIn.move(1800, 200, 1500, 300);
    form.show();
    form.get<ui::OptionButton>("optOut").setFocus();
    auto* out = widget<QRadioButton>(form, "optOut");
    auto* in = widget<QRadioButton>(form, "optIn");
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(waitFor([&] { return out->hasFocus(); }));

    QTest::keyClick(out, Qt::Key_Space);
    EXPECT_TRUE(optOut.value());
    EXPECT_TRUE(out->isChecked());
    // Checking the neighbour clears the first button, in the model and on screen; the focus moves
    // with it, so the next key goes to the second button.
    QTest::keyClick(out, Qt::Key_Right);
    EXPECT_TRUE(optIn.value());
    EXPECT_FALSE(optOut.value());
    EXPECT_TRUE(waitFor([&] { return in->hasFocus(); }));
    EXPECT_TRUE(in->isChecked());
    EXPECT_FALSE(out->isChecked());
    QTest::keyClick(in, Qt::Key_Up);
    EXPECT_TRUE(optOut.value());
    EXPECT_TRUE(out->isChecked());
}

TEST_F(QtFrontEndTest, AScreenshotOfTheWindowIsSavedAsPng) {
    EntryForm form(app);
    form.show();
    form.txtCode.setText("KOL123");
    QMainWindow* window = frontEnd.windowOf(form)->window();
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));

    const QImage shot = window->grab().toImage();
    // The file that is checked goes to the scratch folder, and its loading is tested by reading it
    // back.
    const QString scratch = QString::fromStdString((folders.root() / "entry-form.png").string());
    ASSERT_TRUE(shot.save(scratch, "PNG"));
    // A copy beside the test for a developer to look at.
    shot.save(QDir::current().filePath("entry-form.png"), "PNG");

    const QImage read(scratch);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), window->size());
    // 6000 by 3000 twips at 15 to the pixel make 400 by 200, so the picture covers the form's
    // inside without a frame.
    EXPECT_EQ(read.size(), QSize(400, 200));
}

TEST_F(QtFrontEndTest, MdiChildrenLiveInTheParentsAreaAndTheMenuRunsTheModelsHandlers) {
    ui::Form parent(app, "frmMain", ui::FormKind::MdiParent);
    parent.setCaption("Despatchly");
    auto& file = parent.menu().add("mnuFile", "&File");
    // The shortcut belongs to the menu item of the model; in Qt it appears as text after a tab,
    // which the check of the item's caption expects.
    auto& open = file.add("mnuOpen", "&Open", ui::Shortcut{ui::key::F2, 0});
    file.add("mnuExit", "&Exit").onClick = [&] { parent.unload(); };
    EntryForm child(app);
    // This form is not shown anywhere in the test, so it must not turn up in the parent's area,
    // where one window is expected.
    child.setMdiParent(&parent);
    // EntryForm is a normal form; make an MDI child of the same make.
    ui::Form mdiChild(app, "frmChild", ui::FormKind::MdiChild);
    mdiChild.setMdiParent(&parent);
    int opened = 0;
    open.onClick = [&] {
        ++opened;
        mdiChild.show();
    };
    parent.show();

    QMainWindow* window = frontEnd.windowOf(parent)->window();
    const auto menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&File");
    const auto items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&Open\tF2");

    items[0]->trigger();
    EXPECT_EQ(opened, 1);
    QMdiArea* area = frontEnd.windowOf(parent)->mdiArea();
    ASSERT_NE(area, nullptr);
    // Opening from the menu shows the MDI child as a window inside the parent's area instead of
    // one of its own.
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_TRUE(area->subWindowList()[0]->isVisible());

    // The menu's shortcut reaches the model as a key on the parent.
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_EQ(opened, 2);

    // Disabling in the model must grey the Qt item at once, without the menu being opened again.
    open.setEnabled(false);
    EXPECT_FALSE(items[0]->isEnabled());
    // Exit's handler unloads the parent through the model, and the window has to follow.
    items[1]->trigger();
    EXPECT_FALSE(parent.isLoaded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QtFrontEndTest, TimersOfTheModelFireFromTheEventLoop) {
    EntryForm form(app);
    auto& tick = form.add<ui::Timer>("tmrClock");
    int ticks = 0;
    tick.onTimer = [&] { ++ticks; };
    // The timer is added before the form is shown, and its ticks need Qt's event loop, which
    // waitFor runs.
    tick.setInterval(20);
    form.show();
    EXPECT_TRUE(waitFor([&] { return ticks >= 3; }));
    tick.setEnabled(false);
    // The count is taken after the timer is switched off, so a tick during the wait below shows as
    // a difference.
    const int stopped = ticks;
    QTest::qWait(80);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(QtFrontEndTest, ControlsAddedAfterTheWindowWasMadeAreShownToo) {
    EntryForm form(app);
    form.show();
    auto& list = form.add<ui::ListBox>("lstArea");
    // The window is already open, so the list's widget exists before its items do and has to take
    // each change as it comes.
    list.addItem("KOL");
    list.addItem("DEL");
    list.setListIndex(1);
    auto* view = widget<QWidget>(form, "lstArea");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(QtFrontEndTest, AnUnloadedArrayMemberLeavesTheWindow) {
    EntryForm form(app);
    form.show();
    form.add<ui::TextBox>("txtPage", 1).move(120, 2400, 1200, 285);
    ASSERT_NE(widget<QLineEdit>(form, "txtPage(1)"), nullptr);
    form.unloadMember("txtPage", 1);
    EXPECT_TRUE(waitFor([&] { return widget<QLineEdit>(form, "txtPage(1)") == nullptr; }));
    // The same name and index are used again: the new member must get a fresh widget with its own
    // text, not the one just removed.
    form.add<ui::TextBox>("txtPage", 1).setText("2");
    auto* again = widget<QLineEdit>(form, "txtPage(1)");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), "2");
}

TEST_F(QtFrontEndTest, RunEndsWhenTheMainFormIsUnloadedAndTheCloseBoxAsksTheForm) {
    ui::Form mainForm(app, "frmMain", ui::FormKind::MdiParent);
    auto& file = mainForm.menu().add("mnuFile", "&File");
    file.add("mnuExit", "&Exit").onClick = [&] { mainForm.unload(); };
    bool mayClose = false;
    int asked = 0;
    mainForm.onQueryUnload = [&](bool& cancel, ui::UnloadMode mode) {
        ++asked;
        // mayClose stays false, so closing by the window's close box is refused, while an unload
        // made by the program goes through.
        cancel = !mayClose && mode == ui::UnloadMode::ControlMenu;
    };

    // Queued before run, which does not return while the main form is loaded; the last step here
    // unloads it.
    QTimer::singleShot(0, [&] {
        QMainWindow* window = frontEnd.windowOf(mainForm)->window();
        window->close(); // refused by QueryUnload
        EXPECT_TRUE(mainForm.isLoaded());
        EXPECT_TRUE(window->isVisible());
        window->menuBar()->actions()[0]->menu()->actions()[0]->trigger(); // Exit
    });
    EXPECT_EQ(frontEnd.run(mainForm), 0);
    EXPECT_FALSE(mainForm.isLoaded());
    // Asked once for the refused close and once for Exit, so the unload by the program goes past
    // the same handler.
    EXPECT_EQ(asked, 2);
}

TEST_F(QtFrontEndTest, AnInputBoxReturnsWhatWasTypedAndEmptyTextWhenCancelled) {
    whenModalShows([](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Enter the branch code");
        EXPECT_EQ(dialog->textValue(), "KOL");
        dialog->setTextValue("DEL");
        dialog->accept();
    });
    EXPECT_EQ(app.inputBox("Enter the branch code", "", "KOL"), "DEL");
    // Cancelling discards the suggested "KOL" as well, so a caller cannot take the suggestion for
    // an answer.
    whenModalShows([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_EQ(app.inputBox("Enter the branch code", "", "KOL"), "");
}

// A list of several choices just filled has no current item; the first
// carries the focus mark, and Space chooses it.
TEST_F(QtFrontEndTest, SpaceChoosesInAListOfSeveralChoicesWithNoCurrentItem) {
    EntryForm form(app);
    auto& list = form.add<ui::ListBox>("lstDestn");
    list.move(120, 2300, 3000, 900);
    list.setMultiSelect(ui::MultiSelect::Simple);
    form.show();
    // Filled after the window is up, which leaves the model without a current item (-1) although
    // the widget already marks row 0.
    for (const char* station : {"ZIZ", "NRT", "ABC"}) list.addItem(station);
    list.setFocus();
    auto* shown = widget<QListWidget>(form, "lstDestn");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(waitFor([&] { return shown->hasFocus(); }));
    ASSERT_EQ(list.listIndex(), -1);
    EXPECT_EQ(shown->currentRow(), 0);

    QTest::keyClick(shown, Qt::Key_Space);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_TRUE(list.selected(0));
    EXPECT_TRUE(shown->item(0)->isSelected());
    // Down moves the mark without choosing, and Space then adds the second item. The first stays
    // chosen, as each item is switched on its own.
    QTest::keyClick(shown, Qt::Key_Down);
    QTest::keyClick(shown, Qt::Key_Space);
    EXPECT_TRUE(list.selected(1));
    EXPECT_TRUE(shown->item(1)->isSelected());
    EXPECT_TRUE(list.selected(0));
    EXPECT_FALSE(list.selected(2));
}

TEST_F(QtFrontEndTest, GridsAndListsShowTheModelAndSendClicksAndPicksToIt) {
    EntryForm form(app);
    auto& grid = form.add<ui::FlexGrid>("grdRunSheet");
    grid.move(0, 0, 4500, 1500);
    grid.setCols(3);
    grid.setRows(1);
    grid.setTextMatrix(0, 1, "Consignment");
    // Each line is split at the tabs into the three columns and added below the heading row, which
    // makes three rows in all.
    grid.addItem("1\tKOL1001\t2.500");
    grid.addItem("2\tKOL1002\t1.000");
    auto& combo = form.add<ui::ComboBox>("cboType");
    combo.setStyle(ui::ComboStyle::DropDownList);
    combo.addItem("Normal");
    combo.addItem("COD");
    int picks = 0;
    combo.onClick = [&] { ++picks; };
    form.show();

    auto* view = widget<QTableView>(form, "grdRunSheet");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(2, 1).data().toString(), "KOL1002");
    grid.setTextMatrix(2, 2, "1.250");
    EXPECT_EQ(view->model()->index(2, 2).data().toString(), "1.250");

    // The rectangle is in the coordinates of the view's viewport, so the click goes to the
    // viewport and not to the view, whose headers would shift it.
    const QRect cell = view->visualRect(view->model()->index(2, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(view->currentIndex(), view->model()->index(2, 1));
    // The view's current cell is checked along with the grid's, as it must follow where the model
    // moved to.
    QTest::keyClick(view, Qt::Key_Up); // the model moves the current cell
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(view->currentIndex().row(), 1);

    auto* box = widget<QComboBox>(form, "cboType");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 2);
    // Emitting the signal stands for the user's pick without opening the list; the model must
    // select the item, raise one Click and take the focus.
    emit box->activated(1); // the user picked "COD" in the drop-down
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(app.activeForm()->activeControl(), &combo);
    combo.setListIndex(0);
    EXPECT_EQ(box->currentText(), "Normal");
}

TEST_F(QtFrontEndTest, APictureBoxShowsWhatWasDrawnOnItsSurface) {
    EntryForm form(app);
    auto& picture = form.add<ui::PictureBox>("picPage");
    picture.move(0, 0, 1500, 1500);
    form.show();
    auto& surface = picture.surface();
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    surface.setForeColor(gfx::rgb(200, 0, 0));
    surface.drawBox(10, 10, 60, 60, gfx::BoxFill::ForeColor);
    // Drawing goes to the surface; refresh is what brings it to the widget before the picture is
    // taken.
    picture.refresh();

    auto* shown = widget<QWidget>(form, "picPage");
    ASSERT_NE(shown, nullptr);
    const QImage image = shown->grab().toImage();
    EXPECT_EQ(image.size(), QSize(100, 100));
    // The point 30, 30 lies inside the box and 80, 80 outside it, where the white background must
    // be left. The widget is 100 pixels wide and high, from 1500 twips.
    EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(image.pixel(80, 80)), QColor(255, 255, 255));
}

TEST_F(QtFrontEndTest, ADataGridCellShowsWhatIsTypedAndTheSourceGetsItOnEnter) {
    ui::Form form(app, "frmRates"); // no Default button to take the Enter key
    auto& grid = form.add<ui::DataGrid>("dgdRates");
    grid.move(0, 0, 4500, 1500);
    // The test keeps a share of the rows, so it can look at the source directly and see when the
    // grid writes to it.
    auto rows = std::make_shared<ui::TableRowSource>(std::vector<std::string>{"Area", "Rate"},
                                                     std::vector<ui::TableRowSource::Row>{{"KOL", "10"}, {"DEL", "12"}});
    grid.setRowSource(rows);
    // Column 0 keeps the name given by the source as its heading, and that one is checked below.
    grid.column(1).caption = "Rate per kg";
    form.show();

    auto* view = widget<QTableView>(form, "dgdRates");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), "Area");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    ASSERT_EQ(grid.row(), 1);
    ASSERT_EQ(grid.col(), 1);

    // The first character starts the editing and replaces "12"; the view shows the unfinished text
    // while the source keeps the old value until Enter.
    QTest::keyClicks(view, "15");
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(view->model()->index(1, 1).data().toString(), "15");
    EXPECT_EQ(rows->value(1, 1), "12"); // not written while being typed
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(rows->value(1, 1), "15");
    EXPECT_EQ(view->model()->index(1, 1).data().toString(), "15");
}

// A form with a frame holding a plain label and a coloured one, and a plain
// label on the form itself.
struct FramedLabelsForm : ui::Form {
    explicit FramedLabelsForm(ui::Application& app) : Form(app, "frmFramed") {
        move(0, 0, 6000, 3000);
        fraList.move(120, 120, 5000, 2000);
        // The labels become children of the frame, so the positions set below count from its
        // corner.
        for (ui::Label* label : {&lblPlain, &lblMarked}) label->setContainer(&fraList);
        lblPlain.setCaption("From Date");
        lblPlain.move(240, 300, 1500, 300);
        lblMarked.setCaption("Total");
        lblMarked.move(240, 900, 1500, 300);
        lblMarked.setBackColor(gfx::rgb(255, 255, 0));
        lblOutside.setCaption("Outside");
        // The frame ends at 120 + 5000 = 5120, so this label at 5200 lies wholly on the form.
        lblOutside.move(5200, 120, 700, 300);
    }
    ui::Frame& fraList = add<ui::Frame>("fraList");
    ui::Label& lblPlain = add<ui::Label>("lblPlain");
    ui::Label& lblMarked = add<ui::Label>("lblMarked");
    ui::Label& lblOutside = add<ui::Label>("lblOutside");
};

TEST_F(QtFrontEndTest, ALabelOnAFrameShowsTheFramesInsideBehindItsText) {
    FramedLabelsForm form(app);
    form.show();
    auto* frame = widget<QWidget>(form, "fraList");
    auto* plain = widget<QLabel>(form, "lblPlain");
    auto* marked = widget<QLabel>(form, "lblMarked");
    auto* outside = widget<QLabel>(form, "lblOutside");
    ASSERT_TRUE(frame && plain && marked && outside);
    EXPECT_EQ(plain->parentWidget(), frame);
    // Beside the text, the plain label's corner is the colour of the
    // frame's inside next to it; the coloured one keeps its colour.
    const QImage inside = frame->grab().toImage();
    // The label is 100 pixels wide and starts at 16, so its last column is 115. This point, at
    // 113, is inside it and clear of the left-aligned text; the next one, at 123, is on the bare
    // frame.
    const QPoint plainCorner = plain->geometry().topRight() + QPoint(-2, 2);
    const QPoint besidePlain = plain->geometry().topRight() + QPoint(8, 2);
    EXPECT_EQ(inside.pixelColor(plainCorner), inside.pixelColor(besidePlain));
    EXPECT_EQ(inside.pixelColor(marked->geometry().topRight() + QPoint(-2, 2)), QColor(255, 255, 0));
    // A label that does not fill its background lets the frame show through. The coloured label
    // and the one on the form paint their own.
    EXPECT_FALSE(plain->autoFillBackground());
    EXPECT_TRUE(marked->autoFillBackground());
    EXPECT_TRUE(outside->autoFillBackground());
    // Taken out of the frame, the label paints its own colour again.
    form.lblPlain.setContainer(nullptr);
    EXPECT_TRUE(plain->autoFillBackground());
}

} // namespace
} // namespace despatchly::qtui
