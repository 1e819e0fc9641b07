// The grid in a real (offscreen) Qt window: the widget shows the grid's face.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "grid/cell_grid.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/ui.h"
#include "support/qt_view.h"

namespace despatchly::grid {
namespace {

// Qt allows one QApplication in a process and needs it before the first widget, so each test here
// starts by asking for the shared one.
QApplication& qtApplication() { return testing::QtTestApplication(); }

bool waitFor(const std::function<bool()>& done) { return testing::WaitForQt(done); }

// A COD statement as its screen fills it.
struct frmGridShow : ui::Form {
    explicit frmGridShow(ui::Application& app) : Form(app, "frmGridShow") {
        setCaption("COD Statement");
        move(0, 0, 6600, 4200);
        CellGrid1.move(120, 120, 6000, 3300);
        CellGrid1.Caption("Cash on delivery");
        CellGrid1.ShowRowNumbers(true);
        CellGrid1.ClearAll();
        CellGrid1.AddColumn("Consign.No", 1800);
        CellGrid1.AddColumn("Consignee", 2200);
        CellGrid1.AddColumn("Amount", 1300, 6, data_type::Number, "0.00");
        // One string is one row, with a tab between its cells.
        const char* rows[] = {"N1001\tRavi Traders\t1250.5", "N1002\tAsha Stores\t300", "N1003\tK. Menon\t75.25"};
        for (const char* row : rows) CellGrid1.AddItem(row);
        CellGrid1.TotalsLineCaption(2, "Total");
        CellGrid1.TotalsLineShow(true);
        // Turned on last, because rows added before it are not painted.
        CellGrid1.Redraw(true);
    }
    // This initializer runs after the Form base is built and before the constructor's body, so the
    // body can already fill the grid.
    CellGrid& CellGrid1 = add<CellGrid>("CellGrid1");
};

TEST(GridOnScreen, TheWidgetShowsTheGridsFace) {
    QApplication& qt = qtApplication();
    (void)qt;
    ui::Application app{"Despatchly"};
    // Declared after app and before the form, so the form is destroyed first, then the front end,
    // then app.
    qtui::QtFrontEnd frontEnd{app};
    frmGridShow form(app);
    form.show();
    qtui::FormWindow* window = frontEnd.windowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    // The widget carries the control's name as its object name, which is how each test here finds
    // it.
    auto* widget = window->window()->findChild<QWidget*>("CellGrid1");
    ASSERT_NE(widget, nullptr);
    QTest::qWait(50);

    const QImage shot = widget->grab().toImage();
    std::filesystem::create_directories("grid_qt");
    EXPECT_TRUE(shot.save("grid_qt/cod_statement.png"));
    EXPECT_TRUE(window->window()->grab().toImage().save("grid_qt/cod_statement_window.png"));

    const gfx::Picture face = form.CellGrid1.Surface.picture();
    // The loop below reads both pictures at the same coordinates, so a difference in size has to
    // end the test here.
    ASSERT_EQ(shot.width(), face.width());
    ASSERT_EQ(shot.height(), face.height());
    int differing = 0;
    // Compares every third pixel in both directions.
    for (int y = 0; y < face.height(); y += 3)
        for (int x = 0; x < face.width(); x += 3) {
            const QRgb p = shot.pixel(x, y);
            // QRgb keeps red in the high byte and the grid's picture keeps it in the low one, so
            // the colour is packed again. Yellow, red and green at 255, becomes 0x00FFFF.
            const unsigned rgb = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
            if (rgb != face.pixel(x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0);

    form.CellGrid1.SetHandPointer(true);
    // The shape is read from the Qt widget, so the setting has to pass from the grid through the
    // front end.
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    form.CellGrid1.SetHandPointer(false);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    form.unload();
}

// A run sheet's lines, more than the grid shows at once.
struct frmLongList : ui::Form {
    explicit frmLongList(ui::Application& app) : Form(app, "frmLongList") {
        setCaption("Run Sheet Lines");
        move(0, 0, 7200, 4800);
        // Loading from an empty bag in user mode gives the default properties and lets the grid
        // attach its scroll bars, which design mode leaves out.
        CellGrid1.ReadProperties(PropertyBag{}, true);
        CellGrid1.move(120, 120, 6600, 3900);
        CellGrid1.ShowRowNumbers(true);
        CellGrid1.AddColumn("Consign.No", 1800);
        CellGrid1.AddColumn("Consignee", 2600);
        CellGrid1.AddColumn("Pcs", 800, 6, data_type::Number);
        CellGrid1.AddColumn("Weight", 1200, 6, data_type::Number, "0.000");
        // Row 0 is N2001, Consignee 1, 1 and 0.250000, and the weight's format cuts that to three
        // decimals. The pieces run from 1 to 4 and start over.
        for (int r = 0; r < 60; ++r)
            CellGrid1.AddItem("N" + std::to_string(2001 + r) + "\tConsignee " + std::to_string(r + 1) + "\t" +
                              std::to_string(1 + r % 4) + "\t" + std::to_string(0.25 * (r + 1)));
        CellGrid1.Redraw(true);
        // Attached after the grid is filled, so the log starts without the events of the setup.
        CellGrid1.events.Scroll = [this] { log.push_back("Scroll"); };
        CellGrid1.events.MouseEnter = [this] { log.push_back("MouseEnter"); };
        CellGrid1.events.MouseLeave = [this] { log.push_back("MouseLeave"); };
    }
    CellGrid& CellGrid1 = add<CellGrid>("CellGrid1");
    std::vector<std::string> log;
};

TEST(GridOnScreen, TheWheelAndTheBarsScrollAFilledGrid) {
    qtApplication();
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    frmLongList form(app);
    form.show();
    qtui::FormWindow* window = frontEnd.windowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    auto* widget = window->window()->findChild<QWidget*>("CellGrid1");
    ASSERT_NE(widget, nullptr);
    QScrollBar* vertical = nullptr;
    for (auto* bar : widget->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical) vertical = bar;
    ASSERT_NE(vertical, nullptr);
    // The widget may exist before it is shown, so its size and range are read only once it is
    // visible.
    ASSERT_TRUE(waitFor([&] { return vertical->isVisible(); }));
    EXPECT_EQ(vertical->width(), ui::kScrollBarThickness);
    // A Qt bar's maximum is the highest value it can take, while the grid's maximum still includes
    // the last page. With a maximum of 59 and a page of 5, the Qt bar would end at 55.
    EXPECT_EQ(vertical->maximum(), form.CellGrid1.GetScrollMax(1) - form.CellGrid1.SBLargeChange(1) + 1);

    const QPointF inside(40, 60);
    // Sent before the wheel so that the grid sees the pointer come in, which puts MouseEnter first
    // in the log.
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    // Qt reports one notch as 120, and a negative value scrolls down.
    QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    EXPECT_EQ(form.CellGrid1.GetScrollValue(1), 3) << "a notch scrolls three rows";
    EXPECT_EQ(vertical->value(), 3) << "the Qt bar shows the grid's value";

    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // From 3, one page of 5 further.
    EXPECT_EQ(form.CellGrid1.GetScrollValue(1), 8) << "a page is five rows";
    EXPECT_EQ(vertical->value(), 8);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    // Scroll is raised once for each action, not once for each row: the notch moved three rows and
    // the page five.
    EXPECT_EQ(form.log, (std::vector<std::string>{"MouseEnter", "Scroll", "Scroll", "MouseLeave"}));

    form.CellGrid1.Row(12);
    QTest::qWait(30);
    std::filesystem::create_directories("grid_qt");
    EXPECT_TRUE(window->window()->grab().toImage().save("grid_qt/long_list_scrolled.png"));
    form.unload();
}

// Shows the form and puts the keyboard focus on its grid's widget.
void ShowWithFocus(qtui::QtFrontEnd& frontEnd, ui::Form& form, CellGrid& grid, qtui::FormWindow*& window,
                   QWidget*& widget) {
    // The checks here leave only this function when they fail. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that they stop too and do not go on with null pointers.
    form.show();
    window = frontEnd.windowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->window()->isVisible(); }));
    widget = window->window()->findChild<QWidget*>(QString::fromStdString(grid.name()));
    ASSERT_NE(widget, nullptr);
    // Qt gives the keyboard focus only to a widget in the active window, so the window is
    // activated before setFocus.
    window->window()->activateWindow();
    widget->setFocus();
    // Waits for the grid itself to know of the focus, not just for the Qt widget to have it.
    ASSERT_TRUE(waitFor([&] { return grid.hasFocus(); }));
}

TEST(GridOnScreen, KeysADoubleClickAndAWheelTurnReachTheHostInOrder) {
    qtApplication();
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    frmLongList form(app);
    CellGrid& grid = form.CellGrid1;
    std::vector<std::string>& log = form.log;
    // These handlers write to the same log as the form's own, so the order across keys, mouse and
    // scrolling can be compared.
    grid.events.KeyDown = [&](int& code, int&) { log.push_back("KeyDown " + std::to_string(code)); };
    grid.events.KeyPress = [&](int& c) { log.push_back("KeyPress " + std::to_string(c)); };
    grid.events.KeyUp = [&](int& code, int&) { log.push_back("KeyUp " + std::to_string(code)); };
    grid.events.MouseDown = [&](int&, int&, float&, float&) { log.push_back("MouseDown"); };
    grid.events.MouseUp = [&](int&, int&, float&, float&) { log.push_back("MouseUp"); };
    grid.events.Click = [&] { log.push_back("Click"); };
    grid.events.DblClick = [&] { log.push_back("DblClick"); };
    qtui::FormWindow* window = nullptr;
    QWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowWithFocus(frontEnd, form, grid, window, widget));

