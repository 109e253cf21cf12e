#pragma once

// What screen readers are told beyond what the widgets tell themselves: the
// moon picture is an image, and a widget that only decorates has no name and
// is not shown to them.

class QWidget;

namespace veltrano {

// Once per program; a later call does nothing.
void InstallReaderRoles();
// Installs the roles too.
void MarkAsDecoration(QWidget* widget);

}  // namespace veltrano
