// The window mask of rounded corners equals the whole outline filled
// antialiased, pixel for pixel, whatever the size and radii.
#include <gtest/gtest.h>

#include "widgets/SFQTFramePainter.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// The outline (quarter ellipses joined by the edges) filled in one go over the whole bitmap.
QImage WholeOutline(int W, int H, int rx, int ry)
{
    QBitmap mask(qMax(W, 1), qMax(H, 1));
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    QPainterPath path;
    path.moveTo(rx, 0);
    path.arcTo(QRectF(0, 0, 2 * rx, 2 * ry), 90, 90);
    path.lineTo(0, H - ry);
    path.arcTo(QRectF(0, H - 2 * ry, 2 * rx, 2 * ry), 180, 90);
    path.lineTo(W - rx, H);
    path.arcTo(QRectF(W - 2 * rx, H - 2 * ry, 2 * rx, 2 * ry), 270, 90);
    path.lineTo(W, ry);
    path.arcTo(QRectF(W - 2 * rx, 0, 2 * rx, 2 * ry), 0, 90);
    path.closeSubpath();
    p.drawPath(path);
    p.end();
    return mask.toImage();
}

struct MaskCase {
    int width, height, rx, ry;
};

TEST(RoundedMask, EqualsTheWholeOutlineFilled)
{
    const MaskCase cases[] = {
        {1100, 740, 6, 6}, {1100, 740, 12, 12}, {520, 320, 8, 8},  {101, 57, 7, 3}, {40, 40, 20, 20},
        {41, 9, 20, 4},    {30, 30, 16, 16},    {30, 12, 4, 9},     {200, 100, 0, 0}, {200, 100, 5, 0}, {1100, 740, 0, 0}, {30, 20, 0, 7}, {1, 1, 0, 0},
        {1, 1, 1, 1},      {3, 3, 1, 1},        {64, 48, 31, 23},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " r " + std::to_string(c.rx) + "," +
                     std::to_string(c.ry));
        const QImage mask = SFRoundedMask(c.width, c.height, c.rx, c.ry).toImage();
        const QImage whole = WholeOutline(c.width, c.height, c.rx, c.ry);
        ASSERT_EQ(whole.size(), mask.size());
        int differing = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                differing += mask.pixelIndex(x, y) != whole.pixelIndex(x, y);
        EXPECT_EQ(0, differing);
        // Rounded corners leave the outermost corner pixel out; the middle is in.
        if (c.rx > 1 && c.ry > 1) {
            EXPECT_NE(mask.pixel(0, 0), mask.pixel(c.width / 2, c.height / 2));
            EXPECT_EQ(mask.pixel(0, 0), mask.pixel(c.width - 1, c.height - 1));
        }
    }
}

} // namespace
