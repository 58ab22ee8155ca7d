#pragma once
// The QR symbol of a reset description, drawn into an image kept in memory.
#include <QImage>
#include <string>

// A black-on-white symbol with a four-module quiet zone, each module scale
// pixels wide; a null image when the text cannot be encoded.
QImage MakeQrCodeImage(const std::string& text, int scale);
