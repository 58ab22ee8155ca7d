/*
 * Lets a page arrange video panes, by rows and columns or by a layout text, and feed them frames.
 * A pane is addressed by index or by id: GetSubWinID and GetSubWinIndexFromID translate between
 * the two, and several events carry both. Frames go in through RenderSubWin, while clicks, focus
 * moves and layout changes come back through the sink. The base bodies are inert, and a derived
 * class supplies the behaviour.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFVideoWindowEvent {
public:
    // Lets a sink be deleted through a pointer to this interface. The facade does not delete it.
    virtual ~ISFVideoWindowEvent() = default;
    virtual void OnLayoutChanged() {}
    virtual void OnBnClickedVideoClose(int index, int id) {}
    virtual void OnBnClickedVideoSnap(int index, int id) {}
    virtual void OnBnClickedVideoRecord(int index, int id, int checked) {}
    virtual void OnBnClickedVideoProperty(int index, int id) {}
    virtual void OnFocusWndChanged(int newId, int oldId) {}
    virtual void OnSubWndExchanged(int first, int second) {}
    virtual void OnSubWinZoom(int index, int id, int zoomed) {}
    virtual void OnSubWinOccupyRoom(int index, int id, int occupied) {}
    virtual void OnSubWinBoundChanged(int id) {}
    virtual void VideoWidow_OnLButtonDown(int index, int id, POINT& point) {}
    virtual void VideoWidow_OnLButtonUp(int index, int id, POINT& point) {}
};

class CSFVideoWindow {
public:
    explicit CSFVideoWindow(ISFVideoWindowEvent* sink) : m_pEventSink(sink) {}
    CSFVideoWindow(const CSFVideoWindow&) = default;
    CSFVideoWindow& operator=(const CSFVideoWindow&) = default;
    virtual ~CSFVideoWindow() = default;

    virtual int Create(const char16_t* title, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual int SetSkin(ImageVideoWindowStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    // PlaceLTRB and PlaceXYWH use this form, so the size arrives as a size: PlaceLTRB(control, 10,
    // 20, 110, 70) calls it with 10, 20, 100, 50.
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void* GetLayoutOverView(int width, int height, DWORD background, DWORD foreground) { return nullptr; }
    virtual int GetLayoutOverView(void* target, int width, int height, DWORD background, DWORD foreground) { return 0; }
    virtual VIDEOWINDOWMODE GetVideoWindowMode() { return VIDEOWINDOWMODE_GRID; }
    virtual int SetRows(int rows) { return 0; }
    virtual int SetColumns(int columns) { return 0; }
    virtual void SetSubWinProportion(int x, int y) {}
    virtual int SetLayout(const char* layout) { return 0; }
    // size bounds what may be written to buffer. This body writes nothing and returns 0, so the
    // buffer holds no layout text after it.
    virtual int GetLayout(char* buffer, int size) { return 0; }
    virtual int SetDefaultLayout(DEFAULT_LAYOUT layout) { return 0; }
    virtual HWND GetSubWinHandle(int index) { return nullptr; }
    virtual int GetCurrentSubWinIndex() { return -1; }
    virtual int GetSubWinID(int index) { return -1; }
    // The lookups for index and id answer -1 here instead of 0, because 0 could be taken for a
    // real pane. Test for a negative result before passing it to another call.
    virtual int GetSubWinIndexFromID(int id) { return -1; }
    virtual int GetCurrentSubWinCount() { return 0; }
    virtual void SetSubWinVideo(int index, int on) {}
    virtual void SetSubWinVideoByID(int id, int on) {}
    virtual void SetDragMode(int mode) {}
    virtual void SetFrameZoomMode(int mode) {}
    virtual int IsEnableFrameZoom() { return 0; }
    virtual void SetDrawOSDHandle(int index, void* handle) {}
    virtual void GetFrameOSDRect(RECT& rect) {}
    virtual void SetDragSubWinCursor(unsigned int cursor, unsigned int forbidden) {}
    virtual void SetSubWinCtrlsVisible(int visible) {}
    virtual void SetSubWinRecordState(int index, int recording) {}
    virtual void EableSubWinExchange(int enable) {}
    virtual void ResetSubWinSizeToMin(int index) {}
    virtual void ResetSubWinSizeToMinByID(int id) {}
    virtual int SetFocusSubWin(int index) { return 0; }
    virtual void SetActiveCheckMode(int mode) {}
    virtual void SetParent(void* parent) {}
    virtual void SetUpdatesEnabled(int index, bool enable) {}
    virtual void SetFocus(int index) {}
    // length is the byte size of data, so that a short frame can be refused.
    virtual int RenderSubWin(int index, BYTE* data, int length, RENDER_DATA_TYPE type, int width, int height) { return 0; }

    // The default pane layout texts (400 by 300 reference); null outside 0 to 9.
    static const char* GetDefaultLayout(DEFAULT_LAYOUT layout);
    ISFVideoWindowEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Borrowed from the page: it has to stay alive as long as this facade or a copy of it can
    // report events.
    ISFVideoWindowEvent* m_pEventSink = nullptr;
};

// mode, maxRows and maxColumns are all plain int, so swapped arguments still compile. A
// VIDEOWINDOWMODE value converts to mode without a cast.
CSFVideoWindow* CreateSFVideoWindow(int mode, ISFVideoWindowEvent* sink, int maxRows, int maxColumns);
void DestroySFVideoWindow(CSFVideoWindow* facade);
