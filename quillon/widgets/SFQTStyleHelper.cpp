/*
 * Holds the widgets' shared application state and converts between the program's texts, rectangles
 * and colours and their Qt forms. SetSFApplication comes first: until then SetSFStyleSheet merely
 * remembers its path, and the screen rectangle is all zeros. Skin texts pass through QStringFromSF
 * into a few parsers, which answer malformed input with zeros or black rather than an error. The
 * rectangle helpers differ in whether right and bottom are inclusive, so they cannot be swapped
 * freely.
 */
#include "widgets/SFQTStyleHelper.h"
#include "safefile/SFBoundedRead.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "base/SFStreamConvert.h"

using SF_SOFT_BASE::CSFStreamConvert;

namespace {
// Borrowed, not owned. Null means that no application has been set, and several functions below
// then return early.
QApplication* g_app = nullptr;
// Joined to file names without adding a separator, so the path must end with one unless the names
// begin with one.
QString g_resourcePath;
QString g_styleSheetPath;
QString g_appDir;
// Copy taken at load time, before any application object exists.
QString g_loadTimeAppDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();

std::map<std::string, std::unique_ptr<QPixmap>>& PixmapCache()
{
    // Released with the other statics at exit.
    static std::map<std::string, std::unique_ptr<QPixmap>> cache;
    return cache;
}

// Reads x, y, width and height. Numbers read before a mismatch are kept: "5,6" gives 5,6,0,0 with
// ok false.
QRect ScanRect(const char* text, bool* ok)
{
    int x = 0, y = 0, w = 0, h = 0;
    *ok = text && *text && std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) == 4;
    return QRect(x, y, w, h);
}

// Takes exactly six hex digits, red first: "FF8000" gives 255, 128, 0. Another length, such as one
// with a leading "#", gives black, and an unreadable pair counts as 0.
QColor HexColor(const QString& text)
{
    if (text.size() != 6) return QColor(0, 0, 0, 255);
    int c[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        int v = text.mid(i * 2, 2).toInt(&ok, 16);
        c[i] = ok ? v : 0;
    }
    return QColor(c[0], c[1], c[2], 255);
}
}  // namespace

void SetSFApplication(QApplication* app)
{
    g_app = app;
    // Makes relative file names resolve from the program's folder, wherever it was started.
    if (app) QDir::setCurrent(QCoreApplication::applicationDirPath());
}

QApplication* GetSFApplication()
{
    return g_app;
}

