// Planar YUV 4:2:0 (BT.601, limited range) to 32-bit pixels R, G, B, 255 through
// fixed-point tables.
#pragma once

#include <cstdint>

// Fills the tables; call once at start-up before any conversion.
void InitYuvToRgbTables();

// dstStride in pixels; width and height even; a negative height reads the source from its
// last row upwards (the picture turned upside down).
void ConvertYuv420ToRgb32(uint8_t* dst, int dstStride, const uint8_t* luma, const uint8_t* cr, const uint8_t* cb,
                          int lumaStride, int chromaStride, int width, int height);
