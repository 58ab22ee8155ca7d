#pragma once
// The "VideoWidget" record as the configuration library converts it (13,992
// bytes): every part carries its own size word, which the caller sets before
// a conversion.
#include <cstdint>

struct WIDGET_SIZED_COLOR
{
    uint32_t dwSize; // 20
    int32_t nRed, nGreen, nBlue, nAlpha;
};

struct WIDGET_SIZED_RECT
{
    uint32_t dwSize; // 20
    int32_t nLeft, nTop, nRight, nBottom;
};

struct WIDGET_OVERLAY
{
    uint32_t dwSize; // 88
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    WIDGET_SIZED_COLOR stuFrontColor, stuBackColor;
    WIDGET_SIZED_RECT stuRect;
    int32_t bPreviewBlend;
};

struct WIDGET_TIMETITLE
{
    uint32_t dwSize; // 92
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    WIDGET_SIZED_COLOR stuFrontColor, stuBackColor;
    WIDGET_SIZED_RECT stuRect;
    int32_t bShowWeek;
    int32_t bPreviewBlend;
};

struct WIDGET_CUSTOMTITLE
{
    uint32_t dwSize; // 1152
    int32_t bEncodeBlend, bEncodeBlendExtra1, bEncodeBlendExtra2, bEncodeBlendExtra3, bEncodeBlendSnapshot;
    WIDGET_SIZED_COLOR stuFrontColor, stuBackColor;
    WIDGET_SIZED_RECT stuRect;
    char szText[1024];
    int32_t bPreviewBlend;
    char szType[32];
    int32_t emTextAlign; // 1 left, 5 right (written 0 and 2)
    int32_t bUpdate;
};

struct WIDGET_SENSORDESC
{
    uint32_t dwSize; // 328
    int32_t nID;
    char szDevID[32];
    char szPointID[32];
    char szText[256];
};

struct WIDGET_SENSORINFO
{
    uint32_t dwSize; // 1348
    int32_t bPreviewBlend;
    int32_t bEncodeBlend;
    WIDGET_SIZED_RECT stuRect;
    int32_t nDescriptionNum;
    WIDGET_SENSORDESC stuDescription[4];
};

struct VIDEOWIDGET_INFO
{
    uint32_t dwSize; // 13992
    WIDGET_OVERLAY stuChannelTitle;
    WIDGET_TIMETITLE stuTimeTitle;
    int32_t nCoverNum;
    WIDGET_OVERLAY stuCovers[16];
    int32_t nCustomTitleNum;
    WIDGET_CUSTOMTITLE stuCustomTitle[8];
    int32_t nSensorInfoNum;
    WIDGET_SENSORINFO stuSensorInfo[2];
    int32_t reserved1;
    double dFontSizeScale;
    int32_t nFontSize, nFontSizeExtra1, nFontSizeExtra2, nFontSizeExtra3, nFontSizeSnapshot, nFontSizeMergeSnapshot;
    int32_t emFontSolutionSnapshot;
    WIDGET_OVERLAY stuGPSTitle;
    WIDGET_OVERLAY stuCarNoTitle;
    char szChannelName[256];
    int32_t reserved2;
};
static_assert(sizeof(WIDGET_OVERLAY) == 88 && sizeof(WIDGET_TIMETITLE) == 92 && sizeof(WIDGET_CUSTOMTITLE) == 1152 &&
                  sizeof(WIDGET_SENSORINFO) == 1348,
              "VideoWidget parts");
static_assert(sizeof(VIDEOWIDGET_INFO) == 13992, "VideoWidget record");

// Writes the record's size word and those of its overlays and titles (88, 92
// and 1152) with their colours and rectangles (20); nothing else.
template <class Overlay>
void SizeWidgetOverlay(Overlay& o)
{
    o.dwSize = sizeof(Overlay);
    o.stuFrontColor.dwSize = sizeof(WIDGET_SIZED_COLOR);
    o.stuBackColor.dwSize = sizeof(WIDGET_SIZED_COLOR);
    o.stuRect.dwSize = sizeof(WIDGET_SIZED_RECT);
}

inline void SizeVideoWidgetTitles(VIDEOWIDGET_INFO& r)
{
    r.dwSize = sizeof(r);
    SizeWidgetOverlay(r.stuChannelTitle);
    SizeWidgetOverlay(r.stuTimeTitle);
    SizeWidgetOverlay(r.stuGPSTitle);
    SizeWidgetOverlay(r.stuCarNoTitle);
    for (auto& cover : r.stuCovers)
        SizeWidgetOverlay(cover);
    for (auto& title : r.stuCustomTitle)
        SizeWidgetOverlay(title);
}
