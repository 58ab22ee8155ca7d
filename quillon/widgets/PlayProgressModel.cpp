#include "widgets/PlayProgressModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {
const int kDaySeconds = 86400;
const int kMaxZoom = 100;
const int kNoStart = 2147483647;
}  // namespace

PlayProgressModel::PlayProgressModel(std::map<int32_t, PlayChannelInfo*>& table) : channels(table) {}

PlayDate PlayProgressModel::DayOf(int time)
{
    const time_t t = time;
    struct tm local;
    if (!localtime_r(&t, &local)) return PlayDate();
    return PlayDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int PlayProgressModel::SecondsOfDay(int time)
{
    const time_t t = time;
    struct tm local;
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int PlayProgressModel::DayStart(const PlayDate& date)
{
    struct tm local = {};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_isdst = 0;
    return static_cast<int>(mktime(&local));
}

PlayChannelInfo* PlayProgressModel::GetChannel(int id) const
{
    auto it = channels.find(id);
    return it == channels.end() ? nullptr : it->second;
}

void PlayProgressModel::AddChannel(const PlayChannelInfo& info)
{
    const int id = info.channelId;
    PlayChannelInfo*& stored = channels[id];
    if (!stored) stored = new PlayChannelInfo;
    if (stored != &info) *stored = info;

    ChannelDayIndex index;
    for (const PlayRecordSegment& record : stored->records) {
        const PlayDate first = DayOf(record.startTime);
        index.days[first].push_back(&record);
        const PlayDate last = DayOf(record.endTime);
        if (last != first) index.days[last].push_back(&record);
    }
    int start = 0, end = 0;
    const int length = SegmentSpan(stored, 0, start, end);
    index.currentDay = DayOf(start);
    dayIndexes[id] = index;

    if (!hasPreviousDay) hasPreviousDay = HasPreviousDay(id);
    if (!hasNextDay) hasNextDay = HasNextDay(id);
    if (length > 0) positions[id] = start;
    dayShifts[id] = 0;
    if (highlight == -1) {
        highlight = id;
        FocusChannel(id);
    }
    UpdateVisibleRows();
}

void PlayProgressModel::RemoveChannel(int id)
{
    auto it = channels.find(id);
    if (it != channels.end()) {
        delete it->second;
        channels.erase(it);
    }
    dayIndexes.erase(id);
    dayShifts.erase(id);
    positions.erase(id);
    if (channels.empty()) syncPosition = 0;
    hasPreviousDay = hasNextDay = false;
    for (const auto& entry : channels) {
        if (HasPreviousDay(entry.first)) {
            hasPreviousDay = true;
            break;
        }
    }
    for (const auto& entry : channels) {
        if (HasNextDay(entry.first)) {
            hasNextDay = true;
            break;
        }
    }
    if (highlight == id) highlight = -1;
    int v = 0;
    for (const auto& shift : dayShifts)
        if (shift.second < v && v < dayIndex) v = shift.second;
    dayIndex = v;
    UpdateVisibleRows();
}

void PlayProgressModel::RemoveAllChannels()
{
    std::vector<int> ids;
    for (const auto& entry : channels) ids.push_back(entry.first);
    for (int id : ids) RemoveChannel(id);
}

void PlayProgressModel::UpdateVisibleRows()
{
    std::fill(std::begin(rows), std::end(rows), -1);
    const int count = static_cast<int>(channels.size());
    if (count == 0) {
        firstRow = -1;
        return;
    }
    if (firstRow < 0 || count < 4) firstRow = 0;
    if (firstRow > count - 4 && count >= 4) firstRow = count - 4;
    auto it = channels.begin();
    std::advance(it, firstRow);
    for (int row = 0; row < 4 && it != channels.end(); ++row, ++it) rows[row] = it->first;
}

void PlayProgressModel::ScrollRows(int delta)
{
    firstRow += delta;
    UpdateVisibleRows();
}

int PlayProgressModel::SegmentSpan(const PlayChannelInfo* channel, int position, int& start, int& end) const
{
    start = kNoStart;
    end = 0;
    if (!channel) return 0;
    if (position == 0) {
        for (const PlayRecordSegment& record : channel->records) {
            start = std::min(start, record.startTime);
            end = std::max(end, record.endTime);
        }
    } else {
        for (const PlayRecordSegment& record : channel->records) {
            if (record.startTime < position && position < record.endTime) {
                start = record.startTime;
                end = record.endTime;
                break;
            }
        }
    }
    return static_cast<int>(static_cast<int64_t>(end) - start);
}

bool PlayProgressModel::SetPosition(int id, int time)
{
    if (id == -1) {
        syncPosition = time;
        return true;
    }
    const PlayChannelInfo* channel = GetChannel(id);
    if (!channel) return false;
    int start = 0, end = 0;
    SegmentSpan(channel, 0, start, end);
    if (static_cast<int64_t>(start) - 10 <= time && time <= static_cast<int64_t>(end) + 10) {
        positions[id] = time;
        return true;
    }
    return false;
}

int PlayProgressModel::GetPosition(int id) const
{
    if (id == -1) return syncPosition;
    auto it = positions.find(id);
    return it == positions.end() ? 0 : it->second;
}

bool PlayProgressModel::SetPositionOffset(int id, int offset)
{
    const PlayChannelInfo* channel = GetChannel(id);
    if (!channel) return false;
    int start = 0, end = 0;
    SegmentSpan(channel, 0, start, end);
    const int64_t t = static_cast<int64_t>(start) + offset;
    if (t <= end && offset >= 0) {
        positions[id] = static_cast<int>(t);
        return true;
    }
    return false;
}

void PlayProgressModel::SetHighlightChannel(int id)
{
    if (!GetChannel(id)) {
        highlight = -1;
        FocusChannel(-1);
        return;
    }
    if (id != highlight) {
        highlight = id;
        FocusChannel(id);
    }
    if (std::find(std::begin(rows), std::end(rows), id) == std::end(rows)) {
        firstRow = static_cast<int>(std::distance(channels.begin(), channels.find(id)));
        UpdateVisibleRows();
    }
}

void PlayProgressModel::SetRecordMode(int id, bool on)
{
    if (PlayChannelInfo* channel = GetChannel(id)) {
        recordMode = on;
        recordChannel = channel->channelId;
        recordZoom = 1;
        recordZoomMax = 1;
        recordScroll = 0;
    } else {
        recordChannel = id;
        recordMode = on;
    }
    OnBarResize(0, 0);
}

bool PlayProgressModel::SetCutPosition(unsigned int which, double time)
{
    if (which > 1 || !cutMode) return false;
    (which == 0 ? cutLeft : cutRight) = static_cast<int>(time);
    return true;
}

void PlayProgressModel::ScrollToTime(int time)
{
    if (recordMode) return;
    const int s = static_cast<int>(dayWidth * static_cast<double>(SecondsOfDay(time)) / kDaySeconds);
    dayScroll = std::min(std::max(s, 0), dayWidth - visibleWidth);
}

int PlayProgressModel::TimeAtX(int x) const
{
    if (!recordMode) {
        // No bar width yet: there is nothing to measure against.
        if (dayWidth <= 0) return 0;
        return static_cast<int>((dayScroll + x) * static_cast<double>(kDaySeconds) / dayWidth);
    }
    const PlayChannelInfo* channel = GetChannel(recordChannel);
    if (!channel) return -1;
    int start = 0, end = 0;
    const int length = SegmentSpan(channel, GetPosition(recordChannel), start, end);
    if (length <= 0 || recordWidth <= 0) return 0;
    return static_cast<int>(static_cast<double>(recordScroll + x) / recordWidth * (static_cast<double>(end) - start) +
                            start);
}

int PlayProgressModel::XAtTime(int time) const
{
    if (!recordMode) return static_cast<int>(dayWidth * static_cast<double>(SecondsOfDay(time)) / kDaySeconds);
    const PlayChannelInfo* channel = GetChannel(recordChannel);
    if (!channel) return -1;
    int start = 0, end = 0;
    const int length = SegmentSpan(channel, 0, start, end);
    if (length < 1) return -1;
    return static_cast<int>((static_cast<double>(time) - start) * recordWidth / length);
}

float PlayProgressModel::PercentAtX(int x) const
{
    if (!recordMode) {
        if (dayWidth <= 0) return 0.0f;
        return static_cast<float>(dayScroll + x) / static_cast<float>(dayWidth) * 100.0f;
    }
    const PlayChannelInfo* channel = GetChannel(recordChannel);
    if (!channel) return -1.0f;
    int start = 0, end = 0;
    if (SegmentSpan(channel, 0, start, end) < 1 || recordWidth <= 0) return 0.0f;
    return static_cast<float>(recordScroll + x) / static_cast<float>(recordWidth) * 100.0f;
}

bool PlayProgressModel::FindRecordAtPercent(int id, float percent, int& recordId, float& inside) const
{
    const PlayChannelInfo* channel = GetChannel(id);
    if (!channel || channel->records.empty()) return false;
    int start = 0, end = 0;
    if (SegmentSpan(channel, 0, start, end) <= 0) return false;
    if (!recordMode) {
        const int t = static_cast<int>(DayStart(DayAtDayIndex(id)) + static_cast<double>(percent) * kDaySeconds / 100);
        for (const PlayRecordSegment& record : channel->records) {
            if (record.startTime <= t && t <= record.endTime) {
                recordId = record.recordId;
                const int length = record.endTime - record.startTime;
                // A recording without length is wholly at its start.
                inside = length > 0 ? static_cast<float>((t - record.startTime) * 100.0 / length) : 0.0f;
                return true;
            }
        }
    } else {
        int64_t total = 0;
        for (const PlayRecordSegment& record : channel->records) total += record.endTime - record.startTime;
        const int64_t t = static_cast<int64_t>(total * static_cast<double>(percent) / 100);
        int64_t accumulated = 0;
        for (const PlayRecordSegment& record : channel->records) {
            const int length = record.endTime - record.startTime;
            if (accumulated + length > t) {
                recordId = record.recordId;
                inside = static_cast<float>((t - accumulated) * 100.0 / length);
                return true;
            }
            accumulated += length;
        }
    }
    recordId = -1;
    inside = percent;
    return false;
}

int PlayProgressModel::RowAt(int y) const
{
    const int top = labelRect.top();
    const int height = (barRect.bottom() - top + 1) / 4;
    for (int i = 0; i < 4; ++i)
        if (top + i * height < y && y < top + (i + 1) * height - 1) return i;
    return -1;
}

void PlayProgressModel::ZoomAt(int level, int anchor)
{
    ZoomStep(std::min(std::max(level, 1), kMaxZoom), anchor, true);
}

void PlayProgressModel::ZoomStep(int newZoom, int anchor, bool limit)
{
    if (recordMode) {
        recordZoom = 1;
        recordScroll = 0;
        recordWidth = visibleWidth;
        return;
    }
    const int oldWidth = dayWidth;
    dayZoom = newZoom;
    const int newWidth = dayZoom * visibleWidth;
    int scroll = 0;
    if (oldWidth > 0)
        scroll = static_cast<int>(static_cast<double>(dayScroll + anchor) * newWidth / oldWidth - anchor);
    if (limit) scroll = std::min(std::max(scroll, 0), (dayZoom - 1) * visibleWidth);
    dayScroll = scroll;
    dayWidth = newWidth;
}

void PlayProgressModel::ZoomInStep(int anchor)
{
    int zoom = dayZoom + 1;
    if (zoom * 2 > kMaxZoom) ++zoom;
    ZoomStep(std::min(zoom, kMaxZoom), anchor, false);
}

void PlayProgressModel::ZoomOutStep(int anchor)
{
    int zoom = dayZoom - 1;
    if (zoom * 2 > kMaxZoom) --zoom;
    ZoomStep(std::max(zoom, 1), anchor, true);
}

void PlayProgressModel::OnBarResize(int widthChange, int)
{
    barRect.setWidth(barRect.width() + widthChange);
    nextRect.translate(widthChange, 0);
    visibleWidth = barRect.width();
    const int newWidth = dayZoom * visibleWidth;
    if (dayWidth > 0)
        dayScroll = static_cast<int>(static_cast<int64_t>(newWidth) * dayScroll / dayWidth);
    dayWidth = newWidth;
    recordWidth = recordZoom * visibleWidth;
}

bool PlayProgressModel::HasNextDay(int id) const
{
    auto it = dayIndexes.find(id);
    if (it == dayIndexes.end() || it->second.days.size() < 2) return false;
    return it->second.days.upper_bound(it->second.currentDay) != it->second.days.end();
}

bool PlayProgressModel::HasPreviousDay(int id) const
{
    auto it = dayIndexes.find(id);
    if (it == dayIndexes.end() || it->second.days.size() < 2) return false;
    return it->second.days.lower_bound(it->second.currentDay) != it->second.days.begin();
}

bool PlayProgressModel::NextDay(int id)
{
    auto it = dayIndexes.find(id);
    if (it == dayIndexes.end() || it->second.days.size() < 2) return false;
    auto next = it->second.days.upper_bound(it->second.currentDay);
    if (next == it->second.days.end()) return false;
    it->second.currentDay = next->first;
    return true;
}

bool PlayProgressModel::PreviousDay(int id)
{
    auto it = dayIndexes.find(id);
    if (it == dayIndexes.end() || it->second.days.size() < 2) return false;
    auto before = it->second.days.lower_bound(it->second.currentDay);
    if (before == it->second.days.begin()) return false;
    --before;
    it->second.currentDay = before->first;
    return true;
}

PlayDate PlayProgressModel::DayAtDayIndex(int id) const
{
    auto it = dayIndexes.find(id);
    if (it == dayIndexes.end() || it->second.days.empty()) return PlayDate();
    const auto& days = it->second.days;
    const int count = static_cast<int>(days.size());
    auto day = days.begin();
    if (dayIndex >= count)
        day = std::prev(days.end());
    else if (dayIndex > 0)
        std::advance(day, dayIndex);
    return day->first;
}

PlayDate PlayProgressModel::CurrentDay(int id) const
{
    auto it = dayIndexes.find(id);
    return it == dayIndexes.end() ? PlayDate() : it->second.currentDay;
}

void PlayProgressModel::StepNext(bool touchScroll)
{
    if (!hasNextDay) return;
    bool any = false;
    for (const auto& entry : channels) {
        if (NextDay(entry.first)) {
            ++dayShifts[entry.first];
            if (touchScroll) dayScroll = 0;
        }
        any = any || HasNextDay(entry.first);
    }
    hasNextDay = any;
    ++dayIndex;
    hasPreviousDay = true;
}

void PlayProgressModel::StepPrevious(bool touchScroll)
{
    if (!hasPreviousDay) return;
    bool any = false;
    for (const auto& entry : channels) {
        if (PreviousDay(entry.first)) {
            --dayShifts[entry.first];
            if (touchScroll) dayScroll = dayWidth - visibleWidth;
        }
        any = any || HasPreviousDay(entry.first);
    }
    hasPreviousDay = any;
    --dayIndex;
    hasNextDay = true;
}

void PlayProgressModel::CommonNextDay() { StepNext(true); }

void PlayProgressModel::CommonPreviousDay() { StepPrevious(true); }

void PlayProgressModel::FocusChannel(int id)
{
    if (recordMode || !HasPosition(id)) return;
    const int position = GetPosition(id);
    auto index = dayIndexes.find(id);
    if (index != dayIndexes.end()) {
        const auto& days = index->second.days;
        const auto found = days.find(DayOf(position));
        const int k = static_cast<int>(std::distance(days.begin(), found));
        const int d = dayIndex - k;
        for (int i = 0; i < std::abs(d); ++i) {
            if (d > 0)
                StepPrevious(false);
            else
                StepNext(false);
        }
        dayIndex = k;
    }
    const int s = static_cast<int>((static_cast<double>(position) - DayStart(CurrentDay(id))) * dayWidth / kDaySeconds -
                                   visibleWidth / 2);
    dayScroll = s < 0 ? 0 : std::min(s, dayWidth - visibleWidth);
}
