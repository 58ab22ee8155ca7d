// The access-control, identity-card, tag, card-comparison, shooting-score
// and feature records the event list fills itself: their enumerations and
// defaults, cut texts and lists, the entry's own channel, and the compare
// record's blocks (dropped with the event when they cannot be had).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EventTestKit.h"
#include "FramedFillersKit.h"
#include "LogCapture.h"
#include "protocol/events/AccessControlEvent.h"
#include "protocol/events/DetectionSceneEvents.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/IdentityFeatureEvents.h"
#include "protocol/events/TrafficViolationParsers.h"

namespace {

using evtest::FramedEvents;

std::string Texts(const std::string& stem, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += std::string(i ? "," : "") + "\"" + stem + std::to_string(i) + "\"";
  return out;
}

TEST_F(FramedEvents, AccessControlEnumerationsDefaultsAndTexts) {
  const std::string classNumber(100, 'c');
  auto events = Parse(R"([{"Code":"AccessControl","Index":5,"Data":{"Method":8,"CardType":19,"Type":"exit",
        "ObjectProperties":{"HatInfo":{"HatColor":"Transparent","HatType":2}},"SnapURL":"http://x/1.jpg",
        "Mask":2,"FaceCheck":1,"ClassNumber":")" + classNumber + R"(","Password":"1234","CardNo":"C-9",
        "CompanionCards":[)" + Texts("card", 8) + R"(],"CompanionNames":[)" + Texts("name", 13) + R"(],
        "ManTemperatureInfo":{"CurrentTemperature":36.5,"TemperatureUnit":5},"UserType":3,
        "CustomWorkerInfo":{"Sex":"Female","ProjName":"tower"},"QRCodeState":"Not Cleared",
        "QRCodeValidTo":"2030-01-31 10:11:12","TestResult":{"ESDResult":9,"HandValue":4},
        "VaccineInfo":{"VaccinateDate":[)" + Texts("d", 10) + R"(]},"TravelInfo":{"TravelCodeColor":"Orange"},
        "ImageInfo":[{"Offset":3,"BoundingBox":[1,2,3,4]},{"Type":2}]}},
      {"Code":"AccessControl","Data":{"Method":10,"CardType":9,"Status":0,"ObjectProperties":{"HatInfo":{"HatColor":"White"}},
        "Numbers":3,"SnapURL":"u","Mask":0,"FaceCheck":7,"LiftCaller":4}},
      {"Code":"AccessControl","Data":{"Method":20,"Status":5,"ObjectProperties":{"HatInfo":{"HatColor":"Mauve"}}}}])",
                      R"("Resolution":[1,1],)");
  ASSERT_EQ(events.size(), 3u);
  const auto& a = As<DEV_EVENT_ACCESS_CONTROL_INFO>(events[0]);
  EXPECT_EQ(a.nChannelID, 5);  // the entry's "Index", not the reply's channel
  EXPECT_EQ(a.emOpenMethod, 10);
  EXPECT_EQ(a.emCardType, 19);
  EXPECT_EQ(a.emEventType, 2);
  EXPECT_EQ(a.bStatus, 1);
  EXPECT_EQ(a.emHatColor, -1);
  EXPECT_EQ(a.nHatType, 2);
  EXPECT_EQ(a.nNumbers, 1);
  EXPECT_EQ(a.emMask, 3);
  EXPECT_EQ(a.emFaceCheck, 1);
  EXPECT_EQ(std::string(a.szClassNumber), std::string(31, 'c'));
  EXPECT_EQ(std::string(a.szClassNumberEx), classNumber);
  EXPECT_EQ(a.bClassNumberEx, 1);
  EXPECT_STREQ(a.szPwd, "1234");
  EXPECT_STREQ(a.szCardNo, "C-9");
  EXPECT_EQ(a.nCompanionCardNum, 6);
  EXPECT_EQ(a.nCompanionNum, 12);
  EXPECT_STREQ(a.stuCompanions[7].szCardNo, "card7");
  EXPECT_STREQ(a.stuCompanions[8].szCardNo, "");
  EXPECT_STREQ(a.stuCompanions[11].szName, "name11");
  EXPECT_EQ(a.bManTemperature, 1);
  EXPECT_FLOAT_EQ(a.fCurrentTemperature, 36.5f);
  EXPECT_EQ(a.emTemperatureUnit, -1);
  EXPECT_EQ(a.emUserType, 3);
  EXPECT_EQ(a.emWorkerSex, 2);
  EXPECT_STREQ(a.szProjName, "tower");
  EXPECT_EQ(a.emQRCodeState, 2);
  EXPECT_EQ(a.stuQRCodeValidTo.day, 31);
  EXPECT_EQ(a.emESDResult, -1);
  EXPECT_EQ(a.nHandValue, 4u);
  EXPECT_EQ(a.nVaccinateDateNum, 8);
  EXPECT_EQ(a.emTravelCodeColor, 4);
  EXPECT_EQ(a.emReadCardState, -1);
  ASSERT_EQ(a.nImageInfoNum, 2);
  EXPECT_EQ(a.stuImageInfo[0].nType, -1);
  EXPECT_EQ(a.stuImageInfo[0].stuBoundingBox.v[3], 4);
  EXPECT_EQ(a.stuImageInfo[1].nType, 2);
  EXPECT_EQ(a.byRepeat, 2);
  EXPECT_EQ(a.dwSnapFlags, 0x10u);
  EXPECT_EQ(a.stuGroupInfo.nGroupID, 9u);
  const auto& b = As<DEV_EVENT_ACCESS_CONTROL_INFO>(events[1]);
  EXPECT_EQ(b.nChannelID, 3);
  EXPECT_EQ(b.emOpenMethod, 0);
  EXPECT_EQ(b.emCardType, -1);
  EXPECT_EQ(b.bStatus, 0);
  EXPECT_EQ(b.emHatColor, 1);
  EXPECT_EQ(b.nNumbers, 3);
  EXPECT_EQ(b.emMask, 0);
  EXPECT_EQ(b.emFaceCheck, 2);
  EXPECT_EQ(b.emLiftCaller, 0);
  EXPECT_EQ(b.emUserType, -1);
  const auto& c = As<DEV_EVENT_ACCESS_CONTROL_INFO>(events[2]);
  EXPECT_EQ(c.emOpenMethod, 21);
  EXPECT_EQ(c.bStatus, 1);
  EXPECT_EQ(c.emHatColor, 0);
  EXPECT_EQ(c.emCardType, -1);  // absent
  EXPECT_EQ(c.emFaceCheck, 2);  // absent
}

