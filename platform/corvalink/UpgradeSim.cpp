// Firmware upgrades of the virtual devices. Each send builds the list of
// reports the device will give (its "script") from the device's upgrade
// setting; a library thread plays it, or the test steps through it.
#include "corvalink/CorvaUpgrade.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/JsonText.h"
#include "corvalink/LinkCore.h"
#include "corvalink/UpgradeSim.h"

#include "corvalink/NetModule.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>


namespace corvalink {
namespace {

struct Faults {
  bool refuseStart = false;
  bool refuseSend = false;
  int failAtPercent = -1;    // sending: after this percent, report -2
  int finalFailure = 0;      // -3 or -4 after the writing, instead of success
  int stallAtPercent = -1;   // sending: after this percent, nothing more
  int offlineAtPercent = -1; // sending: after this percent the device drops off line
  int successAtPercent = -1; // sending: after this percent, success at once (no writing reports)
  int offlineMs = 0;         // and comes back after this long (0: stays off)
  int faultTimes = 1;        // upgrades hit by fail/offline at a percent (0: all)
  long long bytesPerSecond = 0;
  int stepMs = 2;            // pause between reports
  int rebootMs = 0;          // off line time of the reboot after success
  std::string newVersion;    // version after success ("" : old version + ".1")
};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// A cloud package ("QCLOUDPKG 1" header) names the model it is for, its
// version and the MD5 of the firmware after the header. Other files are plain
// firmware. Empty when the package is fit for the device, else the reason.
std::string CheckCloudPackage(const std::string& path, const VirtualDevice& dev, std::string& version) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "unreadable";
  char magic[12] = {};
  const size_t n = std::fread(magic, 1, sizeof magic, f);
  if (n < sizeof magic || std::memcmp(magic, "QCLOUDPKG 1\n", sizeof magic) != 0) {
    std::fclose(f);
    return std::string();
  }
  std::map<std::string, std::string> header;
  char line[512];
  bool ended = false;
  while (std::fgets(line, sizeof line, f)) {
    std::string text(line);
    if (text.empty() || text.back() != '\n') break;
    text.pop_back();
    if (text.empty()) {
      ended = true;
      break;
    }
    const size_t eq = text.find('=');
    if (eq == std::string::npos) break;
    header[text.substr(0, eq)] = text.substr(eq + 1);
  }
  if (!ended) {
    std::fclose(f);
    return "damaged header";
  }
  // The checksum is the network module's, as the package came through it.
  std::string why;
  const NetModule* net = Net(&why);
  const std::string md5 = net ? net->md5Rest(f) : std::string();
  std::fclose(f);
  if (!net) return why;
  if (Lower(header["model"]) != Lower(dev.deviceClass) && Lower(header["model"]) != Lower(dev.deviceType))
    return "package for another model";
  if (md5 != Lower(header["md5"])) return "checksum mismatch";
  version = header["version"];
  return std::string();
}


std::string ParseFaults(const Json::Value& v, Faults& f) {
  if (v.isNull()) return std::string();
  if (!v.isObject()) return "expected an object";
  static const std::set<std::string> bools = {"refuseStart", "refuseSend"};
  static const std::map<std::string, std::pair<long long, long long>> ints = {
      {"failAtPercent", {-1, 100}},   {"finalFailure", {-4, 0}},       {"stallAtPercent", {-1, 100}},
      {"offlineAtPercent", {-1, 100}}, {"offlineMs", {0, 600000}},      {"faultTimes", {0, INT_MAX}},
      {"successAtPercent", {-1, 100}},
      {"bytesPerSecond", {0, LLONG_MAX}}, {"stepMs", {0, 60000}},      {"rebootMs", {0, 600000}}};
  for (const std::string& name : v.getMemberNames()) {
    const Json::Value& m = v[name];
    if (bools.count(name)) {
      if (!m.isBool()) return name + ": expected true or false";
      (name == "refuseStart" ? f.refuseStart : f.refuseSend) = m.asBool();
    } else if (ints.count(name)) {
      auto range = ints.at(name);
      if (!m.isInt64() || m.asInt64() < range.first || m.asInt64() > range.second)
        return name + ": expected a whole number from " + std::to_string(range.first) + " to " +
               std::to_string(range.second);
      long long n = m.asInt64();
      if (name == "finalFailure" && n != 0 && n != -3 && n != -4) return name + ": expected 0, -3 or -4";
      if (name == "failAtPercent") f.failAtPercent = int(n);
      else if (name == "finalFailure") f.finalFailure = int(n);
      else if (name == "stallAtPercent") f.stallAtPercent = int(n);
      else if (name == "offlineAtPercent") f.offlineAtPercent = int(n);
      else if (name == "successAtPercent") f.successAtPercent = int(n);
      else if (name == "offlineMs") f.offlineMs = int(n);
      else if (name == "faultTimes") f.faultTimes = int(n);
      else if (name == "bytesPerSecond") f.bytesPerSecond = n;
      else if (name == "stepMs") f.stepMs = int(n);
      else f.rebootMs = int(n);
    } else if (name == "newVersion") {
      if (!m.isString() || m.asString().size() > 127) return name + ": expected a text of at most 127 bytes";
      f.newVersion = m.asString();
    } else {
      return name + ": unknown member";
    }
  }
  return std::string();
}

struct Step {
  enum Kind { Report, Offline, Reboot, Installed } kind = Report;
  long long total = 0;
  long long sent = 0;
};

struct Upgrade {
  int32_t handle = 0;
  int32_t login = 0;
  std::string mac;
  long long size = 0;
  CorvaUpgradeCallback cb32 = nullptr;
  CorvaUpgradeCallbackEx cb64 = nullptr;
  CorvaUploadCallback cbUpload = nullptr;
  bool allInOne = false; // an upload of package type 1
  void* user = nullptr;
  Faults faults;
  std::string packageVersion; // the version a cloud package brings
  std::vector<Step> script;
  size_t next = 0;
  bool sending = false;
  bool manual = false;
  bool stop = false;
  bool inStep = false;
  std::thread::id stepper;
  std::thread thread;
};


class CUpgradeSim {
public:
  static CUpgradeSim& Instance() {
    // The library's core first, so that it outlives the upgrade threads
    // that the simulator ends at exit.
    CLinkCore::Instance();
    static CUpgradeSim sim;
    return sim;
  }
  ~CUpgradeSim() { StopAll(); }

