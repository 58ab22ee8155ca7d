#include "protocol/catalogue/AccessControl.h"

#include <cstddef>
#include <cstring>

#include "Utils/Base64.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

// "result" present and true.
bool ResultPresentAndTrue(const Json::Value& reply) {
  const Json::Value& r = JsonMember(reply, "result");
  return Has(r) && ReadBool(r);
}

template <typename T>
void CopyInput(T& own, const T* in) {
  if (in != nullptr) std::memcpy(static_cast<void*>(&own), in, sizeof own);
}

using Open = NET_IN_ACCESS_OPEN_DOOR;
using Close = NET_IN_ACCESS_CLOSE_DOOR;
using Status = NET_OUT_ACCESS_DOOR_STATUS;
const VMember kOpen[] = {V_INT(Open, nDoorIndex),     V_INT(Open, nReserved),  V_CHARS(Open, szUserID),
                         V_INT(Open, emOpenType),     V_INT(Open, nDirection), V_INT(Open, nRemoteCheckCode),
                         V_CHARS(Open, szShortNumber)};
const VMember kClose[] = {V_INT(Close, nReserved)};
const VMember kStatus[] = {V_INT(Status, nReserved), V_INT(Status, emStatus)};
const VLayout kOpenLayout = VLAYOUT(Open, kOpen);
const VLayout kCloseLayout = VLAYOUT(Close, kClose);
const VLayout kStatusLayout = VLAYOUT(Status, kStatus);

const char* const kOpenTypes[] = {"", "Remote", "Password", "Card", "Button"};
const char* const kWorkModes[] = {"", "Normal", "ShutLock", "Unused", "OpenDoorContinue"};

}  // namespace

void SizedCopyAccessOpenDoor(const Open* s, Open* d) { VersionedCopy(kOpenLayout, s, d); }
void SizedCopyAccessCloseDoor(const Close* s, Close* d) { VersionedCopy(kCloseLayout, s, d); }
void SizedCopyAccessDoorStatus(const Status* s, Status* d) { VersionedCopy(kStatusLayout, s, d); }

// ---- door requests ----

bool CReqAccessControlInstance::PackParams(Json::Value& root) {
  root["params"]["Channel"] = nChannel;
  return true;
}

bool CReqAccessControlCaps::ParseParams(Json::Value& reply) {
  const Json::Value& caps = JsonParams(reply, "caps");
  if (!ResultPresentAndTrue(reply) || caps.isNull()) return false;
  bSupportCallLiftEx = ReadBool(JsonMember(caps, "SupportCallLiftEx"));
  return true;
}

void CReqAccessControlOpenDoor::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_OPEN_DOOR* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlOpenDoor::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  params["DoorIndex"] = stuIn.nDoorIndex;
  SetText(params["UserID"], stuIn.szUserID);
  params["Type"] = EnumTextFromIndex(stuIn.emOpenType, kOpenTypes, true);
  if (stuIn.nDirection == 1 || stuIn.nDirection == 2) params["Direction"] = stuIn.nDirection;
  if (stuIn.nRemoteCheckCode != -1) params["RemoteCheckCode"] = stuIn.nRemoteCheckCode;
  SetText(params["ShortNumber"], stuIn.szShortNumber);
  return true;
}

bool CReqAccessControlOpenDoor::ParseParams(Json::Value& reply) { return ResultPresentAndTrue(reply); }

bool CReqAccessControlCloseDoor::PackParams(Json::Value& root) {
  root["params"] = Json::Value();
  return true;
}

bool CReqAccessControlCloseDoor::ParseParams(Json::Value& reply) { return ResultPresentAndTrue(reply); }

bool CReqAccessControlGetDoorStatus::ParseParams(Json::Value& reply) {
  static const char* const kStatuses[] = {"Open", "Close", "Break"};
  const Json::Value& status = JsonMember(JsonParams(reply, "Info"), "status");
  if (Has(status)) {
    const int i = IndexOfNoCase(ReadText(status), kStatuses);
    stuOut.emStatus = i < 0 ? 0 : i + 1;
  }
  return ResultPresentAndTrue(reply);
}

