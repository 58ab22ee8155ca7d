// Exported entry points: argument checks, the call log and the per-thread last
// error; the work is done by CLinkCore and CDeviceService.
#include "corvalink/corvalink.h"

#include "corvalink/CorvaControl.h"
#include "corvalink/DeviceService.h"
#include "corvalink/EncodeService.h"
#include "corvalink/JsonText.h"
#include "corvalink/LinkCore.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/WebService.h"
#include "corvalink/UpgradeSim.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

using corvalink::CDeviceService;
using corvalink::CLinkCore;
using corvalink::RecordKind;
using corvalink::VirtualDevice;

namespace {

// Code of the last failed call on this thread. CCall::Run writes it on failure only, so a
// successful call leaves an older code standing, and the value means something only right after a
// 0 result.
thread_local uint32_t t_lastError = CORVA_OK;

// Reads at most max bytes and stops at a NUL before that, so a fixed record field filled to its
// last byte without a terminator is still read within its bounds. A null pointer gives an empty
// text.
std::string Bounded(const char* text, size_t max) { return text ? std::string(text, strnlen(text, max)) : std::string(); }

// Cuts the text to N - 1 bytes: into a 64-byte field, a 70-character text keeps its first 63 and
// the cleared last byte ends it.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  // Clearing the whole field first supplies the terminator and leaves no old bytes behind a
  // shorter text.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// One received call: logged when it ends; a failure becomes the thread's last error.
class CCall {
public:
  // The arguments are stored before the call's own checks run, so a refused call is logged too.
  // Entry points must therefore guard null records themselves when they build these arguments.
  CCall(const char* entry, int32_t handle = 0, const std::string& name = std::string(), int32_t command = 0,
        int32_t channel = 0, uint32_t size = 0, int32_t waitMs = 0) {
    // Clears the members that are filled in later, such as result and error, along with any
    // padding.
    std::memset(&m_entry, 0, sizeof(m_entry));
    CopyField(m_entry.entry, entry);
    m_entry.handle = handle;
    CopyField(m_entry.name, name);
    m_entry.command = command;
    m_entry.channel = channel;
    m_entry.size = size;
    m_entry.waitMs = waitMs;
  }
  // For a name known only while the call is working, as in SendJson. It has to be set from within
  // the work, since Run logs the entry right after it.
  void SetName(const std::string& name) { CopyField(m_entry.name, name); }

