// The certificates of devices that do not chain to our CA and that the user
// trusted: one per device address ("host:port"), kept in a JSON file of the
// user's settings folder. A declined certificate is not kept: the user is asked
// again the next time. The file is read once and kept in memory (one file at a
// time, for every store of its path); it is read again when it changed.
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
    // False, with the reason in why, when the answer cannot be kept: the file
    // cannot be saved, cannot be read (past a bound), would grow past a bound,
    // or holds kMaxDevices devices already and this one is not among them. The
    // file then keeps everything it held.
    bool Remember(const std::string& address, const std::string& fingerprint, bool trusted,
                  std::string* why = nullptr) const;

    // The program's scale: every one of them fits the file, with the longest
    // address and fingerprint, well within what the reader takes.
    static constexpr size_t kMaxDevices = 100000;
    static constexpr size_t kMaxAddressBytes = 64;
    static constexpr size_t kMaxFingerprintBytes = 128;
    // What the reader takes; the writer never writes more. A file past either
    // bound cannot be read: no device in it is trusted, and no answer replaces it.
    static constexpr size_t kMaxFileBytes = size_t(48) << 20;
    // The JSON values the file may hold: the writer's three per device (the
    // entry, its fingerprint and its trust) at kMaxDevices, and room for more.
    static constexpr size_t kMaxValues = 4 * kMaxDevices;

    // How often a file was read since the program started (any path).
    static unsigned long long Reads();

private:
    std::string m_path;
};
