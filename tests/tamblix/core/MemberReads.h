// Learns which object members a handler looks up while it reads a reply.
//
// The program that links MemberReads.cpp takes jsoncpp's member look-ups in
// place of the library's own (each one passes on to the real one), so a look-up
// of a member the reply lacks is seen too. The objects of a reply are told
// apart by a member of their own, kMark, whose integer value the test gives.
#pragma once

#include <string>
#include <vector>

namespace membertest {

// The member that names an object of a reply; handlers read no such member.
extern const char kMark[];

struct MemberRead {
  int object;  // the kMark value of the object looked into
  std::string member;
};

// Records the look-ups made on marked objects while it lives (one at a time).
class MemberReadRecorder {
 public:
  MemberReadRecorder();
  ~MemberReadRecorder();
  MemberReadRecorder(const MemberReadRecorder&) = delete;
  MemberReadRecorder& operator=(const MemberReadRecorder&) = delete;
  const std::vector<MemberRead>& Reads() const;
};

}  // namespace membertest
