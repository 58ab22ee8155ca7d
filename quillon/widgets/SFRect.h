/*
 * Adds arithmetic, hit testing and set operations to RECT while staying usable wherever a RECT
 * pointer is expected. Most methods change the object in place, and the binary operators work on a
 * copy and return it. Edges are not kept in order: sizes can turn negative until NormalizeRect is
 * called, and IsRectEmpty treats such a rectangle as empty. Pointer arguments are dereferenced
 * without a test, so they must not be null.
 */
#pragma once
#include "widgets/SFPoint.h"
#include "widgets/SFSize.h"

// Rectangle with right and bottom outside it (width = right - left).
class CSFRect : public RECT {
public:
    // Assigns no edge itself; fill the rectangle before reading it, as operator& does through
    // IntersectRect.
    CSFRect() {}
    CSFRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CSFRect(const RECT& src) { CopyRect(&src); }
    CSFRect(const RECT* src) { CopyRect(src); }
    CSFRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft, bottomRight); }
    CSFRect(POINT point, SIZE size) { left = point.x; top = point.y; right = point.x + size.cx; bottom = point.y + size.cy; }

    // Because of this conversion a rectangle used as a condition is true even when empty; ask
    // IsRectEmpty instead.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }
    CSFRect& operator=(const RECT& src) { CopyRect(&src); return *this; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSFSize Size() const { return CSFSize(Width(), Height()); }
    // Views left and top in place as x and y, so writing through the reference moves those edges.
    // It relies on left and top, and likewise right and bottom, being neighbours in RECT.
    CSFPoint& TopLeft() { return *reinterpret_cast<CSFPoint*>(&left); }
    CSFPoint& BottomRight() { return *reinterpret_cast<CSFPoint*>(&right); }
    const CSFPoint& TopLeft() const { return *reinterpret_cast<const CSFPoint*>(&left); }
    const CSFPoint& BottomRight() const { return *reinterpret_cast<const CSFPoint*>(&right); }
    // Division drops the fraction toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    CSFPoint CenterPoint() const { return CSFPoint((left + right) / 2, (top + bottom) / 2); }
    void SwapLeftRight() { SwapLeftRight(this); }
    static void SwapLeftRight(RECT* rect);

    // Empty means no area, null means all four edges are 0: {5,5,5,9} is empty but not null.
    int IsRectEmpty() const { return right <= left || bottom <= top; }
    int IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Left and top edges are inside, right and bottom are not, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    int PtInRect(POINT point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }

    void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
    void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const RECT* src) { left = src->left; top = src->top; right = src->right; bottom = src->bottom; }
    int EqualRect(const RECT* rect) const;
    bool operator==(const RECT& rect) const { return EqualRect(&rect) != 0; }
    bool operator!=(const RECT& rect) const { return EqualRect(&rect) == 0; }

    void SetWidth(int w) { right = left + w; }
    void SetHeight(int h) { bottom = top + h; }
    // The right edge must move first, while left still holds the old value: moving 10..30 to 50
    // adds 40 to right, giving 50..70.
    void MoveToX(int x) { right += x - left; left = x; }
    void MoveToY(int y) { bottom += y - top; top = y; }
    void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
    void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

    // Each side moves out, so the width grows by twice x: {10,10,20,20} inflated by 2 and 3
    // becomes {8,7,22,23}.
    void InflateRect(int x, int y) { left -= x; top -= y; right += x; bottom += y; }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The members are read as four margins, not as coordinates.
    void InflateRect(const RECT* rect) { InflateRect(rect->left, rect->top, rect->right, rect->bottom); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Nothing stops at zero size: {0,0,10,10} deflated by 6 and 6 becomes {6,6,4,4}.
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(const RECT* rect) { DeflateRect(rect->left, rect->top, rect->right, rect->bottom); }
    void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
    void NormalizeRect();

    void OffsetRect(int x, int y) { left += x; right += x; top += y; bottom += y; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }

    int IntersectRect(const RECT* rect1, const RECT* rect2);
    int UnionRect(const RECT* rect1, const RECT* rect2);
    int SubtractRect(const RECT* rectSrc1, const RECT* rectSrc2);
    CSFRect MulDiv(int multiplier, int divisor) const;

    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    // With a rectangle, += and -= grow and shrink by margins, while a point or size shifts. Use |=
    // for a union and SubtractRect to cut an area away.
    void operator+=(const RECT* rect) { InflateRect(rect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(const RECT* rect) { DeflateRect(rect); }
    void operator&=(const RECT& rect) { CSFRect a(*this); IntersectRect(&a, &rect); }
    void operator|=(const RECT& rect) { CSFRect a(*this); UnionRect(&a, &rect); }

    CSFRect operator+(POINT point) const { CSFRect r(*this); r.OffsetRect(point); return r; }
    CSFRect operator-(POINT point) const { CSFRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
    CSFRect operator+(SIZE size) const { CSFRect r(*this); r.OffsetRect(size); return r; }
    CSFRect operator-(SIZE size) const { CSFRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
    CSFRect operator+(const RECT* rect) const { CSFRect r(*this); r.InflateRect(rect); return r; }
    CSFRect operator-(const RECT* rect) const { CSFRect r(*this); r.DeflateRect(rect); return r; }
    CSFRect operator&(const RECT& rect) const { CSFRect r; r.IntersectRect(this, &rect); return r; }
    CSFRect operator|(const RECT& rect) const { CSFRect r; r.UnionRect(this, &rect); return r; }
};

// v * n / d in 64 bits, rounded half away from zero; -1 when d is 0 or the
// result does not fit in 32 bits.
int SFMulDiv(int value, int numerator, int denominator);
