// The page's inputs of the GB28181 and certificate operations, gathered from
// the tab before a run.
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "security/WipeSecret.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"

#include <QDir>
#include <QStorageInfo>
#include <QString>

namespace {

void WipeRows(Gb28181TemplateMap& rows)
{
    for (auto& row : rows)
        WipeSecret(&row.second, sizeof row.second);
    rows.clear();
}

// The workbook was not read at all: no path, or no workbook on it.
bool NothingRead(const char16_t* failure)
{
    const std::u16string why = failure ? failure : u"";
    return why == u"Path is null." || why == u"Open Excel failed.";
}

} // namespace

bool CSysConfigEventImp::GatherCertificateParams(int op)
{
    CSysCertPanel* panel = m_pSysTab ? m_pSysTab->GetCertPanel() : nullptr;
    if (!panel)
        return false;
    const char16_t* failure = nullptr;
    switch (op) {
    case SYSCONFIG_GB28181: {
        Gb28181TemplateMap rows;
        std::string detail;
        if (!panel->GetGB28181Settings(&rows, &failure, &detail)) {
            // A refused workbook says why.
            std::u16string text = GetLangTextString(failure);
            if (!detail.empty())
                text += u"\n" + QString::fromStdString(detail).toStdU16String();
            m_host.messageBox(text, GetLangTextString(u"Attention"), 0);
            // No path, or no workbook on it: nothing was read either.
            if (NothingRead(failure))
                Message(u"Read file data failed.", 0);
            return false;
        }
        if (rows.empty()) {
            Message(u"Read file data failed.", 0);
            return false;
        }
        m_pConfigUILogic->SetGB28181Settings(rows);
        WipeRows(rows);
        return true;
    }
    case SYSCONFIG_EXPORT_REQUEST: {
        if (Message(u"Please confirm whether the checked devices has successfully initialized the GB28181 "
                    u"configuration?",
                    1) == 2)
            return false;
        int32_t choice = 0, isPrivate = 0;
        std::string folder;
        panel->GetExportCertRequestParam(&choice, &isPrivate, &folder);
        const QString dir = QString::fromStdString(folder);
        if (folder.empty()) {
            Message(u"Path is null.", 0);
            return false;
        }
        const QStorageInfo storage(dir);
        if (storage.isValid() && storage.bytesAvailable() == 0) {
            Message(u"Disk space is full.", 0);
            return false;
        }
        if (!IsDirWritable(dir, true)) {
            Message(u"Export failed, Dir no write permission", 0);
            return false;
        }
        // Request files already there are replaced only when the user agrees.
        bool replace = false;
        if (!QDir(dir).entryList({"*.csr"}, QDir::Files).isEmpty()) {
            if (Message(u"Request files of the same name in this folder will be replaced. Continue?", 1) == 2)
                return false;
            replace = true;
        }
        m_pConfigUILogic->SetExportCertRequestParam(choice, isPrivate, folder, replace);
        return true;
    }
    case SYSCONFIG_IMPORT_CA:
        m_pConfigUILogic->SetCACertPath(panel->GetCACertPath());
        return true;
    case SYSCONFIG_IMPORT_CRL:
        m_pConfigUILogic->SetCRLCertPath(panel->GetCRLCertPath());
        return true;
    case SYSCONFIG_IMPORT_USER_CERT:
        m_pConfigUILogic->SetUserCertPath(panel->GetUserCertPath());
        return true;
    case SYSCONFIG_IMPORT_IDENTIFICATION:
    case SYSCONFIG_IMPORT_ENCRYPTION: {
        std::map<std::string, std::string> files;
        if (!panel->GetCertFileMap(op, &files, &failure)) {
            Message(failure, 0);
            return false;
        }
        m_pConfigUILogic->SetCertFileMap(files);
        return true;
    }
    case SYSCONFIG_IMPORT_CERT_LIST:
    case SYSCONFIG_IMPORT_REMOTE_CERT: {
        // Operation 21 has no worker member: its run logs in and out and leaves "Fail".
        std::vector<std::string> files;
        if (!panel->GetRemoteCertFiles(op, &files, &failure)) {
            // An empty box says so first; no file read either way.
            if (failure)
                Message(failure, 0);
            Message(u"Read file data failed.", 0);
            return false;
        }
        m_pConfigUILogic->SetRemoteCertFiles(files, op);
        return true;
    }
    default:
        return true;
    }
}
