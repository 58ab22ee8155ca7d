#include "widgets/SFQTFrame.h"

#include "widgets/SFQTStyleHelper.h"

CSFFrameWnd* CreateSFFrameWnd(ISFFrameEvent* sink)
{
    return new (std::nothrow) CSFQTFrame(sink);
}

void DestroySFFrameWnd(CSFFrameWnd*) {}

CSFQTFrame::CSFQTFrame() : QFrame(nullptr), CSFFrameWnd(nullptr) {}

CSFQTFrame::CSFQTFrame(ISFFrameEvent* sink) : QFrame(nullptr), CSFFrameWnd(sink)
{
    if (sink) sink->SetUIWnd(static_cast<CSFFrameWnd*>(this));
}

int CSFQTFrame::Create(const char16_t*, const char16_t* windowName, unsigned long, const RECT& rect, void* parent,
                       const char16_t*, unsigned long, void*)
{
    setWindowTitle(QStringFromSF(windowName));
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setParent(static_cast<QWidget*>(parent));
    return 1;
}

void CSFQTFrame::ShowWindow(int show)
{
    setVisible(show != 0);
}
