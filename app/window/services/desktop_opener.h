#pragma once

#include <QObject>
#include <QUrl>

namespace veltrano {

// Hands a file or an address to the desktop's opener (xdg-open where it is
// installed, the platform's own way elsewhere) and tells when it could not
// be opened: no opener, an opener that did not start, or one that ended with
// an error (xdg-open does when no program can show the file). The opener
// runs on its own, without holding up the window.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    explicit DesktopOpener(QObject* parent = nullptr) : QObject(parent) {}

    void Open(const QUrl& address);

signals:
    void Failed(const QUrl& address);
};

}  // namespace veltrano