  int32_t Start(int32_t login, const char* path, CorvaUpgradeCallback cb32, CorvaUpgradeCallbackEx cb64, void* user,
                uint32_t& err, CorvaUploadCallback cbUpload = nullptr, bool allInOne = false) {
    if (!path || !*path || (!cb32 && !cb64 && !cbUpload)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    struct stat st {};
    FILE* f = std::fopen(path, "rb");
    bool readable = f && ::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (f) std::fclose(f);
    if (!readable || ((cb32 || cbUpload) && st.st_size > INT32_MAX)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    auto up = std::make_shared<Upgrade>();
    if (!CLinkCore::Instance().CallDevice(login, 0, err, [&](VirtualDevice& dev) -> uint32_t {
          up->mac = dev.mac;
          Faults faults;
          ParseFaults(Setting(dev), faults); // checked when it was set
          up->faults = faults;
          if (faults.refuseStart) return CORVA_ERR_DEVICE_BUSY;
          return CheckCloudPackage(path, dev, up->packageVersion).empty() ? CORVA_OK : CORVA_ERR_ILLEGAL_PARAM;
        }))
      return 0;
    up->login = login;
    up->size = st.st_size;
    up->cb32 = cb32;
    up->cb64 = cb64;
    up->cbUpload = cbUpload;
    up->allInOne = allInOne;
    up->user = user;
    std::lock_guard<std::mutex> lock(m_mutex);
    up->handle = m_nextHandle++;
    if (m_nextHandle <= 0) m_nextHandle = 1;
    m_upgrades[up->handle] = up;
    return up->handle;
  }

  int32_t Send(int32_t handle, uint32_t& err) {
    std::shared_ptr<Upgrade> up = Find(handle);
    if (!up) {
      err = CORVA_ERR_INVALID_HANDLE;
      return 0;
    }
    if (!CLinkCore::Instance().CallDevice(up->login, 0, err, [&](VirtualDevice&) -> uint32_t {
          return up->faults.refuseSend ? CORVA_ERR_CONNECT_FAILED : CORVA_OK;
        }))
      return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (up->stop || up->sending) {
      err = up->stop ? CORVA_ERR_INVALID_HANDLE : CORVA_ERR_DEVICE_BUSY;
      return 0;
    }
    up->script = BuildScriptLocked(*up);
    up->sending = true;
    up->manual = m_manual;
    if (!m_manual) up->thread = std::thread([this, up] { Play(up); });
    return 1;
  }

  int32_t Stop(int32_t handle, uint32_t& err) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_upgrades.find(handle);
    if (it == m_upgrades.end()) {
      err = CORVA_ERR_INVALID_HANDLE;
      return 0;
    }
    std::shared_ptr<Upgrade> up = it->second;
    m_upgrades.erase(it);
    EndLocked(lock, up);
    // A device that has reported success writes and reboots on its own,
    // whether or not its handle is closed first.
    if (up->next < up->script.size() &&
        (up->script[up->next].kind == Step::Reboot || up->script[up->next].kind == Step::Installed)) {
      Step reboot = up->script[up->next++];
      lock.unlock();
      Perform(*up, reboot);
    }
    return 1;
  }

  // Ends every upgrade and forgets the control settings and counts.
  void StopAll() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_upgrades.empty()) {
      std::shared_ptr<Upgrade> up = m_upgrades.begin()->second;
      m_upgrades.erase(m_upgrades.begin());
      EndLocked(lock, up);
    }
    m_manual = false;
    m_overrides.clear();
    m_faultsUsed.clear();
  }

