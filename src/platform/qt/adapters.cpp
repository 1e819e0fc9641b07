/*
 * Chooses the adapter for a control by its kind and hands the control, cast to its concrete type,
 * to the matching factory. A null result means that the control gets no widget, as with a timer. A
 * new kind needs a case here and a factory declared in the header.
 */
#include "platform/qt/adapters.h"

namespace despatchly::qtui {
namespace {

// The cast is not checked at run time: kind() must agree with the object's real type, or the
// behaviour is undefined.
template <class T>
T& as(ui::Control& control) {
    return static_cast<T&>(control);
}

} // namespace

std::unique_ptr<ControlAdapter> makeAdapter(FormWindow& window, ui::Control& control) {
    // There is no default case, so that a compiler can warn when an enumerator is not handled.
    switch (control.kind()) {
    case ui::ControlKind::Label: return makeLabelAdapter(window, as<ui::Label>(control));
    case ui::ControlKind::TextBox: return makeTextBoxAdapter(window, as<ui::TextBox>(control));
    case ui::ControlKind::CommandButton: return makeCommandButtonAdapter(window, as<ui::CommandButton>(control));
    case ui::ControlKind::CheckBox: return makeCheckBoxAdapter(window, as<ui::CheckBox>(control));
    case ui::ControlKind::OptionButton: return makeOptionButtonAdapter(window, as<ui::OptionButton>(control));
    case ui::ControlKind::Frame: return makeFrameAdapter(window, as<ui::Frame>(control));
    case ui::ControlKind::ComboBox: return makeComboBoxAdapter(window, as<ui::ComboBox>(control));
    case ui::ControlKind::ListBox: return makeListBoxAdapter(window, as<ui::ListBox>(control));
    case ui::ControlKind::DatePicker: return makeDatePickerAdapter(window, as<ui::DatePicker>(control));
    case ui::ControlKind::ProgressBar: return makeProgressBarAdapter(window, as<ui::ProgressBar>(control));
    case ui::ControlKind::Timer: return nullptr;
    case ui::ControlKind::PictureBox: return makePictureBoxAdapter(window, as<ui::PictureBox>(control));
    case ui::ControlKind::Image: return makeImageAdapter(window, as<ui::Image>(control));
    case ui::ControlKind::FlexGrid: return makeFlexGridAdapter(window, as<ui::FlexGrid>(control));
    case ui::ControlKind::DataGrid: return makeDataGridAdapter(window, as<ui::DataGrid>(control));
    case ui::ControlKind::SpreadGrid: return makeSpreadGridAdapter(window, as<ui::SpreadGrid>(control));
    case ui::ControlKind::FileList: return makeFileListAdapter(window, as<ui::FileList>(control));
    case ui::ControlKind::OwnerDrawn: return makeOwnerDrawnAdapter(window, as<ui::OwnerDrawnControl>(control));
    case ui::ControlKind::StatusBar: return makeStatusBarAdapter(window, as<ui::StatusBar>(control));
    }
    // Reached for a value without a case; the caller sees the same null as for a timer.
    return nullptr;
}

} // namespace despatchly::qtui
