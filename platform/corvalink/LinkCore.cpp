#include "corvalink/LinkCore.h"
#include "corvalink/WebService.h"

#include "corvalink/DeviceService.h"
#include "corvalink/OwnFile.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace corvalink {
namespace {

using Clock = std::chrono::steady_clock;

// A fleet MAC ("xx:xx:xx:xx:xx:xx", checked when the fleet is read) as its
// 48 bits: a large fleet's searches keep one number per device answered.
uint64_t MacNumber(const std::string& mac) {
  uint64_t n = 0;
  for (char c : mac) {
    if (c >= '0' && c <= '9') n = n << 4 | static_cast<uint64_t>(c - '0');
    else if (c >= 'a' && c <= 'f') n = n << 4 | static_cast<uint64_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') n = n << 4 | static_cast<uint64_t>(c - 'A' + 10);
  }
  return n;
}

constexpr int kDefaultWaitMs = 5000;
constexpr size_t kCallLogLimit = 4096; // the latest calls only: a long batch keeps no log of every call

std::string LowerText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsCurrentThread(const std::thread& t) { return t.get_id() == std::this_thread::get_id(); }

std::atomic<CorvaFleetReadHook> g_readHook{nullptr};
std::atomic<void*> g_readHookUser{nullptr};

bool GivenUp(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

void NoteFleetRead(int stage, const std::atomic<bool>* cancel) {
  if (CorvaFleetReadHook hook = g_readHook.load()) hook(stage, GivenUp(cancel) ? 1 : 0, g_readHookUser.load());
}

// A large fleet takes a while to free: off the library's lock, and off the
// caller's way when it is on its way out.
template <class... Parts> void FreeAside(Parts&&... parts) {
  std::thread([](std::decay_t<Parts>...) {}, std::move(parts)...).detach();
}

} // namespace

CLinkCore& CLinkCore::Instance() {
  static CLinkCore core;
  return core;
}

CLinkCore::~CLinkCore() {
  {
    // Reads given up still end on their threads, which use the library's lock.
    std::unique_lock<std::mutex> lock(m_mutex);
    DropFleetLoadLocked();
    m_cv.wait(lock, [this] { return m_readsAside == 0; });
  }
  Cleanup();
  JoinEndingSearches(true);
  CloseLog();
}

// ---------------------------------------------------------------------------
// Fleet

std::shared_ptr<CLinkCore::FleetLoad> CLinkCore::ReadFleet(bool hasOverride, bool isText, const std::string& source,
                                                           const std::atomic<bool>* cancel) {
  auto load = std::make_shared<FleetLoad>();
  load->readOn = std::this_thread::get_id();
  NoteFleetRead(0, cancel);
  load->ok = !hasOverride ? CFleetLoader::LoadFile(CFleetLoader::DefaultFleetPath(), load->devices, load->error, cancel)
             : isText     ? CFleetLoader::LoadText(source, "<text>", load->devices, load->error, cancel)
                          : CFleetLoader::LoadFile(source, load->devices, load->error, cancel);
  // What putting the fleet in use costs besides its devices is paid here too,
  // beside the read: the library's lock is held only to put it in place.
  if (load->ok && !GivenUp(cancel)) {
    load->web = WebFleetOf(load->devices);
    WebPrepare(load->web);
  }
  NoteFleetRead(1, cancel);
  return load;
}

void CLinkCore::SetFleetReadHook(CorvaFleetReadHook hook, void* user) {
  g_readHookUser = user;
  g_readHook = hook;
}

void CLinkCore::StartFleetLoadLocked() {
  if (m_fleetLoaded || m_pendingLoad.valid()) return;
  const bool hasOverride = m_hasFleetOverride;
  const bool isText = m_overrideIsText;
  const std::string source = m_fleetOverride;
  // A thread of its own that nobody joins: a read given up (the source
  // changed, the library cleaned up) ends on its own and frees what it read
  // there, without holding up the caller.
  auto promise = std::make_shared<std::promise<std::shared_ptr<FleetLoad>>>();
  m_pendingLoad = promise->get_future().share();
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  m_pendingCancel = cancel;
  ++m_readsAside;
  std::thread([this, promise, cancel, hasOverride, isText, source]() mutable {
    promise->set_value(ReadFleet(hasOverride, isText, source, cancel.get()));
    promise.reset();
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_readsAside;
    m_cv.notify_all();
  }).detach();
}

void CLinkCore::DropFleetLoadLocked() {
  if (m_pendingCancel) m_pendingCancel->store(true);
  m_pendingCancel.reset();
  m_pendingLoad = {};
}

void CLinkCore::EnsureFleetLocked(std::unique_lock<std::mutex>& lock, const bool* stop) {
  // A read under way is waited for without the lock, so that the library's
  // other calls go on meanwhile. One given up meanwhile (the library cleaned
  // up, the source changed) is neither waited for nor read again here.
  const uint64_t epoch = m_epoch;
  if (!m_fleetLoaded && m_pendingLoad.valid()) {
    std::shared_future<std::shared_ptr<FleetLoad>> pending = m_pendingLoad;
    m_cv.wait(lock, [&] {
      return m_epoch != epoch || (stop && *stop) ||
             pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (m_epoch != epoch || (stop && *stop)) return;
  }
  if (m_fleetLoaded) {
    ReviveRebootedLocked();
    return;
  }
  std::shared_ptr<FleetLoad> load;
  if (m_pendingLoad.valid()) {
    load = m_pendingLoad.get();
    m_pendingLoad = {};
    m_pendingCancel.reset();
  } else {
    load = ReadFleet(m_hasFleetOverride, m_overrideIsText, m_fleetOverride);
  }
  DeviceList devices;
  devices.swap(load->devices);
  WebFleet web;
  web.swap(load->web);
  if (!load->ok) {
    std::fprintf(stderr, "corvalink: %s; running with no devices\n", load->error.c_str());
    devices.clear();
    web.clear();
  }
  // On line from now: a search started while the fleet was read sees each
  // device answer its delay after this, in the same order as ever.
  auto now = Clock::now();
  for (auto& d : devices) d->onlineSince = now;
  m_devices.swap(devices);
  m_fleetError = load->ok ? std::string() : load->error;
  m_fleetLoadedAside = load->readOn != std::this_thread::get_id();
  m_fleetLoaded = true;
  WebSyncFleet(web);
}

std::vector<std::shared_ptr<CLinkCore::BroadcastSearch>> CLinkCore::TakeSearchesLocked() {
  std::vector<std::shared_ptr<BroadcastSearch>> taken;
  for (auto& s : m_searches) {
    s.second->stop = true;
    taken.push_back(s.second);
  }
  m_searches.clear();
  m_cv.notify_all();
  return taken;
}

void CLinkCore::EndSearches(std::vector<std::shared_ptr<BroadcastSearch>>& searches) {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (auto& s : searches) {
    if (!s->thread.joinable()) continue;
    if (IsCurrentThread(s->thread)) {
      s->thread.detach(); // stopped from its own callback: it ends after the callback returns
      continue;
    }
    // No answer may follow the stop, so one under way is waited for. The
    // thread itself is not: on a busy machine it may wait milliseconds to be
    // given the processor only to see the stop, and the caller (the
    // program's quit) would wait with it. It is joined later.
    m_cv.wait(lock, [&] { return !s->inCallback; });
    m_endingSearches.push_back(s);
  }
}

void CLinkCore::JoinEndingSearches(bool all) {
  std::vector<std::shared_ptr<BroadcastSearch>> joined;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto ended = std::stable_partition(m_endingSearches.begin(), m_endingSearches.end(),
                                       [all](const std::shared_ptr<BroadcastSearch>& s) { return !all && !s->ended; });
    joined.assign(std::make_move_iterator(ended), std::make_move_iterator(m_endingSearches.end()));
    m_endingSearches.erase(ended, m_endingSearches.end());
  }
  for (auto& s : joined) s->thread.join();
}

bool CLinkCore::LoadFleet(const std::string* path, const std::string* text) {
  std::vector<std::shared_ptr<BroadcastSearch>> searches;
  bool ok;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    searches = TakeSearchesLocked();
    m_sessions.clear();
    ++m_epoch;
    m_hasFleetOverride = true;
    m_overrideIsText = text != nullptr;
    m_fleetOverride = text ? *text : *path;
    DropFleetLoadLocked();
    m_fleetLoaded = false;
    EnsureFleetLocked(lock);
    ok = m_fleetError.empty();
    m_cv.notify_all();
  }
  EndSearches(searches);
  return ok;
}

void CLinkCore::ResetFleet() {
  std::vector<std::shared_ptr<BroadcastSearch>> searches;
  DeviceList served; // freed once the lock is let go
  WebFleet web;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    searches = TakeSearchesLocked();
    m_sessions.clear();
    ++m_epoch;
    m_hasFleetOverride = false;
    m_fleetOverride.clear();
    DropFleetLoadLocked();
    m_fleetLoaded = false;
    served.swap(m_devices);
    WebSyncFleet(web);
    m_cv.notify_all();
  }
  EndSearches(searches);
}

