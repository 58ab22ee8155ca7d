// Access control: door requests, capture and result requests, the access-
// control manager's sub-controllers and the smart-home manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/AccessControl.h"
#include "protocol/catalogue/AccessControlManager.h"
#include "protocol/catalogue/SmartHome.h"

using namespace catalogue;

namespace {


// The expected texts are compared character for character, so they also fix the alphabetical key
// order, the absence of spaces and the newline that ends a whole request. Requests without input
// of their own send "params":null.
TEST(AccessControl, DoorRequestTexts) {
  const REQ_HEADER h = Header();
  // The channel comes from the constructor and lands in params, while id 3, object 9 and session 7
  // come from the header. That channel and id are both 3 here is a coincidence of the test data.
  CReqAccessControlInstance instance(3);
  instance.SetRequestInput(&h);
  EXPECT_EQ(Owned(instance),
            "{\"id\":3,\"method\":\"accessControl.factory.instance\",\"object\":9,\"params\":{\"Channel\":3},"
            "\"session\":7}\n");
  CReqAccessControlCloseDoor close;
  close.SetRequestInput(&h);
  EXPECT_EQ(Owned(close), "{\"id\":3,\"method\":\"accessControl.closeDoor\",\"object\":9,\"params\":null,\"session\":7}\n");
  CReqAccessControlCaps caps;
  EXPECT_EQ(Params(caps), "null");
  CReqAccessControlDestroy destroy;
  EXPECT_EQ(Params(destroy), "null");
  CReqAccessControlGetDoorStatus status;
  EXPECT_EQ(Params(status), "null");

  NET_IN_ACCESS_OPEN_DOOR open{};
  open.dwSize = sizeof open;
  open.nDoorIndex = 1;
  // The record holds GBK text and the request sends UTF-8: the two bytes B4 F3 are one character,
  // which is expected below as the three bytes E5 A4 A7.
  std::strcpy(open.szUserID, "u\xB4\xF3");
  // -1 keeps RemoteCheckCode out of the request. Zero cannot mean "not set" here, because the
  // second request below sends it as a real code.
  open.nRemoteCheckCode = -1;
  std::memset(open.szShortNumber, '7', sizeof open.szShortNumber);  // unterminated: read within the field
  EXPECT_EQ(Params(*With<CReqAccessControlOpenDoor>(open)),
            "{\"DoorIndex\":1,\"ShortNumber\":\"7777777777777777\",\"Type\":\"\",\"UserID\":\"u\xE5\xA4\xA7\"}");
  // Open type 3 has the name "Card"; the 0 of the first request was sent as an empty Type.
  // Direction 2 is sent, whereas the 0 before it left the key out.
  open.emOpenType = 3;
  open.nDirection = 2;
  open.nRemoteCheckCode = 0;
  open.szShortNumber[0] = '\0';
  EXPECT_EQ(Params(*With<CReqAccessControlOpenDoor>(open)),
            "{\"Direction\":2,\"DoorIndex\":1,\"RemoteCheckCode\":0,\"ShortNumber\":\"\",\"Type\":\"Card\","
            "\"UserID\":\"u\xE5\xA4\xA7\"}");
  // A direction of 3 is out of range and is left out like 0, instead of being sent or failing the
  // request.
  open.nDirection = 3;
  open.emOpenType = 5;
  EXPECT_EQ(J(Params(*With<CReqAccessControlOpenDoor>(open))).isMember("Direction"), false);

  // Mode 0 adds no member at all, so params stay null. Mode 7 has no name but still sends the key
  // with an empty text, so the two cases look different to the device.
  NET_IN_ACCESS_DOOR_WORK_MODE mode{12, 0, 0};
  EXPECT_EQ(Params(*With<CReqAccessControlSetDoorWorkMode>(mode)), "null");
  mode.emMode = 4;
  EXPECT_EQ(Params(*With<CReqAccessControlSetDoorWorkMode>(mode)), "{\"mode\":\"OpenDoorContinue\"}");
  mode.emMode = 7;
  EXPECT_EQ(Params(*With<CReqAccessControlSetDoorWorkMode>(mode)), "{\"mode\":\"\"}");

  NET_IN_ACCESS_RESET_PASSWORD reset{};
  std::strcpy(reset.szUser, "u");
  std::strcpy(reset.szNewPassword, "pw");
  reset.emType = 2;
  EXPECT_EQ(Params(*With<CReqAccessControlResetPassword>(reset)),
            "{\"newPassword\":\"pw\",\"type\":\"Alarm\",\"user\":\"u\"}");
  // A type without a name stops this request altogether, unlike the door mode above that falls
  // back to an empty text. The "<null>" expected here is not the JSON null that requests without
  // params send.
  reset.emType = 3;
  EXPECT_EQ(Params(*With<CReqAccessControlResetPassword>(reset)), "<null>");

  NET_IN_ACCESS_CALL_LIFT lift{};
  std::strcpy(lift.szSrcFloor, "1");
  std::strcpy(lift.szDestFloor, "9");
  // -1 leaves the lift command and action out. The user ID is set here but missing from the plain
  // request; the Ex request below sends it from the same record.
  lift.nCallLiftCmd = lift.nCallLiftAction = -1;
  std::strcpy(lift.szUserID, "me");
  EXPECT_EQ(Params(*With<CReqAccessControlCallLift>(lift)), "{\"DestFloor\":\"9\",\"SrcFloor\":\"1\"}");
  // The command is now sent, while the action is still -1 and stays out.
  lift.nCallLiftCmd = 2;
  EXPECT_EQ(Params(*With<CReqAccessControlCallLiftEx>(lift)),
            "{\"CallLiftCmd\":2,\"DestFloor\":\"9\",\"SrcFloor\":\"1\",\"UserID\":\"me\"}");
  // This input holds nothing but its own size of 4 bytes, so there is nothing to put into params.
  NET_IN_ACCESS_ASG_STATE asg{4};
  auto asgRequest = With<CReqGetASGState>(asg);
  EXPECT_EQ(Owned(*asgRequest),
            "{\"id\":3,\"method\":\"accessControl.getASGState\",\"object\":9,\"params\":null,\"session\":7}\n");
}

TEST(AccessControl, DoorReplies) {
  // A row gives a name, a request, the reply text, the expected return code and an optional check
  // of what was stored. For the instance request "result" carries the object number, so 0 is a
  // failure there. Most door requests fail on a reply without "result", but setting the work mode
  // accepts one. Door status words match in full but in either case: "OPEN" gives 1, "Opened"
  // gives 0. The status is stored even when the missing "result" makes the call fail, and a reply
  // without a status keeps the earlier value.
  RunReplies({
      {"instance", Make<CReqAccessControlInstance>(nullptr, 1), R"({"result":4})", 0,
       Check<CReqAccessControlInstance>([](auto& r) { EXPECT_EQ(r.object, 4u); })},
      {"instance 0", Make<CReqAccessControlInstance>(nullptr, 1), R"({"result":0})", kData, nullptr},
      {"instance not JSON", Make<CReqAccessControlInstance>(nullptr, 1), kNotJson, kData, nullptr},
      {"caps", Make<CReqAccessControlCaps>(), R"({"result":true,"params":{"caps":{"SupportCallLiftEx":true}}})", 0,
       Check<CReqAccessControlCaps>([](auto& r) { EXPECT_TRUE(r.GetSupportCallLiftEx()); })},
      {"caps without caps", Make<CReqAccessControlCaps>(), R"({"result":true,"params":{}})", kData, nullptr},
      {"caps refused", Make<CReqAccessControlCaps>(), kRefusedReply, kRefused, nullptr},
      {"open", Make<CReqAccessControlOpenDoor>(), R"({"result":true})", 0, nullptr},
      {"open without result", Make<CReqAccessControlOpenDoor>(), R"({})", kData, nullptr},
      {"open refused", Make<CReqAccessControlOpenDoor>(), kRefusedReply, kRefused, nullptr},
      {"close without result", Make<CReqAccessControlCloseDoor>(), R"({"params":null})", kData, nullptr},
      {"reset", Make<CReqAccessControlResetPassword>(), R"({"result":true})", 0, nullptr},
      {"lift refused", Make<CReqAccessControlCallLift>(), kRefusedReply, kRefused, nullptr},
      {"lift ex not JSON", Make<CReqAccessControlCallLiftEx>(), kNotJson, kData, nullptr},
      {"work mode accepts any reply", Make<CReqAccessControlSetDoorWorkMode>(), R"({"x":1})", 0, nullptr},
      {"door status any case", Make<CReqAccessControlGetDoorStatus>(),
       R"({"result":true,"params":{"Info":{"status":"OPEN"}}})", 0,
       Check<CReqAccessControlGetDoorStatus>([](auto& r) { EXPECT_EQ(r.GetDoorStatus()->emStatus, 1); })},
      {"door status break", Make<CReqAccessControlGetDoorStatus>(),
       R"({"result":true,"params":{"Info":{"status":"break"}}})", 0,
       Check<CReqAccessControlGetDoorStatus>([](auto& r) { EXPECT_EQ(r.GetDoorStatus()->emStatus, 3); })},
      {"door status other text, no result", Make<CReqAccessControlGetDoorStatus>(),
       R"({"params":{"Info":{"status":"Opened"}}})", kData,
       Check<CReqAccessControlGetDoorStatus>([](auto& r) { EXPECT_EQ(r.GetDoorStatus()->emStatus, 0); })},
      {"door status missing keeps it",
       Make<CReqAccessControlGetDoorStatus>([](auto& r) { r.stuOut.emStatus = 2; }), R"({"result":true})", 0,
       Check<CReqAccessControlGetDoorStatus>([](auto& r) { EXPECT_EQ(r.GetDoorStatus()->emStatus, 2); })},
      {"gate state",
       Make<CReqGetASGState>(),
       R"({"result":true,"params":{"InfraredStateMask":[1,2,3,4,5,6,7,8],"DoorWingState":4,"CanState":"1",
          "EnterNum":5,"BatteryState":0,"MotorExceptionNum":2,"MotorRotationNum":-1}})",
       0, Check<CReqGetASGState>([](auto& r) {
         const NET_OUT_ACCESS_ASG_STATE* s = r.GetASGState();
         // The reply lists eight masks; the record has room for six, and the count is cut to
         // match, so it can be used to walk the array.
         EXPECT_EQ(s->nIrStateMaskNum, 6);
         EXPECT_EQ(s->anIrStateMask[5], 6);
         // A wing state of 4 is out of range and becomes 0; the next row shows that 3 is still
         // taken.
         EXPECT_EQ(s->emDoorWingState, 0);
         // The text "1" is not accepted as a number, so the state becomes -1, while the number 1
         // in the next row is stored as 1.
         EXPECT_EQ(s->emCanState, -1);
         EXPECT_EQ(s->nEnterNum, 5);
         // The battery state is stored one higher than it was sent. A reported 0 becomes 1, which
         // keeps it apart from the 0 that the next row gets when the reply has no battery state.
         EXPECT_EQ(s->emBatteryState, 1);
         EXPECT_EQ(s->nMotorExceptionNum, 2u);
         // A count of -1 is stored as 0, since the field is unsigned and would otherwise hold a
         // huge number.
         EXPECT_EQ(s->nMotorRotationNum, 0u);
       })},
      {"gate state in range", Make<CReqGetASGState>(),
       R"({"result":true,"params":{"DoorWingState":3,"CanState":1}})", 0, Check<CReqGetASGState>([](auto& r) {
         EXPECT_EQ(r.stuOut.emDoorWingState, 3);
         EXPECT_EQ(r.stuOut.emCanState, 1);
         EXPECT_EQ(r.stuOut.emBatteryState, 0);
       })},
      {"gate state without params", Make<CReqGetASGState>(), R"({"result":true})", kData, nullptr},
      {"gate state refused", Make<CReqGetASGState>(), kRefusedReply, kRefused, nullptr},
  });
}