void CReqAccessControlSetDoorWorkMode::SetRequestInput(const REQ_HEADER* header,
                                                       const NET_IN_ACCESS_DOOR_WORK_MODE* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlSetDoorWorkMode::PackParams(Json::Value& root) {
  if (stuIn.emMode != 0) root["params"]["mode"] = EnumTextFromIndex(stuIn.emMode, kWorkModes, true);
  return true;
}

void CReqAccessControlResetPassword::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_RESET_PASSWORD* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlResetPassword::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  SetText(params["user"], stuIn.szUser);
  SetText(params["newPassword"], stuIn.szNewPassword);
  if (stuIn.emType == 1)
    params["type"] = "OpenDoor";
  else if (stuIn.emType == 2)
    params["type"] = "Alarm";
  else
    return false;
  return true;
}

bool CReqAccessControlResetPassword::ParseParams(Json::Value& reply) { return ResultPresentAndTrue(reply); }

void CReqAccessControlCallLift::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CALL_LIFT* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlCallLift::PackParams(Json::Value& root) {
  Json::Value& params = root["params"];
  SetText(params["SrcFloor"], stuIn.szSrcFloor);
  SetText(params["DestFloor"], stuIn.szDestFloor);
  if (stuIn.nCallLiftCmd != -1) params["CallLiftCmd"] = stuIn.nCallLiftCmd;
  if (stuIn.nCallLiftAction != -1) params["CallLiftAction"] = stuIn.nCallLiftAction;
  return true;
}

bool CReqAccessControlCallLift::ParseParams(Json::Value& reply) { return ResultPresentAndTrue(reply); }

bool CReqAccessControlCallLiftEx::PackParams(Json::Value& root) {
  CReqAccessControlCallLift::PackParams(root);
  SetText(root["params"]["UserID"], stuIn.szUserID);
  return true;
}

void CReqGetASGState::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_ASG_STATE* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqGetASGState::ParseParams(Json::Value& reply) {
  const Json::Value& p = JsonMember(reply, "params");
  if (!ResultPresentAndTrue(reply) || p.isNull()) return false;
  const Json::Value& masks = JsonMember(p, "InfraredStateMask");
  stuOut.nIrStateMaskNum = static_cast<int32_t>(ClampCount(ElementCount(masks), 6));
  for (int32_t i = 0; i < stuOut.nIrStateMaskNum; ++i) stuOut.anIrStateMask[i] = ReadInt(ElementAt(masks, i));
  stuOut.emDoorWingState = IntInRange(JsonMember(p, "DoorWingState"), 1, 3, 0);
  stuOut.emCanState = IntInRange(JsonMember(p, "CanState"), 0, 1, -1);
  stuOut.nEnterNum = ReadInt(JsonMember(p, "EnterNum"));
  stuOut.nLeaveNum = ReadInt(JsonMember(p, "LeaveNum"));
  const Json::Value& battery = JsonMember(p, "BatteryState");
  if (Has(battery)) stuOut.emBatteryState = static_cast<int32_t>(ReadUInt(battery) + 1);
  stuOut.nMotorExceptionNum = ReadUInt(JsonMember(p, "MotorExceptionNum"));
  stuOut.nMotorRotationNum = ReadUInt(JsonMember(p, "MotorRotationNum"));
  return true;
}

// ---- capture and result requests ----

void CReqAccessControlConsumeResult::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CONSUME_RESULT* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlConsumeResult::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  SetText(p["UserID"], stuIn.szUserID);
  p["RemainAmount"] = stuIn.nRemainAmount;
  p["ConsumeFlag"] = stuIn.bConsumeFlag != 0;
  p["ErrorCode"] = stuIn.nErrorCode;
  p["ConsumptionAmount"] = stuIn.nConsumptionAmount;
  p["ExcessConsumption"] = stuIn.bExcessConsumption != 0;
  p["RemainingTimes"] = stuIn.nRemainingTimes;
  SetText(p["TransactionSerialNumber"], stuIn.szTransactionSerialNumber);
  return true;
}

