#pragma once

// Inside gfx only: paints a finished job page by page on a paged device
// (a PDF writer or a system printer), each page on its own sheet size.

#include <QPagedPaintDevice>

#include <string>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// Sets the first page's layout, so call before the device is opened.
void prepareFirstPage(QPagedPaintDevice& device, const PrintJob& job);

// False, with `error` set, when the device cannot be painted on.
bool paintJob(QPagedPaintDevice& device, const PrintJob& job, std::string& error);

} // namespace despatchly::gfx
