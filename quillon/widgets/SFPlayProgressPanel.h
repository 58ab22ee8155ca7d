#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include <list>
#include <map>
#include <string>

// Layout skin of the play progress panel: two numbers the panel does not
// read, then texts by position (rectangles as "x,y,w,h", slider images).
struct PlayProgressLayoutStyle {
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    SFWString texts[30];
};

// Image skin of the play progress panel: image names by position.
struct ImagePlayProgressStyle {
    SFWString texts[50];
};

// One recording of a channel.
struct PlayRecordSegment {
    int32_t recordId = 0;
    int32_t startTime = 0;  // seconds since 1970 UTC
    int32_t endTime = 0;
    uint32_t recordType = 0;
};

// A channel row of the panel.
struct PlayChannelInfo {
    struct Item {
        int32_t a = 0;
        int32_t b = 0;
        int32_t c = 0;
    };
    int32_t channelId = 0;
    std::u16string name;
    std::list<PlayRecordSegment> records;
    std::list<Item> items;
};

class IPlayProgressEvent {
public:
    virtual void OnPositionChanged(unsigned int id, int channel, int recordId, int position, VIDEOCUT_TYPE cut, bool move) {}
    virtual void OnSetHighlight(unsigned int id, int channel) {}
    virtual void OnMouseOverChannel(unsigned int id, int channel, POINT point, int time) {}
    virtual void PPP_OnMouseLeave(unsigned int id) {}
};

class CSFPlayProgressPanel {
public:
    explicit CSFPlayProgressPanel(IPlayProgressEvent* sink) : m_pEventSink(sink) {}
    CSFPlayProgressPanel(const CSFPlayProgressPanel&) = default;
    CSFPlayProgressPanel& operator=(const CSFPlayProgressPanel&) = default;
    virtual ~CSFPlayProgressPanel()
    {
        for (auto& entry : m_mapChannels) delete entry.second;
        m_mapChannels.clear();
    }

    virtual void AddChannel(const PlayChannelInfo* channel) {}
    virtual void RemoveAllChannels() {}
    virtual void RemoveChannel(int channel) {}
    virtual PlayChannelInfo* GetChannel(int channel) { return nullptr; }
    virtual void SetBackground(const char16_t* image) {}
    virtual void Reserved1(int32_t, int32_t, int32_t, int32_t, int32_t) {}
    virtual void Reserved2(int32_t, int32_t, int32_t, int32_t, int32_t) {}
    virtual void Reserved3() {}
    virtual void SetZoom(int level) {}
    virtual void Reserved4(int32_t, int32_t) {}
    virtual void Reserved5(int32_t) {}
    virtual void SetRecordTypeMask(unsigned int mask) {}
    virtual int Create(int32_t, int32_t, int32_t, const RECT* rect, void* parent, unsigned int id) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(const RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void SetPosition(int channel, int time) {}
    virtual int GetPosition(int channel) { return 0; }
    virtual void SetPositionOffset(int channel, int offset) {}
    virtual void SetHighlightChannel(int channel) {}
    virtual void SetRecordMode(int channel, bool recordMode) {}
    virtual void ScrollDown() {}
    virtual void ScrollUp() {}
    virtual void SetSkin(const PlayProgressLayoutStyle* skin, int unused) {}
    virtual void SetImageSkin(const ImagePlayProgressStyle* skin) {}
    virtual void SetSyncMode(bool on) {}
    virtual void SetCutMode(bool on) {}
    virtual void ScrollToTime(int time) {}
    virtual void SetCutPosition(unsigned int which, double time) {}
    virtual void Reserved6(int32_t) {}
    IPlayProgressEvent* GetEventSink() const { return m_pEventSink; }

protected:
    IPlayProgressEvent* m_pEventSink = nullptr;
    // Channels by id, owned by the facade.
    std::map<int32_t, PlayChannelInfo*> m_mapChannels;
};

CSFPlayProgressPanel* CreateSFPlayProgressPanel(IPlayProgressEvent* sink);
void DestroySFPlayProgressPanel(CSFPlayProgressPanel* facade);
