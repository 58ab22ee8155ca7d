#include "cloudupgrade/CloudPageDevices.h"
#include "base/SFFixedText.h"

#include "helper/TextConvert.h"
#include "security/WipeSecret.h"

#include <algorithm>
#include <utility>

namespace {
std::string Upper(std::string s)
{
    ToUpperAscii(s);
    return s;
}
} // namespace

const char16_t* CloudCheckErrorText(int code)
{
    switch (code) {
    case 1:
        return u"Incorrect username or password.";
    case 2:
        return u"Account doesn't exist.";
    case 3:
        return u"Login over time.";
    case 4:
        return u"Account has been registered.";
    case 5:
        return u"Account has been locked.";
    case 6:
        return u"Account is in the blocklist.";
    case 7:
        return u"System is busy.";
    case 8:
    case 9:
        return u"Connection failed.";
    case 10:
        return u"Exceeded the maximum connections.";
    case CLOUD_CHECK_ERR_CANCELED:
        return u"Check Cancel.";
    case CLOUD_CHECK_ERR_TIMEOUT:
        return u"network error, maybe timeout";
    case CLOUD_CHECK_ERR_FAILED:
        return u"Fail";
    case CLOUD_CHECK_ERR_UNREACHABLE:
        return u"The cloud upgrade service could not be reached. Check the network and the service, then check again.";
    case CLOUD_CHECK_ERR_NO_ANSWER:
        return u"The cloud upgrade service gave no usable answer. Check again later.";
    default:
        return u"Login failed.";
    }
}

CLOUD_DOWNLOAD_STATUS ImportedDownloadStatus(int status)
{
    switch (status) {
    case CLOUD_DOWNLOAD_STOPPED:
    case CLOUD_DOWNLOADED:
    case CLOUD_DOWNLOAD_FAILED:
        return static_cast<CLOUD_DOWNLOAD_STATUS>(status);
    default:
        return CLOUD_NOT_DOWNLOADED;
    }
}

std::string CCloudPageDevices::Key(const std::string& mac, const std::string& ip) { return Upper(mac) + "\n" + ip; }

std::string CCloudPageDevices::Key(const DEVICE_INFO& device)
{
    return Key(FixedText(device.searchRecord.mac), FixedText(device.searchRecord.ip));
}

int CCloudPageDevices::IndexOfKey(const std::string& key) const
{
    auto it = m_byKey.find(key);
    return it == m_byKey.end() ? -1 : it->second;
}

int CCloudPageDevices::IndexOfDevice(const DEVICE_INFO* device) const
{
    const int* index = device ? m_byDevice.Find(device) : nullptr;
    return index ? *index : -1;
}

int CCloudPageDevices::IndexOfMac(const std::string& mac) const
{
    const std::string key = Upper(mac);
    auto it = m_byMac.find(key);
    if (it == m_byMac.end())
        return -1;
    int first = -1;
    for (int i : it->second)
        if ((first < 0 || i < first) && Upper(FixedText(At(i).device->searchRecord.mac)) == key)
            first = i;
    return first;
}

// Every device whose address is ip now, each once.
template <class F> void CCloudPageDevices::ForEachAt(const std::string& ip, F f) const
{
    auto it = m_byIp.find(ip);
    if (it == m_byIp.end())
        return;
    for (int i : it->second)
        if (FixedText(At(i).device->searchRecord.ip) == ip)
            f(i);
}

void CCloudPageDevices::Note(std::unordered_map<std::string, std::vector<int>>& map, const std::string& key,
                             int index)
{
    std::vector<int>& places = map[key];
    if (std::find(places.begin(), places.end(), index) == places.end())
        places.push_back(index);
}

std::string CCloudPageDevices::Readdressed(int index)
{
    if (!Valid(index))
        return std::string();
    const SearchDeviceRecord& r = At(index).device->searchRecord;
    Note(m_byIp, FixedText(r.ip), index);
    Note(m_byMac, Upper(FixedText(r.mac)), index);
    const std::string key = Key(*At(index).device);
    std::string& was = m_keys[size_t(index)];
    if (key == was)
        return std::string();
    auto old = m_byKey.find(was);
    if (old != m_byKey.end() && old->second == index)
        m_byKey.erase(old);
    m_byKey.emplace(key, index); // a device already under the new key keeps it
    return std::exchange(was, key);
}

int CCloudPageDevices::IndexOfLive(const std::string& ip, const std::string& mac) const
{
    const std::string wanted = Upper(mac);
    int index = -1;
    ForEachAt(ip, [&](int i) {
        if (i > index && Upper(FixedText(At(i).device->searchRecord.mac)) == wanted)
            index = i;
    });
    return index;
}

