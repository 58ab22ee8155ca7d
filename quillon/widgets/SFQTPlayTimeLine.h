// The time line inside the play progress panel: draws the channel rows, the
// ruler, the recordings, the position markers, the day buttons and the cut
// range, and turns the mouse into position, highlight and cut changes.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class CSFQTPlayProgressPanel;
class PlayProgressModel;
class QPainter;

class SFQtPlayProgressPanel : public QWidget
{
    Q_OBJECT

public:
    SFQtPlayProgressPanel(PlayProgressModel& model, CSFQTPlayProgressPanel& panel);

    // 0, 1 kept, not drawn; 2 to 5 the previous and next day buttons,
    // unavailable and available.
    QPixmap& Image(int index) { return m_images[index]; }

signals:
    void PropertyChanged();
    void HighlightChannelChanged(int nChannel);
    void MousePress(int nChannelId);
    void MouseRelease(int nChannelId);
    void MouseOver(int nChannelId, QPoint ptGlobal, int nTime);
    void PositionChanged(int nChannelId, int nRecordID, int nPos, bool bCutLeft, bool bMove);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveCutMark(QPoint point, bool moving);
    int TopRowDayStart() const;
    void PaintRecordMode(QPainter& painter);
    void PaintDayMode(QPainter& painter);
    void PaintRuler(QPainter& painter);

    bool m_dragging = false;
    int m_pressedRow = -1;
    PlayProgressModel& m_model;
    CSFQTPlayProgressPanel& m_panel;
    QPixmap m_images[6];
};
