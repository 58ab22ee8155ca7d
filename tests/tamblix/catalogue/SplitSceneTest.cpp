// The scene of a split and the information of all its windows.
#include <gtest/gtest.h>

#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/SplitScene.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

const char* const kWindows =
    R"({"result":true,"params":{"infos":{"Mode":"Split9","Screen":2,"Windows":[
      {"WindowID":1,"Enable":1,"FreePosition":{"Zorder":3,"Directable":1,"Rect":[1,2,3,4]},
       "Source":{"Enable":1,"Device":"cam","VideoChannel":2,"VideoStream":1,"UniqueChannel":7,"Interval":9,
                 "DeviceInfo":{"Name":"n","UserName":"u","Password":"p","Port":80}}},
      {"WindowID":2,"FreePosition":{"Rect":[1,2,3]}},
      {"WindowID":3}]}}})";

TEST(SplitScenes, RequestTexts) {
  RunTexts({
      {"all windows by object", Make<CReqSplitGetAllWindowInfo>([](auto& r) { r.SetRequestInfo(&kObject, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getAllWindowInfo\",\"object\":5,\"params\":null,\"session\":7}\n"},
      {"all windows", Make<CReqSplitGetAllWindowInfo>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getAllWindowInfo\",\"params\":{\"channel\":2},\"session\":7}\n"},
      {"scene", Make<CReqSplitGetScene>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, "C"); }),
       "{\"id\":3,\"method\":\"split.getScene\",\"params\":{\"compositeID\":\"C\"},\"session\":7}\n"},
  });
}

TEST(SplitScenes, Replies) {
  RunReplies({
      {"all windows", Make<CReqSplitGetAllWindowInfo>(), kWindows, 0, Check<CReqSplitGetAllWindowInfo>([](auto& r) {
         EXPECT_EQ(r.mode, 9);
         ASSERT_EQ(r.windows.size(), 3u);
         const WallCollectionWindowRecord& w = *r.windows.front();
         EXPECT_EQ(w.dwSize, 644u);
         EXPECT_EQ(w.zorder, 3);
         EXPECT_EQ(w.rect[3], 4);
         EXPECT_STREQ(w.device, "cam");
         EXPECT_STREQ(w.userName, "u");
         EXPECT_EQ(w.port, 80u);
         EXPECT_EQ(w.interval, 9);
         EXPECT_EQ(w.uniqueChannel, 0);
         EXPECT_EQ((*std::next(r.windows.begin()))->rect[0], 0);  // three values: no rectangle
       })},
      {"all windows refused keeps the list", Make<CReqSplitGetAllWindowInfo>([](auto& r) {
         r.windows.emplace_back(RequestAllocOf<WallCollectionWindowRecord>());
       }),
       kRefusedReply, kRefused, Check<CReqSplitGetAllWindowInfo>([](auto& r) { EXPECT_EQ(r.windows.size(), 1u); })},
      {"all windows not JSON", Make<CReqSplitGetAllWindowInfo>(), kNotJson, kData, nullptr},
      {"scene", Make<CReqSplitGetScene>(), kWindows, 0, Check<CReqSplitGetScene>([](auto& r) {
         EXPECT_EQ(r.screen, 2);
         ASSERT_EQ(r.windows.size(), 3u);
         const WallCollectionWindowRecord& w = *r.windows.front();
         EXPECT_EQ(w.uniqueChannel, 7);
         EXPECT_STREQ(w.userName, "");  // the scene does not read the account
         EXPECT_EQ(w.interval, 0);
       })},
      {"scene refused empties the list", Make<CReqSplitGetScene>([](auto& r) {
         r.windows.emplace_back(RequestAllocOf<WallCollectionWindowRecord>());
       }),
       kRefusedReply, kRefused, Check<CReqSplitGetScene>([](auto& r) { EXPECT_TRUE(r.windows.empty()); })},
      {"scene of wrong types", Make<CReqSplitGetScene>(), R"({"result":true,"params":{"infos":{"Windows":{"a":1}}}})", 0,
       Check<CReqSplitGetScene>([](auto& r) { EXPECT_TRUE(r.windows.empty()); })},
  });
}

TEST(SplitScenes, WindowsThatCannotBeAllocatedFailTheReply) {
  tamblix::HeapBlockHook hook;
  CReqSplitGetScene scene;
  hook.FailNth(2);
  EXPECT_EQ(Read(scene, kWindows), kData);
  EXPECT_TRUE(scene.windows.empty());
  CReqSplitGetAllWindowInfo all;
  hook.FailNth(3);
  EXPECT_EQ(Read(all, kWindows), kData);
  EXPECT_TRUE(all.windows.empty());
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

}  // namespace
