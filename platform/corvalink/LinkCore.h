// The library's state: the fleet, the logins, the searches, the callbacks and
// the call log, behind one lock. The exported entry points call into the one
// instance; every member reports a failure through its err argument.
#ifndef CORVALINK_LINKCORE_H
#define CORVALINK_LINKCORE_H

#include "corvalink/CorvaControl.h"
#include "corvalink/EventDispatcher.h"
#include "corvalink/FleetLoader.h"
#include "corvalink/NetModule.h"
#include "corvalink/corvalink.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <deque>
#include <vector>

namespace corvalink {

class CLinkCore {
public:
  static CLinkCore& Instance();
  ~CLinkCore();

  // Start and end.
  void Init(CorvaDisconnectCallback onDisconnect, void* userData);
  void SetReconnectCallback(CorvaReconnectCallback onReconnect, void* userData);
  void Cleanup();
  void SetNetworkParams(const NetNetworkParam& param);
  NetNetworkParam GetNetworkParams();
  bool OpenLog(const NetLogOpenParam& param);
  void CloseLog();

  // Search.
  int32_t StartSearch(const BroadcastSearchParam& param, uint32_t& err);
  int32_t StopSearch(int32_t searchHandle, uint32_t& err);
  int32_t SearchByIpList(const IpListSearchRecord& list, CorvaIpSearchCallback callback, void* userData,
                         int32_t waitMs, uint32_t& err);

  // Login. loginErr receives a CORVA_LOGIN_ERR_* on failure.
  int32_t Login(const std::string& ip, int32_t port, const std::string& user, const std::string& password,
                DevLoginOutput* out, int32_t& loginErr, uint32_t& err);
  int32_t Logout(int32_t loginHandle, uint32_t& err);

  // Runs one call on the device of a login, after the device's answer delay,
  // or fails with the time-out code after the wait when the device is slower.
  int32_t CallDevice(int32_t loginHandle, int32_t waitMs, uint32_t& err,
                     const std::function<uint32_t(VirtualDevice&)>& answer);

  // A call after which the device reboots (when reboot() says so after its
  // answer): every login of the device ends, it goes off line and is back
  // after its reboot time.
  int32_t CallDeviceThenReboot(int32_t loginHandle, int32_t waitMs, uint32_t& err,
                               const std::function<uint32_t(VirtualDevice&, bool& reboot)>& answer);

  // Runs one call on a device found by MAC, without a login (initialisation,
  // multicast changes): unknown MAC or off line fails with the time-out code.
  int32_t CallDeviceByMac(const std::string& mac, int32_t waitMs, uint32_t& err,
                          const std::function<uint32_t(VirtualDevice&)>& answer);

  // Reads the device of a login without counting a call (previews); false
  // when the login is gone.
  bool PeekDevice(int32_t loginHandle, const std::function<void(const VirtualDevice&)>& look);

  // Control.
  bool LoadFleet(const std::string* path, const std::string* text);
  void ResetFleet();
  std::string FleetError();
  // True when the fleet in use was read on the library's own thread.
  bool FleetLoadedAside();
  int32_t DeviceCount();
  // A call that needs no login, on the device of that MAC; 0 with the error
  // when the device is unknown or off line.
  int32_t CallDeviceByMac(const std::string& mac, uint32_t& err, const std::function<uint32_t(VirtualDevice&)>& answer);
  bool SetDeviceOnline(const std::string& mac, bool online);
  // Runs look on the loaded fleet's device of that address under the lock
  // (the web service); false when there is none.
  bool WithDeviceByIp(const std::string& ip, const std::function<void(VirtualDevice&)>& look);
  // Changes a device (by MAC) under the lock; false for an unknown MAC.
  bool UpdateDevice(const std::string& mac, const std::function<void(VirtualDevice&)>& change);
  void FlushCallbacks();
  bool DeviceState(const std::string& mac, std::string& json);

  // Call log.
  void LogCall(const CorvaCallLogEntry& entry);
  int32_t CallLogCount();
  bool CallLogEntry(int32_t index, CorvaCallLogEntry& entry);
  void ClearCallLog();

private:
  struct Session {
    std::shared_ptr<VirtualDevice> device;
    std::string user;
  };
  struct BroadcastSearch {
    int32_t handle = 0;
    std::string localIp;
    CorvaSearchCallback callback = nullptr;
    void* userData = nullptr;
    std::chrono::steady_clock::time_point start;
    std::unordered_set<uint64_t> reported;    // MACs answered in this search, as numbers (MacNumber)
    size_t scanFrom = 0;                      // every device before it in the fleet has answered
    bool stop = false;
    bool inCallback = false; // an answer being handed to the caller, off the lock
    bool ended = false;      // its thread has seen the stop and ends
    std::thread thread;
  };

