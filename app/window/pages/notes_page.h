#pragma once

#include "app/window/pages/design_page.h"

class QPlainTextEdit;

namespace veltrano {

class TiledPicture;

// The page "Note": the user's notes, kept in a file of their own.
class NotesPage : public DesignPage {
public:
    explicit NotesPage(QTabWidget* tabs);

    // The memo's text as it is saved, line breaks as LF.
    QString Text() const;

    TiledPicture* TileImage5 = nullptr;
    QPlainTextEdit* note = nullptr;
};

}  // namespace veltrano
