#pragma once
// The address of a listed device's web page, for every page that opens it.
#include <QString>
#include <QUrl>

// "http://" and the parsed address (an IPv6 address in brackets, without its
// prefix length), and the port unless 0 or 80. A link-local address keeps its
// interface as a zone ("[fe80::1%25eth0]"): without it the address names no
// one link. Anything but an IPv4 or IPv6 address, or a port outside 0..65535,
// gives an empty URL.
QUrl DeviceWebUrl(const QString& address, int port);
