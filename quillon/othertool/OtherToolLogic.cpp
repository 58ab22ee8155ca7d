#include "othertool/OtherToolLogic.h"

#include "helper/LangText.h"
#include "othertool/ToolPackage.h"
#include "threadtaskbase/SFTaskFramework.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

COtherToolLogic::COtherToolLogic(const std::weak_ptr<IOtherToolInstallSink>& page, const QString& programDir)
    : m_page(page), m_programDir(programDir)
{
}

std::u16string COtherToolLogic::ManualName()
{
    return GetLangTextString(u"Operation Manual.pdf");
}

bool COtherToolLogic::StartInstallApp(int index, const QString& package, const AppInf& installed,
                                      const AppInf& previous)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop)
        return false;
    auto self = shared_from_this();
    loop->PostTask(std::make_shared<CSFConcreteTask<COtherToolLogic>>(
        [self, index, package, installed, previous]() {
            self->Task_StartInstallApp(index, package, installed, previous);
        },
        self));
    return true;
}

void COtherToolLogic::Task_StartInstallApp(int index, const QString& package, const AppInf& installed,
                                           const AppInf& previous)
{
    int imagesFailed = 0;
    const int result = CToolPackage(m_programDir).Install(package, installed, ManualName(), &imagesFailed);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    std::weak_ptr<IOtherToolInstallSink> page = m_page;
    if (!loop)
        return;
    // The page may be gone by the time the result runs: then nothing happens.
    loop->PostTask(std::make_shared<CSFConcreteTask<COtherToolLogic>>(
        [page, result, imagesFailed, index, installed, previous]() {
            if (auto sink = page.lock())
                sink->Ret_AppInstall(result, imagesFailed, index, installed, previous);
        }));
}

bool COtherToolLogic::StartExamineToolPackage(const QString& package, int languageId)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop)
        return false;
    auto self = shared_from_this();
    loop->PostTask(std::make_shared<CSFConcreteTask<COtherToolLogic>>(
        [self, package, languageId]() { self->Task_ExamineToolPackage(package, languageId); }, self));
    return true;
}

void COtherToolLogic::Task_ExamineToolPackage(const QString& package, int languageId)
{
    AppInf record;
    CToolVersion version;
    const int result = CToolPackage(m_programDir).Examine(package, languageId, &record, &version);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    std::weak_ptr<IOtherToolInstallSink> page = m_page;
    if (!loop)
        return;
    loop->PostTask(std::make_shared<CSFConcreteTask<COtherToolLogic>>([page, result, package, record, version]() {
        if (auto sink = page.lock())
            sink->Ret_ExamineToolPackage(result, package, record, version);
    }));
}

void COtherToolLogic::RemoveAppFiles(const std::u16string& name) const
{
    CToolPackage(m_programDir).RemoveAppFiles(name, ManualName());
}
