#include "upgrade/UpgradeTaskList.h"
#include "base/SFFixedText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
} // namespace

void CUpgradeTaskList::Add(const UpgradeTaskPtr& task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    task->index = static_cast<int32_t>(m_tasks.size());
    m_tasks.push_back(task);
}

void CUpgradeTaskList::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
}

int CUpgradeTaskList::Remove(const std::string& ip, const std::string& mac, int upTo, int* atOrBefore)
{
    const std::string wanted = Lower(mac);
    std::lock_guard<std::mutex> lock(m_mutex);
    int erased = 0;
    int position = 0;
    if (atOrBefore)
        *atOrBefore = 0;
    for (auto it = m_tasks.begin(); it != m_tasks.end();) {
        CUpgradeTaskInfo& task = **it;
        std::string own = Lower(FixedText(task.mac));
        std::memcpy(task.mac, own.data(), own.size());
        if (ip == FixedText(task.ip) && own == wanted) {
            it = m_tasks.erase(it);
            ++erased;
            if (atOrBefore && position <= upTo)
                ++*atOrBefore;
        } else {
            ++it;
        }
        ++position;
    }
    return erased;
}

int CUpgradeTaskList::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_tasks.size());
}

UpgradeTaskPtr CUpgradeTaskList::At(int position) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (position < 0 || position >= static_cast<int>(m_tasks.size()))
        return nullptr;
    return m_tasks[position];
}

int CUpgradeTaskList::PositionOf(const UpgradeTaskPtr& task) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_tasks.begin(), m_tasks.end(), task);
    return it == m_tasks.end() ? -1 : static_cast<int>(it - m_tasks.begin());
}

UpgradeTaskPtr CUpgradeTaskList::FirstLocked(const std::function<bool(const CUpgradeTaskInfo&)>& match) const
{
    for (const auto& task : m_tasks)
        if (match(*task))
            return task;
    return nullptr;
}

UpgradeTaskPtr CUpgradeTaskList::ById(uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FirstLocked([&](const CUpgradeTaskInfo& t) { return t.id == id; });
}

UpgradeTaskPtr CUpgradeTaskList::Find(const std::string& ip, const std::string& mac, int32_t loginHandle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (loginHandle != 0)
        return FindByLoginHandleLocked(loginHandle);
    return FirstLocked([&](const CUpgradeTaskInfo& t) {
        return mac == FixedText(t.mac) &&
               ip == FixedText(t.ip);
    });
}

UpgradeTaskPtr CUpgradeTaskList::FindByLoginHandle(int32_t loginHandle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FindByLoginHandleLocked(loginHandle);
}

UpgradeTaskPtr CUpgradeTaskList::FindByLoginHandleLocked(int32_t loginHandle) const
{
    if (loginHandle == 0)
        return nullptr;
    return FirstLocked([&](const CUpgradeTaskInfo& t) {
        return t.state != UPGRADE_STATE_ENDED && t.loginHandle == loginHandle;
    });
}

UpgradeTaskPtr CUpgradeTaskList::FindByUpgradeHandle(int32_t upgradeHandle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (upgradeHandle == 0)
        return nullptr;
    return FirstLocked([&](const CUpgradeTaskInfo& t) {
        return t.state != UPGRADE_STATE_ENDED && t.upgradeHandle == upgradeHandle;
    });
}

bool CUpgradeTaskList::IsAnyTaskSending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FirstLocked([](const CUpgradeTaskInfo& t) { return t.transferState == 1; }) != nullptr;
}

bool CUpgradeTaskList::AllEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::all_of(m_tasks.begin(), m_tasks.end(),
                       [](const UpgradeTaskPtr& t) { return t->state == UPGRADE_STATE_ENDED; });
}

std::vector<UpgradeTaskPtr> CUpgradeTaskList::WithLoginHandle(int32_t loginHandle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<UpgradeTaskPtr> holding;
    for (const UpgradeTaskPtr& task : m_tasks)
        if (task->loginHandle == loginHandle)
            holding.push_back(task);
    return holding;
}

std::vector<UpgradeTaskPtr> CUpgradeTaskList::Snapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks;
}
