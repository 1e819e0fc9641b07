/*
 * Keeps the entries and current index of list boxes, combo boxes and file lists, and turns keys
 * and picks into changes to them. Changes of the current entry mostly go through setListIndex,
 * which stores the index, notifies, lets the control adapt in indexChanged and only then fires
 * onClick, so a click handler sees the finished state. Adding, removing and refreshing adjust the
 * index directly and fire no click. An index of -1 means no current entry.
 */
#include "platform/ui/list_controls.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <sstream>

#include "platform/ui/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "platform/ui/text_box.h"

namespace despatchly::ui {

void ListControl::checkIndex(int i) const {
    if (i < 0 || i >= listCount()) throw invalidPropertyArrayIndex();
}

const std::string& ListControl::list(int i) const {
    static const std::string empty;
    // Reading past the end gives empty text, as the original platform did.
    return i >= 0 && i < listCount() ? items_[i].text : empty;
}

void ListControl::setList(int i, std::string text) {
    checkIndex(i);
    items_[i].text = std::move(text);
    notify(Prop::Items);
}

long ListControl::itemData(int i) const {
    checkIndex(i);
    return items_[i].itemData;
}

void ListControl::setItemData(int i, long data) {
    checkIndex(i);
    items_[i].itemData = data;
}

// Both -1 and listCount() append. An insertion at or before the current entry moves the index
// along with it, so the same entry stays current: with 2 current, inserting at 2 makes it 3.
void ListControl::addItem(std::string text, int at) {
    if (at < -1 || at > listCount()) throw invalidPropertyArrayIndex();
    const auto pos = at < 0 ? items_.end() : items_.begin() + at;
    items_.insert(pos, ListItem{std::move(text)});
    if (at >= 0 && at <= listIndex_) ++listIndex_;
    notify(Prop::Items);
}

// Removing the current entry leaves none current. indexChanged is not called, so an editable combo
// box keeps its text, whereas clear() empties it.
void ListControl::removeItem(int i) {
    checkIndex(i);
    items_.erase(items_.begin() + i);
    if (listIndex_ == i) listIndex_ = -1;
    else if (listIndex_ > i) --listIndex_;
    notify(Prop::Items);
}

void ListControl::clear() {
    items_.clear();
    listIndex_ = -1;
    notify(Prop::Items);
    indexChanged();
}

// Setting the index it already has does nothing, not even a click; callers that need a click on
// the current entry must fire it themselves.
void ListControl::setListIndex(int i) {
    if (i < -1 || i >= listCount()) throw invalidPropertyValue();
    if (i == listIndex_) return;
    listIndex_ = i;
    notify(Prop::ListIndex);
    indexChanged();
    fire(onClick);
}

// Searches the whole list once, wrapping at the end: with three entries and from = 3 it looks at
// 0, 1, 2. `from` must not be negative, or the remainder could be a negative index.
int ListControl::findPrefix(const std::string& prefix, int from) const {
    const auto wanted = asciiUpper(prefix);
    for (int n = 0; n < listCount(); ++n) {
        const int i = (from + n) % listCount();
        if (asciiUpper(items_[i].text).starts_with(wanted)) return i;
    }
    return -1;
}

// With no current entry (-1), both Up and Down lead to entry 0. The empty list is ruled out first
// because count - 1 would otherwise yield -1 as a target.
std::optional<int> listKeyTarget(int keyCode, int current, int count, int page) {
    if (count == 0) return std::nullopt;
    switch (keyCode) {
    case key::Up: return std::max(0, current - 1);
    case key::Down: return std::min(count - 1, current + 1);
    case key::PageUp: return std::max(0, current - page);
    case key::PageDown: return std::min(count - 1, current + page);
    case key::Home: return 0;
    case key::End: return count - 1;
    default: return std::nullopt;
    }
}

std::string ComboBox::text() const {
    if (!editable()) return listIndex_ < 0 ? std::string{} : items_[listIndex_].text;
    return edit_.text();
}

// Without an edit part, text can only choose an existing entry: the first that matches regardless
// of ASCII case becomes current, with its click. With one, the list index stays as it is.
void ComboBox::setText(std::string text) {
    if (!editable()) {
        const auto wanted = asciiUpper(text);
        for (int i = 0; i < listCount(); ++i)
            if (asciiUpper(items_[i].text) == wanted) return setListIndex(i);
        throw UiError(error::TextReadOnly, "'Text' property is read-only");
    }
    // Must be compared before the move below empties `text`.
    const bool changed = text != edit_.text();
    edit_.setText(std::move(text));
    notify(Prop::Text);
    if (changed) fire(onChange);
}

void ComboBox::indexChanged() {
    if (!editable()) return;
    edit_.setText(listIndex_ < 0 ? std::string{} : items_[listIndex_].text);
    edit_.selectAll();
    notify(Prop::Text);
}

void ComboBox::step(int delta) {
    if (listCount() == 0) return;
    const int target = listIndex_ < 0 ? 0 : std::clamp(listIndex_ + delta, 0, listCount() - 1);
    userPick(target);
}

void ComboBox::keyDownDefault(int keyCode, int shift) {
    if (keyCode == key::Up || keyCode == key::Down) {
        step(keyCode == key::Up ? -1 : 1);
        return;
    }
    if (!editable()) return;
    bool changed = false;
    if (editKeyDown(edit_, keyCode, shift, locked_, changed)) {
        notify(changed ? Prop::Text : Prop::Selection);
        if (changed) fire(onChange);
    }
}

void ComboBox::keyPressDefault(int keyAscii) {
    if (!editable()) {
        if (keyAscii <= ascii::Space) return;
        // Starting after the current entry makes repeated presses of one letter walk through the
        // entries beginning with it, then wrap to the first.
        const int found = findPrefix(ansiToUtf8(keyAscii), listIndex_ + 1);
        if (found >= 0) userPick(found);
        return;
    }
    if (editKeyPress(form(), edit_, keyAscii, maxLength_, locked_, false, false)) {
        notify(Prop::Text);
        fire(onChange);
    }
}

bool ListBox::selected(int i) const {
    checkIndex(i);
    return multiple() ? items_[i].selected : i == listIndex_;
}

// In a single-selection list the current entry is the selection, so this moves the index and may
// fire a click. In a multiple one only the entry's flag changes and the index stays.
void ListBox::setSelected(int i, bool on) {
    checkIndex(i);
    if (!multiple()) {
        if (on) setListIndex(i);
        else if (listIndex_ == i) setListIndex(-1);
        return;
    }
    if (items_[i].selected == on) return;
    items_[i].selected = on;
    notify(Prop::Selection);
    if (style_ == ListStyle::CheckBox) form().fire(onItemCheck, i);
}

int ListBox::selCount() const {
    if (!multiple()) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::ranges::count_if(items_, &ListItem::selected));
}

