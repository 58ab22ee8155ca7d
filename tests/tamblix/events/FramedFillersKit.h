// A notification around events, parsed by the real fillers, with the records
// read by type; the fixture checks that nothing stays allocated.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "protocol/events/EventList.h"
#include "protocol/events/ReqRealPicture.h"

namespace evtest {

// Two reply images, repeat 258, flags "Event", channel 3, group 9.
inline std::string Notification(const std::string& events, const std::string& extra = "") {
  return R"({"method":"client.notifyEventStream","params":{"info":{"Channel":3,"GroupID":9,"Repeat":258,
      "Flags":["Event"],"VideoPath":"/v.dav",)" +
         extra + R"("Image":[{"Type":"SceneImage","Offset":1,"Length":2,"Path":"/a.jpg"},
      {"Type":"FaceImage","Offset":3,"Length":4,"Path":"/b.jpg"}],"Events":)" +
         events + "}}}";
}

class FramedEvents : public ::testing::Test {
 protected:
  FramedEvents() { reply.operationCode = kEventReplySubType; }
  ~FramedEvents() override {
    for (EventListEntry* e : reply.GetEventList()) {
      CReqRealPicture::ReleaseEventRecord(e);
      tamblix::FreeBlock(e);
    }
    reply.GetEventList().clear();
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  std::vector<EventListEntry*> Parse(const std::string& events, const std::string& extra = "") {
    EXPECT_EQ(reply.Deserialize(Notification(events, extra).c_str(), 0), 1);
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
