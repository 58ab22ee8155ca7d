#include "devicelist/ManualAddDevice.h"

DeviceInfoPtr BuildManualAddDevice(const ManualAddFacts& facts)
{
    if (!facts.entry)
        return nullptr;
    const CFG_NETWORK_INTERFACE& entry = *facts.entry;
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedText(r.ip, BoundedText(entry.szIP, 16));
    r.port = facts.dvrip ? facts.dvrip->nTcpPort : 0;
    CopyFixedText(r.subnetMask, BoundedText(entry.szSubnetMask, 16));
    CopyFixedText(r.gateway, BoundedText(entry.szDefGateway, 16));
    CopyFixedText(r.mac, BoundedText(entry.szMacAddress, 40));
    CopyFixedText(r.deviceType, facts.type.substr(0, 31));
    r.dhcpEnabled = entry.bDhcpEnable != 0 ? 1 : 0;
    if (facts.version) {
        CopyFixedText(r.serialNumber, FixedText(facts.version->szDevSerialNo));
        CopyFixedText(r.version, FixedText(facts.version->szSoftWareVersion));
    }
    CopyFixedText(r.detailType, facts.detailType.substr(0, 31));
    CopyFixedText(r.deviceName, BoundedText(entry.szName, 16));
    if (facts.https)
        r.webPort = static_cast<uint16_t>(facts.https->nPort & 0xFFFF);
    if (facts.system) {
        r.videoInputs = facts.system->byVideoCaptureNum;
        r.alarmInputs = facts.system->byAlarmInNum;
        r.alarmOutputs = facts.system->byAlarmOutNum;
    }
    CopyFixedText(r.detailTypeLong, facts.detailType.substr(0, 63));
    CopyFixedText(device->userName, facts.user);
    CopyFixedText(device->password, facts.password);
    device->addedByHand = 1;
    return device;
}