void SetSFStyleSheet(const char16_t* path)
{
    // Stored before the checks, so GetSFStyleSheetPath answers even when the sheet cannot be
    // applied. A failed read leaves the application's present sheet in place.
    g_styleSheetPath = QStringFromSF(path);
    if (!g_app) return;
    QFile file(g_styleSheetPath);
    if (SF_SOFT_BASE::RegularFileFault(QFile::encodeName(g_styleSheetPath).toStdString()) !=
            SF_SOFT_BASE::ReadFault::None ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    // "./" in the sheet's pictures is the program's folder (the sheet lies in
    // its "Config"), whatever the working folder.
    QDir folder = QFileInfo(g_styleSheetPath).absoluteDir();
    // A sheet in /app/Config steps up to /app, so url(./img/a.png) becomes url("/app/img/a.png").
    folder.cdUp();
    // Matches the unquoted form of url; the replacement adds quotes so that a folder name with
    // spaces still works.
    static const char* const kRelative = "url\\(\\s*\\./([^)\"']*)\\)";
    static const QRegularExpression relative(QString::fromLatin1(kRelative));
    sheet.replace(relative, QStringLiteral("url(\"") + folder.absolutePath() + QStringLiteral("/\\1\")"));
    g_app->setStyleSheet(sheet);
}

void SetSFResourcePath(const char16_t* path)
{
    g_resourcePath = QStringFromSF(path);
}

QString GetSFResourcePath()
{
    return g_resourcePath;
}

QString SFResourceFile(const char16_t* name)
{
    return g_resourcePath + QStringFromSF(name);
}

QString SFResourceFile(const QString& name)
{
    return g_resourcePath + name;
}

QString GetSFStyleSheetPath()
{
    return g_styleSheetPath;
}

QString GetSFLoadTimeAppDir()
{
    return g_loadTimeAppDir;
}

std::u16string GetAppDirPath()
{
    // Refreshed while an application is set; after it is cleared, the last known folder is still
    // returned.
    if (g_app) g_appDir = QCoreApplication::applicationDirPath();
    return SFStringFromQString(g_appDir);
}

RECT GetSFScreenRect()
{
    if (!g_app) return RECT{0, 0, 0, 0};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return RECT{0, 0, 0, 0};
    QRect r = screen->geometry();
    // QRect's right is left + width - 1, so a screen 1920 wide at 0 gives right 1919.
    return RECT{r.left(), r.top(), r.right(), r.bottom()};
}

QRect RectFromText(const std::string& text)
{
    if (text.empty()) return QRect(0, 0, 0, 0);
    bool ok = false;
    return ScanRect(text.c_str(), &ok);
}

QRect RectFromText(const char16_t* text)
{
    return RectFromText(QStringFromSF(text).toStdString());
}

QRect RectFromText(const std::u16string& text)
{
    return RectFromText(text.c_str());
}

RECT WinRectFromText(const std::string& text)
{
    if (text.empty()) return RECT{0, 0, 0, 0};
    bool ok = false;
    QRect r = ScanRect(text.c_str(), &ok);
    // Right and bottom are exclusive here: "10,20,30,40" gives 10,20,40,60, whereas
    // WinRectFromQRect would give 39 and 59 for the same rectangle.
    return RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

RECT WinRectFromText(const char16_t* text)
{
    return WinRectFromText(QStringFromSF(text).toStdString());
}

RECT WinRectFromText(const std::u16string& text)
{
    return WinRectFromText(text.c_str());
}

QColor ColorFromHexText(const char16_t* text)
{
    return HexColor(QStringFromSF(text));
}

QColor ColorFromHexText(const std::u16string& text)
{
    return HexColor(QStringFromSF(text.c_str()));
}

QColor ColorFromHexText(const std::string& text)
{
    return HexColor(QString::fromStdString(text));
}

QSize SizeFromText(const QString& text)
{
    // Empty parts count, so "10,20," has three parts and gives 0 x 0. The skin variant below skips
    // them and reads 10 x 20.
    QStringList parts = text.trimmed().split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) return QSize(0, 0);
    return QSize(parts[0].trimmed().toInt(), parts[1].trimmed().toInt());
}

QSize SizeFromSkinText(const QString& text)
{
    QStringList parts = text.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 2) return QSize(0, 0);
    return QSize(parts[0].trimmed().toInt(), parts[1].trimmed().toInt());
}

QSize SizeFromSkinText(const char16_t* text)
{
    return SizeFromSkinText(QStringFromSF(text));
}

QSize SizeFromSkinText(const std::u16string& text)
{
    return SizeFromSkinText(QStringFromSF(text.c_str()));
}

QSize SizeFromText(const char16_t* text)
{
    return SizeFromText(QStringFromSF(text));
}

QSize SizeFromText(const std::u16string& text)
{
    return SizeFromText(QStringFromSF(text.c_str()));
}

QColor ColorFromCOLORREF(COLORREF colour)
{
    // A COLORREF keeps red in its lowest byte: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255);
}

RECT WinRectFromQRect(const QRect& rect)
{
    return RECT{rect.left(), rect.top(), rect.right(), rect.bottom()};
}

// Takes right and bottom as inclusive, the reverse of WinRectFromQRect: left 0 and right 9 make a
// width of 10.
QRect QRectFromWinRect(const RECT& rect)
{
    QRect r;
    r.setLeft(rect.left);
    r.setTop(rect.top);
    r.setRight(rect.right);
    r.setBottom(rect.bottom);
    return r;
}

