#pragma once
// Where the controls of a shown window sit badly, read from their real
// geometry: a widget that reaches out of its parent, or two controls that
// cover the same pixels. Views and panels that only hold others, and pictures
// and lines without text, are places rather than controls: they may lie
// under controls, but they too must stay inside their parents.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace layouttest {

inline std::string Describe(const QWidget* w)
{
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    const QRect g = w->geometry();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text.left(30) + QLatin1Char('"');
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
        .toStdString();
}

// What a user reads or works: buttons, texts, entries, lists, choices.
inline bool IsControl(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTabBar*>(w);
}

struct Shown {
    const QWidget* widget;
    QRect inWindow;
    std::string path;
};

// A place that its own layout puts partly past its parent on purpose (w in parent).
using MayLeave = std::function<bool(const QWidget* w, const QWidget* parent)>;

// Every shown widget under parent is checked against its parent; controls are
// gathered with their place in the window. A control's own parts are Qt's.
inline void Walk(const QWidget* window, const QWidget* parent, const std::string& path, std::vector<Shown>& controls,
                 std::vector<std::string>& faults, const MayLeave& mayLeave)
{
    const QRect inside(0, 0, parent->width(), parent->height());
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->geometry().isEmpty())
            continue;
        if (!inside.contains(w->geometry()) && !(mayLeave && mayLeave(w, parent)))
            faults.push_back(path + ": " + Describe(w) + " leaves its parent " + Describe(parent));
        if (IsControl(w)) {
            controls.push_back({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), path});
            continue;
        }
        Walk(window, w, path + " / " + Describe(w), controls, faults, mayLeave);
    }
}

// A text-less button wholly inside the right end of a line edit whose text
// stops short of it: the edit's embedded icon, not an overlap.
inline bool IsEmbeddedIcon(const Shown& icon, const Shown& box)
{
    const auto* button = qobject_cast<const QAbstractButton*>(icon.widget);
    const auto* edit = qobject_cast<const QLineEdit*>(box.widget);
    if (!button || !edit || !button->text().isEmpty() || !box.inWindow.contains(icon.inWindow))
        return false;
    return box.inWindow.right() - edit->textMargins().right() <= icon.inWindow.left();
}

inline std::vector<std::string> LayoutFaults(const QWidget* window, const MayLeave& mayLeave = MayLeave())
{
    std::vector<std::string> faults;
    std::vector<Shown> controls;
    Walk(window, window, window->metaObject()->className(), controls, faults, mayLeave);
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].inWindow.intersects(controls[j].inWindow) &&
                !IsEmbeddedIcon(controls[i], controls[j]) && !IsEmbeddedIcon(controls[j], controls[i]))
                faults.push_back(controls[i].path + ": " + Describe(controls[i].widget) + " overlaps " +
                                 controls[j].path + ": " + Describe(controls[j].widget));
    return faults;
}

inline std::string Lines(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

} // namespace layouttest