  // Runs work(err) with exceptions kept inside the library.
  template <class F>
  int32_t Run(F&& work) {
    // The work returns its result (a handle or 1, and 0 for failure) and puts the reason for a
    // failure into err.
    uint32_t err = CORVA_OK;
    int32_t result = 0;
    try {
      result = work(err);
    } catch (const std::exception&) {
      // err may already hold a code when the exception comes; CORVA_ERR_SYSTEM replaces it.
      result = 0;
      err = CORVA_ERR_SYSTEM;
    }
    // A failure without a reason gets CORVA_ERR_SYSTEM, so a 0 result never goes with CORVA_OK in
    // the log or as the thread's last error.
    if (!result && err == CORVA_OK) err = CORVA_ERR_SYSTEM;
    m_entry.result = result;
    // A successful call is logged with CORVA_OK even when the work left a code in err.
    m_entry.error = result ? CORVA_OK : err;
    if (!result) t_lastError = err;
    // Entries stand in the order in which calls end, not start: a long call follows the shorter
    // ones that other threads finished meanwhile.
    CLinkCore::Instance().LogCall(m_entry);
    return result;
  }

private:
  CorvaCallLogEntry m_entry;
};

// Copies a reply text with its terminator, or fails when it does not fit. A
// device with "fillBuffers" fills the buffer to its last byte instead: the
// reply, then spaces, and no terminator.
uint32_t CopyReply(const VirtualDevice& dev, const std::string& reply, char* buffer, uint32_t size) {
  // The terminator counts: a 100-byte reply needs a buffer of 101 bytes, but only 100 on a device
  // with fillBuffers. The callers have refused a null or zero-size buffer before, so buffer[0]
  // exists here.
  if (reply.size() + (dev.fillBuffers ? 0 : 1) > size) {
    buffer[0] = '\0';
    return CORVA_ERR_BUFFER_TOO_SMALL;
  }
  if (dev.fillBuffers) {
    std::memcpy(buffer, reply.data(), reply.size());
    // The count cannot wrap, as the check above has refused a reply longer than the buffer; at
    // equal length it is 0.
    std::memset(buffer + reply.size(), ' ', size - reply.size());
    return CORVA_OK;
  }
  std::memcpy(buffer, reply.c_str(), reply.size() + 1);
  return CORVA_OK;
}

// Finds the name for the call log only; the request is parsed a second time when it is served.
// isObject() has to come before the member lookup, which JsonCpp refuses on a list or a plain
// text.
std::string MethodOf(const std::string& request) {
  // A text that is not JSON is refused as such when the request is served.
  Json::Value root;
  if (corvalink::ParseJsonText(request, root) && root.isObject() && root["method"].isString())
    return root["method"].asString();
  return std::string();
}

// Both JSON request forms end here. HandleRequest writes the answer and CopyReply puts it into the
// caller's buffer. An answer that reports an error in its text is still a successful call, since
// HandleRequest returns CORVA_OK for it.
int32_t SendJson(const char* entry, int32_t loginHandle, const char* request, uint32_t length, char* reply,
                 uint32_t replySize, int32_t waitMs) {
  CCall call(entry, loginHandle, std::string(), 0, 0, replySize, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!request || !reply || replySize == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    // The text ends at its length or at a NUL before it, whichever comes first.
    std::string text = Bounded(request, length);
    // Named before the device is looked up, so a request that never reaches a device is logged
    // with its method as well.
    call.SetName(MethodOf(text));
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      std::string answer;
      uint32_t e = CDeviceService::HandleRequest(dev, text, answer);
      // The work on a device returns an error code, where CORVA_OK is success; the entry points'
      // own results run the other way, with 0 for failure.
      return e != CORVA_OK ? e : CopyReply(dev, answer, reply, replySize);
    });
  });
}

// Shared by the reading entry points of all three record kinds; the record number is logged as the
// command. The buffer is input as well as output: CDeviceService::GetRecord passes it to the key
// lookup before overwriting it, so it must not be cleared here.
int32_t GetRecord(const char* entry, RecordKind kind, int32_t loginHandle, uint32_t number, int32_t channel,
                  void* buffer, uint32_t size, int32_t* lengthOut, int32_t waitMs) {
  CCall call(entry, loginHandle, std::string(), static_cast<int32_t>(number), channel, size, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    // Zeroed before the checks, so a refused call reports length 0.
    if (lengthOut) *lengthOut = 0;
    if (!buffer || size == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      int32_t length = 0;
      uint32_t e =
          CDeviceService::GetRecord(dev, kind, static_cast<int>(number), channel, buffer, size, length);
      // Still 0 after a failure, because the service sets the length only once the record has been
      // copied.
      if (lengthOut) *lengthOut = length;
      return e;
    });
  });
}

// Writing counterpart of GetRecord. Buffers under 4 bytes are refused here, before the device is
// looked up; whether the record number is known to the device is left to
// CDeviceService::SetRecord.
int32_t SetRecord(const char* entry, RecordKind kind, int32_t loginHandle, uint32_t number, int32_t channel,
                  const void* buffer, uint32_t size, int32_t waitMs) {
  CCall call(entry, loginHandle, std::string(), static_cast<int32_t>(number), channel, size, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!buffer || size < 4) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      return CDeviceService::SetRecord(dev, kind, static_cast<int>(number), channel, buffer, size);
    });
  });
}

// Control entry points: no exception leaves the library.
template <class T, class F>
T Guarded(T fallback, F&& work) {
  // Unlike CCall::Run, this neither logs the call nor touches the thread's last error, so tests
  // can use the control entries without changing what they look at. The fallback sets the result
  // type: 0u makes it uint32_t.
  try {
    return work();
  } catch (const std::exception&) {
    return fallback;
  }
}

