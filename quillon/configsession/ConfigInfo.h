#pragma once
// One target device of a configuration run (the session's batch, the system
// configuration and the CGI configuration fill it with the same builder).
#include <cstdint>
#include <list>
#include <memory>
#include <string>

struct _CONFIG_INFO {
    int32_t nPort = 0; // 0 means 80
    std::string strIP;
    std::string strMac;
    std::string strUserName;
    std::string strPassword;
    std::string strDevType;
    std::string strSerialNo;
    std::string strLocalIP;
    int32_t nLoginHandle = 0;
    int32_t bFinished = 0;
    int32_t bLoggedIn = 0;
    int32_t bBySerialNo = 0;
    int32_t hTreeItem = 0;
    int32_t nOperateHandle = 0;
    std::list<int32_t> firstValues;
    int32_t nConfigResult = 0;
    int32_t nState = 0;
    int32_t nErrorCode = 0;
    std::list<int32_t> secondValues;
    int32_t nCommErr = 0;
};

typedef std::shared_ptr<_CONFIG_INFO> ConfigInfoPtr;

// The builder: a new entry with the device's login values, all results 0.
ConfigInfoPtr MakeConfigInfo(int32_t port, const char* address, const std::string& userName,
                             const std::string& password, const char* mac, int32_t bySerialNo,
                             const std::string& devType, int32_t treeItem, const std::string& localIP,
                             const std::string& serialNo);
