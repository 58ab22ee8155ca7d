// Multi-pane video window: panes placed after a pane layout, pane controls
// over the pane under the pointer, focus, exchange and zoom with the mouse,
// and a layout editor in which borders are joined and split by clicking.
#pragma once

#include "widgets/QTVideoWindowLayout.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFVideoWindow.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QRegion>
#include <QVector>
#include <QWidget>

// Pointers are enough for these types here, so code that uses a returned button, radio box or pane
// has to include its header itself.
class CSFQTButton;
class CSFQTRadioBox;
class CSFQTVideoWindowSubWnd;

// QWidget stands first because Qt's moc wants the QObject base at the head of the list. Q_OBJECT
// also matters to the play widgets, which find this window with qobject_cast from two parents
// below. They keep no copy of the zoom limits, modes or no-video image but read them through the
// getters, so a changed value counts from their next event or paint.
class CSFQTVideoWindow : public QWidget, public CSFVideoWindow, public ISFRadioBoxEvent
{
    Q_OBJECT

public:
    CSFQTVideoWindow(int mode, ISFVideoWindowEvent* sink, int maxRows, int maxColumns);
    ~CSFQTVideoWindow() override;

    int Create(const char16_t* title, const RECT& rect, void* parent, unsigned int id) override;
    int SetSkin(ImageVideoWindowStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void* GetLayoutOverView(int width, int height, DWORD background, DWORD foreground) override;
    int GetLayoutOverView(void* target, int width, int height, DWORD background, DWORD foreground) override;
    VIDEOWINDOWMODE GetVideoWindowMode() override;
    int SetRows(int rows) override;
    int SetColumns(int columns) override;
    void SetSubWinProportion(int width, int height) override;
    int SetLayout(const char* layout) override;
    int GetLayout(char* buffer, int size) override;
    int SetDefaultLayout(DEFAULT_LAYOUT layout) override;
    HWND GetSubWinHandle(int index) override;
    int GetCurrentSubWinIndex() override;
    int GetSubWinID(int index) override;
    int GetSubWinIndexFromID(int id) override;
    int GetCurrentSubWinCount() override;
    void SetSubWinVideo(int index, int on) override;
    void SetSubWinVideoByID(int id, int on) override;
    void SetDragMode(int mode) override;
    void SetFrameZoomMode(int mode) override;
    int IsEnableFrameZoom() override;
    void SetDrawOSDHandle(int index, void* handle) override;
    void GetFrameOSDRect(RECT& rect) override;
    void SetDragSubWinCursor(unsigned int cursor, unsigned int forbidden) override;
    void SetSubWinCtrlsVisible(int visible) override;
    void SetSubWinRecordState(int id, int state) override;
    void EableSubWinExchange(int enable) override;
    void ResetSubWinSizeToMin(int index) override;
    void ResetSubWinSizeToMinByID(int id) override;
    int SetFocusSubWin(int id) override;
    void SetActiveCheckMode(int mode) override;
    // Takes a pane index. QWidget's own setUpdatesEnabled, spelled with a small s, is a different
    // method and switches the whole window.
    void SetUpdatesEnabled(int index, bool enable) override;
    // Differs from QWidget::setFocus by its capital and its index, so the wrong case still names a
    // real Qt method.
    void SetFocus(int index) override;
    int RenderSubWin(int id, BYTE* data, int length, RENDER_DATA_TYPE type, int width, int height) override;

    void RADIO_OnClicked(int checked, int controlId, POINT point) override;

    // Takes over another layout and places the panes after it.
    void ApplyLayout(const CQTVideoWindowLayout& other);

    // Read by the play widgets and by tests.
    int MaxZoomWidth() const { return m_maxZoomWidth; }
    int MaxZoomHeight() const { return m_maxZoomHeight; }
    // A play widget moves its picture with the left button only while this is 1 and
    // FrameZoomMode() is not 1.
    int DragMode() const { return m_dragMode; }
    int FrameZoomMode() const { return m_frameZoomMode; }
    // May be null. A play widget without video then paints its background colour alone.
    const QPixmap* NoVideoImage() const { return m_noVideoImage; }
    const CQTVideoWindowLayout& Layout() const { return m_layout; }
    // Gives nullptr for an index that has no pane, so test the result before using it.
    CSFQTVideoWindowSubWnd* PaneAt(int index) const { return m_paneWidgets.value(index, nullptr); }
    int CurrentIndex() const { return m_currentIndex; }
    int ControlId() const { return m_controlId; }
    CSFQTButton* CloseButton() const { return m_closeButton; }
    CSFQTButton* SnapButton() const { return m_snapButton; }
    CSFQTButton* PropertyButton() const { return m_propertyButton; }
    CSFQTRadioBox* RecordBox() const { return m_recordBox; }
    const QMap<int, int>& RecordStates() const { return m_recordStates; }
    QColor BackgroundColor() const { return m_backgroundColor; }
    // The skin's six colours in its order: background, border, selected border,
    // hidden border, selected hidden border, focus.
    QVector<QColor> SkinColors() const
    {
        // Callers tell the colours apart by position alone, so a new colour belongs at the end.
        return {m_backgroundColor,           m_borderColor, m_selectedBorderColor, m_hiddenBorderColor,
                m_selectedHiddenBorderColor, m_focusColor};
    }
    int BorderWidth() const { return m_borderWidth; }
    int HiddenBorderWidth() const { return m_hiddenBorderWidth; }
    QSize ButtonSize() const { return m_buttonSize; }

signals:
    void LayoutChanged();

public slots:
    void OnBnClickedVideoClose();
    void OnBnClickedVideoSnap();
    void OnBnClickedVideoProperty();
    void CastLayoutChangedEvent();

protected:
    // Qt calls this only for objects on which the window was installed as filter; returning true
    // keeps the event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press on a play widget can arrive here as well: that widget's handler ends in QWidget's,
    // which ignores the event, and Qt then offers it to the pane and to this window with the
    // position mapped to the receiver.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Over a pane whose video is on, the play widget has already run ZoomPicture when the same
    // wheel event gets here.
    void wheelEvent(QWheelEvent* event) override;
    // Qt does not send this when the pointer only moves from the window onto one of its child
    // widgets.
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Upper bound taken from the constructor's limits, not from the current layout: limits of 4
    // and 5 give 20.
    int PaneWidgetCount() const { return m_maxRows * m_maxColumns; }
    // Position of the first visible pane whose rectangle holds the point (-1 for
    // none, with the pane at the highest position).
    int PaneUnder(QPoint point, CSFQTVideoWindowSubWnd** pane) const;
    int PaneIndexForControl(QWidget* control, CSFQTVideoWindowSubWnd** pane) const;
    CSFQTVideoWindowSubWnd* PaneById(int id) const;
    void PlacePanes(int oldCount);
    void ClearFullWindow();
    void SetCursorShape(bool closedHand);
    CSFQTButton* MakeButton(ImageButtonStyle& skin, const RECT& rect, unsigned int id);
    QRegion FrameRing(int index) const;

    int m_mode;
    // Holds plain pointers, so removing an entry or clearing the map does not delete the pane
    // widget.
    QMap<int, CSFQTVideoWindowSubWnd*> m_paneWidgets;
    // Members are initialised in the order they are declared. m_maxRows and m_maxColumns have no
    // value yet when this is built, so its initialiser must not use them.
    CQTVideoWindowLayout m_layout{1, 1, QSize(400, 300)};
    int m_maxRows;
    int m_maxColumns;
    int m_pressedIndex = -1;
    int m_currentIndex = 0;
    int m_borderWidth = 2;
    int m_hiddenBorderWidth = 4;
    // With both limits at 0, ZoomStep in the play widget drops each step inwards, so they need
    // real values before panes can be enlarged.
    int m_maxZoomWidth = 0;
    int m_maxZoomHeight = 0;
    int m_controlId = -1;
    // Play widgets read this pointer whenever they paint without video. It must be null or point
    // to a live pixmap each time control returns to the event loop.
    QPixmap* m_noVideoImage = nullptr;
    QColor m_backgroundColor{54, 62, 77};
    QColor m_borderColor{53, 59, 72};
    QColor m_selectedBorderColor{250, 0, 0};
    QColor m_hiddenBorderColor{88, 111, 27};
    QColor m_selectedHiddenBorderColor{0, 250, 0};
    QColor m_focusColor{70, 152, 237};
    CSFQTButton* m_closeButton = nullptr;
    CSFQTButton* m_snapButton = nullptr;
    CSFQTButton* m_propertyButton = nullptr;
    CSFQTRadioBox* m_recordBox = nullptr;
    ImageButtonStyle m_closeSkin;
    ImageButtonStyle m_snapSkin;
    ImageButtonStyle m_propertySkin;
    ImageRadioBox m_recordSkin;
    int m_dragMode = 0;
    int m_leftButtonDown = 0;
    int m_exchangeEnabled = 1;
    int m_frameZoomMode = 0;
    int m_activeCheckMode = 0;
    int m_controlsVisible = 1;
    QRegion m_selectionRegion;
    // Both sides at -1 make an invalid QSize, which isValid() tells apart from a size that was
    // set.
    QSize m_buttonSize{-1, -1};
    QPoint m_pressPoint;
    QPoint m_selectionStart;
    // The right and bottom edges lie one before the left and top, which makes an empty QRect of
    // width and height 0.
    QRect m_frameOsdRect{QPoint(0, 0), QPoint(-1, -1)};
    QMap<int, int> m_recordStates;
    // A plain pointer that is not cleared by itself when the pane is deleted.
    CSFQTVideoWindowSubWnd* m_hoverPane = nullptr;
};
