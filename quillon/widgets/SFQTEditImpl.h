#pragma once
// What the single-line (QLineEdit) and the multi-line (QTextEdit) edit behind
// the edit facade do alike: placing, showing and the read-only switch.
#include "widgets/SFEditCtrl.h"
#include "widgets/SFQTControlHelper.h"

#include <QRect>

template <class QtEdit>
class CSFQTEditImpl : public QtEdit, public CSFEditCtrl {
public:
    explicit CSFQTEditImpl(ISFEditCtrlEvent* sink) : QtEdit(nullptr), CSFEditCtrl(sink) {}

    void SetCursor() override {}
    void ShowWindow(int show) override { this->setVisible(show != 0); }
    void MoveWindow(RECT* rect) override
    {
        if (rect)
            SFSetGeometryInclusive(this, *rect);
    }
    void MoveWindow(int x, int y, int width, int height) override { this->setGeometry(x, y, width, height); }
    void SetReadOnly(int readOnly) override
    {
        this->setEnabled(true);
        this->setReadOnly(readOnly != 0);
    }
    void GetEditCtrolPos(RECT& out) override
    {
        const QRect g = this->geometry();
        out = RECT{g.left(), g.top(), g.right(), g.bottom()};
    }

protected:
    ISFEditCtrlEvent* Sink() const { return m_pEventSink; }
};