// Copies a text cut to the buffer, always terminated.
void CopyOut(const std::string& text, char* buffer, uint32_t bufferSize) {
  // Must come before bufferSize - 1, which would wrap around at size 0. It also lets a caller pass
  // no buffer and learn only the length from the entry point's result.
  if (!buffer || bufferSize == 0) return;
  // A 300-byte text in a 100-byte buffer is cut to 99 bytes, with the NUL at index 99.
  size_t n = std::min<size_t>(text.size(), bufferSize - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

} // namespace

namespace corvalink {
// The logged call of the entry points of other files (LoggedCall.h).
int32_t RunLoggedCall(const char* entry, int32_t handle, const std::string& name, int32_t command, int32_t channel,
                      uint32_t size, int32_t waitMs, const std::function<int32_t(uint32_t&)>& work) {
  // CCall and t_lastError are local to this file; through this function, entry points elsewhere
  // get the same logging, exception handling and last error.
  return CCall(entry, handle, name, command, channel, size, waitMs).Run(work);
}
} // namespace corvalink

extern "C" {

// ---------------------------------------------------------------------------
// Start and end

int32_t NetInit(CorvaDisconnectCallback onDisconnect, void* userData) {
  return CCall("NetInit").Run([&](uint32_t&) {
    CLinkCore::Instance().Init(onDisconnect, userData);
    return 1;
  });
}

void NetSetReconnectCallback(CorvaReconnectCallback onReconnect, void* userData) {
  // There is no result to hand back; the 1 only marks the call as successful, where a 0 would be
  // logged as a failure and set the last error.
  CCall("NetSetReconnectCallback").Run([&](uint32_t&) {
    CLinkCore::Instance().SetReconnectCallback(onReconnect, userData);
    return 1;
  });
}

int32_t NetSetStartupOption(const NetStartupOptionIn* in, NetStartupOptionOut* out) {
  // Runs before the null check below, so each read of in is guarded here.
  CCall call("NetSetStartupOption", 0, std::string(), in ? in->value : 0, 0, in ? in->dwSize : 0);
  return call.Run([&](uint32_t& err) -> int32_t {
    // Each record must declare at least its full size; a larger dwSize passes. The value itself is
    // only logged.
    if (!in || !out || in->dwSize < sizeof(*in) || out->dwSize < sizeof(*out)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return 1;
  });
}

// Logged as NetSetStartupOption, since the call is simply passed on.
int32_t NetSetInitParam(const NetStartupOptionIn* in, NetStartupOptionOut* out) { return NetSetStartupOption(in, out); }

int32_t NetOpenLog(const NetLogOpenParam* param) {
  return CCall("NetOpenLog", 0, std::string(), 0, 0, param ? param->dwSize : 0).Run([&](uint32_t& err) -> int32_t {
    if (!param || param->dwSize < sizeof(*param)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    if (!CLinkCore::Instance().OpenLog(*param)) {
      err = CORVA_ERR_SYSTEM;
      return 0;
    }
    return 1;
  });
}

int32_t NetCloseLog(void) {
  return CCall("NetCloseLog").Run([&](uint32_t&) {
    CLinkCore::Instance().CloseLog();
    return 1;
  });
}

void NetCleanup(void) {
  CCall("NetCleanup").Run([&](uint32_t&) {
    // Upgrades and cloud downloads end first, while the core is still in place; an upgrade's
    // library thread could otherwise report after the cleanup.
    corvalink::StopAllUpgrades();
    corvalink::StopAllCloudDownloads();
    CLinkCore::Instance().Cleanup();
    return 1;
  });
}

namespace {
// Counts the reads of all threads together, although the error itself is per thread. Relaxed order
// is enough, as no other data is published through the counter.
std::atomic<int32_t> g_lastErrorReads{0};
} // namespace

// Does not go through CCall, so reading the error adds no log entry. Reading does not clear it
// either: a second read gives the same code.
uint32_t NetGetLastError(void) {
  g_lastErrorReads.fetch_add(1, std::memory_order_relaxed);
  return t_lastError;
}

int32_t CorvaGetLastErrorReads(void) { return g_lastErrorReads.load(std::memory_order_relaxed); }

// ---------------------------------------------------------------------------
// Search

int32_t NetStartSearch(const BroadcastSearchParam* in, BroadcastSearchOutput* out) {
  // The local address is logged as the call's name; a null record gives an empty name and size 0.
  CCall call("NetStartSearch", 0, in ? Bounded(in->localIp, sizeof(in->localIp)) : std::string(), 0, 0,
             in ? in->dwSize : 0);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!in || !out || in->dwSize < sizeof(*in)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().StartSearch(*in, err);
  });
}

int32_t NetStopSearch(int32_t searchHandle) {
  return CCall("NetStopSearch", searchHandle).Run([&](uint32_t& err) {
    return CLinkCore::Instance().StopSearch(searchHandle, err);
  });
}

int32_t NetSearchByIpList(const IpListSearchRecord* in, CorvaIpSearchCallback callback, void* userData,
                          const char* localIp, int32_t waitMs) {
  CCall call("NetSearchByIpList", 0, Bounded(localIp, 64), 0, 0, in ? in->dwSize : 0, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!in || in->dwSize < sizeof(*in)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().SearchByIpList(*in, callback, userData, waitMs, err);
  });
}

// ---------------------------------------------------------------------------
// Login

int32_t NetSetNetworkParams(const NetNetworkParam* param) {
  return CCall("NetSetNetworkParams", 0, std::string(), 0, 0, param ? sizeof(*param) : 0, param ? param->waitTime : 0)
      .Run([&](uint32_t& err) -> int32_t {
        if (!param) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        CLinkCore::Instance().SetNetworkParams(*param);
        return 1;
      });
}

int32_t NetLoginHighSecurity(const DevLoginParam* in, DevLoginOutput* out) {
  // Logs the address and the login mode; user name and password stay out of the log.
  CCall call("NetLoginHighSecurity", 0, in ? Bounded(in->ip, sizeof(in->ip)) : std::string(),
             in ? in->loginMode : 0, 0, in ? in->dwSize : 0);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!in || !out || in->dwSize < sizeof(*in) || out->dwSize < sizeof(*out)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    // Port 0 stands for 80; other values pass unchanged.
    int32_t port = in->port == 0 ? 80 : in->port;
    // A failed login has two codes: loginErr goes to the caller in out->errorCode, err becomes the
    // thread's last error.
    int32_t loginErr = 0;
    // Each field is bounded by its own size, as a text may fill it without a terminator.
    int32_t handle = CLinkCore::Instance().Login(Bounded(in->ip, sizeof(in->ip)), port,
                                                 Bounded(in->userName, sizeof(in->userName)),
                                                 Bounded(in->password, sizeof(in->password)), out, loginErr, err);
    if (!handle) out->errorCode = loginErr;
    return handle;
  });
}

