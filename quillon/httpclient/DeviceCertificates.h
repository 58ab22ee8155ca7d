// The certificates of devices that do not chain to our CA and that the user
// trusted: one per device address ("host:port"), kept in a JSON file of the
// user's settings folder. A declined certificate is not kept: the user is asked
// again the next time.
#pragma once

#include <string>

class CDeviceCertificates {
public:
    enum Verdict {
        UNKNOWN, // not trusted yet (or the entry cannot be read): ask
        TRUSTED, // this very certificate is trusted for the device
        CHANGED, // the device shows another certificate than the trusted one
    };

    explicit CDeviceCertificates(std::string path) : m_path(std::move(path)) {}

    // Never throws: an entry of the wrong shape reads as UNKNOWN.
    Verdict Judge(const std::string& address, const std::string& fingerprint) const;
    // The user's answer: trusted keeps the certificate for the device in place
    // of what the file held for it; declined drops what the file held for it.
    // False when the file cannot be saved (it keeps what it held).
    bool Remember(const std::string& address, const std::string& fingerprint, bool trusted) const;

private:
    std::string m_path;
};