void CReqAccessControlIssueAuthority::SetRequestInput(const REQ_HEADER* header,
                                                      const NET_IN_ACCESS_ISSUE_AUTHORITY* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlIssueAuthority::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  SetText(p["RoomNo"], stuIn.szRoomNo);
  SetText(p["CitizenID"], stuIn.szCitizenID);
  if (stuIn.nAuthorityType != 0) p["AuthorityType"] = stuIn.nAuthorityType;
  return true;
}

void CReqAccessControlCaptureNewCard::SetRequestInput(const REQ_HEADER* header,
                                                      const NET_IN_ACCESS_CAPTURE_NEW_CARD* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlCaptureNewCard::PackParams(Json::Value& root) {
  root["params"]["allowTime"] = stuIn.nAllowTime;
  return true;
}

void CReqAccessControlCaptureCmd::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CAPTURE_CMD* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlCaptureCmd::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  if (stuIn.nType != 0) p["type"] = stuIn.nType;
  SetText(p["UserID"], stuIn.szUserID);
  return true;
}

void CReqAccessControlReturnAppointmentInfo::SetRequestInput(const REQ_HEADER* header,
                                                             const NET_IN_ACCESS_APPOINTMENT_INFO* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlReturnAppointmentInfo::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["Result"] = static_cast<int32_t>(static_cast<uint32_t>(stuIn.nResult) - 1u);
  SetText(p["CitizenID"], stuIn.szCitizenID);
  SetText(p["Name"], stuIn.szName);
  SetText(p["IntervieweeName"], stuIn.szIntervieweeName);
  if (stuIn.pszVisitReason != nullptr && stuIn.nVisitReasonLen != 0) SetTextPtr(p["VisitReason"], stuIn.pszVisitReason);
  p["UniqueID"] = stuIn.nUniqueID;
  return true;
}

void CReqCaptureFingerPrint::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CAPTURE_FINGERPRINT* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqCaptureFingerPrint::PackParams(Json::Value& root) {
  Json::Value& info = root["params"]["info"];
  SetText(info["ReaderID"], stuIn.szReaderID);
  SetText(info["UserID"], stuIn.szUserID);
  return true;
}

bool CReqCaptureFingerPrint::ParseParams(Json::Value& reply) { return ResultPresentAndTrue(reply); }

void CReqAccessControlInputResult::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_INPUT_RESULT* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

bool CReqAccessControlInputResult::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["Result"] = stuIn.nResult;
  SetText(p["CitizenID"], stuIn.szCitizenID);
  if (stuIn.nSpecShowColor != 0)
    p["SpecShowColor"] = static_cast<int32_t>(static_cast<uint32_t>(stuIn.nSpecShowColor) - 1u);
  p["DataType"] = stuIn.nDataType;
  return true;
}

// ---- face openings ----

void CReqOpenDoorFace::SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_OPEN_DOOR_FACE* in) {
  SetHeader(header);
  CopyInput(stuIn, in);
}

