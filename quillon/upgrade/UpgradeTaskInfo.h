#pragma once
// One device of a batch firmware upgrade. The fields that the workers and the
// library's callback threads touch while loop 1 reads them are atomic words.
#include "corvalink/corvalink.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class CUpgradeTaskInfo
{
public:
    // Gives every record of the program its own id, never reused: results
    // find their record by it, not by a list position that removals shift.
    CUpgradeTaskInfo();
    CUpgradeTaskInfo(const CUpgradeTaskInfo&) = delete;
    CUpgradeTaskInfo& operator=(const CUpgradeTaskInfo&) = delete;

    const uint32_t id;
    int32_t port = 0;
    int32_t aolPort = 0;
    std::atomic<int32_t> level{0};
    char ip[64] = {};
    char mac[40] = {};
    char userName[33] = {};
    char password[64] = {};
    char deviceType[32] = {};
    std::atomic<int32_t> loginHandle{0};
    std::atomic<int32_t> upgradeHandle{0};
    std::atomic<int32_t> percent{0};
    int32_t index = 0;
    std::atomic<int32_t> succeeded{0};
    std::atomic<uint32_t> startTime{0};
    std::atomic<int32_t> seconds{0};
    std::atomic<int32_t> state{0};
    std::atomic<int32_t> transferState{0};
    std::atomic<int32_t> row{0};
    std::string filePath;
    std::atomic<int32_t> portSwitch{0};
    int32_t isP2P = 0;
    std::atomic<int32_t> failMode{0};
    std::atomic<int32_t> loginTries{0};
    std::atomic<uint32_t> onlineCount{0};
    int32_t largeFile = 0;
    // Loop 1 only: the record has been given a place (its time-out runs), and
    // it holds one of the window's places now.
    bool started = false;
    bool counted = false;
    int32_t loop = 0; // the worker loop its start went to; its stop goes there too

    // Wipes the password (the batch has ended; no copy outlives it).
    void ClearSecret();
};

using UpgradeTaskPtr = std::shared_ptr<CUpgradeTaskInfo>;

enum { UPGRADE_STATE_WAITING = 0, UPGRADE_STATE_RUNNING = 1, UPGRADE_STATE_ENDED = 2 };
enum { FAIL_MODE_NONE = 0, FAIL_MODE_GIVE_UP = 1, FAIL_MODE_OTHER_PORT = 2, FAIL_MODE_WAIT = 3 };
enum { FAIL_STEP_NONE = 0, FAIL_STEP_START = 1, FAIL_STEP_SEND = 2 };
// A device has this many attempts; a failure of the last one is final.
const int32_t kUpgradeAttempts = 3;

// A new record for a device of the search (the texts cut to their field's
// width - 1 and terminated). Its time-out clock starts at now.
UpgradeTaskPtr MakeUpgradeTask(const SearchDeviceRecord& device, int32_t aolPort, const std::string& userName,
                               const std::string& password, int32_t row, const std::string& filePath, int32_t isP2P,
                               int32_t largeFile, int32_t index, uint32_t now);

// The record's time-out: not ended and timeoutMinutes passed since its start,
// across the wrap of the 32-bit clock.
bool IsUpgradeTimedOut(const CUpgradeTaskInfo& task, uint32_t now, int timeoutMinutes);

// The text a login outcome puts in the row's progress widget.
enum class UpgradeProgressText { DeviceUpgrading, WaitForRetry, Empty };

// Sorts a login outcome into the record's fail mode: loginHandle 0 for a
// failed login, else step says what failed (FAIL_STEP_NONE: a good send).
// Runs on the worker's loop. Returns the text to show.
UpgradeProgressText ChangeFailMode(CUpgradeTaskInfo& task, int32_t loginHandle, int32_t error, int32_t step,
                                   uint32_t now);
