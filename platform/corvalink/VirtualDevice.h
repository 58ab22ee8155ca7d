// One virtual device of the fleet: what it answers to a search, its accounts,
// its configurations and records, its faults and its run-time state.
#ifndef CORVALINK_VIRTUALDEVICE_H
#define CORVALINK_VIRTUALDEVICE_H

#include "corvalink/MadeOnWrite.h"
#include "corvalink/SessionData.h"

#include <json/json.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace corvalink {

struct DeviceAccount {
  std::string user;
  std::string password;
  int failures = 0;                                    // wrong passwords since the last good login
  std::chrono::steady_clock::time_point lockedUntil{}; // locked while in the future
};

// Parts that most devices of a fleet leave at their defaults (password reset,
// fixed replies and records, session data, maintenance, faces, certificates,
// web service, project) are made on their first write: a site-scale fleet
// holds only what its devices set.
struct VirtualDevice {
  // Search answer.
  int ipVersion = 4;
  std::string ip;
  std::string subnetMask = "255.255.255.0";
  std::string gateway;
  std::string mac;                 // lower case
  int port = 37777;
  int webPort = 80;
  // Door phones know "configManager.deleteFile" and also take logins for
  // their main program on mainProgramPort (0: none).
  bool doorPhone = false;
  int mainProgramPort = 0;
  std::string deviceType;
  std::string deviceClass;
  int classCode = 0;
  std::string model;
  std::string serialNumber;
  std::string version;
  uint32_t buildDate = 0;          // year << 16 | month << 8 | day
  std::string hardwareVersion;
  std::string vendor;
  std::string name;
  std::string searchMethod = "Multicast";
  // The computer's local address on whose network segment the device sits:
  // only searches and multicast changes through that address reach it
  // (empty: every local address does).
  std::string reachedFrom;
  bool dhcp = false;
  bool initialized = true;
  int videoInputs = 0;
  int audioInputs = 0;
  int alarmInputs = 0;
  int alarmOutputs = 0;
  int videoStandard = 0;           // 0 PAL, 1 NTSC
  uint8_t pwdResetWay = 0;
  uint8_t abilityFlags = 0;
  uint8_t pwdResetFlag = 0;
  uint8_t privateMark = 0;        // nonzero: a device with no vendor text that is not of the own protocol

  // Password reset without login: the reserved contact, the description the
  // QR code carries, the password rules and the current security code (a new
  // one is made each time the description is read, as if sent to the contact).
  struct PwdReset {
    std::string phone, email, description;
    std::string securityCode;
    int minLength = 8, maxLength = 32;
    std::string charKinds = "Number Lower Upper Symbol";
    int failedChecks = 0;
  };
  MadeOnWrite<PwdReset> pwdReset;

  // Initialisation (its reserved contact goes to pwdReset): settings, languages.
  int initSwitches = 0;            // switch bits of the initial settings
  std::vector<std::string> languages;
  int reboots = 0;

  // Accounts and lock-out.
  std::vector<DeviceAccount> accounts;
  int maxLoginAttempts = 5;
  int lockSeconds = 300;

  // Configurations: whole-device ones by name, per-channel ones as arrays.
  std::map<std::string, Json::Value> configs;
  std::map<std::string, std::vector<Json::Value>> channelConfigs;
  // What "configManager.deleteFile" returns the configurations to.
  MadeOnWrite<std::map<std::string, Json::Value>> factoryConfigs;
  MadeOnWrite<std::map<std::string, std::vector<Json::Value>>> factoryChannelConfigs;
  // Fixed replies of further methods: method -> "params".
  MadeOnWrite<std::map<std::string, Json::Value>> methods;
  // Encode capabilities, one per channel (a single one serves every channel);
  // none: the device does not know "encode.getConfigCaps".
  MadeOnWrite<std::vector<Json::Value>> encodeCaps;
  // Fixed records: key "<number>" or "<number>/<channel>".
  using Records = std::map<std::string, std::vector<uint8_t>>;
  MadeOnWrite<Records> devConfigRecords;
  MadeOnWrite<Records> commandRecords;
  MadeOnWrite<Records> stateRecords;