TEST(AccessControl, DoorCopies) {
  NET_IN_ACCESS_OPEN_DOOR s{}, d{};
  s.dwSize = sizeof s;
  std::memset(s.szUserID, 'u', sizeof s.szUserID);
  std::memset(s.szShortNumber, 's', sizeof s.szShortNumber);
  // The target declares a size that ends just before szShortNumber, like a caller with a shorter
  // record. The copy must respect that size, because memory past it may not belong to the record.
  d.dwSize = offsetof(NET_IN_ACCESS_OPEN_DOOR, szShortNumber);
  SizedCopyAccessOpenDoor(&s, &d);
  // The source field is full and has no terminator, yet the target reads as 31 letters: the copy
  // gives up the last character to end the text.
  EXPECT_EQ(std::string(d.szUserID), std::string(31, 'u'));
  EXPECT_EQ(d.szShortNumber[0], '\0');
  // The target's 8 bytes cover dwSize and nReserved, so nReserved is copied and emStatus, which
  // would need 12, keeps its 0.
  NET_OUT_ACCESS_DOOR_STATUS ss{12, 1, 2}, ds{8, 0, 0};
  SizedCopyAccessDoorStatus(&ss, &ds);
  EXPECT_EQ(ds.nReserved, 1);
  EXPECT_EQ(ds.emStatus, 0);
  // A target whose size was left at 0 receives nothing, so a caller has to set dwSize before the
  // copy.
  NET_IN_ACCESS_CLOSE_DOOR sc{8, 5}, dc{0, 0};
  SizedCopyAccessCloseDoor(&sc, &dc);
  EXPECT_EQ(dc.nReserved, 0);
}

