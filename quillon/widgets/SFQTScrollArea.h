/*
 * Declares a scroll area that callers drive through the CSFScrollArea interface while Qt sees a
 * QScrollArea. The position is also the Qt property CurValue, so a property animation can write it
 * through SetCurValue. Wheel permission is a stored flag, and the content widget is handed out as
 * an untyped pointer.
 */
#pragma once
// Vertically scrolling area behind CSFScrollArea; pages put their widgets into
// its content widget (GetUIWnd) and hear of every position change.
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>

#include "widgets/SFScrollArea.h"

class QPropertyAnimation;

// QScrollArea has to stay the first base, because Qt's meta-object compiler requires the QObject
// side to come first.
class CSFQTScrollArea : public QScrollArea, public CSFScrollArea {
    Q_OBJECT
    Q_PROPERTY(int CurValue READ GetCurValue WRITE SetCurValue)
public:
    explicit CSFQTScrollArea(ISFScrollAreaEvent* sink, QWidget* parent = nullptr);
    ~CSFQTScrollArea() override;

    int Create(DWORD style, const RECT& rect, unsigned int width, unsigned int height, void* parent,
               unsigned int id) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetTooltipEnable(int) override {}
    void SetToolTipText(const char16_t* text) override;
    // Qt reports a shown widget as not visible while one of its parents is hidden.
    int IsWindowVisible() override { return isVisible() ? 1 : 0; }
    int IsWindow() override { return 1; }
    void SetEnabled(int enable) override { setEnabled(enable != 0); }
    // The pointer leaves as a QWidget*, so cast it back to exactly that type.
    void* GetUIWnd() override { return m_pContent; }
    void SetSkin(ScrollAreaStyle* skin) override;
    void SetEnableScrollBar(int on) override;
    void ResizeScrollArea(unsigned int width, unsigned int height) override;
    void SetRange(int min, int max, int step) override;
    void SetUPNextValue() override;
    void SetDownNextValue() override;
    void SrollToTop(int) override;
    void SetValue(int value, bool animate) override;
    void SetEnableWheel(int on) override { m_nWheelEnabled = on; }

    int GetCurValue() const;
    void SetCurValue(int value);
    // Null once the animation object has been destroyed, since QPointer clears itself.
    QPropertyAnimation* GetAnimation() const { return m_pAnimation; }

private slots:
    void OnVerPosBarChanged(int nPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    unsigned int m_nID = 0;
    QWidget* m_pContent;
    QString m_strBackground;
    int m_nStep = 0;
    QPointer<QPropertyAnimation> m_pAnimation;
    int m_nWheelEnabled = 1;
};
