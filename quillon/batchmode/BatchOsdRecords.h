#pragma once
// The records of the batch OSD run; the "VideoWidget" record is the session's.
#include <cstdint>

#include "session/VideoWidgetRecord.h"

using BATCH_SIZED_RECT = WIDGET_SIZED_RECT;
using BATCH_WIDGET_OVERLAY = WIDGET_OVERLAY;
using BATCH_WIDGET_CUSTOMTITLE = WIDGET_CUSTOMTITLE;
using BATCH_WIDGET_SENSORINFO = WIDGET_SENSORINFO;
using BATCH_VIDEOWIDGET_INFO = VIDEOWIDGET_INFO;

// "ChannelTitle" of one channel (264 bytes).
struct BATCH_CHANNEL_TITLE
{
    uint32_t dwSize; // 264
    int32_t nSerial;
    char szName[256];
};
static_assert(sizeof(BATCH_CHANNEL_TITLE) == 264, "ChannelTitle record");
