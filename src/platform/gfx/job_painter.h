#pragma once

// Inside gfx only: paints a finished job page by page on a paged device
// (a PDF writer or a system printer), each page on its own sheet size.

#include <QIODevice>
#include <QPagedPaintDevice>

#include <string>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// Sets the first page's layout, so call before the device is opened.
void prepareFirstPage(QPagedPaintDevice& device, const PrintJob& job);

// False, with `error` set, when the device cannot be painted on.
bool paintJob(QPagedPaintDevice& device, const PrintJob& job, std::string& error);

// Writes the job as one PDF document to `out`, which must be open for
// writing; false, with `error` set, when it cannot.
bool writePdf(QIODevice& out, const PrintJob& job, std::string& error);

} // namespace despatchly::gfx
