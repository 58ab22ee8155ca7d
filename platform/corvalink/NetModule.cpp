#include "corvalink/NetModule.h"
#include "corvalink/LinkCore.h"
#include "corvalink/WebService.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace corvalink {
namespace {

const char kModuleName[] = "libcorvalink_net.so";

void ViewDevice(const std::string& ip, WebDeviceView& view) {
  view = WebDeviceView();
  CLinkCore::Instance().WithDeviceByIp(ip, [&](VirtualDevice& dev) {
    view.found = true;
    view.online = dev.online;
    view.status = dev.web->status;
    view.delayMs = dev.web->delayMs;
    view.silent = dev.web->silent;
    for (const DeviceAccount& a : dev.accounts) view.accounts.emplace_back(a.user, a.password);
  });
}

bool AnswerCgi(const std::string& ip, const std::string& path, const WebQuery& query, int& status,
               std::string& text) {
  WebAnswer answer;
  const bool there =
      CLinkCore::Instance().WithDeviceByIp(ip, [&](VirtualDevice& dev) { answer = WebAnswerCgi(dev, path, query); });
  status = answer.status;
  text = answer.text;
  return there;
}

const NetHost kHost = {ViewDevice, AnswerCgi};

std::atomic<const NetModule*> g_module{nullptr};

// Beside this library first (the build folder, a copy of it, an installed
// tree), then wherever the loader finds libraries for us (a program that links
// the module itself, a run path).
void* OpenModule(std::string& why) {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&ViewDevice), &self) && self.dli_fname) {
    std::string path(self.dli_fname);
    const size_t slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + kModuleName;
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    const char* error = dlerror();
    why = error ? error : path + ": cannot be loaded";
  }
  if (void* handle = dlopen(kModuleName, RTLD_NOW | RTLD_LOCAL)) return handle;
  if (why.empty()) {
    const char* error = dlerror();
    why = error ? error : std::string(kModuleName) + ": cannot be loaded";
  }
  return nullptr;
}

} // namespace

const NetModule* Net(std::string* why) {
  static std::mutex mutex;
  static std::string failure;
  if (const NetModule* module = g_module.load(std::memory_order_acquire)) return module;
  std::lock_guard<std::mutex> lock(mutex);
  if (const NetModule* module = g_module.load(std::memory_order_acquire)) return module;
  if (failure.empty()) {
    // The library's state is made first, so that it outlives the module's at exit.
    CLinkCore::Instance();
    std::string reason;
    void* handle = OpenModule(reason);
    const NetModule* module = nullptr;
    if (handle) {
      auto open = reinterpret_cast<NetOpenFunction>(dlsym(handle, CORVALINK_NET_ENTRY));
      if (open) module = open(&kHost);
      if (!module) reason = std::string(kModuleName) + ": no " CORVALINK_NET_ENTRY " entry";
    }
    if (module) {
      g_module.store(module, std::memory_order_release);
      return module;
    }
    // Tried once: every later call fails the same way, without a new search.
    failure = "network module not loaded: " + reason;
    std::fprintf(stderr, "corvalink: %s\n", failure.c_str());
  }
  if (why) *why = failure;
  return nullptr;
}

const NetModule* NetIfLoaded() { return g_module.load(std::memory_order_acquire); }

} // namespace corvalink
