// Plain list of texts whose mouse presses, releases and moves go to the page.
#pragma once

#include "widgets/SFListBox.h"

#include <QListWidget>

// QListWidget has to stay the first base, since moc expects the QObject side first in a Q_OBJECT
// class.
class CSFQTListBox : public QListWidget, public CSFListBox
{
    Q_OBJECT

public:
    explicit CSFQTListBox(ISFListBoxEvent* sink);
    ~CSFQTListBox() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCount() const override;
    int GetText(int index, char16_t* buffer, int capacity) const override;
    int GetCurSel() const override;
    int SetCurSel(int index) override;
    int AddString(const char16_t* text) override;
    int DeleteString(unsigned int index) override;

protected:
    // These three replace the base handling instead of adding to it; calling the base as well
    // would bring back Qt's selection by click.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // May be null, so the handlers test it before each call.
    ISFListBoxEvent* Sink() const;
};
