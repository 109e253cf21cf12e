#include "app/window/services/desktop_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace veltrano {

void DesktopOpener::Open(const QUrl& address)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The platform's own way starts xdg-open and forgets it; started here, its
    // exit status tells whether anything showed the file.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto* process = new QProcess(this);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(process, &QProcess::finished, this, [this, process, address](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0) emit Failed(address);
            process->deleteLater();
        });
        connect(process, &QProcess::errorOccurred, this, [this, process, address](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            emit Failed(address);
            process->deleteLater();
        });
        // One argument, no shell: the address is never read as a command.
        process->start(opener, {address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded)});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(address)) emit Failed(address);
}

}  // namespace veltrano
