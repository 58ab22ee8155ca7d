// The certificate and GB28181 operations of the general worker: signing
// requests saved as ".csr" files, certificate and revocation-list imports,
// and the GB28181 settings of a template row written into a device. The
// access-control worker runs them on its own logins too.
#include "base/SFFixedText.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"
#include "sysconfig/ConfigLogic.h"

#include "base/SFTraceLog.h"
#include "corvalink/corvalink.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "session/DeviceText.h"
#include "sysconfig/ConfigUILogic.h"
#include "tamblix/tamblix.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace {

const uint32_t kConfigBuffer = 32768;
const int32_t kWait = 5000;

// A zeroed heap buffer that is wiped again when it goes.
struct SecretBuffer
{
    explicit SecretBuffer(size_t n) : size(n), data(new (std::nothrow) char[n]()) {}
    ~SecretBuffer()
    {
        if (data)
            WipeSecret(data.get(), size);
    }
    size_t size;
    std::unique_ptr<char[]> data;
};

// Copies at most n bytes of a text and fills the rest of the n with zeros.
void CopyText(char* to, const char* from, size_t n)
{
    size_t i = 0;
    for (; i < n && from[i]; ++i)
        to[i] = from[i];
    for (; i < n; ++i)
        to[i] = 0;
}

// Copies at most width - 1 bytes, whole characters, and terminates.
void CopyField(char* to, size_t width, const char* from, size_t fromWidth)
{
    CopyBoundedText(to, width, BoundedText(from, fromWidth).c_str(), FieldCode::Utf8);
}

enum class FileRead
{
    Ok,
    Unreadable,
    TooLarge
};

// The whole certificate file, or why not: no byte is cut or changed.
FileRead ReadCertificateFile(const std::string& path, std::vector<char>& data)
{
    data.clear();
    std::string bytes;
    switch (SF_SOFT_BASE::ReadBoundedFile(path, kMaxCertificateFile, bytes)) {
    case SF_SOFT_BASE::ReadFault::None:
        data.assign(bytes.begin(), bytes.end());
        return FileRead::Ok;
    case SF_SOFT_BASE::ReadFault::TooLarge:
        return FileRead::TooLarge;
    default:
        return FileRead::Unreadable;
    }
}

// A device ID may name a file only when it holds letters, digits, "_" and "-".
bool IsSafeDeviceId(const std::string& id)
{
    if (id.empty())
        return false;
    for (unsigned char c : id)
        if (!(std::isalnum(c) || c == '_' || c == '-'))
            return false;
    return true;
}

int32_t SendCertificate(int32_t login, int32_t kind, const std::vector<char>& data, const std::string& user)
{
    NET_IN_IMPORT_CERTIFICATE in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nKind = kind;
    in.pData = data.empty() ? nullptr : data.data();
    in.nDataLength = static_cast<uint32_t>(data.size());
    CopyBoundedText(in.szUserName, sizeof in.szUserName, user.c_str(), FieldCode::Utf8);
    std::unique_ptr<NET_OUT_IMPORT_CERTIFICATE> out(new (std::nothrow) NET_OUT_IMPORT_CERTIFICATE());
    if (!out)
        return 0;
    out->dwSize = sizeof *out;
    return NetImportCertificate(login, &in, out.get(), kWait);
}

} // namespace

void CConfigLogic::SetExportCertRequestParam(int32_t choice, int32_t isPrivate, const std::string& folder,
                                             bool replaceExisting)
{
    m_cert.nRequestChoice = choice;
    m_cert.nRequestPrivate = isPrivate;
    m_cert.strRequestFolder = folder;
    m_cert.bReplaceRequests = replaceExisting;
}

void CConfigLogic::SetRemoteCertFiles(const std::vector<std::string>& files, int32_t operation)
{
    m_cert.vecRemoteCerts = files;
    m_cert.nRemoteOperation = operation;
}

