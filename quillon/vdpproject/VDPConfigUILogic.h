#pragma once
// The interface side of the door-phone project page, widget-free: the page's
// own list of door stations and indoor monitors (one per serial number) with
// their binding, the device-tree and list filters, the checks before a
// binding, a batch binding and a configuration run, and the run's state and
// per-device results. Interface thread (loop 1) only.
#include "devicerecord/DeviceInfo.h"
#include "vdpproject/VDPConfigLogicEventImp.h"
#include "vdpproject/VDPProjectTypes.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

// Filter numbers the page uses with the device list's page filter.
enum VDP_FILTER_NUMBER { VDP_FILTER_TREE_AND_LIST = 10, VDP_FILTER_TREE = 11, VDP_FILTER_LIST = 14 };

// The checks before a binding from workbook rows: the rows to bind (rows of
// devices bound there already dropped), or the refusal and its serial number.
struct VDPBatchRowCheck {
    const char16_t* refusal = nullptr; // message key, null when the rows pass
    QString serial;                    // the row the refusal names
    std::vector<_VDP_NODE_DEVINFO> rows;
};

class CVDPConfigUILogic
{
public:
    static QString Serial(const DEVICE_INFO& device);

    // ---- the page's devices ----
    const DeviceInfoList& Devices() const { return m_devices; }
    DeviceInfoPtr FindDevice(const QString& serial) const;
    // A device from the search: the entry the page keeps for its serial
    // number (added when new). bound gets the entry's bound flag.
    DeviceInfoPtr Intake(const DeviceInfoPtr& device, int& bound);
    // A new search: entries not bound to a node go.
    void DropUnbound();
    // Copies of the bound entries.
    DeviceInfoList BoundDevices() const;

    // ---- filters ----
    // The device tree's search text (local code page); kept upper-cased.
    void SetSearchText(const std::string& text) { m_searchText = text; }
    const std::string& GetSearchText() const { return m_searchText; }
    bool MatchTreeFilter(const DEVICE_INFO& device);
    // choice: 0 unbound, 1 bound, 2 all; text: the list's search text.
    bool MatchListFilter(const DEVICE_INFO& device, int choice, const std::string& text) const;

    // ---- binding ----
    // The entries of these serial numbers become bound (bound 1: their node
    // records from the devices bound last) or unbound (their records cleared).
    // listChoice: the list filter's current index.
    void UpdateBinding(const QStringList& serials, int bound, const std::map<QString, _VDP_NODE_DEVINFO>& lastBound,
                       int listChoice);
    // The refusal of a single binding, or null. kind: of the checked station
    // node (-1 none); nodes: checked bindable nodes; children and roomState of
    // the one node; station/other: kinds among the checked devices.
    static const char16_t* BindRefusal(bool searching, size_t nodes, int kind, int children, int roomState,
                                       int devices, bool station, bool other);
    // The rows of a binding workbook checked against the page's devices.
    VDPBatchRowCheck CheckBatchRows(const std::vector<_VDP_NODE_DEVINFO>& rows) const;

    // ---- configuration run ----
    bool IsConfiguring() const { return m_running; }
    // The refusal of a run, or null.
    const char16_t* StartRefusal(bool searching, bool parametersReady, bool stationServer, bool dialogServerMode,
                                 const VDPRowMap& checkedRows) const;
    void BeginRun(const VDPRowMap& checkedRows);
    struct Result {
        int row = -1;        // the row to mark, -1 none
        int code = 0;        // the code shown (0: success)
        bool finished = false; // the last device reported
    };
    // A device's result: the record's done flag and code are stored in logic.
    Result TakeResult(CVDPConfigLogicEventImp& logic, const std::string& serial, int ok, uint32_t error,
                      PROJECTT_CONFIG_RESULT result);
    // Time-outs and wrong accounts read as such: 1 -> 2 or 3, 5 -> 6 or 7.
    static PROJECTT_CONFIG_RESULT RefineResult(PROJECTT_CONFIG_RESULT result, uint32_t error);
    int Remaining() const { return m_remaining; }
    const VDPRowMap& RunRows() const { return m_runRows; }

private:
    DeviceInfoList m_devices;
    std::string m_searchText;
    bool m_running = false;
    int m_remaining = 0;
    VDPRowMap m_runRows;
};
