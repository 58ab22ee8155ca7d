/*
 * Paints a row of picture thumbnails and, beside it, the details of the one under the mouse.
 * Relayout splits the widget into these two areas, and the scroll range follows from the strip's
 * width and the items. FirstThumbRect turns the bar's value into the first cell's place; HitTest
 * and paintEvent both step on from there with the same stride, so the mouse finds what is drawn.
 * The mouse handlers set the hover or active index and ask for a repaint, which also refills the
 * detail texts.
 */
#include "widgets/SFQTImagePanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "widgets/SFQTStyleHelper.h"

namespace {

// Same order as m_strValue, which paintEvent fills by index: type before name, the reverse of
// AddItem's parameters.
const char* const kInfoLabels[4] = {"Type", "Name", "Start Time", "End Time"};

} // namespace

CSFQTImagePanel::CSFQTImagePanel(ISFImagePanelEvent* sink) : QWidget(nullptr), CSFImagePanel(sink)
{
    // Without tracking, Qt sends moves only while a button is held, and the hover would not follow
    // the mouse.
    setMouseTracking(true);
    m_pScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_pScrollBar->hide();
}

CSFQTImagePanel::~CSFQTImagePanel() = default;

int CSFQTImagePanel::Create(const char16_t*, const RECT& rect, void* parent, unsigned int)
{
    setParent(static_cast<QWidget*>(parent));
    // Sized before Relayout, which reads width() and height(); Qt holds back the resize event of a
    // hidden widget until it is shown.
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Unique, so a second Create doesn't connect the slot twice.
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CSFQTImagePanel::OnScrollBarChanged, Qt::UniqueConnection);
    // The bar is our child, so it is placed in our own coordinates right away.
    Relayout();
    return 1;
}

void CSFQTImagePanel::Relayout()
{
    const int w = width();
    const int h = height();
    // Rectangles built from two points include both corners: at a width of 800 the strip covers x
    // 0 to 599 and the column 599 to 799. They share x 599, where the column wins because it is
    // painted last.
    m_rcInfo = QRect(QPoint(w - 1 - m_nInfoWidth, 0), QPoint(w - 1, h - 1));
    m_rcThumbs = QRect(QPoint(0, 0), QPoint(w - 1 - m_nInfoWidth, h - 1));
    m_pScrollBar->setGeometry(QRect(QPoint(0, h - 15), QPoint(w - 1 - m_nInfoWidth, h - 1)));
    m_pScrollBar->setPageStep(w);
    m_pScrollBar->setSingleStep(w / 10);
    m_pScrollBar->show();
    for (int i = 0; i < 4; ++i) {
        // At a width of 800 a label covers x 600 to 669 and its value 674 to 793; the four rows
        // start at y 5, 25, 45 and 65.
        m_rcLabel[i] = QRect(w - m_nInfoWidth, 5 + 20 * i, 70, 20);
        m_rcValue[i] = QRect(m_rcLabel[i].right() + 5, 5 + 20 * i, 120, 20);
    }
    // A resize changes the visible strip, so the range follows it at once.
    UpdateScrollRange();
}

void CSFQTImagePanel::SetCursor() {}

int CSFQTImagePanel::SetSkin(UIImagePanelStyle* style)
{
    if (style == nullptr)
        return 0;
    m_clrBack = ColorFromHexText(style->backColor);
    m_rcCell = QRect(0, 0, style->itemWidth, style->itemHeight);
    m_margin = QSize(style->marginWidth, style->marginHeight);
    m_nGap = style->itemGap;
    m_strSkinInfo[0] = QStringFromSF(style->infoText1.c_str());
    m_strSkinInfo[1] = QStringFromSF(style->infoText2.c_str());
    m_strSkinInfo[2] = QStringFromSF(style->infoText3.c_str());
    m_strSkinInfo[3] = QStringFromSF(style->infoText4.c_str());
    m_clrText = ColorFromHexText(style->textColor);
    update();
    return 1;
}

void CSFQTImagePanel::ShowWindow(int show)
{
    setVisible(show != 0);
}

// Counts right and bottom as inside the rectangle, unlike Create: left 0 and right 99 give a width
// of 100 here and 99 there.
void CSFQTImagePanel::MoveWindow(RECT* rect)
{
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTImagePanel::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTImagePanel::GetCount() const
{
    return m_items.size();
}

int CSFQTImagePanel::AddItem(const char16_t* imagePath, const char16_t* name, const char16_t* type,
                             const char16_t* startTime, const char16_t* endTime)
{
    ImagePanelItem item;
    item.imagePath = QStringFromSF(imagePath);
    item.name = QStringFromSF(name);
    // A duplicate needs both path and name equal, and is refused before its picture is read from
    // disk. The same file under another name is accepted.
    for (const ImagePanelItem& existing : m_items) {
        if (existing.imagePath == item.imagePath && existing.name == item.name)
            return 0;
    }
    item.type = QStringFromSF(type);
    item.startTime = QStringFromSF(startTime);
    item.endTime = QStringFromSF(endTime);
    // A picture that fails to load stays null, yet its item is still added and takes up a cell.
    item.picture.load(item.imagePath);
    m_items.append(item);
    UpdateScrollRange();
    update();
    return 1;
}

void CSFQTImagePanel::ClearItems()
{
    m_items.clear();
    UpdateScrollRange();
    update();
}

// Removes the first item of that name only; an unknown name removes nothing.
void CSFQTImagePanel::DelByItemName(const char16_t* name)
{
    const QString wanted = QStringFromSF(name);
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].name == wanted) {
            m_items.removeAt(i);
            break;
        }
    }
    UpdateScrollRange();
}

