/*
 * Implements the rectangle operations that need more than a line, and the rounded scaling they
 * share. Set operations build their answer in a local and write it to the object last, so an
 * argument may be the object itself. They return 0 and clear the object to zeros when nothing is
 * left, otherwise 1.
 */
#include "widgets/SFRect.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// An inverted rectangle counts as empty too, so {30,0,10,5} needs NormalizeRect before it can take
// part in a set operation.
static bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void CSFRect::SwapLeftRight(RECT* rect)
{
    std::swap(rect->left, rect->right);
}

int CSFRect::EqualRect(const RECT* rect) const
{
    return left == rect->left && top == rect->top && right == rect->right && bottom == rect->bottom;
}

void CSFRect::NormalizeRect()
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

int CSFRect::IntersectRect(const RECT* a, const RECT* b)
{
    // Rectangles that only touch share nothing: {0,0,10,10} and {10,0,20,10} give left 10 and
    // right 10, which is empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsEmpty(r)) {
        SetRectEmpty();
        return 0;
    }
    CopyRect(&r);
    return 1;
}

int CSFRect::UnionRect(const RECT* a, const RECT* b)
{
    bool ea = IsEmpty(*a), eb = IsEmpty(*b);
    if (ea && eb) {
        SetRectEmpty();
        return 0;
    }
    // An empty operand is ignored, otherwise {0,0,0,0} would stretch the union with {10,10,20,20}
    // back to the origin.
    if (ea) { CopyRect(b); return 1; }
    if (eb) { CopyRect(a); return 1; }
    RECT r{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
           std::max(a->bottom, b->bottom)};
    CopyRect(&r);
    return 1;
}

int CSFRect::SubtractRect(const RECT* a, const RECT* b)
{
    if (IsEmpty(*a)) {
        SetRectEmpty();
        return 0;
    }
    CSFRect result(a);
    CSFRect inter;
    if (inter.IntersectRect(a, b)) {
        if (inter.EqualRect(a)) {
            SetRectEmpty();
            return 0;
        }
        // The rest must be one rectangle, so a is cut only when the overlap spans a full side:
        // {0,0,100,50} minus {60,-5,200,80} leaves {0,0,60,50}. A corner or a middle strip leaves
        // a whole, still with result 1.
        if (inter.top == a->top && inter.bottom == a->bottom) {
            if (inter.left == a->left)
                result.left = inter.right;
            else if (inter.right == a->right)
                result.right = inter.left;
        } else if (inter.left == a->left && inter.right == a->right) {
            if (inter.top == a->top)
                result.top = inter.bottom;
            else if (inter.bottom == a->bottom)
                result.bottom = inter.top;
        }
    }
    CopyRect(&result);
    return 1;
}

int SFMulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(value) * numerator;
    long long q = product / denominator;
    long long rem = product % denominator;
    // round half away from zero
    if (std::llabs(rem) * 2 >= std::llabs(static_cast<long long>(denominator))) {
        // The sign comes from the operands because q may already be 0: -1 * 1 / 2 has q 0 and
        // remainder -1, and must become -1.
        bool negative = (product < 0) != (denominator < 0);
        q += negative ? -1 : 1;
    }
    if (q > INT_MAX || q < INT_MIN) return -1;
    return static_cast<int>(q);
}

CSFRect CSFRect::MulDiv(int multiplier, int divisor) const
{
    // Edges are rounded one by one, so a width can differ from its own scaled value: left 1 and
    // right 2 at 1/2 both become 1.
    return CSFRect(SFMulDiv(left, multiplier, divisor), SFMulDiv(top, multiplier, divisor),
                   SFMulDiv(right, multiplier, divisor), SFMulDiv(bottom, multiplier, divisor));
}
