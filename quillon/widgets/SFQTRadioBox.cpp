/*
 * Draws a two-state button from a set of pictures, choosing one by the check and by a visual state
 * of 0 to 3. Setters store a value for the next paint; hover and mouse handlers set the state, and
 * paintEvent settles it before it picks the picture. A release inside the box flips the check,
 * then tells the sink and the parent. The check lives in m_checked, which GetCheck reads. SetSkin
 * supplies the pictures, and where one is null Qt draws the button itself.
 */
#include "widgets/SFQTRadioBox.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

using namespace SFCheckImage;

CSFRadioBox* CreateSFRadioBox(ISFRadioBoxEvent* sink)
{
    // The nothrow form returns null when memory runs out instead of throwing, so the caller has to
    // test the result.
    return new (std::nothrow) CSFQTRadioBox(sink);
}

void DestroySFRadioBox(CSFRadioBox*)
{
    // Owned by its Qt parent.
}

CSFQTRadioBox::CSFQTRadioBox(ISFRadioBoxEvent* sink) : QRadioButton(nullptr), CSFRadioBox(sink)
{
    // Gives paintEvent a usable font even if SetBoldHeavy is never called.
    m_font = font();
}

CSFQTRadioBox::~CSFQTRadioBox() = default;

ISFRadioBoxEvent* CSFQTRadioBox::Sink() const
{
    return m_pEventSink;
}

int CSFQTRadioBox::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    SFSetGeometryExclusive(this, rect);
    setText(QStringFromSF(text));
    m_id = static_cast<int>(id);
    // Qt would otherwise uncheck sibling buttons under the same parent and refuse to uncheck a
    // checked one by a click.
    setAutoExclusive(false);
    setCheckable(true);
    setParent(static_cast<QWidget*>(parent));
    // Must follow setParent, which hides a widget as it moves it to a new parent.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTRadioBox::SetCursor() {}

int CSFQTRadioBox::SetSkin(ImageRadioBox* skin)
{
    return SFLoadCheckImages(skin, m_images);
}