TEST_F(FramedEvents, IdentityCardTagAndRfidRecords) {
  const std::string name(200, 'n');
  auto events = Parse(R"([{"Code":"GenerateGraphDetection","Data":{"GroupID":3}},{"Code":"CitizenIDCard","Data":{"End":"Endless","Sex":9,"GroupID":4,"Citizen":"Ann",
        "Birth":"1990-05-06","PTS":12.9}},
      {"Code":"CitizenIDCard","Data":{"End":"2030-01-31","Sex":"9","Address":7}},
      {"Code":"TrafficEleTagInfo","Action":"Start","Data":{"Name":")" + name + R"(","LinkChannel":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18],"RFIDEleTagInfo":{"PlateNumber":"P-1"}}},
      {"Code":"RFIDInfo","Action":"Stop","Data":{"RFID":["tag-1"]}},{"Code":"GenerateGraphDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 6u);
  const auto& card = As<DEV_EVENT_CITIZEN_ID_CARD_INFO>(events[1]);
  EXPECT_EQ(card.bEndless, 1);
  EXPECT_EQ(card.stuEnd.year, 0);
  EXPECT_EQ(card.emSex, 3);
  EXPECT_EQ(card.nGroupID, 4);
  EXPECT_EQ(card.nPTS, 12);
  EXPECT_STREQ(card.szCitizen, "Ann");
  EXPECT_EQ(card.stuBirth.month, 5);
  const auto& dated = As<DEV_EVENT_CITIZEN_ID_CARD_INFO>(events[2]);
  EXPECT_EQ(dated.bEndless, 0);
  EXPECT_EQ(dated.stuEnd.year, 2030);
  EXPECT_EQ(dated.stuEnd.month, 1);
  EXPECT_EQ(dated.stuEnd.day, 31);
  EXPECT_EQ(dated.emSex, 0);  // a text is no sex number
  EXPECT_STREQ(dated.szAddress, "");
  const auto& tag = As<DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO>(events[3]);
  EXPECT_EQ(std::string(tag.szName), std::string(126, 'n'));
  EXPECT_EQ(tag.nLinkChannelNum, 16);
  EXPECT_EQ(tag.nLinkChannels[15], 16);
  EXPECT_EQ(tag.nAction, 1);
  EXPECT_STREQ(tag.stuEleTag.plateNumber, "P-1");
  const auto& rfid = As<DEV_EVENT_RFID_INFO>(events[4]);
  EXPECT_EQ(rfid.bNotStart, 1);
  EXPECT_EQ(rfid.nRFIDNum, 1);
  EXPECT_EQ(rfid.stuHead.nChannelID, 3);
  // The card's group keys are its own: the list's group stays the 3 read before it.
  EXPECT_EQ(As<DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO>(events[5]).stuGroupInfo.nGroupID, 3u);
}

