// Pictures decoded ahead on a thread of their own load as their files do.
#include <gtest/gtest.h>

#include "widgets/SFQTControlHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <string>

namespace {

QImage Pattern(QImage::Format format, int width, int height)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 11 % 256, y * 29 % 256, (x + y) % 256, (x * 3 + y * 7) % 256));
    return image;
}

// The same picture: null alike, or the same format, size and stored bytes.
void ExpectSamePicture(const QPixmap& want, const QPixmap& got)
{
    ASSERT_EQ(want.isNull(), got.isNull());
    if (want.isNull())
        return;
    const QImage w = want.toImage(), g = got.toImage();
    ASSERT_EQ(w.format(), g.format());
    ASSERT_EQ(w.size(), g.size());
    int differing = 0;
    for (int y = 0; y < w.height(); ++y)
        differing += memcmp(w.constScanLine(y), g.constScanLine(y), size_t(w.bytesPerLine())) != 0;
    EXPECT_EQ(0, differing) << "rows";
}

} // namespace

TEST(ImagePreload, PicturesLoadAsTheirFilesDo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path() + "/";
    ASSERT_TRUE(Pattern(QImage::Format_ARGB32, 580, 290).save(dir + "translucent.png"));
    ASSERT_TRUE(Pattern(QImage::Format_RGB32, 106, 98).save(dir + "opaque.png"));
    ASSERT_TRUE(Pattern(QImage::Format_ARGB32, 16, 16).convertToFormat(QImage::Format_Indexed8).save(dir + "palette.png"));
    ASSERT_TRUE(Pattern(QImage::Format_RGB32, 40, 30).convertToFormat(QImage::Format_Grayscale8).save(dir + "grey.png"));
    {
        QFile text(dir + "not_a_picture.png");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    const QStringList names = {"translucent.png", "opaque.png", "palette.png", "grey.png", "not_a_picture.png",
                               "missing.png"};
    QStringList paths;
    for (const QString& name : names)
        paths.append(dir + name);

    // Asked in the order given, in reverse (pictures not decoded yet), and twice each.
    for (bool reverse : {false, true}) {
        CSFImagePreload preload(paths);
        for (int i = 0; i < paths.size(); ++i) {
            const QString& path = paths[reverse ? paths.size() - 1 - i : i];
            SCOPED_TRACE(std::string(reverse ? "reverse " : "in order ") + path.toStdString());
            QPixmap fromFile;
            const bool fileLoads = fromFile.load(path, "png");
            for (int time = 0; time < 2; ++time) {
                QPixmap got(3, 3);
                EXPECT_EQ(fileLoads, SFLoadPngFile(got, path));
                ExpectSamePicture(fromFile, got);
            }
        }
        EXPECT_EQ(0, CSFImagePreload::Untaken());
    }

    // What is never asked for goes with the object.
    {
        CSFImagePreload preload(paths);
        EXPECT_EQ(paths.size(), CSFImagePreload::Untaken());
    }
    EXPECT_EQ(0, CSFImagePreload::Untaken());
    QPixmap again;
    ASSERT_TRUE(SFLoadPngFile(again, paths[0]));
    EXPECT_EQ(QSize(580, 290), again.size());
}
