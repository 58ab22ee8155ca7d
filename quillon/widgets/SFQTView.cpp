/*
 * Gives a Qt widget the interface of a view whose events go to a sink. The sink gets the widget in
 * the constructor, OnCreate once Create has placed the view, mouse and size events while it lives,
 * and OnDestroy at the end. Rectangles passed as RECT hold inclusive edges, hence the +1 and -1 in
 * the conversions. The Add methods set controls out in a row at m_nNextTop, each kind measured
 * from the last of its own list.
 */
#include "widgets/SFQTView.h"

#include <QApplication>
#include <QInputMethod>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFGridLayout.h"
#include "widgets/SFHBoxLayout.h"
#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTFramePainter.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFVBoxLayout.h"

CSFView* CreateSFView(ISFViewEvent* sink)
{
    // Gives nullptr when memory runs out instead of throwing, so the caller has to test the
    // result.
    return new (std::nothrow) CSFQTView(sink);
}

void DestroySFView(CSFView*)
{
    // The view goes with its Qt parent.
}

CSFQTView::CSFQTView(ISFViewEvent* sink) : QWidget(nullptr), CSFView(sink)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    UpdateOpaque();
    // The object has two bases at different addresses; the cast hands out the QWidget one.
    if (sink) sink->SetUIWnd(static_cast<QWidget*>(this));
}

// A view that covers its whole rectangle says so, and what lies under it is
// not painted first (the main window's frame picture under every page).
void CSFQTView::UpdateOpaque()
{
    // A loaded pixmap decides alone, since paintEvent draws it in place of the colour. Claiming
    // opacity for a translucent background would leave stale pixels showing through.
    const bool opaque =
        m_pixBackground.isNull() ? m_clrBackground.alpha() == 255 : !m_pixBackground.hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

CSFQTView::~CSFQTView()
{
    if (m_pEventSink) {
        // OnDestroy comes before the sink's pointer is cleared, so the sink can still reach the
        // widget during that call.
        m_pEventSink->OnDestroy();
        m_pEventSink->SetUIWnd(nullptr);
    }
}

int CSFQTView::Create(const char16_t*, const char16_t* windowName, unsigned long style, const RECT& rect,
                      void* parent, unsigned int id)
{
    // The pointer must have been a QWidget* when it became void*; another base's address would not
    // convert back correctly.
    setParent(static_cast<QWidget*>(parent));
    setWindowTitle(QStringFromSF(windowName));
    // Edges of 10 and 109 give a width of 100.
    setGeometry(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
    m_nViewID = id;
    setVisible((style & WS_VISIBLE) != 0);
    if (m_pEventSink) m_pEventSink->OnCreate();
    return 1;
}

void CSFQTView::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTView::SetBackground(const char16_t* image)
{
    QPixmap pix;
    // A failed load leaves the pixmap null, and the background colour is used instead.
    pix.load(SFResourceFile(image));
    m_pixBackground = pix;
    UpdateOpaque();
}

void CSFQTView::MoveWindow(RECT* rect)
{
    if (!rect) return;
    MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTView::MoveWindow(int x, int y, int width, int height)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so OnSize comes with
    // show() and the final size. A hidden view stays hidden.
    if (isVisible()) {
        hide();
        setGeometry(x, y, width, height);
        show();
    } else {
        setGeometry(x, y, width, height);
    }
}

void CSFQTView::GetViewClientRect(RECT* rect)
{
    // A view of 100x50 reports {0, 0, 99, 49}.
    if (rect) *rect = RECT{0, 0, width() - 1, height() - 1};
}

void CSFQTView::GetViewWindowRect(RECT* rect)
{
    if (rect) *rect = SFScreenRect(this);
}

void CSFQTView::Screen2Client(POINT* point)
{
    if (!point) return;
    QPoint p = mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CSFQTView::Screen2Client(RECT* rect)
{
    if (!rect) return;
    QPoint tl = mapFromGlobal(QPoint(rect->left, rect->top));
    QPoint br = mapFromGlobal(QPoint(rect->right, rect->bottom));
    *rect = RECT{tl.x(), tl.y(), br.x(), br.y()};
}

int CSFQTView::isShow()
{
    return isVisible() ? 1 : 0;
}

int CSFQTView::isWindow()
{
    // The QWidget:: prefix is needed: without it the method would call itself without end.
    return QWidget::isWindow() ? 1 : 0;
}

int CSFQTView::SubclassWindow()
{
    return 1;
}

void* CSFQTView::UnsubclassWindow()
{
    return nullptr;
}

void CSFQTView::SetRoundCornerRadius(unsigned int radius)
{
    // The mask is built in resizeEvent, so the radius takes effect at the next resize.
    m_nRadius = radius;
}

void CSFQTView::SetBGClr(int colour)
{
    uint32_t c = static_cast<uint32_t>(colour);
    // The lowest byte is red and the top byte is transparency, the reverse of alpha: 0x00FF8040
    // gives red 64, green 128, blue 255 and alpha 255, fully opaque.
    m_clrBackground = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255 - ((c >> 24) & 0xFF));
    UpdateOpaque();
    update();
}

void CSFQTView::SetFrameClr(unsigned int colour, int width)
{
    m_clrFrame = ColorFromCOLORREF(colour);
    m_nFrameWidth = width;
    update();
}

void CSFQTView::InstallLayout(void* facade)
{
    if (!facade) return;
    // The facade must arrive as a CSFLayout*, which is why the callers convert before the pointer
    // becomes void*. The dynamic_cast then crosses to the QLayout side of the same object and
    // gives null if there is none.
    auto* layout = dynamic_cast<QLayout*>(static_cast<CSFLayout*>(facade));
    if (layout) setLayout(layout);
}

void CSFQTView::SetGridLayout(CSFGridLayout* layout)
{
    InstallLayout(static_cast<CSFLayout*>(layout));
}

void CSFQTView::SetHBoxLayout(CSFHBoxLayout* layout)
{
    InstallLayout(static_cast<CSFLayout*>(layout));
}

void CSFQTView::SetVBoxLayout(CSFVBoxLayout* layout)
{
    InstallLayout(static_cast<CSFLayout*>(layout));
}

// Starts from the last widget's inclusive right edge: one at x = 10 and 80 wide with a gap of 10
// gives 99.
int CSFQTView::NextX(const QList<QWidget*>& list, int first, int gap)
{
    if (list.isEmpty()) return first;
    const QWidget* last = list.last();
    return last->x() + last->width() - 1 + gap;
}

void CSFQTView::AddButton(QWidget* widget)
{
    if (!widget) return;
    // Worked out before the append, or NextX would measure the new button itself. A fixed left
    // edge other than 0 replaces the row position.
    int x = m_nFixedBtnLeft != 0 ? m_nFixedBtnLeft : NextX(m_listButtons, 10, 10);
    widget->setParent(this);
    m_listButtons.append(widget);
    widget->setGeometry(x, m_nNextTop, widget->width(), widget->height());
}

void CSFQTView::AddRadio(QWidget* widget)
{
    if (!widget) return;
    int x = NextX(m_listRadios, 10, 10);
    widget->setParent(this);
    m_listRadios.append(widget);
    widget->setGeometry(x, m_nNextTop, widget->width(), widget->height());
}

void CSFQTView::AddProgress(QWidget* widget)
{
    if (!widget) return;
    int x = NextX(m_listProgress, 10, 10);
    widget->setParent(this);
    m_listProgress.append(widget);
    widget->setGeometry(x, m_nNextTop, widget->width(), widget->height());
}

void CSFQTView::AddCombo(QWidget* widget)
{
    if (!widget) return;
    bool first = m_listCombos.isEmpty();
    int x = first ? 0 : NextX(m_listCombos, 0, 5);
    // Only the first combo gets 20 extra pixels: at 100 wide it becomes 120, and the next starts
    // at 0 + 120 - 1 + 5 = 124.
    int w = first ? widget->width() + 20 : widget->width();
    widget->setParent(this);
    m_listCombos.append(widget);
    widget->setGeometry(x, m_nNextTop, w, widget->height());
}

void CSFQTView::AddEdit(QWidget* widget)
{
    if (!widget) return;
    // Depends on the order of calls: an edit added after a combo goes to x = 130 and into its own
    // list, one added earlier to x = 5.
    bool afterCombo = !m_listCombos.isEmpty();
    widget->setParent(this);
    (afterCombo ? m_listEditsAfterCombo : m_listEdits).append(widget);
    widget->setGeometry(afterCombo ? 130 : 5, m_nNextTop, widget->width(), widget->height());
}

void CSFQTView::customEvent(QEvent* event)
{
    // A view routes to its controller's map only; commands 1 and 2 end nothing here.
    if (CSFCustomEvent* e = AsSFCustomEvent(event)) DispatchSFCustomEvent(m_pEventSink, *e);
}

void CSFQTView::mousePressEvent(QMouseEvent* event)
{
    if (m_pEventSink && event->button() == Qt::LeftButton) {
        // The sink gets a press in the parent's coordinates, but a double click in the view's own.
        QPoint p = mapToParent(event->pos());
        m_pEventSink->OnLButtonDown(0, POINT{p.x(), p.y()});
    }
    QWidget::mousePressEvent(event);
}

// Does not call QWidget's handler, which would run mousePressEvent and report another
// OnLButtonDown.
void CSFQTView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_pEventSink && event->button() == Qt::LeftButton)
        m_pEventSink->OnLButtonDblClk(0, POINT{event->pos().x(), event->pos().y()});
}

