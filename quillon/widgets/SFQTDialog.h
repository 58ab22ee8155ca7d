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

#include "widgets/SFQTSkinnedWindow.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

class QLabel;

class CSFQTDialog : public CSFQTSkinnedWindow<CSFQTDialog, QDialog> {
    Q_OBJECT
public:
    CSFQTDialog(ISFDialogEvent* sink, QWidget* parent, Qt::WindowFlags flags);
    ~CSFQTDialog() override;

    int CreateDlg(void* parent) override;
    int DoModalDlg() override;
    void ShowWindow(int show) override;
    void ShowModalWindow(int show) override;
    void MFCOK() override;
    void MFCCancel() override;
    void CenterWindow(void* reference) override;
    int SetSkin(DialogStyle* skin) override;
    void SendDlgMessage(unsigned int message, unsigned int wParam, long lParam) override;
    int IsDlgZoomed() override { return 1; }
    void SetDrawBackGround(int) override {}
    int ModifyDlgStyleEx(unsigned long remove, unsigned long add, unsigned int flags) override;
    void SetWindowTextW(const char16_t* text) override;
    void SetDlgIcon(unsigned int) override {}
    void SetDlgIcon(const char16_t* name) override; // a picture of the resource folder
    void EnableNcLBtnDown(int enable) override { m_bCaptionDrag = enable != 0; }
    void MacShowMaximize(bool on) override;
    int HasFocus() override;
    void SetFocus() override;
    int IsActiveWindow() override;
    void ActiveWindow() override;

    // Inspection for the owner and tests.
    QRect GetTitleRect() const { return m_skin.Caption(); }
    bool HasFramePicture() const { return !m_pixFrame.isNull(); }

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
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum { BUTTONS = CSFQTSkinFrame::BUTTONS, STATES = CSFQTSkinFrame::STATES };
    void RepaintButton(int button);
    void LayoutTitle() override;
    // Without a controller's message map nothing is routed, and nothing closes.
    bool NeedsMessageMap() const override { return true; }

    int m_nTitleAlign = 0;
    std::unique_ptr<QPixmap> m_pButtonImages[BUTTONS * STATES];
    bool m_bCaptionDrag = true;
    QColor m_clrTitle = ColorFromCOLORREF(kTextDialogTitle);
};

// Modifier codes the dialogs report to their controllers.
unsigned int SFDialogModifierCode(Qt::KeyboardModifiers modifiers);
