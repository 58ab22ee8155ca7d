#pragma once
// The records and result numbers that pass between the cloud upgrade worker,
// its interface logic and the page.
#include "corvalink/CorvaCloud.h"

#include <cstdint>
#include <memory>
#include <string>

class CCloudUpgradeLogic;

// The remote channel a task upgrades (a device behind a recorder); nChannel
// below 0: the task upgrades the device itself.
struct CLOUD_REMOTE_CHANNEL
{
    int32_t nChannel;
    int32_t nParentTask;
    char szName[128];
    int32_t nReserved;
};
static_assert(sizeof(CLOUD_REMOTE_CHANNEL) == 140, "remote channel block");

// A channel block for a device's own upgrade.
CLOUD_REMOTE_CHANNEL DirectChannel();

// The states of an upgrade task (nState), of its package's sending
// (nSendState) and of its upgrade (nPhase).
enum UPGRADE_TASK_STATE : int32_t
{
    UPGRADE_TASK_WAITING = 0,
    UPGRADE_TASK_RUNNING = 1,
    UPGRADE_TASK_FINISHED = 2, // its result is set
};
enum UPGRADE_SEND_STATE : int32_t
{
    UPGRADE_NOTHING_SENT = 0,
    UPGRADE_SEND_ACCEPTED = 1,
    UPGRADE_SEND_COMPLETE = 2, // the transfer reached 100 percent
};
enum UPGRADE_PHASE : int32_t
{
    UPGRADE_PHASE_TRANSFER = 0,
    UPGRADE_PHASE_SENT = 1, // the device applies the package
    UPGRADE_PHASE_SUCCEEDED = 2,
};

// The upgrade job of one device or remote channel.
class CCloudUpgradeTaskInfo
{
public:
    CCloudUpgradeTaskInfo(const char* ip, const char* userName, const char* password, int32_t port, const char* mac,
                          int32_t row, const std::string& filePath);

    bool IsChannel() const { return stRemote.nChannel >= 0; }

    int32_t nPort = 0;
    char szIP[64] = {};
    char szMac[40] = {};
    char szUserName[33] = {};
    char szPassword[64] = {};
    char szSerialNo[64] = {};
    int32_t lLoginID = 0;
    int32_t lUpgradeID = 0; // 1: start posted, handle not yet known
    int32_t nProgress = 0;
    int32_t nIndex = 0;
    int32_t bSucceeded = 0;
    int32_t nElapsedMinutes = 0;
    int32_t nState = UPGRADE_TASK_WAITING;
    int32_t nSendState = UPGRADE_NOTHING_SENT;
    int32_t nRow = 0;
    std::string strFilePath;
    int32_t nPhase = UPGRADE_PHASE_TRANSFER;
    int32_t nSameDeviceLeader = -1;
    int32_t nSameFileLeader = -1;
    int32_t bReconnected = 0;
    int32_t bLogoutOnStop = 0;
    CLOUD_REMOTE_CHANNEL stRemote;
    // Ours: the task's start is on loop 3 and no login result came back yet;
    // its result number once finished.
    bool bStartPending = false;
    int32_t nResult = -1;
};
typedef std::shared_ptr<CCloudUpgradeTaskInfo> CloudTaskPtr;

enum UPGRADE_ERROR_NUMBER {
    UPGRADE_ERR_SUCCESS = 0,
    UPGRADE_ERR_START_FAILED = 1,
    UPGRADE_ERR_SEND_FAILED = 2,
    UPGRADE_ERR_UPGRADE_FAILED = 3,
    UPGRADE_ERR_TIMEOUT = 4,
    UPGRADE_ERR_OFFLINE = 5,
    UPGRADE_ERR_CANCELED = 6,
    UPGRADE_ERR_LOGIN_BASE = 7,
};

enum tagemCloudDownloadState {
    CLOUD_DOWNLOAD_FINISHED = 1,
    CLOUD_DOWNLOAD_DOWNLOADING = 3,
    CLOUD_DOWNLOAD_NO_DISK_SPACE = 4,
};

// The user data of one running download. The worker owns it and frees it once
// the library can call back with it no more.
struct DOWNLOADUSER
{
    CCloudUpgradeLogic* pLogic;
    int32_t nIndex;
    uint32_t nGeneration;
};