    grid.Row(4);
    // Drops what showing the form, taking the focus and setting the row have logged.
    log.clear();
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 5);
    // A point four pixels into the third row shown, which is row 2 as long as the list is not
    // scrolled.
    const QPoint cell(60, grid.HeaderHeight + 2 * grid.DefaultRowHeight + 4);
    // A double click as the window system delivers it: press, release,
    // double click, release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // Qt's list of held buttons no longer contains the one being released, so a release
        // carries NoButton there.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(cell), widget->mapToGlobal(QPointF(cell)), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // The click landed on row 2, so the list still stood at its top after the key.
    EXPECT_EQ(grid.Row(), 2);
    QWheelEvent wheel(QPointF(cell), widget->mapToGlobal(QPointF(cell)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    // The first Scroll comes before KeyDown 40, so the grid acts on the Down key before the host
    // hears of it. The second press gives DblClick in place of MouseDown, and its release gives no
    // Click. The last Scroll is the wheel.
    const std::vector<std::string> expected{"Scroll", "KeyDown 40", "KeyUp 40", "MouseDown", "MouseUp", "Click",
                                            "DblClick", "MouseUp", "Scroll"};
    std::vector<std::string> seen;
    // Only MouseEnter is left out. A MouseLeave would stay in the list and fail the comparison.
    for (const std::string& entry : log)
        if (entry != "MouseEnter") seen.push_back(entry);
    EXPECT_EQ(seen, expected);
    form.unload();
}

// An editable grid between other fields of its screen.
struct frmEditShow : ui::Form {
    explicit frmEditShow(ui::Application& app) : Form(app, "frmEditShow") {
        setCaption("Invoice Lines");
        move(0, 0, 6600, 4200);
        lblParty.setCaption("Party");
        lblParty.move(120, 120, 900, 300);
        txtParty.move(1080, 120, 3000, 315);
        // User mode, as in the long list above.
        CellGrid1.ReadProperties(PropertyBag{}, true);
        CellGrid1.move(120, 600, 4200, 2400);
        CellGrid1.AllowEdit(true);
        CellGrid1.AddColumn("Consign.No", 1300);
        CellGrid1.AddColumn("Consignee", 1500);
        CellGrid1.AddColumn("Amount", 1100, 6, data_type::Number);
        // The name is far wider than its column of 1500 twips, 100 pixels, so the cell cuts it
        // off. The tooltip part of the test depends on that.
        CellGrid1.AddItem("N1001\tRavi Traders and Sons Wholesale Cloth Merchants\t1250");
        CellGrid1.AddItem("N1002\tAsha Stores\t300");
        CellGrid1.Redraw(true);
        cmdSave.setCaption("&Save");
        cmdSave.move(4440, 600, 1200, 420);
        txtRemarks.move(120, 3120, 6000, 315);
    }
    // The controls are added in the order of these declarations, with the grid between the two
    // text boxes.
    ui::Label& lblParty = add<ui::Label>("lblParty");
    ui::TextBox& txtParty = add<ui::TextBox>("txtParty");
    CellGrid& CellGrid1 = add<CellGrid>("CellGrid1");
    ui::CommandButton& cmdSave = add<ui::CommandButton>("cmdSave");
    ui::TextBox& txtRemarks = add<ui::TextBox>("txtRemarks");
};

TEST(GridOnScreen, TheEditorTakesTheTypingAndTheTooltipShowsOverTheScreen) {
    qtApplication();
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd{app};
    frmEditShow form(app);
    CellGrid& grid = form.CellGrid1;
    qtui::FormWindow* window = nullptr;
    QWidget* widget = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowWithFocus(frontEnd, form, grid, window, widget));

    grid.RowColSet(1, 2);
    // A typed character opens the editor and becomes its first text. The old value, 300, is
    // replaced and not extended, so the next key gives 75.
    QTest::keyClick(widget, Qt::Key_7);
    auto* editor = widget->findChild<QLineEdit*>("CellGrid1.txtEdit");
    ASSERT_NE(editor, nullptr);
    // The next key goes to the editor, so the test waits until it is shown and has the focus.
    ASSERT_TRUE(waitFor([&] { return editor->isVisible() && editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(editor->text(), "75");
    // The mask removes the vertical bits, which the comparison should not depend on.
    EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "as the cell";
    EXPECT_FALSE(editor->hasFrame());
    gfx::Rect cell;
    grid.CellHorizontalBounds(2, cell);
    // The editor starts one grid line's width inside the cell, so the lines around it stay
    // visible.
    EXPECT_EQ(editor->geometry().left(), static_cast<int>(cell.left) + grid.GridLineWidth()) << "over the cell";
    EXPECT_EQ(editor->geometry().top(), grid.RowTop(1, -1) + grid.GridLineWidth());
    QTest::qWait(30);
    std::filesystem::create_directories("grid_qt");
    EXPECT_TRUE(window->window()->grab().toImage().save("grid_qt/cell_editor.png"));
    // Return stores the text in the cell, hides the editor and hands the focus back to the grid.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.CellText(1, 2), "75");
    ASSERT_TRUE(waitFor([&] { return !editor->isVisible() && widget->hasFocus(); }));

    // The pointer rests on the cut-off name.
    const QPointF over(grid.RowNumberWidth + grid.ColumnRecords[0].pixelWidth + 20, grid.RowTop(0, -1) + 5);
    QMouseEvent move(QEvent::MouseMove, over, widget->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QWidget* tip = nullptr;
    // The tip is a window of its own and not part of the grid's area, so it is looked for among
    // the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "CellGrid1.picToolTip") tip = top;
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(waitFor([&] { return tip->isVisible(); })) << "after the delay";
    EXPECT_TRUE(tip->isWindow());
    // The tip takes neither focus nor mouse input, so typing and pointer moves still go to the
    // grid beneath it.
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(widget->hasFocus()) << "the focus stays in the grid";
    // The difference between two global positions gives the tip's place within the picture of the
    // window.
    const QPoint at = tip->mapToGlobal(QPoint(0, 0)) - window->window()->mapToGlobal(QPoint(0, 0));
    EXPECT_GT(tip->width(), grid.ColumnRecords[1].pixelWidth) << "wider than its column, over the next ones";
    QImage shot = window->window()->grab().toImage();
    {
        // Grabbing the window leaves out the tip, which is a separate window, so it is drawn in by
        // hand. The block ends the painter before the picture is saved.
        QPainter painter(&shot);
        painter.drawImage(at, tip->grab().toImage());
    }
    EXPECT_TRUE(shot.save("grid_qt/cell_tooltip.png"));
    form.unload();
}

} // namespace
} // namespace despatchly::grid
