#pragma once
// Where the installation worker reports its result, on loop 1.
#include "othertool/AppInf.h"

class IOtherToolInstallSink {
public:
    virtual ~IOtherToolInstallSink() = default;
    // result: a TOOL_PACKAGE_RESULT; index: -1 for a new installation, else
    // the slot of the upgraded tool; previous: the record to put back on failure.
    virtual void Ret_AppInstall(int result, int imagesFailed, int index, const AppInf& installed,
                                const AppInf& previous) = 0;
};
