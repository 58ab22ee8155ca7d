#pragma once
// The program's frameless top-level window with the dialog facade: skinned
// border and title buttons, caption dragging, menu bar actions, timers and the
// reports of keys, focus, drops and resizes to its controller.
#include <QColor>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QTimer>
#include <memory>

#include "widgets/SFQTSkinnedWindow.h"

class QAction;
class QLabel;
class QMenu;

class CSFQTMainWindow : public CSFQTSkinnedWindow<CSFQTMainWindow, QMainWindow> {
    Q_OBJECT
public:
    CSFQTMainWindow(ISFDialogEvent* sink, QWidget* parent = nullptr);
    ~CSFQTMainWindow() override;

    int CreateDlg(void* parent) override { return 1; }
    int DoModalDlg() override { return -1; }
    void ShowWindow(int show) override;
    void MFCOK() override { OnOK(); }
    void MFCCancel() override { OnCancel(); }
    void CenterWindow(void* reference) override;
    int SetSkin(DialogStyle* skin) override;
    void SendDlgMessage(unsigned int message, unsigned int wParam, long lParam) override;
    int IsDlgZoomed() override { return m_nMaximized; }
    void SetDrawBackGround(int) override {}
    int ModifyDlgStyleEx(unsigned long, unsigned long, unsigned int) override { return 1; }
    void SetWindowTextW(const char16_t* text) override;
    void SetDlgIcon(unsigned int) override {}
    void SetDlgIcon(const char16_t* name) override;
    void EnableNcLBtnDown(int) override {}
    void MacShowMaximize(bool on) override;
    void AddMenuMac(const char16_t* text, int menuId) override;
    void AddMenuAction(const char16_t* text, int actionId, int menuId) override;

    virtual void OnOK();
    virtual void OnCancel();

    const QPixmap& GetBackBuffer() const { return m_pixFrame; }

signals:
    void sgnClose();
    void sgnMaximized();
    void sgnMinimized();
    void sgnNormal();

public slots:
    void OnSwitchSize() {}
    void OnAniShowMaxFinished() { showMaximized(); }
    void OnAniShowNorFinished() { showNormal(); }
    void Ontriggered(QAction* action);
    void timerUpDateRes();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutTitle() override;
    bool IsFrameMaximized() const override { return m_nMaximized != 0; }

    QMap<int, QMenu*> m_mapMenus;
    QTimer m_timerRes;
    QRect m_rcSaved;
    int m_nMaximized = 0;
};

unsigned int SFMainWindowModifierCode(Qt::KeyboardModifiers modifiers);