int CCloudPageDevices::IndexOfTarget(const std::string& ip, const std::string& mac) const
{
    const int index = IndexOfLive(ip, mac);
    return index >= 0 ? index : IndexOfMac(mac);
}

const CLOUDCHECK* CCloudPageDevices::CheckOf(const CloudPageDevice& d) const
{
    auto it = m_checkResults.find(Upper(FixedText(d.device->searchRecord.mac)));
    return it == m_checkResults.end() ? nullptr : &it->second;
}

int CCloudPageDevices::Store(const DeviceInfoPtr& device, bool conflict)
{
    if (!device || m_byDevice.Contains(device.get()))
        return -1;
    const std::string key = Key(*device);
    if (m_byKey.count(key))
        return -1; // already here (an imported device found again)
    const std::string ip = FixedText(device->searchRecord.ip);
    ForEachAt(ip, [&](int i) {
        At(i).conflict = true;
        conflict = true;
    });
    CloudPageDevice d;
    d.device = device;
    d.conflict = conflict;
    const int index = Count();
    m_devices.push_back(d);
    m_byDevice[device.get()] = index;
    m_byKey[key] = index;
    m_keys.push_back(key);
    Readdressed(index);
    return index;
}

int CCloudPageDevices::StoreImported(const DeviceInfoPtr& device)
{
    const int index = Store(device, false);
    if (index < 0)
        return -1;
    CloudPageDevice& d = At(index);
    const CloudUpgradeBlock& c = device->cloud;
    d.hasNewVersion = c.hasNewVersion;
    d.newVersion = FixedText(c.newVersion);
    d.checkResult = c.hasNewVersion ? CLOUD_DEVICE_CHECKED : CLOUD_DEVICE_NOT_CHECKED;
    d.downloadStatus = ImportedDownloadStatus(c.downloadState);
    const std::string file = FixedText(c.text);
    d.upgradeFileName = d.downloadStatus == CLOUD_DOWNLOADED && IsBareFileName(file) ? file : std::string();
    return index;
}

void CCloudPageDevices::Clear()
{
    for (CloudPageDevice& d : m_devices)
        WipeSecret(d.password);
    m_devices.clear();
    m_byDevice.clear();
    m_byKey.clear();
    m_keys.clear();
    m_byIp.clear();
    m_byMac.clear();
}

void CCloudPageDevices::SetCheck(const std::string& mac, const CLOUDCHECK& check)
{
    m_checkResults[Upper(mac)] = check;
}

void CCloudPageDevices::BeginCheck(int index)
{
    CloudPageDevice& d = At(index);
    d.downloadStatus = CLOUD_NOT_DOWNLOADED;
    d.downloadProgress = 0;
    d.upgrading = false;
}

int CCloudPageDevices::ApplyCheckResult(const CloudCheckResult& result, const CloudPackageThere& packageThere)
{
    // Also a device moved since the check was sent: the answer is its own.
    const int index = IndexOfTarget(result.strIP, result.strMac);
    if (index < 0)
        return -1;
    CloudPageDevice& d = At(index);
    d.checkResult = result.nStatus == CLOUD_CHECK_ANSWERED ? CLOUD_DEVICE_CHECKED : CLOUD_DEVICE_CHECK_FAILED;
    switch (result.nStatus) {
    case CLOUD_CHECK_ANSWERED:
        d.checkError = 0;
        break;
    case CLOUD_CHECK_LOGIN_FAILED:
        d.checkError = result.nLoginError > 0 ? result.nLoginError : CLOUD_CHECK_ERR_LOGIN;
        break;
    case CLOUD_CHECK_CANCELED:
        d.checkError = CLOUD_CHECK_ERR_CANCELED;
        break;
    case CLOUD_CHECK_TIMEOUT:
        d.checkError = CLOUD_CHECK_ERR_TIMEOUT;
        break;
    case CLOUD_CHECK_UNREACHABLE:
        d.checkError = CLOUD_CHECK_ERR_UNREACHABLE;
        break;
    default:
        d.checkError = CLOUD_CHECK_ERR_NO_ANSWER;
        break;
    }
    if (result.nStatus != CLOUD_CHECK_ANSWERED)
        return index;
    SetCheck(result.strMac, result.stCheck);
    const NET_OUT_CLOUD_UPGRADER_CHECK& out = result.stCheck.stuOut;
    d.hasNewVersion = out.HasNewVersion != 0;
    d.newVersion = FixedText(out.NewVersion);
    // Only a plain file name ever becomes a path in the download folder.
    d.upgradeFileName = d.hasNewVersion ? PackageFileName(FixedText(out.PackageUrl)) : std::string();
    if (d.hasNewVersion && d.upgradeFileName.empty()) {
        d.checkResult = CLOUD_DEVICE_CHECK_FAILED;
        d.checkError = CLOUD_CHECK_ERR_NO_ANSWER;
    }
    d.downloadStatus = CLOUD_NOT_DOWNLOADED;
    if (!d.upgradeFileName.empty() && packageThere && packageThere(d.upgradeFileName))
        d.downloadStatus = CLOUD_DOWNLOADED;
    return index;
}

