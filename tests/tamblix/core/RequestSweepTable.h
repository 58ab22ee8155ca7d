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

class GrownReply;

struct RequestCase {
  const char* name;
  size_t size;
  IPDU* (*make)(void* at);
  void (*unmake)(IPDU* request);
  // A buffer of `lent` bytes that the caller lends the request for what it
  // reads: `lend` hands it over, with what a caller sets in it (size words).
  size_t lent = 0;
  void (*lend)(IPDU* request, void* buffer) = nullptr;
  // Members a reply is grown from, where the look-ups alone would not reach
  // (a count that opens a list).
  void (*seed)(GrownReply& reply) = nullptr;
};

template <typename T>
void UnmakeAs(IPDU* r) {
  static_cast<T*>(r)->~T();
}
template <typename T>
RequestCase RequestCaseOf(const char* name) {
  return RequestCase{name, sizeof(T), [](void* at) -> IPDU* { return new (at) T(); }, &UnmakeAs<T>};
}

template <typename T>
RequestCase LendingCaseOf(const char* name, size_t lent, void (*lend)(IPDU*, void*)) {
  RequestCase c = RequestCaseOf<T>(name);
  c.lent = lent;
  c.lend = lend;
  return c;
}

const std::vector<RequestCase>& RequestCases();

}  // namespace membersweep
