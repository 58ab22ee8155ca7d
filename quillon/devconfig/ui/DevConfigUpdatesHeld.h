#pragma once
// While controls are made or redrawn in a shown page, their own paints wait:
// many of them paint at once on every change, and each such paint draws the
// page behind them again. The page is drawn once when the hold ends.
#include <QPointer>
#include <QWidget>

class CDevConfigUpdatesHeld
{
public:
    explicit CDevConfigUpdatesHeld(void* window) : m_widget(static_cast<QWidget*>(window))
    {
        if (m_widget && m_widget->updatesEnabled())
            m_widget->setUpdatesEnabled(false);
        else
            m_widget = nullptr;
    }
    ~CDevConfigUpdatesHeld()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    CDevConfigUpdatesHeld(const CDevConfigUpdatesHeld&) = delete;
    CDevConfigUpdatesHeld& operator=(const CDevConfigUpdatesHeld&) = delete;

private:
    QPointer<QWidget> m_widget;
};
