#pragma once
// The cloud upgrade page's own copy of each device it lists, with the device's
// cloud state (its check, download and upgrade) and the moves between those
// states. The page shows what this holds; nothing here draws. Interface thread.
#include "cloudupgrade/CloudDeviceListFile.h"
#include "cloudupgrade/CloudUpgradeRecords.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceMap.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// The text key of a failed check's error code.
const char16_t* CloudCheckErrorText(int code);
// The download states a device-list file carries over: stopped, downloaded
// and failed; nothing downloads on arrival, so any other is not downloaded.
CLOUD_DOWNLOAD_STATUS ImportedDownloadStatus(int status);

// The page's copy of one device and its cloud state.
struct CloudPageDevice
{
    DeviceInfoPtr device;
    bool conflict = false;
    CLOUD_DEVICE_CHECK checkResult = CLOUD_DEVICE_NOT_CHECKED;
    int checkError = 0;
    bool hasNewVersion = false;
    std::string newVersion;
    std::string upgradeFileName;
    CLOUD_DOWNLOAD_STATUS downloadStatus = CLOUD_NOT_DOWNLOADED;
    int downloadProgress = 0; // percent
    bool upgrading = false;
    bool upgraded = false;
    // The account typed in for this device after it refused its own (empty: the device's).
    std::string user, password;

    // A package is offered and named: the device can download it.
    bool HasPackage() const { return hasNewVersion && !upgradeFileName.empty(); }
};

// Whether a device's package is in the download folder, by its file name.
using CloudPackageThere = std::function<bool(const std::string& fileName)>;

class CCloudPageDevices
{
public:
    const std::vector<CloudPageDevice>& All() const { return m_devices; }
    const std::map<std::string, CLOUDCHECK>& CheckResults() const { return m_checkResults; }
    int Count() const { return static_cast<int>(m_devices.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    CloudPageDevice& At(int index) { return m_devices[size_t(index)]; }
    const CloudPageDevice& At(int index) const { return m_devices[size_t(index)]; }

    // The key of a device: its MAC in capitals and its address.
    static std::string Key(const std::string& mac, const std::string& ip);
    static std::string Key(const DEVICE_INFO& device);
    // The device of a key, of a record, of a MAC (in any case); -1 when none.
    int IndexOfKey(const std::string& key) const;
    // The device a task or a check was made for: the one at that address with
    // that MAC, else (the device list moved it since) the one with that MAC.
    int IndexOfTarget(const std::string& ip, const std::string& mac) const;
    int IndexOfDevice(const DEVICE_INFO* device) const;
    int IndexOfMac(const std::string& mac) const;
    // The device's cached check record, null when it has none.
    const CLOUDCHECK* CheckOf(const CloudPageDevice& d) const;

    // A device joins: every stored device at its address and the new one are
    // in conflict. -1 when the device or its key is already here.
    int Store(const DeviceInfoPtr& device, bool conflict);
    // The device's record may have a new address or MAC (the device list told
    // the page it changed): it is found by them from now on. The key it had
    // before when that changed (its row still carries it), else empty.
    std::string Readdressed(int index);
    // An imported device joins with the cloud state its record brings.
    int StoreImported(const DeviceInfoPtr& device);
    void Clear();
    void ClearChecks() { m_checkResults.clear(); }
    void SetCheck(const std::string& mac, const CLOUDCHECK& check);

    // A batch check starts the device afresh: nothing downloaded or upgrading.
    void BeginCheck(int index);
    // How a check ended; the device that it was for, -1 when none is here.
    int ApplyCheckResult(const CloudCheckResult& result, const CloudPackageThere& packageThere);
    // The account a device's login uses: the one typed in, else the device's own.
    void Account(int index, std::string& user, std::string& password) const;
    void SetAccount(int index, const std::string& user, const std::string& password);

    // Downloads: started, receiving, progress and how it ended; stopped or
    // ended without a result, a running download is no longer one.
    void MarkDownloading(int index);
    void SetDownloadProgress(int index, int percent);
    void DownloadEnded(int index, bool downloaded);
    void DownloadReset(int index);
    // Upgrades: running, ended, and a device that reported its new firmware.
    void MarkUpgrading(int index, bool upgrading);
    void MarkUpgraded(const std::string& ip, const std::string& mac);

    // The device as a line of the device-list file; a download whose file
    // has gone is no longer downloaded, here and in the line.
    CloudListEntry Entry(int index, const CloudPackageThere& packageThere);
    // A line of an imported file over a device already here.
    void ApplyImported(int index, const CloudListEntry& entry);

private:
    std::vector<CloudPageDevice> m_devices;
    DeviceMap<int> m_byDevice;
    std::unordered_map<std::string, int> m_byKey;
    std::vector<std::string> m_keys; // each device's key as its row carries it
    // Places by an address and by a MAC in capitals that a device had when it
    // joined or was readdressed; a place counts only while its device still
    // has it (lookups by address and MAC no longer scan every device).
    std::unordered_map<std::string, std::vector<int>> m_byIp, m_byMac;
    template <class F> void ForEachAt(const std::string& ip, F f) const;
    // The last device whose address and MAC (any case) are these now.
    int IndexOfLive(const std::string& ip, const std::string& mac) const;
    static void Note(std::unordered_map<std::string, std::vector<int>>& map, const std::string& key, int index);
    std::map<std::string, CLOUDCHECK> m_checkResults; // by MAC in capitals
};
