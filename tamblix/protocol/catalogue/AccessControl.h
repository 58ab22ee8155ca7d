// The access-control service ("accessControl."): the door requests (instance,
// capability, opening, closing, status, work mode, passwords, lifts, the
// access gate's state) and the capture and result requests (consumption,
// authorities, card and fingerprint capture, appointments, identity checks
// and face openings).
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"

// ---- door requests ----

struct NET_IN_ACCESS_OPEN_DOOR {
  uint32_t dwSize;  // 72
  int32_t nDoorIndex;
  int32_t nReserved;
  char szUserID[32];
  int32_t emOpenType;        // "" 0, "Remote", "Password", "Card", "Button"
  int32_t nDirection;        // written only when 1 or 2
  int32_t nRemoteCheckCode;  // -1: not given
  char szShortNumber[16];
};
static_assert(sizeof(NET_IN_ACCESS_OPEN_DOOR) == 72, "NET_IN_ACCESS_OPEN_DOOR layout");

struct NET_IN_ACCESS_CLOSE_DOOR {
  uint32_t dwSize;  // 8
  int32_t nReserved;
};

struct NET_OUT_ACCESS_DOOR_STATUS {
  uint32_t dwSize;  // 12
  int32_t nReserved;
  int32_t emStatus;  // 1 open, 2 closed, 3 break-in, 0 other
};

struct NET_IN_ACCESS_RESET_PASSWORD {
  uint32_t dwSize;  // 76
  int32_t nReserved;
  int32_t emType;  // 1 "OpenDoor", 2 "Alarm"; other values make no request
  char szUser[32];
  char szNewPassword[32];
};
static_assert(sizeof(NET_IN_ACCESS_RESET_PASSWORD) == 76, "NET_IN_ACCESS_RESET_PASSWORD layout");

struct NET_IN_ACCESS_CALL_LIFT {
  uint32_t dwSize;  // 64
  int32_t nReserved;
  char szSrcFloor[16];
  char szDestFloor[16];
  int32_t nCallLiftCmd;     // -1: not given
  int32_t nCallLiftAction;  // -1: not given
  char szUserID[16];        // "accessControl.callLiftEx" only
};
static_assert(sizeof(NET_IN_ACCESS_CALL_LIFT) == 64, "NET_IN_ACCESS_CALL_LIFT layout");

struct NET_IN_ACCESS_DOOR_WORK_MODE {
  uint32_t dwSize;  // 12
  int32_t emMode;   // 0 not given, "Normal", "ShutLock", "Unused", "OpenDoorContinue"
  int32_t nReserved;
};

struct NET_IN_ACCESS_ASG_STATE {
  uint32_t dwSize;  // 4
};

struct NET_OUT_ACCESS_ASG_STATE {
  uint32_t dwSize;  // 60
  int32_t nIrStateMaskNum;
  int32_t anIrStateMask[6];
  int32_t emDoorWingState;  // 1..3, else 0
  int32_t emCanState;       // 0..1, else -1
  int32_t nEnterNum;
  int32_t nLeaveNum;
  int32_t emBatteryState;  // "BatteryState" + 1
  uint32_t nMotorExceptionNum;
  uint32_t nMotorRotationNum;
};
static_assert(sizeof(NET_OUT_ACCESS_ASG_STATE) == 60, "NET_OUT_ACCESS_ASG_STATE layout");

void SizedCopyAccessOpenDoor(const NET_IN_ACCESS_OPEN_DOOR* source, NET_IN_ACCESS_OPEN_DOOR* destination);
void SizedCopyAccessCloseDoor(const NET_IN_ACCESS_CLOSE_DOOR* source, NET_IN_ACCESS_CLOSE_DOOR* destination);
void SizedCopyAccessDoorStatus(const NET_OUT_ACCESS_DOOR_STATUS* source, NET_OUT_ACCESS_DOOR_STATUS* destination);

