// Cascade requests: search, superior list and the device tree, handed to the
// caller in the caller's version of the remote device record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/Cascade.h"

using namespace catalogue;

namespace {

TEST(Cascade, RequestTexts) {
  static NET_IN_CASCADE_SEARCH none{};
  none.dwSize = sizeof none;
  static NET_IN_CASCADE_SEARCH some{};
  some.dwSize = sizeof some;
  some.pszDeviceSerialNo = "SN\xB4\xF3";
  some.stuCondition.pszMachineName = "hall";
  some.stuCondition.pszChannelName = "door";
  static NET_IN_CASCADE_GET_TREE tree{sizeof(NET_IN_CASCADE_GET_TREE), nullptr, 2};
  static NET_IN_CASCADE_GET_TREE treeSn{sizeof(NET_IN_CASCADE_GET_TREE), "SN1", -1};
  const REQ_HEADER h = Header();
  RunTexts({
      {"instance", Make<CReqCascadeInstance>([&](auto& r) { r.SetHeader(&h); }),
       "{\"id\":3,\"method\":\"cascade.factory.instance\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"destroy", Make<CReqCascadeDestroy>(),
       "{\"id\":0,\"method\":\"cascade.destroy\",\"params\":null,\"session\":0}\n"},
      {"search without texts", Make<CReqCascadeSearch>([&](auto& r) { r.SetRequestInput(&h, &none); }),
       "{\"id\":3,\"method\":\"cascade.search\",\"object\":9,\"params\":{\"condition\":null,\"deviceSerialNo\":null},"
       "\"session\":7}\n"},
      {"search", Make<CReqCascadeSearch>([&](auto& r) { r.SetRequestInput(&h, &some); }),
       "{\"id\":3,\"method\":\"cascade.search\",\"object\":9,\"params\":{\"condition\":{\"channelName\":\"door\","
       "\"machineName\":\"hall\"},\"deviceSerialNo\":\"SN\xE5\xA4\xA7\"},\"session\":7}\n"},
      {"search without input", Make<CReqCascadeSearch>(), "<null>"},
      {"superior list", Make<CReqCascadeGetSuperiorList>(),
       "{\"id\":0,\"method\":\"cascade.getSuperiorList\",\"params\":null,\"session\":0}\n"},
      {"tree", Make<CReqCascadeGetMatrixTree>([&](auto& r) { r.SetRequestInput(&h, &tree); }),
       "{\"id\":3,\"method\":\"cascade.getTree\",\"object\":9,\"params\":{\"level\":2},\"session\":7}\n"},
      {"tree of a device", Make<CReqCascadeGetMatrixTree>([&](auto& r) { r.SetRequestInput(&h, &treeSn); }),
       "{\"id\":3,\"method\":\"cascade.getTree\",\"object\":9,\"params\":{\"deviceSerialNo\":\"SN1\",\"level\":-1},"
       "\"session\":7}\n"},
      {"tree without input", Make<CReqCascadeGetMatrixTree>(), "<null>"},
  });
}

const char* const kTree = R"({"result":true,"params":{"device":{"SerialNo":"A","Name":"top"},"children":[
    {"device":{"SerialNo":"B"}},
    {"children":[{"device":{"SerialNo":"C","VideoInputs":[{"Name":"c0"}]}}]}]}})";

