/*
 * Holds the CSFSize members that return points or rectangles, which need the full types from this
 * header.
 */
#include "widgets/SFRect.h"

CSFSize::CSFSize(DWORD word)
{
    // The 16-bit casts keep the sign: 0xFFFF000A gives cx 10 and cy -1.
    cx = static_cast<int16_t>(word & 0xFFFF);
    cy = static_cast<int16_t>((word >> 16) & 0xFFFF);
}

CSFPoint CSFSize::operator+(POINT point) const { return CSFPoint(cx + point.x, cy + point.y); }
CSFPoint CSFSize::operator-(POINT point) const { return CSFPoint(cx - point.x, cy - point.y); }
CSFRect CSFSize::operator+(const RECT* rect) const { CSFRect r(rect); r.OffsetRect(cx, cy); return r; }
CSFRect CSFSize::operator-(const RECT* rect) const { CSFRect r(rect); r.OffsetRect(-cx, -cy); return r; }