int32_t NetLogin(const char* ip, int32_t port, const char* userName, const char* password, void* reserved,
                 int32_t* errorOut) {
  CCall call("NetLogin", 0, Bounded(ip, 64), 0, 0, 0);
  return call.Run([&](uint32_t& err) -> int32_t {
    // Cleared first, so a refused argument leaves 0 here and shows only in the last error.
    if (errorOut) *errorOut = 0;
    if (!ip || !userName || !password) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    int32_t loginErr = 0;
    // The same login as in the record form, but with no output record to fill (nullptr) and each
    // text read up to 64 bytes.
    int32_t handle = CLinkCore::Instance().Login(Bounded(ip, 64), port == 0 ? 80 : port, Bounded(userName, 64),
                                                 Bounded(password, 64), nullptr, loginErr, err);
    if (!handle && errorOut) *errorOut = loginErr;
    return handle;
  });
}

int32_t NetLogout(int32_t loginHandle) {
  return CCall("NetLogout", loginHandle).Run([&](uint32_t& err) {
    return CLinkCore::Instance().Logout(loginHandle, err);
  });
}

// ---------------------------------------------------------------------------
// Named configurations

int32_t NetGetNamedConfig(int32_t loginHandle, const char* name, int32_t channel, char* buffer, uint32_t bufferSize,
                          int32_t* errorOut, int32_t waitMs) {
  // The log gets at most 64 bytes of the name, while the lookup below uses up to 256.
  CCall call("NetGetNamedConfig", loginHandle, Bounded(name, 64), 0, channel, bufferSize, waitMs);
  int32_t result = call.Run([&](uint32_t& err) -> int32_t {
    if (!name || !buffer || bufferSize == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    std::string configName = Bounded(name, 256);
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      std::string reply;
      uint32_t e = CDeviceService::GetNamedConfig(dev, configName, channel, reply);
      return e != CORVA_OK ? e : CopyReply(dev, reply, buffer, bufferSize);
    });
  });
  // Run has just stored this call's code in t_lastError on this same thread if it failed. After a
  // success the variable may still hold an older failure, hence the 0.
  if (errorOut) *errorOut = result ? 0 : static_cast<int32_t>(t_lastError);
  return result;
}

