#include "widgets/SFQTControlHelper.h"

#include "widgets/SFQTStyleHelper.h"

#include <QEasingCurve>
#include <QHash>
#include <QPropertyAnimation>
#include <QWidget>

QString SFQtText(const std::u16string& text)
{
    return QStringFromSF(text.c_str());
}

int SFCopyText(const QString& text, char16_t* buffer, int capacity)
{
    SFCopyToBuffer(text, buffer, capacity);
    return text.size();
}

QPixmap SFLoadResourceImage(const std::u16string& name)
{
    QPixmap pixmap;
    if (!name.empty())
        pixmap.load(SFResourceFile(name.c_str()), "png");
    return pixmap;
}

void SFSetGeometryExclusive(QWidget* widget, const RECT& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void SFSetGeometryInclusive(QWidget* widget, const RECT& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
}

RECT SFScreenRect(const QWidget* widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = widget->mapToGlobal(QPoint(widget->width() - 1, widget->height() - 1));
    return RECT{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

void SFCreateScene(QWidget* scene, const char16_t* text, DWORD style, const RECT& rect, void* parent)
{
    scene->setParent(static_cast<QWidget*>(parent));
    scene->setWindowTitle(QStringFromSF(text));
    SFSetGeometryInclusive(scene, rect);
    scene->setVisible((style & WS_VISIBLE) != 0);
}

void SFStartOpacityPulse(QWidget* target, QPointer<QPropertyAnimation>& animation)
{
    if (animation && animation->state() == QAbstractAnimation::Running && !target->isEnabled())
        return;
    if (!animation) {
        animation = new QPropertyAnimation(target, "picTransparence", target);
        animation->setDuration(300);
        animation->setKeyValueAt(0.0, 1.0f);
        animation->setKeyValueAt(0.5, 0.5f);
        animation->setKeyValueAt(1.0, 1.0f);
        animation->setEasingCurve(QEasingCurve::OutInBack);
        QObject::connect(animation, SIGNAL(finished()), target, SLOT(OnAnimationPicTransFinished()));
    }
    animation->stop();
    animation->start();
}

QString SFSpinSkinSheet(const QString& P, const SFSpinSkinNames& n)
{
    auto url = [](const std::u16string& name) { return SFResourceFile(name.c_str()) + QStringLiteral(");}"); };
    return P + QStringLiteral(" { padding: 0 8px; border-image: url(") + url(n.body) +
           P + QStringLiteral("::up-button {width: 21px; border-image: url(") + url(n.up) +
           P + QStringLiteral("::up-button:hover {border-image: url(") + url(n.up) +
           P + QStringLiteral("::up-button:pressed {border-image: url(") + url(n.upPressed) +
           P + QStringLiteral("::up-button:disabled {border-image: url(") + url(n.upDisabled) +
           P + QStringLiteral("::down-button {width: 21px; border-image: url(") + url(n.down) +
           P + QStringLiteral("::down-button:hover {border-image: url(") + url(n.down) +
           P + QStringLiteral("::down-button:pressed {border-image: url(") + url(n.downPressed) +
           P + QStringLiteral("::down-button:disabled {border-image: url(") + url(n.downDisabled);
}

QBrush SFSharedBrush(const QBrush& brush)
{
    if (brush.style() != Qt::SolidPattern || brush.color().spec() != QColor::Rgb || !brush.transform().isIdentity())
        return brush;
    static QHash<QRgb, QBrush> brushes;
    const QRgb key = brush.color().rgba();
    if (brush.color() != QColor::fromRgba(key)) // finer than 8 bits a channel
        return brush;
    auto it = brushes.constFind(key);
    if (it != brushes.constEnd())
        return it.value();
    if (brushes.size() >= 256)
        return brush;
    return brushes.insert(key, brush).value();
}
