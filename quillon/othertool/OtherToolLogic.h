#pragma once
// The worker of the other tools page: unpacks and installs a tool package on
// the device-work loop (3) and posts the result to loop 1. It never reads the
// page's list; the task carries its own copies of the records.
#include "othertool/AppInf.h"
#include "othertool/IOtherToolInstallSink.h"

#include <QString>

#include <memory>
#include <string>

class COtherToolLogic : public std::enable_shared_from_this<COtherToolLogic> {
public:
    COtherToolLogic(const std::weak_ptr<IOtherToolInstallSink>& page, const QString& programDir);

    // Posts the installation to loop 3. False when the loop is not there.
    bool StartInstallApp(int index, const QString& package, const AppInf& installed, const AppInf& previous);
    // Loop 3.
    void Task_StartInstallApp(int index, const QString& package, const AppInf& installed, const AppInf& previous);
    // Removes an installed tool's files; any thread.
    void RemoveAppFiles(const std::u16string& name) const;

    const QString& GetProgramDir() const { return m_programDir; }
    // The translated name of a tool's manual, taken on the calling thread.
    static std::u16string ManualName();

private:
    std::weak_ptr<IOtherToolInstallSink> m_page;
    QString m_programDir;
};