int32_t NetSetNamedConfig(int32_t loginHandle, const char* name, int32_t channel, const char* text, uint32_t textSize,
                          int32_t* errorOut, int32_t* restartOut, int32_t waitMs) {
  CCall call("NetSetNamedConfig", loginHandle, Bounded(name, 64), 0, channel, textSize, waitMs);
  // Nothing below changes this value, so no write asks the caller for a restart.
  if (restartOut) *restartOut = 0;
  int32_t result = call.Run([&](uint32_t& err) -> int32_t {
    if (!name || !text || textSize == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    std::string configName = Bounded(name, 256);
    // Ends at textSize or at an earlier NUL, so a caller may pass the size of its whole buffer.
    std::string value = Bounded(text, textSize);
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      return CDeviceService::SetNamedConfig(dev, configName, channel, value);
    });
  });
  if (errorOut) *errorOut = result ? 0 : static_cast<int32_t>(t_lastError);
  return result;
}

// ---------------------------------------------------------------------------
// Fixed records

int32_t NetGetDevConfig(int32_t loginHandle, uint32_t command, int32_t channel, void* buffer, uint32_t bufferSize,
                        int32_t* lengthOut, int32_t waitMs) {
  return GetRecord("NetGetDevConfig", RecordKind::DevConfig, loginHandle, command, channel, buffer, bufferSize,
                   lengthOut, waitMs);
}

int32_t NetSetDevConfig(int32_t loginHandle, uint32_t command, int32_t channel, const void* buffer,
                        uint32_t bufferSize, int32_t waitMs) {
  return SetRecord("NetSetDevConfig", RecordKind::DevConfig, loginHandle, command, channel, buffer, bufferSize,
                   waitMs);
}

int32_t NetGetConfigByCommand(int32_t loginHandle, uint32_t command, int32_t channel, void* record,
                              uint32_t recordSize, int32_t waitMs, void* reserved) {
  // This one command has its own handler and does not go through the record lookup in
  // CDeviceService.
  if (command == CORVA_COMMAND_GB28181_EX) return corvalink::CertGetGbEx(loginHandle, channel, record, recordSize, waitMs);
  return GetRecord("NetGetConfigByCommand", RecordKind::Command, loginHandle, command, channel, record, recordSize,
                   nullptr, waitMs);
}

int32_t NetSetConfigByCommand(int32_t loginHandle, uint32_t command, int32_t channel, const void* record,
                              uint32_t recordSize, int32_t waitMs, int32_t* restartOut, void* reserved) {
  // Cleared before the branch, so both ways leave it at 0.
  if (restartOut) *restartOut = 0;
  if (command == CORVA_COMMAND_GB28181_EX) return corvalink::CertSetGbEx(loginHandle, channel, record, recordSize, waitMs);
  return SetRecord("NetSetConfigByCommand", RecordKind::Command, loginHandle, command, channel, record, recordSize,
                   waitMs);
}