std::string CLinkCore::FleetError() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_fleetError;
}

bool CLinkCore::FleetLoadedAside() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_fleetLoaded && m_fleetLoadedAside;
}

int32_t CLinkCore::DeviceCount() {
  std::unique_lock<std::mutex> lock(m_mutex);
  EnsureFleetLocked(lock);
  return static_cast<int32_t>(m_devices.size());
}

std::shared_ptr<VirtualDevice> CLinkCore::FindByMacLocked(std::unique_lock<std::mutex>& lock, const std::string& mac) {
  EnsureFleetLocked(lock);
  std::string wanted = LowerText(mac);
  for (auto& d : m_devices)
    if (d->mac == wanted) return d;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Start and end

void CLinkCore::Init(CorvaDisconnectCallback onDisconnect, void* userData) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_onDisconnect = onDisconnect;
  m_disconnectUser = userData;
  // Read aside: the caller (the program's start) goes on meanwhile.
  StartFleetLoadLocked();
}

void CLinkCore::SetReconnectCallback(CorvaReconnectCallback onReconnect, void* userData) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_onReconnect = onReconnect;
  m_reconnectUser = userData;
}

void CLinkCore::Cleanup() {
  std::vector<std::shared_ptr<BroadcastSearch>> searches;
  DeviceList fleet;
  WebFleet served;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    searches = TakeSearchesLocked();
    m_sessions.clear();
    m_onDisconnect = nullptr;
    m_onReconnect = nullptr;
    m_disconnectUser = m_reconnectUser = nullptr;
    m_netParams = NetNetworkParam{};
    ++m_epoch;
    // The fleet starts afresh on the next use.
    DropFleetLoadLocked();
    const bool hadFleet = m_fleetLoaded;
    m_fleetLoaded = false;
    fleet.swap(m_devices);
    // The web service has served no fleet that was never in use (it may not
    // be startable any more when the program ends).
    if (hadFleet) WebSyncFleet(served);
    m_cv.notify_all();
    // IP-list searches end at the epoch change; wait for a callback under way.
    auto self = std::this_thread::get_id();
    m_cv.wait(lock, [&] {
      return m_ipSearchThreads.empty() || (m_ipSearchThreads.size() == m_ipSearchThreads.count(self));
    });
  }
  EndSearches(searches);
  m_events.Stop();
  // A large fleet takes seconds to free: a program that cleans up on its way
  // out must not wait for that.
  if (fleet.size() > 1000 || served.size() > 1000) FreeAside(std::move(fleet), std::move(served), std::move(searches));
}

