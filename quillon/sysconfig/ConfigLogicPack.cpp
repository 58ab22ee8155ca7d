// Configuration packages: export of every device's package beside a list,
// and import of the listed package that matches a device.
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"
#include "sysconfig/ConfigLogic.h"

#include "corvalink/corvalink.h"
#include "configsession/SessionTasks.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "sysconfig/ConfigUILogic.h"
#include "session/DeviceLogin.h"

#include <json/json.h>

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

const uint32_t kPackBuffer = 1048576;

struct PackIdentity
{
    std::string type, model, version;
};

// Type, model and version: the state record, the device class (when it
// answers one) and, without a version, the software version record. True when
// the information was read: the state record, or the version record when it
// was asked. stateRead: whether the state record was read.
bool ReadIdentity(int32_t login, bool classFirst, PackIdentity& id, uint32_t& error, bool* stateRead = nullptr)
{
    NETDEV_VERSION_INFO state;
    std::memset(&state, 0, sizeof state);
    int32_t length = 0;
    bool ok = NetQueryDevState(login, CORVA_STATE_VERSION_INFO, &state, sizeof state, &length, 3000) != 0;
    if (stateRead)
        *stateRead = ok;
    if (!ok) {
        error = NetGetLastError();
        if (!classFirst)
            return false;
    } else {
        id.type = FixedText(state.szDevType);
        id.version = FixedText(state.szSoftWareVersion);
        id.model = FixedText(state.szDetailType);
    }
    auto readClass = [&]() {
        char reply[1024] = {};
        int32_t got = 0;
        if (!NetQueryByMethodName(login, "magicBox.getDeviceClass", nullptr, reply, sizeof reply, &got, 5000)) {
            NetGetLastError();
            return;
        }
        Json::Value root;
        if (!SF_SOFT_BASE::ParseJsonObject(reply, sizeof reply, root))
            return;
        const std::string type =
            SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "type"));
        if (!type.empty())
            id.type = CutUtf8(type, 31);
    };
    auto readVersion = [&]() {
        if (!id.version.empty())
            return;
        std::unique_ptr<tagNET_OUT_GET_SOFTWAREVERSION_INFO> info(new (std::nothrow)
                                                                      tagNET_OUT_GET_SOFTWAREVERSION_INFO());
        if (!info)
            return;
        info->dwSize = sizeof *info;
        uint32_t in = 4;
        if (NetQueryDevInfo(login, CORVA_DEVINFO_SOFTWARE_VERSION, &in, info.get(), 3000)) {
            id.version = BoundedText(reinterpret_cast<const char*>(info.get()) + 4, 64);
            ok = true;
        } else {
            error = NetGetLastError();
            ok = false;
        }
    };
    if (classFirst) {
        readClass();
        readVersion();
    } else {
        readVersion();
        readClass();
    }
    return ok;
}

} // namespace

bool CConfigLogic::GetPackConfigErrCode(uint32_t libraryError, int32_t* result)
{
    switch (libraryError) {
    case 0x80000002u:
        *result = SYSCONFIG_ERR_TIMEOUT;
        return true;
    case 0x80000015u:
        *result = SYSCONFIG_ERR_RETURN_DATA;
        return true;
    case 0x80000019u:
        *result = SYSCONFIG_ERR_NOT_AUTHORIZED;
        return true;
    default:
        return false;
    }
}

std::string CConfigLogic::PackageFilePath(const std::string& listPath, const std::string& ip)
{
    // Only an address names the file: no path parts come from the device.
    if (!ParseDottedIPv4(ip, dottedipv4::kCanonical))
        return std::string();
    const QString name = QStringLiteral("DeviceConfig") + QString::fromStdString(ip) + QStringLiteral(".backup");
    size_t slash = listPath.find_last_of('\\');
    if (slash == std::string::npos)
        slash = listPath.find_last_of('/');
    if (slash == std::string::npos)
        return name.toStdString();
    const QString folder = QString::fromStdString(listPath.substr(0, slash + 1));
    return QDir(folder).filePath(name).toStdString();
}

void CConfigLogic::PostPackConfigRet(const char* origin, const std::string& ip, const std::string& mac, int32_t index,
                                     int32_t count, bool listWritten)
{
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui,
        [ui, ip, mac, index, count, listWritten]() { ui->Task_PackConfig_Ret(ip, mac, index, count, listWritten); },
        ResultPostSource(origin), origin, "&CConfigUILogic::Task_PackConfig_Ret");
}

bool CConfigLogic::WriteExportList()
{
    CPackConfigCsvFile list(m_strPackListPath);
    if (!list.WritePackConfigHeader())
        return false;
    std::vector<PackConfigItemPtr> written;
    for (const auto& row : m_vecExportList) {
        bool twin = false;
        for (const auto& earlier : written)
            twin = twin || (std::strcmp(earlier->szType, row->szType) == 0 &&
                            std::strcmp(earlier->szModel, row->szModel) == 0 &&
                            std::strcmp(earlier->szVersion, row->szVersion) == 0);
        if (twin)
            continue;
        list.WritePackConfigRow(row);
        written.push_back(row);
    }
    return list.Close();
}