TEST_F(FramedEvents, CardPictureCompareFillsItsBlocks) {
  auto events = Parse(R"([{"Code":"CitizenPictureCompare","Data":{"ImageInfo":[{"Offset":1}],
        "ImageInfoEx":[{"Type":1,"Width":70000},{"Type":5}],"Mask":3,"CardNoArray":[)" + Texts("n", 7) + R"(],
        "Fingerprint":[)" + Texts("f", 9) + R"(],"CardTypeArray":[0,1,2,3,4,5],"CardType":2,"Similarity":300,
        "Extension":{"EventLongID":"L"},"OilMass":2.5}},
      {"Code":"CitizenPictureCompare","Data":{"ImageInfo":[{"Offset":1},{"Offset":2,"Width":640}],"Mask":2}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& c = As<DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO>(events[0]);
  EXPECT_EQ(c.stuCardImage.nOffset, 0u);  // one element: neither image
  EXPECT_EQ(c.emOpenMethod, 1);
  EXPECT_EQ(c.emMask, 0);
  EXPECT_EQ(c.stuImageInfoEx[0].nType, 1);
  EXPECT_EQ(c.stuImageInfoEx[0].wWidth, 70000 & 0xFFFF);
  EXPECT_EQ(c.stuImageInfoEx[1].nType, -1);
  ASSERT_NE(c.pstuCardNoArray, nullptr);
  EXPECT_EQ(c.pstuCardNoArray->nCount, 5);
  EXPECT_STREQ(c.pstuCardNoArray->szCardNo[4], "n4");
  ASSERT_NE(c.pstuFingerPrint, nullptr);
  EXPECT_EQ(c.pstuFingerPrint->nCount, 8);
  EXPECT_EQ(c.nCardTypeNum, 5);
  EXPECT_EQ(c.emCardTypes[4], 5);
  EXPECT_EQ(c.emCardType, 3);
  EXPECT_EQ(c.bySimilarity, 300 & 0xFF);
  EXPECT_STREQ(c.szEventLongID, "L");
  EXPECT_EQ(c.dOilMass, 2.5);
  const auto& d = As<DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO>(events[1]);
  EXPECT_EQ(d.stuFaceImage.nOffset, 2u);
  EXPECT_EQ(d.stuFaceImage.wWidth, 640);
  EXPECT_EQ(d.emMask, 3);
}

// Codes kept one above the device's: the step wraps at the 32-bit ends
// (two's complement, never a signed overflow that the sanitizer reports).
TEST_F(FramedEvents, CodesOneAboveTheDevicesWrapAtThe32BitEnds)
{
    const struct
    {
        const char* code;
        const char* member;
        int32_t (*field)(const void* record);
    } kRows[] = {
        {"CitizenPictureCompare", "Method",
         [](const void* r) { return static_cast<const DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO*>(r)->emOpenMethod; }},
        {"CitizenPictureCompare", "CardType",
         [](const void* r) { return static_cast<const DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO*>(r)->emCardType; }},
        {"TrafficVideoAnalysePreSnap", "ParkingSpaceStatus",
         [](const void* r) {
             return static_cast<const DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO*>(r)->emParkingSpaceStatus;
         }},
        {"TrafficVideoAnalysePreSnap", "CurrentParkingSpaceStatus",
         [](const void* r) {
             return static_cast<const DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO*>(r)->emCurrentParkingSpaceStatus;
         }},
    };
    const struct
    {
        const char* text;
        int32_t field;
    } kValues[] = {{"2147483647", INT32_MIN}, {"2147483646", INT32_MAX}, {"-2147483648", INT32_MIN + 1}, {"-1", 0}};
    for (const auto& row : kRows) {
        for (const auto& v : kValues) {
            const std::string list =
                std::string(R"([{"Code":")") + row.code + R"(","Data":{")" + row.member + "\":" + v.text + "}}]";
            SCOPED_TRACE(list);
            const auto events = Parse(list); // the list keeps the events before it
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(row.field(events.back()->pRecord), v.field);
        }
    }
    const auto events =
        Parse(R"([{"Code":"CitizenPictureCompare","Data":{"CardTypeArray":[2147483647,-2147483648]}}])");
    ASSERT_FALSE(events.empty());
    const auto& c = As<DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO>(events.back());
    EXPECT_EQ(c.emCardTypes[0], INT32_MIN);
    EXPECT_EQ(c.emCardTypes[1], INT32_MIN + 1);
}

