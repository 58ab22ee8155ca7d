#pragma once
// The records of a batch, in the order the page added them. Loop 1 changes
// the list; the library's callback threads and the worker loops look records
// up at the same time, so every member takes the list's lock and hands out
// shared pointers that outlive a removal.
#include "upgrade/UpgradeTaskInfo.h"

#include <functional>
#include <mutex>
#include <vector>

class CUpgradeTaskList
{
public:
    // Appends the record and sets its index to its position.
    void Add(const UpgradeTaskPtr& task);
    void Clear();
    // Erases every record with this IP and MAC (letter case ignored; the
    // records' MACs are lower-cased). Returns how many were erased;
    // atOrBefore, when given, receives how many of them stood at a position
    // up to upTo.
    int Remove(const std::string& ip, const std::string& mac, int upTo = -1, int* atOrBefore = nullptr);

    int Size() const;
    UpgradeTaskPtr At(int position) const;
    int PositionOf(const UpgradeTaskPtr& task) const; // -1 when gone
    UpgradeTaskPtr ById(uint32_t id) const;
    // Handle nonzero: the first record not ended holding it. Handle 0: the
    // first record with this MAC and IP, ended or not.
    UpgradeTaskPtr Find(const std::string& ip, const std::string& mac, int32_t loginHandle) const;
    UpgradeTaskPtr FindByLoginHandle(int32_t loginHandle) const;
    UpgradeTaskPtr FindByUpgradeHandle(int32_t upgradeHandle) const;
    bool IsAnyTaskSending() const;
    // Every record has ended (true for none).
    bool AllEnded() const;
    // The records holding this login handle now, ended or not, in list order.
    std::vector<UpgradeTaskPtr> WithLoginHandle(int32_t loginHandle) const;
    // A copy of the list, for walks that call out while records come and go.
    std::vector<UpgradeTaskPtr> Snapshot() const;

private:
    UpgradeTaskPtr FindByLoginHandleLocked(int32_t loginHandle) const;
    UpgradeTaskPtr FirstLocked(const std::function<bool(const CUpgradeTaskInfo&)>& match) const;

    mutable std::mutex m_mutex;
    std::vector<UpgradeTaskPtr> m_tasks;
};
