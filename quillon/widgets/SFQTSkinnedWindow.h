#pragma once
// The part of the dialog facade that the skinned dialog and the main window
// implement alike on top of their Qt window class (QDialog or QMainWindow):
// the frame skin and title state, geometry and timer calls, and the reports
// of timers, focus, hovering, closing, drops and showing to the controller,
// the caption drag and the title buttons. Derived declares the signals
// sgnClose, sgnMaximized, sgnMinimized and sgnNormal the title buttons emit.
#include <QCloseEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QSize>
#include <QTimerEvent>
#include <QWidget>
#include <utility>

#include "widgets/SFDialog.h"
#include "widgets/SFQTSkinFrame.h"
#include "widgets/SFQTStyleHelper.h"

class QLabel;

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

    void MacShowFullScreen(bool on) override { on ? this->showFullScreen() : this->showNormal(); }
    void MacShowMinimize(bool on) override { on ? this->showMinimized() : this->showNormal(); }

    QRect GetTitleButtonRect(int button) const { return m_skin.ButtonRect(button); }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }

protected:
    virtual void LayoutTitle() = 0;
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