void CConfigLogic::Task_ExportPackConfig(ConfigInfoPtr device, int32_t p2p, int32_t index, int32_t count)
{
    if (!device)
        return;
    const std::string ip = device->strIP, mac = device->strMac;
    const int32_t handle = LoginForRun("CConfigLogic::Task_ExportPackConfig", *device, device->strPassword, p2p);
    if (index == 0)
        m_vecExportList.clear();
    if (handle) {
        uint32_t error = 0;
        PackIdentity id;
        const bool identified = ReadIdentity(handle, true, id, error);
        bool exported = false, packaged = false;
        auto row = std::make_shared<TAG_PACKCONFIG_ITEM>();
        std::memset(row.get(), 0, sizeof *row);
        CopyFixedUtf8(row->szType, id.type);
        CopyFixedUtf8(row->szModel, id.model);
        CopyFixedUtf8(row->szVersion, id.version);
        const std::string path = PackageFilePath(m_strPackListPath, ip);
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[kPackBuffer]);
        if (buffer && !path.empty()) {
            std::memset(buffer.get(), 0, kPackBuffer);
            uint32_t size = 0;
            if (NetExportPackConfig(handle, buffer.get(), kPackBuffer, &size, 0, 3000) && size <= kPackBuffer) {
                packaged = true;
                // The device succeeds only when its package is whole on disk;
                // a failed write keeps what the file held before.
                SF_SOFT_BASE::CSFReplaceFile file(path);
                exported = file.Open() && file.Write(buffer.get(), size) && file.Commit();
            } else {
                error = NetGetLastError();
            }
        }
        // A package the device gave is listed, as the information read went.
        if (packaged) {
            CopyFixedUtf8(row->szPackConfigPath, path);
            m_vecExportList.push_back(row);
        }
        const bool ok = exported && identified;
        int32_t result = 1;
        if (!ok && !GetPackConfigErrCode(error, &result))
            result = SYSCONFIG_ERR_EXPORT_PACK;
        LogoutDevice(handle);
        PostConfigRet("CConfigLogic::Task_ExportPackConfig", ip, mac, ok ? 1 : 0, result, 0);
    }
    bool listWritten = true;
    if (!m_vecExportList.empty() && index == count - 1)
        listWritten = WriteExportList();
    PostPackConfigRet("CConfigLogic::Task_ExportPackConfig", ip, mac, index, count, listWritten);
}

void CConfigLogic::Task_ImportPackConfig(ConfigInfoPtr device, int32_t p2p, int32_t index, int32_t count)
{
    if (!device)
        return;
    const std::string ip = device->strIP, mac = device->strMac;
    const int32_t handle = LoginForRun("CConfigLogic::Task_ImportPackConfig", *device, device->strPassword, p2p);
    if (handle) {
        uint32_t error = 0;
        PackIdentity id;
        int32_t result = 0;
        bool ok = false, stateRead = false;
        ReadIdentity(handle, false, id, error, &stateRead);
        // Only a state record that cannot be read ends the import here; without
        // a version the list is searched all the same.
        if (stateRead) {
            PackConfigItemPtr match;
            for (const auto& row : m_vecImportList)
                if (!match && FixedText(row->szModel) == id.model &&
                    FixedText(row->szType) == id.type &&
                    FixedText(row->szVersion) == id.version)
                    match = row;
            // Opened for reading and writing: a package that cannot be written is not taken.
            // A pipe or a device there is no package, and would never end.
            const std::string packPath = match ? FixedText(match->szPackConfigPath) : std::string();
            FILE* file = match && SF_SOFT_BASE::RegularFileFault(packPath) == SF_SOFT_BASE::ReadFault::None
                             ? std::fopen(packPath.c_str(), "rb+")
                             : nullptr;
            if (!file) {
                result = SYSCONFIG_ERR_PACK_NOT_FOUND;
            } else {
                std::unique_ptr<char[]> buffer(new (std::nothrow) char[kPackBuffer + 1]);
                if (buffer) {
                    // A package larger than the transfer buffer is refused, not cut.
                    const size_t read = std::fread(buffer.get(), 1, kPackBuffer + 1, file);
                    if (read > 0 && read <= kPackBuffer && !std::ferror(file)) {
                        ok = NetImportPackConfig(handle, buffer.get(), static_cast<uint32_t>(read), 0, 5000) != 0;
                        if (!ok)
                            error = NetGetLastError();
                    }
                }
                std::fclose(file);
                if (ok)
                    result = 1;
                else if (!GetPackConfigErrCode(error, &result))
                    result = SYSCONFIG_ERR_IMPORT_PACK;
            }
        } else if (!GetPackConfigErrCode(error, &result)) {
            result = SYSCONFIG_ERR_IMPORT_PACK;
        }
        const int group = GetDeviceGroupType(id.type);
        if (group == 4 || group == 8) {
            if (!NetReboot(handle))
                NetGetLastError();
        }
        LogoutDevice(handle);
        PostConfigRet("CConfigLogic::Task_ImportPackConfig", ip, mac, ok ? 1 : 0, result, 0);
    }
    PostPackConfigRet("CConfigLogic::Task_ImportPackConfig", ip, mac, index, count, true);
}
