#include "widgets/SFRect.h"

CSFPoint::CSFPoint(DWORD word)
{
    x = static_cast<int16_t>(word & 0xFFFF);
    y = static_cast<int16_t>((word >> 16) & 0xFFFF);
}

CSFSize CSFPoint::operator-(POINT point) const { return CSFSize(x - point.x, y - point.y); }
CSFRect CSFPoint::operator+(const RECT* rect) const { CSFRect r(rect); r.OffsetRect(x, y); return r; }
CSFRect CSFPoint::operator-(const RECT* rect) const { CSFRect r(rect); r.OffsetRect(-x, -y); return r; }

