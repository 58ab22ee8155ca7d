#pragma once
// What the program's end discards with the process. A quit that walked a
// large structure only to free it (a search's 100,000 reported devices) kept
// the window waiting for nothing: such a structure is handed over here
// instead, and stays reachable (leak checks do not report it) until the
// process ends.
#include <memory>
#include <type_traits>
#include <utility>

namespace SF_SOFT_BASE {

void KeepUntilProcessEnd(std::shared_ptr<void> kept);

// Moves value into a holder that is never freed (a move of a container takes
// its storage over without walking it).
template <class T>
void LeaveToProcessEnd(T&& value)
{
    static_assert(!std::is_lvalue_reference<T>::value, "hand the value over with std::move");
    KeepUntilProcessEnd(std::make_shared<std::decay_t<T>>(std::forward<T>(value)));
}

} // namespace SF_SOFT_BASE