  int32_t StepOne(int32_t handle) {
    std::shared_ptr<Upgrade> up = Find(handle);
    return up ? RunNext(up) : 0;
  }

  int32_t StepAll() {
    std::vector<std::shared_ptr<Upgrade>> all;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (auto& u : m_upgrades)
        if (u.second->sending && !u.second->thread.joinable()) all.push_back(u.second);
    }
    int32_t n = 0;
    for (auto& up : all) n += RunNext(up);
    return n;
  }

  bool SetFaults(const std::string& mac, const char* json) {
    Json::Value value;
    if (json && *json) {
      if (!ParseJsonText(json, json + std::strlen(json), value)) return false;
      if (!value.isObject() || !CheckUpgradeFaults(value).empty()) return false;
    }
    if (!CLinkCore::Instance().UpdateDevice(mac, [](VirtualDevice&) {})) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (json && *json) m_overrides[Lower(mac)] = value;
    else m_overrides.erase(Lower(mac));
    return true;
  }

  void SetManual(bool manual) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual = manual;
  }
  int32_t Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return int32_t(m_upgrades.size());
  }
  int32_t Done(const std::string& mac) {
    int32_t done = 0;
    CLinkCore::Instance().UpdateDevice(mac, [&](VirtualDevice& dev) { done = dev.upgradesDone; });
    return done;
  }