TEST(Cascade, Replies) {
  RunReplies({
      {"instance", Make<CReqCascadeInstance>(), R"({"result":12})", 0,
       Check<CReqCascadeInstance>([](auto& r) { EXPECT_EQ(r.object, 12u); })},
      {"instance 0", Make<CReqCascadeInstance>(), R"({"result":0})", kData, nullptr},
      {"instance refused", Make<CReqCascadeInstance>(), kRefusedReply, kRefused, nullptr},
      {"destroy not JSON", Make<CReqCascadeDestroy>(), kNotJson, kData, nullptr},
      {"search skips null devices", Make<CReqCascadeSearch>(),
       R"({"result":true,"params":{"devices":[{"SerialNo":"1"},null,{"SerialNo":"2"}]}})", 0,
       Check<CReqCascadeSearch>([](auto& r) {
         ASSERT_EQ(r.lstDevices.size(), 2u);
         EXPECT_STREQ(r.lstDevices.back().szSerialNo, "2");
       })},
      {"search without devices", Make<CReqCascadeSearch>(), R"({"result":true})", 0,
       Check<CReqCascadeSearch>([](auto& r) { EXPECT_TRUE(r.lstDevices.empty()); })},
      {"search without result keeps the list",
       Make<CReqCascadeSearch>([](auto& r) { r.lstDevices.emplace_back(); }), R"({"params":{"devices":[]}})", kData,
       Check<CReqCascadeSearch>([](auto& r) { EXPECT_EQ(r.lstDevices.size(), 1u); })},
      {"search refused", Make<CReqCascadeSearch>(), kRefusedReply, kRefused, nullptr},
      {"search not JSON", Make<CReqCascadeSearch>(), kNotJson, kData, nullptr},
      {"superior list keeps null devices", Make<CReqCascadeGetSuperiorList>(),
       R"({"result":true,"params":{"devices":[{"SerialNo":"1"},null]}})", 0,
       Check<CReqCascadeGetSuperiorList>([](auto& r) { EXPECT_EQ(r.lstDevices.size(), 2u); })},
      {"superior list of a wrong type", Make<CReqCascadeGetSuperiorList>(),
       R"({"result":true,"params":{"devices":{"a":{}}}})", 0,
       Check<CReqCascadeGetSuperiorList>([](auto& r) { EXPECT_TRUE(r.lstDevices.empty()); })},
      {"superior list refused", Make<CReqCascadeGetSuperiorList>(), kRefusedReply, kRefused, nullptr},
      {"tree walk, depth first", Make<CReqCascadeGetMatrixTree>(), kTree, 0,
       Check<CReqCascadeGetMatrixTree>([](auto& r) {
         ASSERT_EQ(r.lstNodes.size(), 3u);
         auto it = r.lstNodes.begin();
         EXPECT_EQ(it->nLevel, 0);
         EXPECT_EQ(it->strPath, ".A");
         ++it;
         EXPECT_EQ(it->nLevel, 1);
         EXPECT_EQ(it->strPath, ".A.B");
         ++it;
         EXPECT_EQ(it->nLevel, 2);
         EXPECT_EQ(it->strPath, ".A.C");
         EXPECT_EQ(it->stuDevice.nVideoInputNum, 1);
       })},
      {"tree refused", Make<CReqCascadeGetMatrixTree>(), kRefusedReply, kRefused, nullptr},
      {"tree not JSON", Make<CReqCascadeGetMatrixTree>(), kNotJson, kData, nullptr},
  });
}

TEST(Cascade, TreeWalkStopsAtItsDepthLimit) {
  std::string reply = R"({"result":true,"params":)";
  const int depth = 300;  // within what the JSON reader nests
  for (int i = 0; i < depth; ++i) reply += R"({"device":{"SerialNo":"x"},"children":[)";
  reply += "{}";
  for (int i = 0; i < depth; ++i) reply += "]}";
  reply += "}";
  CReqCascadeGetMatrixTree r;
  EXPECT_EQ(Read(r, reply), 0u);
  EXPECT_EQ(r.lstNodes.size(), static_cast<size_t>(CReqCascadeGetMatrixTree::kMaxDepth));
}

// A caller's device array whose elements are of an older, shorter version.
struct OldDevices {
  explicit OldDevices(size_t size, int count) : stride(size), bytes(size * count, 0) {
    for (int i = 0; i < count; ++i) std::memcpy(bytes.data() + i * size, &size, 4);
  }
  NET_REMOTE_DEVICE* first() { return reinterpret_cast<NET_REMOTE_DEVICE*>(bytes.data()); }
  NET_REMOTE_DEVICE* at(int i) { return reinterpret_cast<NET_REMOTE_DEVICE*>(bytes.data() + i * stride); }
  uint32_t stride;
  std::vector<unsigned char> bytes;
};

