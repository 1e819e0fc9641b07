#pragma once

// The keys of the fields a maintenance screen is worked through: Esc leaving
// the fields, Enter taking the field's value, and the consignment code box.

#include "platform/ui/ui.h"

#include <functional>

namespace despatchly::runsheet {

// A key test that swallows Esc and runs `leave`; true when it did.
std::function<bool(int&)> EscapeTo(std::function<void()> leave);

// A key-down handler: Esc as `escape` takes it, Enter swallowed and
// running `take`; every other key left alone.
std::function<void(int&, int)> EnterOrEscape(std::function<bool(int&)> escape, std::function<void()> take);

// A consignment code box: typed keys filtered to a code, Enter swallowed
// and running `take`.
void WireConsignmentBox(ui::TextBox& box, std::function<void()> take);

} // namespace despatchly::runsheet
