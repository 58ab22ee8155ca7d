// Caption label of the icon-and-caption button variant: draws its own text.
#pragma once

#include <QColor>
#include <QLabel>

class CsBtnLabel : public QLabel
{
public:
    explicit CsBtnLabel(QWidget* parent = nullptr);
    ~CsBtnLabel() override;

    void SetTextColor(const QColor& colour) { m_colour = colour; }
    QColor TextColor() const { return m_colour; }
    void SetElideMode(int mode) { m_elide = mode; }
    int ElideMode() const { return m_elide; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour{Qt::black};
    int m_align = Qt::AlignLeft | Qt::AlignVCenter;
    int m_elide = 3;
};
