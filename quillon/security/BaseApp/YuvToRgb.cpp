/*
 * Converts planar video to RGB with precomputed products scaled by 8192, so a pixel takes table
 * look-ups, additions and one shift. InitYuvToRgbTables must run first: until then the tables are
 * zero and the picture comes out black. Each pass of the outer loop handles two rows, and one
 * chroma pair serves a block of two by two pixels.
 */
#include "security/BaseApp/YuvToRgb.h"

namespace {
int32_t g_luma[256];
int32_t g_cbBlue[256];
int32_t g_cbGreen[256];
int32_t g_crGreen[256];
int32_t g_crRed[256];

inline uint8_t Clamp(int32_t v)
{
    v >>= 13;  // arithmetic: rounds towards minus infinity
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline void Pixel(uint8_t* out, int32_t Y, int32_t r, int32_t g, int32_t b)
{
    out[0] = Clamp(Y + r);
    out[1] = Clamp(Y - g);
    out[2] = Clamp(Y + b);
    out[3] = 255;
}
}  // namespace

void InitYuvToRgbTables()
{
    for (int i = 0; i < 256; ++i) {
        // Luma 16 gives 0; luma 235 gives 9535 * 219 = 2088165, which Clamp turns into 254.
        g_luma[i] = 9535 * (i - 16);
        g_cbBlue[i] = 16531 * (i - 128);
        g_cbGreen[i] = 3203 * (i - 128);
        g_crGreen[i] = 6660 * (i - 128);
        g_crRed[i] = 13074 * (i - 128);
    }
}

void ConvertYuv420ToRgb32(uint8_t* dst, int dstStride, const uint8_t* luma, const uint8_t* cr, const uint8_t* cb,
                          int lumaStride, int chromaStride, int width, int height)
{
    const bool flip = height < 0;
    const int h = flip ? -height : height;
    for (int j = 0; j < h / 2; ++j) {
        // Flipped with h = 4, the passes read rows 3 and 2, then 1 and 0, with chroma rows 1 and
        // 0; the destination is still filled from the top.
        const int y0 = flip ? h - 1 - 2 * j : 2 * j;
        const int y1 = flip ? h - 2 - 2 * j : 2 * j + 1;
        const int c = flip ? h / 2 - 1 - j : j;
        const uint8_t* l0 = luma + static_cast<long>(y0) * lumaStride;
        const uint8_t* l1 = luma + static_cast<long>(y1) * lumaStride;
        const uint8_t* vRow = cr + static_cast<long>(c) * chromaStride;
        const uint8_t* uRow = cb + static_cast<long>(c) * chromaStride;
        // Times 4 because dstStride counts pixels, while the source strides count bytes.
        uint8_t* d0 = dst + static_cast<long>(2 * j) * dstStride * 4;
        uint8_t* d1 = d0 + static_cast<long>(dstStride) * 4;
        for (int i = 0; i < width / 2; ++i) {
            const uint8_t u = uRow[i];
            const uint8_t v = vRow[i];
            const int32_t r = g_crRed[v];
            const int32_t g = g_crGreen[v] + g_cbGreen[u];
            const int32_t b = g_cbBlue[u];
            Pixel(d0 + 8 * i, g_luma[l0[2 * i]], r, g, b);
            Pixel(d0 + 8 * i + 4, g_luma[l0[2 * i + 1]], r, g, b);
            Pixel(d1 + 8 * i, g_luma[l1[2 * i]], r, g, b);
            Pixel(d1 + 8 * i + 4, g_luma[l1[2 * i + 1]], r, g, b);
        }
    }
}