// The cache owns the picture, so callers must not delete it; the pointer holds until exit. The
// path is the key as written, so two spellings of one file load twice.
QPixmap* GetCachedPixmap(const std::string& path)
{
    auto& cache = PixmapCache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    auto pixmap = std::make_unique<QPixmap>();
    pixmap->load(QString::fromStdString(path));
    QPixmap* result = pixmap.get();
    // A failed load is stored too: callers get a null pixmap rather than a null pointer, and the
    // file is not tried again.
    cache.emplace(path, std::move(pixmap));
    return result;
}

QString QStringFromUtf8(const std::string& text)
{
    // The explicit length carries zero bytes inside the text, where the pointer overload stops at
    // the first one.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString QStringFromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void Utf8ToLocal8Bit(const char* text, char* buffer, int count)
{
    if (!buffer || count <= 0) return;
    // The local 8-bit code page of the texts the program reads from its files is 936.
    const std::string local =
        SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(QString::fromUtf8(text ? text : "").toStdU16String(), 0);
    std::strncpy(buffer, local.c_str(), static_cast<size_t>(count));
}

QString QStringFromSF(const char16_t* text)
{
    if (!text) return QString();
    // Every list cell's text comes through here: a text without surrogates is
    // copied as it is, which is what the way through UTF-8 below makes of it
    // (a leading byte-order mark dropped as that way drops it).
    size_t n = 0;
    bool surrogates = false;
    for (; text[n] != 0; ++n)
        surrogates = surrogates || (text[n] >= 0xD800 && text[n] <= 0xDFFF);
    if (!surrogates) {
        // Skipping the mark shortens the length by one: a mark followed by "ab" has n 3 and gives
        // 2 characters. The QString constructor copies, so the caller's buffer may go afterwards.
        const char16_t* from = n > 0 && text[0] == 0xFEFF ? text + 1 : text;
        return QString(reinterpret_cast<const QChar*>(from), static_cast<int>(n - (from - text)));
    }
    CSFStreamConvert conv(text, SF_SOFT_BASE::kCodePageUtf8);
    return QStringFromUtf8(conv.GetMultiByte());
}

std::u16string SFStringFromQString(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    // The converter receives a pointer without a length, so a zero character inside the text ends
    // it.
    CSFStreamConvert conv(utf8.constData(), SF_SOFT_BASE::kCodePageUtf8);
    return conv.GetStdWString();
}

int SFCopyToBuffer(const QString& text, char16_t* buffer, int capacity)
{
    if (!buffer || capacity < 1) return 0;
    std::u16string wide = SFStringFromQString(text);
    // The capacity includes the closing zero: "hello" into 4 units writes "hel" and returns 3.
    // Capacity 1 writes just the zero.
    int n = std::min<int>(static_cast<int>(wide.size()), capacity - 1);
    std::copy(wide.begin(), wide.begin() + n, buffer);
    buffer[n] = 0;
    return n;
}

// Gives a plain colour brush for a small picture of a single colour, which looks the same as
// tiling it and is cheaper to paint.
QBrush SFTileBrush(const QPixmap& picture)
{
    // Larger pictures are patterns, not swatches: not worth reading through.
    constexpr int kSwatchPixels = 64 * 64;
    // A null picture has no pixel to compare with, and the RGB32 conversion below would lose
    // transparency, so both keep the picture brush. The limit is 4096 pixels: 64 x 64 is still
    // read, 65 x 64 is not.
    if (picture.isNull() || picture.hasAlphaChannel() || picture.width() * picture.height() > kSwatchPixels)
        return QBrush(picture);
    // In RGB32 a pixel fills one QRgb, which lets the loop compare whole scan lines as QRgb
    // arrays.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first)
                return QBrush(picture);
    }
    return QBrush(QColor(first));
}