private:
  // The device's setting: a control override, else the fleet's. Runs under
  // the library's lock (inside CallDevice), so it takes ours briefly.
  Json::Value Setting(const VirtualDevice& dev) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_overrides.find(dev.mac);
    return it != m_overrides.end() ? it->second : *dev.upgradeFaults;
  }

  // The device keeps its own count (a fleet's worth of upgrades keeps no table here).
  static void CountDone(const std::string& mac) {
    CLinkCore::Instance().UpdateDevice(mac, [](VirtualDevice& dev) { ++dev.upgradesDone; });
  }

  std::shared_ptr<Upgrade> Find(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_upgrades.find(handle);
    return it == m_upgrades.end() ? nullptr : it->second;
  }

  std::vector<Step> BuildScriptLocked(const Upgrade& up) {
    const Faults& f = up.faults;
    // Only a device with a limited number of faulty upgrades counts them.
    const bool counted = f.faultTimes > 0 && (f.failAtPercent >= 0 || f.offlineAtPercent >= 0);
    auto usedAt = counted ? m_faultsUsed.find(up.mac) : m_faultsUsed.end();
    const int used = usedAt == m_faultsUsed.end() ? 0 : usedAt->second;
    bool hit = f.faultTimes == 0 || used < f.faultTimes;
    int failAt = hit ? f.failAtPercent : -1;
    int offlineAt = hit ? f.offlineAtPercent : -1;
    if (counted && (failAt >= 0 || offlineAt >= 0)) ++m_faultsUsed[up.mac];
    std::vector<Step> s;
    for (int k = 1; k <= 10; ++k) {
      int pct = k * 10;
      if (f.stallAtPercent >= 0 && pct > f.stallAtPercent) return s;
      if (offlineAt >= 0 && pct > offlineAt) {
        s.push_back({Step::Offline, 0, 0});
        return s;
      }
      if (failAt >= 0 && pct > failAt) {
        s.push_back({Step::Report, 0, -2});
        return s;
      }
      if (f.successAtPercent >= 0 && pct > f.successAtPercent && !up.cbUpload) {
        s.push_back({Step::Report, 0, -1});
        s.push_back({Step::Reboot, 0, 0});
        return s;
      }
      s.push_back({Step::Report, up.size, up.size * k / 10});
    }
    // 100: the whole package was sent, the device then stalls, drops or fails.
    if (f.stallAtPercent == 100) return s;
    if (offlineAt == 100) {
      s.push_back({Step::Offline, 0, 0});
      return s;
    }
    if (failAt == 100) {
      s.push_back({Step::Report, 0, -2});
      return s;
    }
    // An upload ends with its last amount: the panel installs the package.
    if (up.cbUpload) {
      s.push_back({Step::Installed, 0, 0});
      return s;
    }
    if (f.successAtPercent < 0)
      for (int pct = 0; pct <= 100; pct += 10) s.push_back({Step::Report, -1, pct});
    if (f.finalFailure) {
      // The 32-bit interface knows one failure report, -2; -3 and -4 come
      // only through the 64-bit one.
      s.push_back({Step::Report, 0, up.cb64 ? f.finalFailure : -2});
      return s;
    }
    s.push_back({Step::Report, 0, -1});
    s.push_back({Step::Reboot, 0, 0});
    return s;
  }

  // Runs the next step of a sending upgrade on the calling thread.
  int32_t RunNext(const std::shared_ptr<Upgrade>& up) {
    Step step;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (up->stop || !up->sending || up->inStep || up->next >= up->script.size()) return 0;
      step = up->script[up->next++];
      up->inStep = true;
      up->stepper = std::this_thread::get_id();
    }
    Perform(*up, step);
    std::lock_guard<std::mutex> lock(m_mutex);
    up->inStep = false;
    m_cv.notify_all();
    return 1;
  }

  void Perform(Upgrade& up, const Step& step) {
    switch (step.kind) {
    case Step::Report:
      if (up.cbUpload) {
        const bool failed = step.total == 0 && step.sent == -2;
        up.cbUpload(up.handle, int32_t(step.total), int32_t(step.sent), up.user, failed ? 1 : 0);
      } else if (up.cb64) up.cb64(up.login, up.handle, step.total, step.sent, up.user);
      else up.cb32(up.login, up.handle, int32_t(step.total), int32_t(step.sent), up.user);
      break;
    case Step::Offline:
      CLinkCore::Instance().SetDeviceOnline(up.mac, false);
      break;
    case Step::Installed: {
      // An all-in-one package carries the panel's system: it has a new version.
      if (up.allInOne) {
        std::string version = up.faults.newVersion;
        CLinkCore::Instance().UpdateDevice(up.mac, [&](VirtualDevice& dev) {
          dev.version = version.empty() ? dev.version + ".1" : version;
        });
      }
      CountDone(up.mac);
      break;
    }
    case Step::Reboot: {
      std::string version = up.packageVersion.empty() ? up.faults.newVersion : up.packageVersion;
      CLinkCore::Instance().UpdateDevice(up.mac, [&](VirtualDevice& dev) {
        dev.version = version.empty() ? dev.version + ".1" : version;
      });
      CountDone(up.mac);
      CLinkCore::Instance().SetDeviceOnline(up.mac, false);
      if (!up.manual && up.faults.rebootMs > 0) Pause(up, up.faults.rebootMs);
      CLinkCore::Instance().SetDeviceOnline(up.mac, true);
      break;
    }
    }
  }

  // Waits ms unless the upgrade is stopped; false when stopped.
  bool Pause(Upgrade& up, long long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return up.stop; });
  }

  void Play(std::shared_ptr<Upgrade> up) {
    for (;;) {
      long long pause = up->faults.stepMs;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (up->next >= up->script.size()) break;
        const Step& s = up->script[up->next];
        if (s.kind == Step::Report && s.total > 0 && up->faults.bytesPerSecond > 0)
          pause += (up->size / 10) * 1000 / up->faults.bytesPerSecond;
      }
      if (!Pause(*up, pause)) return;
      bool offline = false;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        offline = up->next < up->script.size() && up->script[up->next].kind == Step::Offline;
      }
      if (!RunNext(up)) return;
      if (offline && up->faults.offlineMs > 0) {
        Pause(*up, up->faults.offlineMs);
        CLinkCore::Instance().SetDeviceOnline(up->mac, true);
        return;
      }
    }
  }

  // Marks an upgrade stopped and waits for its reports to end; called with
  // the lock held, returns with it held.
  void EndLocked(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Upgrade>& up) {
    up->stop = true;
    m_cv.notify_all();
    bool self = up->thread.joinable() && up->thread.get_id() == std::this_thread::get_id();
    m_cv.wait(lock, [&] { return !up->inStep || up->stepper == std::this_thread::get_id(); });
    if (up->thread.joinable()) {
      std::thread t = std::move(up->thread);
      lock.unlock();
      if (self) t.detach();
      else t.join();
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::map<int32_t, std::shared_ptr<Upgrade>> m_upgrades;
  int32_t m_nextHandle = 1;
  bool m_manual = false;
  std::map<std::string, Json::Value> m_overrides; // by lower-case MAC
  std::map<std::string, int> m_faultsUsed;
};

} // namespace

