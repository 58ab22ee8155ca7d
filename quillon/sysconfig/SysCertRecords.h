#pragma once
// Records of the certificate and GB28181 operations: the "VSP_GAYS"
// configuration (the configuration library's own record), and the
// operations' inputs stored before a run.
#include "tamblix/VspGaysRecords.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The request kind the device is asked for (nRequestPrivate); the device
// takes the number, and any but 0 is private.
enum : int32_t
{
    CERT_REQUEST_PUBLIC = 0,
    CERT_REQUEST_PRIVATE = 1,
};

// What the page stores for the certificate operations. Paths are UTF-8.
struct SYSCERT_PARAMS
{
    int32_t nRequestChoice = 0;  // stored, not read
    int32_t nRequestPrivate = CERT_REQUEST_PUBLIC;
    std::string strRequestFolder;
    bool bReplaceRequests = false; // the user agreed that existing request files be replaced
    std::string strCACertPath;
    std::string strCRLPath;
    std::string strUserCertPath;
    std::map<std::string, std::string> mapDeviceCerts; // device ID -> certificate file
    std::vector<std::string> vecRemoteCerts;
    int32_t nRemoteOperation = 0;
};

// Largest certificate or revocation list sent to a device.
const size_t kMaxCertificateFile = 1048576;
