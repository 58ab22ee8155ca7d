#pragma once
// What the template run control sees of the application page and its progress dialog.
#include <cstdint>

#include "template/TemplateConfigRecords.h"

class ITemplateApplyHost {
public:
    virtual ~ITemplateApplyHost() = default;
    // A finished device: its tree item and its result mask.
    virtual void SetDeviceResult(intptr_t item, TemplateResultMask mask) = 0;
    virtual void OnApplyFinished() = 0;
    virtual void SetApplyProgress(int position) = 0;
    // Closes the modal progress dialog at the end of a run.
    virtual void CloseApplyDialog() = 0;
};
