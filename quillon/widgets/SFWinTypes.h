#pragma once
// Plain window records and integer types that the widget facade passes around.
// They keep the layout of the records the facade was modelled on.
#include <cstdint>

typedef uint32_t DWORD;
typedef uint8_t BYTE;
typedef uint32_t COLORREF;
typedef void* HWND;  // a window handle is a QWidget pointer here

typedef struct tagRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} RECT;

typedef struct tagPOINT {
    int32_t x;
    int32_t y;
} POINT;

typedef struct tagSIZE {
    int32_t cx;
    int32_t cy;
} SIZE;

static_assert(sizeof(RECT) == 16, "RECT layout");
static_assert(sizeof(POINT) == 8, "POINT layout");
static_assert(sizeof(SIZE) == 8, "SIZE layout");

// Style bit of Create that shows the widget.
#ifndef WS_VISIBLE
#define WS_VISIBLE 0x10000000u
#endif
