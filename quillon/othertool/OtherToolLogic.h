#pragma once
// The worker of the other tools page: reads a tool package's description,
// and unpacks and installs a package, on the device-work loop (3), and posts
// the results to loop 1, so that the window answers while 7z runs. It never
// reads the page's list; the task carries its own copies of the records.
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
    // Posts the examination of a package to loop 3: its description read in
    // the interface language. False when the loop is not there.
    bool StartExamineToolPackage(const QString& package, int languageId);
    // Loop 3.
    void Task_ExamineToolPackage(const QString& package, int languageId);
    // Removes an installed tool's files; any thread.
    void RemoveAppFiles(const std::u16string& name) const;

    const QString& GetProgramDir() const { return m_programDir; }
    // The translated name of a tool's manual, taken on the calling thread.
    static std::u16string ManualName();

private:
    std::weak_ptr<IOtherToolInstallSink> m_page;
    QString m_programDir;
};