TEST_F(FramedEvents, ACompareBlockThatCannotBeHadDropsTheEvent) {
  const std::string text = evtest::Notification(R"([{"Code":"CitizenPictureCompare","Data":{}},
      {"Code":"CitizenPictureCompare","Data":{}}])");
  // Allocations: the transfer record, then per event the entry, the record
  // and its two blocks. Failing the first event's card block or fingerprint
  // block drops that event only.
  // Each drop says so in the library's log, at its own source line.
  for (const auto& c : {std::make_pair(4, ":17484"), std::make_pair(5, ":17551")}) {
    const int failing = c.first;
    tamblixtest::LogCapture log;
    ASSERT_TRUE(log.Open());
    CReqRealPicture r;
    r.operationCode = kEventReplySubType;
    {
      tamblix::HeapBlockHook local;
      local.FailNth(failing);
      EXPECT_EQ(r.Deserialize(text.c_str(), 0), 1);
    }
    EXPECT_EQ(r.GetEventList().size(), 1u) << failing;
    const std::string logged = log.Text();
    const size_t at = logged.find("The pstuFingerPrint doesn't exit");
    ASSERT_NE(at, std::string::npos) << logged;
    EXPECT_NE(logged.rfind(c.second, at), std::string::npos) << logged;
    for (EventListEntry* e : r.GetEventList()) {
      CReqRealPicture::ReleaseEventRecord(e);
      tamblix::FreeBlock(e);
    }
    r.GetEventList().clear();
  }
}

TEST_F(FramedEvents, ShootingScoreAndFeatureRecords) {
  std::string holes;
  for (int i = 0; i < 12; ++i) holes += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + R"(,"Score":9})";
  auto events = Parse(R"([{"Code":"ShootingScoreRecognition","Action":"Start","Data":{"DetectRegion":[100,200],
        "BulletHoles":[)" + holes + R"(]}},
      {"Code":"PersonFeature","Data":{"Emotion":"Smile","Age":300,"Sex":"Female","Hat":1,
        "UpperBodyColor":[1,2,3,4],"Image":{"FilePath":"/i.jpg","Width":64}}},
      {"Code":"PersonFeature","Data":{"Emotion":"smile"}},
      {"Code":"NonMotorFeature","Data":{"PlateNumber":"NM-1","Sex":"Male","Name":"rider"}}])",
                      R"("FilePath":"/p.jpg",)");
  ASSERT_EQ(events.size(), 4u);
  const auto& shot = As<DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO>(events[0]);
  EXPECT_EQ(shot.nBulletHoleNum, 10);
  EXPECT_EQ(shot.stuBulletHoles[9].nObjectID, 9u);
  EXPECT_EQ(shot.stuBulletHoles[9].nScore, 9);
  EXPECT_EQ(shot.stuDetectPoint.x, 100);
  EXPECT_EQ(shot.stuDetectPoint.y, 200);
  EXPECT_EQ(shot.bEventAction, 1);
  EXPECT_EQ(shot.byRepeat, 2);
  const auto& person = As<DEV_EVENT_PERSON_FEATURE_INFO>(events[1]);
  EXPECT_EQ(person.stuFeature.emEmotion, 2);
  EXPECT_EQ(person.stuFeature.byAge, 44);
  EXPECT_EQ(person.stuFeature.emSex, 2);
  EXPECT_EQ(person.stuFeature.byHat, 1);
  EXPECT_EQ(person.stuFeature.stuUpperBodyColor.v[3], 4);
  EXPECT_STREQ(person.stuFeature.szImageFilePath, "/i.jpg");
  EXPECT_EQ(person.stuFeature.nImageWidth, 64);
  EXPECT_EQ(person.stuFeature.nRepeat, 258);
  EXPECT_STREQ(person.szFilePath, "/p.jpg");
  EXPECT_EQ(As<DEV_EVENT_PERSON_FEATURE_INFO>(events[2]).stuFeature.emEmotion, 0);
  const auto& rider = As<DEV_EVENT_NON_MOTOR_FEATURE_INFO>(events[3]);
  EXPECT_STREQ(rider.szPlateNumber, "NM-1");
  EXPECT_EQ(evtest::At<int32_t>(&rider, 524), 1);  // the rider's sex, after the plate
  EXPECT_STREQ(rider.szName, "rider");
}

}  // namespace
