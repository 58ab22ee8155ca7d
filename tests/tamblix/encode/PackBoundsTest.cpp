// Packs read no further than a record's arrays, whatever its counts say.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

namespace {
template <typename R>
std::unique_ptr<R> Zeroed() {
  auto r = std::make_unique<R>();
  std::memset(r.get(), 0, sizeof *r);
  return r;
}
}  // namespace

TEST(PackBounds, CountsPastTheArrays) {
  auto tour = Zeroed<tagCFG_MONITORTOUR_INFO>();
  tour->dwSize = sizeof *tour;
  for (auto& m : tour->stuMask) {
    m.dwSize = sizeof m;
    m.nSplitMode = 4;
    m.nWindowNum = 1000;
  }
  tour->nMaskNum = 1000;
  tour->nCollectionNum = 1000;
  Json::Value packed = ToJson(PackOne("MonitorTour", *tour));
  EXPECT_EQ(packed["Mask"]["Split4"].size(), 64u);
  EXPECT_EQ(packed["Collections"].size(), 64u);

  auto groups = Zeroed<tagCFG_MONITORWALLCOLLECTIONTOUR_INFO>();
  groups->nGroupNum = 1000;
  EXPECT_EQ(ToJson(PackOne("MonitorWallCollectionTour", *groups))["Group"].size(), 64u);

  auto lower = Zeroed<tagCFG_LOWERMATRIX_INFO>();
  lower->nMatrixNum = 1000;
  lower->stuMatrix[0].nOutputNum = 1000;
  lower->stuMatrix[0].stuOutputs[0].nInputNum = 1000;
  packed = ToJson(PackOne("LowerMatrix", *lower));
  EXPECT_EQ(packed.size(), 16u);
  EXPECT_EQ(packed[0].size(), 32u);
  EXPECT_EQ(packed[0][0]["In"].size(), 64u);

  auto compose = Zeroed<tagCFG_COMPOSECHANNEL_INFO>();
  compose->nChannelNum = 1000;
  EXPECT_EQ(ToJson(PackOne("ComposeChannel", *compose))["ChannelCombination"].size(), 256u);

  auto map = Zeroed<tagCFG_MONITORWALLCOLLECTIONMAP_INFO>();
  map->nMapNum = 1000;
  map->bArray = 1;
  for (auto& m : map->stuMaps) {
    m.nEntryNum = 1000;
    for (int e = 0; e < 32; ++e) std::snprintf(m.stuEntries[e].szName, 32, "e%02d", e);
  }
  packed = ToJson(PackOne("MonitorWallCollectionMap", *map));
  EXPECT_EQ(packed.size(), 16u);
  EXPECT_EQ(packed[0].size(), 32u);
  map->bArray = 0;
  EXPECT_EQ(ToJson(PackOne("MonitorWallCollectionMap", *map)).size(), 32u);

  auto spirit = Zeroed<tagCFG_AUDIOSPIRIT_INFO>();
  spirit->nOutNum = 1000;
  EXPECT_EQ(ToJson(PackOne("AudioSpirit", *spirit))["Linkage"]["LowerMatrix"]["Out"].size(), 32u);
}
