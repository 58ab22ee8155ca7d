#include "pwdreset/QrCodeImage.h"
#include "helper/UserFolders.h"
#include "safefile/SFSafeFile.h"
#include <qrencode.h>
#include <QtGlobal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using QrPtr = std::unique_ptr<QRcode, void (*)(QRcode*)>;

QrPtr Encode(const std::string& text)
{
    return QrPtr(text.empty() ? nullptr : QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1),
                 QRcode_free);
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(v >> shift));
}

} // namespace

QImage MakeQrCodeImage(const std::string& text, int scale)
{
    if (scale < 1)
        return QImage();
    QrPtr code = Encode(text);
    if (!code)
        return QImage();
    const int side = code->width * scale;
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel(x * scale + dx, y * scale + dy, qRgb(0, 0, 0));
    return image;
}

bool WriteQRCodeBmp(const std::string& text, const std::string& path)
{
    QrPtr code = Encode(text);
    if (!code)
        return false;
    const uint32_t w = static_cast<uint32_t>(code->width);
    const uint32_t side = 4 * w, rowBytes = (3 * side + 3) / 4 * 4;
    std::vector<uint8_t> pixels(size_t(rowBytes) * side, 0xFF);
    for (uint32_t y = 0; y < w; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (code->data[y * w + x] & 1)
                for (uint32_t dy = 0; dy < 4; ++dy)
                    std::fill_n(pixels.begin() + (4 * y + dy) * rowBytes + 3 * 4 * x, 12, uint8_t(0));
    std::vector<uint8_t> header;
    Put16(header, 0x4D42); // "BM"
    Put32(header, uint32_t(pixels.size() + 54));
    Put32(header, 0);
    Put32(header, 54);
    Put32(header, 40);
    Put32(header, side);
    Put32(header, uint32_t(-int32_t(side))); // negative: top-down rows
    Put16(header, 1);
    Put16(header, 24);
    for (int i = 0; i < 6; ++i)
        Put32(header, 0);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    SF_SOFT_BASE::CSFReplaceFile file(path);
    if (!file.Open()) {
        qDebug("Unable to open file");
        return false;
    }
    return file.Write(header.data(), header.size()) && file.Write(pixels.data(), pixels.size()) && file.Commit();
}

std::string QrCodeBmpPath() { return UserDataFolder() + "/SN.bmp"; }
