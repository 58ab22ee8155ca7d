#pragma once
// What the batch controller needs of the page that owns it: a message box
// parented on the page's window. Texts are keys; the page translates them.
#include <string>

class IBatchModeView
{
public:
    virtual ~IBatchModeView() = default;
    virtual void ShowBatchMessage(const std::u16string& text, const std::u16string& title) = 0;
};
