#pragma once
// The state of the project configuration page without its widgets: the
// project devices of every imported workbook, the answers of the page's own
// search and their duplicate filter, and the bookkeeping of a run (ticked
// devices, pairing by serial number, results). Loop 1 only, except the
// search-hit checks, which the search callbacks call from the library's
// threads.
#include "devicerecord/DeviceInfo.h"
#include "excel/ProjectRecords.h"
#include "excel/ProjectRelationIndex.h"
#include "vdpproject/VDPProjectTypes.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// One device task of a run's second step. The row's relations are filled
// from the run's index on the device loop, just before the device is
// configured (FillRelations), so a run holds one device's peers at a time.
struct ProjectConfigJob {
    std::shared_ptr<PROJECT_DEVICE_INFO_EX> row;
    std::shared_ptr<DEVICE_NET_INFO_EX> net;
    std::string localAddress;
    int32_t port = 0;
    std::shared_ptr<const CProjectRelationIndex> relations;
    void FillRelations() const
    {
        if (relations && row)
            relations->FillRelations(*row);
    }
    // Drops the peers once the device is done.
    void ReleaseRelations() const
    {
        if (row) {
            row->lstUnitPeer.clear();
            row->lstRoomZDO.clear();
        }
    }
};

// What reading a project workbook gave: the page's list with the workbook's
// devices in it (the project's earlier devices gone), and on failure the
// first bad cell and, when the cell does not say it all, a reason.
struct ProjectImportOutcome
{
    int result = 0; // CProjectConfigUILogic::ImportResult
    int32_t row = 0;
    int32_t column = 0;
    std::string reason;
    std::string projectName;
    int32_t language = 0;
    ProjectDeviceList devices;
};

class CProjectConfigUILogic
{
public:
    // The import's outcome.
    // The last three change nothing: another kind of workbook (no project
    // sheet, or no header row on it) or one that lists no device.
    enum ImportResult
    {
        IMPORT_DONE,
        IMPORT_READ_FAILED,
        IMPORT_NO_SPREADSHEET,
        IMPORT_OPEN_FAILED,
        IMPORT_NO_PROJECT_SHEET,
        IMPORT_NO_HEADER,
        IMPORT_NO_DEVICE_ROWS,
    };

    ProjectDeviceList& Devices() { return m_devices; }
    const ProjectDeviceList& Devices() const { return m_devices; }

    // A workbook's devices replace those of an earlier workbook with the same
    // base name; the others stay. row and column name the first bad cell.
    ImportResult Import(const std::string& path, const std::string& projectName, int32_t language, int32_t& row,
                        int32_t& column, std::string* reason = nullptr);
    // The same in two steps, so that the reading runs off the interface
    // thread: ReadProject works on the copy of the list it is given (any
    // thread), TakeImport puts its list in place (loop 1).
    static ProjectImportOutcome ReadProject(ProjectDeviceList devices, const std::string& path,
                                            const std::string& projectName, int32_t language);
    ImportResult TakeImport(ProjectImportOutcome& outcome);
    // Indices of the devices whose address, building or unit number holds
    // the keyword (plain, case-sensitive; empty: every device).
    std::vector<size_t> Filter(const std::string& keyword) const;

    // Search answers (any thread).
    static bool IsValidSearchHit(const DEVICE_INFO& hit);
    bool IsRepeatedSearchHit(const DEVICE_INFO& hit);
    void ClearSearchHits();
    // Loop 1: a valid answer of the current search.
    void AddSearchedDevice(const DeviceInfoPtr& hit);
    const DeviceInfoList& SearchedDevices() const { return m_searched; }

    // A run. Begin: no device is ticked or searched; Tick: the first device
    // with that address and serial number takes part (false: none has them).
    void BeginRun();
    bool Tick(const std::string& ip, const std::string& serial);
    // The second step: one job per ticked device that answered the search;
    // the ticked devices that did not answer are marked off line and their
    // tree items returned.
    std::vector<ProjectConfigJob> PairSearched(std::vector<int32_t>& offlineItems);
    // A device's result; true when it was the last of the run.
    bool ApplyResult(const std::string& serial, uint32_t error, PROJECTT_CONFIG_RESULT result);
    int Pending() const { return m_pending; }
    // The device shown by that tree item with a result of the current run.
    const PROJECT_DEVICE_INFO_EX* FinishedDevice(int32_t item) const;

    // Results 1 and 5 told apart by the library's error code.
    static int32_t RefineResult(PROJECTT_CONFIG_RESULT result, uint32_t error);

    bool IsOperating() const { return m_operating; }
    void SetOperating(bool on) { m_operating = on; }

private:
    ProjectDeviceList m_devices;
    bool m_areaLayout = false; // of the last import
    // Address and serial number -> first device, made by the first Tick of a run.
    std::unordered_map<std::string, size_t> m_byAddressAndSerial;
    DeviceInfoList m_searched;
    std::mutex m_hitsMutex;
    std::vector<BROAD_MULTI_CAST_DEVICE_FILTER_INFO> m_hitKeys;
    int m_pending = 0;
    bool m_operating = false;
};

// A project device's result of the current run is stored in these fields.
inline bool ProjectDeviceFinished(const PROJECT_DEVICE_INFO_EX& d) { return d.nMergeState != 0; }
