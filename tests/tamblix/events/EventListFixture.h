// A reply object around an event list for the fillers' tests: the events go
// into a notification with two reply images, repeat 2, flags "Event", channel
// 3, group 9, a resolution and the reply's file paths; every record is
// released at the end and the heap must be back where it started.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "protocol/events/ReqRealPicture.h"

namespace evtest {

inline std::string ListNotification(const std::string& events) {
  return R"({"method":"client.notifyEventStream","params":{"info":{"Channel":3,"GroupID":9,"Repeat":2,
      "Flags":["Event"],"Resolution":[1920,1080],"FilePath":"/f.jpg","FTPPath":"ftp://h/p","VideoPath":"/v.dav",
      "CameraID":"cam-7","Image":[{"Type":"SceneImage","Offset":1,"Length":2,"Path":"/a.jpg"},
      {"Type":"FaceImage","Offset":3,"Length":4,"Path":"/b.jpg"}],"Events":)" +
         events + "}}}";
}

class EventListFixture : public ::testing::Test {
 protected:
  EventListFixture() { reply.operationCode = kEventReplySubType; }
  ~EventListFixture() override {
    Clear();
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  void Clear() {
    for (EventListEntry* e : reply.GetEventList()) {
      CReqRealPicture::ReleaseEventRecord(e);
      tamblix::FreeBlock(e);
    }
    reply.GetEventList().clear();
  }
  std::vector<EventListEntry*> Parse(const std::string& events) {
    EXPECT_EQ(reply.Deserialize(ListNotification(events).c_str(), 0), 1);
    return {reply.GetEventList().begin(), reply.GetEventList().end()};
  }
  template <typename R>
  static const R& As(const EventListEntry* e) {
    EXPECT_EQ(e->nRecordSize, sizeof(R));
    return *static_cast<const R*>(e->pRecord);
  }

  tamblix::HeapBlockHook hook;
  CReqRealPicture reply;
};

}  // namespace evtest
