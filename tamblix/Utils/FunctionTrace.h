// Writes an enter line when a scope begins and a leave line when it ends,
// through the logger held at a given place (lines appear at trace level only).
#pragma once

#include <string>

#include "Utils/LogOne.h"

class FunctionTrace {
 public:
  FunctionTrace(LogOne** place, const char* function, int line);
  virtual ~FunctionTrace();
  FunctionTrace(const FunctionTrace&) = delete;
  FunctionTrace& operator=(const FunctionTrace&) = delete;

 private:
  void Mark(bool entering);

  LogOne** place_;
  int line_;
  std::string function_;
};
