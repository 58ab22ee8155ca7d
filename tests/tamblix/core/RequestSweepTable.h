// The request classes of the catalogue as one table: each made in storage the
// test gives (so the storage's bytes before the constructor show), one reply
// read, and unmade again.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "protocol/RequestBase.h"

namespace membersweep {

struct RequestCase {
  const char* name;
  size_t size;
  IPDU* (*make)(void* at);
  void (*unmake)(IPDU* request);
};

template <typename T>
void UnmakeAs(IPDU* r) {
  static_cast<T*>(r)->~T();
}
template <typename T>
RequestCase RequestCaseOf(const char* name) {
  return RequestCase{name, sizeof(T), [](void* at) -> IPDU* { return new (at) T(); }, &UnmakeAs<T>};
}

const std::vector<RequestCase>& RequestCases();

}  // namespace membersweep
