#pragma once
// Where the installation worker reports its results, on loop 1.
#include "othertool/AppInf.h"
#include "othertool/ToolVersion.h"

#include <QString>

class IOtherToolInstallSink {
public:
    virtual ~IOtherToolInstallSink() = default;
    // result: a TOOL_PACKAGE_RESULT; index: -1 for a new installation, else
    // the slot of the upgraded tool; previous: the record to put back on failure.
    virtual void Ret_AppInstall(int result, int imagesFailed, int index, const AppInf& installed,
                                const AppInf& previous) = 0;
    // The package's description as the worker read it: result a
    // TOOL_PACKAGE_RESULT, record and version valid when it is TOOL_PACKAGE_OK.
    virtual void Ret_ExamineToolPackage(int result, const QString& package, const AppInf& record,
                                        const CToolVersion& version) = 0;
};
