/*
 * Implements the CSFStatic interface on a QLabel that keeps the text but paints it by itself.
 * DrawingFont supplies the same font for measuring in FitTo and for painting in paintEvent, so the
 * room reserved matches what is drawn. Setters for colour, weight, alignment and offset store a
 * value and ask for a repaint. The size is measured in Create and SetStaticText, so a change of
 * font or flags counts for the geometry from the next SetStaticText on.
 */
#include "widgets/SFQTStatic.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <QMouseEvent>
#include <QPainter>

CSFStatic* CreateSFStatic(ISFStaticEvent* sink)
{
    return new (std::nothrow) CSFQTStatic(sink);
}

void DestroySFStatic(CSFStatic*)
{
    // Owned by its Qt parent.
}

CSFQTStatic::CSFQTStatic(ISFStaticEvent* sink) : QLabel(nullptr), CSFStatic(sink)
{
    // Without tracking, Qt sends move events only while a button is held, and the sink would miss
    // plain hovering.
    setMouseTracking(true);
}

CSFQTStatic::~CSFQTStatic() = default;

ISFStaticEvent* CSFQTStatic::Sink() const
{
    return m_pEventSink;
}

QFont CSFQTStatic::DrawingFont() const
{
    QFont f = font();
    // 75 and 50 are the bold and normal weights on Qt's 0 to 99 scale.
    f.setWeight(m_bold ? 75 : 50);
    f.setPixelSize(m_pixelSize);
    return f;
}

void CSFQTStatic::FitTo(const QRect& area, const QFont& f)
{
    // An empty text needs no room: a bar or swatch keeps its own rectangle
    // (the bounding box of no text is still one line high).
    if (text().isEmpty()) {
        setGeometry(area);
        return;
    }
    // Grows but does not shrink: an area of 100 x 20 with text needing 140 x 15 becomes 140 x 20.
    // As SetStaticText passes the current geometry, a shorter text keeps the larger size.
    QRect bound = QFontMetrics(f).boundingRect(area, m_textFlags, text());
    if (area.width() > bound.width())
        bound.setWidth(area.width());
    if (area.height() > bound.height())
        bound.setHeight(area.height());
    // Alignment flags can shift the measured box inside the area, so it is moved back to keep the
    // label's corner in place.
    bound.moveTopLeft(area.topLeft());
    setGeometry(bound);
}

int CSFQTStatic::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    if (!m_sheetAhead.isEmpty()) {
        setStyleSheet(m_sheetAhead);
        m_sheetAhead.clear();
    }
    // The text has to be set before FitTo, which measures text().
    setText(QStringFromSF(text));
    FitTo(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), DrawingFont());
    setVisible((style & WS_VISIBLE) != 0);
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTStatic::SetCursor() {}

int CSFQTStatic::SetSkin()
{
    return 1;
}

void CSFQTStatic::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTStatic::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryExclusive(this, *rect);
}

void CSFQTStatic::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTStatic::GetStaticText(char16_t* buffer, int capacity)
{
    SFCopyText(text(), buffer, capacity);
    return 0;
}

void CSFQTStatic::SetStaticText(const char16_t* text)
{
    setText(QStringFromSF(text));
    FitTo(geometry(), DrawingFont());
}

void CSFQTStatic::SetTextAlignFlag(unsigned int flags)
{
    // The old alignment bits are cleared first, or a change from left to right would leave both
    // set. The wrap bits stay unless 0x10 or 0x20 is given.
    int f = m_textFlags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    // Right wins over centre when both bits are set, and neither means left. Flags 0x5 give
    // horizontal and vertical centring.
    if (flags & 0x2)
        f |= Qt::AlignRight;
    else if (flags & 0x1)
        f |= Qt::AlignHCenter;
    else
        f |= Qt::AlignLeft;
    if (flags & 0x4)
        f |= Qt::AlignVCenter;
    if (flags & 0x10) {
        f &= ~Qt::TextSingleLine;
        f |= Qt::TextWordWrap | Qt::TextDontClip;
    }
    // Tested after 0x10, so single line wins when both bits are given.
    if (flags & 0x20) {
        f &= ~Qt::TextWordWrap;
        f |= Qt::TextSingleLine;
    }
    m_textFlags = f;
    update();
}

unsigned int CSFQTStatic::GetTextAlignFlag()
{
    // These are Qt's flag values, not the bits that SetTextAlignFlag takes.
    return static_cast<unsigned int>(m_textFlags);
}

void CSFQTStatic::SetTextColor(unsigned int colour)
{
    m_textColour = ColorFromCOLORREF(colour);
    update();
}

