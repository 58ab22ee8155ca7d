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

#include "widgets/SFDialog.h"
#include "widgets/SFQTSkinFrame.h"

class QAction;
class QLabel;
class QMenu;

class CSFQTMainWindow : public QMainWindow, public CSFDialog {
    Q_OBJECT
public:
    CSFQTMainWindow(ISFDialogEvent* sink, QWidget* parent = nullptr);
    ~CSFQTMainWindow() override;

    int CreateDlg(void* parent) override { return 1; }
    int DoModalDlg() override { return -1; }
    int Create(const char16_t* text, void* parent) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void MFCOK() override { OnOK(); }
    void MFCCancel() override { OnCancel(); }
    void CenterWindow(void* reference) override;
    int SetSkin(DialogStyle* skin) override;
    void Screen2Client(POINT* point) override;
    void Screen2Client(RECT* rect) override;
    void GetDlgClientRect(RECT* rect) override;
    void GetDlgWindowRect(RECT* rect) override;
    void SendDlgMessage(unsigned int message, unsigned int wParam, long lParam) override;
    int IsDlgZoomed() override { return m_nMaximized; }
    void SetDrawBackGround(int) override {}
    int DlgIsWindow() override { return isWindow() ? 1 : 0; }
    int SetDlgWindowPos(void* insertAfter, int x, int y, int cx, int cy, unsigned int flags) override;
    int ModifyDlgStyleEx(unsigned long, unsigned long, unsigned int) override { return 1; }
    void SetWindowTextW(const char16_t* text) override;
    void SetDlgIcon(unsigned int) override {}
    void SetDlgIcon(const char16_t* name) override;
    int IsDlgVisible() override { return isVisible() ? 1 : 0; }
    void EnableNcLBtnDown(int) override {}
    unsigned int SetDlgTimer(unsigned int id, unsigned int milliseconds) override;
    int KillDlgTimer(unsigned int id) override;
    void SetSizeRoundCorner(const char16_t* text) override;
    void MacShowFullScreen(bool on) override;
    void MacShowMinimize(bool on) override;
    void MacShowMaximize(bool on) override;
    void AddMenuMac(const char16_t* text, int menuId) override;
    void AddMenuAction(const char16_t* text, int actionId, int menuId) override;

    virtual void OnOK();
    virtual void OnCancel();

    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    QRect GetTitleButtonRect(int button) const;
    const QPixmap& GetBackBuffer() const { return m_pixBack; }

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
    void customEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetHot(int button, int state);
    void LayoutTitle();

    CSFQTSkinFrame m_skin;
    QSize m_sizeRequested;
    QSize m_sizeMin;
    QPixmap m_pixBack;
    QLabel* m_pTitleLabel = nullptr;
    bool m_bDragging = false;
    QPoint m_ptDragOffset;
    QPoint m_ptCentre;
    int m_nHotState = 0;
    int m_nHotButton = 0;
    QMap<int, QMenu*> m_mapMenus;
    QTimer m_timerRes;
    QRect m_rcSaved;
    int m_nMaximized = 0;
};

unsigned int SFMainWindowKeyCode(int qtKey);
unsigned int SFMainWindowModifierCode(Qt::KeyboardModifiers modifiers);
