#pragma once
// The page: a frameless widget behind every CSFView. Paints a colour or an
// image with an optional frame, masks its corners, routes custom events to its
// controller's message map and, for the list control, lines up cell widgets.
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "widgets/SFView.h"

class CSFQTView : public QWidget, public CSFView {
    Q_OBJECT
public:
    explicit CSFQTView(ISFViewEvent* sink = nullptr);
    ~CSFQTView() override;

    int Create(const char16_t* className, const char16_t* windowName, unsigned long style, const RECT& rect,
               void* parent, unsigned int id) override;
    void ShowWindow(int show) override;
    void SetBackground(const char16_t* image) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void GetViewClientRect(RECT* rect) override;
    void GetViewWindowRect(RECT* rect) override;
    void Screen2Client(POINT* point) override;
    void Screen2Client(RECT* rect) override;
    int isShow() override;
    int isWindow() override;
    int SubclassWindow() override;
    void* UnsubclassWindow() override;
    void SetRoundCornerRadius(unsigned int radius) override;
    void SetBGClr(int colour) override;
    void SetFrameClr(unsigned int colour, int width) override;
    void SetGridLayout(CSFGridLayout* layout) override;
    void SetHBoxLayout(CSFHBoxLayout* layout) override;
    void SetVBoxLayout(CSFVBoxLayout* layout) override;

    // Placement of cell widgets (list control): the view becomes the widget's
    // parent and the widget goes to y = next top at its own size.
    void AddButton(QWidget* widget);
    void AddRadio(QWidget* widget);
    void AddProgress(QWidget* widget);
    void AddCombo(QWidget* widget);
    void AddEdit(QWidget* widget);
    void SetNextTop(int top) { m_nNextTop = top; }
    int GetNextTop() const { return m_nNextTop; }
    void SetFixedButtonLeft(int left) { m_nFixedBtnLeft = left; }
    unsigned int GetViewID() const { return m_nViewID; }
    QColor GetBackgroundColor() const { return m_clrBackground; }

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The view looks the same with and without the focus: taking or losing
    // it redraws nothing, unless a style sheet draws the view.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InstallLayout(void* facade);
    void UpdateOpaque();
    // x after the last widget of a list: its right edge + gap, or first when empty.
    static int NextX(const QList<QWidget*>& list, int first, int gap);

    int m_nNextTop = 0;
    int m_nFixedBtnLeft = 0;
    QColor m_clrBackground = QColor(92, 101, 118);
    QPixmap m_pixBackground;
    int m_nFrameWidth = 0;
    QColor m_clrFrame = QColor(128, 128, 128);
    unsigned int m_nRadius = 0;
    unsigned int m_nViewID = 0;
    QList<QWidget*> m_listButtons;
    QList<QWidget*> m_listRadios;
    QList<QWidget*> m_listProgress;
    QList<QWidget*> m_listCombos;
    QList<QWidget*> m_listEdits;
    QList<QWidget*> m_listEditsAfterCombo;
};
