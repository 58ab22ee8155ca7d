// The body of a worker thread object.
#pragma once

namespace TrivaneBase {

class CSFThreadEx {
public:
    class CDelegate {
    public:
        virtual void ThreadProc() = 0;
        virtual ~CDelegate() = default;
    };
};

} // namespace TrivaneBase
