#include "widgets/IPFieldItem.h"

#include "widgets/SFQTIPAddressCtrl.h"

#include <QKeyEvent>
#include <QRegExpValidator>

IPFieldItem::IPFieldItem(CSFQTIPAddressCtrl* owner, unsigned int index, QWidget* parent)
    : QLineEdit(parent), m_owner(owner), m_index(index)
{
    setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])"), Qt::CaseSensitive), this));
    // By member, not by name: a name is looked up anew for every field made.
    connect(this, &QLineEdit::textChanged, this, &IPFieldItem::OnTextChange);
}

IPFieldItem::~IPFieldItem() = default;

void IPFieldItem::OnTextChange(const QString& strText)
{
    if (m_owner)
        m_owner->FieldTextChanged(m_index, strText);
    if (strText.size() == 3 && m_next) {
        m_next->setFocus();
        m_next->selectAll();
    }
}

void IPFieldItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (text().isEmpty() && m_previous) {
            m_previous->setFocus();
            m_previous->setCursorPosition(m_previous->text().size());
        }
        break;
    case Qt::Key_Period:
        if (!text().isEmpty() && !hasSelectedText() && m_next) {
            m_next->setFocus();
            m_next->selectAll();
        }
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0 && m_previous) {
            m_previous->setFocus();
            m_previous->setCursorPosition(m_previous->text().size());
        }
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && m_next) {
            m_next->setFocus();
            m_next->setCursorPosition(0);
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}
