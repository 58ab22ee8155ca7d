/*
 * Wraps a plain QWidget as the facade's child window, which introduces itself to its sink on
 * construction and gets its title and visibility from Create.
 */
#include "widgets/SFQTChildWnd.h"

#include "widgets/SFQTStyleHelper.h"

CSFChildWnd* CreateSFChildWnd(ISFChildWndEvent* sink)
{
    return new (std::nothrow) CSFQTChildWnd(sink);
}

void DestroySFChildWnd(CSFChildWnd*) {}

CSFQTChildWnd::CSFQTChildWnd() : QWidget(nullptr), CSFChildWnd(nullptr) {}

CSFQTChildWnd::CSFQTChildWnd(ISFChildWndEvent* sink) : QWidget(nullptr), CSFChildWnd(sink)
{
    // The sink gets this pointer while the constructor is still running, before the factory has
    // returned it.
    if (sink) sink->SetUIWnd(static_cast<CSFChildWnd*>(this));
}

int CSFQTChildWnd::Create(unsigned int, const char* textUtf8, int show)
{
    setWindowTitle(QStringFromUtf8(textUtf8));
    setVisible(show != 0);
    return 1;
}

void CSFQTChildWnd::ShowWindow(int show)
{
    setVisible(show != 0);
}
