#pragma once
#include "widgets/SFWinTypes.h"

class CSFSize;
class CSFRect;

class CSFPoint : public POINT {
public:
    CSFPoint() {}
    CSFPoint(int initX, int initY) { x = initX; y = initY; }
    CSFPoint(POINT pt) { x = pt.x; y = pt.y; }
    CSFPoint(SIZE size) { x = size.cx; y = size.cy; }
    explicit CSFPoint(DWORD word);

    void SetPoint(int X, int Y) { x = X; y = Y; }
    void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    bool operator==(POINT point) const { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const { return !(*this == point); }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }

    CSFPoint operator+(SIZE size) const { return CSFPoint(x + size.cx, y + size.cy); }
    CSFPoint operator-(SIZE size) const { return CSFPoint(x - size.cx, y - size.cy); }
    CSFPoint operator-() const { return CSFPoint(-x, -y); }
    CSFPoint operator+(POINT point) const { return CSFPoint(x + point.x, y + point.y); }
    CSFSize operator-(POINT point) const;
    CSFRect operator+(const RECT* rect) const;
    CSFRect operator-(const RECT* rect) const;
};
