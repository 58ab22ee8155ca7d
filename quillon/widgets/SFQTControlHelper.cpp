#include "widgets/SFQTControlHelper.h"

#include "widgets/SFQTStyleHelper.h"

#include <QEasingCurve>
#include <QHash>
#include <QSet>
#include <QPropertyAnimation>
#include <QWidget>
#include <algorithm>
#include <iterator>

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

namespace {
// The texts items show, each kept once (interface thread only, as every item).
// A text no item shows any more is dropped when the table has doubled since it
// was last swept, so a text costs its share of the table and no more.
class SharedTexts
{
public:
    QString Share(const QString& text)
    {
        if (text.isEmpty() || text.size() > kLongest)
            return text;
        auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd())
            return *it;
        if (m_texts.size() >= m_sweepAt)
            Sweep();
        m_texts.insert(text);
        return text;
    }

private:
    static constexpr int kLongest = 64; // longer texts are rarely shown twice
    void Sweep()
    {
        for (auto it = m_texts.begin(); it != m_texts.end();)
            it = it->isDetached() ? m_texts.erase(it) : std::next(it); // only the table holds it
        m_sweepAt = std::max(1024, m_texts.size() * 2);
    }
    QSet<QString> m_texts;
    int m_sweepAt = 1024;
};
} // namespace

QString SFSharedText(const QString& text)
{
    static SharedTexts texts;
    return texts.Share(text);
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
