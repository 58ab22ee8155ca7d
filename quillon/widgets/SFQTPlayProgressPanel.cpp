/*
 * Joins a timeline of recording channels with its row buttons, scroll bar and zoom slider. The
 * shared state lives in m_model: setters and bar handlers change it, the timeline draws from it,
 * and OnPropertyChanged copies zoom and scroll back into the bars. The timeline's signals pass
 * through this panel to the event sink together with the control id. While the mouse is held on
 * the timeline, positions coming from outside are held back so that they do not work against the
 * user.
 */
#include "widgets/SFQTPlayProgressPanel.h"

#include "widgets/SFQTButton.h"
#include "widgets/SFQTSliderCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTPlayTimeLine.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <new>

CSFPlayProgressPanel* CreateSFPlayProgressPanel(IPlayProgressEvent* sink)
{
    return new (std::nothrow) CSFQTPlayProgressPanel(sink);
}

void DestroySFPlayProgressPanel(CSFPlayProgressPanel* facade) { delete facade; }

CSFQTPlayProgressPanel::CSFQTPlayProgressPanel(IPlayProgressEvent* sink)
    : QWidget(nullptr, Qt::WindowFlags()),
      CSFPlayProgressPanel(sink),
      m_rowDown(new CSFQTButton(nullptr)),
      m_rowUp(new CSFQTButton(nullptr)),
      m_scrollBar(new QScrollBar(Qt::Horizontal, this)),
      m_zoomSlider(new CSFQTSliderCtrl(nullptr)),
      m_zoomIn(new CSFQTButton(nullptr)),
      m_zoomOut(new CSFQTButton(nullptr)),
      m_timer(this),
      m_model(m_mapChannels),
      m_timeLine(new SFQtPlayProgressPanel(m_model, *this))
{
    connect(m_rowDown, &QPushButton::clicked, this, &CSFQTPlayProgressPanel::OnSBDown);
    connect(m_rowUp, &QPushButton::clicked, this, &CSFQTPlayProgressPanel::OnSBUp);
    connect(m_zoomIn, &QPushButton::clicked, this, &CSFQTPlayProgressPanel::OnBtnZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CSFQTPlayProgressPanel::OnBtnZoomOut);
    connect(m_timeLine, &SFQtPlayProgressPanel::PropertyChanged, this, &CSFQTPlayProgressPanel::OnPropertyChanged);
    connect(m_timeLine, &SFQtPlayProgressPanel::HighlightChannelChanged, this,
            &CSFQTPlayProgressPanel::OnHighlightChannelChanged);
    connect(m_timeLine, &SFQtPlayProgressPanel::MouseOver, this, &CSFQTPlayProgressPanel::OnMouseOver);
    connect(m_timeLine, &SFQtPlayProgressPanel::PositionChanged, this, &CSFQTPlayProgressPanel::OnPositionChanged);
    connect(m_timeLine, &SFQtPlayProgressPanel::MousePress, this, &CSFQTPlayProgressPanel::OnMousePress);
    connect(m_timeLine, &SFQtPlayProgressPanel::MouseRelease, this, &CSFQTPlayProgressPanel::OnMouseRelease);
    // The bars have their own connect step because OnPropertyChanged has to detach and attach them
    // again.
    ConnectBars();
    m_zoomSlider->SetTooltipEnable(0, 0);
    // These controls were created without a parent; this makes them show inside the panel and be
    // deleted with it.
    for (QWidget* child : {static_cast<QWidget*>(m_rowDown), static_cast<QWidget*>(m_rowUp),
                           static_cast<QWidget*>(m_zoomIn), static_cast<QWidget*>(m_zoomOut),
                           static_cast<QWidget*>(m_zoomSlider)})
        child->setParent(this);
}

CSFQTPlayProgressPanel::~CSFQTPlayProgressPanel() = default;

void CSFQTPlayProgressPanel::ConnectBars()
{
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CSFQTPlayProgressPanel::OnHorizontalBarValueChanged);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &CSFQTPlayProgressPanel::OnZoomerValueChanged);
}