void CLinkCore::SetNetworkParams(const NetNetworkParam& param) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_netParams = param;
}

NetNetworkParam CLinkCore::GetNetworkParams() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_netParams;
}

int CLinkCore::EffectiveWait(int32_t waitMs) const {
  if (waitMs > 0) return waitMs;
  return m_netParams.waitTime > 0 ? m_netParams.waitTime : kDefaultWaitMs;
}

bool CLinkCore::PauseLocked(std::unique_lock<std::mutex>& lock, int ms, uint64_t epoch) {
  if (ms > 0) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    m_cv.wait_until(lock, until, [&] { return m_epoch != epoch || Clock::now() >= until; });
  }
  return m_epoch == epoch;
}

// ---------------------------------------------------------------------------
// Search

int32_t CLinkCore::StartSearch(const BroadcastSearchParam& param, uint32_t& err) {
  if (!param.callback) {
    err = CORVA_ERR_ILLEGAL_PARAM;
    return 0;
  }
  JoinEndingSearches(false);
  std::lock_guard<std::mutex> lock(m_mutex);
  // The search's own thread takes the fleet once it is read.
  StartFleetLoadLocked();
  auto search = std::make_shared<BroadcastSearch>();
  search->handle = m_nextSearchHandle;
  m_nextSearchHandle = m_nextSearchHandle == INT32_MAX ? 1 : m_nextSearchHandle + 1;
  search->localIp.assign(param.localIp, strnlen(param.localIp, sizeof(param.localIp)));
  search->callback = param.callback;
  search->userData = param.userData;
  search->start = Clock::now();
  search->reported.swap(m_spareReported); // emptied by the search itself
  m_searches[search->handle] = search;
  search->thread = std::thread(&CLinkCore::RunSearch, this, search);
  return search->handle;
}

