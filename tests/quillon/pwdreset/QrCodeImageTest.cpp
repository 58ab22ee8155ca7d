#include "pwdreset/QrCodeImage.h"
#include "QrDecode.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include <gtest/gtest.h>
#include <qrencode.h>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using resettest::DecodeQr;

namespace {

// The width in modules of the smallest symbol of text at a level.
int Modules(const std::string& text, QRecLevel level)
{
    QRcode* code = QRcode_encodeString(text.c_str(), 0, level, QR_MODE_8, 1);
    const int width = code ? code->width : 0;
    QRcode_free(code);
    return width;
}

uint32_t Word(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16 |
           uint32_t(uint8_t(bytes[at + 3])) << 24;
}

const std::string kDescription = "RST:02514c000201:SN21:v1:" + std::string(300, 'A');

} // namespace

TEST(QrCodeImageTest, TheSymbolIsOfLevelLEdgeToEdgeAndDecodesBack)
{
    EXPECT_TRUE(MakeQrCodeImage("", 4).isNull());
    EXPECT_TRUE(MakeQrCodeImage("x", 0).isNull());
    const int low = Modules(kDescription, QR_ECLEVEL_L);
    ASSERT_LT(low, Modules(kDescription, QR_ECLEVEL_M)); // the levels differ in size for this text
    QImage image = MakeQrCodeImage(kDescription, 4);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(4 * low, image.width());
    EXPECT_EQ(4 * low, image.height());
    // The finder pattern's corner: dark from the first pixel on, no quiet zone.
    EXPECT_EQ(qRgb(0, 0, 0), image.pixel(0, 0));
    EXPECT_EQ(qRgb(0, 0, 0), image.pixel(image.width() - 1, 0));
    if (!resettest::HaveZbar())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    sectest::TempDir dir;
    const std::string path = dir / "code.png";
    // zbar wants a quiet zone around the symbol: one is added for reading only.
    QImage framed(image.width() + 32, image.height() + 32, QImage::Format_RGB888);
    framed.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            framed.setPixel(x + 16, y + 16, image.pixel(x, y));
    ASSERT_TRUE(framed.save(QString::fromStdString(path)));
    EXPECT_EQ(kDescription, DecodeQr(path));
}

TEST(QrCodeImageTest, TheBitmapFileHoldsTheSymbolTopDown)
{
    sectest::TempDir dir;
    const std::string path = dir / "SN.bmp";
    EXPECT_FALSE(WriteQRCodeBmp("", path));
    ASSERT_TRUE(WriteQRCodeBmp(kDescription, path));
    const std::string bytes = sectest::ReadFile(path);
    const uint32_t side = 4 * uint32_t(Modules(kDescription, QR_ECLEVEL_L));
    ASSERT_EQ(54 + 3 * side * side, bytes.size());
    EXPECT_EQ("BM", bytes.substr(0, 2));
    EXPECT_EQ(bytes.size(), Word(bytes, 2));
    EXPECT_EQ(54u, Word(bytes, 10));
    EXPECT_EQ(40u, Word(bytes, 14));
    EXPECT_EQ(side, Word(bytes, 18));
    EXPECT_EQ(uint32_t(-int32_t(side)), Word(bytes, 22));
    EXPECT_EQ(1u | 24u << 16, Word(bytes, 26)); // one plane, 24 bits a pixel
    // Top-down: the file's first pixel is the symbol's top-left, dark; its
    // pixels are those of the image in memory.
    EXPECT_EQ(0, bytes[54]);
    QImage read(QString::fromStdString(path));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(MakeQrCodeImage(kDescription, 4).convertToFormat(QImage::Format_RGB32),
              read.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QrCodeBmpPath().substr(QrCodeBmpPath().size() - 7), "/SN.bmp");

    writerfault::ExpectOldOrNew(path, sectest::ReadFile(path), bytes.size(),
                                [&] { return WriteQRCodeBmp(kDescription + "B", path); },
                                [&](const std::string& got) { return got.size() > 54 && got.substr(0, 2) == "BM"; });
}
