#pragma once
// The addresses an IP change gives its devices: successive host addresses of
// the gateway's segment from the start address, leaving out the segment's
// network and broadcast addresses and the gateway itself.
#include <cstdint>
#include <string>
#include <vector>

// Up to count addresses from start; fewer when the segment runs out. Empty
// when a text is not an address or start and gateway are not in one segment.
std::vector<std::string> PlanAddresses(const std::string& start, const std::string& mask, const std::string& gateway,
                                       int count);

// The dialog's checks before anything is sent: an empty text when the run
// may start, else the message (its key; the capacity message carries N).
std::u16string CheckModifyIPInput(const std::string& start, const std::string& mask, const std::string& gateway,
                                  int count);
// "%d.%d.%d.%d" of an address number (first octet in the top byte).
std::string AddressText(uint32_t address);
