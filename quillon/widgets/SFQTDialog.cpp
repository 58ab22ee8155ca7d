#include "widgets/SFQTDialog.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/AutoCleanupHandler.h"
#include "widgets/SFQTKeyCode.h"
#include "widgets/SFQTStyleHelper.h"

CSFDialog* CreateSFDialog(ISFDialogEvent* sink, void* parent, unsigned int windowFlags)
{
    return new (std::nothrow)
        CSFQTDialog(sink, static_cast<QWidget*>(parent), Qt::WindowFlags(static_cast<int>(windowFlags)));
}

void DestroySFDialog(CSFDialog* facade)
{
    delete facade;
}

void AddToAutoCleanup(CSFDialog* facade)
{
    CAutoCleanupHandler* handler = CAutoCleanupHandler::Instance();
    if (!handler) return;
    handler->add(facade ? dynamic_cast<QObject*>(facade) : nullptr);
}

unsigned int SFDialogModifierCode(Qt::KeyboardModifiers modifiers)
{
    unsigned int m = (modifiers & Qt::ShiftModifier) ? 16 : 0;
    if (modifiers & Qt::ControlModifier) m |= 17;
    if (modifiers & Qt::AltModifier) m |= 18;
    return m;
}

CSFQTDialog::CSFQTDialog(ISFDialogEvent* sink, QWidget* parent, Qt::WindowFlags flags)
    : CSFQTSkinnedWindow(sink, parent, flags)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    ConnectTitleButtons();
}

CSFQTDialog::~CSFQTDialog()
{
    ReleaseFrame();
    if (m_pEventSink) {
        m_pEventSink->SetUIWnd(nullptr);
        m_pEventSink->Dlg_Destroy();
    }
}

int CSFQTDialog::CreateDlg(void*)
{
    return 1;
}

int CSFQTDialog::DoModalDlg()
{
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    if (m_pEventSink) m_pEventSink->OnInitDialog(0);
    QWidget::setFocus();
    int result = exec();
    return result == 0 ? 2 : result;
}

void CSFQTDialog::ShowWindow(int show)
{
    setWindowModality(Qt::NonModal);
    setVisible(show != 0);
}

void CSFQTDialog::ShowModalWindow(int show)
{
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setVisible(show != 0);
}

void CSFQTDialog::MFCOK()
{
    accept();
}

void CSFQTDialog::MFCCancel()
{
    reject();
}

void CSFQTDialog::CenterWindow(void*)
{
    const QRect area = AvailableArea();
    CentreOn(area, area);
}

int CSFQTDialog::SetSkin(DialogStyle* skin)
{
    if (!skin) return 0;
    ReadFrameSkin(*skin);
    if (!skin->frameImage.empty()) m_sizeMin = m_sizeRequested;
    const std::u16string* images[BUTTONS * STATES] = {
        &skin->closeButtonNormalImage,    &skin->closeButtonHoverImage,    &skin->closeButtonPressedImage,
        &skin->maximizeButtonNormalImage, &skin->maximizeButtonHoverImage, &skin->maximizeButtonPressedImage,
        &skin->minimizeButtonNormalImage, &skin->minimizeButtonHoverImage, &skin->minimizeButtonPressedImage,
        &skin->extraButtonNormalImage,    &skin->extraButtonHoverImage,    &skin->extraButtonPressedImage};
    for (int i = 0; i < BUTTONS * STATES; ++i) m_pButtonImages[i] = CSFQTSkinFrame::LoadPng(*images[i]);
    if (skin->titleAlign == u"center")
        m_nTitleAlign = 1;
    else if (skin->titleAlign == u"right")
        m_nTitleAlign = 2;
    else
        m_nTitleAlign = 0;
    m_clrTitle = ColorFromHexText(skin->titleColor);
    if (m_pTitleLabel) SetTitleColour(m_clrTitle);
    return FinishSkin();
}