// Has to name the same pairs as ConnectBars. A pair left connected here would be connected a
// second time afterwards, and its slot would then run twice for each change.
void CSFQTPlayProgressPanel::DisconnectBars()
{
    disconnect(m_scrollBar, &QScrollBar::valueChanged, this, &CSFQTPlayProgressPanel::OnHorizontalBarValueChanged);
    disconnect(m_zoomSlider, &QSlider::valueChanged, this, &CSFQTPlayProgressPanel::OnZoomerValueChanged);
}

// Redraws only the timeline, not the panel's own background and overlay.
void CSFQTPlayProgressPanel::Repaint() { m_timeLine->update(); }

void CSFQTPlayProgressPanel::AddChannel(const PlayChannelInfo* channel)
{
    if (!channel) return;
    m_model.AddChannel(*channel);
    Repaint();
}

void CSFQTPlayProgressPanel::RemoveAllChannels()
{
    m_model.RemoveAllChannels();
    Repaint();
}

void CSFQTPlayProgressPanel::RemoveChannel(int channel)
{
    m_model.RemoveChannel(channel);
    Repaint();
}

PlayChannelInfo* CSFQTPlayProgressPanel::GetChannel(int channel) { return m_model.GetChannel(channel); }

void CSFQTPlayProgressPanel::SetBackground(const char16_t* image) { m_background = QPixmap(SFResourceFile(image)); }

void CSFQTPlayProgressPanel::Reserved1(int32_t, int32_t, int32_t, int32_t, int32_t) { throw "unimplemented"; }
void CSFQTPlayProgressPanel::Reserved2(int32_t, int32_t, int32_t, int32_t, int32_t) { throw "umimplemented"; }
void CSFQTPlayProgressPanel::Reserved3() { throw "unimplemented"; }
void CSFQTPlayProgressPanel::Reserved4(int32_t, int32_t) { throw "umimplemented"; }
void CSFQTPlayProgressPanel::Reserved5(int32_t) {}
void CSFQTPlayProgressPanel::Reserved6(int32_t) { throw "unimplemented"; }

// Takes the same path as a move of the slider, so the anchor rules apply here too and
// OnPropertyChanged then brings the slider into line.
void CSFQTPlayProgressPanel::SetZoom(int level) { OnZoomerValueChanged(level); }

void CSFQTPlayProgressPanel::SetRecordTypeMask(unsigned int mask)
{
    m_model.recordTypeMask = mask;
    Repaint();
}

int CSFQTPlayProgressPanel::Create(int32_t, int32_t, int32_t, const RECT* rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // Sent with each event, so that a sink serving several panels can tell them apart.
    m_controlId = static_cast<int>(id);
    return 1;
}

void CSFQTPlayProgressPanel::ShowWindow(int show)
{
    if (show)
        QWidget::show();
    else
        QWidget::hide();
}

