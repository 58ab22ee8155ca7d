#include "widgets/SFQTFramePainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {
void DrawSlice(QPainter& p, const QPixmap& frame, const QRect& src, int x, int y)
{
    if (src.width() <= 0 || src.height() <= 0) return;
    p.drawPixmap(QPoint(x, y), frame, src);
}
}  // namespace

QPixmap ComposeSFFrame(const QPixmap& frame, const QPixmap* background, const QColor& fill,
                       const QRect slices[SF_SLICE_COUNT], int W, int H)
{
    QPixmap picture(qMax(W, 1), qMax(H, 1));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    if (background && !background->isNull())
        p.drawPixmap(QRect(0, 0, W, H), *background);
    else if (fill.isValid())
        p.fillRect(QRect(0, 0, W, H), fill);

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

    DrawSlice(p, frame, tl, 0, 0);
    if (t.width() > 0)
        for (int x = tl.width(); x < W - tr.width(); x += t.width()) DrawSlice(p, frame, t, x, 0);
    DrawSlice(p, frame, tr, W - tr.width(), 0);

    const int h0 = tl.height();
    DrawSlice(p, frame, lt, 0, h0);
    if (l.height() > 0)
        for (int y = h0 + lt.height(); y < H - bl.height() - lb.height(); y += l.height()) DrawSlice(p, frame, l, 0, y);
    DrawSlice(p, frame, lb, 0, H - bl.height() - lb.height());

    DrawSlice(p, frame, rt, W - rt.width(), h0);
    if (r.height() > 0)
        for (int y = h0 + rt.height(); y < H - bl.height() - rb.height(); y += r.height())
            DrawSlice(p, frame, r, W - r.width(), y);
    DrawSlice(p, frame, rb, W - rb.width(), H - bl.height() - rb.height());

    DrawSlice(p, frame, bl, 0, H - bl.height());
    if (b.width() > 0)
        for (int x = bl.width(); x < W - br.width(); x += b.width()) DrawSlice(p, frame, b, x, H - b.height());
    DrawSlice(p, frame, br, W - br.width(), H - br.height());
    p.end();
    return picture;
}

QBitmap SFRoundedMask(int W, int H, int rx, int ry)
{
    QBitmap mask(qMax(W, 1), qMax(H, 1));
    const bool straight = (rx == 0 || ry == 0) && W > 0 && H > 0;
    const bool corners = rx > 0 && ry > 0 && 2 * rx <= W && 2 * ry <= H;
    // Only the corners are curved; the rest is whole pixels, set at once:
    // painting a window-sized bitmap pixel by pixel costs milliseconds at start-up.
    mask.fill(straight || corners ? Qt::color1 : Qt::color0);
    if (straight)
        return mask;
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
    path.lineTo(rx, 0);
    if (corners) {
        const QRect cornerRects[] = {QRect(0, 0, rx, ry), QRect(W - rx, 0, rx, ry), QRect(0, H - ry, rx, ry),
                                     QRect(W - rx, H - ry, rx, ry)};
        for (const QRect& corner : cornerRects)
            p.fillRect(corner, Qt::color0);
        for (const QRect& corner : cornerRects) {
            p.setClipRect(corner);
            p.drawPath(path);
        }
    } else {
        p.drawPath(path);
    }
    p.end();
    return mask;
}
