/*
 * Shows several video pictures in a grid of panes and passes what the user does to an event sink.
 * In mode 0 it owns live pane widgets, m_layout gives their rectangles, and one shared set of
 * buttons follows the mouse from pane to pane. In mode 1 there are no pane widgets, and the mouse
 * works on the bars between the panes instead. A pane has a position, its key in m_paneWidgets and
 * m_layout.panes, and an id, Index(), which stays with the widget when two panes change places.
 * SetSkin belongs before Create, because Create uses its button size, button images and background
 * colour.
 */
#include "widgets/SFQTVideoWindow.h"

#include "widgets/SFQTButton.h"
#include "widgets/SFQTRadioBox.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTVideoWindowPlayWnd.h"
#include "widgets/SFQTVideoWindowSubWnd.h"
#include "widgets/SFWindowStyles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstring>

namespace {
enum ControlNumber : unsigned { kCloseId = 1000, kSnapId = 1001, kRecordId = 1002, kPropertyId = 1003 };

POINT ToPoint(QPoint p) { return POINT{p.x(), p.y()}; }

// The rectangle with two points as opposite corners.
QRect SpanRect(QPoint a, QPoint b)
{
    // setCoords takes inclusive corners, so a drag from (50,40) to (10,90) gives left 10, top 40,
    // right 50, bottom 90, which is 41 by 51 pixels. Equal points give a rectangle of one pixel,
    // not an empty one.
    QRect r;
    r.setCoords(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qMax(a.x(), b.x()), qMax(a.y(), b.y()));
    return r;
}

// Decimal digits at the start of a text, 0 when there are none.
int LeadingInt(const SFWString& text)
{
    // Leading blanks and one sign are accepted and reading stops at the first other character, so
    // " -12px" gives -12 and "px" gives 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        // Clamping inside the loop keeps the next multiplication by ten far within long long,
        // however many digits follow, and lets the final cast fit an int. "99999999999" ends as
        // 2147483647.
        if (value > 0x7fffffff) value = 0x7fffffff;
    }
    return static_cast<int>(negative ? -value : value);
}

void FillDashes(QPainter& painter, const QRect& strip, bool vertical, const QColor& color)
{
    // The dashes run along the longer direction the caller names: 6 pixels drawn, 4 left out. A
    // strip 25 long gets dashes at 0, 10 and 20, the last one cut to 5 so that it does not run
    // past the end. A length of zero or less draws nothing.
    const int length = vertical ? strip.height() : strip.width();
    for (int at = 0; at < length; at += 10) {
        const int dash = qMin(6, length - at);
        if (vertical)
            painter.fillRect(QRect(strip.left(), strip.top() + at, strip.width(), dash), color);
        else
            painter.fillRect(QRect(strip.left() + at, strip.top(), dash, strip.height()), color);
    }
}
}  // namespace

CSFVideoWindow* CreateSFVideoWindow(int mode, ISFVideoWindowEvent* sink, int maxRows, int maxColumns)
{
    // With nothrow, a failed allocation gives null instead of an exception, so the caller has to
    // test the result. The object is released through DestroySFVideoWindow.
    return new (std::nothrow) CSFQTVideoWindow(mode, sink, maxRows, maxColumns);
}

void DestroySFVideoWindow(CSFVideoWindow* facade) { delete facade; }

CSFQTVideoWindow::CSFQTVideoWindow(int mode, ISFVideoWindowEvent* sink, int maxRows, int maxColumns)
    : QWidget(nullptr, Qt::WindowFlags()), CSFVideoWindow(sink), m_mode(mode), m_maxRows(maxRows),
      m_maxColumns(maxColumns)
{
    // The queued connection delays the sink call until control is back in the event loop.
    // resizeEvent emits LayoutChanged, so the sink does not run in the middle of a resize.
    // SetRows, SetColumns and SetLayout call the sink directly instead.
    connect(this, &CSFQTVideoWindow::LayoutChanged, this, &CSFQTVideoWindow::CastLayoutChangedEvent,
            Qt::QueuedConnection);
    // Without tracking, Qt sends move events only while a button is held, and the hover controls
    // placed in mouseMoveEvent would not appear.
    setMouseTracking(true);
}

CSFQTVideoWindow::~CSFQTVideoWindow()
{
    // Deleting a child widget also takes it out of its parent, so the QWidget destructor that runs
    // afterwards does not delete it a second time. In modes other than 0 the controls were not
    // created, and deleting null does nothing.
    delete m_noVideoImage;
    delete m_snapButton;
    delete m_recordBox;
    delete m_closeButton;
    delete m_propertyButton;
    for (CSFQTVideoWindowSubWnd* pane : m_paneWidgets) delete pane;
    m_paneWidgets.clear();
}

