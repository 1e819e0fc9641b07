#pragma once

#include <array>
#include <string_view>

#include "platform/gfx/paper_forms.h"
#include "platform/gfx/printers.h"

namespace despatchly::printing {

// The system's own paper forms that the login registers, in the order it
// registers them. "VKML", the label form, is never registered: the label
// printer has to know it from outside the program.
struct SystemPaperForm {
    std::string_view name;
    gfx::FormSize size; // thousandths of a millimetre
};

inline constexpr std::array<SystemPaperForm, 5> kLoginPaperForms = {{
    {"VKM1", {254000, 101600}},  // 10 x 4 in: proof-of-delivery forms
    {"VKM3", {254000, 304800}},  // 10 x 12 in: full report sheets
    {"VKM2", {254000, 152400}},  // 10 x 6 in: letters and manifests
    {"VKM4", {381000, 304800}},  // 15 x 12 in: the widest reports
    {"VKMRS", {205700, 304800}}, // about 8.1 x 12 in
}};

inline constexpr std::string_view kLabelPaperForm = "VKML";
inline constexpr std::string_view kLabelPrinterName = "Bar Code Printer TT033-50";

// Makes sure the printer knows the form: adds it when FindPaperForm finds no
// form of that name. A form of that name with another size keeps its size.
// Failures are not reported; the login goes on.
void EnsurePaperForm(gfx::Printers& printers, std::string_view deviceName, const SystemPaperForm& form);

// What the login does once per successful login: every form of
// kLoginPaperForms, in order, on the program's current printer.
void RegisterLoginPaperForms(gfx::Printers& printers);

} // namespace despatchly::printing
