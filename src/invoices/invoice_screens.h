#pragma once

namespace despatchly::invoices {

// Registers the delivery-expense screens under their form names.
void RegisterInvoiceScreens();

} // namespace despatchly::invoices
