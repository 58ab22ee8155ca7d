/*
 * Draws a check box from a set of images and reports its clicks to an event sink and to the parent
 * window. Enter, leave, press and release set m_state, and paintEvent picks the image from that
 * state, m_checked and whether the box is enabled. A mouse release flips m_checked before the base
 * class emits clicked(), whose slot passes the new value on. resizeEvent rewrites the stored
 * images to the size of the box, so painting normally needs no scaling.
 */
#include "widgets/SFQTCheckBox.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QMouseEvent>
#include <QPainter>

using namespace SFCheckImage;

// Gives null when the memory for the widget cannot be had, so the caller has to test the result.
CSFCheckBox* CreateSFCheckBox(ISFCheckBoxEvent* sink)
{
    return new (std::nothrow) CSFQTCheckBox(sink);
}

void DestroySFCheckBox(CSFCheckBox* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTCheckBox*>(facade);
    // The cast gives null for a null facade as well as for another implementation, and neither is
    // deleted.
    if (widget && !widget->parent())
        delete widget;
}

CSFQTCheckBox::CSFQTCheckBox(ISFCheckBoxEvent* sink) : QPushButton(nullptr), CSFCheckBox(sink)
{
    setEnabled(true);
    connect(this, SIGNAL(clicked()), this, SLOT(OnCheckStateChanged()));
}

CSFQTCheckBox::~CSFQTCheckBox() = default;

ISFCheckBoxEvent* CSFQTCheckBox::Sink() const
{
    return m_pEventSink;
}

// The style is not read, so WS_VISIBLE has no effect here and showing is left to ShowWindow.
int CSFQTCheckBox::Create(const char* text, unsigned long, const RECT& rect, void* parent, unsigned int id)
{
    // Right and bottom lie outside the box here, but inside it in MoveWindow(RECT*): {10, 10, 110,
    // 40} gives 100 x 30 here and 101 x 31 there.
    SFSetGeometryExclusive(this, rect);
    setText(text ? QString::fromUtf8(text) : QString());
    setParent(static_cast<QWidget*>(parent));
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTCheckBox::SetCursor() {}

void CSFQTCheckBox::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTCheckBox::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTCheckBox::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTCheckBox::SetCheck(int check)
{
    // Any nonzero value counts as checked. The sink is not told, as no click is involved.
    const bool on = check != 0;
    if (on != m_checked) {
        m_checked = on;
        update();
    }
}

int CSFQTCheckBox::GetCheck(int* check)
{
    // The state comes back through the pointer; the return value is 0 whether the box is checked
    // or not.
    if (check)
        *check = m_checked ? 1 : 0;
    return 0;
}

int CSFQTCheckBox::GetWindowTextW(char16_t* buffer, int capacity)
{
    // Returns the length of the whole caption, even when the buffer holds less.
    return SFCopyText(text(), buffer, capacity);
}

void CSFQTCheckBox::SetWindowTextW(const char16_t* text)
{
    setText(QStringFromSF(text));
}

int CSFQTCheckBox::SetSkin(ImageCheckBox* skin)
{
    return SFLoadCheckImages(skin, m_images);
}

void CSFQTCheckBox::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTCheckBox::SetState(int state)
{
    if (m_state != state) {
        m_state = state;
        update();
    }
}

void CSFQTCheckBox::enterEvent(QEvent* event)
{
    SetState(0);
    QWidget::enterEvent(event);
}

void CSFQTCheckBox::leaveEvent(QEvent* event)
{
    SetState(2);
    QWidget::leaveEvent(event);
}

void CSFQTCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (auto* s = Sink())
            s->BTN_OnMouseMove();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void CSFQTCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (auto* s = Sink())
        s->BTN_OnLButtonDown();
    SetState(1);
    QAbstractButton::mousePressEvent(event);
}

void CSFQTCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(0);
    if (auto* s = Sink())
        s->BTN_OnLButtonUp();
    // Flipped after BTN_OnLButtonUp, where GetCheck still gives the old value, and before the base
    // handler, which emits clicked() and so runs OnCheckStateChanged with the new one.
    m_checked = !m_checked;
    update();
    QAbstractButton::mouseReleaseEvent(event);
}