int CSFQTVideoWindow::SetSkin(ImageVideoWindowStyle* skin)
{
    if (!skin) return 0;
    // The old picture is freed first, so the skin can be set repeatedly without leaking. A null
    // skin has already returned and leaves the current look untouched.
    delete m_noVideoImage;
    m_noVideoImage = new QPixmap(SFResourceFile(skin->backgroundImage.c_str()));
    m_backgroundColor = ColorFromHexText(skin->color1);
    m_borderColor = ColorFromHexText(skin->color2);
    m_selectedBorderColor = ColorFromHexText(skin->color3);
    m_hiddenBorderColor = ColorFromHexText(skin->color4);
    m_selectedHiddenBorderColor = ColorFromHexText(skin->color5);
    m_focusColor = ColorFromHexText(skin->color6);
    m_borderWidth = LeadingInt(skin->number1);
    m_hiddenBorderWidth = LeadingInt(skin->number2);
    m_maxZoomWidth = skin->value1;
    m_maxZoomHeight = skin->value2;
    // What follows concerns only the controls over the panes, which exist in mode 0 alone.
    // Colours, border widths and zoom limits above apply to each mode.
    if (m_mode != 0) return 0;

    m_closeSkin.normalImage = skin->closeNormalImage;
    m_closeSkin.hoverImage = skin->closeHoverImage;
    m_closeSkin.pressedImage = skin->closePressedImage;
    m_snapSkin.normalImage = skin->snapNormalImage;
    m_snapSkin.hoverImage = skin->snapHoverImage;
    m_snapSkin.pressedImage = skin->snapPressedImage;
    m_propertySkin.normalImage = skin->propertyNormalImage;
    m_propertySkin.hoverImage = skin->propertyHoverImage;
    m_propertySkin.pressedImage = skin->propertyPressedImage;
    // The window skin has one picture for the checked and one for the unchecked record box, so
    // each is repeated for the normal, hover, pressed and disabled states.
    m_recordSkin.checkedNormalImage = skin->recordCheckedImage;
    m_recordSkin.checkedHoverImage = skin->recordCheckedImage;
    m_recordSkin.checkedPressedImage = skin->recordCheckedImage;
    m_recordSkin.checkedDisabledImage = skin->recordCheckedImage;
    m_recordSkin.uncheckedNormalImage = skin->recordImage;
    m_recordSkin.uncheckedHoverImage = skin->recordImage;
    m_recordSkin.uncheckedPressedImage = skin->recordImage;
    m_recordSkin.uncheckedDisabledImage = skin->recordImage;
    m_buttonSize = SizeFromSkinText(skin->buttonSize);
    return 0;
}

CSFQTButton* CSFQTVideoWindow::MakeButton(ImageButtonStyle& skin, const RECT& rect, unsigned int id)
{
    auto* button = new CSFQTButton(nullptr);
    button->SetSkin(&skin);
    button->Create(u"", kStyleHidden, rect, this, id);
    button->ShowWindow(0);
    // The filter sends the button's events through eventFilter, which drops double clicks. The
    // button starts hidden and is shown by mouseMoveEvent when the pointer is over a pane.
    button->installEventFilter(this);
    return button;
}

int CSFQTVideoWindow::Create(const char16_t* title, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    const QRect area = QRectFromWinRect(rect);
    const QSize layoutSize(area.width() - 1, area.height() - 1);
    // The layout is sized before any pane is created, because the loop below takes the pane
    // rectangles from m_layout.panes.
    if (m_layout.size != layoutSize) m_layout.ResizeTo(layoutSize.width(), layoutSize.height());
    setWindowTitle(QStringFromSF(title));
    setGeometry(area);
    m_controlId = static_cast<int>(id);
    m_recordStates.clear();

    // The close button doubles as the mark that the controls and panes already exist. A second
    // Create changes parent, title, geometry and id but builds no second set of widgets.
    if (m_mode == 0 && !m_closeButton) {
        // Negative sizes are raised to 0 so that the rectangle is never inverted.
        const RECT controls{0, 0, qMax(0, m_buttonSize.width()), qMax(0, m_buttonSize.height())};
        m_closeButton = MakeButton(m_closeSkin, controls, kCloseId);
        connect(m_closeButton, &QPushButton::clicked, this, &CSFQTVideoWindow::OnBnClickedVideoClose);
        m_snapButton = MakeButton(m_snapSkin, controls, kSnapId);
        connect(m_snapButton, &QPushButton::clicked, this, &CSFQTVideoWindow::OnBnClickedVideoSnap);
        m_recordBox = new CSFQTRadioBox(this);
        m_recordBox->SetSkin(&m_recordSkin);
        m_recordBox->Create(u"", 0, controls, this, kRecordId);
        m_recordBox->ShowWindow(0);
        m_recordBox->installEventFilter(this);
        m_propertyButton = MakeButton(m_propertySkin, controls, kPropertyId);
        connect(m_propertyButton, &QPushButton::clicked, this, &CSFQTVideoWindow::OnBnClickedVideoProperty);

        for (int i = 0; i < PaneWidgetCount(); ++i) {
            auto* pane = new CSFQTVideoWindowSubWnd();
            pane->Create(u"", area, this, i, 4, 3);
            pane->SetBkColor(m_backgroundColor);
            // A widget is made for every possible position, but only those the current layout
            // contains are shown. The others wait hidden until PlacePanes needs them, so a change
            // of layout creates and deletes no widgets.
            if (m_layout.panes.contains(i)) {
                pane->MoveTo(m_layout.panes.value(i));
                pane->show();
            } else {
                pane->hide();
            }
            m_paneWidgets.insert(i, pane);
        }
    }
    return 1;
}

