#pragma once
// The "VideoWidget" record as the configuration library converts it (13,992
// bytes): every part carries its own size word, which the caller sets before
// a conversion.
#include <cstdint>

struct BATCH_SIZED_COLOR
{
    uint32_t dwSize; // 20
    int32_t nRed, nGreen, nBlue, nAlpha;
};

struct BATCH_SIZED_RECT
{
    uint32_t dwSize; // 20
    int32_t nLeft, nTop, nRight, nBottom;
};

struct BATCH_WIDGET_OVERLAY
{
    uint32_t dwSize; // 88
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    BATCH_SIZED_COLOR stuFrontColor, stuBackColor;
    BATCH_SIZED_RECT stuRect;
    int32_t bPreviewBlend;
};

struct BATCH_WIDGET_TIMETITLE
{
    uint32_t dwSize; // 92
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    BATCH_SIZED_COLOR stuFrontColor, stuBackColor;
    BATCH_SIZED_RECT stuRect;
    int32_t bShowWeek;
    int32_t bPreviewBlend;
};

struct BATCH_WIDGET_CUSTOMTITLE
{
    uint32_t dwSize; // 1152
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    BATCH_SIZED_COLOR stuFrontColor, stuBackColor;
    BATCH_SIZED_RECT stuRect;
    char szText[1024];
    int32_t bPreviewBlend;
    char szType[32];
    int32_t emTextAlign; // 1 left, 5 right (written 0 and 2)
    int32_t bUpdate;
};

struct BATCH_WIDGET_SENSORDESC
{
    uint32_t dwSize; // 328
    int32_t nID;
    char szDevID[32];
    char szPointID[32];
    char szText[256];
};

struct BATCH_WIDGET_SENSORINFO
{
    uint32_t dwSize; // 1348
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    BATCH_SIZED_RECT stuRect;
    int32_t nDescriptionNum;
    BATCH_WIDGET_SENSORDESC stuDescription[4];
};

struct BATCH_VIDEOWIDGET_INFO
{
    uint32_t dwSize; // 13992
    BATCH_WIDGET_OVERLAY stuChannelTitle;
    BATCH_WIDGET_TIMETITLE stuTimeTitle;
    int32_t nCoverNum;
    BATCH_WIDGET_OVERLAY stuCovers[16];
    int32_t nCustomTitleNum;
    BATCH_WIDGET_CUSTOMTITLE stuCustomTitle[8];
    int32_t nSensorInfoNum;
    BATCH_WIDGET_SENSORINFO stuSensorInfo[2];
    int32_t reserved1;
    double dFontSizeScale;
    int32_t nFontSize, nFontSizeExtra1, nFontSizeExtra2, nFontSizeExtra3, nFontSizeSnapshot, nFontSizeMergeSnapshot;
    int32_t emFontSolutionSnapshot;
    BATCH_WIDGET_OVERLAY stuGPSTitle;
    BATCH_WIDGET_OVERLAY stuCarNoTitle;
    char szChannelName[256];
    int32_t reserved2;
};
static_assert(sizeof(BATCH_WIDGET_OVERLAY) == 88 && sizeof(BATCH_WIDGET_TIMETITLE) == 92 &&
                  sizeof(BATCH_WIDGET_CUSTOMTITLE) == 1152 && sizeof(BATCH_WIDGET_SENSORINFO) == 1348,
              "VideoWidget parts");
static_assert(sizeof(BATCH_VIDEOWIDGET_INFO) == 13992, "VideoWidget record");

// "ChannelTitle" of one channel (264 bytes).
struct BATCH_CHANNEL_TITLE
{
    uint32_t dwSize; // 264
    int32_t nSerial;
    char szName[256];
};
static_assert(sizeof(BATCH_CHANNEL_TITLE) == 264, "ChannelTitle record");