int32_t NetQueryDevState(int32_t loginHandle, int32_t type, void* buffer, uint32_t bufferSize, int32_t* lengthOut,
                         int32_t waitMs) {
  // State queries carry no channel, so 0 is passed. The cast only suits the helper's parameter;
  // GetRecord turns the number back into an int.
  return GetRecord("NetQueryDevState", RecordKind::State, loginHandle, static_cast<uint32_t>(type), 0, buffer,
                   bufferSize, lengthOut, waitMs);
}

// ---------------------------------------------------------------------------
// JSON requests

int32_t NetSendJsonRequest(int32_t loginHandle, const char* request, uint32_t length, char* reply, uint32_t replySize,
                           int32_t reserved, int32_t waitMs) {
  return SendJson("NetSendJsonRequest", loginHandle, request, length, reply, replySize, waitMs);
}

int32_t NetSendJsonRequestRecord(int32_t loginHandle, const NetJsonRequestIn* in, NetJsonRequestOut* out,
                                 int32_t waitMs) {
  // Checked ahead of SendJson because its arguments are read from these records. The refusal still
  // goes through CCall, so it is logged and sets the last error; a null request or reply pointer
  // inside the records is caught by SendJson.
  if (!in || !out || in->dwSize < sizeof(*in) || out->dwSize < sizeof(*out)) {
    return CCall("NetSendJsonRequestRecord", loginHandle, std::string(), 0, 0, 0, waitMs)
        .Run([](uint32_t& err) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        });
  }
  return SendJson("NetSendJsonRequestRecord", loginHandle, in->request, in->length, out->reply, out->replySize, waitMs);
}

// The output is written only once the device is reached; after a failure it keeps the caller's
// value. A method the device does not know is a successful call with 0.
int32_t NetIsMethodSupported(int32_t loginHandle, const char* method, int32_t* supported, int32_t waitMs) {
  CCall call("NetIsMethodSupported", loginHandle, Bounded(method, 64), 0, 0, 0, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (!method || !supported) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    std::string name = Bounded(method, 256);
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      *supported = corvalink::DeviceKnowsMethod(dev, name) ? 1 : 0;
      return CORVA_OK;
    });
  });
}

// A JSON request whose method and params come separately. An unknown method is still a successful
// call: HandleMethod writes an error reply and returns CORVA_OK, so the caller has to look at
// "result" in the text.
int32_t NetQueryByMethodName(int32_t loginHandle, const char* method, const char* params, char* buffer,
                             uint32_t bufferSize, int32_t* lengthOut, int32_t waitMs) {
  CCall call("NetQueryByMethodName", loginHandle, Bounded(method, 64), 0, 0, bufferSize, waitMs);
  return call.Run([&](uint32_t& err) -> int32_t {
    if (lengthOut) *lengthOut = 0;
    Json::Value paramsValue;
    // Null or empty params leave a JSON null, which HandleMethod takes as having no name and no
    // channel.
    if (params && *params) {
      if (!corvalink::ParseJsonText(Bounded(params, 1 << 20), paramsValue)) {
        err = CORVA_ERR_ILLEGAL_PARAM;
        return 0;
      }
    }
    if (!method || !buffer || bufferSize == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    std::string methodName = Bounded(method, 256);
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      std::string reply;
      // There is no request id to echo, hence the nullptr.
      uint32_t e = CDeviceService::HandleMethod(dev, methodName, paramsValue, nullptr, reply);
      if (e == CORVA_OK) e = CopyReply(dev, reply, buffer, bufferSize);
      // The length without the terminator, written only when the reply fitted: 100 for a 100-byte
      // reply, which needed 101 bytes.
      if (e == CORVA_OK && lengthOut) *lengthOut = static_cast<int32_t>(reply.size());
      return e;
    });
  });
}

// ---------------------------------------------------------------------------
// Control