  // A fleet read from its source, with the thread that read it.
  struct FleetLoad {
    DeviceList devices;
    std::string error;
    bool ok = false;
    std::thread::id readOn;
    // The servers its loopback devices need, made beside the read (off the lock).
    WebFleet web;
  };

  CLinkCore() = default;
  // Installs the fleet of the current source: the one read aside when a read
  // is under way (waited for with the lock let go), else read now on the
  // calling thread. The lock is held again on return.
  // A read given up meanwhile, or *stop set (under the lock, with a notify),
  // ends the wait: the caller goes on with the fleet as it is then.
  void EnsureFleetLocked(std::unique_lock<std::mutex>& lock, const bool* stop = nullptr);
  // Starts reading the current source's fleet on a thread of its own, unless
  // the fleet is in use or a read is under way.
  void StartFleetLoadLocked();
  // Gives up a read under way (the source or the fleet changes); it ends on its own thread.
  void DropFleetLoadLocked();
  static std::shared_ptr<FleetLoad> ReadFleet(bool hasOverride, bool isText, const std::string& source,
                                              const std::atomic<bool>* cancel = nullptr);

public:
  // Tests: called on the thread that reads the fleet, as the read starts
  // (stage 0) and once it is ready to be put in use (stage 1), with whether
  // it was given up by then.
  static void SetFleetReadHook(CorvaFleetReadHook hook, void* user);

private:
  void ReplaceFleet(DeviceList devices, const std::string& error);
  std::vector<std::shared_ptr<BroadcastSearch>> TakeSearchesLocked();
  // Stopped searches: returns once none can answer any more; their threads
  // end on their own and are joined by JoinEndingSearches.
  void EndSearches(std::vector<std::shared_ptr<BroadcastSearch>>& searches);
  // Joins the stopped searches' threads that have ended, or all of them.
  void JoinEndingSearches(bool all);
  void RunSearch(std::shared_ptr<BroadcastSearch> search);
  // Waits ms on the lock; false when the fleet was reset meanwhile.
  bool PauseLocked(std::unique_lock<std::mutex>& lock, int ms, uint64_t epoch);
  int EffectiveWait(int32_t waitMs) const;
  // Waits out a device's answer delay: 0, or the time-out code when it is off
  // line or slower than the wait, or resetCode when the fleet was reset meanwhile.
  uint32_t AwaitAnswerLocked(std::unique_lock<std::mutex>& lock, const VirtualDevice& dev, int32_t waitMs,
                             uint64_t epoch, uint32_t resetCode);
  void SetOnlineLocked(VirtualDevice& dev, bool online);
  void ReviveRebootedLocked();
  std::shared_ptr<VirtualDevice> FindByMacLocked(std::unique_lock<std::mutex>& lock, const std::string& mac);

  std::mutex m_mutex;
  std::condition_variable m_cv;           // fleet changes, stops and resets
  bool m_fleetLoaded = false;
  // A read of the current source under way on its own thread; it takes no lock.
  std::shared_future<std::shared_ptr<FleetLoad>> m_pendingLoad;
  // Set when that read is given up, so that it ends soon (a quit during a
  // large fleet's read must not wait for it).
  std::shared_ptr<std::atomic<bool>> m_pendingCancel;
  int m_readsAside = 0; // reads still on their threads, given up ones included
  bool m_fleetLoadedAside = false;
  DeviceList m_devices;
  std::string m_fleetError;
  bool m_hasFleetOverride = false;        // a fleet set through the control API
  bool m_overrideIsText = false;
  std::string m_fleetOverride;
  uint64_t m_epoch = 0;                   // counts fleet resets; waits end on a change
  std::map<int32_t, Session> m_sessions;
  int32_t m_nextLoginHandle = 1;
  std::map<int32_t, std::shared_ptr<BroadcastSearch>> m_searches;
  int32_t m_nextSearchHandle = 1;
  // The answered set of the last stopped search, handed to the next search,
  // which empties it on its own thread: a stop only has to stop (freeing
  // 100,000 entries held up the program's end, which discards them anyway).
  std::unordered_set<uint64_t> m_spareReported;
  std::vector<std::shared_ptr<BroadcastSearch>> m_endingSearches; // stopped, their threads not yet joined
  std::multiset<std::thread::id> m_ipSearchThreads;
  NetNetworkParam m_netParams{};
  CorvaDisconnectCallback m_onDisconnect = nullptr;
  void* m_disconnectUser = nullptr;
  CorvaReconnectCallback m_onReconnect = nullptr;
  void* m_reconnectUser = nullptr;
  CEventDispatcher m_events;

  std::mutex m_logMutex;
  std::deque<CorvaCallLogEntry> m_callLog;
  FILE* m_logFile = nullptr;
};

} // namespace corvalink

#endif // CORVALINK_LINKCORE_H