void CCloudPageDevices::Account(int index, std::string& user, std::string& password) const
{
    const CloudPageDevice& d = At(index);
    if (!d.user.empty()) {
        user = d.user;
        password = d.password;
        return;
    }
    // No account of its own: the login is refused as such, and no account
    // the user never gave is tried against the device's lock-out.
    user = FixedText(d.device->userName);
    password = FixedText(d.device->password);
}

void CCloudPageDevices::SetAccount(int index, const std::string& user, const std::string& password)
{
    CloudPageDevice& d = At(index);
    d.user = CutUtf8(user, 32);
    WipeSecret(d.password);
    d.password = CutUtf8(password, 63);
}

void CCloudPageDevices::MarkDownloading(int index)
{
    if (Valid(index))
        At(index).downloadStatus = CLOUD_DOWNLOADING;
}

void CCloudPageDevices::SetDownloadProgress(int index, int percent)
{
    if (Valid(index))
        At(index).downloadProgress = percent;
}

// A failed download leaves the device as not downloaded (its row says "fail,again");
// the failed state comes only from an imported device list.
void CCloudPageDevices::DownloadEnded(int index, bool downloaded)
{
    if (Valid(index))
        At(index).downloadStatus = downloaded ? CLOUD_DOWNLOADED : CLOUD_NOT_DOWNLOADED;
}

void CCloudPageDevices::DownloadReset(int index)
{
    if (Valid(index) && At(index).downloadStatus == CLOUD_DOWNLOADING)
        At(index).downloadStatus = CLOUD_NOT_DOWNLOADED;
}

void CCloudPageDevices::MarkUpgrading(int index, bool upgrading)
{
    if (Valid(index))
        At(index).upgrading = upgrading;
}

void CCloudPageDevices::MarkUpgraded(const std::string& ip, const std::string& mac)
{
    const int index = IndexOfTarget(ip, mac);
    if (Valid(index))
        At(index).upgraded = true;
}

CloudListEntry CCloudPageDevices::Entry(int index, const CloudPackageThere& packageThere)
{
    CloudPageDevice& d = At(index);
    const SearchDeviceRecord& r = d.device->searchRecord;
    CloudListEntry e;
    e.type = FixedText(r.deviceType);
    e.detailType = FixedText(r.detailType);
    e.name = FixedText(r.deviceName);
    e.ip = FixedText(r.ip);
    e.port = r.port;
    e.mac = FixedText(r.mac);
    e.serial = FixedText(r.serialNumber);
    e.version = FixedText(r.version);
    if (const CLOUDCHECK* check = CheckOf(d))
        e.check = *check;
    e.checkResult = d.checkResult == CLOUD_DEVICE_CHECKED;
    e.hasNewVersion = d.hasNewVersion;
    e.newVersion = d.newVersion;
    e.downloadStatus = ImportedDownloadStatus(d.downloadStatus);
    e.upgradeFileName = d.upgradeFileName;
    e.xml = FixedText(d.device->cloud.xml);
    if (e.downloadStatus == CLOUD_DOWNLOADED && !(packageThere && packageThere(d.upgradeFileName))) {
        d.downloadStatus = CLOUD_NOT_DOWNLOADED;
        d.upgradeFileName.clear();
        e.downloadStatus = CLOUD_NOT_DOWNLOADED;
        e.upgradeFileName.clear();
    }
    return e;
}

void CCloudPageDevices::ApplyImported(int index, const CloudListEntry& e)
{
    // A later line of the same device overwrites the earlier one.
    CloudPageDevice& d = At(index);
    SearchDeviceRecord& r = d.device->searchRecord;
    CopyFixedUtf8(r.version, e.version);
    CopyFixedUtf8(r.serialNumber, e.serial);
    r.port = e.port;
    d.checkResult = e.checkResult ? CLOUD_DEVICE_CHECKED : CLOUD_DEVICE_CHECK_FAILED;
    d.checkError = e.checkResult ? 0 : CLOUD_CHECK_ERR_FAILED;
    d.hasNewVersion = e.hasNewVersion;
    d.newVersion = e.newVersion;
    d.downloadStatus = ImportedDownloadStatus(e.downloadStatus);
    d.upgradeFileName = d.downloadStatus == CLOUD_DOWNLOADED ? e.upgradeFileName : std::string();
}
