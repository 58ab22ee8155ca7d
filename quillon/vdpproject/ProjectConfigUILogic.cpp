// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/InputCheck.h"
#include "base/SFFixedText.h"
#include "vdpproject/ProjectConfigUILogic.h"

#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool AuthError(uint32_t error)
{
    return error == 0x80000064u || error == 0x80000065u || error == 0x80000093u || error == 0x80000096u ||
           error == 0x80000097u;
}

} // namespace

ProjectImportOutcome CProjectConfigUILogic::ReadProject(ProjectDeviceList devices, const std::string& path,
                                                        const std::string& projectName, int32_t language)
{
    ProjectImportOutcome out;
    out.projectName = projectName;
    out.language = language;
    CSaveToExcel book(true);
    if (book.CheckExcelInstalled() != 0 && CheckOfficeExist() != 0) {
        book.CloseExcel();
        out.result = IMPORT_NO_SPREADSHEET;
        return out;
    }
    if (!book.OpenExcel(path)) {
        // Why the file was refused (not a workbook, beyond a bound), for the user.
        out.reason = book.LastError();
        book.CloseExcel();
        out.result = IMPORT_OPEN_FAILED;
        return out;
    }
    // A workbook imported again replaces its devices, also those it no longer lists.
    devices.erase(
        std::remove_if(devices.begin(), devices.end(),
                       [&](const PROJECT_DEVICE_INFO_EX& d) { return FixedText(d.szProjectName) == projectName; }),
        devices.end());
    const int32_t read =
        CProjectWorkbook(book).ReadExcelForProject_SIP(devices, out.row, out.column, projectName, language == 0 ? 0 : 1, &out.reason);
    book.CloseExcel();
    for (PROJECT_DEVICE_INFO_EX& d : devices)
        if (FixedText(d.szProjectName) == projectName) {
            d.nMergeState = 0;
            d.nTreeNode = 0;
        }
    switch (read) {
    case PROJECT_NO_SHEET:
        out.result = IMPORT_NO_PROJECT_SHEET;
        return out;
    case PROJECT_NO_HEADER:
        out.result = IMPORT_NO_HEADER;
        return out;
    case PROJECT_NO_DEVICE_ROWS:
        out.result = IMPORT_NO_DEVICE_ROWS;
        return out;
    default:
        break;
    }
    out.devices = std::move(devices);
    out.result = read ? IMPORT_DONE : IMPORT_READ_FAILED;
    return out;
}

CProjectConfigUILogic::ImportResult CProjectConfigUILogic::TakeImport(ProjectImportOutcome& outcome)
{
    const ImportResult result = static_cast<ImportResult>(outcome.result);
    // A workbook that could not be opened changes nothing.
    if (result == IMPORT_DONE || result == IMPORT_READ_FAILED) {
        m_devices.swap(outcome.devices);
        if (result == IMPORT_DONE)
            m_areaLayout = outcome.language != 0;
    }
    outcome.devices.clear();
    return result;
}

CProjectConfigUILogic::ImportResult CProjectConfigUILogic::Import(const std::string& path,
                                                                  const std::string& projectName, int32_t language,
                                                                  int32_t& row, int32_t& column, std::string* reason)
{
    ProjectImportOutcome outcome = ReadProject(m_devices, path, projectName, language);
    row = outcome.row;
    column = outcome.column;
    if (reason)
        *reason = outcome.reason;
    return TakeImport(outcome);
}

std::vector<size_t> CProjectConfigUILogic::Filter(const std::string& keyword) const
{
    std::vector<size_t> shown;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const PROJECT_DEVICE_INFO_EX& d = m_devices[i];
        const std::string ip = FixedText(d.szIP).substr(0, 63);
        const std::string building = FixedText(d.szBuildingNum).substr(0, 7);
        const std::string unit = FixedText(d.szUnitNum).substr(0, 7);
        if (ip.find(keyword) != std::string::npos || building.find(keyword) != std::string::npos ||
            unit.find(keyword) != std::string::npos)
            shown.push_back(i);
    }
    return shown;
}

bool CProjectConfigUILogic::IsValidSearchHit(const DEVICE_INFO& hit)
{
    const SearchDeviceRecord& r = hit.searchRecord;
    const std::string mac = FixedText(r.mac), ip = FixedText(r.ip);
    return !mac.empty() && !ip.empty() && IsValidMacAddress(mac.c_str()) && IsValidIPv4(ip.c_str()) &&
           ip != "0.0.0.0" && !FixedText(r.deviceType).empty() && !FixedText(r.detailType).empty();
}

