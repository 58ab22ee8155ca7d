#pragma once
// What the configuration interface logic shows on its page (interface thread).
#include <string>

class ISysConfigView
{
public:
    virtual ~ISysConfigView() = default;
    // The device's tree mark: ok for result 1, error for any other.
    virtual void SetItemResultIcon(int treeItem, int result) = 0;
    // The face-import status line of the tab page.
    virtual void SetFaceImportTip(const std::u16string& text) = 0;
    // End notice of a run.
    virtual void ShowImportResult(int operation, bool allSucceeded, bool allFailed) = 0;
    // An "Attention" box (texts translated by the caller).
    virtual void ShowMessage(const std::u16string& text, const std::u16string& title) = 0;
};
