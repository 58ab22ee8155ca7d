// Guard of a frame hand-over: held by shared pointer by whoever still uses
// the frame; when the last holder lets go it signals the event (if the event
// still exists), so that the producer may overwrite the frame.
#pragma once

#include "base/SFEvent.h"

#include <memory>

namespace SF_SOFT_BASE {

class SynSmartPtr {
public:
    explicit SynSmartPtr(const std::shared_ptr<CSFEvent> &event) : m_event(event) {}
    ~SynSmartPtr()
    {
        if (std::shared_ptr<CSFEvent> event = m_event.lock())
            event->Set();
    }

    SynSmartPtr(const SynSmartPtr &) = delete;
    SynSmartPtr &operator=(const SynSmartPtr &) = delete;

private:
    std::weak_ptr<CSFEvent> m_event;
};

} // namespace SF_SOFT_BASE