void ListBox::setTopIndex(int i) {
    checkIndex(i);
    assign(topIndex_, i, Prop::Current);
}

// In an extended list a new current entry replaces the whole selection. Going to -1 leaves the
// flags alone.
void ListBox::indexChanged() {
    if (listIndex_ >= 0 && multiSelect_ == MultiSelect::Extended) {
        for (auto& item : items_) item.selected = false;
        items_[listIndex_].selected = true;
        notify(Prop::Selection);
    }
}

void ListBox::userPick(int i) {
    checkIndex(i);
    if (multiSelect_ == MultiSelect::Simple || style_ == ListStyle::CheckBox) {
        // The toggle comes before the index moves, so onItemCheck fires ahead of onClick.
        setSelected(i, !items_[i].selected);
        if (listIndex_ == i) fire(onClick);
        else setListIndex(i);
        return;
    }
    if (listIndex_ == i) fire(onClick);
    else setListIndex(i);
}

void ListBox::keyDownDefault(int keyCode, int) {
    // A height of 1950 gives 1950 / 195 - 1 = 9 entries a page; the minimum of 1 keeps the page
    // keys moving in a very low list.
    const int page = std::max(1, height() / 195 - 1);
    if (const auto target = listKeyTarget(keyCode, listIndex_, listCount(), page)) setListIndex(*target);
}

void ListBox::keyPressDefault(int keyAscii) {
    if (keyAscii != ascii::Space || !multiple() || items_.empty()) return;
    if (listIndex_ < 0) {
        // The first item carries the focus mark while none is current: it
        // becomes current (which alone chooses it in an extended list).
        setListIndex(0);
        // The click handler run by setListIndex may have cleared the list, hence the second test
        // of the index. In an extended list the entry is already selected, and toggling would
        // deselect it.
        if (listIndex_ < 0 || multiSelect_ == MultiSelect::Extended) return;
    }
    setSelected(listIndex_, !items_[listIndex_].selected);
}

void FileList::setPath(std::string path) {
    if (path == path_) return;
    path_ = std::move(path);
    refresh();
    fire(onPathChange);
}

void FileList::setPattern(std::string pattern) {
    if (pattern == pattern_) return;
    pattern_ = std::move(pattern);
    refresh();
}

void FileList::refresh() {
    std::vector<std::string> patterns;
    std::stringstream parts(pattern_);
    // "*.*" becomes "*" because fnmatch would demand a dot, dropping names such as "README".
    for (std::string p; std::getline(parts, p, ';');)
        if (!p.empty()) patterns.push_back(p == "*.*" ? "*" : p);
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go to `ec` instead of being thrown, so a folder that can't be opened gives an empty
    // list. An empty path reads the working directory.
    for (std::filesystem::directory_iterator it(path_.empty() ? "." : path_, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto name = it->path().filename().string();
        for (const auto& p : patterns)
            if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
                names.push_back(name);
                // One match is enough; going on would list a file twice under "*.txt;a*".
                break;
            }
    }
    // Directory order is unspecified, so names are sorted, by character code: "B.txt" comes before
    // "a.txt".
    std::ranges::sort(names);
    items_.clear();
    for (auto& name : names) items_.push_back(ListItem{std::move(name)});
    listIndex_ = -1;
    notify(Prop::Items);
}

void FileList::keyDownDefault(int keyCode, int) {
    if (const auto target = listKeyTarget(keyCode, listIndex_, listCount(), 10)) setListIndex(*target);
}

} // namespace despatchly::ui
