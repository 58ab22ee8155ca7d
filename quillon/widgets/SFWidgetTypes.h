#pragma once
// Value types and enumerations named in the widget facade signatures.
#include <cstdint>
#include <string>

#include "widgets/SFWinTypes.h"

// Date and time with the layout of the Windows SYSTEMTIME record.
struct _SF_SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};
static_assert(sizeof(_SF_SYSTEMTIME) == 16, "_SF_SYSTEMTIME layout");

// Wide texts cross the facade as UTF-16.
typedef std::u16string SFWString;

enum ICON_POS : int32_t { ICON_POS_LEFT = 0, ICON_POS_TOP = 1, ICON_POS_RIGHT = 2, ICON_POS_BOTTOM = 3 };

enum DISPLAY_TYPE : int32_t { DISPLAY_TYPE_HORIZONTAL = 0, DISPLAY_TYPE_VERTICAL = 1 };

// Slider reports: 0 live while pressing, dragging or turning the wheel; 1 once on release.
enum SLIDER_RESPONSE_MODE : int32_t { SLIDER_RESPONSE_LIVE = 0, SLIDER_RESPONSE_RELEASE = 1 };

enum WINDOW_TYPE : int32_t { WINDOW_TYPE_CHILD = 0, WINDOW_TYPE_POPUP = 1 };

enum VIDEOWINDOWMODE : int32_t { VIDEOWINDOWMODE_GRID = 0, VIDEOWINDOWMODE_LAYOUT = 1 };

// The ten default pane layouts of the video window.
enum DEFAULT_LAYOUT : int32_t {
    DEFAULT_LAYOUT_1 = 0,
    DEFAULT_LAYOUT_4 = 1,
    DEFAULT_LAYOUT_6 = 2,
    DEFAULT_LAYOUT_8 = 3,
    DEFAULT_LAYOUT_9 = 4,
    DEFAULT_LAYOUT_13 = 5,
    DEFAULT_LAYOUT_16 = 6,
    DEFAULT_LAYOUT_20 = 7,
    DEFAULT_LAYOUT_25 = 8,
    DEFAULT_LAYOUT_36 = 9
};

enum RENDER_DATA_TYPE : int32_t { RENDER_DATA_YUV420 = 0, RENDER_DATA_RGB32 = 1 };

enum ControlIdentifier : int32_t { CONTROL_ID_NONE = 0 };
enum ControlStatus : int32_t { CONTROL_STATUS_NORMAL = 0 };

// Which cut mark a position change of the play progress panel moved.
enum VIDEOCUT_TYPE : int32_t { VIDEOCUT_LEFT = 0, VIDEOCUT_RIGHT = 1 };
