#include "devicelist/ManualAddDevice.h"

DeviceInfoPtr BuildManualAddDevice(const ManualAddFacts& facts)
{
    if (!facts.entry)
        return nullptr;
    const CFG_NETWORK_INTERFACE& entry = *facts.entry;
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, BoundedText(entry.szIP, 16));
    r.port = facts.dvrip ? facts.dvrip->nTcpPort : 0;
    CopyFixedUtf8(r.subnetMask, BoundedText(entry.szSubnetMask, 16));
    CopyFixedUtf8(r.gateway, BoundedText(entry.szDefGateway, 16));
    CopyFixedUtf8(r.mac, BoundedText(entry.szMacAddress, 40));
    CopyFixedUtf8(r.deviceType, facts.type, 31);
    r.dhcpEnabled = entry.bDhcpEnable != 0 ? 1 : 0;
    if (facts.version) {
        CopyFixedUtf8(r.serialNumber, FixedText(facts.version->szDevSerialNo));
        CopyFixedUtf8(r.version, FixedText(facts.version->szSoftWareVersion));
    }
    CopyFixedUtf8(r.detailType, facts.detailType, 31);
    CopyFixedUtf8(r.deviceName, BoundedText(entry.szName, 16));
    if (facts.https)
        r.webPort = static_cast<uint16_t>(facts.https->nPort & 0xFFFF);
    if (facts.system) {
        r.videoInputs = facts.system->byVideoCaptureNum;
        r.alarmInputs = facts.system->byAlarmInNum;
        r.alarmOutputs = facts.system->byAlarmOutNum;
    }
    CopyFixedUtf8(r.detailTypeLong, facts.detailType, 63);
    CopyFixedUtf8(device->userName, facts.user);
    CopyFixedUtf8(device->password, facts.password);
    device->addedByHand = 1;
    return device;
}
