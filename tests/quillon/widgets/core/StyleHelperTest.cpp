#include <gtest/gtest.h>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstring>
#include <string>
#include <vector>

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

namespace {

TEST(StyleHelper, ColourTexts)
{
    QColor c = ColorFromHexText(u"012F57");
    EXPECT_EQ(QColor(1, 47, 87), c);
    EXPECT_EQ(QColor(0, 0, 0), ColorFromHexText(u"12F57"));
    EXPECT_EQ(QColor(0, 0, 0), ColorFromHexText(u"#012F57"));
    EXPECT_EQ(QColor(0, 0, 0xAB), ColorFromHexText(u"zz00AB"));
    EXPECT_EQ(QColor(51, 51, 51), ColorFromCOLORREF(0x333333));
    EXPECT_EQ(QColor(0x11, 0x22, 0x33), ColorFromCOLORREF(0x332211));
}

TEST(StyleHelper, SizeTexts)
{
    struct Case {
        const char16_t* text;
        int w, h;
    } cases[] = {{u" 30 , 20 ", 30, 20}, {u"1,2,3", 0, 0}, {u"7", 0, 0}, {u"", 0, 0}, {u"x,9", 0, 9}};
    for (const Case& k : cases) EXPECT_EQ(QSize(k.w, k.h), SizeFromText(k.text));
    // The skin's form drops empty parts; the plain form keeps them.
    struct SkinCase {
        const char16_t* text;
        int w, h, plainW, plainH;
    } skinCases[] = {{u"16,24,", 16, 24, 0, 0},   {u",16,,24", 16, 24, 0, 0}, {u" 30 , 20 ", 30, 20, 30, 20},
                     {u"1,2,3", 0, 0, 0, 0},       {u",7,", 0, 0, 0, 0},       {u"", 0, 0, 0, 0},
                     {u"16,", 0, 0, 16, 0}};
    for (const SkinCase& k : skinCases) {
        EXPECT_EQ(QSize(k.w, k.h), SizeFromSkinText(k.text)) << QString::fromStdU16String(k.text).toStdString();
        EXPECT_EQ(QSize(k.plainW, k.plainH), SizeFromText(k.text)) << QString::fromStdU16String(k.text).toStdString();
    }
}

TEST(StyleHelper, RectangleTexts)
{
    QRect r = RectFromText(u"10,0,1000,46");
    EXPECT_EQ(QRect(10, 0, 1000, 46), r);
    EXPECT_EQ(1009, r.right());
    RECT w = WinRectFromText(u"10,0,1000,46");
    EXPECT_EQ(1010, w.right);
    EXPECT_EQ(46, w.bottom);
    EXPECT_TRUE(RectFromText(u"").isEmpty());
    RECT z = WinRectFromText(u"");
    EXPECT_EQ(0, z.right);
    QRect q = QRectFromWinRect(RECT{1, 2, 10, 20});
    EXPECT_EQ(10, q.right());
    RECT back = WinRectFromQRect(q);
    EXPECT_EQ(20, back.bottom);
}

// Texts reach the toolkit as they were written; what has no form of its own
// (a lone surrogate) becomes the replacement character, a leading
// byte-order mark is dropped.
TEST(StyleHelper, TextsReachTheToolkitAsWritten)
{
    struct Case {
        const char16_t* text;
        std::u16string shown;
    } cases[] = {
        {u"IPC-A120", u"IPC-A120"},
        {u"\u6444\u50cf\u673a 2.800", u"\u6444\u50cf\u673a 2.800"},
        {u"", u""},
        {u"\uFEFFab", u"ab"},
        {u"\uFEFF\uFEFFab", u"\uFEFFab"},
        {u"a\uFEFFb", u"a\uFEFFb"},
        {u"\uFFFEx\uFFFF", u"\uFFFEx\uFFFF"},
        {u"a\U0001F600b", u"a\U0001F600b"},
        {u"a\xD800" u"b", u"a\uFFFDb"},
        {u"\xDC00", u"\uFFFD"},
        {u"\uFEFF\xD83D", u"\uFFFD"},
    };
    for (const Case& k : cases) {
        const QString shown = QStringFromSF(k.text);
        EXPECT_EQ(shown.toStdU16String(), k.shown) << QString::fromStdU16String(k.text).toStdString();
        EXPECT_FALSE(shown.isNull());
    }
    EXPECT_TRUE(QStringFromSF(nullptr).isNull());
}

// A text items share reads as the toolkit text of what was written, the first
// time (not yet shared) and again (found among the shared ones), whichever
// way it was first written, at the longest shared length and past it.
TEST(StyleHelper, SharedTextsReadAsTheToolkitTexts)
{
    const std::u16string longest(64, u'7'), longer(65, u'8');
    const std::u16string bomLongest = u"\uFEFF" + longest;
    const char16_t* cases[] = {u"10.1.2.3", u"\u6444\u50cf 2.8", u"", u"\uFEFFab", u"\uFEFF\uFEFFcd",
                               u"a\uFEFFb", u"\uFFFEx\uFFFF", u"a\U0001F600b", u"a\xD800" u"b", u"\xDC00",
                               longest.c_str(), longer.c_str(), bomLongest.c_str(), u"ab", u"\uFEFF10.1.2.3"};
    for (bool viaQString : {false, true})
        for (const char16_t* text : cases)
            for (int round = 0; round < 2; ++round) {
                const QString expected = QStringFromSF(text);
                const QString shared =
                    viaQString && round == 0 ? SFSharedText(QStringFromSF(text)) : SFSharedTextFromSF(text);
                EXPECT_EQ(shared.toStdU16String(), expected.toStdU16String())
                    << QString::fromStdU16String(text).toStdString() << " round " << round;
                EXPECT_FALSE(shared.isNull());
            }
    EXPECT_TRUE(SFSharedTextFromSF(nullptr).isNull());
}

// Equal texts keep sharing one buffer while the table grows and sweeps many
// times over: an earlier text asked for again in the middle of a move (from
// either side of it) and every held text at the end.
TEST(StyleHelper, SharedTextsStaySharedWhileTheTableGrows)
{
    const int n = 60000;
    std::vector<QString> held;
    held.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Texts nobody holds go through the table too, to be swept.
        SFSharedText(QStringLiteral("gone %1").arg(i));
        held.push_back(SFSharedText(QStringLiteral("10.%1.%2").arg(i / 256).arg(i % 256)));
        const int earlier = i / 2;
        const std::u16string again = held[earlier].toStdU16String();
        ASSERT_EQ(SFSharedTextFromSF(again.c_str()).constData(), held[earlier].constData()) << i;
    }
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(SFSharedText(QString(held[i].constData(), held[i].size())).constData(), held[i].constData()) << i;
}

