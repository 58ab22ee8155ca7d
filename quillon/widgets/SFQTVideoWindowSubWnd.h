// One pane of the video window: holds the play widget and draws the 2-pixel
// frame around it. Choosing, dragging and zooming panes is the window's work.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class CSFQTVideoWindowPlayWnd;

class CSFQTVideoWindowSubWnd : public QWidget
{
public:
    CSFQTVideoWindowSubWnd();
    ~CSFQTVideoWindowSubWnd() override;

    int Create(const char16_t* title, QRect rect, QWidget* parent, int index, int proportionWidth,
               int proportionHeight);
    void MoveTo(QRect rect);
    QRect GetRect() const { return m_rect; }
    void SetBkColor(QColor color);
    void SetVideoOn(int on);
    int IsVideoOn() const { return m_videoOn; }
    void SetFullWindow(int on) { m_fullWindow = on; }
    int IsFullWindow() const { return m_fullWindow; }
    void SetFocus();
    void SetProportion(int width, int height);
    QSize GetProportion() const;
    void SetPlayUpdatesEnabled(bool enable);
    CSFQTVideoWindowPlayWnd* GetPlayWnd() const { return m_playWnd; }
    // The pane's identifier: the position it was made for.
    int Index() const { return m_index; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index = -1;
    CSFQTVideoWindowPlayWnd* m_playWnd = nullptr;
    QRect m_rect;
    QColor m_bkColor{92, 101, 118, 255};
    int m_videoOn = 0;
    int m_fullWindow = 0;
};
