#pragma once
// What the configuration interface logic shows on its page (interface thread).
#include "corvalink/CorvaReset.h"

#include <string>
#include <vector>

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

    // Password reset: the description answer and the security-code check
    // reach the open dialog; a finished collection hands over its texts.
    virtual void ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD&, const std::string&, int,
                                    unsigned long)
    {
    }
    virtual void ShowResetError(int, unsigned long) {}
    virtual void GetPwdDescriptionFinish(std::vector<std::string>) {}
};