void CLinkCore::RunSearch(std::shared_ptr<BroadcastSearch> search) {
  // A fleet read under way is waited for without the lock, so that the
  // library's other calls go on meanwhile; a stop ends the wait at once.
  // A stopped search's set, emptied here rather than by the caller's stop.
  search->reported.clear();
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!search->stop) EnsureFleetLocked(lock, &search->stop);
  while (!search->stop) {
    auto now = Clock::now();
    auto next = Clock::time_point::max();
    std::shared_ptr<VirtualDevice> due;
    // Answered devices at the front are not looked at again: a large fleet answers in one pass.
    search->scanFrom = std::min(search->scanFrom, m_devices.size());
    for (size_t i = search->scanFrom; i < m_devices.size(); ++i) {
      auto& d = m_devices[i];
      if (search->reported.count(MacNumber(d->mac))) {
        if (i == search->scanFrom)
          ++search->scanFrom;
        continue;
      }
      if (!d->online || !Reaches(search->localIp, *d))
        continue;
      auto at = std::max(search->start, d->onlineSince) + std::chrono::milliseconds(d->delayMs);
      if (at <= now) {
        due = d;
        break;
      }
      next = std::min(next, at);
    }
    if (due) {
      search->reported.insert(MacNumber(due->mac));
      SearchDeviceRecord rec;
      std::memset(&rec, 0, sizeof(rec));
      CDeviceService::FillSearchFields(*due, reinterpret_cast<IpSearchDeviceRecord&>(rec));
      std::memcpy(rec.localAddress, search->localIp.data(), std::min(search->localIp.size(), sizeof(rec.localAddress) - 1));
      search->inCallback = true;
      lock.unlock();
      search->callback(search->handle, &rec, search->userData);
      lock.lock();
      search->inCallback = false;
      if (search->stop) m_cv.notify_all(); // a stop waits for this answer
      continue;
    }
    if (next == Clock::time_point::max())
      m_cv.wait(lock);
    else
      m_cv.wait_until(lock, next);
  }
  // The answered set is kept for the next search rather than freed here; only
  // a smaller spare (most often an empty one) is freed in its place.
  if (search->reported.size() > m_spareReported.size()) m_spareReported.swap(search->reported);
  search->ended = true;
}

int32_t CLinkCore::StopSearch(int32_t searchHandle, uint32_t& err) {
  std::vector<std::shared_ptr<BroadcastSearch>> taken;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(searchHandle);
    if (it == m_searches.end()) {
      err = CORVA_ERR_INVALID_HANDLE;
      return 0;
    }
    it->second->stop = true;
    taken.push_back(it->second);
    m_searches.erase(it);
    m_cv.notify_all();
  }
  EndSearches(taken);
  return 1;
}