TEST(AccessControl, CaptureAndResultTexts) {
  NET_IN_ACCESS_CONSUME_RESULT consume{};
  std::strcpy(consume.szUserID, "u");
  // This amount does not fit a signed 32-bit number (at most 2147483647), so it has to be written
  // as unsigned or it would come out negative.
  consume.nRemainAmount = 4000000000u;
  // Nonzero flags are sent as true, not as their number.
  consume.bConsumeFlag = 5;
  consume.nErrorCode = -2;
  consume.nConsumptionAmount = 3;
  consume.nRemainingTimes = 1;
  std::strcpy(consume.szTransactionSerialNumber, "T");
  EXPECT_EQ(Params(*With<CReqAccessControlConsumeResult>(consume)),
            "{\"ConsumeFlag\":true,\"ConsumptionAmount\":3,\"ErrorCode\":-2,\"ExcessConsumption\":false,"
            "\"RemainAmount\":4000000000,\"RemainingTimes\":1,\"TransactionSerialNumber\":\"T\",\"UserID\":\"u\"}");
  // An authority type of 0 is left out, while an empty CitizenID is still sent as an empty text.
  NET_IN_ACCESS_ISSUE_AUTHORITY authority{};
  std::strcpy(authority.szRoomNo, "101");
  EXPECT_EQ(Params(*With<CReqAccessControlIssueAuthority>(authority)), "{\"CitizenID\":\"\",\"RoomNo\":\"101\"}");
  authority.nAuthorityType = 2;
  EXPECT_EQ(J(Params(*With<CReqAccessControlIssueAuthority>(authority)))["AuthorityType"], 2);
  NET_IN_ACCESS_CAPTURE_NEW_CARD card{8, 30};
  EXPECT_EQ(Params(*With<CReqAccessControlCaptureNewCard>(card)), "{\"allowTime\":30}");
  NET_IN_ACCESS_CAPTURE_CMD cmd{};
  std::strcpy(cmd.szUserID, "x");
  EXPECT_EQ(Params(*With<CReqAccessControlCaptureCmd>(cmd)), "{\"UserID\":\"x\"}");
  // The capture type is left out at 0, as the request just above shows, and sent from the moment
  // it is set.
  cmd.nType = 1;
  EXPECT_EQ(Params(*With<CReqAccessControlCaptureCmd>(cmd)), "{\"UserID\":\"x\",\"type\":1}");
  NET_IN_ACCESS_APPOINTMENT_INFO appointment{};
  // The visit reason is a pointer with a separate length. As long as nVisitReasonLen is 0 the text
  // is ignored and the key left out; the 8 set below is the length of "delivery".
  appointment.pszVisitReason = "delivery";
  appointment.nUniqueID = 8;
  EXPECT_EQ(Params(*With<CReqAccessControlReturnAppointmentInfo>(appointment)),
            "{\"CitizenID\":\"\",\"IntervieweeName\":\"\",\"Name\":\"\",\"Result\":-1,\"UniqueID\":8}");
  appointment.nVisitReasonLen = 8;
  // The result is sent one lower than the record holds it: 0 went out as -1 above, and 2 goes out
  // as 1.
  appointment.nResult = 2;
  const Json::Value withReason = J(Params(*With<CReqAccessControlReturnAppointmentInfo>(appointment)));
  EXPECT_EQ(withReason["VisitReason"], "delivery");
  EXPECT_EQ(withReason["Result"], 1);
  NET_IN_ACCESS_CAPTURE_FINGERPRINT finger{};
  std::strcpy(finger.szReaderID, "r1");
  EXPECT_EQ(Params(*With<CReqCaptureFingerPrint>(finger)), "{\"info\":{\"ReaderID\":\"r1\",\"UserID\":\"\"}}");
  NET_IN_ACCESS_INPUT_RESULT input{};
  input.nResult = 1;
  input.nDataType = 2;
  EXPECT_EQ(Params(*With<CReqAccessControlInputResult>(input)),
            "{\"CitizenID\":\"\",\"DataType\":2,\"Result\":1}");
  // The colour is also sent one lower, 3 as 2, and was left out at 0. The data type next to it
  // goes out unchanged.
  input.nSpecShowColor = 3;
  EXPECT_EQ(J(Params(*With<CReqAccessControlInputResult>(input)))["SpecShowColor"], 2);

  // The two kinds of reply handling side by side: the consume result is content with an empty
  // object, while fingerprint and face fail unless "result" is there. A refusal is reported as
  // such for both kinds.
  RunReplies({
      {"consume accepts any reply", Make<CReqAccessControlConsumeResult>(), "{}", 0, nullptr},
      {"consume refused", Make<CReqAccessControlConsumeResult>(), kRefusedReply, kRefused, nullptr},
      {"fingerprint needs result", Make<CReqCaptureFingerPrint>(), "{}", kData, nullptr},
      {"fingerprint", Make<CReqCaptureFingerPrint>(), R"({"result":true})", 0, nullptr},
      {"face", Make<CReqOpenDoorFace>(), R"({"result":true})", 0, nullptr},
      {"face without result", Make<CReqOpenDoorFace>(), R"({})", kData, nullptr},
      {"face refused", Make<CReqOpenDoorFace>(), kRefusedReply, kRefused, nullptr},
      {"input not JSON", Make<CReqAccessControlInputResult>(), kNotJson, kData, nullptr},
  });
}

