#include "widgets/SFQTDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "widgets/AutoCleanupHandler.h"
#include "widgets/SFCustomEvent.h"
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

unsigned int SFDialogKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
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
    default:
        return 0;
    }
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
    connect(this, SIGNAL(sgnClose()), this, SLOT(close()), Qt::QueuedConnection);
    connect(this, SIGNAL(sgnMaximized()), this, SLOT(showMaximized()), Qt::QueuedConnection);
    connect(this, SIGNAL(sgnMinimized()), this, SLOT(showMinimized()), Qt::QueuedConnection);
    connect(this, SIGNAL(sgnNormal()), this, SLOT(showNormal()), Qt::QueuedConnection);
}

CSFQTDialog::~CSFQTDialog()
{
    m_skin.KillAllTimers(this);
    delete m_pTitleLabel;
    m_pTitleLabel = nullptr;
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
    if (m_pTitleLabel) {
        QPalette pal = m_pTitleLabel->palette();
        pal.setColor(QPalette::WindowText, m_clrTitle);
        m_pTitleLabel->setPalette(pal);
    }
    if (!m_skin.HasFrame()) m_pixComposed = QPixmap();
    update();
    return 1;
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
    QString title = QStringFromSF(text);
    if (!m_pTitleLabel) {
        m_pTitleLabel = new QLabel(this);
        if (m_clrTitle.isValid()) {
            QPalette pal = m_pTitleLabel->palette();
            pal.setColor(QPalette::WindowText, m_clrTitle);
            m_pTitleLabel->setPalette(pal);
        }
        m_pTitleLabel->setAutoFillBackground(false);
        m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
        m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pTitleLabel->setObjectName(QStringLiteral("SFDialogTitle"));
    }
    m_pTitleLabel->setText(title);
    LayoutTitle();
    m_pTitleLabel->show();
}

void CSFQTDialog::LayoutTitle()
{
    if (!m_pTitleLabel) return;
    // Measured in the label's own font, which the style sheet may enlarge.
    m_pTitleLabel->ensurePolished();
    QFontMetrics fm(m_pTitleLabel->font());
    int tw = fm.horizontalAdvance(m_pTitleLabel->text()) + 1;
    int th = fm.height() + 1;
    QRect r;
    if (m_nTitleAlign == 1)
        r = QRect((width() - tw) / 2, 5, tw + 1, th + 1);
    else if (m_nTitleAlign == 2)
        r = QRect(width() - tw, 5, tw + 1, th + 1);
    else
        r = QRect(20, 15, tw + 1, th + 1);
    m_pTitleLabel->setGeometry(r);
}

void CSFQTDialog::SetDlgIcon(const char16_t* path)
{
    QIcon icon(QStringFromSF(path));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void CSFQTDialog::SetSizeRoundCorner(const char16_t* text)
{
    m_skin.SetRadii(SizeFromText(QStringFromSF(text).trimmed()));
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

void CSFQTDialog::customEvent(QEvent* event)
{
    CSFCustomEvent* e = AsSFCustomEvent(event);
    // Without a controller or a map nothing is routed, and nothing closes.
    if (!e || !m_pEventSink || !m_pEventSink->GetSFMessageMap()) return;
    DispatchSFCustomEvent(m_pEventSink, *e);
    if (e->m_nMessage == 273 && e->m_nCode == 0) {
        if (e->m_nID == 1)
            accept();
        else if (e->m_nID == 2)
            reject();
    }
}

void CSFQTDialog::RepaintButton(int button)
{
    if (button >= 1 && button <= BUTTONS) update(m_skin.ButtonRect(button));
}

void CSFQTDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        if (m_bDragging && !isMaximized()) {
            move(CSFQTSkinFrame::ClampDragPosition(event->globalPos() - m_ptDragOffset));
        }
        int hit = m_skin.HitButton(event->pos());
        SetHot(hit, hit ? 1 : 0);
    } else if (event->buttons() == Qt::NoButton) {
        int hit = m_skin.HitButton(event->pos());
        SetHot(hit, hit ? 1 : 0);
    }
    if (m_pEventSink) m_pEventSink->OnDlgMouseHover();
}

void CSFQTDialog::keyPressEvent(QKeyEvent* event)
{
    // The controller decides; Escape and Return do not end the dialog by themselves.
    if (m_pEventSink) m_pEventSink->OnDlgKeyDown(SFDialogModifierCode(event->modifiers()), SFDialogKeyCode(event->key()));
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
    if (m_pixComposed.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter bp(&m_pixComposed);
    for (int b = 1; b <= BUTTONS; ++b) {
        const QRect place = m_skin.ButtonRect(b);
        const QPixmap* normalImage = m_pButtonImages[(b - 1) * STATES].get();
        if (place.isEmpty() && !normalImage) continue;
        int state = (b == m_nHotButton) ? m_nHotState : 0;
        if (normalImage) {
            const QPixmap* img = m_pButtonImages[(b - 1) * STATES + state].get();
            if (!img) img = normalImage;
            bp.drawPixmap(place, *img);
        } else if (m_skin.HasFrame()) {
            bp.drawPixmap(place, *m_skin.Frame(), m_skin.ButtonSource(b, state));
        }
    }
    bp.end();
    QPainter p(this);
    p.drawPixmap(rect(), m_pixComposed);
}

void CSFQTDialog::resizeEvent(QResizeEvent* event)
{
    if (!m_skin.HasFrame()) return;
    const int W = event->size().width(), H = event->size().height();
    m_skin.Resize(W, event->oldSize().width());
    m_pixComposed = m_skin.Compose(W, H);
    FinishFrameResize(W, H);
}

