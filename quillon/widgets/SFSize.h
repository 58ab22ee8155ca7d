/*
 * Adds arithmetic to SIZE; combining a size with a point gives a point, and with a rectangle gives
 * that rectangle shifted.
 */
#pragma once
#include "widgets/SFWinTypes.h"

/* Declared only, since SFRect.h includes this header; the operators returning these types are
   therefore defined in SFSize.cpp. */
class CSFPoint;
class CSFRect;

class CSFSize : public SIZE {
public:
    CSFSize() {}
    CSFSize(int initCX, int initCY) { cx = initCX; cy = initCY; }
    CSFSize(SIZE size) { cx = size.cx; cy = size.cy; }
    CSFSize(POINT pt) { cx = pt.x; cy = pt.y; }
    /* Explicit, so a plain number never turns into a size unnoticed. */
    explicit CSFSize(DWORD word);

    void SetSize(int CX, int CY) { cx = CX; cy = CY; }
    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }

    CSFSize operator+(SIZE size) const { return CSFSize(cx + size.cx, cy + size.cy); }
    CSFSize operator-(SIZE size) const { return CSFSize(cx - size.cx, cy - size.cy); }
    CSFSize operator-() const { return CSFSize(-cx, -cy); }
    CSFPoint operator+(POINT point) const;
    CSFPoint operator-(POINT point) const;
    CSFRect operator+(const RECT* rect) const;
    CSFRect operator-(const RECT* rect) const;
};