TEST(AccessControl, FaceOpening) {
  NET_IN_ACCESS_OPEN_DOOR_FACE face{};
  face.nStatus = 1;
  face.nUserType = 0;
  std::strcpy(face.szUserName, "plain");
  face.emOpenDoorType = 2;
  // Without image data both image keys are still there, each holding null.
  EXPECT_EQ(Text(J(Params(*With<CReqOpenDoorFace>(face)))["ImageInfo"]), "{\"LibImage\":null,\"SnapImage\":null}");

  // The image bytes are sent as Base64: 01 02 03 become "AQID".
  const uint8_t lib[] = {1, 2, 3};
  face.pLibImage = lib;
  face.nLibImageLength = 3;
  // The card's emType stays 0 for now, which makes IDCardInfo null although the pointer is set.
  // The key itself is still expected.
  NET_IDCARD_INFO card{};
  card.emSex = 3;
  NET_HEALTH_CODE_INFO health{};
  // The count is larger than the list, so ten entries are sent instead of twelve.
  health.nEpidemicAreaExperienceNum = 12;
  health.stuQueryTime = {2024, 1, 2, 3, 4, 5};
  NET_TRAVEL_INFO travel{};
  // A negative count does not give an empty list: the full 16 entries are expected.
  travel.nPassingCityNum = -1;
  NET_VACCINE_INFO vaccine{};
  // The first of the two dates is left empty and still takes its place, so the second keeps its
  // position in the list.
  vaccine.nVaccinateDateNum = 2;
  std::strcpy(vaccine.szVaccinateDate[1], "2021");
  NET_CUSTOM_WORKER_INFO worker{};
  // With bProjNameEx set, the longer field replaces the short name under the same ProjName key.
  std::strcpy(worker.szProjName, "short");
  std::strcpy(worker.szProjNameEx, "the long project name");
  worker.bProjNameEx = 1;
  worker.bPersonStatus = 7;
  NET_CUSTOM_EDUCATION_INFO education{};
  face.pstuIDCardInfo = &card;
  face.pstuHealthCode = &health;
  face.pstuTravelInfo = &travel;
  face.pstuVaccineInfo = &vaccine;
  face.pstuCustomWorkerInfo = &worker;
  face.pstuCustomEducationInfo = &education;
  Json::Value p = J(Params(*With<CReqOpenDoorFace>(face)));
  // This refers into p, so it must not be used once p is assigned a new value further down; the
  // later checks go through p again for that reason.
  const Json::Value& m = p["MatchInfo"];
  EXPECT_EQ(p["ImageInfo"]["LibImage"], "AQID");
  EXPECT_TRUE(p["ImageInfo"]["SnapImage"].isNull());
  EXPECT_EQ(m["OpenDoorType"], "RemoteQRCode");
  EXPECT_TRUE(m["IDCardInfo"].isNull());
  EXPECT_TRUE(m.isMember("IDCardInfo"));
  EXPECT_EQ(m["HealthCode"]["EpidemicAreaExperience"].size(), 10u);
  // The query time is sent with its time of day, all six parts joined by hyphens, while the
  // birthday below stops after the day.
  EXPECT_EQ(m["HealthCode"]["QueryTime"], "2024-01-02-03-04-05");
  EXPECT_EQ(m["HealthCode"]["HealthCodeStatus"], "");
  EXPECT_EQ(m["TravelInfo"]["PassingCity"].size(), 16u);
  EXPECT_EQ(m["TravelInfo"]["TravelCodeColor"], "");
  EXPECT_EQ(Text(m["VaccineInfo"]["VaccinateDate"]), "[\"\",\"2021\"]");
  EXPECT_EQ(m["CustomWorkerInfo"]["ProjName"], "the long project name");
  EXPECT_EQ(m["CustomWorkerInfo"]["PersonStatus"], 1);
  // A voice type of 0 is left out of the education record.
  EXPECT_FALSE(m["CustomEducationInfo"].isMember("VoiceType"));
  EXPECT_EQ(m["UserName"], "plain");

  // Setting the type brings the card object in, and the type is sent one lower, 2 as 1.
  card.emType = 2;
  card.emSex = 9;
  card.stuBirthDay = {1990, 5, 6, 7, 8, 9};
  p = J(Params(*With<CReqOpenDoorFace>(face)));
  EXPECT_EQ(p["MatchInfo"]["IDCardInfo"]["Type"], 1);
  EXPECT_EQ(p["MatchInfo"]["IDCardInfo"]["Sex"], 9);
  EXPECT_EQ(p["MatchInfo"]["IDCardInfo"]["BirthDay"], "1990-05-06");
  // The sex value 3 is translated to 9 on the wire, and a 9 in the record, checked above, arrives
  // as 9 too.
  card.emSex = 3;
  EXPECT_EQ(J(Params(*With<CReqOpenDoorFace>(face)))["MatchInfo"]["IDCardInfo"]["Sex"], 9);

  NET_CUSTOM_MEDICAL_INFO medical{};
  std::strcpy(medical.szUserName, "patient");
  medical.nVoiceType = 4;
  face.bCustomMedicalInfo = 1;
  // The flag promises a medical record, so a null pointer stops the whole request instead of
  // leaving that part out.
  EXPECT_EQ(Params(*With<CReqOpenDoorFace>(face)), "<null>");  // in force without its record
  face.pstuCustomMedicalInfo = &medical;
  p = J(Params(*With<CReqOpenDoorFace>(face)));
  // The medical record's user name takes the place of the "plain" set on the face record.
  EXPECT_EQ(p["MatchInfo"]["UserName"], "patient");
  EXPECT_EQ(p["MatchInfo"]["CustomMedicalInfo"]["VoiceType"], 4);
  // A negative user type stops the request. It is put back to 0 before the status is tried, so
  // that the second refusal can be due to the status alone.
  face.nUserType = -1;
  EXPECT_EQ(Params(*With<CReqOpenDoorFace>(face)), "<null>");
  face.nUserType = 0;
  face.nStatus = -1;
  EXPECT_EQ(Params(*With<CReqOpenDoorFace>(face)), "<null>");
}