bool CProjectConfigUILogic::IsRepeatedSearchHit(const DEVICE_INFO& hit)
{
    const std::string mac = Lower(FixedText(hit.searchRecord.mac));
    std::lock_guard<std::mutex> lock(m_hitsMutex);
    for (const BROAD_MULTI_CAST_DEVICE_FILTER_INFO& key : m_hitKeys)
        if (key.ipVersion == hit.searchRecord.ipVersion && Lower(FixedText(key.mac)) == mac)
            return true;
    BROAD_MULTI_CAST_DEVICE_FILTER_INFO key;
    std::memset(&key, 0, sizeof key);
    key.ipVersion = hit.searchRecord.ipVersion;
    CopyFixedUtf8(key.mac, mac.substr(0, 39));
    m_hitKeys.push_back(key);
    return false;
}

void CProjectConfigUILogic::ClearSearchHits()
{
    std::lock_guard<std::mutex> lock(m_hitsMutex);
    m_hitKeys.clear();
}

void CProjectConfigUILogic::AddSearchedDevice(const DeviceInfoPtr& hit)
{
    if (hit && IsValidSearchHit(*hit))
        m_searched.push_back(hit);
}

void CProjectConfigUILogic::BeginRun()
{
    for (PROJECT_DEVICE_INFO_EX& d : m_devices) {
        d.bChecked = 0;
        d.bSearched = 0;
    }
    m_searched.clear();
    ClearSearchHits();
    m_byAddressAndSerial.clear();
}

bool CProjectConfigUILogic::Tick(const std::string& ip, const std::string& serial)
{
    // One look-up per ticked item: the first device of each address and serial number.
    if (m_byAddressAndSerial.empty())
        for (size_t i = m_devices.size(); i-- > 0;)
            m_byAddressAndSerial[FixedText(m_devices[i].szIP) + '\n' + FixedText(m_devices[i].szSN)] = i;
    auto it = m_byAddressAndSerial.find(ip + '\n' + serial);
    if (it == m_byAddressAndSerial.end())
        return false;
    PROJECT_DEVICE_INFO_EX& d = m_devices[it->second];
    d.bChecked = 1;
    d.nConfigResult = 0;
    d.nMergeState = 0;
    return true;
}

std::vector<ProjectConfigJob> CProjectConfigUILogic::PairSearched(std::vector<int32_t>& offlineItems)
{
    std::vector<ProjectConfigJob> jobs;
    std::shared_ptr<const CProjectRelationIndex> relations;
    m_pending = 0;
    // The first answer of each serial number.
    std::unordered_map<std::string, DeviceInfoPtr> answers;
    for (const DeviceInfoPtr& s : m_searched)
        answers.emplace(FixedText(s->searchRecord.serialNumber), s);
    for (PROJECT_DEVICE_INFO_EX& p : m_devices) {
        auto answer = answers.find(FixedText(p.szSN));
        const DeviceInfoPtr found = answer == answers.end() ? nullptr : answer->second;
        if (found)
            p.bSearched = 1;
        if (!p.bChecked)
            continue;
        if (!found) {
            p.nConfigResult = PROJECT_CONFIG_OFFLINE;
            p.nMergeState = 1;
            offlineItems.push_back(p.nTreeNode);
            continue;
        }
        ++m_pending;
        ProjectConfigJob job;
        job.net = std::make_shared<DEVICE_NET_INFO_EX>();
        std::memcpy(job.net.get(), &found->searchRecord, sizeof(DEVICE_NET_INFO_EX));
        // Only the declared fields travel on.
        job.net->reserved1 = job.net->reserved2 = job.net->reserved4 = 0;
        std::memset(job.net->reserved3, 0, sizeof job.net->reserved3);
        std::memset(job.net->reserved5, 0, sizeof job.net->reserved5);
        job.row = std::make_shared<PROJECT_DEVICE_INFO_EX>(p);
        job.localAddress = FixedText(found->searchRecord.localAddress);
        job.port = p.nPort;
        if (!relations)
            relations = std::make_shared<const CProjectRelationIndex>(m_devices, m_areaLayout);
        job.relations = relations;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

int32_t CProjectConfigUILogic::RefineResult(PROJECTT_CONFIG_RESULT result, uint32_t error)
{
    if (result == PROJECT_CONFIG_IP_FAILED || result == PROJECT_CONFIG_LOGIN_FAILED) {
        const int32_t base = result;
        if (error == 0x80000002u)
            return base + 1;
        if (AuthError(error))
            return base + 2;
    }
    return result;
}

bool CProjectConfigUILogic::ApplyResult(const std::string& serial, uint32_t error, PROJECTT_CONFIG_RESULT result)
{
    if (m_pending > 0)
        --m_pending;
    for (PROJECT_DEVICE_INFO_EX& d : m_devices)
        if (FixedText(d.szSN) == serial) {
            d.nMergeState = 1;
            d.nConfigResult = RefineResult(result, error);
            break;
        }
    return m_pending == 0;
}

const PROJECT_DEVICE_INFO_EX* CProjectConfigUILogic::FinishedDevice(int32_t item) const
{
    if (item == 0)
        return nullptr;
    for (const PROJECT_DEVICE_INFO_EX& d : m_devices)
        if (d.nTreeNode == item && ProjectDeviceFinished(d))
            return &d;
    return nullptr;
}
