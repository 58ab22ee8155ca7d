#include "base/SFProcessEnd.h"

#include <mutex>
#include <vector>

namespace SF_SOFT_BASE {

void KeepUntilProcessEnd(std::shared_ptr<void> kept)
{
    // Never destroyed: held by a static pointer, so the memory stays reachable to the end.
    static std::mutex* lock = new std::mutex;
    static std::vector<std::shared_ptr<void>>* held = new std::vector<std::shared_ptr<void>>;
    std::lock_guard<std::mutex> guard(*lock);
    held->push_back(std::move(kept));
}

} // namespace SF_SOFT_BASE
