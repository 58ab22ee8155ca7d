#include "devconfig/ui/DevConfigFullScreen.h"
#include "devconfig/ui/DevConfigImageControls.h"

#include "widgets/SFButton.h"
#include "widgets/SFView.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void CDevConfigFullScreen::MovePage(const RECT& rect)
{
    CSFView* view = m_page.PageView();
    if (!view)
        return;
    m_pageRect = rect;
    if (!m_on)
        view->MoveWindow(&m_pageRect);
    else if (QWidget* parent = view->GetUIWnd() ? static_cast<QWidget*>(view->GetUIWnd())->parentWidget() : nullptr)
        view->MoveWindow(0, 0, parent->width(), parent->height());
}

void CDevConfigFullScreen::Toggle()
{
    if (m_on) {
        Leave();
        return;
    }
    QWidget* video = m_page.PreviewVideo();
    CSFView* view = m_page.PageView();
    if (!video || !view)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    m_on = true;
    if (m_mainHooks.move)
        m_mainHooks.move(g.x(), g.y(), g.width(), g.height(), true);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(false);
    view->MoveWindow(0, 0, g.width(), g.height());
    video->setGeometry(0, 0, g.width(), g.height());
    CSFButton* button = m_page.FullScreenButton();
    button->MoveWindow(g.width() - 30, g.height() - 30, 24, 24);
    CDevConfigImageControls::SetFullScreenLook(button, true);
    m_page.RefreshPage();
}

void CDevConfigFullScreen::Leave()
{
    if (!m_on)
        return;
    m_on = false;
    if (m_mainHooks.move)
        m_mainHooks.move(0, 0, 1100, 740, false);
    CSFView* view = m_page.PageView();
    if (view && m_pageRect.right > m_pageRect.left)
        view->MoveWindow(&m_pageRect);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(true);
    CDevConfigImageControls::SetFullScreenLook(m_page.FullScreenButton(), false);
    m_page.LayoutPage();
    m_page.RefreshPage();
}
