/*
 * Adapts a Qt slider to the CSFSliderCtrl interface, with its look cut from one sprite and its
 * number shown in a sibling label. Presses and drags go through ValueFromPointer to setValue; the
 * valueChanged signal then rewrites the label, while Report tells the sink according to the
 * response mode: 0 during the movement, 1 on release. SetPos reaches the label but not the sink.
 * The label exists from Create on, so methods that touch it check for it first. SetSkin and Create
 * may come in either order, as both call FitGroove.
 */
#include "widgets/SFQTSliderCtrl.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

CSFSliderCtrl* CreateSFSliderCtrl(ISFSliderCtrlEvent* sink)
{
    // The nothrow form hands back null when memory runs out, so the caller has to test the result.
    return new (std::nothrow) CSFQTSliderCtrl(sink);
}

void DestroySFSliderCtrl(CSFSliderCtrl*)
{
    // Owned by its Qt parent.
}

CSFQTSliderCtrl::CSFQTSliderCtrl(ISFSliderCtrlEvent* sink) : CSFQTPointerSlider(nullptr), CSFSliderCtrl(sink)
{
    setOrientation(Qt::Horizontal);
    // setStyle does not take ownership: m_style stays a member, and the destructor has to detach
    // it.
    setStyle(&m_style);
    setRange(0, 100);
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(OnValueChanged(int)));
}

CSFQTSliderCtrl::~CSFQTSliderCtrl()
{
    for (QPixmap*& picture : m_pictures) {
        delete picture;
        picture = nullptr;
    }
    // The label is a child of the slider's parent, not of the slider. If the parent deleted it
    // first, the QPointer is already null and the delete does nothing.
    delete m_label.data();
    // Members die before the QSlider base does, so the base must stop pointing at m_style here.
    setStyle(nullptr);
}

ISFSliderCtrlEvent* CSFQTSliderCtrl::Sink() const
{
    return m_pEventSink;
}

int CSFQTSliderCtrl::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, SLIDER_RESPONSE_MODE mode)
{
    QWidget* parentWidget = static_cast<QWidget*>(parent);
    setParent(parentWidget);
    m_id = static_cast<int>(id);
    SFSetGeometryExclusive(this, rect);
    // Qt holds back the resize event of a hidden widget until it is shown, so the groove is fitted
    // here without waiting for it.
    FitGroove();
    m_responseMode = static_cast<int>(mode);
    setVisible((style & WS_VISIBLE) != 0);
    // A repeated Create moves the existing label to the new parent instead of making a second one.
    if (!m_label)
        m_label = new QLabel(parentWidget);
    else
        m_label->setParent(parentWidget);
    m_label->hide();
    m_label->resize(24, 24);
    PlaceLabel();
    return 1;
}

void CSFQTSliderCtrl::PlaceLabel()
{
    // Slider and label share a parent, so the coordinates match. right() is left + width - 1: a
    // slider at x 20 and 100 wide has right() 119, and its label starts at 129.
    if (m_label)
        m_label->move(geometry().right() + 10, geometry().top());
}

void CSFQTSliderCtrl::SetCursor() {}

int CSFQTSliderCtrl::SetSkin(ImageSliderStyle* skin)
{
    if (!skin)
        return 0;
    const QPixmap sprite = SFLoadResourceImage(skin->sliderImage);
    // The order fixes the picture indices: 0 and 1 are the groove parts that FitGroove stretches,
    // 2 is the handle that the geometry methods measure, 3 to 5 are its other states.
    const std::u16string* rects[6] = {&skin->sliderGrooveDoneRect,    &skin->sliderGrooveRestRect,
                                      &skin->sliderHandleRect,        &skin->sliderHandleHoverRect,
                                      &skin->sliderHandlePressedRect, &skin->sliderHandleDisabledRect};
    for (int i = 0; i < 6; ++i) {
        // The old picture goes before the new one is known, so a missing sprite or an empty
        // rectangle leaves this slot null rather than showing the former skin.
        delete m_pictures[i];
        m_pictures[i] = nullptr;
        if (sprite.isNull() || rects[i]->empty())
            continue;
        const QPixmap piece = sprite.copy(QRectFromWinRect(WinRectFromText(*rects[i])));
        if (!piece.isNull())
            m_pictures[i] = new QPixmap(piece);
    }
    // Unscaled copies are kept because FitGroove overwrites pictures 0 and 1; scaling from the
    // copies keeps repeated resizes from piling up losses.
    for (int i = 0; i < 2; ++i)
        m_groovePieces[i] = m_pictures[i] ? *m_pictures[i] : QPixmap();
    FitGroove();
    update();
    return 1;
}

