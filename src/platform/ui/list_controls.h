#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit_buffer.h"

namespace despatchly::ui {

// The list of a combo box or list box: texts with their ItemData.
struct ListItem {
    std::string text;
    long itemData = 0;
    bool selected = false;
};

// What list and combo boxes share: the items and the current index.
// Setting ListIndex (from code or by the user) fires Click when it changes;
// an index outside -1 to ListCount-1 is error 380.
class ListControl : public Control {
public:
    ListControl(Form& form, ControlKind kind, std::string name, int index) : Control(form, kind, std::move(name), index) {}

    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;
    void setList(int i, std::string text);
    long itemData(int i) const;
    void setItemData(int i, long data);
    const std::vector<ListItem>& items() const { return items_; }
    // At `at` (-1: at the end); items after it move down.
    void addItem(std::string text, int at = -1);
    void removeItem(int i);
    void clear();

    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // The user picked an item (mouse or keys).
    virtual void userPick(int i) { setListIndex(i); }
    // The first item whose text starts with `prefix` (ignoring letter case),
    // searching from `from` and wrapping; -1 when none.
    int findPrefix(const std::string& prefix, int from = 0) const;

protected:
    void checkIndex(int i) const;
    virtual void indexChanged() {}
    std::vector<ListItem> items_;
    int listIndex_ = -1;
};

enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

// A combo box. In DropDownList style the text is always the selected item;
// in DropDownCombo style it is edited like a text box (Change fires) and
// picking an item puts the item's text there.
class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name, int index) : ListControl(form, ControlKind::ComboBox, std::move(name), index) {}

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style) { assign(style_, style, Prop::Style); }
    std::string text() const;
    // DropDownList: selects the item with this text (ignoring letter case),
    // error 383 when there is none. DropDownCombo: sets the text, fires Change.
    void setText(std::string text);
    int selStart() const { return edit_.selStart(); }
    int selLength() const { return edit_.selLength(); }
    void setSelStart(int start) { edit_.setSelStart(start); notify(Prop::Selection); }
    void setSelLength(int length) { edit_.setSelLength(length); notify(Prop::Selection); }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { assign(maxLength_, length, Prop::Style); }
    bool locked() const { return locked_; }
    void setLocked(bool locked) { assign(locked_, locked, Prop::Style); }
    // The list drops down (or closes), as the user's arrow button does;
    // picking an item closes it.
    bool droppedDown() const { return droppedDown_; }
    void showDropDown(bool show) { assign(droppedDown_, show, Prop::State); }

    std::function<void()> onChange;

    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

protected:
    void indexChanged() override;

private:
    bool editable() const { return style_ != ComboStyle::DropDownList; }
    void step(int delta);

    bool droppedDown_ = false;
    ComboStyle style_ = ComboStyle::DropDownCombo;
    EditBuffer edit_;
    int maxLength_ = 0;
    bool locked_ = false;
};

enum class MultiSelect { None = 0, Simple = 1, Extended = 2 };
enum class ListStyle { Standard = 0, CheckBox = 1 };

// A list box. With check marks (ListStyle::CheckBox) Selected(i) is the
// item's check mark and Space toggles it (ItemCheck fires); in a list that
// selects several items Space toggles the current item's selection. With
// no current item Space makes the first one current and chooses it.
class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name, int index) : ListControl(form, ControlKind::ListBox, std::move(name), index) {}

    MultiSelect multiSelect() const { return multiSelect_; }
    void setMultiSelect(MultiSelect mode) { assign(multiSelect_, mode, Prop::Style); }
    ListStyle style() const { return style_; }
    void setStyle(ListStyle style) { assign(style_, style, Prop::Style); }
    bool selected(int i) const;
    void setSelected(int i, bool on);
    int selCount() const;
    // The item's text (the current item's when i is -1).
    std::string text() const { return listIndex_ < 0 ? std::string{} : items_[listIndex_].text; }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i);

    std::function<void(int item)> onItemCheck;

    void userPick(int i) override;
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

protected:
    void indexChanged() override;

private:
    bool multiple() const { return multiSelect_ != MultiSelect::None || style_ == ListStyle::CheckBox; }

    MultiSelect multiSelect_ = MultiSelect::None;
    ListStyle style_ = ListStyle::Standard;
    int topIndex_ = 0;
};

// The files of a folder that match a pattern ("*.txt;*.csv"), sorted by
// name. Refresh reads the folder again.
class FileList : public ListControl {
public:
    FileList(Form& form, std::string name, int index) : ListControl(form, ControlKind::FileList, std::move(name), index) {}

    const std::string& path() const { return path_; }
    void setPath(std::string path);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    void refresh();
    // The current file's name; empty when none is chosen.
    std::string fileName() const { return listIndex_ < 0 ? std::string{} : items_[listIndex_].text; }

    std::function<void()> onPathChange;

    void keyDownDefault(int keyCode, int shift) override;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

// The list keys shared by list boxes and file lists: Up, Down, Page Up,
// Page Down, Home, End. The index a key leads to from `current` (-1: none
// chosen yet); none for other keys and empty lists.
std::optional<int> listKeyTarget(int keyCode, int current, int count, int page);

} // namespace despatchly::ui
