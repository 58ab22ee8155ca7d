#include "helper/DeviceWebUrl.h"

#include <QHostAddress>

QUrl DeviceWebUrl(const QString& address, int port)
{
    const QString host = address.section(QLatin1Char('/'), 0, 0);
    QHostAddress parsed;
    if (host.isEmpty() || !parsed.setAddress(host))
        return QUrl();
    QString text = QStringLiteral("http://");
    if (parsed.protocol() == QAbstractSocket::IPv4Protocol) {
        text += parsed.toString();
    } else if (parsed.protocol() == QAbstractSocket::IPv6Protocol) {
        const QString zone = parsed.scopeId();
        parsed.setScopeId(QString());
        text += QLatin1Char('[') + parsed.toString();
        // The zone as a URL writes it: "%25" and the name, itself encoded.
        if (!zone.isEmpty())
            text += QStringLiteral("%25") + QString::fromLatin1(QUrl::toPercentEncoding(zone));
        text += QLatin1Char(']');
    } else {
        return QUrl();
    }
    if (port != 0 && port != 80)
        text += QLatin1Char(':') + QString::number(port);
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}
