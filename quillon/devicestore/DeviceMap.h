#pragma once
// A page's value for each device it lists, keyed by the device record's
// address. Pages keep one entry for every device of a site, so the entries
// sit in one open-addressed table instead of a node and a bucket each.
#include "base/PointerTable.h"

struct DEVICE_INFO;

template <class V>
using DeviceMap = PointerMap<DEVICE_INFO, V>;