void CSFQTSliderCtrl::FitGroove()
{
    // The skin may come before or after the slider gets its size, and pages
    // resize sliders: the track always spans the slider.
    for (int i = 0; i < 2; ++i) {
        if (!m_pictures[i] || m_groovePieces[i].isNull() || width() <= 0)
            continue;
        // Scaled as a picture is: its height follows its width.
        if (m_pictures[i]->width() != width())
            *m_pictures[i] = m_groovePieces[i].scaledToWidth(width(), Qt::FastTransformation);
    }
}

void CSFQTSliderCtrl::resizeEvent(QResizeEvent* event)
{
    CSFQTPointerSlider::resizeEvent(event);
    FitGroove();
}

void CSFQTSliderCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
    if (m_label)
        m_label->setVisible(show != 0);
}

void CSFQTSliderCtrl::MoveWindow(RECT* rect)
{
    if (!rect)
        return;
    SFSetGeometryInclusive(this, *rect);
    PlaceLabel();
}

void CSFQTSliderCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    PlaceLabel();
}

int CSFQTSliderCtrl::GetPos() const
{
    return sliderPosition();
}

void CSFQTSliderCtrl::GetRange(int& min, int& max) const
{
    min = minimum();
    max = maximum();
}

void CSFQTSliderCtrl::SetPos(int pos)
{
    // Qt clamps the position to the range. The label is written again afterwards because no
    // valueChanged comes when the position stays the same.
    setSliderPosition(pos);
    WriteLabel();
}

void CSFQTSliderCtrl::SetRange(int min, int max, int)
{
    setRange(min, max);
}

void CSFQTSliderCtrl::SetTooltipEnable(int toolTip, int labelMode)
{
    m_toolTip = toolTip != 0;
    m_labelMode = labelMode;
    // The number shows beside a shown slider; a hidden one shows it with itself.
    if (m_label)
        m_label->setVisible(labelMode != 0 && !isHidden());
}

void CSFQTSliderCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

// Gives the handle's centre in x but its top edge in y. With range 0 to 100, width 220 and a
// handle 20 wide, value 50 gives 50 * 200 / 100 + 10 = 110, and the ends give 10 and 210. An empty
// range puts x at W - hw, here 200.
QPoint CSFQTSliderCtrl::GetHandleCenter(int v) const
{
    if (orientation() != Qt::Horizontal)
        return QPoint(0, 0);
    const QPixmap* handle = m_pictures[2];
    const int hw = handle ? handle->width() : 0;
    const int hh = handle ? handle->height() : 0;
    const int W = width();
    int x;
    if (minimum() < maximum())
        x = static_cast<int>(static_cast<double>(v - minimum()) * (W - hw) / (maximum() - minimum()) + hw / 2);
    else
        x = W - hw;
    return QPoint(x, (height() - hh) / 2);
}

// Centres the handle across the track: an area 30 high and a handle 20 high give 5.
int CSFQTSliderCtrl::GetHandleOffset(const QRect& area, const QRect&) const
{
    const QPixmap* handle = m_pictures[2];
    if (!handle)
        return 0;
    if (orientation() == Qt::Horizontal)
        return (area.height() - handle->height()) / 2;
    return (area.width() - handle->width()) / 2;
}

// The slider keeps ownership. The pointer holds until the next SetSkin, since FitGroove changes
// the picture in place; it is null for a slot without a picture.
const QPixmap* CSFQTSliderCtrl::GetSliderPixmap(int index) const
{
    if (index < 0 || index > 5)
        return nullptr;
    return m_pictures[index];
}

