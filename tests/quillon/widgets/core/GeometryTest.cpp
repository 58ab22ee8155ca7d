/*
 * Checks the arithmetic of the rectangle, point and size types with small literal values. Most
 * tests build a rectangle, apply one operation and compare all four edges through ExpectRect, so
 * an edge that should have stayed put is checked too. Right and bottom lie outside a rectangle,
 * and the hit, intersection and width results all follow from that.
 */
#include <gtest/gtest.h>

#include "widgets/SFRect.h"
#include "widgets/SFWinTypes.h"

namespace {

void ExpectRect(const RECT& r, int l, int t, int rr, int b)
{
    EXPECT_EQ(l, r.left);
    EXPECT_EQ(t, r.top);
    EXPECT_EQ(rr, r.right);
    EXPECT_EQ(b, r.bottom);
}

TEST(Geometry, SizeCentreAndHitTest)
{
    CSFRect r(10, 20, 110, 70);
    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    EXPECT_TRUE(r.CenterPoint() == CSFPoint(60, 45));
    EXPECT_EQ(0, r.PtInRect(CSFPoint(110, 20)));
    EXPECT_EQ(1, r.PtInRect(CSFPoint(10, 20)));
    // Halves are cut towards zero: -3 / 2 gives -1, not -2.
    EXPECT_TRUE(CSFRect(-3, -3, 0, 0).CenterPoint() == CSFPoint(-1, -1));
}

TEST(Geometry, RectBuildersKeepTheirMeaning)
{
    // x, y, width, height all different, so a swapped or misread argument shows.
    struct Case {
        int a, b, c, d;
        int xywh[4]; // left, top, right, bottom of RectXYWH(a, b, c, d)
    } const cases[] = {
        {3, 7, 20, 50, {3, 7, 23, 57}},
        {-4, 9, 1, 2, {-4, 9, -3, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b << "," << c.c << "," << c.d);
        ExpectRect(RectXYWH(c.a, c.b, c.c, c.d), c.xywh[0], c.xywh[1], c.xywh[2], c.xywh[3]);
        ExpectRect(RectLTRB(c.a, c.b, c.c, c.d), c.a, c.b, c.c, c.d);
    }
}

TEST(Geometry, CornersAreWritableReferences)
{
    CSFRect r(1, 2, 3, 4);
    r.BottomRight() = CSFPoint(30, 40);
    r.TopLeft().Offset(1, 1);
    ExpectRect(r, 2, 3, 30, 40);
}

TEST(Geometry, NormalizeMoveAndScale)
{
    CSFRect r(50, 40, 10, 20);
    r.NormalizeRect();
    ExpectRect(r, 10, 20, 50, 40);
    CSFRect m(10, 20, 110, 70);
    m.MoveToX(0);
    ExpectRect(m, 0, 20, 100, 70);
    // 1 * 3 / 2 is 1.5 and becomes 2; 3 * 3 / 2 is 4.5 and becomes 5.
    ExpectRect(CSFRect(1, 1, 3, 3).MulDiv(3, 2), 2, 2, 5, 5);
    ExpectRect(CSFRect(1, 1, 3, 3).MulDiv(3, 0), -1, -1, -1, -1);
    EXPECT_EQ(-2, SFMulDiv(-3, 1, 2));  // halves away from zero
    // A result too large for an int gives -1, as a zero divisor does.
    EXPECT_EQ(-1, SFMulDiv(0x7fffffff, 4, 1));
}

TEST(Geometry, IntersectUnionSubtract)
{
    CSFRect out(9, 9, 9, 9);
    RECT a{0, 0, 10, 10}, touching{10, 0, 20, 10};
    EXPECT_EQ(0, out.IntersectRect(&a, &touching));
    // A shared edge is no overlap, and the old 9s are overwritten even though the call answers 0.
    ExpectRect(out, 0, 0, 0, 0);

    RECT empty{5, 5, 5, 5}, b{0, 0, 5, 5};
    EXPECT_EQ(1, out.UnionRect(&empty, &b));
    ExpectRect(out, 0, 0, 5, 5);
    EXPECT_EQ(0, out.UnionRect(&empty, &empty));

    RECT leftHalf{0, 0, 5, 10};
    EXPECT_EQ(1, out.SubtractRect(&a, &leftHalf));
    ExpectRect(out, 5, 0, 10, 10);
    RECT cover{-1, -1, 20, 20};
    EXPECT_EQ(0, out.SubtractRect(&a, &cover));
    RECT middle{2, 2, 4, 4};
    // What is left around a hole is no rectangle, so the first one comes back whole.
    EXPECT_EQ(1, out.SubtractRect(&a, &middle));
    ExpectRect(out, 0, 0, 10, 10);

    CSFRect x(0, 0, 10, 10);
    x &= RECT{5, 5, 20, 20};
    ExpectRect(x, 5, 5, 10, 10);
}

TEST(Geometry, PointAndSizeWords)
{
    // The low word is x and the high word y, both signed, so 0xFFFF reads as -1.
    CSFPoint p(static_cast<DWORD>(0xFFFF0001u));
    EXPECT_EQ(1, p.x);
    EXPECT_EQ(-1, p.y);
    CSFPoint d = CSFSize(5, 7) - POINT{2, 3};
    EXPECT_TRUE(d == CSFPoint(3, 4));
    CSFSize diff = CSFPoint(5, 5) - POINT{1, 2};
    EXPECT_TRUE(diff == CSFSize(4, 3));
    CSFRect moved = CSFPoint(1, 1) + static_cast<const RECT*>(CSFRect(0, 0, 2, 2));
    ExpectRect(moved, 1, 1, 3, 3);
}

TEST(Geometry, InflateDeflate)
{
    CSFRect r(10, 10, 20, 20);
    r.InflateRect(1, 2);
    ExpectRect(r, 9, 8, 21, 22);
    r.DeflateRect(1, 2, 3, 4);
    ExpectRect(r, 10, 10, 18, 18);
    RECT four{1, 1, 1, 1};
    // Adding a rectangle grows each side by its value: left 10 - 1, right 18 + 1.
    CSFRect g = r + &four;
    ExpectRect(g, 9, 9, 19, 19);
}

}  // namespace