std::string CheckUpgradeFaults(const Json::Value& value) {
  Faults f;
  return ParseFaults(value, f);
}

void StopAllUpgrades() { CUpgradeSim::Instance().StopAll(); }

} // namespace corvalink

using corvalink::CUpgradeSim;
using corvalink::RunLoggedCall;

namespace {
std::string PathName(const char* path) { return path ? std::string(path, strnlen(path, 64)) : std::string(); }
} // namespace

int32_t NetStartUpgrade(int32_t loginHandle, int32_t type, const char* packagePath, CorvaUpgradeCallback callback,
                        void* userData) {
  return RunLoggedCall("NetStartUpgrade", loginHandle, PathName(packagePath), type, 0, 0, 0, [&](uint32_t& err) {
    return CUpgradeSim::Instance().Start(loginHandle, packagePath, callback, nullptr, userData, err);
  });
}

int32_t NetStartUpgradeEx(int32_t loginHandle, int32_t type, const char* packagePath, CorvaUpgradeCallbackEx callback,
                          void* userData) {
  return RunLoggedCall("NetStartUpgradeEx", loginHandle, PathName(packagePath), type, 0, 0, 0, [&](uint32_t& err) {
    return CUpgradeSim::Instance().Start(loginHandle, packagePath, nullptr, callback, userData, err);
  });
}

int32_t NetSendUpgradeFile(int32_t upgradeHandle) {
  return RunLoggedCall("NetSendUpgradeFile", upgradeHandle, std::string(), 0, 0, 0, 0,
                       [&](uint32_t& err) { return CUpgradeSim::Instance().Send(upgradeHandle, err); });
}

int32_t NetStopUpgrade(int32_t upgradeHandle) {
  return RunLoggedCall("NetStopUpgrade", upgradeHandle, std::string(), 0, 0, 0, 0,
                       [&](uint32_t& err) { return CUpgradeSim::Instance().Stop(upgradeHandle, err); });
}

int32_t NetStartUploadAIOFile(int32_t loginHandle, const NetInUploadAioFile* in, NetOutUploadAioFile* out,
                              CorvaUploadCallback callback, void* userData) {
  const char* path = in && in->dwSize == sizeof(*in) ? in->filePath : nullptr;
  return RunLoggedCall("NetStartUploadAIOFile", loginHandle, PathName(path), in ? in->packageType : 0, 0,
                       in ? in->dwSize : 0, 0, [&](uint32_t& err) -> int32_t {
                         if (!in || in->dwSize != sizeof(*in) || !out || out->dwSize != sizeof(*out) || !callback ||
                             (in->packageType != 1 && in->packageType != 2)) {
                           err = CORVA_ERR_ILLEGAL_PARAM;
                           return 0;
                         }
                         CUpgradeSim& sim = CUpgradeSim::Instance();
                         int32_t handle = sim.Start(loginHandle, path, nullptr, nullptr, userData, err, callback,
                                                    in->packageType == 1);
                         if (handle && !sim.Send(handle, err)) {
                           uint32_t ignored = 0;
                           sim.Stop(handle, ignored);
                           return 0;
                         }
                         return handle;
                       });
}

int32_t NetStopUploadAIOFile(int32_t uploadHandle) {
  return RunLoggedCall("NetStopUploadAIOFile", uploadHandle, std::string(), 0, 0, 0, 0,
                       [&](uint32_t& err) { return CUpgradeSim::Instance().Stop(uploadHandle, err); });
}

int32_t CorvaSetUpgradeFaults(const char* mac, const char* json) {
  return mac && CUpgradeSim::Instance().SetFaults(mac, json) ? 1 : 0;
}
void CorvaSetUpgradeManual(int32_t manual) { CUpgradeSim::Instance().SetManual(manual != 0); }
int32_t CorvaUpgradeStep(int32_t upgradeHandle) { return CUpgradeSim::Instance().StepOne(upgradeHandle); }
int32_t CorvaUpgradeStepAll(void) { return CUpgradeSim::Instance().StepAll(); }
int32_t CorvaGetUpgradeCount(void) { return CUpgradeSim::Instance().Count(); }
int32_t CorvaGetUpgradesDone(const char* mac) { return mac ? CUpgradeSim::Instance().Done(mac) : 0; }