// Every text and number of a face opening, each given a value of its own,
// arrives under its own key (a text holds its key, as far as its field has
// room).
TEST(AccessControl, FaceOpeningSendsEachValueUnderItsKey) {
  NET_IN_ACCESS_OPEN_DOOR_FACE face{};
  face.nStatus = 1;
  NET_CUSTOM_WORKER_INFO worker{};
  NET_CUSTOM_VISITOR_INFO visitor{};
  NET_HEALTH_CODE_INFO health{};
  NET_IDCARD_INFO card{};
  // With type 0 the card would be sent as null and the IDCardInfo rows below would find no values.
  card.emType = 1;
  NET_HSJC_INFO hsjc{};
  NET_VACCINE_INFO vaccine{};
  NET_CUSTOM_BUS_STATION bus{};
  NET_CUSTOM_EDUCATION_INFO education{};
  face.pstuCustomWorkerInfo = &worker;
  face.pstuCustomVisitorInfo = &visitor;
  face.pstuHealthCode = &health;
  face.pstuIDCardInfo = &card;
  face.pstuHSJCInfo = &hsjc;
  face.pstuVaccineInfo = &vaccine;
  face.pstuCustomBusStation = &bus;
  face.pstuCustomEducationInfo = &education;
  // Ties a field of a record to the place where its text must arrive. The size is that of the
  // field, needed both to fill it and to work out how much of the key survives.
  struct TextAt {
    const char* object;  // under "MatchInfo"; null: "MatchInfo" itself
    const char* key;
    char* text;
    size_t size;
  };
// The size has to be taken from the array here: inside TextAt the text is a plain pointer, whose
// sizeof would say nothing about the field.
#define TEXT_AT(object, key, field) TextAt{object, key, field, sizeof field}
  const TextAt texts[] = {
      TEXT_AT(nullptr, "UserID", face.szUserID), TEXT_AT(nullptr, "UserName", face.szUserName),
      TEXT_AT(nullptr, "Name", face.szName), TEXT_AT(nullptr, "CompanyName", face.szCompanyName),
      TEXT_AT(nullptr, "CompanionName", face.szCompanionName),
      TEXT_AT(nullptr, "CompanionCompany", face.szCompanionCompany),
      TEXT_AT(nullptr, "PermissibleArea", face.szPermissibleArea), TEXT_AT(nullptr, "Section", face.szSection),
      TEXT_AT(nullptr, "RoomNo", face.szRoomNo),
      TEXT_AT("CustomWorkerInfo", "Sex", worker.szSex), TEXT_AT("CustomWorkerInfo", "Role", worker.szRole),
      TEXT_AT("CustomWorkerInfo", "ProjNo", worker.szProjNo), TEXT_AT("CustomWorkerInfo", "ProjName", worker.szProjName),
      TEXT_AT("CustomWorkerInfo", "BuilderName", worker.szBuilderName),
      TEXT_AT("CustomWorkerInfo", "BuilderID", worker.szBuilderID),
      TEXT_AT("CustomWorkerInfo", "BuilderType", worker.szBuilderType),
      TEXT_AT("CustomWorkerInfo", "BuilderTypeID", worker.szBuilderTypeID),
      TEXT_AT("CustomWorkerInfo", "PictureID", worker.szPictureID),
      TEXT_AT("CustomWorkerInfo", "ContractID", worker.szContractID),
      TEXT_AT("CustomWorkerInfo", "WorkerTypeID", worker.szWorkerTypeID),
      TEXT_AT("CustomWorkerInfo", "WorkerTypeName", worker.szWorkerTypeName),
      TEXT_AT("CustomVisitorInfo", "VisitorName", visitor.szVisitorName),
      TEXT_AT("CustomVisitorInfo", "VisitorTel", visitor.szVisitorTel),
      TEXT_AT("CustomVisitorInfo", "VisitorStartTime", visitor.szVisitorStartTime),
      TEXT_AT("CustomVisitorInfo", "VisitorEndTime", visitor.szVisitorEndTime),
      TEXT_AT("CustomVisitorInfo", "VisitorAccessFor", visitor.szVisitorAccessFor),
      TEXT_AT("CustomVisitorInfo", "VisitorCitizenID", visitor.szVisitorCitizenID),
      TEXT_AT("CustomVisitorInfo", "RespondentName", visitor.szRespondentName),
      TEXT_AT("CustomVisitorInfo", "RespondentTel", visitor.szRespondentTel),
      TEXT_AT("CustomVisitorInfo", "RespondentCompany", visitor.szRespondentCompany),
      TEXT_AT("CustomVisitorInfo", "RespondentSection", visitor.szRespondentSection),
      TEXT_AT("HealthCode", "CitizenID", health.szCitizenID), TEXT_AT("HealthCode", "CitizenName", health.szCitizenName),
      TEXT_AT("HealthCode", "PermanentAddr", health.szPermanentAddr),
      TEXT_AT("HealthCode", "CurrentAddr", health.szCurrentAddr),
      TEXT_AT("HealthCode", "PhoneNumber", health.szPhoneNumber),
      TEXT_AT("HealthCode", "AbnormalCodeReason", health.szAbnormalCodeReason),
      TEXT_AT("IDCardInfo", "CitizenName", card.szCitizenName), TEXT_AT("IDCardInfo", "Address", card.szAddress),
      TEXT_AT("IDCardInfo", "CitizenID", card.szCitizenID), TEXT_AT("IDCardInfo", "Authority", card.szAuthority),
      TEXT_AT("HSJCInfo", "HSJCReportDate", hsjc.szHSJCReportDate),
      TEXT_AT("HSJCInfo", "HSJCInstitution", hsjc.szHSJCInstitution),
      TEXT_AT("VaccineInfo", "VaccineName", vaccine.szVaccineName),
      TEXT_AT("CustomBusStation", "BusNumber", bus.szBusNumber),
      TEXT_AT("CustomBusStation", "ParkPosition", bus.szParkPosition),
      TEXT_AT("CustomEducationInfo", "InfoContent", education.szInfoContent),
  };
#undef TEXT_AT
  // The same idea for numbers. The pointer fits signed 32-bit fields, and nMatchRate is set and
  // checked by itself, as an unsigned value.
  struct NumberAt {
    const char* object;
    const char* key;
    int32_t* number;
  };
  const NumberAt numbers[] = {
      {nullptr, "UserType", &face.nUserType},
      {nullptr, "Score", &face.nScore},
      {"IDCardInfo", "reserve", &card.nReserve},
      {"IDCardInfo", "EventGroupID", &card.nEventGroupID},
      {"HSJCInfo", "HSJCExpiresIn", &hsjc.nHSJCExpiresIn},
      {"HSJCInfo", "HSJCResult", &hsjc.nHSJCResult},
      {"VaccineInfo", "VaccinateFlag", &vaccine.nVaccinateFlag},
      {"CustomBusStation", "AlcoholState", &bus.nAlcoholState},
      {"CustomBusStation", "RepairState", &bus.nRepairState},
      {"CustomBusStation", "OilState", &bus.nOilState},
      {"CustomBusStation", "WashState", &bus.nWashState},
      {"CustomBusStation", "CashState", &bus.nCashState},
      {"CustomBusStation", "ScheduleState", &bus.nScheduleState},
      {"CustomEducationInfo", "InfoType", &education.nInfoType},
      {"CustomEducationInfo", "StudentSeatNumber", &education.nStudentSeatNumber},
      {"CustomEducationInfo", "VoiceType", &education.nVoiceType},
  };
  // Each field receives its own key as text, cut to the field and terminated: a 16-byte field
  // would hold the first 15 characters of a longer key.
  for (const TextAt& t : texts) std::snprintf(t.text, t.size, "%s", t.key);
  // The sixteen numbers run from 11 to 26, so two swapped keys cannot go unnoticed. None is 0,
  // which matters for fields like VoiceType that are left out at 0.
  int32_t value = 11;
  for (const NumberAt& n : numbers) *n.number = value++;
  // 99 lies outside that run and so cannot be mistaken for one of the other numbers.
  face.nMatchRate = 99;
  const Json::Value m = J(Params(*With<CReqOpenDoorFace>(face)))["MatchInfo"];
  for (const TextAt& t : texts) {
    const Json::Value& o = t.object != nullptr ? m[t.object] : m;
    // The expected text is cut by the same rule as in the filling loop, leaving one byte for the
    // terminator.
    EXPECT_EQ(o[t.key].asString(), std::string(t.key).substr(0, t.size - 1)) << (t.object ? t.object : "MatchInfo") << " " << t.key;
  }
  // The count starts again and the table is walked in the same order, which gives each row the
  // value it was filled with.
  value = 11;
  for (const NumberAt& n : numbers) {
    const Json::Value& o = n.object != nullptr ? m[n.object] : m;
    EXPECT_EQ(o[n.key].asInt(), value++) << (n.object ? n.object : "MatchInfo") << " " << n.key;
  }
  EXPECT_EQ(m["MatchRate"].asUInt(), 99u);
}