bool CConfigLogic::RunCertificateOperation(int32_t login, const _CONFIG_INFO& device)
{
    const std::string &ip = device.strIP, &mac = device.strMac, &user = device.strUserName,
                      &serial = device.strSerialNo;
    // Each device's level is its own: what the previous device reported must not choose for this one.
    auto queryLevel = [&]() {
        m_nVersionNumber = -1;
        QueryVersionNumber(login);
        return m_nVersionNumber >= 3;
    };
    switch (m_nConfigType) {
    case SYSCONFIG_GB28181:
        if (queryLevel())
            ImportGB28181Ex(login, ip, mac, user, serial);
        else
            ImportGB28181(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_EXPORT_REQUEST:
        if (queryLevel())
            ExportCertRequestEx(login, ip, mac, user, serial);
        else
            ExportCertRequest(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_CA:
        ImportCACert(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_CRL:
        ImportCRLCert(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_USER_CERT:
        ImportUserCert(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_IDENTIFICATION:
        queryLevel();
        ImportIdentificationCert(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_ENCRYPTION:
        queryLevel();
        ImportEncrytionCert(login, ip, mac, user, serial);
        return true;
    case SYSCONFIG_IMPORT_REMOTE_CERT:
        ImportRemoteCert(login, ip, mac, user, serial);
        return true;
    default:
        return false;
    }
}

void CConfigLogic::QueryVersionNumber(int32_t login)
{
    NET_IN_VERSION_TEXT in = {sizeof(NET_IN_VERSION_TEXT), 1};
    NET_OUT_VERSION_TEXT out;
    std::memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    if (!NetGetVersionText(login, &in, &out, kWait)) {
        NetGetLastError();
        return;
    }
    const size_t length = strnlen(out.szVersion, sizeof out.szVersion);
    if (length == 0)
        return;
    const char second[2] = {length > 1 ? out.szVersion[1] : '\0', '\0'};
    m_nVersionNumber = std::atoi(second);
}

bool CConfigLogic::ReadGB28181DeviceId(int32_t login)
{
    SecretBuffer text(kConfigBuffer);
    if (!text.data)
        return false;
    int32_t error = 0;
    if (!NetGetNamedConfig(login, "VSP_GAYS", -1, text.data.get(), kConfigBuffer, &error, kWait))
        return false;
    std::unique_ptr<tagCFG_VSP_GAYS_PLATFORM> record(new (std::nothrow) tagCFG_VSP_GAYS_PLATFORM());
    if (!record)
        return false;
    int length = 0;
    const bool parsed = ParseDeviceText("VSP_GAYS", text.data.get(), kConfigBuffer, record.get(),
                                        sizeof(tagCFG_VSP_GAYS_PLATFORM), &length) != 0;
    if (parsed)
        m_strDeviceId.assign(record->szDeviceId, strnlen(record->szDeviceId, sizeof record->szDeviceId));
    WipeSecret(record.get(), sizeof *record);
    return parsed;
}

namespace {

// The extended GB28181 record with its six entry arrays (two servers).
struct GbExRecord
{
    explicit GbExRecord(int32_t channels)
    {
        std::memset(&cfg, 0, sizeof cfg);
        cfg.dwSize = sizeof cfg;
        cfg.nServerCount = 2;
        // A count no device has sizes nothing: the record is as unmade as a failed allocation.
        if (channels > kMaxLoginChannels)
            ok = false;
        const size_t channelCount = ok ? static_cast<size_t>(std::max(channels, 0)) : 0;
        for (int i = 0; i < 2; ++i) {
            NET_GB28181_EX_SERVER& s = cfg.stuServers[i];
            if (channelCount) {
                entries[i][0].reset(new (std::nothrow) NET_GB28181_EX_ENTRY[channelCount]());
                ok = ok && entries[i][0];
            }
            entries[i][1].reset(new (std::nothrow) NET_GB28181_EX_ENTRY[4]());
            audio[i].reset(new (std::nothrow) NET_GB28181_EX_AUDIO[2]());
            ok = ok && entries[i][1] && audio[i];
            s.pChannels = entries[i][0].get();
            s.nChannelCount = static_cast<int32_t>(channelCount);
            s.pAlarms = entries[i][1].get();
            s.nAlarmCount = 4;
            s.pAudioOutputs = audio[i].get();
            s.nAudioOutputCount = 2;
        }
    }
    ~GbExRecord()
    {
        for (auto& server : cfg.stuServers)
            WipeSecret(server.szPassword, sizeof server.szPassword);
    }
    bool ok = true;
    NET_GB28181_EX_CFG cfg;
    std::unique_ptr<NET_GB28181_EX_ENTRY[]> entries[2][2];
    std::unique_ptr<NET_GB28181_EX_AUDIO[]> audio[2];
};

} // namespace

bool CConfigLogic::ReadGB28181DeviceIdEx(int32_t login)
{
    std::unique_ptr<GbExRecord> record(new (std::nothrow) GbExRecord(m_nChannelCount));
    if (!record || !record->ok)
        return false;
    if (!NetGetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &record->cfg, sizeof record->cfg, kWait, nullptr))
        return false;
    const char* id = record->cfg.stuServers[0].szDeviceId;
    m_strDeviceId.assign(id, strnlen(id, sizeof record->cfg.stuServers[0].szDeviceId));
    return true;
}

void CConfigLogic::MapCertificateError(uint32_t libraryError, int32_t* result)
{
    if (libraryError >= 0x8000040Du && libraryError <= 0x80000417u)
        *result = 34 + static_cast<int32_t>(libraryError - 0x8000040Du);
    else if (libraryError == 0x80000015u)
        *result = 45;
    else if (libraryError == 0x8000004Fu)
        *result = 46;
}

// ---------------------------------------------------------------------------
// Signing requests

void CConfigLogic::ExportCertRequest(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                     const std::string&)
{
    m_strDeviceId.clear();
    ExportRequestWithId("CConfigLogic::ExportCertRequest", ReadGB28181DeviceId(login), login, ip, mac);
}

void CConfigLogic::ExportCertRequestEx(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                       const std::string&)
{
    m_strDeviceId.clear();
    ExportRequestWithId("CConfigLogic::ExportCertRequestEx", ReadGB28181DeviceIdEx(login), login, ip, mac);
}

void CConfigLogic::ExportRequestWithId(const char* origin, bool idRead, int32_t login, const std::string& ip,
                                       const std::string& mac)
{
    // The device's ID names the file: it must not lead out of the chosen folder.
    const std::string id = m_strDeviceId;
    if (!idRead || !IsSafeDeviceId(id)) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_EXPORT_REQUEST, 0);
        return;
    }
    NET_IN_EXPORT_CERT_REQUEST in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nKind = 2;
    std::memcpy(in.szCountry, "CN", 2);
    char* parts[3] = {in.szIdPart1, in.szIdPart2, in.szIdPart3};
    for (size_t i = 0; i < 3; ++i)
        if (id.size() >= 2 * (i + 1))
            std::memcpy(parts[i], id.data() + 2 * i, 2);
    in.nPrivate = m_cert.nRequestPrivate;
    std::unique_ptr<NET_OUT_EXPORT_CERT_REQUEST> out(new (std::nothrow) NET_OUT_EXPORT_CERT_REQUEST());
    if (!out) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_EXPORT_REQUEST, 0);
        return;
    }
    out->dwSize = sizeof *out;
    const int32_t ok = NetExportCertRequest(login, &in, out.get(), kWait);
    const uint32_t error = NetGetLastError();
    if (!ok) {
        int32_t code = SYSCONFIG_ERR_EXPORT_REQUEST;
        MapCertificateError(error, &code);
        PostConfigRet(origin, ip, mac, 0, code, 0);
        return;
    }
    const QString name = QString::fromStdString(id) + "_" +
                         QString::fromStdU16String(GetLangTextString(
                             m_cert.nRequestPrivate != CERT_REQUEST_PUBLIC ? u"Private" : u"Public")) +
                         "_" + QString::fromStdU16String(GetLangTextString(u"Encryption")) + ".csr";
    const QDir folder(QString::fromStdString(m_cert.strRequestFolder));
    const QString path = folder.filePath(name);
    // A translation may not add a folder to the name either.
    if (name.contains('/') || QFileInfo(path).absolutePath() != folder.absolutePath()) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_EXPORT_REQUEST, 0);
        return;
    }
    if (QFileInfo::exists(path) && !m_cert.bReplaceRequests) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_EXPORT_REQUEST, 0);
        return;
    }
    SF_SOFT_BASE::CSFReplaceFile file(path.toStdString());
    if (!file.Open()) {
        const int32_t code =
            IsDirWritable(folder.absolutePath(), true) ? SYSCONFIG_ERR_EXPORT_REQUEST : SYSCONFIG_ERR_EXPORT_READONLY;
        PostConfigRet(origin, ip, mac, 0, code, 0);
        return;
    }
    const size_t length = static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(out->nDataLength, sizeof out->szData)));
    if (!file.Write(out->szData, length) || !file.Commit()) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_EXPORT_REQUEST, 0);
        return;
    }
    PostConfigRet(origin, ip, mac, 1, SYSCONFIG_ERR_SUCCESS, 0);
}

