#include "Utils/LogModuleRegistry.h"

#include <atomic>

namespace {

std::atomic<bool> g_logAlive{false};

struct LogShared {
  COSMutex registryLock;
  LogModuleRegistry modules;
  LogShared() { g_logAlive = true; }
};

// Never destroyed: a converter running on another thread while the process
// exits must still find a lock. The loggers themselves are deleted at exit
// by Clear.
LogShared& Shared() {
  static LogShared* shared = new LogShared;
  return *shared;
}

// Build at load, as the log's users expect the alive flag set from the start.
const bool g_builtAtLoad = (Shared(), true);

}  // namespace

bool LogAlive() { return g_logAlive.load(std::memory_order_relaxed); }
COSMutex& LogRegistryLock() { return Shared().registryLock; }
LogModuleRegistry& LogModules() { return Shared().modules; }

int LogModuleRegistry::Add(const std::u16string& name, LogOne* logger) {
  COSMutexLock hold(LogRegistryLock());
  for (const auto& e : entries_) {
    if (e.name == name) {
      delete logger;
      return e.id;
    }
  }
  entries_.push_back(LogModuleEntry{++lastId_, name, std::unique_ptr<LogOne>(logger)});
  return lastId_;
}

LogOne* LogModuleRegistry::FindByName(const std::u16string& name, int* id) {
  COSMutexLock hold(LogRegistryLock());
  for (const auto& e : entries_) {
    if (e.name == name) {
      if (id) *id = e.id;
      return e.logger.get();
    }
  }
  if (id) *id = -1;
  return nullptr;
}

LogOne* LogModuleRegistry::FindById(int id) {
  COSMutexLock hold(LogRegistryLock());
  for (const auto& e : entries_)
    if (e.id == id) return e.logger.get();
  return nullptr;
}

bool LogModuleRegistry::HasName(const std::u16string& name) { return FindByName(name, nullptr) != nullptr; }

void LogModuleRegistry::Select(int id) {
  COSMutexLock hold(LogRegistryLock());
  selected_ = FindById(id);
}

LogOne* LogModuleRegistry::Selected() {
  COSMutexLock hold(LogRegistryLock());
  return selected_;
}

bool LogModuleRegistry::RemoveByName(const std::u16string& name) {
  COSMutexLock hold(LogRegistryLock());
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->name == name) {
      if (selected_ == it->logger.get()) selected_ = nullptr;
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

bool LogModuleRegistry::RemoveByLogger(const LogOne* logger) {
  COSMutexLock hold(LogRegistryLock());
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->logger.get() == logger) {
      selected_ = nullptr;
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

bool LogModuleRegistry::RemoveById(int id) {
  COSMutexLock hold(LogRegistryLock());
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->id == id) {
      if (selected_ == it->logger.get()) selected_ = nullptr;
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

void LogModuleRegistry::AddUser() {
  COSMutexLock hold(LogRegistryLock());
  ++users_;
}

void LogModuleRegistry::ReleaseUser() {
  COSMutexLock hold(LogRegistryLock());
  --users_;
}

void LogModuleRegistry::Clear() {
  COSMutexLock hold(LogRegistryLock());
  g_logAlive = false;
  selected_ = nullptr;
  entries_.clear();
}
