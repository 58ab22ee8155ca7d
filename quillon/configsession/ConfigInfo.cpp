#include "configsession/ConfigInfo.h"
#include "configsession/IEncodeConfig.h"

#include <mutex>

ConfigInfoPtr MakeConfigInfo(int32_t port, const char* address, const std::string& userName,
                             const std::string& password, const char* mac, int32_t bySerialNo,
                             const std::string& devType, int32_t treeItem, const std::string& localIP,
                             const std::string& serialNo)
{
    auto info = std::make_shared<_CONFIG_INFO>();
    info->nPort = port;
    info->strIP = address ? address : "";
    info->strUserName = userName;
    info->strPassword = password;
    info->strMac = mac ? mac : "";
    info->bBySerialNo = bySerialNo;
    info->strDevType = devType;
    info->hTreeItem = treeItem;
    info->strLocalIP = localIP;
    info->strSerialNo = serialNo;
    return info;
}

namespace {
// Made on first use: the factory is set while the program's statics start.
struct FactorySlot {
    std::mutex mutex;
    EncodeConfigFactory factory;
};
FactorySlot& Slot()
{
    static FactorySlot slot;
    return slot;
}
} // namespace

void SetEncodeConfigFactory(EncodeConfigFactory factory)
{
    std::lock_guard<std::mutex> lock(Slot().mutex);
    Slot().factory = std::move(factory);
}

EncodeConfigFactory GetEncodeConfigFactory()
{
    std::lock_guard<std::mutex> lock(Slot().mutex);
    return Slot().factory;
}
