// One octet field of the IP address control.
#pragma once

#include <QLineEdit>

class CSFQTIPAddressCtrl;

class IPFieldItem : public QLineEdit
{
    Q_OBJECT

public:
    IPFieldItem(CSFQTIPAddressCtrl* owner, unsigned int index, QWidget* parent);
    ~IPFieldItem() override;

    void SetNext(IPFieldItem* next) { m_next = next; }
    void SetPrevious(IPFieldItem* previous) { m_previous = previous; }
    IPFieldItem* Next() const { return m_next; }
    IPFieldItem* Previous() const { return m_previous; }
    unsigned int Index() const { return m_index; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnTextChange(const QString& strText);

private:
    IPFieldItem* m_next = nullptr;
    IPFieldItem* m_previous = nullptr;
    CSFQTIPAddressCtrl* m_owner;
    unsigned int m_index;
};