// The state of an entry of the download list (nState); the page reads it.
enum DOWNLOAD_TASK_STATE : int32_t
{
    DOWNLOAD_TASK_WAITING = 0,
    DOWNLOAD_TASK_RECEIVING = 1, // its transfer reports data
    DOWNLOAD_TASK_STARTED = 2,   // a start is asked for
    DOWNLOAD_TASK_ENDED = 3,
};

// One entry of the download list.
struct DOWNLOADTASK
{
    std::string strIP;
    std::string strMac;
    int32_t lDownloadID = 0; // 1: start posted, handle not yet known
    int32_t nProgress = 0;
    int32_t nIndex = 0;
    int32_t bSucceeded = 0;
    int32_t nState = DOWNLOAD_TASK_WAITING;
    int32_t nRow = 0;
    std::string strLocalPath;
    std::string strSource;
    int32_t nLeader = -1;
    // Ours: a start is on loop 3; a stop asked for meanwhile waits for its handle.
    bool bStartPending = false;
    bool bStopHeld = false;
};

// The cached check of one device: the library's request and its answer.
struct CLOUDCHECK
{
    NET_IN_CLOUD_UPGRADER_CHECK stuIn;
    NET_OUT_CLOUD_UPGRADER_CHECK stuOut;
};
static_assert(sizeof(NET_IN_CLOUD_UPGRADER_CHECK) == 2416, "check request");
static_assert(sizeof(NET_OUT_CLOUD_UPGRADER_CHECK) == 2184, "check answer");
static_assert(sizeof(CLOUDCHECK) == 4600, "check record");

// A zero record with both size words set.
CLOUDCHECK EmptyCloudCheck();

// How one version check ended.
enum CLOUD_CHECK_STATUS {
    CLOUD_CHECK_ANSWERED = 0,
    CLOUD_CHECK_LOGIN_FAILED = 1, // nLoginError says why
    CLOUD_CHECK_FAILED = 2,       // the service refused or gave no usable answer
    CLOUD_CHECK_TIMEOUT = 3,      // no answer in time
    CLOUD_CHECK_CANCELED = 4,
    CLOUD_CHECK_UNREACHABLE = 5,  // the service could not be reached
};

struct CloudCheckResult
{
    std::string strIP;
    std::string strMac;
    int32_t nStatus = CLOUD_CHECK_FAILED;
    int32_t nLoginError = 0;
    CLOUDCHECK stCheck;
};

// How a device's last version check ended.
enum CLOUD_DEVICE_CHECK : int
{
    CLOUD_DEVICE_NOT_CHECKED = -1,
    CLOUD_DEVICE_CHECK_FAILED = 0,
    CLOUD_DEVICE_CHECKED = 1, // the service answered
};

// A device's package download; the device-list file carries these numbers.
enum CLOUD_DOWNLOAD_STATUS : int
{
    CLOUD_NOT_DOWNLOADED = 0,
    CLOUD_DOWNLOADING = 1,
    CLOUD_DOWNLOAD_STOPPED = 2, // can go on ("Continue")
    CLOUD_DOWNLOADED = 3,       // the package lies in the download folder
    CLOUD_DOWNLOAD_FAILED = 4,
};

// The error codes a failed check shows: a refused login's error, then these.
enum CLOUD_CHECK_ERROR : int
{
    CLOUD_CHECK_ERR_CANCELED = 11,
    CLOUD_CHECK_ERR_TIMEOUT = 12,
    CLOUD_CHECK_ERR_FAILED = 13,       // an imported line whose check had failed
    CLOUD_CHECK_ERR_LOGIN = 14,        // a refused login that named no reason
    CLOUD_CHECK_ERR_UNREACHABLE = 101, // ours: far from the login errors
    CLOUD_CHECK_ERR_NO_ANSWER = 102,
};

// The package file name of a package address: the text after its last "/",
// refused (empty) unless it is a plain name.
std::string PackageFileName(const std::string& packageUrl);
// A bare file name: no folder part, not "." or "..", no control characters.
bool IsBareFileName(const std::string& name);
