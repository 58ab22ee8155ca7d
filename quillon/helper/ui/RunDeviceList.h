#pragma once
// The device list of a page that runs one operation on many found devices
// (the firmware upgrade and the batch CGI command pages): a check column,
// "NO.", "Model", "IP", "Version", the page's own columns, and the MAC last and
// hidden. Interface thread only.
#include "devicerecord/DeviceInfo.h"
#include "widgets/SFListCtrl.h"

#include <functional>
#include <vector>

namespace rundevicelist {
constexpr int kColCheck = 0, kColNumber = 1, kColModel = 2, kColIp = 3, kColVersion = 4, kColMac = 9;
} // namespace rundevicelist

// The list in the pages' skin, with its columns: column i + 1 headed by the
// translation of headers[i] (an empty key heads nothing); progressKey is shown
// while a run is busy.
CSFListCtrl* CreateRunDeviceList(ISFListCtrlEvent* sink, void* window, unsigned int id, const char16_t* progressKey,
                                 const char16_t* const (&headers)[rundevicelist::kColMac]);
// A new last row with its check box and number and the device's model,
// address and version; the row.
int AppendRunDeviceRow(CSFListCtrl* list, const DEVICE_INFO& device);
// After the page's own cells of a new row: its colours (marked when another
// device has its address too) and the MAC.
void EndRunDeviceRow(CSFListCtrl* list, int row, const DEVICE_INFO& device, bool conflict);
// A row's model, address, version and MAC again.
void SetRunDeviceCells(CSFListCtrl* list, int row, const DEVICE_INFO& device);
// The ticked rows in order; none without a list.
std::vector<int> TickedRunDeviceRows(CSFListCtrl* list);
// The device group the rows share: groupOf gives a row's group, or a negative
// number for a row without a device, which is passed over. 0 when no row has
// a device, -1 when the rows mix groups.
int SharedGroupOfRows(const std::vector<int>& rows, const std::function<int(int row)>& groupOf);
