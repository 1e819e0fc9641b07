#pragma once

// What a run sheet screen that opens the dummy POD entry tells it: whether
// it is the manual screen (whose run sheet date and origin New copies) and
// the four boxes that receive the saved dummy POD's number and consignee
// lines. The entry hands back to exactly this opener.

#include "platform/ui/ui.h"

namespace despatchly::common {

struct DummyPodOpener {
    bool manual = false;
    ui::DatePicker* runsheetDate = nullptr;  // the manual screen's only
    ui::TextBox* origin = nullptr;           // the manual screen's only
    ui::TextBox* consignmentNo = nullptr;
    ui::TextBox* consigneeName = nullptr;
    ui::TextBox* address2 = nullptr;
    ui::TextBox* address3 = nullptr;
};

// The dummy POD entry as its openers see it; they reach it by its form name
// and tell it who they are between its Load and its showing.
class DummyPodEntry {
public:
    virtual ~DummyPodEntry() = default;
    virtual void OpenedBy(const DummyPodOpener& opener) = 0;
};

} // namespace despatchly::common
