#pragma once
// The part of the dialog facade that the skinned dialog and the main window
// implement alike on top of their Qt window class (QDialog or QMainWindow):
// the frame skin and title state, geometry and timer calls, and the reports
// of timers, focus, hovering, closing, drops and showing to the controller.
#include <QCloseEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QPoint>
#include <QRect>
#include <QShowEvent>
#include <QSize>
#include <QTimerEvent>
#include <QWidget>
#include <utility>

#include "widgets/SFDialog.h"
#include "widgets/SFQTSkinFrame.h"
#include "widgets/SFQTStyleHelper.h"

class QLabel;

template <class QtBase>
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
    QSize m_sizeMin;
    QLabel* m_pTitleLabel = nullptr;
    bool m_bDragging = false;
    QPoint m_ptDragOffset;
    QPoint m_ptCentre;
    int m_nHotState = 0;
    int m_nHotButton = 0;
};