void CSFQTView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (!m_pixBackground.isNull())
        p.drawPixmap(rect(), m_pixBackground);
    else
        p.fillRect(rect(), m_clrBackground);
    if (m_nFrameWidth != 0) {
        p.setPen(QPen(m_clrFrame, 1));
        p.setBrush(Qt::NoBrush);
        // A 1-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the -1 its right and bottom lines would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.end();
    QWidget::paintEvent(event);
}

void CSFQTView::focusInEvent(QFocusEvent* event)
{
    // QWidget's handler asks for a repaint, which is wanted only when a style draws the
    // background.
    if (testAttribute(Qt::WA_StyledBackground))
        QWidget::focusInEvent(event);
}

void CSFQTView::focusOutEvent(QFocusEvent* event)
{
    if (testAttribute(Qt::WA_StyledBackground)) {
        QWidget::focusOutEvent(event);
        return;
    }
    // What QWidget does on losing the focus, but the redraw.
    if (qApp->autoSipEnabled() && testAttribute(Qt::WA_InputMethodEnabled))
        QGuiApplication::inputMethod()->hide();
}

void CSFQTView::resizeEvent(QResizeEvent* event)
{
    if (m_pEventSink) m_pEventSink->OnSize(0, width(), height());
    // The mask has a fixed size and must be made again for each new one, or the view would be cut
    // to its old outline.
    if (m_nRadius != 0) setMask(SFRoundedMask(width(), height(), m_nRadius, m_nRadius));
    QWidget::resizeEvent(event);
}