int32_t CLinkCore::SearchByIpList(const IpListSearchRecord& list, CorvaIpSearchCallback callback, void* userData,
                                  int32_t waitMs, uint32_t& err) {
  if (!callback || list.count < 1 || list.count > 255) {
    err = CORVA_ERR_ILLEGAL_PARAM;
    return 0;
  }
  struct Answer {
    int delayMs;
    IpSearchDeviceRecord record;
  };
  std::vector<Answer> answers;
  bool someTooSlow = false;
  uint64_t epoch;
  int wait;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    EnsureFleetLocked(lock);
    epoch = m_epoch;
    wait = EffectiveWait(waitMs);
    std::set<const VirtualDevice*> found;
    for (int i = 0; i < list.count; ++i) {
      std::string address(list.addresses[i], strnlen(list.addresses[i], sizeof(list.addresses[i])));
      for (auto& d : m_devices) {
        if (!d->online || d->ip != address || found.count(d.get())) continue;
        found.insert(d.get());
        if (d->delayMs > wait) {
          someTooSlow = true;
          continue;
        }
        answers.push_back(Answer{d->delayMs, {}});
        CDeviceService::FillSearchFields(*d, answers.back().record);
      }
    }
  }
  std::stable_sort(answers.begin(), answers.end(),
                   [](const Answer& a, const Answer& b) { return a.delayMs < b.delayMs; });

  // Answers are reported on a library thread; the caller waits for it.
  std::thread worker([&] {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ipSearchThreads.insert(std::this_thread::get_id());
    auto start = Clock::now();
    for (const Answer& a : answers) {
      auto at = start + std::chrono::milliseconds(a.delayMs);
      m_cv.wait_until(lock, at, [&] { return m_epoch != epoch || Clock::now() >= at; });
      if (m_epoch != epoch) break;
      lock.unlock();
      callback(&a.record, userData);
      lock.lock();
    }
    // A device slower than the wait keeps the search open for the whole wait.
    if (someTooSlow) {
      auto until = start + std::chrono::milliseconds(wait);
      m_cv.wait_until(lock, until, [&] { return m_epoch != epoch || Clock::now() >= until; });
    }
    m_ipSearchThreads.erase(m_ipSearchThreads.find(std::this_thread::get_id()));
    m_cv.notify_all();
  });
  worker.join();
  return 1;
}

// ---------------------------------------------------------------------------
// Login

namespace {
// The library's code beside a login error number.
uint32_t LoginFailureCode(int32_t loginError) {
  switch (loginError) {
    case CORVA_LOGIN_ERR_PASSWORD: return CORVA_ERR_PASSWORD;
    case CORVA_LOGIN_ERR_USER: return CORVA_ERR_USER_NOT_EXIST;
    case CORVA_LOGIN_ERR_TIMEOUT: return CORVA_ERR_TIMEOUT;
    case CORVA_LOGIN_ERR_LOGGED: return CORVA_ERR_ACCOUNT_LOGGED;
    case CORVA_LOGIN_ERR_LOCKED: return CORVA_ERR_ACCOUNT_LOCKED;
    case CORVA_LOGIN_ERR_BLOCKLISTED: return CORVA_ERR_BLOCKLISTED;
    case CORVA_LOGIN_ERR_BUSY: return CORVA_ERR_LOGIN_BUSY;
    case CORVA_LOGIN_ERR_MAX_CONNECTIONS: return CORVA_ERR_MAX_CONNECTIONS;
    case CORVA_LOGIN_ERR_SECURITY: return CORVA_ERR_HIGH_SECURITY;
    default: return CORVA_ERR_CONNECT_FAILED;
  }
}
} // namespace

