#pragma once
// Minimal child window of the facade; the program makes none.
#include <QWidget>

#include "widgets/SFChildWnd.h"

class CSFQTChildWnd : public QWidget, public CSFChildWnd {
public:
    CSFQTChildWnd();
    explicit CSFQTChildWnd(ISFChildWndEvent* sink);
    int Create(unsigned int, const char* textUtf8, int show) override;
    void ShowWindow(int show) override;
};
