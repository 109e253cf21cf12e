// The window's design: its frame and its tabs, one page of its own class per
// tab, in creation order (a later control is drawn over an earlier one).

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/notes_page.h"
#include "app/window/pages/planets_page.h"
#include "app/window/pages/seasons_page.h"
#include "app/window/pages/settings_page.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/flat_tab_style.h"

namespace veltrano {
namespace {

constexpr QSize ClientSize(622, 373);
constexpr QPoint DesignPosition(229, 185);

// The design's position, moved as little as needed for the whole window to
// lie on the screen it opens on (at a large scale the design's position
// would leave part of it off the screen); a screen smaller than the window
// gets its top-left corner.
QPoint OnItsScreen(QPoint position, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return position;
    const QRect area = screen->availableGeometry();
    return {std::max(area.left(), std::min(position.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(position.y(), area.bottom() + 1 - size.height()))};
}

}  // namespace

void TForm1::CreateDesign()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltrano"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(OnItsScreen(DesignPosition, ClientSize));
    setFont(SansSerifFont(DefaultFontPixels));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(QRect(QPoint(0, 0), ClientSize));
    auto* tabStyle = new FlatTabStyle;
    tabStyle->setParent(PageControl1);
    PageControl1->setStyle(tabStyle);
    PageControl1->tabBar()->setStyle(tabStyle);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setDrawBase(false);

    // Each page adds itself as the last tab.
    Calendar = new CalendarPage(PageControl1);
    Planets = new PlanetsPage(PageControl1);
    Seasons = new SeasonsPage(PageControl1);
    Notes = new NotesPage(PageControl1);
    Settings = new SettingsPage(PageControl1, files_.guidePage);

    // Beside the tabs, so that every page shows it.
    ShownSite = AddLabel(PageControl1, "ShownSite", {0, 0, 0, 13}, QString(), colors::Red, std::nullopt);
    ShownSite->setContentsMargins(0, 0, 4, 0);  // off the window's edge
    PageControl1->setCornerWidget(ShownSite, Qt::TopRightCorner);
    ShownSite->hide();

    PageControl1->setCurrentWidget(Settings);
}

}  // namespace veltrano
