#pragma once

// A desktop opener of the test's own: PATH leads to a folder holding an
// `xdg-open` that writes down what it was given and ends with a chosen exit
// code, or to a folder without one. The environment is restored afterwards.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace veltrano::testing {

class FakeOpener {
public:
    enum class Kind { None, Succeeding, Failing };

    explicit FakeOpener(Kind kind)
        : path_(qgetenv("PATH")), browser_(qgetenv("BROWSER")), defaultBrowser_(qgetenv("DEFAULT_BROWSER"))
    {
        if (kind != Kind::None) {
            QFile script(dir_.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\nexit " +
                         QByteArray(kind == Kind::Succeeding ? "0" : "3") + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit() + ":/bin:/usr/bin");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        if (kind == Kind::None) qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~FakeOpener()
    {
        qputenv("PATH", path_);
        if (!browser_.isNull()) qputenv("BROWSER", browser_);
        if (!defaultBrowser_.isNull()) qputenv("DEFAULT_BROWSER", defaultBrowser_);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What the opener was given, empty while it has not run.
    QString Opened() const
    {
        QFile record(dir_.filePath(QStringLiteral("opened")));
        return record.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(record.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QByteArray path_;
    QByteArray browser_;
    QByteArray defaultBrowser_;
};

}  // namespace veltrano::testing
