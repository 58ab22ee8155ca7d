// Play progress panel: a multi-channel time line of recordings with row
// paging buttons, a horizontal scroll bar and a zoom slider with buttons.
#pragma once

#include "widgets/PlayProgressModel.h"
#include "widgets/SFPlayProgressPanel.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

class CSFQTButton;
class CSFQTSliderCtrl;
class QScrollBar;
// Despite the near-identical name, this is the time line widget inside the panel, not the panel
// itself; only the prefix tells SFQtPlayProgressPanel from CSFQTPlayProgressPanel.
class SFQtPlayProgressPanel;

// One object in two roles: a widget in Qt's tree and the toolkit-neutral interface its callers
// hold. QWidget has to stay the first base, because moc needs the QObject side first.
class CSFQTPlayProgressPanel : public QWidget, public CSFPlayProgressPanel
{
    Q_OBJECT

public:
    explicit CSFQTPlayProgressPanel(IPlayProgressEvent* sink);
    ~CSFQTPlayProgressPanel() override;

    void AddChannel(const PlayChannelInfo* channel) override;
    void RemoveAllChannels() override;
    void RemoveChannel(int channel) override;
    PlayChannelInfo* GetChannel(int channel) override;
    void SetBackground(const char16_t* image) override;
    void Reserved1(int32_t, int32_t, int32_t, int32_t, int32_t) override;
    void Reserved2(int32_t, int32_t, int32_t, int32_t, int32_t) override;
    void Reserved3() override;
    void SetZoom(int level) override;
    void Reserved4(int32_t, int32_t) override;
    void Reserved5(int32_t) override;
    void SetRecordTypeMask(unsigned int mask) override;
    int Create(int32_t, int32_t, int32_t, const RECT* rect, void* parent, unsigned int id) override;
    void ShowWindow(int show) override;
    void MoveWindow(const RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetPosition(int channel, int time) override;
    int GetPosition(int channel) override;
    void SetPositionOffset(int channel, int offset) override;
    void SetHighlightChannel(int channel) override;
    void SetRecordMode(int channel, bool recordMode) override;
    void ScrollDown() override;
    void ScrollUp() override;
    void SetSkin(const PlayProgressLayoutStyle* skin, int unused) override;
    void SetImageSkin(const ImagePlayProgressStyle* skin) override;
    void SetSyncMode(bool on) override;
    void SetCutMode(bool on) override;
    void ScrollToTime(int time) override;
    void SetCutPosition(unsigned int which, double time) override;
    void Reserved6(int32_t) override;

    // Read by the time line and by tests.
    PlayProgressModel& Model() { return m_model; }
    SFQtPlayProgressPanel* TimeLine() const { return m_timeLine; }
    QScrollBar* ScrollBar() const { return m_scrollBar; }
    CSFQTSliderCtrl* ZoomSlider() const { return m_zoomSlider; }
    CSFQTButton* ZoomInButton() const { return m_zoomIn; }
    CSFQTButton* ZoomOutButton() const { return m_zoomOut; }
    CSFQTButton* RowUpButton() const { return m_rowUp; }
    CSFQTButton* RowDownButton() const { return m_rowDown; }
    // The time line takes the left edge of this rectangle as the start of the channel names in
    // both of its modes, so moving it moves the names.
    QRect OverlayRect() const { return m_overlayRect; }
    int Pressed() const { return m_pressed; }
    int PressedChannel() const { return m_pressedChannel; }
    int ControlId() const { return m_controlId; }

private slots:
    void OnSBDown();
    void OnSBUp();
    void OnBtnZoomIn();
    void OnBtnZoomOut();
    void OnHorizontalBarValueChanged(int nVal);
    // The time line's signal of this name carries no data. It is sent after positions, day,
    // highlight or zoom were written to the model, so the new values are to be read from there.
    void OnPropertyChanged();
    void OnTimer();
    void OnZoomerValueChanged(int nVal);
    void OnHighlightChannelChanged(int nChannel);
    // The time line sends -1 in record mode, where there are no rows to press.
    void OnMousePress(int nChannelId);
    void OnMouseRelease(int nChannelId);
    void OnMouseOver(int nChannelId, QPoint ptGlobal, int nTime);
    // nRecordID is -1 when no recording was found. nPos changes meaning: a time for cut marks and
    // day rows, but a whole percent when a plain record mode drag ends.
    void OnPositionChanged(int nChannelId, int nRecordID, int nPos, bool bCutLeft, bool bMove);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ConnectBars();
    void DisconnectBars();
    void Repaint();

    CSFQTButton* m_rowDown;
    CSFQTButton* m_rowUp;
    QScrollBar* m_scrollBar;
    CSFQTSliderCtrl* m_zoomSlider;
    CSFQTButton* m_zoomIn;
    CSFQTButton* m_zoomOut;
    QPixmap m_background;
    QPixmap m_overlay;
    QRect m_overlayRect;
    int m_controlId = -1;
    // Held by value, so the timer stops when the panel is destroyed.
    QTimer m_timer;
    int m_zoomValue = 1;
    int m_pressed = 0;
    int m_pressedChannel = -1;
    // The state that the time line both draws from and writes to. The time line keeps a reference
    // to a model, not a copy, so the model must outlive its use there.
    PlayProgressModel m_model;
    SFQtPlayProgressPanel* m_timeLine;
};
