#include "widgets/SFQTMenu.h"

#include <QAction>
#include <QMouseEvent>

#include "widgets/SFQTStyleHelper.h"

CSFMenu* CreateSFMenu(ISFMenuEvent* sink)
{
    return new (std::nothrow) CSFQTMenu(sink);
}

void DestroySFMenu(CSFMenu*) {}

CSFQTMenu::CSFQTMenu(ISFMenuEvent* sink) : QMenu(nullptr), CSFMenu(sink) {}

CSFQTMenu::~CSFQTMenu() = default;

int CSFQTMenu::Create(DWORD, const RECT&, void* parent, unsigned int)
{
    setParent(static_cast<QWidget*>(parent), windowFlags());
    return 1;
}

int CSFQTMenu::SetSkin(const char16_t* image)
{
    QPalette pal = palette();
    const QBrush brush = SFTileBrush(QPixmap(QStringFromSF(image)));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::Base, brush);
    setPalette(pal);
    return 1;
}

namespace {
// Menu texts come from the translation file and show as written: an "&" there
// ("Q&A") is no shortcut marker.
QString AsWritten(const char16_t* text)
{
    return QStringFromSF(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

void* CSFQTMenu::AddMenu(const char16_t* text)
{
    return addMenu(AsWritten(text));
}

void CSFQTMenu::Popup(int x, int y)
{
    popup(QPoint(x, y));
}

void* CSFQTMenu::AddAction(const char16_t* text, int id)
{
    QAction* action = addAction(AsWritten(text));
    action->setData(id);
    return action;
}

void CSFQTMenu::AddSeparator()
{
    addSeparator();
}

void CSFQTMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pEventSink) {
        QAction* action = actionAt(event->pos());
        if (action && !action->menu() && !action->isSeparator())
            m_pEventSink->Menu_OnAction(action->data().toInt());
    }
    QMenu::mouseReleaseEvent(event);
}