// ---------------------------------------------------------------------------
// Certificate imports

namespace {

// One certificate file to a device: the library's answer, or the code of a
// file that was not sent (unreadable 44, too large the member's failure).
struct ImportOutcome
{
    int32_t success = 0;
    int32_t code = 0;
};

ImportOutcome ImportFile(int32_t login, const std::string& path, int32_t failure,
                         const std::function<int32_t(const std::vector<char>&)>& send)
{
    std::vector<char> data;
    switch (ReadCertificateFile(path, data)) {
    case FileRead::Unreadable:
        return {0, SYSCONFIG_ERR_CERT_NO_FILE};
    case FileRead::TooLarge:
        return {0, failure};
    case FileRead::Ok:
        break;
    }
    ImportOutcome outcome;
    outcome.success = send(data) ? 1 : 0;
    const uint32_t error = NetGetLastError();
    outcome.code = outcome.success ? SYSCONFIG_ERR_SUCCESS : failure;
    if (!outcome.success)
        CConfigLogic::MapCertificateError(error, &outcome.code);
    return outcome;
}

} // namespace

void CConfigLogic::ImportCACert(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                const std::string&)
{
    const ImportOutcome o =
        ImportFile(login, m_cert.strCACertPath, SYSCONFIG_ERR_IMPORT_CA, [&](const std::vector<char>& data) {
            return SendCertificate(login, CORVA_CERT_CA, data, std::string());
        });
    PostConfigRet("CConfigLogic::ImportCACert", ip, mac, o.success, o.code, 0);
}

