// The composed window frame equals, pixel for pixel, the frame drawn slice
// copy by slice copy along each edge, for any size, slices, background and alpha.
#include <gtest/gtest.h>

#include "widgets/SFQTFramePainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <string>

namespace {

// The frame drawn one edge copy at a time, as it was first written.
QPixmap CopyByCopy(const QPixmap& frame, const QPixmap* background, const QColor& fill,
                   const QRect slices[SF_SLICE_COUNT], int W, int H)
{
    QPixmap picture(qMax(W, 1), qMax(H, 1));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    if (background && !background->isNull())
        p.drawPixmap(QRect(0, 0, W, H), *background);
    else if (fill.isValid())
        p.fillRect(QRect(0, 0, W, H), fill);
    auto draw = [&](const QRect& src, int x, int y) {
        if (src.width() > 0 && src.height() > 0) p.drawPixmap(QPoint(x, y), frame, src);
    };
    const QRect& tl = slices[SF_SLICE_TOP_LEFT];
    const QRect& t = slices[SF_SLICE_TOP];
    const QRect& tr = slices[SF_SLICE_TOP_RIGHT];
    const QRect& lt = slices[SF_SLICE_LEFT_TOP];
    const QRect& l = slices[SF_SLICE_LEFT];
    const QRect& lb = slices[SF_SLICE_LEFT_BOTTOM];
    const QRect& rt = slices[SF_SLICE_RIGHT_TOP];
    const QRect& r = slices[SF_SLICE_RIGHT];
    const QRect& rb = slices[SF_SLICE_RIGHT_BOTTOM];
    const QRect& bl = slices[SF_SLICE_BOTTOM_LEFT];
    const QRect& b = slices[SF_SLICE_BOTTOM];
    const QRect& br = slices[SF_SLICE_BOTTOM_RIGHT];
    draw(tl, 0, 0);
    if (t.width() > 0)
        for (int x = tl.width(); x < W - tr.width(); x += t.width()) draw(t, x, 0);
    draw(tr, W - tr.width(), 0);
    const int h0 = tl.height();
    draw(lt, 0, h0);
    if (l.height() > 0)
        for (int y = h0 + lt.height(); y < H - bl.height() - lb.height(); y += l.height()) draw(l, 0, y);
    draw(lb, 0, H - bl.height() - lb.height());
    draw(rt, W - rt.width(), h0);
    if (r.height() > 0)
        for (int y = h0 + rt.height(); y < H - bl.height() - rb.height(); y += r.height()) draw(r, W - r.width(), y);
    draw(rb, W - rb.width(), H - bl.height() - rb.height());
    draw(bl, 0, H - bl.height());
    if (b.width() > 0)
        for (int x = bl.width(); x < W - br.width(); x += b.width()) draw(b, x, H - b.height());
    draw(br, W - br.width(), H - br.height());
    p.end();
    return picture;
}

// A frame picture whose every pixel differs from its neighbours, half of them
// translucent (or all opaque), so a copy off by one pixel shows.
QPixmap FramePicture(bool translucent)
{
    QImage image(165, 160, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = translucent ? (x * 7 + y * 13) % 256 : 255;
            image.setPixel(x, y, qRgba((x * 37 + y) % 256, (y * 53 + x * 3) % 256, (x * y) % 256, alpha));
        }
    return QPixmap::fromImage(image);
}

QPixmap BackgroundPicture()
{
    QImage image(13, 9, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 19, y * 27, 90, 100 + x * 5 + y));
    return QPixmap::fromImage(image);
}

// A swatch of one colour, as the skins' backgrounds are; `corner` differs in the last pixel.
QPixmap Swatch(QImage::Format format, QRgb colour, QRgb corner)
{
    QImage image(8, 8, format);
    image.fill(QColor::fromRgba(colour));
    image.setPixel(7, 7, corner);
    return QPixmap::fromImage(image);
}

struct SliceSet {
    const char* name;
    QRect slices[SF_SLICE_COUNT];  // top-left, top, top-right, left-top, left, left-bottom,
                                   // right-top, right, right-bottom, bottom-left, bottom, bottom-right
};

