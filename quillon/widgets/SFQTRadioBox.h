// Image radio box: an image at the left with its caption beside it; toggles on
// every click and leaves exclusivity to the page.
#pragma once

#include "widgets/SFRadioBox.h"

#include <QColor>
#include <QFont>
#include "widgets/SFQTControlHelper.h"

#include <QPixmap>
#include <QPointer>
#include <QRadioButton>

class QPropertyAnimation;

// Joins Qt's button to the CSFRadioBox interface that callers use. The picTransparence property
// exposes the opacity to Qt's animation system by name, so that name and its float type must match
// whatever animates it.
class CSFQTRadioBox : public QRadioButton, public CSFRadioBox
{
    Q_OBJECT
    Q_PROPERTY(float picTransparence READ picTransparence WRITE setPicTransparence)

public:
    explicit CSFQTRadioBox(ISFRadioBoxEvent* sink);
    ~CSFQTRadioBox() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageRadioBox* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetCheck(int check) override;
    int GetCheck() override;
    int GetWindowTextW(char16_t* buffer, int capacity) override;
    void SetWindowTextW(const char16_t* text) override;
    void SetBoldHeavy(int bold) override;
    void SetTextColor(COLORREF colour) override;
    void SetTextColorEx(COLORREF checked, COLORREF unchecked) override;
    void SetTextOffset(int offset) override;
    int TextOffset() const { return m_textOffset; }
    void SetTextSize(int pointSize) override;
    void SetTextAlign(unsigned long flags) override;
    void GetRadioClientRect(RECT* out) override;
    void GetRadioWindowRect(RECT* out) override;
    void SetImageInfo(void*, void*) override;
    void SetBkColor(COLORREF checked, COLORREF unchecked) override;
    void SetBkRect(bool whole) override;
    void SetTooltipEnable(int) override;
    void SetToolTipText(const char16_t* text) override;
    int IsWindowVisible() override;
    int IsWindow() override;
    int IsEnabled() override;
    void SetEnabled(int enable) override;
    void EnableAnimation(int enable) override;
    void SetExpendBGImge(int tile) override;
    void SetIconAlign(unsigned long align) override;
    void EnableWindow(int enable) override;
    void SetTextMove(int x, int y) override;

    int GetCtrlID() const { return m_id; }
    // Between an event and the paint it asked for, this is the handler's value; paintEvent then
    // replaces it according to the enabling and the check.
    int VisualState() const { return m_state; }
    float picTransparence() const { return m_opacity; }
    void setPicTransparence(float value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnClicked(bool checked, QPoint position);
    void OnAnimationPicTransFinished();

private:
    ISFRadioBoxEvent* Sink() const;
    void StartPulse();

    // 0 is normal, 1 hovered, 2 pressed or checked, 3 disabled. It indexes the picture tables in
    // paintEvent.
    int m_state = 0;
    // The check that GetCheck, the sink and the picture go by; it is held apart from Qt's
    // isChecked().
    bool m_checked = false;
    bool m_wholeBackground = true;
    QFont m_font;
    // A default QColor is invalid, and paintEvent then fills no background; this holds until
    // SetBkColor gives a colour.
    QColor m_bgChecked;
    QColor m_bgUnchecked;
    QColor m_textChecked{Qt::black};
    QColor m_textUnchecked{Qt::black};
    int m_textOffset = 0;
    // 0 means the size already in m_font.
    int m_pointSize = 0;
    // Stays -1 until Create sets the id that is sent with clicks.
    int m_id = -1;
    int m_textFlags = Qt::AlignCenter | Qt::TextSingleLine;
    int m_iconAlign = 0;
    // Indexed by the SFCheckImage enumerators. An entry left null makes that state fall back to
    // Qt's own drawing.
    QPixmap m_images[SFCheckImage::Count];
    // With both moves at 0 the caption sits beside the picture; if either is set, it is placed
    // from the picture's lower right corner.
    int m_moveX = 0;
    int m_moveY = 0;
    // Turns null by itself when the animation is deleted.
    QPointer<QPropertyAnimation> m_animation;
    float m_opacity = 1.0f;
    int m_animate = 0;
    // Only the value 1 repeats the picture; any other draws it once.
    int m_tile = 0;
};
