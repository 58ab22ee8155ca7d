#pragma once
// The door-phone configuration writers: each reads one configuration of a
// logged-in door station or indoor monitor, changes the fields its project
// device record gives and writes it back (numbering, calls, building, SIP
// server and local number), and the relation writers that tell an indoor
// monitor its door stations and a door station the rooms it calls. They run
// on the device loop (3), keep no state between calls and show nothing; a
// writer returns non-zero on success and 0 on failure, with the library's
// error code through err where it takes one. The door-phone project page and
// the project configuration page share them.
//
// For the project configuration page the same object also searches the
// network on every local address and runs the per-device sequence of that
// page (multicast address change, login, writers, restart), reporting to
// the page through IProjectConfigPage.
#include "devicerecord/DeviceInfo.h"
#include "excel/ProjectRecords.h"
#include "vdpproject/VDPProjectTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What the project configuration page answers to its logic.
class IProjectConfigPage
{
public:
    virtual ~IProjectConfigPage() = default;
    // Any thread (the library's search threads among them).
    virtual bool IsValidSearchHit(DeviceInfoPtr hit) = 0;
    // Records a new hit's key; true for a hit seen before in this search.
    virtual bool IsRepeatedSearchHit(DeviceInfoPtr hit) = 0;
    virtual void ClearSearchHits() = 0;
    // Loop 1.
    virtual void Task_InsertDevice(DeviceInfoPtr hit) = 0;
    virtual void Task_PROJECT_CONFIG_Ret(std::string serial, int32_t item, int ok, uint32_t error,
                                         PROJECTT_CONFIG_RESULT result) = 0;
    virtual void Task_StopSearch_Ret() = 0;
};

// What the steps after the login give.
struct ProjectConfigOutcome {
    int ok = 0; // the last writer's result
    uint32_t error = 0;
    PROJECTT_CONFIG_RESULT result = PROJECT_CONFIG_SUCCESS;
};

class CProjectConfigLogic : public std::enable_shared_from_this<CProjectConfigLogic>
{
public:
    CProjectConfigLogic() = default;
    explicit CProjectConfigLogic(const std::weak_ptr<IProjectConfigPage>& page) : m_wpPage(page) {}
    virtual ~CProjectConfigLogic();

    // ---- Project configuration page ----
    // Loop 1: the search on every local address (run on loop 3). A stop
    // that comes before loop 3 starts it cancels it.
    void StartSearch();
    // Loop 1: ends the search; no search callback runs after it returns.
    void StopSearch();
    // Exit: ends the search on loop 3 and answers with Task_StopSearch_Ret
    // (at once when no search is open).
    void Stop();
    // Loop 3: one device of the page, found on that local address (second
    // port: the workbook's).
    void Task_ConfigDevEx(std::shared_ptr<PROJECT_DEVICE_INFO_EX> row, std::shared_ptr<DEVICE_NET_INFO_EX> net,
                          std::string localAddress, int32_t secondPort);
    // The wait after a multicast address change (tests pass their own).
    void SetSleeper(std::function<void(int ms)> sleep) { m_sleep = std::move(sleep); }
    // Login attempts when the first fails with an error worth retrying.
    static constexpr int kLoginAttempts = 10;
    static constexpr int32_t kMulticastWaitMs = 10000;
    static constexpr int kAddressSettleMs = 2000;

    // Both pages: the settings of a logged-in door station or indoor monitor
    // after its login (station settings, numbers, SIP, the SIP server's own
    // steps, relations) and its restart. jsonRelations: the monitor's list
    // goes through JSON requests.
    ProjectConfigOutcome ConfigureLoggedIn(int32_t login, const PROJECT_DEVICE_INFO_EX& r, bool jsonRelations);

    // The wait of every device call (the "nUpdateWaittime_Sec" setting) and the
    // language setting (1: Chinese numbering). Both default from the settings.
    void SetWaitMs(int32_t waitMs) { m_waitMs = waitMs; }
    void SetLanguage(int32_t language) { m_language = language; }
    int32_t WaitMs() const;
    int32_t Language() const;
    // '-' for the Chinese numbering, '#' otherwise.
    char Separator() const { return Language() == 1 ? '-' : '#'; }

