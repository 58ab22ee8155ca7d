#include "widgets/SFQTButton.h"

#include "widgets/CsBtnLabel.h"
#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

CSFButton* CreateSFButton(ISFButtonEvent* sink)
{
    return new (std::nothrow) CSFQTButton(sink);
}

void DestroySFButton(CSFButton* button)
{
    delete button;
}

CSFQTButton::CSFQTButton(ISFButtonEvent* sink) : QPushButton(nullptr), CSFButton(sink)
{
    connect(this, SIGNAL(clicked()), this, SLOT(OnClicked()));
}

CSFQTButton::~CSFQTButton()
{
    // Forget the labels before they go, so the event filter never reaches a label being destroyed.
    QLabel* icon = m_iconLabel;
    CsBtnLabel* caption = m_captionLabel;
    m_iconLabel = nullptr;
    m_captionLabel = nullptr;
    for (QLabel* label : {icon, static_cast<QLabel*>(caption)}) {
        if (!label)
            continue;
        label->removeEventFilter(this);
        label->setParent(nullptr);
        delete label;
    }
}

ISFButtonEvent* CSFQTButton::Sink() const
{
    return m_pEventSink;
}

void CSFQTButton::TakeSheetAhead()
{
    if (m_sheetAhead.isEmpty())
        return;
    setStyleSheet(m_sheetAhead);
    m_sheetAhead.clear();
}

int CSFQTButton::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    TakeSheetAhead();
    SFSetGeometryExclusive(this, rect);
    setText(QStringFromSF(text));
    setVisible((style & WS_VISIBLE) != 0);
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTButton::SetCursor() {}

int CSFQTButton::SetSkin(ImageButtonStyle* skin)
{
    if (!skin)
        return 0;
    if (!skin->normalImage.empty())
        m_normal = SFLoadResourceImage(skin->normalImage);
    // The released look is the hover picture.
    if (!skin->hoverImage.empty())
        m_hover.Set(skin->hoverImage);
    if (!skin->pressedImage.empty())
        m_pressed.Set(skin->pressedImage);
    if (!skin->disabledImage.empty())
        m_disabled.Set(skin->disabledImage);
    update();
    const QString sheet = QStringLiteral("QToolTip{ background-color:rgb(255,255,255);}");
    // Not placed yet: Create sets it once the button has its parent, which
    // would otherwise style the button and its parts a second time.
    if (!parent())
        m_sheetAhead = sheet;
    else if (styleSheet() != sheet)
        setStyleSheet(sheet);
    return 1;
}

void CSFQTButton::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTButton::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTButton::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTButton::EnableWindow(int enable)
{
    const bool on = enable == 1;
    setEnabled(on);
    if (m_captionLabel)
        m_captionLabel->setEnabled(on);
    if (m_iconLabel)
        m_iconLabel->setEnabled(on);
}

void CSFQTButton::SetTextColor(COLORREF colour)
{
    m_textColour = ColorFromCOLORREF(colour);
    update();
}

void CSFQTButton::TextAdjust(int, int) {}

void CSFQTButton::SetTextOffset(int, int) {}

void CSFQTButton::SetTextAlign(unsigned int flags)
{
    int horizontal = Qt::AlignLeft;
    if (flags & 0x1)
        horizontal = Qt::AlignHCenter;
    else if (flags & 0x2)
        horizontal = Qt::AlignRight;
    m_textFlags = Qt::AlignVCenter | Qt::TextSingleLine | horizontal;
    if (flags & 0x8000)
        m_elide = 1;
    if (m_captionLabel)
        m_captionLabel->SetElideMode(m_elide);
}

void CSFQTButton::SetTooltipEnable(int) {}

void CSFQTButton::SetToolTipText(const char16_t* text)
{
    setToolTip(QStringFromSF(text));
}

int CSFQTButton::GetWindowTextW(char16_t* buffer, int capacity)
{
    return SFCopyText(m_captionLabel ? m_captionLabel->text() : text(), buffer, capacity);
}

void CSFQTButton::SetWindowTextW(const char16_t* text)
{
    if (m_captionLabel)
        m_captionLabel->setText(QStringFromSF(text));
    else
        setText(QStringFromSF(text));
}

void CSFQTButton::GetBTNWindowRect(RECT* out)
{
    if (out)
        *out = SFScreenRect(this);
}

void CSFQTButton::EnableAnimation(int enable)
{
    m_animate = enable;
}

bool CSFQTButton::IsEnabled()
{
    return isEnabled();
}

void CSFQTButton::SetBtnState(int state)
{
    m_state = state;
    update();
}

void CSFQTButton::ApplyFont(const QFont& f)
{
    setFont(f);
    if (m_captionLabel)
        m_captionLabel->setFont(f);
    update();
}

void CSFQTButton::SetBoldHeavy(int bold)
{
    QFont f = font();
    f.setWeight(bold ? 75 : 50);
    ApplyFont(f);
}

void CSFQTButton::SetTextStyle(int pointSize, int bold)
{
    QFont f = font();
    if (pointSize > 0)
        f.setPointSize(pointSize);
    f.setWeight(bold ? 75 : 50);
    ApplyFont(f);
}

void CSFQTButton::SetTextSize(int pixelSize)
{
    QFont f = font();
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    ApplyFont(f);
}