void CSFQTPlayProgressPanel::MoveWindow(const RECT* rect)
{
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTPlayProgressPanel::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

// Ignored while the mouse is held, or a playing channel would pull the marker away from the user.
// The model's result tells whether a repaint is needed.
void CSFQTPlayProgressPanel::SetPosition(int channel, int time)
{
    if (m_pressed) return;
    if (m_model.SetPosition(channel, time)) Repaint();
}

int CSFQTPlayProgressPanel::GetPosition(int channel) { return m_model.GetPosition(channel); }

// With channel 2 held, an offset for 2 is dropped and one for 3 goes through. If the press was on
// no channel (-1), offsets for all channels wait.
void CSFQTPlayProgressPanel::SetPositionOffset(int channel, int offset)
{
    // While the user holds another channel, this one may still follow its player.
    if (m_pressed && !(m_pressedChannel != -1 && m_pressedChannel != channel)) return;
    if (m_model.SetPositionOffset(channel, offset)) Repaint();
}

void CSFQTPlayProgressPanel::SetHighlightChannel(int channel)
{
    const bool known = m_model.GetChannel(channel) != nullptr;
    m_model.SetHighlightChannel(channel);
    if (known) OnPropertyChanged();
    Repaint();
}

// Day and record mode have separate zoom ranges, widths and scroll positions, so the bars must be
// set up anew after a switch.
void CSFQTPlayProgressPanel::SetRecordMode(int channel, bool recordMode)
{
    m_model.SetRecordMode(channel, recordMode);
    OnPropertyChanged();
    Repaint();
}

void CSFQTPlayProgressPanel::ScrollDown()
{
    m_model.ScrollRows(1);
    Repaint();
}

void CSFQTPlayProgressPanel::ScrollUp()
{
    m_model.ScrollRows(-1);
    Repaint();
}

void CSFQTPlayProgressPanel::SetSkin(const PlayProgressLayoutStyle* skin, int)
{
    if (!skin) return;
    const SFWString* t = skin->texts;
    m_model.labelRect = RectFromText(t[1]);
    m_model.barRect = RectFromText(t[0]);
    m_model.previousRect = RectFromText(t[2]);
    m_model.nextRect = RectFromText(t[3]);
    // No change of size is passed, since the rectangles themselves have just been replaced; the
    // bars further down are laid out from them.
    m_model.OnBarResize(0, 0);
    m_timeLine->setGeometry(RectFromText(t[4]));
    Repaint();
    m_rowDown->setGeometry(RectFromText(t[27]));
    m_rowUp->setGeometry(RectFromText(t[26]));
    m_overlayRect = RectFromText(t[5]);
    m_zoomIn->setGeometry(RectFromText(t[28]));
    m_zoomOut->setGeometry(RectFromText(t[29]));
    m_zoomSlider->setGeometry(RectFromText(t[13]));
    ImageSliderStyle slider;
    slider.sliderImage = t[6];
    slider.sliderGrooveDoneRect = t[7];
    slider.sliderGrooveRestRect = t[8];
    slider.sliderHandleRect = t[9];
    slider.sliderHandleHoverRect = t[10];
    slider.sliderHandlePressedRect = t[11];
    slider.sliderHandleDisabledRect = t[12];
    m_zoomSlider->SetSkin(&slider);
    // The scroll bar lies directly under the time bar. A QRect's bottom row belongs to it, so top
    // + 20 makes 21 rows: a bar at y 10 with height 40 puts it on rows 50 to 70.
    QRect bar = m_model.barRect.translated(0, m_model.barRect.height());
    bar.setBottom(bar.top() + 20);
    m_scrollBar->setGeometry(bar);
    // The bars are still connected here, so a scroll bar standing above 0 reports its fall to 0
    // and the current mode's scroll goes back to the start. OnPropertyChanged sets the real range
    // at the end.
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setPageStep(m_model.barRect.width());
    m_scrollBar->setSingleStep(m_model.barRect.width() / 10);
    OnPropertyChanged();
}

void CSFQTPlayProgressPanel::SetImageSkin(const ImagePlayProgressStyle* skin)
{
    if (!skin) return;
    const SFWString* t = skin->texts;
    auto skinButton = [](CSFQTButton* button, const SFWString& a, const SFWString& b, const SFWString& c,
                         const SFWString& d) {
        ImageButtonStyle style = ButtonSkin(a, b, c, d);
        button->SetSkin(&style);
    };
    skinButton(m_rowUp, t[24], t[25], t[26], t[28]);
    skinButton(m_rowDown, t[29], t[30], t[31], t[33]);
    skinButton(m_zoomIn, t[35], t[35], t[35], t[35]);
    skinButton(m_zoomOut, t[37], t[37], t[37], t[37]);
    // Position in this table is the timeline's image index, and the first two are crossed: image 0
    // takes text 44 and image 1 text 43, then 45 to 48 follow in order.
    const int imageTexts[6] = {44, 43, 45, 46, 47, 48};
    for (int i = 0; i < 6; ++i) m_timeLine->Image(i) = QPixmap(SFResourceFile(t[imageTexts[i]].c_str()));
    m_overlay = QPixmap(SFResourceFile(t[49].c_str()));
}

void CSFQTPlayProgressPanel::SetSyncMode(bool on)
{
    m_model.syncMode = on;
    Repaint();
}

void CSFQTPlayProgressPanel::SetCutMode(bool on) { m_model.cutMode = on; }

void CSFQTPlayProgressPanel::ScrollToTime(int time)
{
    m_model.ScrollToTime(time);
    // The model has moved its scroll by itself, so the scroll bar has to be brought after it.
    OnPropertyChanged();
    Repaint();
}

// Held back during a press for the same reason as SetPosition.
void CSFQTPlayProgressPanel::SetCutPosition(unsigned int which, double time)
{
    if (m_pressed) return;
    if (m_model.SetCutPosition(which, time)) Repaint();
}

void CSFQTPlayProgressPanel::OnSBDown() { ScrollDown(); }

void CSFQTPlayProgressPanel::OnSBUp() { ScrollUp(); }

// The slider's value is the day zoom: zooming in raises it (a shorter span).
void CSFQTPlayProgressPanel::OnBtnZoomIn() { m_zoomSlider->SetPos(m_zoomSlider->GetPos() + 1); }

// Moves only the slider; its valueChanged signal leads to OnZoomerValueChanged, which does the
// zooming.
void CSFQTPlayProgressPanel::OnBtnZoomOut() { m_zoomSlider->SetPos(m_zoomSlider->GetPos() - 1); }

void CSFQTPlayProgressPanel::OnHorizontalBarValueChanged(int nVal)
{
    // Each mode keeps its own scroll, so switching modes does not lose the place in the other one.
    if (m_model.recordMode)
        m_model.recordScroll = nVal;
    else
        m_model.dayScroll = nVal;
    Repaint();
}

void CSFQTPlayProgressPanel::OnZoomerValueChanged(int nVal)
{
    m_zoomValue = nVal;
    PlayProgressModel& m = m_model;
    const int w = m.visibleWidth;
    // The anchor is the x in the visible part that the zoom is built around: the middle, unless a
    // play position can be seen.
    int anchor = w / 2;
    if (!m.recordMode) {
        // A highlighted channel counts only while one of the rows shows it; one scrolled out of
        // sight leaves the anchor in the middle.
        const bool shown = m.highlight != -1 && std::find(std::begin(m.rows), std::end(m.rows), m.highlight) != std::end(m.rows);
        if (shown && (m.syncMode || m.HasPosition(m.highlight))) {
            const int position = m.syncMode ? m.syncPosition : m.GetPosition(m.highlight);
            // Turns a place on the whole day bar into one in the visible part. With w 800, a
            // position at 1200 and a scroll of 900 give anchor 300; with a scroll of 100 it lies
            // at 1100, out of view, and the anchor stays 400.
            const int x = m.XAtTime(position) - m.dayScroll;
            if (0 < x && x < w) anchor = x;
        }
    } else {
        // Without a position in the record channel nothing is zoomed; only m_zoomValue has taken
        // the new level.
        if (!m.HasPosition(m.recordChannel)) return;
        const int x = m.XAtTime(m.GetPosition(m.recordChannel)) - m.recordScroll;
        if (0 < x && x < w) anchor = x;
    }
    m.ZoomAt(nVal, anchor);
    OnPropertyChanged();
    Repaint();
}

void CSFQTPlayProgressPanel::OnPropertyChanged()
{
    // Setting the bars makes them report changes, which would come back as user input and zoom or
    // scroll the model again. Every path from here has to reach ConnectBars, or the bars stop
    // working.
    DisconnectBars();
    const PlayProgressModel& m = m_model;
    if (!m.recordMode) {
        m_zoomSlider->SetRange(1, 100, 0);
        m_zoomSlider->SetPos(m.dayZoom);
        // The range goes first, because setValue clamps to the range in force. A day 2400 pixels
        // wide with 800 visible scrolls from 0 to 1600; a day narrower than the view gives 0.
        m_scrollBar->setRange(0, qMax(0, m.dayWidth - m.visibleWidth));
        m_scrollBar->setValue(m.dayScroll);
    } else {
        m_zoomSlider->SetRange(0, m.recordZoomMax, 0);
        m_zoomSlider->SetPos(1);
        m_scrollBar->setRange(0, qMax(0, m.recordWidth - m.visibleWidth));
        m_scrollBar->setValue(m.recordScroll);
    }
    ConnectBars();
}

void CSFQTPlayProgressPanel::OnTimer()
{
    if (m_model.recordMode && m_model.HasPosition(0)) {
        int start = 0, end = 0;
        m_model.SegmentSpan(m_model.GetChannel(0), 0, start, end);
        // A reference, so the step below changes the model's own position. In a segment from 10 to
        // 15, 15 becomes 16, passes the end and starts again at 10.
        int& position = m_model.positions[0];
        if (++position > end) position = start;
    }
    Repaint();
}

void CSFQTPlayProgressPanel::OnHighlightChannelChanged(int nChannel)
{
    if (m_pEventSink) m_pEventSink->OnSetHighlight(static_cast<unsigned>(m_controlId), nChannel);
}

// Starts the hold that SetPosition, SetPositionOffset and SetCutPosition respect. The channel is
// kept after release but is read only while m_pressed is set.
void CSFQTPlayProgressPanel::OnMousePress(int nChannelId)
{
    m_pressed = 1;
    m_pressedChannel = nChannelId;
}

void CSFQTPlayProgressPanel::OnMouseRelease(int) { m_pressed = 0; }

void CSFQTPlayProgressPanel::OnMouseOver(int nChannelId, QPoint ptGlobal, int nTime)
{
    if (m_pEventSink)
        m_pEventSink->OnMouseOverChannel(static_cast<unsigned>(m_controlId), nChannelId, POINT{ptGlobal.x(), ptGlobal.y()},
                                         nTime);
}

// Passes the user's move on without touching the model, and turns the left or right flag into the
// sink's constant.
void CSFQTPlayProgressPanel::OnPositionChanged(int nChannelId, int nRecordID, int nPos, bool bCutLeft, bool bMove)
{
    if (m_pEventSink)
        m_pEventSink->OnPositionChanged(static_cast<unsigned>(m_controlId), nChannelId, nRecordID, nPos,
                                        bCutLeft ? VIDEOCUT_LEFT : VIDEOCUT_RIGHT, bMove);
}

void CSFQTPlayProgressPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_background.isNull()) painter.drawPixmap(rect(), m_background);
    if (!m_overlay.isNull()) painter.drawPixmap(m_overlayRect, m_overlay);
    // Ended before the base class runs, since a widget may have only one active painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}