int32_t CorvaLoadFleet(const char* path) {
  return Guarded(0, [&]() -> int32_t {
    if (!path) return 0;
    std::string p(path);
    // LoadFleet takes a path or a text, with null for the other; CorvaLoadFleetText uses it the
    // other way round.
    return CLinkCore::Instance().LoadFleet(&p, nullptr) ? 1 : 0;
  });
}

int32_t CorvaLoadFleetText(const char* json) {
  return Guarded(0, [&]() -> int32_t {
    if (!json) return 0;
    std::string text(json);
    return CLinkCore::Instance().LoadFleet(nullptr, &text) ? 1 : 0;
  });
}

void CorvaResetFleet(void) {
  // Guarded has to return something; the 0 is dropped.
  Guarded(0, [] {
    CLinkCore::Instance().ResetFleet();
    return 0;
  });
}

// Returns the full length even when the copy was cut, so a result of bufferSize or more means a
// larger buffer is needed: the length plus 1 for the NUL.
uint32_t CorvaGetFleetError(char* buffer, uint32_t bufferSize) {
  return Guarded(0u, [&] {
    std::string error = CLinkCore::Instance().FleetError();
    CopyOut(error, buffer, bufferSize);
    return static_cast<uint32_t>(error.size());
  });
}

int32_t CorvaFleetLoadedAside(void) {
  return Guarded(0, [] { return CLinkCore::Instance().FleetLoadedAside() ? 1 : 0; });
}

void CorvaSetFleetReadHook(CorvaFleetReadHook hook, void* user) { CLinkCore::SetFleetReadHook(hook, user); }

int32_t CorvaGetDeviceCount(void) {
  return Guarded(0, [] { return CLinkCore::Instance().DeviceCount(); });
}

int32_t CorvaSetDeviceOnline(const char* mac, int32_t online) {
  // Reads as (mac && ...) ? 1 : 0, so a null MAC gives 0 without reaching the core.
  return Guarded(0, [&]() -> int32_t { return mac && CLinkCore::Instance().SetDeviceOnline(mac, online != 0) ? 1 : 0; });
}

void CorvaFlushCallbacks(void) {
  Guarded(0, [] {
    CLinkCore::Instance().FlushCallbacks();
    return 0;
  });
}

uint32_t CorvaGetDeviceState(const char* mac, char* buffer, uint32_t bufferSize) {
  return Guarded(0u, [&]() -> uint32_t {
    std::string json;
    // For a null or unknown MAC the buffer stays as it was; only the 0 result tells.
    if (!mac || !CLinkCore::Instance().DeviceState(mac, json)) return 0;
    CopyOut(json, buffer, bufferSize);
    return static_cast<uint32_t>(json.size());
  });
}

int32_t CorvaGetCallLogCount(void) {
  return Guarded(0, [] { return CLinkCore::Instance().CallLogCount(); });
}

int32_t CorvaGetCallLogEntry(int32_t index, CorvaCallLogEntry* entry) {
  return Guarded(0, [&]() -> int32_t { return entry && CLinkCore::Instance().CallLogEntry(index, *entry) ? 1 : 0; });
}

void CorvaClearCallLog(void) {
  Guarded(0, [] {
    CLinkCore::Instance().ClearCallLog();
    return 0;
  });
}

uint32_t CorvaGetWebLog(char* buffer, uint32_t bufferSize) {
  return Guarded(0u, [&]() -> uint32_t {
    // Held as one text for the whole call, so the returned length and the copied bytes belong
    // together even if the log grows meanwhile.
    const std::string text = corvalink::WebLogJson();
    if (buffer && bufferSize > 0) {
      const size_t n = std::min<size_t>(text.size(), bufferSize - 1);
      std::memcpy(buffer, text.data(), n);
      buffer[n] = 0;
    }
    return static_cast<uint32_t>(text.size());
  });
}

void CorvaClearWebLog(void) {
  Guarded(0, [] {
    corvalink::WebClearLog();
    return 0;
  });
}

} // extern "C"
