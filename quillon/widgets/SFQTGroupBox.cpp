#include "widgets/SFQTGroupBox.h"

#include "widgets/SFQTStyleHelper.h"

CSFGroupBox* CreateSFGroupBox(ISFGroupBoxEvent* sink)
{
    return new (std::nothrow) CSFQTGroupBox(sink);
}

void DestroySFGroupBox(CSFGroupBox*)
{
    // Owned by its Qt parent.
}

CSFQTGroupBox::CSFQTGroupBox(ISFGroupBoxEvent* sink) : QGroupBox(nullptr), CSFGroupBox(sink) {}

CSFQTGroupBox::~CSFQTGroupBox() = default;

int CSFQTGroupBox::Create(const char16_t* title, unsigned long style, const RECT& rect, void* parent, unsigned int)
{
    setParent(static_cast<QWidget*>(parent));
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setTitle(QStringFromSF(title));
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTGroupBox::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTGroupBox::MoveWindow(RECT* rect)
{
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTGroupBox::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}
