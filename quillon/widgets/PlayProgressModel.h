// State of the play progress panel: channels on four rows, each channel's play
// position and recording days, the day and record views with zoom and scroll,
// the synchronous position, the cut marks, and the conversions between times,
// percentages and x offsets on the bar.
#pragma once

#include <QRect>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "widgets/SFPlayProgressPanel.h"

// A local calendar date.
struct PlayDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator<(const PlayDate& o) const
    {
        if (year != o.year) return year < o.year;
        if (month != o.month) return month < o.month;
        return day < o.day;
    }
    bool operator==(const PlayDate& o) const { return year == o.year && month == o.month && day == o.day; }
    bool operator!=(const PlayDate& o) const { return !(*this == o); }
};

// A channel's recordings by the days they touch.
struct ChannelDayIndex {
    PlayDate currentDay;
    std::map<PlayDate, std::vector<const PlayRecordSegment*>> days;
};

class PlayProgressModel
{
public:
    explicit PlayProgressModel(std::map<int32_t, PlayChannelInfo*>& table);

    // Calendar helpers (local time).
    static PlayDate DayOf(int time);
    static int SecondsOfDay(int time);
    static int DayStart(const PlayDate& date);

    // Channel table and rows.
    void AddChannel(const PlayChannelInfo& info);
    void RemoveChannel(int id);
    void RemoveAllChannels();
    PlayChannelInfo* GetChannel(int id) const;
    void UpdateVisibleRows();
    void ScrollRows(int delta);
    int RowChannel(int row) const { return row >= 0 && row < 4 ? rows[row] : -1; }

    // Positions; the setters tell whether the view must be repainted.
    bool SetPosition(int id, int time);
    int GetPosition(int id) const;
    bool HasPosition(int id) const { return positions.count(id) != 0; }
    bool SetPositionOffset(int id, int offset);
    void SetHighlightChannel(int id);
    void SetRecordMode(int id, bool on);
    bool SetCutPosition(unsigned int which, double time);
    void ScrollToTime(int time);

    // Conversions (x is an offset from the bar's left edge).
    int SegmentSpan(const PlayChannelInfo* channel, int position, int& start, int& end) const;
    int TimeAtX(int x) const;
    int XAtTime(int time) const;
    float PercentAtX(int x) const;
    bool FindRecordAtPercent(int id, float percent, int& recordId, float& inside) const;
    int RowAt(int y) const;

    // Zoom and width.
    void ZoomAt(int level, int anchor);
    void ZoomInStep(int anchor);
    void ZoomOutStep(int anchor);
    void OnBarResize(int widthChange, int heightChange);

    // Days.
    bool HasNextDay(int id) const;
    bool HasPreviousDay(int id) const;
    bool NextDay(int id);
    bool PreviousDay(int id);
    PlayDate DayAtDayIndex(int id) const;
    PlayDate CurrentDay(int id) const;
    void CommonNextDay();
    void CommonPreviousDay();
    void FocusChannel(int id);

    std::map<int32_t, PlayChannelInfo*>& channels;
    int firstRow = -1;
    std::map<int, int> positions;
    std::map<int, ChannelDayIndex> dayIndexes;
    std::map<int, int> dayShifts;
    int dayIndex = 0;
    int rows[4] = {-1, -1, -1, -1};
    int highlight = -1;
    bool syncMode = false;
    unsigned int recordTypeMask = 0xFFFFFFFFu;  // every type until the page narrows it
    bool cutMode = false;
    int cutLeft = 0;
    int cutRight = 0;
    int syncPosition = 0;
    bool recordMode = false;
    int recordChannel = -1;
    int recordZoom = 1;
    int recordZoomMax = 1;
    int recordScroll = 0;
    int recordWidth = 0;
    int dayZoom = 1;
    int dayScroll = 0;
    int dayWidth = 0;
    int visibleWidth = 0;
    bool hasPreviousDay = false;
    bool hasNextDay = false;
    QRect labelRect;
    QRect barRect;
    QRect previousRect;
    QRect nextRect;

private:
    void StepNext(bool touchScroll);
    void StepPrevious(bool touchScroll);
    void ZoomStep(int newZoom, int anchor, bool limit);
};
