#pragma once
// The program's one login path and the named configuration query, over the
// device network library. Both block their worker for the network call.
#include "corvalink/corvalink.h"

#include <cstdint>
#include <string>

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

// The high-security login from plain texts: address, user name and password cut
// to 63 bytes; the password copy is wiped before returning. As LoginDeviceHighSecurity.
int32_t LoginDeviceWithAccount(const std::string& ip, int32_t port, const std::string& userName,
                               const std::string& password, bool p2p, int32_t result[3]);
