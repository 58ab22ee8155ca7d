#include "Utils/FunctionTrace.h"

#include "Utils/LogModuleRegistry.h"

FunctionTrace::FunctionTrace(LogOne** place, const char* function, int line)
    : place_(place), line_(line), function_(function ? function : "") {
  Mark(true);
}

FunctionTrace::~FunctionTrace() { Mark(false); }

void FunctionTrace::Mark(bool entering) {
  if (place_ == nullptr || *place_ == nullptr || !LogAlive()) return;
  (*place_)->SetSource(function_.c_str(), line_, 2);
  (*place_)->Trace(0, entering);
}