void CSFQTVideoWindow::ShowWindow(int show)
{
    if (show)
        QWidget::show();
    else
        QWidget::hide();
}

void CSFQTVideoWindow::MoveWindow(RECT* rect)
{
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CSFQTVideoWindow::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

// No overview picture is offered.
void* CSFQTVideoWindow::GetLayoutOverView(int, int, DWORD, DWORD) { return nullptr; }
int CSFQTVideoWindow::GetLayoutOverView(void*, int, int, DWORD, DWORD) { return 0; }

VIDEOWINDOWMODE CSFQTVideoWindow::GetVideoWindowMode() { return static_cast<VIDEOWINDOWMODE>(m_mode); }

int CSFQTVideoWindow::SetRows(int rows)
{
    // The layout reports whether anything changed. When it did not, the sink is not called, no
    // repaint is requested and the result is 0.
    const bool changed = m_layout.SetRows(rows);
    if (changed) {
        if (m_pEventSink) m_pEventSink->OnLayoutChanged();
        update();
    }
    return changed ? 1 : 0;
}

int CSFQTVideoWindow::SetColumns(int columns)
{
    const bool changed = m_layout.SetColumns(columns);
    if (changed) {
        if (m_pEventSink) m_pEventSink->OnLayoutChanged();
        update();
    }
    return changed ? 1 : 0;
}

void CSFQTVideoWindow::SetSubWinProportion(int width, int height)
{
    for (int i = 0; i < PaneWidgetCount(); ++i)
        if (CSFQTVideoWindowSubWnd* pane = PaneAt(i)) pane->SetProportion(width, height);
}

void CSFQTVideoWindow::ClearFullWindow()
{
    // The search ends at the first full pane, which relies on no more than one pane being full at
    // a time. Both layout setters call this before they move panes.
    for (CSFQTVideoWindowSubWnd* pane : m_paneWidgets) {
        if (pane->IsFullWindow()) {
            pane->SetFullWindow(0);
            break;
        }
    }
}

void CSFQTVideoWindow::PlacePanes(int oldCount)
{
    // Brings the pane widgets in line with m_layout after it was replaced. oldCount has to be read
    // before the replacement. Going from 9 panes to 4, the first loop places and shows 0 to 3,
    // hides 4 and stops, and the second hides 8 down to 4. Stopping at the first missing position
    // relies on positions running from 0 without gaps.
    const int newCount = m_layout.panes.size();
    for (int i = 0; i < PaneWidgetCount(); ++i) {
        CSFQTVideoWindowSubWnd* pane = PaneAt(i);
        if (m_layout.panes.contains(i)) {
            if (pane) {
                pane->MoveTo(m_layout.panes.value(i));
                pane->show();
            }
        } else {
            if (pane) pane->hide();
            break;
        }
    }
    for (int i = oldCount - 1; i >= newCount; --i)
        if (CSFQTVideoWindowSubWnd* pane = PaneAt(i)) pane->hide();
    // The focused position may have vanished with the smaller layout. Focus then goes to the pane
    // at position 0, and SetFocusSubWin reports this to the sink.
    if (m_currentIndex >= newCount) SetFocusSubWin(GetSubWinID(0));
}

int CSFQTVideoWindow::SetLayout(const char* layout)
{
    ClearFullWindow();
    const int oldCount = m_layout.panes.size();
    // The size is saved before parsing, since the text may bring its own. ResizeTo puts it back,
    // and when it reports no change the panes are rebuilt explicitly, because the parsed bars may
    // differ even at the same size. A null text skips the parsing and lays out the current
    // arrangement again.
    const QSize before = m_layout.size;
    if (layout) m_layout.ParseLayoutText(QString::fromLatin1(layout));
    // Whatever size the text names, the panes follow the window's size.
    if (!m_layout.ResizeTo(before.width(), before.height())) m_layout.RebuildPanes();
    if (m_mode == 0) PlacePanes(oldCount);
    if (m_pEventSink) m_pEventSink->OnLayoutChanged();
    update();
    return 1;
}

void CSFQTVideoWindow::ApplyLayout(const CQTVideoWindowLayout& other)
{
    // Does the same pane work as SetLayout but takes a ready layout. It neither calls the sink for
    // the layout change nor requests a repaint of the window.
    ClearFullWindow();
    const int oldCount = m_layout.panes.size();
    m_layout.Assign(other);
    if (m_mode == 0) PlacePanes(oldCount);
}

int CSFQTVideoWindow::GetLayout(char* buffer, int size)
{
    QString text;
    m_layout.GetLayoutText(text);
    const QByteArray bytes = text.toUtf8();
    // The buffer needs one byte more than the text for the closing zero: a text of 20 bytes needs
    // a size of at least 21. When it does not fit, nothing is written and the result is 0, so
    // there is no shortened layout.
    if (!buffer || size <= bytes.size()) return 0;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return 1;
}

int CSFQTVideoWindow::SetDefaultLayout(DEFAULT_LAYOUT layout)
{
    const char* text = GetDefaultLayout(layout);
    if (!text) return 0;
    return SetLayout(text);
}

HWND CSFQTVideoWindow::GetSubWinHandle(int index)
{
    // Positions beyond the current layout give null even though a hidden widget may exist there.
    if (index >= m_layout.panes.size()) return nullptr;
    CSFQTVideoWindowSubWnd* pane = PaneAt(index);
    // A window handle is the widget itself here.
    return pane ? static_cast<QWidget*>(pane->GetPlayWnd()) : nullptr;
}

int CSFQTVideoWindow::GetCurrentSubWinIndex()
{
    return m_currentIndex < m_layout.paneCount ? m_currentIndex : -1;
}

int CSFQTVideoWindow::GetSubWinID(int index)
{
    // Turns a position into an id. -1 stands for no pane and is also the answer in modes without
    // pane widgets.
    if (m_mode != 0) return -1;
    CSFQTVideoWindowSubWnd* pane = PaneAt(index);
    return pane ? pane->Index() : -1;
}

int CSFQTVideoWindow::GetSubWinIndexFromID(int id)
{
    if (m_mode != 0 || m_layout.paneCount < 1) return -1;
    // Only positions inside the current layout are searched, so the id of a pane that the layout
    // leaves out gives -1. PaneById searches all pane widgets, hidden ones included.
    for (int p = 0; p < m_layout.paneCount; ++p) {
        CSFQTVideoWindowSubWnd* pane = PaneAt(p);
        if (pane && pane->Index() == id) return p;
    }
    return -1;
}

int CSFQTVideoWindow::GetCurrentSubWinCount() { return m_layout.panes.size(); }

CSFQTVideoWindowSubWnd* CSFQTVideoWindow::PaneById(int id) const
{
    for (int i = 0; i < PaneWidgetCount(); ++i) {
        CSFQTVideoWindowSubWnd* pane = PaneAt(i);
        if (pane && pane->Index() == id) return pane;
    }
    return nullptr;
}

void CSFQTVideoWindow::SetSubWinVideo(int index, int on)
{
    if (m_mode != 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneAt(index)) pane->SetVideoOn(on);
}

void CSFQTVideoWindow::SetSubWinVideoByID(int id, int on)
{
    if (m_mode != 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneById(id)) pane->SetVideoOn(on);
}

void CSFQTVideoWindow::SetDragMode(int mode) { m_dragMode = mode; }
void CSFQTVideoWindow::SetFrameZoomMode(int mode) { m_frameZoomMode = mode; }
int CSFQTVideoWindow::IsEnableFrameZoom() { return m_frameZoomMode; }
void CSFQTVideoWindow::SetDrawOSDHandle(int, void*) {}

void CSFQTVideoWindow::GetFrameOSDRect(RECT& rect)
{
    rect = RECT{m_frameOsdRect.left(), m_frameOsdRect.top(), m_frameOsdRect.right(), m_frameOsdRect.bottom()};
}

void CSFQTVideoWindow::SetDragSubWinCursor(unsigned int, unsigned int) {}
void CSFQTVideoWindow::SetSubWinCtrlsVisible(int visible) { m_controlsVisible = visible; }

void CSFQTVideoWindow::SetSubWinRecordState(int id, int state)
{
    // Only non-zero states stay in the map, so mouseMoveEvent can decide with contains() alone
    // whether the box is checked. The key is the id, not the position, so the state follows a pane
    // that changes places.
    if (state != 0)
        m_recordStates[id] = state;
    else
        m_recordStates.remove(id);
    if (m_recordBox) m_recordBox->SetCheck(state);
}

void CSFQTVideoWindow::EableSubWinExchange(int enable) { m_exchangeEnabled = enable; }

void CSFQTVideoWindow::ResetSubWinSizeToMin(int index)
{
    if (index < 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneAt(index)) pane->GetPlayWnd()->ResetZoom();
}

void CSFQTVideoWindow::ResetSubWinSizeToMinByID(int id)
{
    if (m_mode != 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneById(id)) pane->GetPlayWnd()->ResetZoom();
}

// Takes an id, not a position. Returns 0 without any event when the id is unknown, lies outside
// the current layout or already has the focus.
int CSFQTVideoWindow::SetFocusSubWin(int id)
{
    int p = -1;
    for (auto it = m_paneWidgets.constBegin(); it != m_paneWidgets.constEnd(); ++it) {
        if (it.value()->Index() == id && it.key() < m_layout.paneCount && it.key() != m_currentIndex) {
            p = it.key();
            break;
        }
    }
    if (p < 0) return 0;
    // The old id and area must be read before m_currentIndex changes, since both are looked up
    // through it. The sink is called last, so a query from inside the callback already sees the
    // new focus.
    const int oldId = GetSubWinID(m_currentIndex);
    const QRect oldArea = m_layout.panes.value(m_currentIndex);
    const QRect newArea = m_layout.panes.value(p);
    m_currentIndex = p;
    if (!oldArea.isEmpty())
        update(oldArea.united(newArea));
    else if (!newArea.isEmpty())
        update(newArea);
    if (m_pEventSink) m_pEventSink->OnFocusWndChanged(id, oldId);
    return 1;
}

void CSFQTVideoWindow::SetActiveCheckMode(int mode)
{
    m_activeCheckMode = mode;
    // Switching the mode off also clears the last selection, so GetFrameOSDRect then returns four
    // zeros.
    if (mode == 0) m_frameOsdRect.setCoords(0, 0, 0, 0);
}

void CSFQTVideoWindow::SetUpdatesEnabled(int index, bool enable)
{
    if (m_mode != 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneAt(index)) pane->SetPlayUpdatesEnabled(enable);
}

void CSFQTVideoWindow::SetFocus(int index)
{
    QWidget::setFocus(Qt::OtherFocusReason);
    if (m_mode != 0) return;
    if (CSFQTVideoWindowSubWnd* pane = PaneAt(index)) {
        pane->SetFocus();
        pane->GetPlayWnd()->SetUpdatesFlag(false);
    }
}

int CSFQTVideoWindow::RenderSubWin(int id, BYTE* data, int length, RENDER_DATA_TYPE type, int width, int height)
{
    if (PaneWidgetCount() < 1) return 0;
    // Frames are addressed by id, so a picture stays with its pane widget after an exchange. An
    // unknown id returns 0 and the frame is dropped.
    CSFQTVideoWindowSubWnd* pane = PaneById(id);
    if (!pane) return 0;
    return pane->GetPlayWnd()->SetFrame(data, length, type, width, height);
}

// Finds the pane a control currently belongs to. One set of controls serves all panes, so the only
// link is where the control stands: the visible pane that contains its top left corner. Control
// and pane rectangles are both in this window's coordinates. Without a match the result is -1 and
// *found is null.
int CSFQTVideoWindow::PaneIndexForControl(QWidget* control, CSFQTVideoWindowSubWnd** found) const
{
    const QPoint corner = control->geometry().topLeft();
    for (auto it = m_paneWidgets.constBegin(); it != m_paneWidgets.constEnd(); ++it) {
        if (it.value()->isHidden()) continue;
        if (it.value()->GetRect().contains(corner)) {
            *found = it.value();
            return it.key();
        }
    }
    *found = nullptr;
    return -1;
}

void CSFQTVideoWindow::OnBnClickedVideoClose()
{
    CSFQTVideoWindowSubWnd* pane = nullptr;
    const int index = PaneIndexForControl(m_closeButton, &pane);
    if (pane && m_pEventSink) m_pEventSink->OnBnClickedVideoClose(index, pane->Index());
}

void CSFQTVideoWindow::OnBnClickedVideoSnap()
{
    CSFQTVideoWindowSubWnd* pane = nullptr;
    const int index = PaneIndexForControl(m_snapButton, &pane);
    if (pane && m_pEventSink) m_pEventSink->OnBnClickedVideoSnap(index, pane->Index());
}

void CSFQTVideoWindow::OnBnClickedVideoProperty()
{
    CSFQTVideoWindowSubWnd* pane = nullptr;
    const int index = PaneIndexForControl(m_propertyButton, &pane);
    if (pane && m_pEventSink) m_pEventSink->OnBnClickedVideoProperty(index, pane->Index());
}

void CSFQTVideoWindow::RADIO_OnClicked(int checked, int, POINT)
{
    if (!m_pEventSink || !m_recordBox) return;
    CSFQTVideoWindowSubWnd* pane = nullptr;
    const int index = PaneIndexForControl(m_recordBox, &pane);
    if (!pane) return;
    // The map is brought up to date before the sink is called, so the next hover over this pane
    // shows the box in the state just clicked.
    if (checked)
        m_recordStates[pane->Index()] = 1;
    else
        m_recordStates.remove(pane->Index());
    m_pEventSink->OnBnClickedVideoRecord(index, pane->Index(), checked);
}

void CSFQTVideoWindow::CastLayoutChangedEvent()
{
    if (m_pEventSink) m_pEventSink->OnLayoutChanged();
}

bool CSFQTVideoWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool control = watched == m_closeButton || watched == m_snapButton || watched == m_propertyButton ||
                         watched == m_recordBox;
    // The second press of a double click must not click the control again.
    if (control && event->type() == QEvent::MouseButtonDblClick) return true;
    return QWidget::eventFilter(watched, event);
}