void CConfigLogic::ImportCRLCert(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                 const std::string&)
{
    const ImportOutcome o =
        ImportFile(login, m_cert.strCRLPath, SYSCONFIG_ERR_IMPORT_CRL, [&](const std::vector<char>& data) {
            NET_IN_IMPORT_CRL in;
            std::memset(&in, 0, sizeof in);
            in.dwSize = sizeof in;
            in.nDataLength = static_cast<uint32_t>(data.size());
            in.pData = data.empty() ? nullptr : data.data();
            NET_OUT_IMPORT_CRL out = {sizeof(NET_OUT_IMPORT_CRL)};
            return NetImportRevocationList(login, &in, &out, kWait);
        });
    PostConfigRet("CConfigLogic::ImportCRLCert", ip, mac, o.success, o.code, 0);
}

void CConfigLogic::ImportUserCert(int32_t login, const std::string& ip, const std::string& mac, const std::string& user,
                                  const std::string&)
{
    // A longer name would be cut to another account's: not sent.
    if (user.size() > 62) {
        PostConfigRet("CConfigLogic::ImportUserCert", ip, mac, 0, SYSCONFIG_ERR_IMPORT_USER, 0);
        return;
    }
    const ImportOutcome o =
        ImportFile(login, m_cert.strUserCertPath, SYSCONFIG_ERR_IMPORT_USER,
                   [&](const std::vector<char>& data) { return SendCertificate(login, CORVA_CERT_USER, data, user); });
    PostConfigRet("CConfigLogic::ImportUserCert", ip, mac, o.success, o.code, 0);
}

void CConfigLogic::ImportIdentificationCert(int32_t login, const std::string& ip, const std::string& mac,
                                            const std::string&, const std::string&)
{
    ImportDeviceCert("CConfigLogic::ImportIdentificationCert", CORVA_CERT_IDENTIFICATION,
                     SYSCONFIG_ERR_IMPORT_IDENTIFICATION, login, ip, mac);
}

void CConfigLogic::ImportEncrytionCert(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                       const std::string&)
{
    ImportDeviceCert("CConfigLogic::ImportEncrytionCert", CORVA_CERT_ENCRYPTION, SYSCONFIG_ERR_IMPORT_ENCRYPTION, login,
                     ip, mac);
}

void CConfigLogic::ImportDeviceCert(const char* origin, int32_t kind, int32_t failure, int32_t login,
                                    const std::string& ip, const std::string& mac)
{
    m_strDeviceId.clear();
    if (m_nVersionNumber != -1 && m_nVersionNumber >= 3)
        ReadGB28181DeviceIdEx(login);
    else
        ReadGB28181DeviceId(login);
    const auto found = m_cert.mapDeviceCerts.find(m_strDeviceId);
    if (m_strDeviceId.empty() || found == m_cert.mapDeviceCerts.end()) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_CERT_NOT_FOUND, 0);
        return;
    }
    const ImportOutcome o = ImportFile(login, found->second, failure, [&](const std::vector<char>& data) {
        return SendCertificate(login, kind, data, std::string());
    });
    PostConfigRet(origin, ip, mac, o.success, o.code, 0);
}

