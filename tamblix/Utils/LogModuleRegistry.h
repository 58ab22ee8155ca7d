// The named loggers of the process, and the state the whole log shares: the
// alive flag (set while the registry exists) and the lock that serialises
// every write of every logger.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "Utils/LogOne.h"
#include "Utils/OSWrappers.h"

class LogModuleRegistry {
 public:
  // Adds a logger under a name and returns its id; when the name exists, the
  // offered logger is deleted and the existing id returned.
  int Add(const std::u16string& name, LogOne* logger);
  LogOne* FindByName(const std::u16string& name, int* id);
  LogOne* FindById(int id);
  bool HasName(const std::u16string& name);
  void Select(int id);
  LogOne* Selected();
  // Each removal deletes the entry's logger.
  bool RemoveByName(const std::u16string& name);
  bool RemoveByLogger(const LogOne* logger);
  bool RemoveById(int id);
  void AddUser();
  void ReleaseUser();
  // At exit: clears the alive flag, then deletes every logger.
  void Clear();

 private:
  struct LogModuleEntry {
    int id;
    std::u16string name;
    std::unique_ptr<LogOne> logger;
  };

  int users_ = 0;
  int lastId_ = 0;
  LogOne* selected_ = nullptr;
  std::list<LogModuleEntry> entries_;
};

// Shared state, built at load and kept for the whole process.
bool LogAlive();
COSMutex& LogRegistryLock();
LogModuleRegistry& LogModules();
