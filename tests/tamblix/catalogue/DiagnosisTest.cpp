// The video diagnosis request: texts of its methods, attach notifications
// that become queued events, found results in the caller's records, and the
// result parsers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"

using namespace catalogue;

namespace {

std::string TextOf(int32_t type, void* param = nullptr) {
  CReqVideoDiagnosis r;
  const int32_t ids[3] = {7, 3, 9};
  r.SetSessionIdObject(ids);
  r.operationCode = type;
  r.pParam = param;
  r.serviceObject = 11;
  r.nProc = 12;
  r.nToken = 13;
  return Kept(r);
}

TEST(VideoDiagnosis, RequestTexts) {
  EXPECT_EQ(TextOf(VIDEODIAGNOSIS_ATTACH),
            "{\"id\":3,\"method\":\"videoDiagnosisServer.attach\",\"object\":9,\"params\":{\"object\":11,\"proc\":12},"
            "\"session\":7}\n");
  EXPECT_EQ(TextOf(VIDEODIAGNOSIS_MANAGER_DETACH),
            "{\"id\":3,\"method\":\"videoDiagnosisServerManager.detach\",\"object\":9,\"params\":{\"object\":11,"
            "\"proc\":12},\"session\":7}\n");
  EXPECT_EQ(TextOf(VIDEODIAGNOSIS_STOP_FIND),
            "{\"id\":3,\"method\":\"videoDiagnosisServer.stopFind\",\"object\":9,\"params\":{\"token\":13},"
            "\"session\":7}\n");
  EXPECT_EQ(TextOf(VIDEODIAGNOSIS_DO_FIND),
            "{\"id\":3,\"method\":\"videoDiagnosisServer.doFind\",\"object\":9,\"params\":{\"token\":13},"
            "\"session\":7}\n");
  NET_IN_DO_FIND_VIDEODIAGNOSIS fetch{{}, 10, -1};
  EXPECT_EQ(Text(J(TextOf(VIDEODIAGNOSIS_MANAGER_DO_FIND, &fetch))["params"]),
            "{\"beginNumber\":-1,\"count\":10,\"token\":13}");
  EXPECT_EQ(TextOf(0), "{\"id\":3,\"object\":9,\"params\":null,\"session\":7}\n");
  EXPECT_EQ(TextOf(VIDEODIAGNOSIS_START_FIND),
            "{\"id\":3,\"method\":\"videoDiagnosisServer.startFind\",\"object\":9,\"params\":{\"condition\":null},"
            "\"session\":7}\n");

  const NET_DIAGNOSIS_DETECTION_TYPE detections[] = {{0, "VideoBlurDetection", 0}, {0, nullptr, 0}, {0, "x", 0}};
  NET_IN_START_FIND_VIDEODIAGNOSIS in{};
  in.pszDevice = "dev";
  in.stuStartTime = {2024, 1, 2, 3, 4, 5};
  in.stuEndTime = {-1, 12, 31, 23, 59, 59};
  in.nVideoChannel = -2;
  in.nDetectionNum = 3;
  in.pstuDetections = detections;
  std::strcpy(in.szProject, "p");
  in.nCollectivityStateNum = 5;
  in.emCollectivityStates[0] = 1;
  in.emCollectivityStates[1] = 7;
  EXPECT_EQ(Text(J(TextOf(VIDEODIAGNOSIS_MANAGER_START_FIND, &in))["params"]["condition"]),
            "{\"CollectivityState\":[\"Failed\",\"\"],\"Detection\":[\"VideoBlurDetection\"],\"Device\":\"dev\","
            "\"EndTime\":\"-0001-12-31 23:59:59\",\"Project\":\"p\",\"StartTime\":\"2024-01-02 03:04:05\","
            "\"VideoChannel\":-2}");
  in.pszDevice = nullptr;
  in.nDetectionNum = 0;
  in.nCollectivityStateNum = -1;  // read unsigned: two
  const Json::Value c = J(TextOf(VIDEODIAGNOSIS_START_FIND, &in))["params"]["condition"];
  EXPECT_TRUE(c["Device"].isNull() && c.isMember("Device"));
  EXPECT_TRUE(c["Detection"].isNull() && c.isMember("Detection"));
  EXPECT_EQ(c["CollectivityState"].size(), 2u);
  in.nDetectionNum = -1;
  in.nCollectivityStateNum = 0;
  const Json::Value n = J(TextOf(VIDEODIAGNOSIS_START_FIND, &in))["params"]["condition"];
  EXPECT_FALSE(n.isMember("Detection") || n.isMember("CollectivityState"));
}

const char* const kNotification = R"({"params":{"result":{"Channel":2,"Project":"P","Task":"T","Profile":"F",
  "Device":"D","StartTime":"2024-01-02 03:04:05","VideoStream":"extra1","ResultType":"realtime",
  "CollectivityState":"failed","FailedCause":"NoVideo","ResultAddress":"ftp://r","FrameRate":25.0,
  "FrameWidth":1920,"BackPicAddress":["a","b","c","d","e","f","g","h","i","j","k","l"],
  "Detail":{"VideoBlurDetection":{"Value":3,"State":"NORMAL","PicUrl":"u"},"PTZMoving":{"Up":"notmove","Down":"NotMove"},
    "Unknown":{"State":"Warning"},"SnowflakeDetection":{"State":"Abnormal"}}}}})";

