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

// The two ways a rectangle is written: by its corner and size, or by its four
// edges. Named, so that a call copied between files keeps its meaning.
inline RECT RectXYWH(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return RECT{x, y, x + width, y + height};
}
inline RECT RectLTRB(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return RECT{left, top, right, bottom};
}

// A control put at its place in a layout, by one of the same two forms. A
// layout's rectangle is written by its four edges with right and bottom outside
// it: the control is right - left wide and bottom - top high. (The rectangle
// form of MoveWindow counts right and bottom as last pixels on most controls
// and would grow each by one, so both place by size.) A null control is left
// alone.
template <class Control>
void PlaceLTRB(Control* control, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (control)
        control->MoveWindow(left, top, right - left, bottom - top);
}
template <class Control>
void PlaceLTRB(Control* control, const RECT& r)
{
    PlaceLTRB(control, r.left, r.top, r.right, r.bottom);
}
// The other form: a corner and a size.
template <class Control>
void PlaceXYWH(Control* control, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (control)
        control->MoveWindow(x, y, width, height);
}

static_assert(sizeof(RECT) == 16, "RECT layout");
static_assert(sizeof(POINT) == 8, "POINT layout");
static_assert(sizeof(SIZE) == 8, "SIZE layout");

// Style bit of Create that shows the widget.
#ifndef WS_VISIBLE
#define WS_VISIBLE 0x10000000u
#endif
