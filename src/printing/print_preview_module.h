#pragma once

#include <memory>

#include "platform/gfx/printers.h"
#include "printing/page_preview.h"
#include "printing/preview_window.h"

namespace despatchly::printing {

// What a fresh engine is made with: the program's printers and the preview
// window. The program installs them once at start-up.
void InstallPrintPreviewServices(gfx::Printers& printers, PreviewWindowFactory previewWindow = {});

// The one engine instance the print jobs share; empty until a job puts one
// there, and set empty again by a job that drops it.
std::unique_ptr<clsPagePreview>& gPrintPreview();

// Puts a fresh engine, made with the installed services, in gPrintPreview
// and gives it; the job starts not cancelled. Throws std::logic_error when
// no services are installed.
clsPagePreview& NewPrintPreview();

// Whether the current job was cancelled: false when the job starts
// (NewPrintPreview), true while its printer set-up window shows and after
// its Cancel or close, false again after its Print or Preview.
bool& gPrintSetupCancelled();

} // namespace despatchly::printing