TEST(StyleHelper, PixmapCacheLoadsEachPathOnce)
{
    QPixmap* a = GetCachedPixmap("/nonexistent/x.png");
    QPixmap* b = GetCachedPixmap("/nonexistent/x.png");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->isNull());
}

TEST(StyleHelper, TileBrushOfAOneColourPictureIsThatColour)
{
    const QColor swatch(250, 251, 252);
    auto picture = [&](int w, int h, QPoint odd = QPoint(-1, -1), QRgb oddColour = 0) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(swatch);
        if (odd.x() >= 0)
            image.setPixel(odd, oddColour);
        return QPixmap::fromImage(image);
    };
    struct Case {
        const char* name;
        QPixmap picture;
        bool solid;
    };
    const Case cases[] = {
        {"one colour", picture(8, 8), true},
        {"one pixel differs, last", picture(8, 8, QPoint(7, 7), qRgb(250, 251, 253)), false},
        {"one see-through pixel", picture(8, 8, QPoint(3, 0), qRgba(250, 251, 252, 254)), false},
        {"largest swatch", picture(64, 64), true},
        {"a row more", picture(64, 65), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QBrush brush = SFTileBrush(c.picture);
        EXPECT_EQ(c.solid ? Qt::SolidPattern : Qt::TexturePattern, brush.style());
        // Either way a fill shows the same pixels as the picture tiled.
        QImage tiled(70, 70, QImage::Format_RGB32), filled(70, 70, QImage::Format_RGB32);
        tiled.fill(Qt::black);
        filled.fill(Qt::black);
        QPainter(&tiled).fillRect(tiled.rect(), QBrush(c.picture));
        QPainter(&filled).fillRect(filled.rect(), brush);
        EXPECT_EQ(tiled, filled);
    }
    EXPECT_EQ(QBrush(QPixmap()), SFTileBrush(QPixmap()));
}

TEST(StyleHelper, Utf8ToLocal8BitHasStrncpySemantics)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    Utf8ToLocal8Bit("abcdefghij", buffer, 5);
    EXPECT_EQ(0, std::memcmp(buffer, "abcde", 5));
    EXPECT_EQ('x', buffer[5]);
    Utf8ToLocal8Bit("ab", buffer, 5);
    EXPECT_EQ(0, std::memcmp(buffer, "ab\0\0\0", 5));
    // In code page 936: two bytes a character, cut by the count as bytes.
    Utf8ToLocal8Bit("\xE8\xAE\xBE\xE5\xA4\x87", buffer, 5); // 设备
    EXPECT_EQ(0, std::memcmp(buffer, "\xC9\xE8\xB1\xB8\0", 5));
    Utf8ToLocal8Bit("\xE8\xAE\xBE\xE5\xA4\x87x", buffer, 3);
    EXPECT_EQ(0, std::memcmp(buffer, "\xC9\xE8\xB1", 3));
}

TEST(StyleHelper, FacadeTextsRoundTripAndCopiesTerminate)
{
    const char16_t text[] = u"Gerät 设备";
    QString q = QStringFromSF(text);
    EXPECT_EQ(QString::fromUtf8("Gerät 设备"), q);
    EXPECT_EQ(std::u16string(text), SFStringFromQString(q));
    char16_t buf[4] = {9, 9, 9, 9};
    EXPECT_EQ(3, SFCopyToBuffer(q, buf, 4));
    EXPECT_EQ(0, buf[3]);
    EXPECT_EQ(0, SFCopyToBuffer(q, buf, 0));
    EXPECT_TRUE(QStringFromSF(nullptr).isEmpty());
}

}  // namespace