TEST(AccessControlManager, RequestTexts) {
  NET_IN_ACM_DEVICE device{};
  device.nDevAddr = 5;
  std::strcpy(device.szName, "sub");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerAddDeivce>(device)), "{\"devAddrs\":5,\"name\":\"sub\"}");
  // The same record sends its address as "devAddrs" when a device is added and as "devAddr" when
  // it is modified, so the two requests cannot share one text.
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerModifyDeivce>(device)), "{\"devAddr\":5,\"name\":\"sub\"}");
  auto list = std::make_unique<NET_IN_ACM_DEVICE_LIST>();
  *list = {};
  for (int i = 0; i < 64; ++i) list->anDevAddrs[i] = i;
  // The count claims more addresses than the 64 filled in; the request stops at 64 and does not
  // read past the array.
  list->nDevAddrNum = 70;
  EXPECT_EQ(J(Params(*With<ReqAccessCTLManagerRemoveDeivce>(*list)))["devAddrs"].size(), 64u);
  list->nDevAddrNum = 2;
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerGetInfo>(*list)), "{\"devAddrs\":[0,1]}");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerGetState>(*list)), "{\"devAddrs\":[0,1]}");
  // Without addresses the time request sends null params, not an empty list.
  list->nDevAddrNum = 0;
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerSyncTime>(*list)), "null");
  // These two requests take one address and send it as a plain number, although the key is still
  // the plural "devAddrs".
  NET_IN_ACM_DEVICE_ADDR addr{8, 3};
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerGetLogState>(addr)), "{\"devAddrs\":3}");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerSyncOfflineLog>(addr)), "{\"devAddrs\":3}");
  NET_IN_ACM_ROUTE_INDEX index{8, 4000000000u};
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerGetRepeatEnterRoute>(index)), "{\"index\":4000000000}");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerGetABLockRoute>(index)), "{\"index\":4000000000}");

  auto repeat = std::make_unique<NET_IN_ACM_SET_REPEAT_ENTER_ROUTE>();
  *repeat = {};
  repeat->nIndex = 1;
  // Point 0 is counted but has no readers, so it goes out as null and keeps its place before point
  // 1. The flag, 5 in the record, is sent as the number 1 and not as true.
  repeat->stuRoute.nPointNum = 2;
  repeat->stuRoute.bFlag = 5;
  repeat->stuRoute.stuPoints[1].nReaderIDNum = 2;
  std::strcpy(repeat->stuRoute.stuPoints[1].szReaderIDs[0], "r0");
  std::strcpy(repeat->stuRoute.stuPoints[1].szReaderIDs[1], "r1");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerSetRepeatEnterRoute>(*repeat)),
            "{\"index\":1,\"routeInfo\":{\"Flag\":1,\"Name\":\"\",\"PointInfo\":[null,{\"ReaderID\":[\"r0\",\"r1\"]}],"
            "\"TimeSections\":0}}");
  auto ablock = std::make_unique<NET_IN_ACM_SET_ABLOCK_ROUTE>();
  *ablock = {};
  ablock->stuRoute.nPointNum = 1;
  // All 100 doors of a point are sent here, whereas the reply test below reads back no more than
  // 32 for a point.
  ablock->stuRoute.stuPoints[0].nDoorNum = 100;
  EXPECT_EQ(J(Params(*With<ReqAccessCTLManagerSetABLockRoute>(*ablock)))["routeInfo"]["PointInfo"][0]["Doors"].size(),
            100u);
  NET_IN_ACM_QRCODE_DECODE_INFO qr{};
  std::strcpy(qr.szKey, "k3y");
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerSetQRDecodeInfo>(qr)), "{\"cipher\":\"\",\"key\":\"k3y\"}");
  qr.emCipher = 1;
  EXPECT_EQ(Params(*With<ReqAccessCTLManagerSetQRDecodeInfo>(qr)), "{\"cipher\":\"AES-256\",\"key\":\"k3y\"}");
  // Cipher 1 is named "AES-256"; 2 has no name and is sent as an empty text, just like 0, without
  // stopping the request.
  qr.emCipher = 2;
  EXPECT_EQ(J(Params(*With<ReqAccessCTLManagerSetQRDecodeInfo>(qr)))["cipher"], "");
  NET_IN_ACM_CLEAR_REPEAT_ENTER clear{};
  std::memset(clear.szCardNo, '1', sizeof clear.szCardNo);  // unterminated: read within the record
  EXPECT_EQ(J(Params(*With<CReqClearRepeatEnter>(clear)))["CardNo"].asString().size(), sizeof clear.szCardNo);
}