namespace {

const char* const kFaceOpenTypes[] = {"", "RemoteFace", "RemoteQRCode"};
const char* const kHealthColors[] = {"", "Red", "Green", "Yellow", "Invalid"};
const char* const kTravelColors[] = {"", "Red", "Green", "Yellow", "Orange"};

int32_t CountAtMost(int32_t count, int32_t bound) { return count < 0 || count > bound ? bound : count; }

void PackHealthCode(Json::Value& h, const NET_HEALTH_CODE_INFO& r) {
  SetText(h["CitizenID"], r.szCitizenID);
  SetText(h["CitizenName"], r.szCitizenName);
  SetText(h["PermanentAddr"], r.szPermanentAddr);
  SetText(h["CurrentAddr"], r.szCurrentAddr);
  h["HealthCodeStatus"] = EnumTextFromIndex(r.emHealthCodeStatus, kHealthColors, true);
  SetText(h["PhoneNumber"], r.szPhoneNumber);
  SetText(h["AbnormalCodeReason"], r.szAbnormalCodeReason);
  PackDashedDateTime(h["QueryTime"], &r.stuQueryTime);
  const int32_t n = CountAtMost(r.nEpidemicAreaExperienceNum, 10);
  for (int32_t i = 0; i < n; ++i) {
    Json::Value& e = h["EpidemicAreaExperience"][i];
    SetText(e["EpidemicAreaAddr"], r.stuEpidemicAreaExperience[i].szEpidemicAreaAddr);
    PackDashedDateTime(e["EpidemicAreaTime"], &r.stuEpidemicAreaExperience[i].stuEpidemicAreaTime);
  }
}

void PackIdCard(Json::Value& c, const NET_IDCARD_INFO& r) {
  if (r.emType == 0) return;
  c["Type"] = static_cast<int32_t>(static_cast<uint32_t>(r.emType) - 1u);
  SetText(c["CitizenName"], r.szCitizenName);
  c["Sex"] = r.emSex == 3 ? 9 : r.emSex;
  c["reserve"] = r.nReserve;
  PackDate(c["BirthDay"], &r.stuBirthDay);
  SetText(c["Address"], r.szAddress);
  SetText(c["CitizenID"], r.szCitizenID);
  SetText(c["Authority"], r.szAuthority);
  PackDate(c["BeginValidTime"], &r.stuBeginValidTime);
  PackDate(c["EndValidTime"], &r.stuEndValidTime);
  c["EventGroupID"] = r.nEventGroupID;
}

void PackWorker(Json::Value& w, const NET_CUSTOM_WORKER_INFO& r) {
  SetText(w["Sex"], r.szSex);
  SetText(w["Role"], r.szRole);
  SetText(w["ProjNo"], r.szProjNo);
  if (r.bProjNameEx != 0)
    SetText(w["ProjName"], r.szProjNameEx);
  else
    SetText(w["ProjName"], r.szProjName);
  SetText(w["BuilderName"], r.szBuilderName);
  SetText(w["BuilderID"], r.szBuilderID);
  SetText(w["BuilderType"], r.szBuilderType);
  SetText(w["BuilderTypeID"], r.szBuilderTypeID);
  SetText(w["PictureID"], r.szPictureID);
  SetText(w["ContractID"], r.szContractID);
  SetText(w["WorkerTypeID"], r.szWorkerTypeID);
  SetText(w["WorkerTypeName"], r.szWorkerTypeName);
  w["PersonStatus"] = r.bPersonStatus != 0 ? 1 : 0;
}

void PackVisitor(Json::Value& v, const NET_CUSTOM_VISITOR_INFO& r) {
  SetText(v["VisitorName"], r.szVisitorName);
  SetText(v["VisitorTel"], r.szVisitorTel);
  SetText(v["VisitorStartTime"], r.szVisitorStartTime);
  SetText(v["VisitorEndTime"], r.szVisitorEndTime);
  SetText(v["VisitorAccessFor"], r.szVisitorAccessFor);
  SetText(v["VisitorCitizenID"], r.szVisitorCitizenID);
  SetText(v["RespondentName"], r.szRespondentName);
  SetText(v["RespondentTel"], r.szRespondentTel);
  SetText(v["RespondentCompany"], r.szRespondentCompany);
  SetText(v["RespondentSection"], r.szRespondentSection);
}

}  // namespace

