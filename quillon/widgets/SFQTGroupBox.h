#pragma once
// A titled group frame; the title is set once by Create.
#include <QGroupBox>

#include "widgets/SFGroupBox.h"

class CSFQTGroupBox : public QGroupBox, public CSFGroupBox {
    Q_OBJECT
public:
    explicit CSFQTGroupBox(ISFGroupBoxEvent* sink);
    ~CSFQTGroupBox() override;

    int Create(const char16_t* title, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override {}
    int SetSkin() override { return 0; }
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetWindowTextW(const char16_t*) override {}
    int GetWindowTextW(char16_t*, int) override { return -1; }
    void EnableWindow(bool) override {}
};
