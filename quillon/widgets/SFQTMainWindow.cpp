#include "widgets/SFQTMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTStyleHelper.h"

CSFDialog* CreateSFMainWindow(ISFDialogEvent* sink, void* parent)
{
    return new (std::nothrow) CSFQTMainWindow(sink, static_cast<QWidget*>(parent));
}

unsigned int SFMainWindowKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_F1:
        return 112;
    case Qt::Key_F4:
        return 115;
    default:
        return static_cast<unsigned int>(key);
    }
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
    connect(this, &CSFQTMainWindow::sgnClose, this, &QWidget::close, Qt::QueuedConnection);
    connect(this, &CSFQTMainWindow::sgnMaximized, this, &QWidget::showMaximized, Qt::QueuedConnection);
    connect(this, &CSFQTMainWindow::sgnMinimized, this, &QWidget::showMinimized, Qt::QueuedConnection);
    connect(this, &CSFQTMainWindow::sgnNormal, this, &QWidget::showNormal, Qt::QueuedConnection);
    connect(&m_timerRes, &QTimer::timeout, this, &CSFQTMainWindow::timerUpDateRes);
    m_timerRes.start(2000);
}

CSFQTMainWindow::~CSFQTMainWindow()
{
    m_skin.KillAllTimers(this);
    m_mapMenus.clear();
    delete m_pTitleLabel;
    m_pTitleLabel = nullptr;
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
    if (!m_skin.HasFrame()) m_pixBack = QPixmap();
    update();
    return 1;
}

void CSFQTMainWindow::SendDlgMessage(unsigned int message, unsigned int, long)
{
    if (message == 16) OnCancel();
}

void CSFQTMainWindow::SetWindowTextW(const char16_t* text)
{
    QString title = QStringFromSF(text);
    if (!m_pTitleLabel) {
        m_pTitleLabel = new QLabel(this);
        QPalette pal = m_pTitleLabel->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        m_pTitleLabel->setPalette(pal);
        m_pTitleLabel->setAutoFillBackground(false);
        m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pTitleLabel->setObjectName(QStringLiteral("SFMainWindowTitle"));
    }
    m_pTitleLabel->setText(title);
    setWindowTitle(title);
    LayoutTitle();
    m_pTitleLabel->show();
    update();
}

void CSFQTMainWindow::LayoutTitle()
{
    if (!m_pTitleLabel) return;
    m_pTitleLabel->ensurePolished();
    QFontMetrics fm(m_pTitleLabel->font());
    m_pTitleLabel->setGeometry(15, 8, fm.horizontalAdvance(m_pTitleLabel->text()) + 2, fm.height() + 2);
}

void CSFQTMainWindow::SetDlgIcon(const char16_t* name)
{
    QIcon icon(SFResourceFile(name));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void CSFQTMainWindow::SetSizeRoundCorner(const char16_t* text)
{
    m_skin.SetRadii(SizeFromText(QStringFromSF(text)));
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

void CSFQTMainWindow::customEvent(QEvent* event)
{
    CSFCustomEvent* e = AsSFCustomEvent(event);
    if (!e || !m_pEventSink) return;
    DispatchSFCustomEvent(m_pEventSink, *e);
    if (e->m_nMessage == 273 && e->m_nCode == 0) {
        if (e->m_nID == 1)
            OnOK();
        else if (e->m_nID == 2)
            OnCancel();
    }
}

void CSFQTMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (m_bDragging && !m_nMaximized) {
            move(CSFQTSkinFrame::ClampDragPosition(event->globalPos() - m_ptDragOffset));
        }
        int hit = m_skin.HitButton(event->pos());
        SetHot(hit, hit ? 1 : 0);
    }
    if (m_pEventSink) m_pEventSink->OnDlgMouseHover();
}

void CSFQTMainWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_pEventSink)
        m_pEventSink->OnDlgKeyDown(SFMainWindowModifierCode(event->modifiers()), SFMainWindowKeyCode(event->key()));
}

void CSFQTMainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (m_pEventSink)
        m_pEventSink->OnDlgKeyUp(SFMainWindowModifierCode(event->modifiers()), SFMainWindowKeyCode(event->key()));
}

void CSFQTMainWindow::leaveEvent(QEvent* event)
{
    SetHot(0, 0);
    if (m_pEventSink) m_pEventSink->OnDlgMouseLeave();
    QMainWindow::leaveEvent(event);
}

void CSFQTMainWindow::paintEvent(QPaintEvent* event)
{
    if (m_pixBack.isNull()) {
        QMainWindow::paintEvent(event);
        return;
    }
    if (m_skin.HasFrame()) {
        QPainter bp(&m_pixBack);
        for (int b = 1; b <= CSFQTSkinFrame::BUTTONS; ++b) {
            const QRect place = m_skin.ButtonRect(b);
            if (place.isEmpty()) continue;
            int state = (b == m_nHotButton && (m_nHotState == 1 || m_nHotState == 2)) ? m_nHotState : 0;
            bp.drawPixmap(place, *m_skin.Frame(), m_skin.ButtonSource(b, state));
        }
    }
    QPainter p(this);
    p.drawPixmap(rect(), m_pixBack);
}

void CSFQTMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!m_skin.HasFrame()) return;
    const int W = event->size().width(), H = event->size().height();
    m_skin.Resize(W, event->oldSize().width());
    const QPixmap* frame = m_skin.Frame();
    // A window inside the frame picture shows its top-left part unscaled.
    if (W <= frame->width() && H <= frame->height())
        m_pixBack = frame->copy(0, 0, W, H);
    else
        m_pixBack = m_skin.Compose(W, H);
    FinishFrameResize(W, H);
}

