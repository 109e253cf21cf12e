#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include "app/engine/site.h"

namespace veltrano {

// A command line that cannot be carried out as given (exit status 2).
class BadArgument : public std::runtime_error {
public:
    explicit BadArgument(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// What the command line asks for, with the site resolved.
struct AlmanacRequest {
    QDate date;
    QString latitudeText;
    QString longitudeText;
    Site site;
    bool week = false;
    bool json = false;
};

// Parses the arguments (--help and --version print and exit). Raises
// BadArgument for a bad argument and astro::Exception for a stored file that
// cannot be read or holds a bad angle.
AlmanacRequest ReadAlmanacRequest(const QCoreApplication& app);

}  // namespace veltrano