void CSFQTRadioBox::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTRadioBox::MoveWindow(RECT* rect)
{
    // The rectangle's right and bottom edges count as inside, hence the + 1: left 10 and right 109
    // give a width of 100.
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTRadioBox::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTRadioBox::SetCheck(int check)
{
    // The frame sets every tab's check on each refresh: only a change is drawn.
    // Unless hovered, the picture follows from the check and the enabling
    // alone (a paint sets the state from them), so an unchanged check
    // leaves it as it is.
    const bool same = m_checked == (check != 0) && m_state != 1;
    m_state = 0;
    m_checked = check != 0;
    if (!same)
        update();
}

int CSFQTRadioBox::GetCheck()
{
    return m_checked ? 1 : 0;
}

int CSFQTRadioBox::GetWindowTextW(char16_t* buffer, int capacity)
{
    const QString caption = text();
    SFCopyText(caption, buffer, capacity);
    if (!buffer || capacity <= 0)
        return 0;
    // The length leaves room for a terminator: a caption of 10 characters with a capacity of 6
    // returns 5.
    return std::min(caption.size(), capacity - 1);
}

void CSFQTRadioBox::SetWindowTextW(const char16_t* text)
{
    setText(QStringFromSF(text));
    update();
}

void CSFQTRadioBox::SetBoldHeavy(int bold)
{
    // Starts again from the widget's current font, so only the weight is changed; 75 and 50 are
    // QFont's Bold and Normal.
    m_font = font();
    m_font.setWeight(bold ? 75 : 50);
    setFont(m_font);
    update();
}

void CSFQTRadioBox::SetTextColor(COLORREF colour)
{
    m_textChecked = ColorFromCOLORREF(colour);
    update();
}

void CSFQTRadioBox::SetTextColorEx(COLORREF checked, COLORREF unchecked)
{
    m_textChecked = ColorFromCOLORREF(checked);
    m_textUnchecked = ColorFromCOLORREF(unchecked);
    update();
}

void CSFQTRadioBox::SetTextOffset(int offset)
{
    m_textOffset = offset;
    update();
}

void CSFQTRadioBox::SetTextSize(int pointSize)
{
    m_pointSize = pointSize;
    update();
}

void CSFQTRadioBox::SetTextAlign(unsigned long flags)
{
    // Without bit 0x1 the caption is centred vertically only and starts at the left; bit 0x2 then
    // moves it to the right edge.
    m_textFlags = (flags & 0x1) ? (Qt::AlignCenter | Qt::TextSingleLine) : (Qt::AlignVCenter | Qt::TextSingleLine);
    if (flags & 0x2)
        m_textFlags |= Qt::AlignRight;
}

void CSFQTRadioBox::GetRadioClientRect(RECT* out)
{
    // Edges are inclusive, the form MoveWindow(RECT*) expects: a box of 100 by 20 gives 0, 0, 99,
    // 19.
    if (out)
        *out = RECT{0, 0, width() - 1, height() - 1};
}

void CSFQTRadioBox::GetRadioWindowRect(RECT* out)
{
    if (out)
        *out = SFScreenRect(this);
}

void CSFQTRadioBox::SetImageInfo(void*, void*) {}

void CSFQTRadioBox::SetBkColor(COLORREF checked, COLORREF unchecked)
{
    m_bgChecked = ColorFromCOLORREF(checked);
    m_bgUnchecked = ColorFromCOLORREF(unchecked);
    update();
}

void CSFQTRadioBox::SetBkRect(bool whole)
{
    m_wholeBackground = whole;
}

void CSFQTRadioBox::SetTooltipEnable(int) {}

void CSFQTRadioBox::SetToolTipText(const char16_t* text)
{
    setToolTip(QStringFromSF(text));
}

int CSFQTRadioBox::IsWindowVisible()
{
    return isVisible() ? 1 : 0;
}

int CSFQTRadioBox::IsWindow()
{
    return 1;
}

int CSFQTRadioBox::IsEnabled()
{
    return isEnabled() ? 1 : 0;
}

void CSFQTRadioBox::SetEnabled(int enable)
{
    setEnabled(enable != 0);
    // A paint while disabled leaves the state at 3; clearing it here keeps VisualState() from
    // reporting disabled until the next paint.
    if (enable != 0 && m_state == 3)
        m_state = 0;
}

void CSFQTRadioBox::EnableAnimation(int enable)
{
    m_animate = enable;
}

void CSFQTRadioBox::SetExpendBGImge(int tile)
{
    m_tile = tile;
}

void CSFQTRadioBox::SetIconAlign(unsigned long align)
{
    m_iconAlign = static_cast<int>(align);
}

void CSFQTRadioBox::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTRadioBox::SetTextMove(int x, int y)
{
    m_moveX = x;
    m_moveY = y;
    update();
}

void CSFQTRadioBox::setPicTransparence(float value)
{
    m_opacity = value;
    update();
}

void CSFQTRadioBox::StartPulse()
{
    if (m_animate)
        SFStartOpacityPulse(this, m_animation);
}

void CSFQTRadioBox::enterEvent(QEvent* event)
{
    // Hover is the one state an enabled paint leaves alone, so it lasts until a leave, a press, a
    // release or SetCheck replaces it.
    m_state = 1;
    StartPulse();
    QRadioButton::enterEvent(event);
    update();
}

void CSFQTRadioBox::leaveEvent(QEvent* event)
{
    m_state = 0;
    QRadioButton::leaveEvent(event);
    update();
}

void CSFQTRadioBox::mousePressEvent(QMouseEvent* event)
{
    m_state = 2;
    update();
    QRadioButton::mousePressEvent(event);
}

void CSFQTRadioBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_state = 0;
    // Letting go outside the box cancels the click: neither the check nor the sink is touched.
    if (rect().contains(event->pos())) {
        // Flipped before OnClicked, so the sink gets the new check and GetCheck already agrees
        // with it.
        m_checked = !m_checked;
        OnClicked(m_checked, event->pos());
    }
    QRadioButton::mouseReleaseEvent(event);
    update();
    StartPulse();
}

// The second press of a double click is swallowed, but its release still arrives, so a double
// click flips the check twice.
void CSFQTRadioBox::mouseDoubleClickEvent(QMouseEvent*) {}

