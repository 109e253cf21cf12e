#pragma once

#include <QString>

class QWidget;

namespace veltrano {

// Where the application's errors go: a message box for the user, or a test's
// record. It receives the box's whole text (the full-stop rule applied).
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const QString& boxText) = 0;
    // A warning about what happens next; a record keeps it with the errors.
    virtual void ShowWarning(const QString& boxText) { ShowError(boxText); }
};

// The application's error box: modal, the application title as caption, the
// error icon and an OK button.
class MessageBoxErrorReporter : public ErrorReporter {
public:
    explicit MessageBoxErrorReporter(QWidget* parent = nullptr) : parent_(parent) {}
    void ShowError(const QString& boxText) override;
    void ShowWarning(const QString& boxText) override;  // the warning icon

private:
    QWidget* parent_;
};

}  // namespace veltrano
