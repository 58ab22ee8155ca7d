#pragma once
// The search settings as the device search reads them: the login account given
// to found devices (session/LoginAccount.h), the local address of the range
// search, and the local IPv4 addresses of this machine.
#include "session/LoginAccount.h"

#include <functional>
#include <string>
#include <vector>

// Local address for the range search; empty means none. Any thread.
void SetSearchLocalAddress(const std::u16string& address);
std::u16string GetSearchLocalAddress();

// The machine's IPv4 addresses in interface order, without the null and the
// loopback addresses; on a machine that has no other (no network, a container)
// its loopback ones, so that devices on loopback addresses are still found.
std::vector<std::string> GetLocalIPv4Addresses();
// That choice out of the given addresses.
std::vector<std::string> SearchAddressesOf(const std::vector<std::string>& all);
// Replaces where the addresses come from (tests); an empty function restores the default.
void SetLocalAddressSource(std::function<std::vector<std::string>()> source);