void CSFQTPlayProgressPanel::resizeEvent(QResizeEvent* event)
{
    // The first resize has no old size: the skin rectangles already fit it.
    if (event->oldSize().isValid() && event->size().width() > m_model.labelRect.width()) {
        const QSize old = event->oldSize();
        const int dw = event->size().width() - old.width();
        const int dh = event->size().height() - old.height();
        // Runs before the scroll bar is placed below, because that reads the new width from
        // barRect.
        m_model.OnBarResize(dw, dh);
        // The row buttons move by the full change and so keep their distance to the right and
        // bottom edges. From 800 by 200 to 900 by 230 they shift by (100, 30), while the timeline
        // grows by the same amounts.
        m_rowDown->move(m_rowDown->pos() + QPoint(dw, dh));
        m_rowUp->move(m_rowUp->pos() + QPoint(dw, dh));
        m_timeLine->resize(m_timeLine->width() + dw, m_timeLine->height() + dh);
        m_scrollBar->setGeometry(m_scrollBar->x(), m_scrollBar->y() + dh, m_model.barRect.width(), m_scrollBar->height());
    }
    QWidget::resizeEvent(event);
}

void CSFQTPlayProgressPanel::leaveEvent(QEvent*)
{
    if (m_pEventSink) m_pEventSink->PPP_OnMouseLeave(static_cast<unsigned>(m_controlId));
}