TEST(VideoDiagnosis, NotificationsBecomeEvents) {
  CReqVideoDiagnosis r;
  r.classCode = VIDEODIAGNOSIS_CLASS;
  r.operationCode = VIDEODIAGNOSIS_ATTACH;
  EXPECT_EQ(Read(r, R"({"result":true})"), 1u);
  EXPECT_EQ(r.messageKind, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(Read(r, kNotification), 1u);
  EXPECT_EQ(r.messageKind, 1);
  std::list<EVENT_DATA*> events = r.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EVENT_DATA* e = events.front();
  EXPECT_EQ(e->nEventType, 290);
  EXPECT_EQ(e->nEventFlag, 1);
  const auto* result = static_cast<const NET_REAL_DIAGNOSIS_RESULT*>(e->pData);
  const NET_VIDEODIAGNOSIS_COMMON_INFO* c = result->pstuCommonInfo;
  EXPECT_EQ(c->nChannel, 2);
  EXPECT_STREQ(c->stuProjectName.pszText, "P");
  EXPECT_EQ(c->stuProjectName.nTextSize, 2);
  EXPECT_STREQ(c->stuDeviceName.pszText, "D");
  EXPECT_EQ(c->stuStartTime.second, 5);
  EXPECT_EQ(c->emVideoStream, 2);
  EXPECT_EQ(c->emResultType, 1);
  EXPECT_EQ(c->bCollectivityState, 0);
  EXPECT_EQ(c->emFailedCause, 4);
  EXPECT_STREQ(c->szFailedCause, "NoVideo");
  EXPECT_STREQ(c->szResultAddressEx, "ftp://r");
  EXPECT_EQ(c->nFrameRate, 0);  // 25.0 is no integer
  EXPECT_EQ(c->nFrameWidth, 1920);
  EXPECT_EQ(c->nBackPicAddressNum, 8);
  ASSERT_EQ(result->nDetailNum, 4);
  // Room for the largest detail behind each header; the headers follow one
  // another by what each detail filled.
  EXPECT_EQ(result->nDetailBufferSize, 4 * 540);
  // Headers in the byte order of the names, each followed by its detail.
  const auto* p = static_cast<const unsigned char*>(result->pDetailBuffer);
  const auto* ptz = reinterpret_cast<const NET_DIAGNOSIS_DETAIL_HEADER*>(p);
  EXPECT_STREQ(ptz->szDetailType, "PTZMoving");
  EXPECT_EQ(ptz->nDetailSize, 28);
  const auto* moving = reinterpret_cast<const NET_DIAGNOSIS_DETAIL_PTZ_MOVING*>(p + 268);
  EXPECT_EQ(moving->emUp, 0);
  EXPECT_EQ(moving->emDown, 3);
  p += 268 + 28;
  const auto* snow = reinterpret_cast<const NET_DIAGNOSIS_DETAIL_HEADER*>(p);
  EXPECT_STREQ(snow->szDetailType, "SnowflakeDetection");
  EXPECT_EQ(reinterpret_cast<const NET_DIAGNOSIS_DETAIL_PICTURE*>(p + 268)->emState, 3);
  p += 268 + 272;
  const auto* unknown = reinterpret_cast<const NET_DIAGNOSIS_DETAIL_HEADER*>(p);
  EXPECT_STREQ(unknown->szDetailType, "Unknown");
  EXPECT_EQ(unknown->nDetailSize, 0);
  p += 268;
  const auto* blur = reinterpret_cast<const NET_DIAGNOSIS_DETAIL_PICTURE*>(p + 268);
  EXPECT_EQ(blur->nValue, 3);
  EXPECT_EQ(blur->emState, 1);
  EXPECT_STREQ(blur->szPicUrl, "u");
  for (EVENT_DATA* event : events) r.DeleteEventData(event);

  EXPECT_EQ(Read(r, R"({"params":{"result":{"Detail":{}}}})"), 1u);
  events = r.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  const auto* empty = static_cast<const NET_REAL_DIAGNOSIS_RESULT*>(events.front()->pData);
  EXPECT_EQ(empty->nDetailNum, 0);
  EXPECT_EQ(empty->pDetailBuffer, nullptr);
  EXPECT_EQ(empty->pstuCommonInfo->emFailedCause, 12);
  EXPECT_EQ(empty->pstuCommonInfo->stuProjectName.nTextSize, 1);
  for (EVENT_DATA* event : events) r.DeleteEventData(event);
  EXPECT_EQ(Read(r, kNotJson), 0u);
  EXPECT_EQ(Read(r, kNotification), 1u);  // queued: the object's end frees it (LSan)
}

TEST(VideoDiagnosis, NotificationAllocationFailures) {
  for (int64_t nth = 1; nth <= 8; ++nth) {
    SCOPED_TRACE(nth);
    tamblix::HeapBlockHook hook;
    {
      CReqVideoDiagnosis r;
      r.operationCode = VIDEODIAGNOSIS_ATTACH;
      hook.FailNth(nth);
      EXPECT_EQ(Read(r, kNotification), 1u);
      EXPECT_EQ(r.messageKind, 1);
      std::list<EVENT_DATA*> events = r.TakeEvents();
      EXPECT_LE(events.size(), 1u);
      if (nth <= 3) {  // the event, the result or the common part
        EXPECT_TRUE(events.empty());
      }
      if (nth == 8) {  // the detail buffer: queued without it
        ASSERT_EQ(events.size(), 1u);
        const auto* result = static_cast<const NET_REAL_DIAGNOSIS_RESULT*>(events.front()->pData);
        EXPECT_EQ(result->pDetailBuffer, nullptr);
        EXPECT_EQ(result->nDetailNum, 4);  // the counts stay; readers look at the pointer
        EXPECT_EQ(result->nDetailBufferSize, 4 * 540);
      }
      for (EVENT_DATA* e : events) r.DeleteEventData(e);
    }
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
}

TEST(VideoDiagnosis, Replies) {
  CReqVideoDiagnosis r;
  r.operationCode = VIDEODIAGNOSIS_START_FIND;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"token":5,"totalCount":9}})"), 1u);
  EXPECT_EQ(r.nToken, 0u);  // nothing read without an output record
  EXPECT_EQ(r.messageKind, -1);
  NET_OUT_START_FIND_VIDEODIAGNOSIS start{};
  r.pParam = &start;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"token":5,"totalCount":9}})"), 1u);
  EXPECT_EQ(r.nToken, 5u);
  EXPECT_EQ(start.nTotalCount, 9u);
  EXPECT_EQ(r.messageKind, 0);
  r.operationCode = VIDEODIAGNOSIS_MANAGER_STOP_FIND;
  EXPECT_EQ(Read(r, R"({"result":false})"), 1u);
  EXPECT_EQ(r.result, 0);
  r.operationCode = VIDEODIAGNOSIS_DETACH;
  EXPECT_EQ(Read(r, R"({"result":true})"), 0u);
  r.operationCode = 0x123;
  EXPECT_EQ(Read(r, R"({"result":true})"), 0u);
  EXPECT_EQ(r.Deserialize(nullptr, 0), 0);

  // Found results into the caller's records.
  char project[4] = {};
  NET_VIDEODIAGNOSIS_COMMON_INFO common{};
  common.stuProjectName.pszText = project;
  common.stuProjectName.nTextSize = sizeof project;
  NET_DIAGNOSIS_DETAIL_STATE dither{};
  NET_DIAGNOSIS_DETAIL_PICTURE blur{};
  std::vector<NET_VIDEODIAGNOSIS_FIND_RESULT> results(4);
  for (auto& result : results) {
    result.pstuCommonInfo = &common;
    result.stuDetails[0].pDetail = &dither;
    result.stuDetails[9].pDetail = &blur;
  }
  NET_OUT_DO_FIND_VIDEODIAGNOSIS out{0, 2, 0, results.data()};
  r.operationCode = VIDEODIAGNOSIS_DO_FIND;
  r.pParam = &out;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"found":10,"results":[{"Project":"project","Detail":{
      "videoblurdetection":{"Value":5},"VideoBlurDetection":{"Value":6},"VideoDitherDetection":{"Duration":4}}},
      {"Detail":{"VideoDelay":{}}}]}})"),
            1u);
  EXPECT_EQ(out.nFoundCount, 2u);
  EXPECT_STREQ(project, "pro");
  EXPECT_EQ(results[0].stuDetails[9].bFilled, 1);
  EXPECT_EQ(blur.nValue, 6);
  EXPECT_EQ(results[0].stuDetails[0].bFilled, 1);
  EXPECT_EQ(dither.nDuration, 4);
  EXPECT_EQ(dither.dwSize, 16u);
  EXPECT_EQ(results[1].stuDetails[9].bFilled, 0);
  EXPECT_EQ(results[0].stuDetails[1].bFilled, 0);  // no record lent
  out.nFoundCount = 7;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{}})"), 1u);  // no "found": nothing changes
  EXPECT_EQ(out.nFoundCount, 7u);
}

