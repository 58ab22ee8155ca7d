#include "pwdreset/QrCodeImage.h"
#include "QrDecode.h"
#include "support/FileTestSupport.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>

using resettest::DecodeQr;

TEST(QrCodeImageTest, TheSymbolDecodesBackToTheDescription)
{
    EXPECT_TRUE(MakeQrCodeImage("", 4).isNull());
    EXPECT_TRUE(MakeQrCodeImage("x", 0).isNull());
    const std::string description = "RST:02514c000201:SN21:v1:" + std::string(300, 'A');
    QImage image = MakeQrCodeImage(description, 4);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(0, 0)); // quiet zone
    if (!resettest::HaveZbar())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    sectest::TempDir dir;
    const std::string path = dir / "code.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    EXPECT_EQ(description, DecodeQr(path));
}