int32_t CLinkCore::Login(const std::string& ip, int32_t port, const std::string& user, const std::string& password,
                         DevLoginOutput* out, int32_t& loginErr, uint32_t& err) {
  std::unique_lock<std::mutex> lock(m_mutex);
  EnsureFleetLocked(lock);
  uint64_t epoch = m_epoch;
  std::shared_ptr<VirtualDevice> dev;
  for (auto& d : m_devices) {
    if (d->ip != ip) continue;
    if (!dev || (!dev->online && d->online)) dev = d;
  }
  auto fail = [&](int32_t le, uint32_t code) {
    loginErr = le;
    err = code;
    return 0;
  };
  if (!dev || !dev->online) return fail(CORVA_LOGIN_ERR_CONNECT, CORVA_ERR_TIMEOUT);
  WebDemand(dev->ip); // a caller that logs in may go on to its web pages
  if (port != dev->port && port != dev->webPort && (dev->mainProgramPort == 0 || port != dev->mainProgramPort))
    return fail(CORVA_LOGIN_ERR_CONNECT, CORVA_ERR_CONNECT_FAILED);
  int wait = EffectiveWait(0);
  if (dev->delayMs > wait) {
    PauseLocked(lock, wait, epoch);
    return fail(CORVA_LOGIN_ERR_TIMEOUT, CORVA_ERR_TIMEOUT);
  }
  if (!PauseLocked(lock, dev->delayMs, epoch) || !dev->online)
    return fail(CORVA_LOGIN_ERR_CONNECT, CORVA_ERR_TIMEOUT);

  if (dev->project->failLogins > 0) {
    --dev->project.Edit().failLogins;
    return fail(dev->project->failLoginError, LoginFailureCode(dev->project->failLoginError));
  }
  if (dev->refuseLogin == "blocklist") return fail(CORVA_LOGIN_ERR_BLOCKLISTED, CORVA_ERR_BLOCKLISTED);
  if (dev->refuseLogin == "busy") return fail(CORVA_LOGIN_ERR_BUSY, CORVA_ERR_LOGIN_BUSY);
  if (dev->refuseLogin == "maxConnections") return fail(CORVA_LOGIN_ERR_MAX_CONNECTIONS, CORVA_ERR_MAX_CONNECTIONS);
  if (dev->refuseLogin == "security") return fail(CORVA_LOGIN_ERR_SECURITY, CORVA_ERR_HIGH_SECURITY);

  // A device that is not initialised has no account to log in to.
  DeviceAccount* account = nullptr;
  if (dev->initialized)
    for (auto& a : dev->accounts)
      if (a.user == user) account = &a;
  if (!account) return fail(CORVA_LOGIN_ERR_USER, CORVA_ERR_USER_NOT_EXIST);
  auto now = Clock::now();
  if (account->lockedUntil > now) return fail(CORVA_LOGIN_ERR_LOCKED, CORVA_ERR_ACCOUNT_LOCKED);
  if (account->password != password) {
    if (++account->failures >= dev->maxLoginAttempts) {
      account->failures = 0;
      account->lockedUntil = now + std::chrono::seconds(dev->lockSeconds);
      return fail(CORVA_LOGIN_ERR_LOCKED, CORVA_ERR_PASSWORD_LIMIT);
    }
    return fail(CORVA_LOGIN_ERR_PASSWORD, CORVA_ERR_PASSWORD);
  }
  account->failures = 0;

  int32_t handle = m_nextLoginHandle;
  m_nextLoginHandle = m_nextLoginHandle == INT32_MAX ? 1 : m_nextLoginHandle + 1;
  m_sessions[handle] = Session{dev, user};
  if (out) {
    std::memset(out->serialNumber, 0, sizeof(out->serialNumber));
    std::memcpy(out->serialNumber, dev->serialNumber.data(),
                std::min(dev->serialNumber.size(), sizeof(out->serialNumber) - 1));
    // A door phone reports its alarm zones in this word (an indoor monitor's zone count).
    out->deviceTypeCode = dev->doorPhone ? dev->alarmInputs : dev->classCode;
    out->alarmInputs = dev->alarmInputs;
    out->alarmOutputs = dev->alarmOutputs;
    out->diskCount = 0;
    out->channelCount = dev->videoInputs;
    out->errorCode = 0;
    ReportCount(*dev, "DevLoginOutput.channelCount", out->channelCount);
    ReportCount(*dev, "DevLoginOutput.deviceTypeCode", out->deviceTypeCode);
  }
  return handle;
}

int32_t CLinkCore::Logout(int32_t loginHandle, uint32_t& err) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_sessions.erase(loginHandle)) {
    err = CORVA_ERR_INVALID_HANDLE;
    return 0;
  }
  return 1;
}