const SliceSet kSliceSets[] = {
    {"main window",
     {{0, 0, 10, 1}, {30, 0, 1, 1}, {138, 0, 10, 1}, {0, 65, 1, 1}, {0, 65, 1, 1}, {0, 65, 1, 1},
      {147, 65, 1, 1}, {147, 65, 1, 1}, {147, 65, 1, 1}, {0, 139, 10, 1}, {10, 139, 30, 1}, {138, 139, 10, 1}}},
    {"dialog",
     {{0, 0, 10, 46}, {46, 0, 1, 46}, {138, 0, 10, 46}, {0, 46, 1, 80}, {0, 110, 1, 20}, {0, 110, 1, 46},
      {147, 46, 1, 100}, {147, 110, 1, 46}, {147, 110, 1, 46}, {0, 156, 10, 1}, {10, 156, 1, 1}, {155, 156, 10, 1}}},
    // Edges wider than one pixel, whose last copy runs under the corner drawn after it,
    // and edges thicker than the corners, so the runs overlap one another.
    {"wide edges",
     {{0, 0, 9, 5}, {20, 3, 7, 11}, {40, 0, 6, 4}, {0, 30, 12, 3}, {2, 40, 14, 5}, {0, 50, 12, 9},
      {60, 30, 4, 6}, {70, 33, 9, 3}, {60, 60, 5, 2}, {0, 90, 8, 6}, {30, 90, 9, 13}, {50, 95, 11, 7}}},
    // Slices partly outside the frame picture: only the part inside is drawn, at its place.
    {"slices beyond the picture",
     {{-3, -2, 10, 8}, {160, 4, 9, 6}, {150, 150, 20, 20}, {-4, 20, 8, 8}, {-2, 30, 5, 7}, {0, 155, 6, 9},
      {162, 20, 6, 5}, {163, 40, 4, 11}, {100, -5, 6, 9}, {0, 150, 9, 14}, {40, 157, 12, 6}, {158, 158, 9, 9}}},
    // Corners of negative size (a broken skin): the edges start left of and above the window.
    {"negative corners",
     {{0, 0, -5, -4}, {20, 3, 7, 11}, {40, 0, -3, 4}, {0, 30, 12, -9}, {2, 40, 14, 5}, {0, 50, 12, 9},
      {60, 30, 4, -6}, {70, 33, 9, 4}, {60, 60, 5, 2}, {0, 90, -8, -2}, {30, 90, 9, 13}, {50, 95, -11, 7}}},
    // Zero and empty slices draw nothing; zero steps repeat nothing.
    {"empty slices",
     {{0, 0, 0, 0}, {10, 0, 0, 5}, {0, 0, 4, 0}, {0, 0, 0, 0}, {0, 20, 3, 0}, {}, {}, {5, 5, 0, 3},
      {0, 0, 6, 6}, {}, {20, 20, 8, 0}, {}}},
};

struct Ground {
    const char* name;
    QPixmap picture;
    QColor fill;
};

} // namespace

TEST(FrameCompose, EqualsTheFrameDrawnCopyByCopy)
{
    const Ground grounds[] = {
        {"nothing", QPixmap(), QColor()},
        {"translucent colour", QPixmap(), QColor(10, 200, 30, 140)},
        {"picture over a colour", BackgroundPicture(), QColor(255, 0, 0)},
        {"opaque swatch", Swatch(QImage::Format_ARGB32, qRgba(243, 245, 249, 255), qRgba(243, 245, 249, 255)),
         QColor()},
        {"translucent swatch", Swatch(QImage::Format_ARGB32, qRgba(200, 10, 77, 99), qRgba(200, 10, 77, 99)),
         QColor(0, 0, 255)},
        {"swatch without alpha", Swatch(QImage::Format_RGB32, qRgb(1, 47, 87), qRgb(1, 47, 87)), QColor()},
        {"swatch but one pixel", Swatch(QImage::Format_ARGB32, qRgba(243, 245, 249, 255), qRgba(0, 0, 0, 255)),
         QColor()},
    };
    const QSize sizes[] = {{1100, 740}, {520, 320}, {171, 97}, {37, 23}, {12, 7}, {1, 1}, {0, 0}};
    for (bool translucent : {true, false}) {
        const QPixmap frame = FramePicture(translucent);
        for (const SliceSet& set : kSliceSets)
            for (const Ground& ground : grounds)
                for (const QSize& size : sizes) {
                    SCOPED_TRACE(std::string(translucent ? "translucent " : "opaque ") + set.name + ", " +
                                 ground.name + ", " + std::to_string(size.width()) + "x" +
                                 std::to_string(size.height()));
                    const QPixmap* background = ground.picture.isNull() ? nullptr : &ground.picture;
                    const QImage want =
                        CopyByCopy(frame, background, ground.fill, set.slices, size.width(), size.height())
                            .toImage();
                    const QImage got =
                        ComposeSFFrame(frame, background, ground.fill, set.slices, size.width(), size.height())
                            .toImage();
                    ASSERT_EQ(want.size(), got.size());
                    ASSERT_EQ(want.format(), got.format());
                    // The stored (premultiplied) words, not colours read back from them.
                    int differing = 0;
                    for (int y = 0; y < want.height(); ++y) {
                        const QRgb* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
                        const QRgb* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
                        for (int x = 0; x < want.width(); ++x) differing += w[x] != g[x];
                    }
                    EXPECT_EQ(0, differing);
                }
    }
}
