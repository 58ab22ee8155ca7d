// The face-picture import of the system configuration page: the result file
// and the person list from the tab, checked before the run starts.
#include "helper/LangText.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"

bool CSysConfigEventImp::StartFaceImport()
{
    const std::string result = m_pSysTab->GetFaceResultPath();
    if (result.empty()) {
        Message(u"Path is null.", 0);
        return false;
    }
    // A path the result file's field cannot hold is refused, not cut.
    if (!m_pConfigUILogic->SetExceptionPath(result)) {
        Message(u"The result file path is too long.", 0);
        return false;
    }
    std::vector<PersonFaceInfoPtr> persons;
    const bool read = m_pSysTab->GetFaceList(&persons);
    m_pSysTab->SetFaceImportTip(u"");
    if (!read || persons.empty()) {
        Message(u"Read file data failed.", 0);
        return false;
    }
    m_pConfigUILogic->SetFaceList(persons);
    return true;
}
