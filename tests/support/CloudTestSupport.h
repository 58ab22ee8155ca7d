#pragma once
// The cloud upgrade service stand-in on 127.0.0.1 with a CA made for the test,
// the device library pointed at it, and a small fleet of virtual devices whose
// class the service's catalogue knows.
#include "cloudservice/CloudService.h"
#include "support/FileTestSupport.h"

#include <string>

namespace cloudtest {

extern const char kUser[];
extern const char kPassword[];

std::string Mac(int i);
std::string Ip(int i);
// n cameras of class "CLOUDCAM" at version V1.0.0 (devices from firstOther on
// are of class "OTHERCAM"); every one restarts after an upgrade.
std::string Fleet(int n, int firstOther = 1000, const std::string& faults = "");

class CloudService
{
public:
    // Starts the service and loads the fleet; Ready() false when either failed.
    explicit CloudService(int devices, int firstOther = 1000, const std::string& faults = "");
    ~CloudService();
    bool Ready() const { return m_ready; }
    cloudservice::CCloudService& Service() { return m_service; }
    const std::string& CaFile() const { return m_ca; }
    // A package for class CLOUDCAM, version V2.0.0, name fw-cam.bin.
    std::string PackageUrl() const { return m_service.BaseUrl() + "/packages/fw-cam.bin"; }
    const std::string& Firmware() const { return m_firmware; }
    sectest::TempDir& Dir() { return m_dir; }

private:
    sectest::TempDir m_dir;
    cloudservice::CCloudService m_service;
    std::string m_ca;
    std::string m_firmware;
    bool m_ready = false;
};

// Runs the service's check for device i (logged in and out again), as the
// cloud page does before a download: the library then knows the package's size
// and checksum. The package address the check named, "" when it failed.
std::string CheckPackage(int i);

// Makes a CA and a certificate for 127.0.0.1 signed by it in dir; false on failure.
bool MakeLoopbackCertificate(const std::string& dir, std::string& ca, std::string& cert, std::string& key);

} // namespace cloudtest