// Reverses GetHandleCenter. With range 0 to 100, width 220 and a handle 20 wide, x is first held
// within 10 to 210; x 111 then gives 101 * 100 / 200 = 50.5, which rounds to 51.
int CSFQTSliderCtrl::ValueFromPointer(int x) const
{
    const int hw = m_pictures[2] ? m_pictures[2]->width() : 0;
    const int h = hw / 2;
    const int W = width();
    const int min = minimum(), max = maximum();
    x = std::max(x, h);
    x = std::min(x, W - h);
    float value;
    // A slider no wider than its handle has no track to map onto.
    if (min < max && W - hw > 0)
        value = static_cast<float>(min + static_cast<double>(x - h) * (max - min) / (W - hw));
    else
        value = static_cast<float>(min < max ? min : max);
    // Adding 0.5 before the cut rounds to the nearest step, and the cap keeps float rounding from
    // passing the maximum.
    return std::min(static_cast<int>(value + 0.5f), max);
}

QString CSFQTSliderCtrl::LabelText() const
{
    if (m_labelMode != 0)
        return QStringLiteral("%1").arg(value());
    // Percentage of the way from the minimum to the maximum; an empty range reads 0%.
    const long long span = static_cast<long long>(maximum()) - minimum();
    // The division cuts the fraction off: value 2 in a range of 0 to 3 reads 66%. The 64-bit
    // product cannot overflow for int ranges.
    long long percent = 0;
    if (span > 0)
        percent = (static_cast<long long>(value()) - minimum()) * 100 / span;
    return QStringLiteral("%1%").arg(percent);
}

void CSFQTSliderCtrl::WriteLabel()
{
    if (!m_label)
        return;
    m_label->setText(LabelText());
    // "100" and "100%" are wider than the label's first 24 pixels.
    m_label->resize(std::max(24, m_label->sizeHint().width()), m_label->height());
}

void CSFQTSliderCtrl::Report(int v)
{
    if (auto* s = Sink())
        s->SF_OnSliderPos(m_id, v);
}

void CSFQTSliderCtrl::JumpToPointer(int x)
{
    const int v = ValueFromPointer(x);
    if (v != value()) {
        // The value is set before the report, so a sink that asks for the position gets the new
        // one.
        setValue(v);
        if (m_responseMode == 0)
            Report(v);
    }
}

// The base class does not get the press, so Qt's own page stepping and handle grabbing stay out of
// the way of the jump.
void CSFQTSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    JumpToPointer(event->pos().x());
    WriteLabel();
    m_dragging = 1;
}

void CSFQTSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // The flag limits dragging to presses that began on this slider.
    if ((event->buttons() & Qt::LeftButton) && m_dragging == 1) {
        JumpToPointer(event->pos().x());
        if (m_toolTip && m_labelMode != 0 && m_label)
            m_label->setText(QStringLiteral("%1").arg(value()));
    }
    QSlider::mouseMoveEvent(event);
}

void CSFQTSliderCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Mode 1 reports once per release, even when the value ended where it started.
    if (m_responseMode == 1)
        Report(value());
    WriteLabel();
    m_dragging = 0;
}

void CSFQTSliderCtrl::wheelEvent(QWheelEvent* event)
{
    // A wheel step has no release to report on, so the wheel works in live mode only.
    if (m_responseMode != 0)
        return;
    QSlider::wheelEvent(event);
    Report(value());
}

void CSFQTSliderCtrl::keyPressEvent(QKeyEvent* event)
{
    // Page Up/Down, Home and End move the handle: the page hears of the new
    // value as of a release, or it would show a value it never applies.
    const int before = value();
    CSFQTPointerSlider::keyPressEvent(event);
    if (value() != before && (m_responseMode == 0 || m_responseMode == 1)) {
        WriteLabel();
        Report(value());
    }
}

void CSFQTSliderCtrl::OnValueChanged(int)
{
    WriteLabel();
}