bool CReqOpenDoorFace::PackParams(Json::Value& root) {
  const NET_IN_ACCESS_OPEN_DOOR_FACE& r = stuIn;
  if (r.nStatus == -1) return false;
  Json::Value& p = root["params"];
  p["Status"] = r.nStatus;
  Json::Value& m = p["MatchInfo"];
  SetText(m["UserID"], r.szUserID);
  if (r.bCustomMedicalInfo == 0) {
    SetText(m["UserName"], r.szUserName);
  } else {
    if (r.pstuCustomMedicalInfo == nullptr) return false;
    SetText(m["UserName"], r.pstuCustomMedicalInfo->szUserName);
  }
  if (r.nUserType == -1) return false;
  m["UserType"] = r.nUserType;
  SetText(m["Name"], r.szName);
  m["MatchRate"] = r.nMatchRate;
  Json::Value& images = p["ImageInfo"];
  images["LibImage"] = Json::Value();
  images["SnapImage"] = Json::Value();
  if (r.pLibImage != nullptr && r.nLibImageLength > 0)
    SetJsonBase64(images["LibImage"], r.pLibImage, r.nLibImageLength);
  if (r.pSnapImage != nullptr && r.nSnapImageLength > 0)
    SetJsonBase64(images["SnapImage"], r.pSnapImage, r.nSnapImageLength);
  m["OpenDoorType"] = EnumTextFromIndex(r.emOpenDoorType, kFaceOpenTypes, true);
  PackPlainDateTime(m["ActivationTime"], &r.stuActivationTime);
  PackPlainDateTime(m["ExpiryTime"], &r.stuExpiryTime);
  m["Score"] = r.nScore;
  SetText(m["CompanyName"], r.szCompanyName);
  SetText(m["CompanionName"], r.szCompanionName);
  SetText(m["CompanionCompany"], r.szCompanionCompany);
  SetText(m["PermissibleArea"], r.szPermissibleArea);
  SetText(m["Section"], r.szSection);
  SetText(m["RoomNo"], r.szRoomNo);
  if (const NET_CUSTOM_EDUCATION_INFO* e = r.pstuCustomEducationInfo) {
    Json::Value& o = m["CustomEducationInfo"];
    o["InfoType"] = e->nInfoType;
    o["StudentSeatNumber"] = e->nStudentSeatNumber;
    SetText(o["InfoContent"], e->szInfoContent);
    if (e->nVoiceType != 0) o["VoiceType"] = e->nVoiceType;
  }
  if (r.pstuHealthCode != nullptr) PackHealthCode(m["HealthCode"], *r.pstuHealthCode);
  if (r.pstuIDCardInfo != nullptr) PackIdCard(m["IDCardInfo"], *r.pstuIDCardInfo);
  if (const NET_CUSTOM_BUS_STATION* b = r.pstuCustomBusStation) {
    Json::Value& o = m["CustomBusStation"];
    SetText(o["BusNumber"], b->szBusNumber);
    SetText(o["ParkPosition"], b->szParkPosition);
    o["AlcoholState"] = b->nAlcoholState;
    o["RepairState"] = b->nRepairState;
    o["OilState"] = b->nOilState;
    o["WashState"] = b->nWashState;
    o["CashState"] = b->nCashState;
    o["ScheduleState"] = b->nScheduleState;
  }
  if (r.pstuCustomWorkerInfo != nullptr) PackWorker(m["CustomWorkerInfo"], *r.pstuCustomWorkerInfo);
  if (const NET_HSJC_INFO* h = r.pstuHSJCInfo) {
    Json::Value& o = m["HSJCInfo"];
    SetText(o["HSJCReportDate"], h->szHSJCReportDate);
    o["HSJCExpiresIn"] = h->nHSJCExpiresIn;
    o["HSJCResult"] = h->nHSJCResult;
    SetText(o["HSJCInstitution"], h->szHSJCInstitution);
  }
  if (const NET_VACCINE_INFO* v = r.pstuVaccineInfo) {
    Json::Value& o = m["VaccineInfo"];
    o["VaccinateFlag"] = v->nVaccinateFlag;
    SetText(o["VaccineName"], v->szVaccineName);
    const int32_t n = CountAtMost(v->nVaccinateDateNum, 8);
    for (int32_t j = 0; j < n; ++j) SetText(o["VaccinateDate"][j], v->szVaccinateDate[j]);
  }
  if (const NET_TRAVEL_INFO* t = r.pstuTravelInfo) {
    Json::Value& o = m["TravelInfo"];
    o["TravelCodeColor"] = EnumTextFromIndex(t->emTravelCodeColor, kTravelColors, true);
    const int32_t n = CountAtMost(t->nPassingCityNum, 16);
    for (int32_t j = 0; j < n; ++j) SetText(o["PassingCity"][j], t->szPassingCity[j]);
  }
  if (r.pstuCustomVisitorInfo != nullptr) PackVisitor(m["CustomVisitorInfo"], *r.pstuCustomVisitorInfo);
  if (r.bCustomMedicalInfo != 0) m["CustomMedicalInfo"]["VoiceType"] = r.pstuCustomMedicalInfo->nVoiceType;
  return true;
}

bool CReqOpenDoorFace::ParseParams(Json::Value& reply) { return ResultTrue(reply); }
