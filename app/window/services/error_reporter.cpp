/*
 * Both severities end in one helper, which builds a modal box on the stack and waits until the
 * user closes it.
 */
#include "app/window/services/error_reporter.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace veltrano {

namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& boxText)
{
    // A hidden owner is passed over, and the box then opens without a parent.
    QWidget* parent = owner && owner->isVisible() ? owner : nullptr;
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), boxText, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void MessageBoxErrorReporter::ShowError(const QString& boxText)
{
    ShowBox(parent_, QMessageBox::Critical, boxText);
}

void MessageBoxErrorReporter::ShowWarning(const QString& boxText)
{
    ShowBox(parent_, QMessageBox::Warning, boxText);
}

}  // namespace veltrano
