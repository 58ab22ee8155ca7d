// The resource generator: pictures and animations from list lines, and clear
// errors for lines it cannot use.
#include <gtest/gtest.h>

#include "support/ResGenTestSupport.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <vector>

namespace {

// Pictures go to the folder "out" inside dir, and the list is named test.list, the name that error
// messages quote.
ResGenRun Generate(const QTemporaryDir& dir, const QByteArray& list)
{
    return RunResGen(dir.path() + QStringLiteral("/out"), dir.path() + QStringLiteral("/test.list"), list);
}

TEST(ResGen, DrawsPicturesWithDefinitionsAndContinuations)
{
    QTemporaryDir dir;
    // The trailing backslash joins the next line to the box.png entry, and ${FILL} is replaced by
    // the defined colour. The second rectangle covers x from 10 to 19 in white, so the probe at x
    // = 2 finds the fill colour and the one at x = 15 finds white.
    ResGenRun r = Generate(dir, "# comment\n"
                          "@define FILL #2F6FED\n"
                          "box.png 20 10 <rect width=\"20\" height=\"10\" fill=\"${FILL}\"/>\\\n"
                          " <rect x=\"10\" width=\"10\" height=\"10\" fill=\"#FFFFFF\"/>\n");
    EXPECT_EQ(0, r.exitCode) << r.errors.toStdString();
    QImage box(dir.path() + QStringLiteral("/out/box.png"));
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(QSize(20, 10), box.size());
    EXPECT_EQ(QColor(0x2F, 0x6F, 0xED), QColor(box.pixel(2, 5)));
    EXPECT_EQ(QColor(Qt::white), QColor(box.pixel(15, 5)));
}

TEST(ResGen, WritesLoopingAnimations)
{
    QTemporaryDir dir;
    // The numbers are width, height, frame count and delay. Six frames share a full turn, so
    // ${ANGLE} grows by 360 / 6 = 60 degrees a frame and frame 3 stands at 180.
    ResGenRun r = Generate(dir, "@anim spin.gif 24 24 6 100 <g transform=\"rotate(${ANGLE} 12 12)\">"
                          "<rect x=\"10\" y=\"1\" width=\"4\" height=\"8\" fill=\"#2F6FED\"/></g>\n");
    EXPECT_EQ(0, r.exitCode) << r.errors.toStdString();
    QString path = dir.path() + QStringLiteral("/out/spin.gif");
    QMovie movie(path);
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(6, movie.frameCount());
    QImageReader reader(path);
    std::vector<QImage> frames;
    // read returns false after the last frame, which ends the loop.
    for (QImage frame; reader.read(&frame);) frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    ASSERT_EQ(6u, frames.size());
    EXPECT_EQ(QSize(24, 24), frames[0].size());
    EXPECT_EQ(0, qAlpha(frames[0].pixel(2, 20)));  // transparent corner
    EXPECT_EQ(QColor(0x2F, 0x6F, 0xED), QColor(frames[0].pixel(12, 4)));
    // Half a turn later the mark is at the bottom.
    EXPECT_EQ(0, qAlpha(frames[3].pixel(12, 4)));
    // The mark covers y from 1 to 9; turned by 180 degrees about (12, 12) it covers 15 to 23, so y
    // = 19 lies inside it and y = 4 is clear.
    EXPECT_EQ(QColor(0x2F, 0x6F, 0xED), QColor(frames[3].pixel(12, 19)));
}

TEST(ResGen, BadLinesAreReportedWithTheirPlace)
{
    QTemporaryDir dir;
    ResGenRun r = Generate(dir, "good.png 4 4 <rect width=\"4\" height=\"4\" fill=\"#000000\"/>\n"
                          "missing-size.png <rect/>\n"
                          "huge.png 99999 4 <rect/>\n"
                          "broken.png 4 4 <rect width=\"4\"\n"
                          "@anim bad.gif 0 4 2 50 <rect/>\n");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_TRUE(r.errors.contains(QStringLiteral("test.list:2: malformed line"))) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains(QStringLiteral("test.list:3: bad size")));
    EXPECT_TRUE(r.errors.contains(QStringLiteral("test.list:4: invalid SVG")));
    EXPECT_TRUE(r.errors.contains(QStringLiteral("test.list:5: malformed animation")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/out/good.png")));  // the rest still drawn
}

}  // namespace