int32_t CLinkCore::CallDevice(int32_t loginHandle, int32_t waitMs, uint32_t& err,
                              const std::function<uint32_t(VirtualDevice&)>& answer) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto it = m_sessions.find(loginHandle);
  if (it == m_sessions.end()) {
    err = CORVA_ERR_INVALID_HANDLE;
    return 0;
  }
  std::shared_ptr<VirtualDevice> dev = it->second.device;
  err = AwaitAnswerLocked(lock, *dev, waitMs, m_epoch, CORVA_ERR_INVALID_HANDLE);
  if (err == CORVA_OK && !m_sessions.count(loginHandle)) err = CORVA_ERR_INVALID_HANDLE;
  if (err == CORVA_OK && !dev->online) err = CORVA_ERR_TIMEOUT;
  if (err != CORVA_OK) return 0;
  ++dev->callCount;
  err = answer(*dev);
  if (dev->dropAfterCalls > 0 && dev->callCount >= dev->dropAfterCalls) SetOnlineLocked(*dev, false);
  return err == CORVA_OK ? 1 : 0;
}

int32_t CLinkCore::CallDeviceThenReboot(int32_t loginHandle, int32_t waitMs, uint32_t& err,
                                       const std::function<uint32_t(VirtualDevice&, bool& reboot)>& answer) {
  bool reboot = false;
  std::shared_ptr<VirtualDevice> target;
  int32_t result = CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
    return answer(dev, reboot);
  });
  if (!reboot) return result;
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& d : m_devices)
    for (auto& s : m_sessions)
      if (s.first == loginHandle && s.second.device == d) target = d;
  if (!target) return result;
  ++target->reboots;
  VirtualDevice::Maintain& maintain = target->maintain.Edit();
  maintain.rebooting = true;
  maintain.backOnline = Clock::now() + std::chrono::milliseconds(maintain.rebootMs);
  SetOnlineLocked(*target, false);
  for (auto it = m_sessions.begin(); it != m_sessions.end();)
    it = it->second.device == target ? m_sessions.erase(it) : std::next(it);
  return result;
}

void CLinkCore::ReviveRebootedLocked() {
  auto now = Clock::now();
  for (auto& d : m_devices)
    if (d->maintain->rebooting && d->maintain->backOnline <= now) {
      d->maintain.Edit().rebooting = false;
      SetOnlineLocked(*d, true);
    }
}

uint32_t CLinkCore::AwaitAnswerLocked(std::unique_lock<std::mutex>& lock, const VirtualDevice& dev, int32_t waitMs,
                                      uint64_t epoch, uint32_t resetCode) {
  if (!dev.online) return CORVA_ERR_TIMEOUT;
  int wait = EffectiveWait(waitMs);
  if (dev.delayMs > wait) {
    PauseLocked(lock, wait, epoch);
    return CORVA_ERR_TIMEOUT;
  }
  return PauseLocked(lock, dev.delayMs, epoch) ? CORVA_OK : resetCode;
}

int32_t CLinkCore::CallDeviceByMac(const std::string& mac, int32_t waitMs, uint32_t& err,
                                   const std::function<uint32_t(VirtualDevice&)>& answer) {
  std::unique_lock<std::mutex> lock(m_mutex);
  std::shared_ptr<VirtualDevice> dev = FindByMacLocked(lock, mac);
  err = dev ? AwaitAnswerLocked(lock, *dev, waitMs, m_epoch, CORVA_ERR_TIMEOUT) : CORVA_ERR_TIMEOUT;
  if (err == CORVA_OK && !dev->online) err = CORVA_ERR_TIMEOUT;
  if (err != CORVA_OK) return 0;
  err = answer(*dev);
  return err == CORVA_OK ? 1 : 0;
}

bool CLinkCore::PeekDevice(int32_t loginHandle, const std::function<void(const VirtualDevice&)>& look) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_sessions.find(loginHandle);
  if (it == m_sessions.end() || !it->second.device->online) return false;
  look(*it->second.device);
  return true;
}

// ---------------------------------------------------------------------------
// Devices going off and on line

void CLinkCore::SetOnlineLocked(VirtualDevice& dev, bool online) {
  if (dev.online == online) return;
  dev.online = online;
  if (online) dev.onlineSince = Clock::now();
  m_cv.notify_all();
  for (auto& s : m_sessions) {
    if (s.second.device.get() != &dev) continue;
    int32_t handle = s.first;
    std::string ip = dev.ip;
    int32_t port = dev.port;
    if (online && m_onReconnect) {
      auto cb = m_onReconnect;
      void* user = m_reconnectUser;
      m_events.Post([cb, user, handle, ip, port] { cb(handle, ip.c_str(), port, user); });
    } else if (!online && m_onDisconnect) {
      auto cb = m_onDisconnect;
      void* user = m_disconnectUser;
      m_events.Post([cb, user, handle, ip, port] { cb(handle, ip.c_str(), port, user); });
    }
  }
}