void CSFQTRadioBox::showEvent(QShowEvent*) {}

void CSFQTRadioBox::hideEvent(QHideEvent*) {}

void CSFQTRadioBox::paintEvent(QPaintEvent* event)
{
    if (!isEnabled())
        m_state = 3;
    else if (m_state != 1)
        m_state = m_checked ? 2 : 0;
    static const int checkedIndex[4] = {CheckedNormal, CheckedHover, CheckedPressed, CheckedDisabled};
    static const int uncheckedIndex[4] = {UncheckedNormal, UncheckedHover, UncheckedPressed, UncheckedDisabled};
    // The state indexes tables of four entries, so it must stay within 0 to 3.
    const QPixmap& image = m_images[m_checked ? checkedIndex[m_state] : uncheckedIndex[m_state]];
    if (image.isNull()) {
        QRadioButton::paintEvent(event);
        return;
    }

    QPainter painter(this);
    // Applies to all that is painted below, so the background and caption fade along with the
    // picture.
    painter.setOpacity(m_opacity);
    QRect imageRect(0, 0, image.width(), image.height());
    // floor keeps the rounding in one direction when the picture is taller than the box: a height
    // of 20 and a picture of 25 give -2.5 and a top of -3, where integer division would give -2.
    imageRect.moveTop(static_cast<int>(std::floor((height() - image.height()) / 2.0)));

    const QColor& background = m_checked ? m_bgChecked : m_bgUnchecked;
    if (background.isValid()) {
        // Either the whole box is filled, or just the part from the picture's right edge on, 2
        // pixels in from the top and bottom.
        if (m_wholeBackground)
            painter.fillRect(rect(), background);
        else
            painter.fillRect(QRect(imageRect.right(), 2, rect().right() - imageRect.right(), height() - 4), background);
    }

    painter.setPen(m_state == 3 ? ColorFromCOLORREF(kTextGreyBC) : (m_checked ? m_textChecked : m_textUnchecked));
    painter.setFont(m_font);

    if (m_tile == 1) {
        // Repeated over the whole width. The caption follows the last copy,
        // past the box's edge: a tiled box shows no caption.
        for (; imageRect.left() <= rect().right(); imageRect.translate(imageRect.width(), 0))
            painter.drawPixmap(imageRect, image);
    } else {
        if (m_iconAlign == 1) {
            const int tw = painter.fontMetrics().boundingRect(rect(), m_textFlags, text()).width();
            // Centres picture, gap and caption as one block. With a width of 100, a picture of 16,
            // an offset of 4 and a caption of 40, the picture starts at 19, the caption at 40, and
            // it ends at 80.
            imageRect.moveLeft((width() - image.width() - 2 - m_textOffset - tw) / 2);
        }
        painter.drawPixmap(imageRect, image);
    }

    QRect textRect = rect();
    // Any move places the caption from the picture's bottom right corner and leaves m_textOffset
    // out. Otherwise it sits beside the picture: one 16 wide at 0 has its right() at 15, so an
    // offset of 4 starts the caption at 21.
    if (m_moveX != 0 || m_moveY != 0) {
        textRect.setLeft(imageRect.right() + m_moveX + 2);
        textRect.setTop(imageRect.bottom() + m_moveY + 2);
    } else {
        textRect.setLeft(imageRect.right() + m_textOffset + 2);
    }
    if (m_pointSize > 0) {
        // Works on a copy, so m_font keeps its own size for when the point size goes back to 0.
        QFont f = m_font;
        f.setPointSize(m_pointSize);
        painter.setFont(f);
    }
    painter.drawText(textRect, m_textFlags, text());
}

void CSFQTRadioBox::OnClicked(bool checked, QPoint position)
{
    // The sink is optional; the parent gets its command either way.
    if (auto* s = Sink())
        s->RADIO_OnClicked(checked ? 1 : 0, m_id, POINT{position.x(), position.y()});
    SendSFCommandToParent(this, static_cast<unsigned int>(m_id));
}

void CSFQTRadioBox::OnAnimationPicTransFinished()
{
    // Leaves the box fully opaque, whatever value the last animation step set.
    m_opacity = 1.0f;
    update();
}
