#include "widgets/SFQTFramePainter.h"

#include <cstring>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
void DrawSlice(QPainter& p, const QPixmap& frame, const QRect& src, int x, int y)
{
    if (src.width() <= 0 || src.height() <= 0) return;
    p.drawPixmap(QPoint(x, y), frame, src);
}

// An edge piece repeated from `from` (x along the top and bottom, y along the
// sides) for as long as a copy still starts before `limit`, as one picture drawn
// once: a 1-pixel slice drawn copy by copy costs thousands of draws per window.
// The copies do not overlap one another, so the pixels are those of the copies.
void DrawRun(QPainter& p, const QPixmap& frame, const QRect& src, Qt::Orientation along, int x, int y, int limit,
             const QSize& picture)
{
    if (src.width() <= 0 || src.height() <= 0) return;
    const bool across = along == Qt::Horizontal;
    const int step = across ? src.width() : src.height();
    const int from = across ? x : y;
    if (from >= limit) return;
    const int count = (limit - from - 1) / step + 1;
    // A slice larger than the window comes from a broken skin: drawn copy by copy.
    if (count == 1 || src.width() > picture.width() || src.height() > picture.height()) {
        for (int at = from; at < limit; at += step) DrawSlice(p, frame, src, across ? at : x, across ? y : at);
        return;
    }
    // Only the part inside the picture is made; a start outside it keeps the phase.
    const int extent = across ? picture.width() : picture.height();
    const int first = qMax(from, 0);
    const int end = int(qMin<qint64>(qint64(from) + qint64(count) * step, extent));
    if (end <= first) return;
    const int phase = (first - from) % step;
    const int length = end - first;

    // The slice as the loop would draw it, clipped to the frame picture the same way.
    QImage slice(src.size(), QImage::Format_ARGB32_Premultiplied);
    slice.fill(Qt::transparent);
    QPainter sp(&slice);
    sp.drawPixmap(QPoint(0, 0), frame, src);
    sp.end();

    QImage run(across ? length : src.width(), across ? src.height() : length, QImage::Format_ARGB32_Premultiplied);
    if (across) {
        for (int row = 0; row < slice.height(); ++row) {
            const QRgb* in = reinterpret_cast<const QRgb*>(slice.constScanLine(row));
            QRgb* out = reinterpret_cast<QRgb*>(run.scanLine(row));
            for (int i = 0, column = phase; i < length; ++i) {
                out[i] = in[column];
                if (++column == step) column = 0;
            }
        }
        p.drawImage(QPoint(first, y), run);
    } else {
        const size_t bytes = size_t(src.width()) * sizeof(QRgb);
        for (int i = 0, row = phase; i < length; ++i) {
            memcpy(run.scanLine(i), slice.constScanLine(row), bytes);
            if (++row == step) row = 0;
        }
        p.drawImage(QPoint(x, first), run);
    }
}

// True, with its stored (premultiplied) value, when every pixel of the picture is the same.
bool OneColour(const QPixmap& picture, QRgb* pixel)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return false;
    const QRgb first = *reinterpret_cast<const QRgb*>(image.constScanLine(0));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first) return false;
    }
    *pixel = first;
    return true;
}
}  // namespace

QPixmap ComposeSFFrame(const QPixmap& frame, const QPixmap* background, const QColor& fill,
                       const QRect slices[SF_SLICE_COUNT], int W, int H)
{
    QImage picture(qMax(W, 1), qMax(H, 1), QImage::Format_ARGB32_Premultiplied);
    QRgb swatch = 0;
    const bool covered = W > 0 && H > 0;
    const bool plain = covered && background && !background->isNull() && OneColour(*background, &swatch);
    // A background of one colour scaled over the window is that colour on every
    // pixel; scaling it costs milliseconds for a main window.
    picture.fill(plain ? swatch : 0u);
    QPainter p(&picture);
    if (background && !background->isNull()) {
        if (!plain) p.drawPixmap(QRect(0, 0, W, H), *background);
    } else if (fill.isValid()) {
        p.fillRect(QRect(0, 0, W, H), fill);
    }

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

    const QSize size = picture.size();
    DrawSlice(p, frame, tl, 0, 0);
    DrawRun(p, frame, t, Qt::Horizontal, tl.width(), 0, W - tr.width(), size);
    DrawSlice(p, frame, tr, W - tr.width(), 0);

    const int h0 = tl.height();
    DrawSlice(p, frame, lt, 0, h0);
    DrawRun(p, frame, l, Qt::Vertical, 0, h0 + lt.height(), H - bl.height() - lb.height(), size);
    DrawSlice(p, frame, lb, 0, H - bl.height() - lb.height());

    DrawSlice(p, frame, rt, W - rt.width(), h0);
    DrawRun(p, frame, r, Qt::Vertical, W - r.width(), h0 + rt.height(), H - bl.height() - rb.height(), size);
    DrawSlice(p, frame, rb, W - rb.width(), H - bl.height() - rb.height());

    DrawSlice(p, frame, bl, 0, H - bl.height());
    DrawRun(p, frame, b, Qt::Horizontal, bl.width(), H - b.height(), W - br.width(), size);
    DrawSlice(p, frame, br, W - br.width(), H - br.height());
    p.end();
    return QPixmap::fromImage(std::move(picture), Qt::NoOpaqueDetection);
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