// Finds the visible pane at a point given in this window's coordinates. On a miss the result is
// -1, but *found is set to the pane with the highest position and is null only when there are no
// panes. Code that needs a real hit has to test the index, not the pointer.
int CSFQTVideoWindow::PaneUnder(QPoint point, CSFQTVideoWindowSubWnd** found) const
{
    for (auto it = m_paneWidgets.constBegin(); it != m_paneWidgets.constEnd(); ++it) {
        if (it.value()->isHidden()) continue;
        if (it.value()->GetRect().contains(point)) {
            *found = it.value();
            return it.key();
        }
    }
    *found = m_paneWidgets.isEmpty() ? nullptr : m_paneWidgets.last();
    return -1;
}

QRegion CSFQTVideoWindow::FrameRing(int index) const
{
    if (!m_layout.panes.contains(index)) return QRegion();
    const QRect r = m_layout.panes.value(index);
    // The two-pixel edge of a pane: for 100 by 80 pixels, the area without its inner 96 by 76.
    // Repainting this instead of the whole pane is enough when the focus moves. An unknown
    // position gives an empty region, which the caller tests for.
    return QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
}

void CSFQTVideoWindow::SetCursorShape(bool closedHand)
{
    setCursor(closedHand ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void CSFQTVideoWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_dragMode) SetCursorShape(true);
        if (m_mode == 0) {
            CSFQTVideoWindowSubWnd* pane = nullptr;
            const int p = PaneUnder(event->pos(), &pane);
            // The press only remembers the pane. Focus, exchange and zoom are decided in
            // mouseReleaseEvent by comparing this position with the one under the pointer then.
            m_pressedIndex = p;
            m_leftButtonDown = 1;
            const QPoint global = mapToGlobal(event->pos());
            // The two start points use different coordinates: m_pressPoint belongs to the play
            // window, for dragging the picture, and m_selectionStart to the pane, for drawing a
            // selection. Neither is set when the pane has no video.
            const bool video = pane && pane->IsVideoOn();
            if (video && (m_dragMode || m_frameZoomMode || m_activeCheckMode))
                m_pressPoint = pane->GetPlayWnd()->mapFromGlobal(global);
            if (video && (m_frameZoomMode || m_activeCheckMode)) m_selectionStart = pane->mapFromGlobal(global);
            if (m_pEventSink) {
                POINT point = ToPoint(m_pressPoint);
                m_pEventSink->VideoWidow_OnLButtonDown(p, pane ? pane->Index() : -1, point);
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void CSFQTVideoWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragMode == 0)
        setCursor(Qt::ArrowCursor);
    else
        SetCursorShape(m_leftButtonDown != 0);

    if (m_mode == 1) {
        QWidget::setUpdatesEnabled(true);
        m_layout.SelectBarAt(event->pos());
    }

    QRegion selected;
    for (const QRect& r : m_layout.selection) selected += r;
    // The old and new regions are repainted together; with the new one alone, the highlight of a
    // bar the pointer has left would stay on the screen.
    if (selected != m_selectionRegion) {
        QWidget::setUpdatesEnabled(true);
        update(m_selectionRegion.united(selected));
        m_selectionRegion = selected;
    }

    const QPoint global = mapToGlobal(event->pos());
    CSFQTVideoWindowSubWnd* focused = PaneAt(m_currentIndex);
    // Dragging works only in a pane that already has the focus, so the first click selects and a
    // later press can move the picture.
    if (m_dragMode && m_currentIndex == m_pressedIndex && m_leftButtonDown && focused) {
        CSFQTVideoWindowPlayWnd* play = focused->GetPlayWnd();
        // The point is relative to the play window, which moves along, so m_pressPoint needs no
        // update. Pressed at (30,30) and moved 5 to the right, q is (35,30) and the window shifts
        // by 5; the same screen point then maps to (30,30) again. CoverRect may still correct the
        // position.
        const QPoint q = play->mapFromGlobal(global);
        const QRect g = play->geometry().translated(q.x() - m_pressPoint.x(), q.y() - m_pressPoint.y());
        play->move(CSFQTVideoWindowPlayWnd::CoverRect(g, play->GetDisplayRect()).topLeft());
    }

    CSFQTVideoWindowSubWnd* pressed = PaneAt(m_pressedIndex);
    if (m_leftButtonDown && (m_frameZoomMode || m_activeCheckMode) && m_currentIndex == m_pressedIndex && pressed &&
        pressed->IsVideoOn()) {
        CSFQTVideoWindowPlayWnd* play = pressed->GetPlayWnd();
        // The start point, the current point and the base rectangle are all in the pane's
        // coordinates, so they can be intersected directly. The drag may leave the pane; the
        // intersection keeps the selection one pixel inside the picture area.
        const QRect r = SpanRect(m_selectionStart, pressed->mapFromGlobal(global));
        QRect s = play->GetBaseRect().adjusted(1, 1, -1, -1).intersected(r);
        const QPoint t = play->mapFromParent(s.topLeft());
        s.setLeft(t.x());
        s.setTop(t.y());
        m_frameOsdRect = s;
    }

    if (m_mode == 0 && m_closeButton) {
        CSFQTVideoWindowSubWnd* pane = nullptr;
        PaneUnder(event->pos(), &pane);
        if (pane && !m_leftButtonDown) {
            const QRect r = pane->GetRect();
            QRect b = m_closeButton->geometry();
            // Controls are lined up from the right edge. For a pane at (0,0) of 400 by 300 and
            // buttons 20 wide, right() is 399, so close stands at x 374, snap at 352 and property
            // at 330, all at y 3.
            const QPoint place(r.right() - 5 - b.width(), r.top() + 3);
            // Skips the work while the controls already stand visibly in this pane, since move
            // events arrive in quick succession.
            if (!(b.topLeft() == place && m_closeButton->isVisible())) {
                QWidget::setUpdatesEnabled(true);
                b.moveTo(place);
                m_closeButton->setGeometry(b);
                b.translate(-(b.width() + 2), 0);
                m_snapButton->setGeometry(b);
                b.translate(-(b.width() + 2), 0);
                m_propertyButton->setGeometry(b);
                if (m_controlsVisible) {
                    m_recordBox->SetCheck(m_recordStates.contains(pane->Index()) ? 1 : 0);
                    m_snapButton->ShowWindow(1);
                    m_closeButton->ShowWindow(1);
                    m_propertyButton->ShowWindow(1);
                    m_recordBox->raise();
                    m_snapButton->raise();
                    m_closeButton->raise();
                    m_propertyButton->raise();
                    // Room for the controls above the picture.
                    if (pane->IsVideoOn() == 1) {
                        // rect() is local to the pane and setTop keeps the bottom edge, so a pane
                        // 300 high leaves rows 24 to 299 for the picture.
                        QRect area = pane->rect();
                        area.setTop(24);
                        pane->GetPlayWnd()->SetBaseRect(area);
                        if (m_pEventSink) m_pEventSink->OnSubWinBoundChanged(pane->Index());
                    }
                    // The pane the pointer came from gets its full picture area back. m_hoverPane
                    // records which pane is reduced, so that this step and leaveEvent can restore
                    // it.
                    if (m_hoverPane && m_hoverPane != pane) {
                        m_hoverPane->GetPlayWnd()->SetBaseRect(m_hoverPane->rect());
                        if (m_pEventSink) m_pEventSink->OnSubWinBoundChanged(m_hoverPane->Index());
                    }
                    m_hoverPane = pane;
                }
            }
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CSFQTVideoWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint global = mapToGlobal(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (m_dragMode) SetCursorShape(false);
        // In mode 1 the release completes the work on a bar. The sink hears of it only when
        // ApplyBarSelection reports a change.
        if (m_mode == 1 && m_layout.ApplyBarSelection(event->pos())) {
            if (m_pEventSink) m_pEventSink->OnLayoutChanged();
            QWidget::setUpdatesEnabled(true);
            update();
        }
        if ((m_frameZoomMode || m_activeCheckMode) && m_currentIndex == m_pressedIndex) {
            QWidget::setUpdatesEnabled(true);
            CSFQTVideoWindowSubWnd* pressed = PaneAt(m_pressedIndex);
            if (pressed && pressed->IsVideoOn()) {
                CSFQTVideoWindowPlayWnd* play = pressed->GetPlayWnd();
                const QRect r = SpanRect(m_selectionStart, pressed->mapFromGlobal(global));
                // Limits the selection to the picture area; a drag entirely outside it gives an
                // empty rectangle. The selection is cleared only after a zoom, so in active check
                // mode it remains available through GetFrameOSDRect.
                const QRect k = (QRegion(r) & QRegion(play->GetBaseRect())).boundingRect();
                if (m_frameZoomMode) {
                    play->ZoomToRect(k);
                    m_frameOsdRect.setCoords(0, 0, 0, 0);
                }
            }
        }
        if (m_mode == 0) {
            CSFQTVideoWindowSubWnd* pane = nullptr;
            const int p = PaneUnder(event->pos(), &pane);
            if (m_pEventSink && pane) {
                POINT point = ToPoint(pane->GetPlayWnd()->mapFromGlobal(global));
                m_pEventSink->VideoWidow_OnLButtonUp(p, pane->Index(), point);
            }
            // Exchange uses the same press, move and release as picture dragging and frame zoom,
            // so it is allowed only while both are off. Press and release must also hit two
            // different panes.
            if (m_frameZoomMode == 0 && m_exchangeEnabled && m_dragMode == 0 && m_pressedIndex != -1 && p != -1 &&
                p != m_pressedIndex && PaneAt(m_pressedIndex)) {
                QWidget::setUpdatesEnabled(true);
                CSFQTVideoWindowSubWnd* src = PaneAt(m_pressedIndex);
                // The source rectangle is saved first because MoveTo overwrites it. Rectangles and
                // map entries must be swapped together, or positions would no longer match the
                // screen. If the panes at 0 and 2 have ids 7 and 9, position 0 afterwards holds id
                // 9 and position 2 holds id 7.
                const QRect srcRect = src->GetRect();
                src->MoveTo(pane->GetRect());
                pane->MoveTo(srcRect);
                m_paneWidgets[m_pressedIndex] = pane;
                m_paneWidgets[p] = src;
                update(src->GetRect());
                update(pane->GetRect());
                if (m_pEventSink) {
                    m_pEventSink->OnSubWndExchanged(src->Index(), pane->Index());
                    // m_currentIndex is a position and stays as it is, but another pane may now
                    // stand there, so the sink is told the new and old id. Since the two positions
                    // differ, at most one of these two calls is made.
                    if (p == m_currentIndex) m_pEventSink->OnFocusWndChanged(src->Index(), pane->Index());
                    if (m_pressedIndex == m_currentIndex) m_pEventSink->OnFocusWndChanged(pane->Index(), src->Index());
                }
            }
            // A plain click, pressed and released in the same pane, moves the focus. After an
            // exchange the positions differ, so this block is skipped.
            if (p != -1 && p == m_pressedIndex && m_currentIndex != p) {
                QWidget::setUpdatesEnabled(true);
                const QRegion oldRing = FrameRing(m_currentIndex);
                const QRegion newRing = FrameRing(p);
                const int old = m_currentIndex;
                m_currentIndex = p;
                if (!oldRing.isEmpty())
                    update(oldRing.united(newRing));
                else if (!newRing.isEmpty())
                    update(newRing);
                CSFQTVideoWindowSubWnd* oldPane = PaneAt(old);
                if (oldPane && m_pEventSink) m_pEventSink->OnFocusWndChanged(pane->Index(), oldPane->Index());
            }
            m_pressedIndex = -1;
        }
        m_selectionStart = QPoint(0, 0);
        m_pressPoint = QPoint(0, 0);
        m_leftButtonDown = 0;
    } else if (event->button() == Qt::RightButton && m_mode == 0) {
        CSFQTVideoWindowSubWnd* pane = nullptr;
        // The index must be tested because PaneUnder also supplies a pane on a miss; otherwise a
        // right click beside the panes would reset the zoom of the last one.
        if (PaneUnder(event->pos(), &pane) != -1) {
            QWidget::setUpdatesEnabled(true);
            pane->GetPlayWnd()->ResetZoom();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

// QWidget's own handler would call mousePressEvent. With this empty one, the second press of a
// double click starts no drag or selection, and as the first release set m_pressedIndex to -1, the
// second release causes neither exchange nor focus change.
void CSFQTVideoWindow::mouseDoubleClickEvent(QMouseEvent*) {}

void CSFQTVideoWindow::wheelEvent(QWheelEvent* event)
{
    if (m_pEventSink && m_mode == 0) {
        CSFQTVideoWindowSubWnd* pane = nullptr;
        const int p = PaneUnder(event->position().toPoint(), &pane);
        // Only the focused pane zooms, and only while it has video. ZoomStep receives the pointer
        // in screen coordinates, unlike PaneUnder, which needs them relative to this window.
        if (p != -1 && pane->IsVideoOn() && p == m_currentIndex) {
            CSFQTVideoWindowPlayWnd* play = pane->GetPlayWnd();
            play->SetUpdatesFlag(false);
            play->ZoomStep(event->angleDelta().y() >= 1 ? 1 : 0, event->globalPosition().toPoint().x(),
                           event->globalPosition().toPoint().y(), 20);
        }
    }
    QWidget::wheelEvent(event);
}

void CSFQTVideoWindow::leaveEvent(QEvent* event)
{
    if (m_mode == 0) {
        if (m_recordBox) m_recordBox->ShowWindow(0);
        if (m_snapButton) m_snapButton->ShowWindow(0);
        if (m_closeButton) m_closeButton->ShowWindow(0);
        if (m_propertyButton) m_propertyButton->ShowWindow(0);
        // Undoes the reduction made for the controls in mouseMoveEvent. Clearing the pointer
        // afterwards keeps the next hover from restoring this pane a second time.
        if (m_hoverPane) {
            m_hoverPane->GetPlayWnd()->SetBaseRect(m_hoverPane->rect());
            if (m_pEventSink) m_pEventSink->OnSubWinBoundChanged(m_hoverPane->Index());
            m_hoverPane = nullptr;
        }
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void CSFQTVideoWindow::resizeEvent(QResizeEvent* event)
{
    // When the layout reports no change, neither panes nor sink are bothered. Otherwise the panes
    // are moved at once, while the sink is told later through the queued signal.
    if (m_layout.ResizeTo(event->size().width(), event->size().height())) {
        if (m_mode == 0) {
            for (int i = 0; i < PaneWidgetCount() && m_layout.panes.contains(i); ++i) {
                if (CSFQTVideoWindowSubWnd* pane = PaneAt(i)) {
                    pane->MoveTo(m_layout.panes.value(i));
                    pane->show();
                }
            }
        }
        update();
        emit LayoutChanged();
    }
}

void CSFQTVideoWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    for (auto it = m_layout.bars.constBegin(); it != m_layout.bars.constEnd(); ++it) {
        const bool vertical = CQTVideoWindowLayout::IsVerticalKey(it.key());
        const bool selected = m_layout.selection.contains(it.key());
        const QRect& bar = it->rect;
        if (it->visible) {
            const QRect strip = vertical
                                    ? QRect(bar.left() + (bar.width() - m_borderWidth) / 2, bar.top(), m_borderWidth, bar.height())
                                    : QRect(bar.left(), bar.top() + (bar.height() - m_borderWidth) / 2, bar.width(), m_borderWidth);
            painter.fillRect(strip, selected ? m_selectedBorderColor : m_borderColor);
        } else if (m_mode != 0) {
            const int w = m_hiddenBorderWidth;
            const QRect strip = vertical ? QRect(bar.left() + (bar.width() - w) / 2, bar.top(), w, bar.height())
                                         : QRect(bar.left(), bar.top() + (bar.height() - w) / 2, bar.width(), w);
            FillDashes(painter, strip, vertical, selected ? m_selectedHiddenBorderColor : m_hiddenBorderColor);
        }
    }
    if (m_mode == 0 && m_layout.panes.contains(m_currentIndex)) {
        if (CSFQTVideoWindowSubWnd* pane = PaneAt(m_currentIndex)) {
            const QBrush saved = painter.brush();
            painter.setBrush(QBrush(m_focusColor));
            painter.drawRect(pane->GetRect().adjusted(-1, -1, 0, 0));
            painter.setBrush(saved);
        }
    }
    // Qt allows one active painter per widget, so this one is closed before the base handler runs.
    painter.end();
    QWidget::paintEvent(event);
}