void CSFQTImagePanel::SetScrollType(DISPLAY_TYPE) {}

const char16_t* CSFQTImagePanel::GetHotImagePath()
{
    // ClearItems leaves the active index as it was, so it can lie past the end of the list.
    if (m_nActive < 0 || m_nActive >= m_items.size())
        return nullptr;
    const QString& path = m_items[m_nActive].imagePath;
    m_strHotPath.assign(reinterpret_cast<const char16_t*>(path.utf16()), static_cast<size_t>(path.size()));
    return m_strHotPath.c_str();
}

// Five cells 100 wide with the default margin and gap of 3 take 500 + 6 + 12 = 518.
int CSFQTImagePanel::ContentWidth() const
{
    const int n = m_items.size();
    return n * m_rcCell.width() + 2 * m_margin.width() + (n - 1) * m_nGap;
}

void CSFQTImagePanel::UpdateScrollRange()
{
    const int area = m_rcThumbs.width();
    // In a strip 600 wide, content of 518 gives the range 0 to 0 and content of 1000 gives 0 to
    // 400. When the range shrinks, Qt pulls the bar's value back into it.
    m_pScrollBar->setRange(0, std::max(ContentWidth(), area) - area);
}

QRect CSFQTImagePanel::FirstThumbRect() const
{
    const int area = m_rcThumbs.width();
    // Content narrower than the strip is centred: 518 in 600 gives 41, so the first cell starts at
    // 44 with the margin. Wider content gives a negative offset, set to 0 so that the bar alone
    // moves the cells.
    int offset = static_cast<int>(std::floor((area - ContentWidth()) / 2.0));
    if (offset < 0)
        offset = 0;
    return m_rcCell.translated(offset + m_margin.width() - m_pScrollBar->value(), m_margin.height());
}

// Clears the hover as a side effect. A mouse move writes the result straight back, while a double
// click leaves the hover at -1 until the next move. A point in a gap hits nothing.
int CSFQTImagePanel::HitTest(const QPoint& pt)
{
    m_nHover = -1;
    QRect rc = FirstThumbRect();
    for (int i = 0; i < m_items.size(); ++i) {
        if (rc.left() >= m_rcThumbs.right())
            break;
        if (rc.contains(pt))
            return i;
        rc.translate(m_rcCell.width() + m_nGap, 0);
    }
    return -1;
}

QStringList CSFQTImagePanel::InfoTexts() const
{
    return QStringList{m_strValue[0], m_strValue[1], m_strValue[2], m_strValue[3]};
}

void CSFQTImagePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_rcThumbs, m_clrBack);
    for (QString& value : m_strValue)
        value.clear();
    QRect rc = FirstThumbRect();
    for (int i = 0; i < m_items.size(); ++i) {
        if (rc.left() >= m_rcThumbs.right())
            break;
        const ImagePanelItem& item = m_items[i];
        if (i == m_nHover) {
            // Grown by the gap on each side, the picture just reaches its neighbours: with a gap
            // of 3, a cell at 44 to 143 is drawn from 41 to 146 and the next starts at 147.
            painter.drawPixmap(rc.adjusted(-m_nGap, -m_nGap, m_nGap, m_nGap), item.picture);
            m_strValue[0] = item.type;
            m_strValue[1] = item.name;
            m_strValue[2] = item.startTime;
            m_strValue[3] = item.endTime;
        } else {
            painter.drawPixmap(rc, item.picture);
        }
        if (i == m_nActive) {
            // The picture goes back one pixel smaller on each side, so the fill stays visible as a
            // frame.
            painter.fillRect(rc, QColor(69, 136, 255));
            painter.drawPixmap(rc.adjusted(1, 1, -1, -1), item.picture);
        }
        rc.translate(m_rcCell.width() + m_nGap, 0);
    }
    // Painted after the thumbnails, to cover the part of the last one that runs past the strip.
    painter.fillRect(m_rcInfo, QColor(92, 101, 118));
    for (int i = 0; i < 4; ++i) {
        painter.drawText(m_rcLabel[i], Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kInfoLabels[i]));
        painter.drawText(m_rcValue[i], Qt::AlignCenter, m_strValue[i]);
    }
}

void CSFQTImagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void CSFQTImagePanel::mouseMoveEvent(QMouseEvent* event)
{
    m_nHover = HitTest(event->pos());
    update();
}

void CSFQTImagePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_nActive = HitTest(event->pos());
    if (m_pEventSink != nullptr && m_nActive >= 0 && m_nActive < m_items.size()) {
        // The copy keeps the text alive during the call, even if the sink clears the list.
        const QString path = m_items[m_nActive].imagePath;
        m_pEventSink->IMGPNL_OnPlayImage(reinterpret_cast<const char16_t*>(path.utf16()));
    }
    update();
}

void CSFQTImagePanel::wheelEvent(QWheelEvent* event)
{
    // The event queue takes ownership of the copy and deletes it after delivery.
    QCoreApplication::postEvent(m_pScrollBar, new QWheelEvent(*event));
    event->accept();
}

void CSFQTImagePanel::OnScrollBarChanged(int)
{
    update();
}

void CSFQTImagePanel::OnDoubleClick() {}

CSFImagePanel* CreateSFImagePanel(ISFImagePanelEvent* sink)
{
    return new CSFQTImagePanel(sink);
}

void DestroySFImagePanel(CSFImagePanel* facade)
{
    // A placed panel belongs to its parent window.
    auto* panel = dynamic_cast<CSFQTImagePanel*>(facade);
    if (panel != nullptr && panel->parent() == nullptr)
        delete panel;
}
