#pragma once
// Process-wide settings of the widget layer (application, resource folder,
// style sheet) and the helpers every Qt widget shares: skin text parsers,
// colour and rectangle conversions, the pixmap cache and text conversions.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "widgets/SFWinTypes.h"

class QApplication;
class QBrush;
class QPixmap;

// Start-up settings, called by main in this order.
void SetSFApplication(QApplication* app);
void SetSFStyleSheet(const char16_t* path);
void SetSFResourcePath(const char16_t* path);

QApplication* GetSFApplication();
// The resource folder prefix ("<app dir>/Resource/"), and a name joined to it.
QString GetSFResourcePath();
QString SFResourceFile(const char16_t* name);
QString SFResourceFile(const QString& name);
QString GetSFStyleSheetPath();
// The application folder copy taken when the program was loaded.
QString GetSFLoadTimeAppDir();

// Program folder, forward slashes, no trailing slash; empty before the application exists.
std::u16string GetAppDirPath();
// Default screen geometry, right and bottom the last pixel; zeros without an application.
RECT GetSFScreenRect();

// Skin text parsers ("x,y,w,h", "RRGGBB", "w,h").
QRect RectFromText(const char16_t* text);
QRect RectFromText(const std::u16string& text);
QRect RectFromText(const std::string& text);
RECT WinRectFromText(const char16_t* text);
RECT WinRectFromText(const std::u16string& text);
RECT WinRectFromText(const std::string& text);
QColor ColorFromHexText(const char16_t* text);
QColor ColorFromHexText(const std::u16string& text);
QColor ColorFromHexText(const std::string& text);
QSize SizeFromText(const char16_t* text);
QSize SizeFromText(const std::u16string& text);
QSize SizeFromText(const QString& text);
// As SizeFromText, but empty parts are dropped ("16,16," gives 16 x 16).
QSize SizeFromSkinText(const char16_t* text);
QSize SizeFromSkinText(const std::u16string& text);
QSize SizeFromSkinText(const QString& text);

// Colour word 0x00BBGGRR to an opaque colour.
QColor ColorFromCOLORREF(COLORREF colour);
RECT WinRectFromQRect(const QRect& rect);
QRect QRectFromWinRect(const RECT& rect);

// Loaded once per path and kept until the process ends (null pixmaps too).
QPixmap* GetCachedPixmap(const std::string& path);
// A brush that tiles a picture. A picture of one opaque colour (the skins'
// small background swatches) gives that colour: it paints the same pixels and
// is filled at once rather than tile by tile.
QBrush SFTileBrush(const QPixmap& picture);

QString QStringFromUtf8(const std::string& text);
QString QStringFromUtf8(const char* text);
// Into code page 936, with strncpy semantics: at most count bytes, no
// terminator when the text fills them.
void Utf8ToLocal8Bit(const char* text, char* buffer, int count);

// Facade texts: UTF-16 in, through UTF-8, into Qt strings; null gives empty.
QString QStringFromSF(const char16_t* text);
std::u16string SFStringFromQString(const QString& text);
// Copies at most capacity - 1 units and always terminates (nothing when capacity < 1).
// Returns the number of units copied.
int SFCopyToBuffer(const QString& text, char16_t* buffer, int capacity);
