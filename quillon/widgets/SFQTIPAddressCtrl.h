// IPv4 address entry: four octet fields separated by dots inside a read-only box.
#pragma once

#include "widgets/SFIPAddressCtrl.h"

#include <QLineEdit>

class IPFieldItem;
class QLabel;

class CSFQTIPAddressCtrl : public QLineEdit, public CSFIPAddressCtrl
{
public:
    explicit CSFQTIPAddressCtrl(ISFIPAddressCtrlEvent* sink);
    ~CSFQTIPAddressCtrl() override;

    int Create(DWORD style, const RECT& rect, void* parent, unsigned int id, bool notify) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetAddress(DWORD address) override;
    void SetAddress(BYTE b1, BYTE b2, BYTE b3, BYTE b4) override;
    void SetAddressOnline(DWORD value, unsigned int index, int flag) override;
    int GetAddress(DWORD& address) override;
    int GetAddress(BYTE& b1, BYTE& b2, BYTE& b3, BYTE& b4) override;
    void ClearAddress() override;
    void EnableWindow(int enable) override;

    // Called by a field whenever its text changes.
    void FieldTextChanged(unsigned int index, const QString& text);

    IPFieldItem* Field(int index) const { return (index >= 1 && index <= 4) ? m_fields[index - 1] : nullptr; }
    QLabel* Dot(int index) const { return (index >= 1 && index <= 3) ? m_dots[index - 1] : nullptr; }

private:
    ISFIPAddressCtrlEvent* Sink() const;
    // The fields and dots across a box of w x h.
    void PlaceParts(int w, int h);

    unsigned int m_id = 0;
    bool m_notify = false;
    IPFieldItem* m_fields[4] = {};
    QLabel* m_dots[3] = {};
};
