// The certificates of devices that do not chain to our CA and that the user
// was asked about: one per device address ("host:port"), with the answer,
// kept in a JSON file of the user's settings folder.
#pragma once

#include <string>

class CDeviceCertificates {
public:
    enum Verdict {
        UNKNOWN,  // never asked about (or a declined one that changed since)
        TRUSTED,  // this very certificate is trusted for the device
        DECLINED, // the user declined this very certificate
        CHANGED,  // the device shows another certificate than the trusted one
    };

    explicit CDeviceCertificates(std::string path) : m_path(std::move(path)) {}

    Verdict Judge(const std::string& address, const std::string& fingerprint) const;
    // Replaces what the file held for the device; false when it cannot be saved
    // (the file keeps what it held).
    bool Remember(const std::string& address, const std::string& fingerprint, bool trusted) const;

private:
    std::string m_path;
};
