#include "pwdreset/QrCodeImage.h"
#include "support/FileTestSupport.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The text zbarimg reads from an image file; empty when it reads nothing.
std::string Decode(const std::string& path)
{
    std::string out;
    FILE* pipe = popen(("zbarimg --raw -q '" + path + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe))
        out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}
} // namespace

TEST(QrCodeImageTest, TheSymbolDecodesBackToTheDescription)
{
    EXPECT_TRUE(MakeQrCodeImage("", 4).isNull());
    EXPECT_TRUE(MakeQrCodeImage("x", 0).isNull());
    const std::string description = "RST:02514c000201:SN21:v1:" + std::string(300, 'A');
    QImage image = MakeQrCodeImage(description, 4);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(0, 0)); // quiet zone
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    sectest::TempDir dir;
    const std::string path = dir / "code.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    EXPECT_EQ(description, Decode(path));
}
