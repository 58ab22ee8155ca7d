// Fleet members of a virtual device that the session entry points answer
// from: doors, alarm-controller slots and versions, the cellular module, the
// device log, device files, channel states and focus reports.
#ifndef CORVALINK_SESSIONDATA_H
#define CORVALINK_SESSIONDATA_H

#include "corvalink/MadeOnWrite.h"

#include <json/json.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvalink {

struct DeviceLogEntry {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string user;
  std::string type;
  std::string message;
};

struct SessionData {
  int doors = 0;                         // access-control doors (0: no access-control capability)
  bool hasAlarmSlots = false;            // answers the slot queries
  int inputSlotsInUse = 0;
  int outputSlotsInUse = 0;
  std::vector<std::string> mcuVersions;
  std::string webVersion;
  std::string securityBaseline;
  bool hasSoftwareVersion = false;
  bool hasCellular = false;              // a 2G/4G module is installed
  Json::Value cellular;                  // enable, apn, authMode, user, password, netType, dialNumber, dial
  std::vector<std::vector<std::string>> netTypes; // network-type lists
  std::vector<DeviceLogEntry> logs;
  std::map<std::string, std::string> files; // device files by name
  std::vector<int> channelStates;        // per channel; empty: every video input connected
  std::vector<int> focusPeaks;           // reported in turn while focus mode is on
  std::vector<int> audioFrequencies;     // audio encodings offered (sampling frequency each)
  // Audio formats by code with a sampling frequency each; when set, they are
  // the channel's record in place of audioFrequencies.
  std::vector<std::pair<int, int>> audioFormats;
  int maxSvcLayers = 0;
  int appDebugMode = 0;
  int filePackingReads = 0;              // reads that answer "still packing" (size 0) first
};

class CFleetSession {
public:
  // Reads the session members of one device of a fleet file; data is made
  // only when the device sets one (members absent: defaults). False with the
  // member's path and the reason on a bad member.
  static bool Read(const Json::Value& dev, const std::string& where, MadeOnWrite<SessionData>& data,
                   std::string& errorWhere, std::string& errorWhat);
};

} // namespace corvalink

#endif // CORVALINK_SESSIONDATA_H
