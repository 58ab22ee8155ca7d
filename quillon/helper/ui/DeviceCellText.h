#pragma once
// The texts that list cells and tree items show for a listed device's fields,
// each as SetListItemUtf8Text shows the field. They are kept with the device
// once made (CDeviceShownTexts), so the cells of every page that lists it share
// one text per field instead of each converting the field and looking the text
// up again; each is checked against its field where it is used, so a record
// changed in place shows its new texts. Interface thread only.
#include "devicerecord/DeviceInfo.h"

#include <QString>
#include <string>

enum class DeviceCell : uint8_t
{
    Ip,
    Mac,
    Version,
    Model,     // detailType
    ModelLong, // detailTypeLong
    TypeName,  // GetDeviceTypeName of the type and model
    MarkedVersion, // the version behind a "V" unless it starts with one
    RowKey,        // the MAC in small letters, a line break and the address
};

const QString& DeviceCellText(const DEVICE_INFO& device, DeviceCell cell);

// The device's address text (DeviceCell::Ip) when address is the device's
// address now; null otherwise (a tree item shows the address it was given).
const QString* DeviceIpText(const DEVICE_INFO& device, const std::string& address);

// The key of a row that shows the device of this MAC at this address, as
// DeviceCell::RowKey is (a row is found by it after sorts and deletions).
std::u16string DeviceRowKey(const std::string& mac, const std::string& ip);