void CSFQTStatic::SetTextBold(int bold)
{
    m_bold = bold;
    update();
}

void CSFQTStatic::GetTextSize(int& w, int& h)
{
    w = width();
    h = height();
}

void CSFQTStatic::SetBgColor(unsigned int colour, int enable)
{
    m_bgOn = enable;
    m_bgColour = ColorFromCOLORREF(colour);
    update();
}

QString CSFQTStatic::TextSizeSheet(int pixelSize)
{
    return QStringLiteral("QLabel {font-size:%1px;}").arg(pixelSize);
}

void CSFQTStatic::SetTextSize(int pixelSize)
{
    // QFont needs a size above zero, so other values leave the last drawing size in place.
    if (pixelSize > 0)
        m_pixelSize = pixelSize;
    // Setting a sheet styles the label again even when it is the same one
    // (a count badge sets its size with every number).
    const QString sheet = TextSizeSheet(pixelSize);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

// Stores the sheet but not m_pixelSize, so SetTextSize is still needed for measuring and painting.
// When it follows with the same size, it finds its sheet already set and skips the restyling.
void SFPresetStaticTextSize(CSFStatic* label, int pixelSize)
{
    // Only before Create, which sets it between the parent and the show: a
    // sheet set earlier is styled again by the new parent, one set later
    // styles the shown label a second time.
    if (auto* qt = dynamic_cast<CSFQTStatic*>(label); qt && !qt->parent())
        qt->m_sheetAhead = CSFQTStatic::TextSizeSheet(pixelSize);
}

int CSFQTStatic::GetTextWidth(const char16_t* text)
{
    // Measures the given text on a single line, without regard to the label's own text or wrap
    // flags.
    return QFontMetrics(DrawingFont()).horizontalAdvance(QStringFromSF(text));
}

void CSFQTStatic::GetStaticCtrolPos(RECT& out)
{
    out = GetGeometry();
}

void CSFQTStatic::SetTextOffset(int offset)
{
    m_textOffset = offset;
    update();
}

void CSFQTStatic::SetWordWrap(int wrap)
{
    m_wordWrap = wrap;
    if (wrap)
        m_textFlags |= Qt::TextWordWrap;
    else
        m_textFlags &= ~Qt::TextWordWrap;
    // The flag above steers this class's own measuring and painting; this call keeps QLabel's size
    // hints in step.
    setWordWrap(wrap != 0);
}

int CSFQTStatic::GetWordWrap()
{
    return m_wordWrap;
}

void CSFQTStatic::SetWrapAnywhere(int wrap)
{
    m_wrapAnywhere = wrap;
    if (wrap)
        m_textFlags |= Qt::TextWrapAnywhere;
    else
        m_textFlags &= ~Qt::TextWrapAnywhere;
}

int CSFQTStatic::GetWrapAnywher()
{
    return m_wrapAnywhere;
}

void CSFQTStatic::SetToolTipText(const char16_t* text)
{
    setToolTip(QStringFromSF(text));
}

void CSFQTStatic::SetTooltipEnable(int enable)
{
    m_tooltip = enable;
}

RECT CSFQTStatic::GetGeometry()
{
    const QRect g = geometry();
    // Right and bottom are inclusive here: x 10 and width 100 give right 109. The rectangle Create
    // takes has them exclusive.
    return RECT{g.left(), g.top(), g.right(), g.bottom()};
}

void CSFQTStatic::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    update();
}

void CSFQTStatic::mouseMoveEvent(QMouseEvent* event)
{
    if (auto* s = Sink()) {
        // The sink gets parent coordinates: a label at 30,40 with the pointer at 5,6 reports
        // 35,46. Without a parent the label's own coordinates are sent.
        const QPoint p = parentWidget() ? mapToParent(event->pos()) : event->pos();
        s->STATIC_OnMouseMove(static_cast<unsigned int>(m_id), 0, POINT{p.x(), p.y()});
    }
    QLabel::mouseMoveEvent(event);
}

void CSFQTStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fill needs exactly 1; other values of the enable argument leave the background
    // unpainted.
    if (m_bgOn == 1)
        painter.fillRect(rect(), m_bgColour);
    // Drawn with its own font; setting it on the widget here would fight a
    // style sheet font and repaint without end.
    painter.setFont(DrawingFont());
    painter.setPen(isEnabled() ? m_textColour : m_disabledColour);
    QRect area = rect();
    // Moves only the left edge: offset 8 in a label 100 wide leaves 92 for the text, so centred
    // text shifts by 4 and right-aligned text stays put.
    area.setLeft(m_textOffset);
    painter.drawText(area, m_textFlags, text());
}
