#pragma once
// The two device trees of the configuration window: groups of devices by kind.
#include "devicerecord/DeviceInfo.h"

#include <deque>
#include <string>
#include <vector>

// The result mark of a multi-tree device (resultState); any other value is
// the failed run's state, shown as a failure.
enum : int
{
    TREE_RESULT_NONE = -1,
    TREE_RESULT_SUCCESS = 1,
};

struct TreeDeviceItem {
    std::string address;
    int data = 0;             // device-list index (multi tree) or shown position (device tree)
    DeviceInfoPtr device;     // device tree only
    bool checked = false;     // multi tree only
    bool enabled = true;
    int resultState = TREE_RESULT_NONE;
};

struct TreeGroup {
    std::string label;
    // Grows in blocks: a group of 100,000 devices is never moved whole in one turn.
    std::deque<TreeDeviceItem> devices;
    bool enabled = true;
};

// Group label of a group code.
std::string DeviceGroupLabel(int groupCode);
// Inserts under the group, creating it in the groups' fixed order.
TreeDeviceItem& InsertTreeDevice(std::vector<TreeGroup>& groups, const std::string& label, TreeDeviceItem item);
