#include "app/window/pages/notes_page.h"

#include <QPlainTextEdit>

#include "app/engine/files/stored_files.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/tiled_picture.h"

namespace veltrano {

using namespace colors;

NotesPage::NotesPage(QTabWidget* tabs) : DesignPage(tabs, "TabSheet3", QStringLiteral("Note"))
{
    TileImage5 = AddBackground(this, "TileImage5", "tile_note");
    note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("note"));
    note->setGeometry(48, 32, 513, 273);
    SetColors(note, Black, Yellow);
    note->setFont(SansSerifFont(DefaultFontPixels));
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setTabChangesFocus(true);
    note->setAccessibleName(QStringLiteral("Note"));
}

QString NotesPage::Text() const
{
    // The raw text keeps non-breaking spaces; paragraph and line separators
    // are the memo's line breaks. A NUL pasted in shows as the notes file's
    // NUL does.
    QString text = note->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar(u'\0'), VisibleNul);
    return text;
}

}  // namespace veltrano
