#pragma once
// The QR symbol of a reset description: drawn into an image kept in memory
// for the dialog, and written as "SN.bmp" into the user's data folder.
#include <QImage>
#include <string>

// A black-on-white symbol at error-correction level L, its modules edge to
// edge (no quiet zone), each module scale pixels wide; a null image when the
// text cannot be encoded.
QImage MakeQrCodeImage(const std::string& text, int scale);

// The symbol of text as a 24-bit bitmap file, four pixels a module, rows
// stored top-down; false when the text cannot be encoded or the file not
// written (an earlier file is then kept whole).
bool WriteQRCodeBmp(const std::string& text, const std::string& path);
// "SN.bmp" in the user's data folder.
std::string QrCodeBmpPath();
