#include "widgets/CsBtnLabel.h"

#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QPainter>

CsBtnLabel::CsBtnLabel(QWidget* parent) : QLabel(parent) {}

CsBtnLabel::~CsBtnLabel() = default;

void CsBtnLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(isEnabled() ? m_colour : ColorFromCOLORREF(kTextGrey6B));
    QString caption = text();
    if (m_elide == 1)
        caption = fontMetrics().elidedText(caption, Qt::ElideRight, width());
    painter.drawText(rect(), m_align, caption);
}