// Every class takes the request header the same way; the classes with an
// input record take it with their record.
class CReqAccessControlInstance : public InstanceRequest {
 public:
  explicit CReqAccessControlInstance(int32_t channel)
      : InstanceRequest("accessControl.factory.instance"), nChannel(channel) {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  bool PackParams(Json::Value& root) override;

  int32_t nChannel;
};

class CReqAccessControlDestroy : public IREQ {
 public:
  CReqAccessControlDestroy() : IREQ("accessControl.destroy") {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
};

class CReqAccessControlCaps : public IREQ {
 public:
  CReqAccessControlCaps() : IREQ("accessControlManager.getCaps") {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  bool GetSupportCallLiftEx() const { return bSupportCallLiftEx; }
  bool ParseParams(Json::Value& reply) override;

  bool bSupportCallLiftEx = false;
};

class CReqAccessControlOpenDoor : public IREQ {
 public:
  CReqAccessControlOpenDoor() : IREQ("accessControl.openDoor"), stuIn{} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_OPEN_DOOR* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_IN_ACCESS_OPEN_DOOR stuIn;
};

class CReqAccessControlCloseDoor : public IREQ {
 public:
  CReqAccessControlCloseDoor() : IREQ("accessControl.closeDoor") {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class CReqAccessControlGetDoorStatus : public IREQ {
 public:
  CReqAccessControlGetDoorStatus()
      : IREQ("accessControl.getDoorStatus"), stuOut{sizeof(NET_OUT_ACCESS_DOOR_STATUS), 0, 0} {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  NET_OUT_ACCESS_DOOR_STATUS* GetDoorStatus() { return &stuOut; }
  bool ParseParams(Json::Value& reply) override;

  NET_OUT_ACCESS_DOOR_STATUS stuOut;
};

class CReqAccessControlSetDoorWorkMode : public IREQ {
 public:
  CReqAccessControlSetDoorWorkMode()
      : IREQ("accessControl.setDoorWorkMode"), stuIn{sizeof(NET_IN_ACCESS_DOOR_WORK_MODE), 0, 0} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_DOOR_WORK_MODE* in);
  bool PackParams(Json::Value& root) override;

  NET_IN_ACCESS_DOOR_WORK_MODE stuIn;
};

class CReqAccessControlResetPassword : public IREQ {
 public:
  CReqAccessControlResetPassword() : IREQ("accessControl.resetPassword"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_RESET_PASSWORD* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_IN_ACCESS_RESET_PASSWORD stuIn;
};

class CReqAccessControlCallLift : public IREQ {
 public:
  CReqAccessControlCallLift() : CReqAccessControlCallLift("accessControl.callLift") {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CALL_LIFT* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_IN_ACCESS_CALL_LIFT stuIn;

 protected:
  explicit CReqAccessControlCallLift(const char* method) : IREQ(method), stuIn{} { stuIn.dwSize = sizeof stuIn; }
};

class CReqAccessControlCallLiftEx : public CReqAccessControlCallLift {
 public:
  CReqAccessControlCallLiftEx() : CReqAccessControlCallLift("accessControl.callLiftEx") {}
  bool PackParams(Json::Value& root) override;
};

class CReqGetASGState : public IREQ {
 public:
  CReqGetASGState() : IREQ("accessControl.getASGState"), stuIn{sizeof(NET_IN_ACCESS_ASG_STATE)}, stuOut{} {
    stuOut.dwSize = sizeof stuOut;
  }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_ASG_STATE* in);
  NET_OUT_ACCESS_ASG_STATE* GetASGState() { return &stuOut; }
  bool ParseParams(Json::Value& reply) override;

  NET_IN_ACCESS_ASG_STATE stuIn;
  NET_OUT_ACCESS_ASG_STATE stuOut;
};

// ---- capture and result requests ----

struct NET_IN_ACCESS_CONSUME_RESULT {
  uint32_t dwSize;  // 192
  int32_t nReserved;
  char szUserID[32];
  uint32_t nRemainAmount;
  int32_t bConsumeFlag;
  int32_t nErrorCode;
  uint32_t nConsumptionAmount;
  int32_t bExcessConsumption;
  int32_t nRemainingTimes;
  char szTransactionSerialNumber[128];
};
static_assert(sizeof(NET_IN_ACCESS_CONSUME_RESULT) == 192, "NET_IN_ACCESS_CONSUME_RESULT layout");

struct NET_IN_ACCESS_ISSUE_AUTHORITY {
  uint32_t dwSize;  // 72
  char szRoomNo[32];
  char szCitizenID[32];
  int32_t nAuthorityType;  // written only when not 0
};
static_assert(sizeof(NET_IN_ACCESS_ISSUE_AUTHORITY) == 72, "NET_IN_ACCESS_ISSUE_AUTHORITY layout");

struct NET_IN_ACCESS_CAPTURE_NEW_CARD {
  uint32_t dwSize;  // 8
  uint32_t nAllowTime;
};

struct NET_IN_ACCESS_CAPTURE_CMD {
  uint32_t dwSize;  // 20
  int32_t nType;    // written only when not 0
  char szUserID[12];
};
static_assert(sizeof(NET_IN_ACCESS_CAPTURE_CMD) == 20, "NET_IN_ACCESS_CAPTURE_CMD layout");

struct NET_IN_ACCESS_APPOINTMENT_INFO {
  uint32_t dwSize;
  int32_t nReserved;
  int32_t nResult;  // written as nResult - 1
  int32_t nReserved2;
  char szCitizenID[32];
  char szName[128];
  char szIntervieweeName[128];
  const char* pszVisitReason;  // written when set and nVisitReasonLen is not 0
  uint32_t nVisitReasonLen;
  uint32_t nUniqueID;
};

struct NET_IN_ACCESS_CAPTURE_FINGERPRINT {
  uint32_t dwSize;  // 52
  int32_t nReserved;
  char szReaderID[32];
  char szUserID[12];
};
static_assert(sizeof(NET_IN_ACCESS_CAPTURE_FINGERPRINT) == 52, "NET_IN_ACCESS_CAPTURE_FINGERPRINT layout");

struct NET_IN_ACCESS_INPUT_RESULT {
  uint32_t dwSize;  // 88
  int32_t nReserved;
  uint32_t nResult;
  int32_t nReserved2;
  char szCitizenID[64];
  int32_t nSpecShowColor;  // written as nSpecShowColor - 1, only when not 0
  uint32_t nDataType;
};
static_assert(sizeof(NET_IN_ACCESS_INPUT_RESULT) == 88, "NET_IN_ACCESS_INPUT_RESULT layout");

// Sub-records of a face opening; each is the caller's.
struct NET_CUSTOM_EDUCATION_INFO {
  int32_t nInfoType;
  int32_t nStudentSeatNumber;
  char szInfoContent[128];
  int32_t nVoiceType;  // written only when not 0
};
struct NET_EPIDEMIC_AREA_EXPERIENCE {
  char szEpidemicAreaAddr[128];
  DateTime stuEpidemicAreaTime;
  uint8_t byReserved[256];
};
static_assert(sizeof(NET_EPIDEMIC_AREA_EXPERIENCE) == 408, "NET_EPIDEMIC_AREA_EXPERIENCE layout");
struct NET_HEALTH_CODE_INFO {
  char szCitizenID[32];
  char szCitizenName[128];
  char szPermanentAddr[128];
  char szCurrentAddr[128];
  int32_t emHealthCodeStatus;  // "", "Red", "Green", "Yellow", "Invalid"
  char szPhoneNumber[32];
  char szAbnormalCodeReason[256];
  DateTime stuQueryTime;
  int32_t nEpidemicAreaExperienceNum;  // at most 10
  NET_EPIDEMIC_AREA_EXPERIENCE stuEpidemicAreaExperience[10];
};
struct NET_IDCARD_INFO {
  int32_t emType;  // written as emType - 1; 0 writes nothing of the card
  char szCitizenName[32];
  int32_t emSex;  // 3 is written as 9
  int32_t nReserve;
  DateTime stuBirthDay;
  char szAddress[128];
  char szCitizenID[32];
  char szAuthority[48];
  DateTime stuBeginValidTime;
  DateTime stuEndValidTime;
  int32_t nEventGroupID;
};
struct NET_CUSTOM_BUS_STATION {
  char szBusNumber[64];
  char szParkPosition[64];
  int32_t nAlcoholState, nRepairState, nOilState, nWashState, nCashState, nScheduleState;
};
struct NET_CUSTOM_WORKER_INFO {
  char szSex[8];
  char szRole[32];
  char szProjNo[32];
  char szProjName[64];
  char szBuilderName[64];
  char szBuilderID[32];
  char szBuilderType[32];
  char szBuilderTypeID[8];
  char szPictureID[64];
  char szContractID[16];
  char szWorkerTypeID[8];
  char szWorkerTypeName[32];
  int32_t bPersonStatus;
  int32_t bProjNameEx;  // "ProjName" from szProjNameEx
  char szProjNameEx[256];
};
struct NET_CUSTOM_MEDICAL_INFO {
  char szUserName[128];  // written in place of the record's user name
  int32_t nVoiceType;
};
struct NET_HSJC_INFO {
  char szHSJCReportDate[32];
  int32_t nHSJCExpiresIn;
  int32_t nHSJCResult;
  char szHSJCInstitution[256];
};
struct NET_VACCINE_INFO {
  int32_t nVaccinateFlag;
  char szVaccineName[128];
  int32_t nVaccinateDateNum;  // at most 8
  char szVaccinateDate[8][32];
};
struct NET_TRAVEL_INFO {
  int32_t emTravelCodeColor;  // "", "Red", "Green", "Yellow", "Orange"
  int32_t nPassingCityNum;    // at most 16
  char szPassingCity[16][128];
};
struct NET_CUSTOM_VISITOR_INFO {
  char szVisitorName[128];
  char szVisitorTel[32];
  char szVisitorStartTime[32];
  char szVisitorEndTime[32];
  char szVisitorAccessFor[256];
  char szVisitorCitizenID[32];
  char szRespondentName[128];
  char szRespondentTel[32];
  char szRespondentCompany[128];
  char szRespondentSection[256];
};

struct NET_IN_ACCESS_OPEN_DOOR_FACE {
  uint32_t dwSize;
  int32_t nReserved;
  int32_t nStatus;  // -1: not given, no request
  char szUserID[32];
  char szUserName[32];
  int32_t nUserType;  // -1: no request
  char szName[64];
  uint32_t nMatchRate;
  int32_t emOpenDoorType;  // "", "RemoteFace", "RemoteQRCode"
  DateTime stuActivationTime;
  DateTime stuExpiryTime;
  int32_t nScore;
  char szCompanyName[200];
  char szCompanionName[120];
  char szCompanionCompany[200];
  char szPermissibleArea[128];
  char szSection[200];
  const NET_CUSTOM_EDUCATION_INFO* pstuCustomEducationInfo;
  const NET_HEALTH_CODE_INFO* pstuHealthCode;
  char szRoomNo[32];
  const NET_IDCARD_INFO* pstuIDCardInfo;
  const NET_CUSTOM_BUS_STATION* pstuCustomBusStation;
  const NET_CUSTOM_WORKER_INFO* pstuCustomWorkerInfo;
  int32_t bCustomMedicalInfo;  // the medical extension is in force
  const NET_CUSTOM_MEDICAL_INFO* pstuCustomMedicalInfo;
  const NET_HSJC_INFO* pstuHSJCInfo;
  const NET_VACCINE_INFO* pstuVaccineInfo;
  const NET_TRAVEL_INFO* pstuTravelInfo;
  const NET_CUSTOM_VISITOR_INFO* pstuCustomVisitorInfo;
  int32_t anReserved[2];
  int32_t nLibImageLength;
  int32_t nSnapImageLength;
  const uint8_t* pLibImage;
  const uint8_t* pSnapImage;
  uint8_t byReserved[1024];
};

class CReqAccessControlConsumeResult : public IREQ {
 public:
  CReqAccessControlConsumeResult() : IREQ("accessControl.consumeResult"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CONSUME_RESULT* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_CONSUME_RESULT stuIn;
};

class CReqAccessControlIssueAuthority : public IREQ {
 public:
  CReqAccessControlIssueAuthority() : IREQ("accessControl.authorityIssued"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_ISSUE_AUTHORITY* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_ISSUE_AUTHORITY stuIn;
};

class CReqAccessControlCaptureNewCard : public IREQ {
 public:
  CReqAccessControlCaptureNewCard()
      : IREQ("accessControl.captureNewCard"), stuIn{sizeof(NET_IN_ACCESS_CAPTURE_NEW_CARD), 0} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CAPTURE_NEW_CARD* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_CAPTURE_NEW_CARD stuIn;
};

class CReqAccessControlCaptureCmd : public IREQ {
 public:
  CReqAccessControlCaptureCmd() : IREQ("accessControl.captureCmd"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CAPTURE_CMD* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_CAPTURE_CMD stuIn;
};

class CReqAccessControlReturnAppointmentInfo : public IREQ {
 public:
  CReqAccessControlReturnAppointmentInfo() : IREQ("accessControl.returnAppointmentInfo"), stuIn{} {
    stuIn.dwSize = sizeof stuIn;
  }
  // The visit reason stays the caller's until Serialize.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_APPOINTMENT_INFO* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_APPOINTMENT_INFO stuIn;
};

class CReqCaptureFingerPrint : public IREQ {
 public:
  CReqCaptureFingerPrint() : IREQ("accessControl.captureFingerprint"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_CAPTURE_FINGERPRINT* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_ACCESS_CAPTURE_FINGERPRINT stuIn;
};

class CReqAccessControlInputResult : public IREQ {
 public:
  CReqAccessControlInputResult() : IREQ("accessControl.inputResult"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_INPUT_RESULT* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_ACCESS_INPUT_RESULT stuIn;
};

class CReqOpenDoorFace : public IREQ {
 public:
  CReqOpenDoorFace() : IREQ("accessControl.openDoorFace"), stuIn{} {}
  // Copies the record byte for byte: its sub-records and images stay the
  // caller's until Serialize.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ACCESS_OPEN_DOOR_FACE* in);
  // No text without a status or a user type, or with the medical extension
  // in force but no medical record.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_ACCESS_OPEN_DOOR_FACE stuIn;
};