TEST(AccessControlManager, Replies) {
  // The list [0,1,...,99] is longer than the lists it is read into: the AB lock row keeps 32 of
  // its entries and the time row 64.
  std::string hundred = "[";
  for (int i = 0; i < 100; ++i) hundred += (i ? "," : "") + std::to_string(i);
  hundred += "]";
  // 130 doors, of which the first has an overlong reader list with a number as its second entry;
  // the rest are empty objects. This exercises both limits and the handling of a wrong type in one
  // reply.
  std::string many = "[";
  for (int i = 0; i < 130; ++i) many += i ? ",{}" : R"({"Door":4,"ReaderID":["a",5,"b","b","b","b","b","b","b","b",
      "b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b"]})";
  many += "]";
  // The failure code is read under the key "FaiedCode", so the odd spelling in these replies must
  // stay. A removal reply without params is a success with no results. The log status has no
  // member of its own in the reply: success alone sets it to 1, and a refusal leaves it at 0.
  RunReplies({
      {"add", Make<ReqAccessCTLManagerAddDeivce>(), R"({"result":true,"params":{"FaiedCode":7}})", 0,
       Check<ReqAccessCTLManagerAddDeivce>([](auto& r) { EXPECT_EQ(r.GetFailedCode()->nFailedCode, 7); })},
      {"add refused", Make<ReqAccessCTLManagerAddDeivce>(), kRefusedReply, kRefused, nullptr},
      {"remove", Make<ReqAccessCTLManagerRemoveDeivce>(),
       R"({"result":true,"params":{"devInfo":[{"DevAddr":1,"FaiedCode":2},{"DevAddr":"3"}]}})", 0,
       Check<ReqAccessCTLManagerRemoveDeivce>([](auto& r) {
         // Both entries count, even though the second has its address as text. That address is not
         // converted and stays 0.
         EXPECT_EQ(r.GetRemoveResult()->nResultNum, 2);
         EXPECT_EQ(r.GetRemoveResult()->stuResults[0].nFailedCode, 2);
         EXPECT_EQ(r.GetRemoveResult()->stuResults[1].nDevAddr, 0);
       })},
      {"remove without params", Make<ReqAccessCTLManagerRemoveDeivce>(), R"({"result":true})", 0,
       Check<ReqAccessCTLManagerRemoveDeivce>([](auto& r) { EXPECT_EQ(r.GetRemoveResult()->nResultNum, 0); })},
      {"states", Make<ReqAccessCTLManagerGetState>(),
       R"({"result":true,"params":{"devStates":[{"DevAddr":1,"State":2}]}})", 0,
       Check<ReqAccessCTLManagerGetState>([](auto& r) {
         EXPECT_EQ(r.GetSubControllerStates()->nStateNum, 1);
         EXPECT_EQ(r.GetSubControllerStates()->stuStates[0].nState, 2);
       })},
      {"information",
       Make<ReqAccessCTLManagerGetInfo>(),
       R"({"result":true,"params":{"devInfo":[{"DevAddr":1,"Name":"n","AccessProperty":"unidirect",
          "DeviceType":"t","Version":"v","DoorToReadID":)" + many + R"(},{"AccessProperty":"BIDIRECT"}]}})",
       0, Check<ReqAccessCTLManagerGetInfo>([](auto& r) {
         const NET_OUT_ACM_SUBCONTROLLER_INFO* out = r.GetSubControllerInfo();
         ASSERT_NE(out, nullptr);
         EXPECT_EQ(out->dwSize, sizeof *out);
         EXPECT_EQ(out->nInfoNum, 2);
         // "unidirect" is stored as 2. The capitals of "BIDIRECT" in the second entry are not
         // recognised and give 0.
         EXPECT_EQ(out->stuInfos[0].emAccessProperty, 2);
         EXPECT_STREQ(out->stuInfos[0].szVersion, "");  // the member is spelled "VerSion"
         // 130 doors are cut to 128, and the readers of the first door to 32.
         EXPECT_EQ(out->stuInfos[0].nDoorNum, 128);
         EXPECT_EQ(out->stuInfos[0].stuDoors[0].nReaderIDNum, 32);
         // The number 5 in the reader list becomes an empty text but keeps its slot, so the
         // readers after it do not move up.
         EXPECT_STREQ(out->stuInfos[0].stuDoors[0].szReaderIDs[1], "");
         EXPECT_EQ(out->stuInfos[1].emAccessProperty, 0);
       })},
      {"repeat-enter route",
       Make<ReqAccessCTLManagerGetRepeatEnterRoute>(),
       R"({"result":true,"params":{"routeInfo":{"TimeSections":3,"Flag":true,"Name":"R",
          "PointInfo":[{"ReaderID":["x"]},{}]}}})",
       0, Check<ReqAccessCTLManagerGetRepeatEnterRoute>([](auto& r) {
         const NET_REPEAT_ENTER_ROUTE& route = r.GetRouteInfo()->stuRoute;
         EXPECT_EQ(route.nTimeSections, 3);
         EXPECT_EQ(route.bFlag, 1);
         // The second point is an empty object and is counted all the same.
         EXPECT_EQ(route.nPointNum, 2);
         EXPECT_STREQ(route.stuPoints[0].szReaderIDs[0], "x");
       })},
      {"AB lock route reads 32 doors a point", Make<ReqAccessCTLManagerGetABLockRoute>(),
       R"({"result":true,"params":{"routeInfo":{"PointInfo":[{"Doors":)" + hundred + R"(}]}}})", 0,
       Check<ReqAccessCTLManagerGetABLockRoute>([](auto& r) {
         // Of the doors 0 to 99 the first 32 are kept, so the last one stored is door 31 at index
         // 31.
         EXPECT_EQ(r.GetRouteInfo()->stuRoute.stuPoints[0].nDoorNum, 32);
         EXPECT_EQ(r.GetRouteInfo()->stuRoute.stuPoints[0].anDoors[31], 31);
       })},
      {"log status", Make<ReqAccessCTLManagerGetLogState>(), R"({"result":true})", 0,
       Check<ReqAccessCTLManagerGetLogState>([](auto& r) { EXPECT_EQ(r.GetLogStatus()->bLogStatus, 1); })},
      {"log status refused", Make<ReqAccessCTLManagerGetLogState>(), kRefusedReply, kRefused,
       Check<ReqAccessCTLManagerGetLogState>([](auto& r) { EXPECT_EQ(r.GetLogStatus()->bLogStatus, 0); })},
      {"sync time", Make<ReqAccessCTLManagerSyncTime>(), R"({"result":true,"params":{"errorDevAddrs":)" + hundred + "}}",
       0, Check<ReqAccessCTLManagerSyncTime>([](auto& r) { EXPECT_EQ(r.GetErrorDevices()->nErrorDevAddrNum, 64); })},
      {"sync not JSON", Make<ReqAccessCTLManagerSyncTime>(), kNotJson, kData, nullptr},
  });
}

