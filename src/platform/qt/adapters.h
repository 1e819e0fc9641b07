/*
 * Declares the factories that pair a model control with the Qt adapter showing it. makeAdapter is
 * the general entry and picks one of the others by the control's kind. The caller owns the adapter
 * it gets, while the adapter keeps references to the window and the control. The control must
 * outlive it, because the adapter's destructor unsubscribes from the control.
 */
#pragma once

#include <memory>

#include "platform/qt/control_adapter.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/owner_drawn.h"
#include "platform/ui/spread_grid.h"
#include "platform/ui/text_box.h"

namespace despatchly::qtui {

// A forward declaration is enough, since the window is passed by reference here.
class FormWindow;

// The adapter for a control of any kind; none for a timer, which shows
// nothing.
std::unique_ptr<ControlAdapter> makeAdapter(FormWindow& window, ui::Control& control);

// One adapter per control kind.
std::unique_ptr<ControlAdapter> makeLabelAdapter(FormWindow& window, ui::Label& label);
std::unique_ptr<ControlAdapter> makeFrameAdapter(FormWindow& window, ui::Frame& frame);
std::unique_ptr<ControlAdapter> makeProgressBarAdapter(FormWindow& window, ui::ProgressBar& bar);
std::unique_ptr<ControlAdapter> makeStatusBarAdapter(FormWindow& window, ui::StatusBar& bar);
std::unique_ptr<ControlAdapter> makeImageAdapter(FormWindow& window, ui::Image& image);
// The adapter turns off Qt's automatic default button; the model's isDefault decides which button
// is the default.
std::unique_ptr<ControlAdapter> makeCommandButtonAdapter(FormWindow& window, ui::CommandButton& button);
// The third state is enabled on the widget only while the model's value is Grayed.
std::unique_ptr<ControlAdapter> makeCheckBoxAdapter(FormWindow& window, ui::CheckBox& box);
// Qt's own exclusion is off, so a button goes out when its model's value does.
std::unique_ptr<ControlAdapter> makeOptionButtonAdapter(FormWindow& window, ui::OptionButton& button);
std::unique_ptr<ControlAdapter> makeTextBoxAdapter(FormWindow& window, ui::TextBox& box);
std::unique_ptr<ControlAdapter> makeComboBoxAdapter(FormWindow& window, ui::ComboBox& combo);
std::unique_ptr<ControlAdapter> makeListBoxAdapter(FormWindow& window, ui::ListBox& list);
std::unique_ptr<ControlAdapter> makeFileListAdapter(FormWindow& window, ui::FileList& list);
std::unique_ptr<ControlAdapter> makeDatePickerAdapter(FormWindow& window, ui::DatePicker& picker);
std::unique_ptr<ControlAdapter> makePictureBoxAdapter(FormWindow& window, ui::PictureBox& box);
std::unique_ptr<ControlAdapter> makeOwnerDrawnAdapter(FormWindow& window, ui::OwnerDrawnControl& control);
std::unique_ptr<ControlAdapter> makeFlexGridAdapter(FormWindow& window, ui::FlexGrid& grid);
std::unique_ptr<ControlAdapter> makeDataGridAdapter(FormWindow& window, ui::DataGrid& grid);
std::unique_ptr<ControlAdapter> makeSpreadGridAdapter(FormWindow& window, ui::SpreadGrid& grid);

} // namespace despatchly::qtui
