#pragma once
// Minimal frame window of the facade; the program makes none.
#include <QFrame>

#include "widgets/SFFrameWnd.h"

class CSFQTFrame : public QFrame, public CSFFrameWnd {
public:
    CSFQTFrame();
    explicit CSFQTFrame(ISFFrameEvent* sink);
    int Create(const char16_t* className, const char16_t* windowName, unsigned long style, const RECT& rect,
               void* parent, const char16_t* menuName, unsigned long exStyle, void* context) override;
    void* CreateChildWnd(void*) override { return nullptr; }
    void ShowWindow(int show) override;
};