void CSFQTCheckBox::paintEvent(QPaintEvent* event)
{
    int index;
    if (!isEnabled()) {
        index = m_checked ? CheckedDisabled : UncheckedDisabled;
    } else {
        const int base = m_checked ? CheckedNormal : UncheckedNormal;
        // Relies on the hover and pressed images following the normal one in SFCheckImage: a
        // checked box under the mouse (state 0) takes CheckedNormal + 1, a pressed one (state 1)
        // CheckedNormal + 2.
        index = base + (m_state == 0 ? 1 : m_state == 1 ? 2 : 0);
    }
    const QPixmap& image = m_images[index];
    // Without an image the base class paints everything, caption included. This comes before the
    // QPainter below, since two painters cannot be active on one widget.
    if (image.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), image);
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const int w = fontMetrics().horizontalAdvance(caption) + 1;
    const int h = fontMetrics().height() + 1;
    if (!isEnabled())
        painter.setPen(ColorFromCOLORREF(kTextGrey6B));
    painter.drawText(QRect((width() - w) / 2, (height() - h) / 2, w, h), Qt::AlignCenter, caption);
}

QPixmap CSFQTCheckBox::StretchKeepingCorners(const QPixmap& s, int W, int H)
{
    if (s.isNull())
        return s;
    // The image is cut into four quarters, the right and lower ones taking the odd pixel. From 20
    // x 20 to 50 x 30, hw and hh are 10, x2 is 40 and y2 is 20: columns 10 to 39 and rows 10 to 19
    // are filled from the source's middle lines. When one side shrinks, its loop does not run and
    // the later quarters cover part of the earlier ones.
    const int hw = s.width() / 2, hh = s.height() / 2;
    const int rw = s.width() - hw, bh = s.height() - hh;
    const int x2 = W - rw, y2 = H - bh;
    QPixmap r(W, H);
    r.fill(Qt::transparent);
    QPainter p(&r);
    p.drawPixmap(0, 0, s, 0, 0, hw, hh);
    p.drawPixmap(x2, 0, s, hw, 0, rw, hh);
    p.drawPixmap(0, y2, s, 0, hh, hw, bh);
    p.drawPixmap(x2, y2, s, hw, hh, rw, bh);
    for (int x = hw; x < x2; ++x) {
        p.drawPixmap(x, 0, s, hw, 0, 1, hh);
        p.drawPixmap(x, y2, s, hw, hh, 1, bh);
    }
    for (int y = hh; y < y2; ++y) {
        p.drawPixmap(0, y, s, 0, hh, hw, 1);
        p.drawPixmap(x2, y, s, hw, hh, rw, 1);
    }
    // The middle gets the single colour of the source pixel at (hw, hh), so a pattern there is not
    // carried over.
    if (x2 - hw >= 1 && y2 - hh >= 1)
        p.fillRect(QRect(hw, hh, x2 - hw, y2 - hh), s.toImage().pixelColor(hw, hh));
    p.end();
    return r;
}

void CSFQTCheckBox::resizeEvent(QResizeEvent*)
{
    // The CheckedHover image stands for the size of the whole set. With 90 x 30, a box of 60 x 30
    // crops the images from the top left, while 120 x 20 stretches them, as one larger side is
    // enough. The results replace the images, so the next resize starts from them.
    const QSize reference = m_images[CheckedHover].size();
    const QSize box = size();
    if (box.width() <= reference.width() && box.height() <= reference.height()) {
        if (box == reference)
            return;
        for (QPixmap& image : m_images) {
            if (!image.isNull())
                image = image.copy(0, 0, box.width(), box.height());
        }
        return;
    }
    for (QPixmap& image : m_images)
        image = StretchKeepingCorners(image, box.width(), box.height());
}

void CSFQTCheckBox::OnCheckStateChanged()
{
    // The sink hears first, then the parent gets the command with the control's id. The point is a
    // constant, not the place of the click.
    if (auto* s = Sink())
        s->Check_OnCheckStateChanged(m_checked ? 1 : 0, m_id, POINT{0, 0});
    SendSFCommandToParent(this, static_cast<unsigned int>(m_id));
}
