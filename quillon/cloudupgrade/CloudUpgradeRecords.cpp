#include "cloudupgrade/CloudUpgradeRecords.h"
#include "base/SFFixedText.h"

#include "helper/TextConvert.h"

#include <cstring>

CLOUD_REMOTE_CHANNEL DirectChannel()
{
    CLOUD_REMOTE_CHANNEL block;
    std::memset(&block, 0, sizeof block);
    block.nChannel = -1;
    block.nParentTask = -1;
    return block;
}

CCloudUpgradeTaskInfo::CCloudUpgradeTaskInfo(const char* ip, const char* userName, const char* password, int32_t port,
                                             const char* mac, int32_t row, const std::string& filePath)
    : nPort(port), nRow(row), strFilePath(filePath), stRemote(DirectChannel())
{
    CopyFixedUtf8(szIP, ip);
    CopyFixedUtf8(szUserName, userName);
    CopyFixedUtf8(szPassword, password);
    CopyFixedUtf8(szMac, mac);
}

CLOUDCHECK EmptyCloudCheck()
{
    CLOUDCHECK check;
    std::memset(&check, 0, sizeof check);
    check.stuIn.dwSize = sizeof check.stuIn;
    check.stuOut.dwSize = sizeof check.stuOut;
    return check;
}

bool IsBareFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

std::string PackageFileName(const std::string& packageUrl)
{
    std::string text = packageUrl;
    const size_t query = text.find_first_of("?#");
    if (query != std::string::npos)
        text.resize(query);
    const size_t slash = text.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    return IsBareFileName(name) ? name : std::string();
}
