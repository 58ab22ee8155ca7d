#pragma once
// The program's one login and logout of a device, and the named configuration
// query, over the device network library. They block their worker for the
// network call.
#include "corvalink/corvalink.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A device's login account as the device list holds it, passed whole to the
// login.
struct DeviceAccount {
    std::string address;
    int32_t port = 0; // 0 means 80
    std::string userName;
    std::string password;
    std::string mac{};  // empty when not known
    std::string kind{}; // the device's type text ("IPC", …); empty when not known
};

// Which call of the library a login makes: the high-security login, or the
// plain login that some password-reset steps use.
enum class LoginCall { HighSecurity, Plain };

// The most channels a login may report. The program's channel tables hold
// 1024 and no device has more than a few thousand: a larger or a negative
// count is a broken reply, and nothing is sized by it.
constexpr int32_t kMaxLoginChannels = 4096;
inline bool LoginChannelsValid(int32_t channels) { return channels >= 0 && channels <= kMaxLoginChannels; }

// What a login answered.
struct DeviceLoginReply {
    int32_t handle = 0;      // 0: the login failed
    int32_t error = 0;       // the login's error number when it failed
    int32_t channels = 0;    // the channel count of a login
    int32_t deviceClass = 0; // the device-class value of the login reply
};

// The one login. The high-security login takes the address, user name and
// password cut to 63 bytes (see LoginDeviceHighSecurity for port and p2p) and
// wipes the login record's password copy before returning; the plain login
// passes the texts and the port as they are (p2p is not used).
DeviceLoginReply LoginAccount(const DeviceAccount& account, bool p2p, LoginCall call = LoginCall::HighSecurity);
// The one logout: ends the login of a non-zero handle. False when the library
// refused it (its error is fetched and dropped then).
bool LogoutDevice(int32_t handle);

// Logs in with the high-security login. The record is changed in place: port 0
// becomes 80; with p2p the address becomes the loopback address and the login
// mode 19, otherwise the mode is 23. Returns the login handle, or 0 with the
// login's error number in result[0]; on success result[1] is the channel count
// and result[2] the device-class value of the login reply. The third argument
// is not used.
int32_t LoginDeviceHighSecurity(DevLoginParam* record, int32_t result[3], int32_t unused, bool p2p);

// Reads a named configuration as JSON and converts it into the caller's record
// (whose own size field the caller sets). Non-zero when both steps succeeded.
int32_t QueryDevConfig(int32_t loginHandle, const char* name, void* record, uint32_t recordSize);

// The high-security login from plain texts, through LoginAccount. As
// LoginDeviceHighSecurity.
int32_t LoginDeviceWithAccount(const std::string& ip, int32_t port, const std::string& userName,
                               const std::string& password, bool p2p, int32_t result[3]);
