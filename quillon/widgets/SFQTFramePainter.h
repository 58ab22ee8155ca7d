#pragma once
// Drawing shared by the skinned windows (dialog, main window, view): the
// composed frame of a nine-slice skin image and the rounded window mask.
#include <QBitmap>
#include <QColor>
#include <QPixmap>
#include <QRect>

// Slice order: top-left, top, top-right, left-top, left, left-bottom,
// right-top, right, right-bottom, bottom-left, bottom, bottom-right.
enum SFFrameSlice {
    SF_SLICE_TOP_LEFT = 0,
    SF_SLICE_TOP,
    SF_SLICE_TOP_RIGHT,
    SF_SLICE_LEFT_TOP,
    SF_SLICE_LEFT,
    SF_SLICE_LEFT_BOTTOM,
    SF_SLICE_RIGHT_TOP,
    SF_SLICE_RIGHT,
    SF_SLICE_RIGHT_BOTTOM,
    SF_SLICE_BOTTOM_LEFT,
    SF_SLICE_BOTTOM,
    SF_SLICE_BOTTOM_RIGHT,
    SF_SLICE_COUNT
};

// A width x height picture: the background image scaled over it (or the
// colour), then the slices of the frame image around the edges, the edge
// pieces repeated.
QPixmap ComposeSFFrame(const QPixmap& frame, const QPixmap* background, const QColor& fill,
                       const QRect slices[SF_SLICE_COUNT], int width, int height);

// Mask of a rounded rectangle whose corners are quarter ellipses of radii rx, ry.
QBitmap SFRoundedMask(int width, int height, int rx, int ry);