void CSFQTDialog::SendDlgMessage(unsigned int message, unsigned int, long)
{
    if (message == 16) reject();
}

int CSFQTDialog::ModifyDlgStyleEx(unsigned long remove, unsigned long add, unsigned int)
{
    bool wasVisible = isVisible();
    Qt::WindowFlags flags = windowFlags();
    flags &= ~Qt::WindowFlags(static_cast<int>(remove));
    flags |= Qt::WindowFlags(static_cast<int>(add));
    setWindowFlags(flags);
    if (wasVisible) show();
    return 1;
}

void CSFQTDialog::SetWindowTextW(const char16_t* text)
{
    EnsureTitleLabel(m_clrTitle, QStringLiteral("SFDialogTitle"), true);
    ShowTitle(QStringFromSF(text));
}

void CSFQTDialog::LayoutTitle()
{
    if (!m_pTitleLabel) return;
    const QSize size = TitleLabelSize();
    // Centred and right-aligned titles place the text, a pixel narrower than the label.
    const int tw = size.width() - 1;
    QPoint at(20, 15);
    if (m_nTitleAlign == 1)
        at = QPoint((width() - tw) / 2, 5);
    else if (m_nTitleAlign == 2)
        at = QPoint(width() - tw, 5);
    m_pTitleLabel->setGeometry(QRect(at, size));
}

void CSFQTDialog::SetDlgIcon(const char16_t* path)
{
    // Relative to the working folder, which the program makes its own folder:
    // "main.ico" ships at its top.
    SetIcons(QIcon(QStringFromSF(path)));
}

void CSFQTDialog::MacShowMaximize(bool on)
{
    on ? showMaximized() : showNormal();
}

int CSFQTDialog::HasFocus()
{
    return hasFocus() ? 1 : 0;
}

void CSFQTDialog::SetFocus()
{
    activateWindow();
}

int CSFQTDialog::IsActiveWindow()
{
    return isActiveWindow() ? 1 : 0;
}

void CSFQTDialog::ActiveWindow()
{
    raise();
    activateWindow();
}

void CSFQTDialog::accept()
{
    if (m_pEventSink) m_pEventSink->Dlg_OnOK();
    QDialog::accept();
}

void CSFQTDialog::reject()
{
    if (m_pEventSink) m_pEventSink->Dlg_OnCancel();
    QDialog::reject();
}

bool CSFQTDialog::event(QEvent* event)
{
    return QDialog::event(event);
}

bool CSFQTDialog::eventFilter(QObject*, QEvent*)
{
    return true;
}

void CSFQTDialog::RepaintButton(int button)
{
    if (button >= 1 && button <= BUTTONS) update(m_skin.ButtonRect(button));
}

void CSFQTDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton || event->buttons() == Qt::NoButton)
        TrackPointer(event, event->buttons() == Qt::LeftButton);
    if (m_pEventSink) m_pEventSink->OnDlgMouseHover();
}

void CSFQTDialog::keyPressEvent(QKeyEvent* event)
{
    // The controller decides; Escape and Return do not end the dialog by themselves.
    if (m_pEventSink)
        m_pEventSink->OnDlgKeyDown(SFDialogModifierCode(event->modifiers()),
                                   SFWindowKeyCode(event->key(), SFKeyWindow::Dialog));
}

void CSFQTDialog::leaveEvent(QEvent* event)
{
    m_nHotButton = 0;
    m_nHotState = 0;
    for (int b = 1; b <= BUTTONS; ++b) RepaintButton(b);
    if (m_pEventSink) m_pEventSink->OnDlgMouseLeave();
    QDialog::leaveEvent(event);
}

void CSFQTDialog::paintEvent(QPaintEvent* event)
{
    PaintFrame(event, m_pButtonImages);
}

void CSFQTDialog::resizeEvent(QResizeEvent* event)
{
    ResizeFrame(event, false);
}