  // What the session entry points answer from.
  MadeOnWrite<SessionData> session;
  // Files uploaded with NetUploadFile: device path -> bytes.
  MadeOnWrite<std::map<std::string, std::string>> uploads;
  // Faults.
  bool online = true;
  int delayMs = 0;                 // answer delay of every call
  int dropAfterCalls = 0;          // goes off line after this many calls on its logins (0: never)
  std::string refuseLogin;         // "", "blocklist", "busy", "maxConnections", "security"
  MadeOnWrite<std::set<std::string>> refuseWrites; // configuration names and record numbers whose writes are refused
  // Configuration names and methods answered with these texts as they are
  // (broken or hostile replies, for the program's readers).
  MadeOnWrite<std::map<std::string, std::string>> rawReplies;
  MadeOnWrite<Json::Value> upgradeFaults;       // "faults"."upgrade": how its firmware upgrades go
  // Counts the device reports whatever it holds ("faults"."reportedCounts"):
  // record field ("DevLoginOutput.channelCount") -> the 32-bit value written
  // over that field in every answer that carries it, as a broken device sends it.
  MadeOnWrite<std::map<std::string, int32_t>> reportedCounts;
  // Text replies fill the caller's buffer to its last byte (the reply, then
  // spaces) and leave no terminator, as a library that breaks that promise does.
  bool fillBuffers = false;
  int upgradesDone = 0;                         // firmware upgrades it has completed

  // Maintenance: reboots and restores, the fleet's configurations that a
  // restore brings back, and what the fleet sets for them.
  struct Maintain {
    int rebootMs = 3000;                               // off line after a reboot
    bool restoreTimeout = false;                       // a restore drops the link: answers the time-out code
    int videoStandards = 3;                            // production definition: bit 0 PAL, bit 1 NTSC
    int restoreCount = 0;
    std::chrono::steady_clock::time_point backOnline{}; // a rebooting device is back from here
    bool rebooting = false;
    std::map<std::string, Json::Value> factoryConfigs;
    std::map<std::string, std::vector<Json::Value>> factoryChannelConfigs;
  };
  MadeOnWrite<Maintain> maintain;

  // Face service: persons kept by user ID; refusals by user ID (library error code).
  struct Faces {
    std::map<std::string, Json::Value> persons;
    std::map<std::string, uint32_t> refusals;
  };
  MadeOnWrite<Faces> faces;

  // Certificates and GB28181 access (CertEntries.cpp): the certificate
  // service version ("" not supported), an error every import or request
  // export answers (0: none), what the device received (revocation lists as
  // kind 0) and the command-9001 settings ({"servers": [...]}, null: unknown).
  struct Cert {
    std::string versionText;
    uint32_t importError = 0;
    uint32_t exportError = 0;
    struct Item {
      int kind = 0;
      std::string data;
      std::string user;
    };
    std::vector<Item> received;
    int requests = 0;
    Json::Value gbEx;
  };
  MadeOnWrite<Cert> cert;

  // The CGI web service of a device on a loopback address (WebService.cpp):
  // HTTP on webPort, HTTPS on httpsPort with its certificate and key files,
  // and its faults: a fixed status after the login, an answer delay, silence.
  struct Web {
    int httpsPort = 443;
    std::string certFile, keyFile;
    int status = 0;   // 0: answer as the command says
    int delayMs = 0;
    bool silent = false;
  };
  MadeOnWrite<Web> web;

  // Door-phone project: contacts inserted into record set 11 (844 bytes
  // each), and logins that fail on purpose (the next failLogins with the
  // login error failLoginError).
  struct Project {
    std::vector<std::vector<uint8_t>> contacts;
    int failLogins = 0;
    int failLoginError = 0;
  };
  MadeOnWrite<Project> project;

  // Run-time.
  int callCount = 0;                                   // calls answered on its logins
  std::chrono::steady_clock::time_point onlineSince{}; // searches time its answer from here
};

// The record fields whose value "faults"."reportedCounts" may set.
extern const char* const kReportedCountFields[];
extern const size_t kReportedCountFieldCount;

// Writes the count the fleet makes the device report over a record field,
// when it names that field (a 32-bit word either way: -1 in an unsigned field
// is 4294967295).
template <class T>
void ReportCount(const VirtualDevice& d, const char* field, T& value) {
  auto it = d.reportedCounts->find(field);
  if (it != d.reportedCounts->end()) value = static_cast<T>(it->second);
}

// Whether a search or multicast through that local address reaches the
// device (an empty address stands for every interface).
inline bool Reaches(const std::string& localAddress, const VirtualDevice& d) {
  return d.reachedFrom.empty() || localAddress.empty() || localAddress == d.reachedFrom;
}

} // namespace corvalink

#endif // CORVALINK_VIRTUALDEVICE_H
