#pragma once
// Frameless skinned dialog behind every CSFDialog: draws its frame from a
// nine-slice skin image with up to four title buttons and a title, moves by
// its title area, runs timers and reports to its controller.
#include <QColor>
#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

#include "widgets/SFDialog.h"
#include "widgets/SFQTSkinFrame.h"

class QLabel;

class CSFQTDialog : public QDialog, public CSFDialog {
    Q_OBJECT
public:
    CSFQTDialog(ISFDialogEvent* sink, QWidget* parent, Qt::WindowFlags flags);
    ~CSFQTDialog() override;

    int CreateDlg(void* parent) override;
    int DoModalDlg() override;
    int Create(const char16_t* text, void* parent) override;
    void ShowWindow(int show) override;
    void ShowModalWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void MFCOK() override;
    void MFCCancel() override;
    void CenterWindow(void* reference) override;
    int SetSkin(DialogStyle* skin) override;
    void Screen2Client(POINT* point) override;
    void Screen2Client(RECT* rect) override;
    void GetDlgClientRect(RECT* rect) override;
    void GetDlgWindowRect(RECT* rect) override;
    void SendDlgMessage(unsigned int message, unsigned int wParam, long lParam) override;
    int IsDlgZoomed() override { return 1; }
    void SetDrawBackGround(int) override {}
    int DlgIsWindow() override;
    int SetDlgWindowPos(void* insertAfter, int x, int y, int cx, int cy, unsigned int flags) override;
    int ModifyDlgStyleEx(unsigned long remove, unsigned long add, unsigned int flags) override;
    void SetWindowTextW(const char16_t* text) override;
    void SetDlgIcon(unsigned int) override {}
    void SetDlgIcon(const char16_t* path) override;
    int IsDlgVisible() override;
    void EnableNcLBtnDown(int enable) override { m_bCaptionDrag = enable != 0; }
    unsigned int SetDlgTimer(unsigned int id, unsigned int milliseconds) override;
    int KillDlgTimer(unsigned int id) override;
    void SetSizeRoundCorner(const char16_t* text) override;
    void MacShowFullScreen(bool on) override;
    void MacShowMinimize(bool on) override;
    void MacShowMaximize(bool on) override;
    int HasFocus() override;
    void SetFocus() override;
    int IsActiveWindow() override;
    void ActiveWindow() override;

    // Inspection for the owner and tests.
    QRect GetTitleButtonRect(int button) const;
    QRect GetTitleRect() const { return m_skin.Caption(); }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    bool HasFramePicture() const { return !m_pixComposed.isNull(); }

public slots:
    void accept() override;
    void reject() override;
    void OnSwitchSize() {}

signals:
    void sgnClose();
    void sgnMaximized();
    void sgnMinimized();
    void sgnNormal();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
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
    enum { BUTTONS = CSFQTSkinFrame::BUTTONS, STATES = CSFQTSkinFrame::STATES };
    void SetHot(int button, int state);
    void RepaintButton(int button);
    void LayoutTitle();
    void ReleaseButton(int button);

    CSFQTSkinFrame m_skin;
    QSize m_sizeNormal = QSize(-1, -1);
    QSize m_sizeMin;
    int m_nTitleAlign = 0;
    std::unique_ptr<QPixmap> m_pButtonImages[BUTTONS * STATES];
    QPixmap m_pixComposed;
    QLabel* m_pTitleLabel = nullptr;
    bool m_bDragging = false;
    bool m_bCaptionDrag = true;
    QPoint m_ptDragOffset;
    QPoint m_ptCentre;
    int m_nHotState = 0;
    int m_nHotButton = 0;
    QColor m_clrTitle = QColor(1, 47, 87);
};

// Key and modifier codes the dialogs report to their controllers.
unsigned int SFDialogKeyCode(int qtKey);
unsigned int SFDialogModifierCode(Qt::KeyboardModifiers modifiers);