void CConfigLogic::ImportRemoteCert(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                    const std::string&)
{
    int32_t success = 1, code = SYSCONFIG_ERR_SUCCESS;
    for (const std::string& path : m_cert.vecRemoteCerts) {
        const ImportOutcome o =
            ImportFile(login, path, SYSCONFIG_ERR_IMPORT_ENCRYPTION, [&](const std::vector<char>& data) {
                return SendCertificate(login, CORVA_CERT_REMOTE, data, std::string());
            });
        // The last failed file's code is the one shown.
        if (!o.success) {
            success = 0;
            code = o.code;
        }
    }
    PostConfigRet("CConfigLogic::ImportRemoteCert", ip, mac, success, code, 0);
}

// ---------------------------------------------------------------------------
// GB28181

namespace {

// Records that hold GB28181 passwords are wiped before their memory goes.
struct WipeDeleter
{
    template <class T>
    void operator()(T* record) const
    {
        WipeSecret(record, sizeof *record);
        delete record;
    }
};
template <class T>
using SecretRecord = std::unique_ptr<T, WipeDeleter>;

// A copy of the device's template row; empty when there is none (found false)
// or no memory for it.
SecretRecord<GB28181_TEMPLATE_INFO> RowOf(const std::shared_ptr<CConfigUILogic>& ui, const std::string& ip, bool* found)
{
    SecretRecord<GB28181_TEMPLATE_INFO> row(new (std::nothrow) GB28181_TEMPLATE_INFO());
    *found = row && ui && ui->GetGB28181Row(ip, row.get());
    return row;
}

// Which device took its GB28181 settings; the settings themselves (passwords among them) stay out of the trace.
void PostGbResult(CConfigLogic& logic, const char* origin, const std::string& ip, const std::string& mac,
                  int32_t success, int32_t code)
{
    SF_TRACE_LOG(2, "%s %s success %d code %d", origin, ip.c_str(), success, code);
    logic.PostConfigRet(origin, ip, mac, success, code, 0);
}

} // namespace

void CConfigLogic::ImportGB28181(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                 const std::string&)
{
    const char* origin = "CConfigLogic::ImportGB28181";
    bool found = false;
    const SecretRecord<GB28181_TEMPLATE_INFO> row = RowOf(GetUILogic(), ip, &found);
    if (!row)
        return;
    if (!found) {
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_GB28181_NOT_FOUND);
        return;
    }
    SecretBuffer text(kConfigBuffer);
    SecretRecord<tagCFG_VSP_GAYS_PLATFORM> record(new (std::nothrow) tagCFG_VSP_GAYS_PLATFORM());
    SecretBuffer packed(kConfigBuffer);
    if (!text.data || !record || !packed.data)
        return;
    int32_t error = 0;
    int length = 0;
    if (!NetGetNamedConfig(login, "VSP_GAYS", -1, text.data.get(), kConfigBuffer, &error, kWait) ||
        !ParseDeviceText("VSP_GAYS", text.data.get(), kConfigBuffer, record.get(), sizeof(tagCFG_VSP_GAYS_PLATFORM),
                         &length)) {
        NetGetLastError();
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_SUCCESS);
        return;
    }
    const GB28181_SERVER_TEMPLATE& s = row->Server[0];
    record->bEnable = row->AllEnable ? 1 : 0;
    CopyText(record->szSipSvrId, s.SipSvrId, 24);
    CopyText(record->szDomain, s.Domain, 128);
    CopyText(record->szSipSvrIp, s.SipSvrIp, 16);
    CopyText(record->szDeviceId, s.DeviceId, 24);
    CopyText(record->szPassword, s.Password, 24);
    record->nLocalSipPort = s.LocalSipPort;
    record->nSipSvrPort = s.SipSvrPort;
    record->nSipRegExpires = s.SipRegExpires;
    record->nKeepAliveCircle = s.KeepAliveCircle;
    record->nMaxTimeoutTimes = s.MaxTimeoutTimes;
    CopyText(record->szCivilCode, s.CivilCode, 24);
    CopyText(record->szIntervideoID, s.IntervideoID, 24);
    CopyText(record->stuChannels[0].szID, s.ChannelId, sizeof s.ChannelId);
    record->stuChannels[0].nAlarmLevel = s.AlarmLevel;
    CopyText(record->stuAlarms[0].szID, s.AlarmChannelId, sizeof s.AlarmChannelId);
    record->stuAlarms[0].nAlarmLevel = s.AlarmChannelLevel;
    if (!CORVA_PacketData("VSP_GAYS", record.get(), sizeof(tagCFG_VSP_GAYS_PLATFORM), packed.data.get(),
                          kConfigBuffer)) {
        NetGetLastError();
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_SUCCESS);
        return;
    }
    int32_t restart = 0;
    const int32_t result =
        NetSetNamedConfig(login, "VSP_GAYS", -1, packed.data.get(), kConfigBuffer, &error, &restart, kWait);
    NetGetLastError();
    PostGbResult(*this, origin, ip, mac, result ? 1 : 0, SYSCONFIG_ERR_SUCCESS);
}