TEST(VideoDiagnosis, Parsers) {
  int32_t state = 9;
  EXPECT_EQ(DiagnosisStateFromName("warning", &state), 1);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(DiagnosisStateFromName("odd", &state), 0);
  EXPECT_EQ(state, 0);
  state = 9;
  EXPECT_EQ(DiagnosisStateFromName(nullptr, &state), 0);
  EXPECT_EQ(state, 9);
  EXPECT_EQ(GetMaxDiagnosisDetailSize(), 272);

  NET_VIDEODIAGNOSIS_COMMON_INFO c{};
  EXPECT_EQ(ParseDiagnosisCommonInfo(Json::Value(), &c, true), 0);
  EXPECT_EQ(ParseDiagnosisCommonInfo(J(R"({"CollectivityState":"SUCCESSED","FailedCause":"NoVideo",
      "Project":")" + std::string(300, 'p') + R"("})"),
                                     &c, true),
            1);
  EXPECT_EQ(c.bCollectivityState, 1);
  EXPECT_EQ(c.emFailedCause, 0);
  EXPECT_EQ(c.stuProjectName.nTextSize, 260);
  EXPECT_EQ(std::string(c.stuProjectName.pszText), std::string(259, 'p'));
  EXPECT_EQ(c.dwSize, sizeof c);
  for (NET_TEXT_BUFFER* b : {&c.stuProjectName, &c.stuTaskName, &c.stuProfileName, &c.stuDeviceName})
    FreeTextBuffer(b);

  NET_DIAGNOSIS_DETAIL_FROZEN frozen{};
  EXPECT_EQ(ParseDiagnosisDetail("VideoFrozenDetection", J(R"({"VideoFrozenDetection":{"State":"Warning",
      "Duration":3,"Value":9}})"),
                                 &frozen),
            1);
  EXPECT_EQ(frozen.dwSize, 12u);
  EXPECT_EQ(frozen.emState, 2);
  EXPECT_EQ(frozen.nDuration, 3);
  NET_DIAGNOSIS_DETAIL_STREAM delay{}, availability{};
  const Json::Value streams = J(R"({"VideoDelay":{"Signal":1},"VideoAvailability":{"IFrame":2}})");
  EXPECT_EQ(ParseDiagnosisDetail("VideoDelay", streams, &delay), 1);
  EXPECT_EQ(ParseDiagnosisDetail("VideoAvailability", streams, &availability), 1);
  EXPECT_EQ(delay.nSignal, 1);
  EXPECT_EQ(availability.nIFrame, 2);
  NET_DIAGNOSIS_DETAIL_ALGORITHM algorithm{};
  EXPECT_EQ(ParseDiagnosisDetail("VideoAlgorithmType", J(R"({"VideoAlgorithmType":{"FaceAlgorithm":true,
      "PlateNumAlgorithmValue":7}})"),
                                 &algorithm),
            1);
  EXPECT_EQ(algorithm.bFaceAlgorithm, 1);
  EXPECT_EQ(algorithm.nPlateNumAlgorithmValue, 7);
  EXPECT_EQ(algorithm.dwSize, 36u);
  EXPECT_EQ(ParseDiagnosisDetail("Nothing", J(R"({"Nothing":{}})"), &algorithm), 0);
  EXPECT_EQ(ParseDiagnosisDetail("VideoDelay", J("{}"), &delay), 0);
  EXPECT_EQ(ParseDiagnosisDetail("VideoDelay", streams, nullptr), 0);
}

}  // namespace