int CSFQTButton::CreateEx(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    TakeSheetAhead();
    SFSetGeometryExclusive(this, rect);
    if (!m_iconLabel) {
        m_iconLabel = new QLabel(this);
        m_iconLabel->setGeometry(6, 10, 30, 34);
        m_iconLabel->installEventFilter(this);
        m_iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!m_captionLabel) {
        m_captionLabel = new CsBtnLabel(this);
        const int left = 35;
        m_captionLabel->setGeometry(left, 10, width() + 10 - left, 34);
        m_captionLabel->installEventFilter(this);
        m_captionLabel->setText(QStringFromSF(text));
    }
    setVisible((style & WS_VISIBLE) != 0);
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTButton::MoveWindowEx(RECT* iconRect, RECT* textRect)
{
    if (m_captionLabel && textRect)
        SFSetGeometryInclusive(m_captionLabel, *textRect);
    if (m_iconLabel && iconRect)
        SFSetGeometryInclusive(m_iconLabel, *iconRect);
}

void CSFQTButton::SetBtnIco(ImageButtonStyle* icons)
{
    if (!m_iconLabel || !icons || icons->normalImage.empty())
        return;
    m_icon = SFLoadResourceImage(icons->normalImage);
    m_iconChecked = SFLoadResourceImage(icons->pressedImage);
    m_iconLabel->setPixmap(m_icon);
}

void CSFQTButton::SetAutoChange()
{
    setCheckable(true);
    setAutoExclusive(true);
}

void CSFQTButton::SetCheck(int check)
{
    setChecked(check == 1);
}

void CSFQTButton::SetTextColorEx(COLORREF normal, COLORREF pressed)
{
    m_captionNormal = ColorFromCOLORREF(normal);
    m_captionPressed = ColorFromCOLORREF(pressed);
}

int CSFQTButton::GetCheck()
{
    return isChecked() ? 1 : 0;
}

void CSFQTButton::setPicTransparence(float value)
{
    m_opacity = value;
    update();
}

bool CSFQTButton::eventFilter(QObject* watched, QEvent* event)
{
    if (m_captionLabel && m_iconLabel && (watched == m_captionLabel || watched == m_iconLabel)) {
        const bool down = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
        m_captionLabel->SetTextColor(down ? m_captionPressed : m_captionNormal);
        if (isChecked()) {
            m_captionLabel->SetTextColor(m_captionPressed);
            m_iconLabel->setPixmap(m_iconChecked);
        } else {
            m_iconLabel->setPixmap(m_icon);
        }
    }
    return QPushButton::eventFilter(watched, event);
}

void CSFQTButton::SetState(int state)
{
    if (m_state != state) {
        m_state = state;
        update();
    }
}

void CSFQTButton::StartPulse()
{
    if (m_animate)
        SFStartOpacityPulse(this, m_animation);
}

void CSFQTButton::enterEvent(QEvent* event)
{
    if (auto* s = Sink())
        s->BTN_OnMouseMove(m_id, 0, POINT{0, 0});
    if (m_state != 4) {
        SetState(0);
        StartPulse();
    }
    QWidget::enterEvent(event);
}

void CSFQTButton::leaveEvent(QEvent* event)
{
    if (auto* s = Sink())
        s->BTN_OnMouseLeave(m_id, 0, 0);
    SetState(2);
    QWidget::leaveEvent(event);
}

void CSFQTButton::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (auto* s = Sink())
            s->BTN_OnMouseMove(m_id, 0, POINT{0, 0});
        SetState(1);
    }
    if (m_state != 0 && m_state != 1)
        SetState(0);
    QAbstractButton::mouseMoveEvent(event);
}

void CSFQTButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        if (auto* s = Sink())
            s->BTN_OnLButtonDown(m_id, 0, POINT{0, 0});
    }
    SetState(1);
    StartPulse();
    QAbstractButton::mousePressEvent(event);
}

void CSFQTButton::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(4);
    if (auto* s = Sink())
        s->BTN_OnLButtonUp(m_id, 0, POINT{0, 0});
    QAbstractButton::mouseReleaseEvent(event);
}

void CSFQTButton::focusOutEvent(QFocusEvent*)
{
    m_state = 2;
    update();
}

void CSFQTButton::resizeEvent(QResizeEvent*) {}

void CSFQTButton::StatePicture::Set(const std::u16string& file)
{
    name = file;
    pixmap = QPixmap();
    decoded = false;
}

const QPixmap& CSFQTButton::StatePicture::Get()
{
    if (!decoded) {
        pixmap = SFLoadResourceImage(name);
        decoded = true;
    }
    return pixmap;
}

void CSFQTButton::paintEvent(QPaintEvent*)
{
    StatePicture* state = nullptr;
    if (isChecked()) {
        state = &m_pressed;
    } else if (!isEnabled()) {
        state = &m_disabled;
    } else {
        switch (m_state) {
        case 0:
        case 4: state = &m_hover; break;
        case 1: state = &m_pressed; break;
        default: break;
        }
    }
    const QPixmap* image = state ? &state->Get() : &m_normal;

    QPainter painter(this);
    painter.setOpacity(m_opacity);
    if (!image->isNull())
        painter.drawPixmap(rect(), *image);

    const QString caption = text();
    if (caption.isEmpty())
        return;
    painter.setPen(isEnabled() ? m_textColour : ColorFromCOLORREF(kTextGrey6B));
    const int d = (height() - (fontMetrics().height() + 1)) / 2;
    const QRect area = rect().adjusted(2, d, -2, -d);
    const QString shown = m_elide == 1 ? fontMetrics().elidedText(caption, Qt::ElideRight, area.width()) : caption;
    painter.drawText(area, m_textFlags, shown);
}

void CSFQTButton::OnClicked()
{
    if (auto* s = Sink())
        s->BTN_OnClicked(m_id);
    SendSFCommandToParent(this, static_cast<unsigned int>(m_id));
}

void CSFQTButton::OnAnimationPicTransFinished()
{
    // The animation is kept and reused; only make sure the picture ends opaque.
    m_opacity = 1.0f;
    update();
}
