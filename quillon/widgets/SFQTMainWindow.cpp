#include "widgets/SFQTMainWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include "widgets/SFQTKeyCode.h"
#include "widgets/SFQTStyleHelper.h"

CSFDialog* CreateSFMainWindow(ISFDialogEvent* sink, void* parent)
{
    return new (std::nothrow) CSFQTMainWindow(sink, static_cast<QWidget*>(parent));
}

unsigned int SFMainWindowModifierCode(Qt::KeyboardModifiers modifiers)
{
    unsigned int m = 0;
    if (modifiers & Qt::ControlModifier)
        m = 17;
    else if (modifiers & Qt::ShiftModifier)
        m = 16;
    if (modifiers & Qt::AltModifier) m |= 18;
    return m;
}

CSFQTMainWindow::CSFQTMainWindow(ISFDialogEvent* sink, QWidget* parent)
    : CSFQTSkinnedWindow(sink, parent), m_timerRes(this)
{
    m_rcSaved = geometry();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    ConnectTitleButtons();
    connect(&m_timerRes, &QTimer::timeout, this, &CSFQTMainWindow::timerUpDateRes);
    m_timerRes.start(2000);
}

CSFQTMainWindow::~CSFQTMainWindow()
{
    m_mapMenus.clear();
    ReleaseFrame();
    if (m_pEventSink) m_pEventSink->Dlg_Destroy();
}

void CSFQTMainWindow::ShowWindow(int show)
{
    setWindowModality(Qt::NonModal);
    if (show) {
        this->show();
        raise();
        activateWindow();
    } else {
        hide();
    }
}

void CSFQTMainWindow::OnOK()
{
    if (m_pEventSink) m_pEventSink->Dlg_OnOK();
}

void CSFQTMainWindow::OnCancel()
{
    if (m_pEventSink) {
        m_pEventSink->SetUIWnd(nullptr);
        m_pEventSink->Dlg_OnCancel();
    }
    emit sgnClose();
}

void CSFQTMainWindow::CenterWindow(void*)
{
    const QRect available = AvailableArea();
    QRect reference = available;
    // A window with a parent centres on it.
    if (QWidget* parent = parentWidget()) reference = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    CentreOn(available, reference);
}

int CSFQTMainWindow::SetSkin(DialogStyle* skin)
{
    if (!skin) return 0;
    ReadFrameSkin(*skin);
    m_sizeMin = skin->frameImage.empty() ? QSize(0, 0) : m_sizeRequested;
    return FinishSkin();
}

void CSFQTMainWindow::SendDlgMessage(unsigned int message, unsigned int, long)
{
    if (message == 16) OnCancel();
}

void CSFQTMainWindow::SetWindowTextW(const char16_t* text)
{
    QString title = QStringFromSF(text);
    EnsureTitleLabel(Qt::black, QStringLiteral("SFMainWindowTitle"), false);
    setWindowTitle(title);
    ShowTitle(title);
    update();
}

void CSFQTMainWindow::LayoutTitle()
{
    if (!m_pTitleLabel) return;
    m_pTitleLabel->setGeometry(QRect(QPoint(15, 8), TitleLabelSize()));
}

void CSFQTMainWindow::SetDlgIcon(const char16_t* name)
{
    SetIcons(QIcon(SFResourceFile(name)));
}

void CSFQTMainWindow::MacShowMaximize(bool on)
{
    if (on && m_nMaximized == 0) {
        m_rcSaved = geometry();
        QScreen* screen = QGuiApplication::primaryScreen();
        QRect a = screen ? screen->availableGeometry() : geometry();
        RECT r{a.left(), a.top(), a.right(), a.bottom()};
        MoveWindow(&r);
        m_nMaximized = 1;
    } else {
        setGeometry(m_rcSaved);
        m_nMaximized = 0;
    }
}

void CSFQTMainWindow::AddMenuMac(const char16_t* text, int menuId)
{
    QMenu* menu = menuBar()->addMenu(QStringFromSF(text));
    m_mapMenus.insert(menuId, menu);
    connect(menu, &QMenu::triggered, this, &CSFQTMainWindow::Ontriggered);
}

void CSFQTMainWindow::AddMenuAction(const char16_t* text, int actionId, int menuId)
{
    QMenu* menu = m_mapMenus.value(menuId, nullptr);
    if (!menu) return;  // the menu must be registered first
    QAction* action = menu->addAction(QStringFromSF(text));
    action->setData(actionId);
}

void CSFQTMainWindow::Ontriggered(QAction* action)
{
    if (action && m_pEventSink) m_pEventSink->OnMacMenu(static_cast<unsigned int>(action->data().toInt()));
}

void CSFQTMainWindow::timerUpDateRes()
{
    if (m_pEventSink) m_pEventSink->SendTimerMessge();
}

void CSFQTMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) TrackPointer(event, true);
    if (m_pEventSink) m_pEventSink->OnDlgMouseHover();
}

void CSFQTMainWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_pEventSink)
        m_pEventSink->OnDlgKeyDown(SFMainWindowModifierCode(event->modifiers()),
                                   SFWindowKeyCode(event->key(), SFKeyWindow::MainWindow));
}

void CSFQTMainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (m_pEventSink)
        m_pEventSink->OnDlgKeyUp(SFMainWindowModifierCode(event->modifiers()),
                                 SFWindowKeyCode(event->key(), SFKeyWindow::MainWindow));
}

void CSFQTMainWindow::leaveEvent(QEvent* event)
{
    SetHot(0, 0);
    if (m_pEventSink) m_pEventSink->OnDlgMouseLeave();
    QMainWindow::leaveEvent(event);
}

void CSFQTMainWindow::paintEvent(QPaintEvent* event)
{
    PaintFrame(event, nullptr);
}

void CSFQTMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ResizeFrame(event, true);
}
