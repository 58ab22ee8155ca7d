// Image push button: paints one of five state images with the caption over it.
#pragma once

#include "widgets/SFButton.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <string>

class CsBtnLabel;
class QLabel;
class QPropertyAnimation;

// SFStartOpacityPulse finds the property picTransparence and the slot OnAnimationPicTransFinished
// by their names as text, so renaming either one here still compiles and then fails at run time.
// QPushButton has to stay the first base, because moc expects the QObject class in that place.
class CSFQTButton : public QPushButton, public CSFButton
{
    Q_OBJECT
    Q_PROPERTY(float picTransparence READ picTransparence WRITE setPicTransparence)

public:
    explicit CSFQTButton(ISFButtonEvent* sink);
    ~CSFQTButton() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin(ImageButtonStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void EnableWindow(int enable) override;
    void SetTextColor(COLORREF colour) override;
    void TextAdjust(int, int) override;
    void SetTextOffset(int, int) override;
    void SetTextAlign(unsigned int flags) override;
    void SetTooltipEnable(int) override;
    void SetToolTipText(const char16_t* text) override;
    int GetWindowTextW(char16_t* buffer, int capacity) override;
    void SetWindowTextW(const char16_t* text) override;
    void GetBTNWindowRect(RECT* out) override;
    void EnableAnimation(int enable) override;
    bool IsEnabled() override;
    void SetBtnState(int state) override;
    void SetBoldHeavy(int bold) override;
    void SetTextStyle(int pointSize, int bold) override;
    void SetTextSize(int pixelSize) override;
    int CreateEx(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void MoveWindowEx(RECT* iconRect, RECT* textRect) override;
    void SetBtnIco(ImageButtonStyle* icons) override;
    void SetAutoChange() override;
    void SetCheck(int check) override;
    void SetTextColorEx(COLORREF normal, COLORREF pressed) override;
    int GetCheck() override;

    int GetCtrlID() const { return m_id; }
    // CaptionLabel and IconLabel hand out the fields as they stand, so a caller gets null as long
    // as no label has been made.
    CsBtnLabel* CaptionLabel() const { return m_captionLabel; }
    QLabel* IconLabel() const { return m_iconLabel; }
    int BtnState() const { return m_state; }
    float picTransparence() const { return m_opacity; }
    // The write side of the property: a pulse run by SFStartOpacityPulse calls it with values that
    // go from 1.0 down to 0.5 and back to 1.0 within 300 ms.
    void setPicTransparence(float value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnClicked();
    void OnAnimationPicTransFinished();

private:
    ISFButtonEvent* Sink() const;
    void SetState(int state);
    void StartPulse();
    void ApplyFont(const QFont& font);
    void TakeSheetAhead();

    int m_id = 0;
    // Kept as an int because alignment and text flags are separate Qt enums, and
    // QPainter::drawText takes the mix of both as an int.
    int m_textFlags = Qt::AlignCenter | Qt::TextSingleLine;
    int m_elide = 1;
    int m_state = 2;
    QColor m_textColour{Qt::black};
    QString m_sheetAhead; // given before Create, set by it
    // The picture of a state other than the normal one, decoded when first
    // painted: most buttons are never hovered, pressed or disabled.
    struct StatePicture {
        std::u16string name;
        QPixmap pixmap;
        // True from the start: while no name is set, no file is waiting to be decoded.
        bool decoded = true;
        void Set(const std::u16string& file);
        // Not const, since the first call may have to decode the picture into pixmap.
        const QPixmap& Get();
    };
    StatePicture m_hover;
    StatePicture m_pressed;
    // A plain pixmap without the delay of StatePicture: the normal state is the one a button needs
    // for its first painting.
    QPixmap m_normal;
    StatePicture m_disabled;
    // The animation is a child of the button and can be deleted along with other children;
    // QPointer then turns null, which SFStartOpacityPulse takes as the sign to make a new one.
    QPointer<QPropertyAnimation> m_animation;
    // Fully opaque, the same value a pulse ends on.
    float m_opacity = 1.0f;
    int m_animate = 0;
    QLabel* m_iconLabel = nullptr;
    QPixmap m_icon;
    QPixmap m_iconChecked;
    CsBtnLabel* m_captionLabel = nullptr;
    QColor m_captionNormal{109, 109, 109};
    QColor m_captionPressed{255, 255, 255};
};
