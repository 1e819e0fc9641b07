/*
 * Rethrows a stored exception to choose a text by its type, then shows it in a modal box and
 * returns once the user closes that.
 */
#include "platform/qt/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <stdexcept>

#include "platform/qt/conversions.h"
#include "platform/ui/error.h"

namespace despatchly::qtui {

void reportUnhandledError(std::exception_ptr error) {
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const ui::UiError& e) {
        // The number goes in first, so that percent signs in the message are not taken for
        // markers.
        text = QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(toQt(e.what()));
    } catch (const std::exception& e) {
        text = QStringLiteral("Run-time error:\n\n%1").arg(toQt(e.what()));
    } catch (...) {
        text = QStringLiteral("Run-time error");
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace despatchly::qtui