TEST(SmartHome, RequestsAndDeviceList) {
  NET_IN_CONFIRM_SCENE_CHANGE scene{};
  std::strcpy(scene.szSceneID, "s1");
  EXPECT_EQ(Params(*With<CReqConfirmSceneChangeResult>(scene)), "{\"Result\":1,\"SceneID\":\"s1\"}");
  // The record's flag says "not confirmed" while the request sends the opposite: 0 gives Result 1,
  // and a nonzero value such as 5 gives Result 0.
  scene.bNotConfirmed = 5;
  EXPECT_EQ(Params(*With<CReqConfirmSceneChangeResult>(scene)), "{\"Result\":0,\"SceneID\":\"s1\"}");
  NET_IN_CONFIRM_AUTHORIZED auth{};
  // Nonzero is sent as true. The QR code pointer is still null here and is expected as a JSON
  // null, not as an empty text or a missing key.
  auth.bIsTest = 2;
  auth.nTimeout = 30;
  EXPECT_EQ(Params(*With<CReqConfirmAuthorizedResult>(auth)),
            "{\"ExpiryTime\":0,\"IsTest\":true,\"QRCode\":null,\"Timeout\":30,\"TriggerResult\":0}");
  auth.pszQRCode = "qr";
  EXPECT_EQ(J(Params(*With<CReqConfirmAuthorizedResult>(auth)))["QRCode"], "qr");
  CReqSmartHomeGetDeviceList list;
  EXPECT_EQ(Params(list), "{\"Type\":\"All\"}");
  CReqSmartHomeInstance instance;
  EXPECT_EQ(Params(instance), "null");

  RunReplies({
      {"instance", Make<CReqSmartHomeInstance>(), R"({"result":3})", 0, nullptr},
      {"instance 0", Make<CReqSmartHomeInstance>(), R"({"result":0})", kData, nullptr},
      {"destroy refused", Make<CReqSmartHomeDestroy>(), kRefusedReply, kRefused, nullptr},
      {"devices",
       Make<CReqSmartHomeGetDeviceList>(),
       R"({"result":true,"params":{"Devices":{"SequencePower":[{"DeviceID":"s","Name":"n"}],"Projector":[null,
          {"DeviceID":"p"}],"Lamp":[{"DeviceID":"l"}],"Other":5}}})",
       0, Check<CReqSmartHomeGetDeviceList>([](auto& r) {
         // Four lists of the reply lead to three devices: the null entry under Projector is
         // skipped, and "Other", which is a number and not a list, adds nothing.
         ASSERT_EQ(r.GetDeviceList().size(), 3u);
         auto it = r.GetDeviceList().begin();
         EXPECT_STREQ(it->szDeviceID, "l");  // "Lamp" sorts first, kind 0
         EXPECT_EQ(it->emDeviceType, 0);
         ++it;
         // The kinds follow the sorted keys Lamp, Projector, SequencePower, not the order of the
         // reply, in which SequencePower comes first.
         EXPECT_EQ(it->emDeviceType, 1);
         ++it;
         EXPECT_EQ(it->emDeviceType, 2);
         EXPECT_EQ(it->dwSize, 264u);
       })},
      {"devices refused keep the list",
       Make<CReqSmartHomeGetDeviceList>([](auto& r) { r.lstDevices.push_back({264, 1, "x", "y"}); }),
       kRefusedReply, kRefused, Check<CReqSmartHomeGetDeviceList>([](auto& r) { EXPECT_EQ(r.lstDevices.size(), 1u); })},
      {"devices not JSON", Make<CReqSmartHomeGetDeviceList>(), kNotJson, kData, nullptr},
  });
  // The target's 136 bytes end where szName begins. Kind and ID are copied, and the name keeps its
  // "keep", although the source is a full record of 264 bytes.
  NET_SMART_HOME_DEVICE s{264, 2, "id", "name"}, d{136, 0, "", "keep"};
  SizedCopySmartHomeDevice(&s, &d);
  EXPECT_EQ(d.emDeviceType, 2);
  EXPECT_STREQ(d.szDeviceID, "id");
  EXPECT_STREQ(d.szName, "keep");
}

}  // namespace
