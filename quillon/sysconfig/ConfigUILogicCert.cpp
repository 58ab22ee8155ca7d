// The interface side of the certificate and GB28181 operations: their inputs,
// handed to the general worker, and the GB28181 rows the worker looks up.
#include "security/WipeSecret.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/ConfigUILogic.h"

namespace {

void WipeRow(GB28181_TEMPLATE_INFO& row)
{
    WipeSecret(&row, sizeof row);
}

} // namespace

void CConfigUILogic::SetGB28181Settings(const Gb28181TemplateMap& rows)
{
    ClearGB28181Settings();
    m_mapGB28181 = rows;
}

bool CConfigUILogic::GetGB28181Row(const std::string& ip, GB28181_TEMPLATE_INFO* row) const
{
    const auto found = m_mapGB28181.find(ip);
    if (found == m_mapGB28181.end())
        return false;
    *row = found->second;
    return true;
}

void CConfigUILogic::ClearGB28181Settings()
{
    for (auto& row : m_mapGB28181)
        WipeRow(row.second);
    m_mapGB28181.clear();
}

void CConfigUILogic::SetExportCertRequestParam(int32_t choice, int32_t isPrivate, const std::string& folder,
                                               bool replaceExisting)
{
    m_pConfigLogic->SetExportCertRequestParam(choice, isPrivate, folder, replaceExisting);
}

void CConfigUILogic::SetCACertPath(const std::string& path) { m_pConfigLogic->SetCACertPath(path); }

void CConfigUILogic::SetCRLCertPath(const std::string& path) { m_pConfigLogic->SetCRLCertPath(path); }

void CConfigUILogic::SetUserCertPath(const std::string& path) { m_pConfigLogic->SetUserCertPath(path); }

void CConfigUILogic::SetCertFileMap(const std::map<std::string, std::string>& files)
{
    m_pConfigLogic->SetCertFileMap(files);
}

void CConfigUILogic::SetRemoteCertFiles(const std::vector<std::string>& files, int32_t operation)
{
    m_pConfigLogic->SetRemoteCertFiles(files, operation);
}