int32_t CLinkCore::CallDeviceByMac(const std::string& mac, uint32_t& err,
                                   const std::function<uint32_t(VirtualDevice&)>& answer) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto dev = FindByMacLocked(lock, mac);
  if (!dev || !dev->online) {
    err = CORVA_ERR_TIMEOUT;
    return 0;
  }
  err = answer(*dev);
  return err == CORVA_OK ? 1 : 0;
}

bool CLinkCore::SetDeviceOnline(const std::string& mac, bool online) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto dev = FindByMacLocked(lock, mac);
  if (!dev) return false;
  SetOnlineLocked(*dev, online);
  return true;
}

bool CLinkCore::WithDeviceByIp(const std::string& ip, const std::function<void(VirtualDevice&)>& look) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // A fleet being read is the fleet in use: its devices answer as soon as it is read.
  if (m_pendingLoad.valid()) EnsureFleetLocked(lock);
  if (!m_fleetLoaded) return false;
  for (auto& d : m_devices)
    if (d->ip == ip) {
      look(*d);
      return true;
    }
  return false;
}

bool CLinkCore::UpdateDevice(const std::string& mac, const std::function<void(VirtualDevice&)>& change) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto dev = FindByMacLocked(lock, mac);
  if (!dev) return false;
  change(*dev);
  return true;
}

void CLinkCore::FlushCallbacks() { m_events.Flush(); }

bool CLinkCore::DeviceState(const std::string& mac, std::string& json) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto dev = FindByMacLocked(lock, mac);
  if (!dev) return false;
  int logins = 0;
  for (auto& s : m_sessions)
    if (s.second.device == dev) ++logins;
  json = CDeviceService::Compact(CDeviceService::DescribeState(*dev, logins));
  return true;
}

// ---------------------------------------------------------------------------
// Call log

bool CLinkCore::OpenLog(const NetLogOpenParam& param) {
  std::string path(param.logFile, strnlen(param.logFile, sizeof(param.logFile)));
  if (path.empty()) path = CFleetLoader::ProgramDir() + "/corvalink.log";
  FILE* f = OpenOwnStream(path, false, 0644);
  if (!f) return false;
  std::lock_guard<std::mutex> lock(m_logMutex);
  if (m_logFile) std::fclose(m_logFile);
  m_logFile = f;
  return true;
}

void CLinkCore::CloseLog() {
  std::lock_guard<std::mutex> lock(m_logMutex);
  if (m_logFile) std::fclose(m_logFile);
  m_logFile = nullptr;
}

void CLinkCore::LogCall(const CorvaCallLogEntry& entry) {
  std::lock_guard<std::mutex> lock(m_logMutex);
  // The oldest call makes room: the log never holds more than its limit, nor room for more.
  if (m_callLog.size() >= kCallLogLimit) m_callLog.pop_front();
  m_callLog.push_back(entry);
  if (m_logFile) {
    std::fprintf(m_logFile, "%s handle=%d name=%s command=%d channel=%d size=%u wait=%d result=%d error=0x%08X\n",
                 entry.entry, entry.handle, entry.name, entry.command, entry.channel, entry.size, entry.waitMs,
                 entry.result, entry.error);
    std::fflush(m_logFile);
  }
}

int32_t CLinkCore::CallLogCount() {
  std::lock_guard<std::mutex> lock(m_logMutex);
  return static_cast<int32_t>(m_callLog.size());
}

bool CLinkCore::CallLogEntry(int32_t index, CorvaCallLogEntry& entry) {
  std::lock_guard<std::mutex> lock(m_logMutex);
  if (index < 0 || static_cast<size_t>(index) >= m_callLog.size()) return false;
  entry = m_callLog[static_cast<size_t>(index)];
  return true;
}

void CLinkCore::ClearCallLog() {
  std::lock_guard<std::mutex> lock(m_logMutex);
  m_callLog.clear();
}

} // namespace corvalink