void CConfigLogic::ImportGB28181Ex(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                   const std::string&)
{
    const char* origin = "CConfigLogic::ImportGB28181Ex";
    bool found = false;
    const SecretRecord<GB28181_TEMPLATE_INFO> row = RowOf(GetUILogic(), ip, &found);
    if (!row)
        return;
    if (!found) {
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_SUCCESS);
        return;
    }
    // Without a channel there is no room for the channel entry the row
    // describes, and a count no device has sizes nothing: nothing is written
    // and the device fails.
    if (m_nChannelCount <= 0 || !LoginChannelsValid(m_nChannelCount)) {
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_SUCCESS);
        return;
    }
    std::unique_ptr<GbExRecord> record(new (std::nothrow) GbExRecord(m_nChannelCount));
    if (!record || !record->ok)
        return;
    NET_GB28181_EX_CFG& cfg = record->cfg;
    if (!NetGetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg, kWait, nullptr)) {
        NetGetLastError();
        PostGbResult(*this, origin, ip, mac, 0, SYSCONFIG_ERR_SUCCESS);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const GB28181_SERVER_TEMPLATE& s = row->Server[i];
        NET_GB28181_EX_SERVER& b = cfg.stuServers[i];
        b.nEnable = s.Enable >= GB_MODULE_OFF && s.Enable <= GB_ACCESS_GB35114 ? s.Enable + 1 : 0;
        CopyField(b.szSipSvrId, sizeof b.szSipSvrId, s.SipSvrId, sizeof s.SipSvrId);
        CopyField(b.szDomain, sizeof b.szDomain, s.Domain, sizeof s.Domain);
        CopyField(b.szSipSvrIp, sizeof b.szSipSvrIp, s.SipSvrIp, sizeof s.SipSvrIp);
        CopyField(b.szDeviceId, sizeof b.szDeviceId, s.DeviceId, sizeof s.DeviceId);
        CopyField(b.szPassword, sizeof b.szPassword, s.Password, sizeof s.Password);
        b.nLocalSipPort = s.LocalSipPort;
        b.nSipSvrPort = s.SipSvrPort;
        b.nRegExpires = s.SipRegExpires;
        b.nKeepAliveCircle = s.KeepAliveCircle;
        b.nMaxTimeoutTimes = s.MaxTimeoutTimes;
        CopyField(b.szCivilCode, sizeof b.szCivilCode, s.CivilCode, sizeof s.CivilCode);
        CopyField(b.szIntervideoID, sizeof b.szIntervideoID, s.IntervideoID, sizeof s.IntervideoID);
        CopyField(b.pChannels[0].szID, sizeof b.pChannels[0].szID, s.ChannelId, sizeof s.ChannelId);
        b.pChannels[0].nAlarmLevel = s.AlarmLevel;
        CopyField(b.pAlarms[0].szID, sizeof b.pAlarms[0].szID, s.AlarmChannelId, sizeof s.AlarmChannelId);
        b.pAlarms[0].nAlarmLevel = s.AlarmChannelLevel;
        CopyField(b.pAudioOutputs[0].szID, sizeof b.pAudioOutputs[0].szID, s.AudioOutPutChnId,
                  sizeof s.AudioOutPutChnId);
    }
    const int32_t result =
        NetSetConfigByCommand(login, CORVA_COMMAND_GB28181_EX, -1, &cfg, sizeof cfg, kWait, nullptr, nullptr);
    if (!result)
        NetGetLastError();
    PostGbResult(*this, origin, ip, mac, result ? 1 : 0, SYSCONFIG_ERR_SUCCESS);
}
