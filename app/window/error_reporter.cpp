/*
 * Shows an error in a modal box and returns once it is closed; without a visible parent the box
 * stands alone.
 */
#include "app/window/error_reporter.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace veltrano {

void MessageBoxErrorReporter::ShowError(const QString& boxText)
{
    QWidget* parent = parent_ && parent_->isVisible() ? parent_ : nullptr;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), boxText,
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace veltrano
