// Reads a fleet file into virtual devices. A fleet that does not parse, has a
// member of the wrong type or a MAC twice is refused as a whole, with a message
// that names the source and the member ("devices[3].port: ...").
#ifndef CORVALINK_FLEETLOADER_H
#define CORVALINK_FLEETLOADER_H

#include "corvalink/VirtualDevice.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace corvalink {

using DeviceList = std::vector<std::shared_ptr<VirtualDevice>>;

class CFleetLoader {
public:
  // A fleet file of more bytes, or no regular file at all, is refused
  // unread: the shipped fleet is a few hundred kilobytes, a site-scale test
  // fleet of 100,000 devices with their accounts about 32 MB.
  static constexpr size_t kMaxFleetFileBytes = 64u << 20;
  // Parses a fleet text; source names it in messages.
  // A read given up through cancel (looked at between runs of devices) ends
  // soon, refused, with what it had read dropped.
  static bool LoadText(const std::string& text, const std::string& source, DeviceList& devices, std::string& error,
                       const std::atomic<bool>* cancel = nullptr);
  static bool LoadFile(const std::string& path, DeviceList& devices, std::string& error,
                       const std::atomic<bool>* cancel = nullptr);
  // The default fleet: $CORVALINK_FLEET, else DeviceFleet.json in the program's folder.
  static std::string DefaultFleetPath();
  // The folder of the running program (from /proc/self/exe).
  static std::string ProgramDir();
};

} // namespace corvalink

#endif // CORVALINK_FLEETLOADER_H