TEST(Cascade, GettersFillTheCallersVersion) {
  CReqCascadeSearch search;
  ASSERT_EQ(Read(search, R"({"result":true,"params":{"devices":[{"SerialNo":"1","UserName":"admin"},
      {"SerialNo":"2","VendorAbbr":"V"},{"SerialNo":"3"}]}})"),
            0u);
  // An older version that ends before szVendorAbbr (kept 8-byte aligned).
  OldDevices old((offsetof(NET_REMOTE_DEVICE, szVendorAbbr) + 7) & ~size_t{7}, 2);
  NET_OUT_CASCADE_SEARCH out{sizeof out, old.first(), 2, -1};
  search.GetSearchResult(&out);
  EXPECT_EQ(out.nRetCount, 2);
  EXPECT_STREQ(old.at(1)->szSerialNo, "2");
  EXPECT_STREQ(old.at(0)->szUserNameEx, "admin");
  EXPECT_EQ(old.at(1)->dwSize, old.stride);
  // The next bytes lie beyond the caller's element: untouched.
  EXPECT_EQ(old.bytes.size(), 2u * old.stride);

  out.nMaxCount = 0;
  search.GetSearchResult(&out);
  EXPECT_EQ(out.nRetCount, 0);
  out.nMaxCount = -4;
  out.nRetCount = 9;
  search.GetSearchResult(&out);
  EXPECT_EQ(out.nRetCount, 0);

  CReqCascadeGetSuperiorList superior;
  ASSERT_EQ(Read(superior, R"({"result":true,"params":{"devices":[{"SerialNo":"s"}]}})"), 0u);
  NET_REMOTE_DEVICE devices[2] = {};
  devices[0].dwSize = devices[1].dwSize = sizeof(NET_REMOTE_DEVICE);
  NET_OUT_CASCADE_GET_SUPERIOR_LIST list{sizeof list, devices, -3, 5};
  superior.GetSuperiorList(&list);
  EXPECT_EQ(list.nRetCount, -3);
  list.nMaxCount = 2;
  superior.GetSuperiorList(&list);
  EXPECT_EQ(list.nRetCount, 1);
  EXPECT_STREQ(devices[0].szSerialNo, "s");
  list.pstuDevices = nullptr;
  list.nRetCount = 77;
  superior.GetSuperiorList(&list);
  EXPECT_EQ(list.nRetCount, 77);

  CReqCascadeGetMatrixTree tree;
  ASSERT_EQ(Read(tree, kTree), 0u);
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
  inputs[0].dwSize = inputs[1].dwSize = sizeof(NET_REMOTE_VIDEO_INPUT);
  NET_CASCADE_TREE_NODE nodes[3] = {};
  for (NET_CASCADE_TREE_NODE& n : nodes) {
    n.dwSize = sizeof n;
    n.stuDevice.dwSize = sizeof n.stuDevice;
  }
  nodes[2].stuDevice.pstuVideoInputs = inputs.data();
  nodes[2].stuDevice.nMaxVideoInputs = 2;
  NET_OUT_CASCADE_GET_TREE treeOut{sizeof treeOut, nodes, 3, 0};
  tree.GetMatrixTree(&treeOut);
  EXPECT_EQ(treeOut.nRetCount, 3);
  EXPECT_STREQ(nodes[1].szPath, ".A.B");
  EXPECT_EQ(nodes[2].nLevel, 2);
  EXPECT_EQ(nodes[2].stuDevice.nRetVideoInputs, 1);
  EXPECT_STREQ(inputs[0].szName, "c0");
}

TEST(Cascade, VersionedCopiesFollowNestedSizes) {
  NET_CASCADE_TREE_NODE s{};
  s.dwSize = sizeof s;
  s.nLevel = 4;
  std::memset(s.szPath, 'p', sizeof s.szPath);
  s.stuDevice.dwSize = sizeof s.stuDevice;
  s.stuDevice.nPort = 80;
  NET_CASCADE_TREE_NODE d{};
  d.dwSize = sizeof d;
  d.stuDevice.dwSize = sizeof d.stuDevice;
  SizedCopyCascadeTreeNode(&s, &d);
  EXPECT_EQ(d.nLevel, 4);
  EXPECT_EQ(std::string(d.szPath), std::string(259, 'p'));
  EXPECT_EQ(d.stuDevice.nPort, 80);
  NET_CASCADE_TREE_NODE shortNode{};
  shortNode.dwSize = offsetof(NET_CASCADE_TREE_NODE, stuDevice) + 100;  // the device does not fit
  shortNode.stuDevice.dwSize = sizeof shortNode.stuDevice;
  SizedCopyCascadeTreeNode(&s, &shortNode);
  EXPECT_EQ(shortNode.nLevel, 4);
  EXPECT_EQ(shortNode.stuDevice.nPort, 0);

  NET_IN_CASCADE_SEARCH si{};
  si.dwSize = sizeof si;
  si.pszDeviceSerialNo = "sn";
  si.stuCondition.dwSize = sizeof si.stuCondition;
  si.stuCondition.pszSerialNo = "x";
  NET_IN_CASCADE_SEARCH di{};
  di.dwSize = sizeof di;
  SizedCopyCascadeSearchIn(&si, &di);
  EXPECT_EQ(di.pszDeviceSerialNo, si.pszDeviceSerialNo);
  EXPECT_EQ(di.stuCondition.pszSerialNo, nullptr);  // the destination's condition has dwSize 0
  di.stuCondition.dwSize = sizeof di.stuCondition;
  SizedCopyCascadeSearchIn(&si, &di);
  EXPECT_EQ(di.stuCondition.pszSerialNo, si.stuCondition.pszSerialNo);

  NET_IN_CASCADE_GET_TREE st{sizeof st, "a", 3}, dt{sizeof dt, nullptr, 0};
  SizedCopyCascadeTreeIn(&st, &dt);
  EXPECT_EQ(dt.nLevel, 3);
  NET_OUT_CASCADE_SEARCH so{sizeof so, nullptr, 5, 6}, dout{sizeof dout, nullptr, 0, 0};
  SizedCopyCascadeListOut(&so, &dout);
  EXPECT_EQ(dout.nMaxCount, 5);
}

}  // namespace
