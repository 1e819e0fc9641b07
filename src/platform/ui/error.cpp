/*
 * Builds the form model's common errors, pairing each number with its text; the caller has to
 * throw what it gets.
 */
#include "platform/ui/error.h"

namespace despatchly::ui {

UiError invalidProcedureCall() { return {error::InvalidProcedureCall, "Invalid procedure call or argument"}; }
UiError invalidPropertyValue() { return {error::InvalidPropertyValue, "Invalid property value"}; }
UiError invalidPropertyArrayIndex() { return {error::InvalidPropertyArrayIndex, "Invalid property array index"}; }

} // namespace despatchly::ui