    // "DialRule" (building and unit modes), then "Building" (section,
    // building and unit numbers). A failed "DialRule" write ends the call.
    int WriteBuildingAndDialRule(int32_t login, int32_t sectionFlag, std::string sectionNo, int32_t buildingFlag,
                                 std::string buildingNo, int32_t unitFlag, std::string unitNo, uint32_t* err);
    // "ZDOCallInfo": group call, extension index (only when calling in groups
    // and 0 or more) and the management centre number.
    int WriteZdoCallInfo(int32_t login, int32_t groupCall, int32_t extensionIndex, const std::string& managerNumber,
                         uint32_t* err);
    // "DialRule" with the building and unit modes off.
    int ResetDialRuleModes(int32_t login);
    // Command 2301: the SIP server type, written only when not 0.
    int WriteSipServerType(int32_t login, int32_t serverType, uint32_t* err);
    // Command 2302: the local number (at most 63 characters) into number.
    int GetSipLocalNumber(int32_t login, std::string& number);
    // Command 2302: the local number copied into both of its fields.
    int CopySipLocalNumber(int32_t login);
    // The device's own numbers: a door station's "ZDOBasicInfo", "ZDOCall"
    // and local number, an indoor monitor's local number and "ZDHNumberInfo".
    int WriteRoomNumbers(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err);
    // Command 2302: the local number made of building, unit and room (B and U
    // already cleared), or with the section in front.
    int WriteSipLocalNumber(int32_t login, const std::string& room, const std::string& building,
                            const std::string& unit);
    int WriteSipLocalNumberWithSection(int32_t login, const std::string& room, const std::string& section,
                                       const std::string& building, const std::string& unit);
    // Command 2302: server address and port (twice), server mode, and the
    // register password (A), display name (B), SIP user (C) and password (D).
    int WriteSipServer(int32_t login, int32_t isServer, const std::string& serverAddress, int32_t port,
                       const std::string& textA, const std::string& textB, uint32_t* err, const std::string& textC,
                       const std::string& textD);
    // "ZDOBasicInfo": "DeviceType" and "Type" of the project device type,
    // unless the device is of the other family of door stations.
    int WriteZdoType(int32_t login, int32_t projectType, uint32_t* err);
    // The full number of an indoor monitor (no device call).
    std::string MakeZdhRoomNumber(const PROJECT_DEVICE_INFO_EX& device) const;
    static std::string ZdoTypeText(int32_t type);

    // An indoor monitor's door-station list ("ZDOInfo" record), or a door
    // station's contacts and call address list. 1 when done or nothing to do.
    int WriteRelations(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err);
    // The same through JSON requests for the monitor's list; a door station's
    // address list takes the points' own addresses. Every list is bounded and
    // every insertion checked: too many stations, call points or a failed
    // write is a failure.
    int WriteRelationsJson(int32_t login, const PROJECT_DEVICE_INFO_EX* device, uint32_t* err);

    // The building-unit code of a contact (B, U as given).
    std::string BuildingUnitCode(const std::string& building, const std::string& unit) const;

private:
    void Task_StartSearch(uint64_t generation);
    void Task_StopSearch();
    void StopHandlesLocked();
    static void SearchDevicesPROJECT(int32_t handle, const SearchDeviceRecord* record, void* userData);
    void Report(const PROJECT_DEVICE_INFO_EX& row, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result);
    template <class F>
    void PostToSdk(F&& task);
    template <class F>
    void PostToPage(F&& call);

    int WriteContacts(int32_t login, const PROJECT_DEVICE_INFO_EX& device, bool json, uint32_t* err);
    int WriteLocalNumber(int32_t login, const PROJECT_DEVICE_INFO_EX& device, const std::string& room);
    int WriteLocalNumberText(int32_t login, const std::string& number);

    int32_t m_waitMs = -1;
    int32_t m_language = -1;

    std::weak_ptr<IProjectConfigPage> m_wpPage;
    std::function<void(int ms)> m_sleep;
    // The search handles; a stop moves the generation on, so that a start
    // still queued on loop 3 does not begin a search nobody stops.
    std::mutex m_searchMutex;
    std::vector<int32_t> m_searchHandles;
    uint64_t m_searchGeneration = 0;
};

// Contacts go to a door station this many at a time.
constexpr size_t kContactBatch = 100;
