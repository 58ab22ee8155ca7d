#pragma once
// The part of the dialog facade that the skinned dialog and the main window
// implement alike on top of their Qt window class (QDialog or QMainWindow):
// the frame skin, its picture and title state, the title label, geometry and
// timer calls, and the reports of timers, focus, hovering, closing, drops,
// showing and posted messages to the controller, the caption drag and the
// title buttons. Derived declares the signals sgnClose, sgnMaximized,
// sgnMinimized and sgnNormal the title buttons emit.
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSize>
#include <QTimerEvent>
#include <QWidget>
#include <memory>
#include <utility>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFDialog.h"
#include "widgets/SFQTSkinFrame.h"
#include "widgets/SFQTStyleHelper.h"

template <class Derived, class QtBase>
class CSFQTSkinnedWindow : public QtBase, public CSFDialog {
public:
    template <class... QtArgs>
    explicit CSFQTSkinnedWindow(ISFDialogEvent* sink, QtArgs&&... qtArgs)
        : QtBase(std::forward<QtArgs>(qtArgs)...), CSFDialog(sink)
    {
        if (sink) sink->SetUIWnd(static_cast<QWidget*>(this));
        this->setAcceptDrops(true);
        this->setMouseTracking(true);
        this->setFocusPolicy(Qt::StrongFocus);
    }

    void MoveWindow(RECT* rect) override
    {
        if (!rect) return;
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
    }
    void MoveWindow(int x, int y, int width, int height) override
    {
        this->setGeometry(x, y, width, height);
        m_sizeRequested = QSize(width, height);
    }

    int Create(const char16_t* text, void* parent) override
    {
        if (parent) this->setParent(static_cast<QWidget*>(parent));
        SetWindowTextW(text);
        if (m_pEventSink) m_pEventSink->OnInitDialog(1);
        return 1;
    }

    void Screen2Client(POINT* point) override { CSFQTSkinFrame::ScreenToClient(this, point); }
    void Screen2Client(RECT* rect) override { CSFQTSkinFrame::ScreenToClient(this, rect); }
    void GetDlgClientRect(RECT* rect) override
    {
        if (rect) *rect = CSFQTSkinFrame::ClientRect(this);
    }
    void GetDlgWindowRect(RECT* rect) override
    {
        if (rect) *rect = CSFQTSkinFrame::WindowRect(this);
    }
    int DlgIsWindow() override { return this->isWindow() ? 1 : 0; }
    int IsDlgVisible() override { return this->isVisible() ? 1 : 0; }

    // Flag 2 keeps the position, flag 1 the size.
    int SetDlgWindowPos(void*, int x, int y, int cx, int cy, unsigned int flags) override
    {
        QRect g = this->geometry();
        if (flags & 2) {
            x = g.x();
            y = g.y();
        }
        if (flags & 1) {
            cx = g.width();
            cy = g.height();
        }
        this->setGeometry(x, y, cx, cy);
        this->update();
        return 1;
    }

    unsigned int SetDlgTimer(unsigned int id, unsigned int milliseconds) override
    {
        return m_skin.SetTimer(this, id, milliseconds);
    }
    int KillDlgTimer(unsigned int id) override { return m_skin.KillTimer(this, id); }

    void SetSizeRoundCorner(const char16_t* text) override { m_skin.SetRadii(SizeFromText(text)); }

    void MacShowFullScreen(bool on) override { on ? this->showFullScreen() : this->showNormal(); }
    void MacShowMinimize(bool on) override { on ? this->showMinimized() : this->showNormal(); }

    QRect GetTitleButtonRect(int button) const { return m_skin.ButtonRect(button); }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }

protected:
    virtual void LayoutTitle() = 0;

    // The title buttons' signals close, maximise, minimise and restore the window, queued.
    void ConnectTitleButtons()
    {
        Derived* self = static_cast<Derived*>(this);
        QObject::connect(self, &Derived::sgnClose, self, &QWidget::close, Qt::QueuedConnection);
        QObject::connect(self, &Derived::sgnMaximized, self, &QWidget::showMaximized, Qt::QueuedConnection);
        QObject::connect(self, &Derived::sgnMinimized, self, &QWidget::showMinimized, Qt::QueuedConnection);
        QObject::connect(self, &Derived::sgnNormal, self, &QWidget::showNormal, Qt::QueuedConnection);
    }

    // Timers and the title label go before the controller hears of the end.
    void ReleaseFrame()
    {
        m_skin.KillAllTimers(this);
        delete m_pTitleLabel;
        m_pTitleLabel = nullptr;
    }

    // Made once; an invalid colour leaves the label's own.
    void EnsureTitleLabel(const QColor& colour, const QString& name, bool translucent)
    {
        if (m_pTitleLabel) return;
        m_pTitleLabel = new QLabel(this);
        if (colour.isValid()) SetTitleColour(colour);
        m_pTitleLabel->setAutoFillBackground(false);
        if (translucent) m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
        m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pTitleLabel->setObjectName(name);
    }
    void SetTitleColour(const QColor& colour)
    {
        QPalette pal = m_pTitleLabel->palette();
        pal.setColor(QPalette::WindowText, colour);
        m_pTitleLabel->setPalette(pal);
    }
    void ShowTitle(const QString& title)
    {
        m_pTitleLabel->setText(title);
        LayoutTitle();
        m_pTitleLabel->show();
    }
    // The title label's size, measured in its own font, which the style sheet may enlarge.
    QSize TitleLabelSize() const
    {
        m_pTitleLabel->ensurePolished();
        QFontMetrics fm(m_pTitleLabel->font());
        return QSize(fm.horizontalAdvance(m_pTitleLabel->text()) + 2, fm.height() + 2);
    }

    // The window's icon is the program's too.
    void SetIcons(const QIcon& icon)
    {
        this->setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }

    // Whether posted messages reach only a controller with a message map.
    virtual bool NeedsMessageMap() const { return false; }

    // A posted message goes to the controller; the OK and Cancel commands end
    // the window as its own buttons would.
    void customEvent(QEvent* event) override
    {
        CSFCustomEvent* e = AsSFCustomEvent(event);
        if (!e || !m_pEventSink || (NeedsMessageMap() && !m_pEventSink->GetSFMessageMap())) return;
        DispatchSFCustomEvent(m_pEventSink, *e);
        if (e->m_nMessage == 273 && e->m_nCode == 0) {
            if (e->m_nID == 1)
                MFCOK();
            else if (e->m_nID == 2)
                MFCCancel();
        }
    }

    // With drag, a window dragged by its caption follows the pointer; the
    // title button under the pointer lights.
    void TrackPointer(QMouseEvent* event, bool drag)
    {
        if (drag && m_bDragging && !IsFrameMaximized())
            this->move(CSFQTSkinFrame::ClampDragPosition(event->globalPos() - m_ptDragOffset));
        int hit = m_skin.HitButton(event->pos());
        SetHot(hit, hit ? 1 : 0);
    }
    // A maximised window does not move by its caption.
    virtual bool IsFrameMaximized() const { return this->isMaximized(); }

    // A skin that names a window size resizes and centres the window first.
    void ReadFrameSkin(const DialogStyle& skin)
    {
        if (!skin.windowSize.empty()) {
            m_sizeRequested = SizeFromText(skin.windowSize);
            SetDlgWindowPos(nullptr, 0, 0, m_sizeRequested.width(), m_sizeRequested.height(), 2);
            CenterWindow(nullptr);
        }
        m_skin.ReadSkin(skin);
    }

    // The available area of the screen the window is on, else of the primary one.
    QRect AvailableArea() const
    {
        QScreen* screen = QGuiApplication::screenAt(this->geometry().center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    }

    // Centres the requested size on reference; a side larger than the available
    // area shrinks to it, but not below the skin's minimum.
    void CentreOn(const QRect& available, const QRect& reference)
    {
        QSize s = m_sizeRequested.isValid() ? m_sizeRequested : this->size();
        int w = s.width() > available.width() ? qMax(m_sizeMin.width(), available.width()) : s.width();
        int h = s.height() > available.height() ? qMax(m_sizeMin.height(), available.height()) : s.height();
        QPoint p = reference.topLeft();
        if (w <= reference.width() && h <= reference.height())
            p = QPoint(reference.left() + (reference.width() - w) / 2, reference.top() + (reference.height() - h) / 2);
        m_ptCentre = p;
        this->move(p);
    }

    // After the frame picture is made for a new size: title place, rounded
    // corners and the report to the controller.
    void FinishFrameResize(int width, int height)
    {
        LayoutTitle();
        this->setMask(SFRoundedMask(width, height, m_skin.Radii().width(), m_skin.Radii().height()));
        if (m_pEventSink) m_pEventSink->OnDlgSize(0, width, height);
    }

    // A skin without a frame picture leaves the window to its Qt base's painting.
    int FinishSkin()
    {
        if (!m_skin.HasFrame()) m_pixFrame = QPixmap();
        this->update();
        return 1;
    }

    // A new size makes the frame picture anew: the skin composed to it, or with
    // cropInside, for a window within the skin picture, its top-left part unscaled.
    void ResizeFrame(QResizeEvent* event, bool cropInside)
    {
        if (!m_skin.HasFrame()) return;
        const int W = event->size().width(), H = event->size().height();
        m_skin.Resize(W, event->oldSize().width());
        const QPixmap* frame = m_skin.Frame();
        if (cropInside && W <= frame->width() && H <= frame->height())
            m_pixFrame = frame->copy(0, 0, W, H);
        else
            m_pixFrame = m_skin.Compose(W, H);
        FinishFrameResize(W, H);
    }

    // The frame picture with the title buttons in their states; a button's own
    // pictures (buttonImages: normal, hovered, pressed of each, or none) stand
    // before the frame's.
    void PaintFrame(QPaintEvent* event, const std::unique_ptr<QPixmap>* buttonImages)
    {
        if (m_pixFrame.isNull()) {
            QtBase::paintEvent(event);
            return;
        }
        enum { STATES = CSFQTSkinFrame::STATES };
        QPainter bp(&m_pixFrame);
        for (int b = 1; b <= CSFQTSkinFrame::BUTTONS; ++b) {
            const QRect place = m_skin.ButtonRect(b);
            const QPixmap* normalImage = buttonImages ? buttonImages[(b - 1) * STATES].get() : nullptr;
            if (place.isEmpty() && !normalImage) continue;
            // A button outside the region is drawn into the picture when it is next shown.
            if (!place.isEmpty() && !event->region().intersects(place)) continue;
            int state = (b == m_nHotButton) ? m_nHotState : 0;
            if (normalImage) {
                const QPixmap* img = buttonImages[(b - 1) * STATES + state].get();
                if (!img) img = normalImage;
                bp.drawPixmap(place, *img);
            } else if (m_skin.HasFrame()) {
                bp.drawPixmap(place, *m_skin.Frame(), m_skin.ButtonSource(b, state));
            }
        }
        bp.end();
        QPainter p(this);
        // Only what the event asks for: a child's update must not copy the whole frame.
        if (m_pixFrame.size() != this->size()) {
            p.drawPixmap(this->rect(), m_pixFrame);
            return;
        }
        for (const QRect& r : event->region())
            p.drawPixmap(r, m_pixFrame, r);
    }

    // Title button under the pointer: state 1 hovered, 2 pressed.
    void SetHot(int button, int state)
    {
        int old = m_nHotButton;
        m_nHotButton = button;
        m_nHotState = button ? state : 0;
        if (old && old != button) this->update(m_skin.ButtonRect(old));
        if (button) this->update(m_skin.ButtonRect(button));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            if (m_skin.Caption().contains(event->pos()) && !IsFrameMaximized()) {
                m_bDragging = true;
                m_ptDragOffset = event->globalPos() - this->pos();
            }
            int hit = m_skin.HitButton(event->pos());
            if (hit) {
                m_bDragging = false;
                SetHot(hit, 2);
            } else {
                SetHot(0, 0);
            }
        }
        QtBase::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        if (m_bDragging) {
            QPoint p = event->globalPos() - m_ptDragOffset;
            if (CSFQTSkinFrame::ClampDropPosition(p, this->width())) this->move(p);
            m_bDragging = false;
        }
        int hit = m_skin.HitButton(event->pos());
        if (!hit) {
            SetHot(0, 0);
            return;
        }
        SetHot(hit, 1);
        ReleaseButton(hit);
    }

    // Button 1 closes, 2 maximises or restores, 3 minimises or restores.
    void ReleaseButton(int button)
    {
        Derived* self = static_cast<Derived*>(this);
        Qt::WindowStates state = this->windowState();
        switch (button) {
        case 1:
            emit self->sgnClose();
            break;
        case 2:
            if (state == Qt::WindowNoState)
                emit self->sgnMaximized();
            else if (state == Qt::WindowMaximized)
                emit self->sgnNormal();
            break;
        case 3:
            if (state == Qt::WindowNoState) {
                emit self->sgnMinimized();
                this->setWindowState(Qt::WindowMinimized);
            } else if (state == Qt::WindowMaximized) {
                emit self->sgnNormal();
            }
            break;
        default:
            break;
        }
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (m_pEventSink) m_pEventSink->OnDlgTimer(m_skin.TimerIdOf(event->timerId()));
        QtBase::timerEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (m_pEventSink) m_pEventSink->OnDlgNcActivate(1);
        QtBase::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (m_pEventSink) m_pEventSink->OnDlgNcActivate(0);
        QtBase::focusOutEvent(event);
    }
    void enterEvent(QEvent* event) override
    {
        if (m_pEventSink) m_pEventSink->OnDlgMouseHover();
        QtBase::enterEvent(event);
    }
    // The controller may refuse; otherwise the window is only hidden.
    void closeEvent(QCloseEvent* event) override
    {
        if (m_pEventSink && m_pEventSink->Dlg_Close() == 1) {
            event->ignore();
            return;
        }
        event->accept();
    }
    void dragEnterEvent(QDragEnterEvent* event) override { CSFQTSkinFrame::AcceptsDrag(event); }
    void dropEvent(QDropEvent* event) override
    {
        QString path = CSFQTSkinFrame::FirstDroppedFile(event);
        if (path.isEmpty()) return;
        if (m_pEventSink) m_pEventSink->OnDlgFileDrop(SFStringFromQString(path).c_str());
        QtBase::dropEvent(event);
    }
    void showEvent(QShowEvent* event) override
    {
        QtBase::showEvent(event);
        if (m_pEventSink) m_pEventSink->OnDlgShowWindow(1, 0);
    }

    CSFQTSkinFrame m_skin;
    // The frame picture at the window's size; null without a frame skin.
    QPixmap m_pixFrame;
    // The size last asked for, by a move or the skin; centring uses it.
    QSize m_sizeRequested;
    QSize m_sizeMin;
    QLabel* m_pTitleLabel = nullptr;
    bool m_bDragging = false;
    QPoint m_ptDragOffset;
    QPoint m_ptCentre;
    int m_nHotState = 0;
    int m_nHotButton = 0;
};
