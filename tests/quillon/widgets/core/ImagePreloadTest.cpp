// Pictures decoded ahead on a thread of their own load as their files do.
#include <gtest/gtest.h>

#include "widgets/SFQTControlHelper.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

// Each pixel is computed from its own coordinates, alpha included, so shifted or swapped pixels
// show up. Pixel (30, 2) gets red 330 % 256 = 74, green 58, blue 32 and alpha 104. The format must
// hold colours directly, because setPixel takes a palette index for indexed images; the palette
// picture below is therefore converted afterwards.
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
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
    // check.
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
        // The inner block closes the file, so its text is written out before anything tries to
        // decode it.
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
            // The direct load is the reference for both the return value and the pixels, which
            // also covers the two names that cannot be loaded.
            QPixmap fromFile;
            const bool fileLoads = fromFile.load(path, "png");
            for (int time = 0; time < 2; ++time) {
                // Starts as a real 3x3 picture, so a load that fails has to clear it to match the
                // null reference.
                QPixmap got(3, 3);
                EXPECT_EQ(fileLoads, SFLoadPngFile(got, path));
                ExpectSamePicture(fromFile, got);
            }
        }
        // Asking for a path takes it off the count even when it cannot be decoded, so six paths
        // asked for leave zero.
        EXPECT_EQ(0, CSFImagePreload::Untaken());
    }

    // What is never asked for goes with the object.
    {
        CSFImagePreload preload(paths);
        // Straight after construction the count is six, so it includes the unreadable file and the
        // missing one.
        EXPECT_EQ(paths.size(), CSFImagePreload::Untaken());
    }
    EXPECT_EQ(0, CSFImagePreload::Untaken());
    QPixmap again;
    ASSERT_TRUE(SFLoadPngFile(again, paths[0]));
    EXPECT_EQ(QSize(580, 290), again.size());
}

namespace {

// Copies the code units into a string of its own, so the result does not depend on text staying
// alive.
std::u16string Utf16(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

} // namespace

TEST(PictureCache, KeptUntilTheFileChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + "/skin.png";
    ASSERT_TRUE(Pattern(QImage::Format_ARGB32, 30, 20).save(path));

    // cacheKey tells pictures apart by identity rather than by content, so equal keys mean that
    // both pixmaps share the same pixel data.
    QPixmap first, second;
    ASSERT_TRUE(SFLoadPngFile(first, path));
    ASSERT_TRUE(SFLoadPngFile(second, path));
    EXPECT_EQ(first.cacheKey(), second.cacheKey()) << "the same file shares one picture";
    const QPixmap byName = SFLoadResourceImage(Utf16(path));
    EXPECT_FALSE(byName.isNull());
    EXPECT_EQ(QSize(30, 20), byName.size());
    EXPECT_EQ(byName.cacheKey(), SFLoadResourceImage(Utf16(path)).cacheKey());

    // Rewritten in place at the same length (a reader stops at the picture's
    // end), so that only the time of change tells.
    QImage changed = Pattern(QImage::Format_ARGB32, 30, 20);
    // One flat colour compresses to fewer bytes than the pattern, which leaves room for padding up
    // to the old length.
    changed.fill(qRgba(200, 10, 20, 255));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        ASSERT_TRUE(changed.save(&buffer, "png"));
    }
    const qint64 oldSize = QFileInfo(path).size();
    const QDateTime oldTime = QFileInfo(path).lastModified();
    ASSERT_LT(bytes.size(), oldSize);
    bytes.append(QByteArray(int(oldSize - bytes.size()), '\0'));
    {
        // ReadWrite keeps the existing content instead of truncating it, and the write then covers
        // the whole old length. The time is set while the file is still open, as setFileTime
        // requires.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(bytes.size(), file.write(bytes));
        // A moment later, past a coarse clock's tick.
        ASSERT_TRUE(file.setFileTime(oldTime.addMSecs(10), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(oldSize, QFileInfo(path).size());
    QPixmap third;
    ASSERT_TRUE(SFLoadPngFile(third, path));
    EXPECT_NE(first.cacheKey(), third.cacheKey());
    EXPECT_EQ(qRgba(200, 10, 20, 255), third.toImage().pixel(5, 5));
    EXPECT_EQ(qRgba(200, 10, 20, 255), SFLoadResourceImage(Utf16(path)).toImage().pixel(5, 5));

    // Replaced by another file of another size.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(Pattern(QImage::Format_RGB32, 12, 9).save(path));
    QPixmap fourth;
    ASSERT_TRUE(SFLoadPngFile(fourth, path));
    EXPECT_EQ(QSize(12, 9), fourth.size());

    // Gone: an empty picture, never the kept one.
    ASSERT_TRUE(QFile::remove(path));
    // Non-null beforehand, so the null check below proves that the failed load emptied it.
    QPixmap gone(3, 3);
    EXPECT_FALSE(SFLoadPngFile(gone, path));
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(SFLoadResourceImage(Utf16(path)).isNull());
    // And read again once it is back.
    ASSERT_TRUE(changed.save(path));
    QPixmap back;
    ASSERT_TRUE(SFLoadPngFile(back, path));
    EXPECT_EQ(qRgba(200, 10, 20, 255), back.toImage().pixel(5, 5));
}

TEST(PictureCache, MemoryIsBounded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // 2.8 MB each decoded: five pass the cap, so the least recently used goes.
    QStringList paths;
    // 1000 x 700 x 4 bytes is 2,800,000 per picture and 14,000,000 for five. The red value i * 40
    // gives each its own colour, from 0 to 160.
    for (int i = 0; i < 5; ++i) {
        paths.append(folder.path() + QString("/part%1.png").arg(i));
        QImage image(1000, 700, QImage::Format_ARGB32);
        image.fill(qRgba(i * 40, 0, 0, 255));
        ASSERT_TRUE(image.save(paths.back()));
    }
    std::vector<qint64> keys;
    for (const QString& path : paths) {
        // The pixmap dies at the end of each turn and just its key is noted, so the test itself
        // holds no picture that could keep the data alive.
        QPixmap pixmap;
        ASSERT_TRUE(SFLoadPngFile(pixmap, path));
        keys.push_back(pixmap.cacheKey());
    }
    // The newest is checked first, because loading the oldest again brings in another picture and
    // may push others out.
    QPixmap last, first;
    ASSERT_TRUE(SFLoadPngFile(last, paths[4]));
    EXPECT_EQ(keys[4], last.cacheKey()) << "the latest stays";
    ASSERT_TRUE(SFLoadPngFile(first, paths[0]));
    EXPECT_NE(keys[0], first.cacheKey()) << "the oldest was let go";
    EXPECT_EQ(qRgba(0, 0, 0, 255), first.toImage().pixel(1, 1));

    // A picture bigger than the whole cap is never kept.
    const QString huge = folder.path() + "/huge.png";
    QImage image(2000, 1400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(huge));
    // a is still held while b is loaded, yet the keys must differ: the second load decodes the
    // file afresh.
    QPixmap a, b;
    ASSERT_TRUE(SFLoadPngFile(a, huge));
    ASSERT_TRUE(SFLoadPngFile(b, huge));
    EXPECT_NE(a.cacheKey(), b.cacheKey());
}
