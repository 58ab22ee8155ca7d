#include "protocol/events/PeopleSceneEvents.h"

#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

const char* const kSexMaleFemaleTable[] = {"", "Male", "Female"};

uint32_t PlusOneIfGiven(const Json::Value& data, const char* name) {
  const Json::Value& v = JsonMember(data, name);
  return Present(v) ? UInt(v) + 1u : 0u;
}

void ParseGateCandidate(const Json::Value& e, GateCandidate* c) {
  const Json::Value& person = JsonMember(e, "Person");
  Text(person, "UID", c->szUID);
  Text(person, "GroupID", c->szGroupID);
  c->emSex = TextIndex(JsonMember(person, "Sex"), kSexMaleFemaleTable);
  Text(person, "Name", c->szName);
  ParseDate(JsonMember(person, "Birthday"), &c->stuBirthday);
  Text(person, "Country", c->szCountry);
  Text(person, "Province", c->szProvince);
  Text(person, "City", c->szCity);
  Text(person, "HomeAddress", c->szHomeAddress);
  static const char* const kCertificates[] = {"Unknown", "IC", "Passport", "Student", "Police", "Lawyer"};
  c->emCertificateType = TextIndex(JsonMember(person, "CertificateType"), kCertificates);
  Text(person, "ID", c->szID);
  c->nSimilarity = UInt(JsonMember(e, "Similarity"));
}

// The 18-entry and the 128-entry view of one position list.
template <typename T, size_t A, size_t B, typename Read>
void TwoViews(const Json::Value& list, int32_t* countA, T (&a)[A], int32_t* countB, T (&b)[B], Read read) {
  uint32_t n = tamblix::ClampCount(ElementCount(list), A);
  *countA = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) a[i] = static_cast<T>(read(ElementAt(list, i)));
  n = tamblix::ClampCount(ElementCount(list), B);
  *countB = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) b[i] = static_cast<T>(read(ElementAt(list, i)));
}

template <typename R>
bool FaceBody(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  ParseFaceAttributes(JsonMember(data, "FaceAttributes"), &r->stuFaceAttributes);
  ParsePersonAttributes(JsonMember(data, "HumanAttributes"), &r->stuHumanAttributes);
  ParseImageWithPath2(JsonMember(data, "BodyImage"), &r->stuBodyImage.stuImage);
  ParseImageWithPath2(JsonMember(data, "FaceImage"), &r->stuFaceImage.stuImage);
  ParseImageWithPath2(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  ParseRelativeObject(JsonMember(data, "FaceObject"), &r->stuFaceObject.stuObject);
  ParseRelativeObject(JsonMember(data, "HumanObject"), &r->stuHumanObject.stuObject);
  return true;
}

}  // namespace

bool ParseClassroomBehaviorInfo(const Json::Value& data, DEV_EVENT_CLASSROOM_BEHAVIOR_INFO* r, EventGroupInfo* group,
                                const EventCommonHeader* header, const EventTransferInfo* transfer,
                                const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  if (group != nullptr) r->stuGroupInfo = *group;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  static const char* const kActions[] = {"", "PlayPhone", "HandsUp", "Listen", "ReadWrite", "Table", "Turn"};
  r->emClassroomAction = TextIndex(JsonMember(data, "Action"), kActions);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  Text(data, "SerialUUID", r->szSerialUUID);
  ParseBoundingBox(JsonMember(data, "BoundingBox"), &r->stuBoundingBox);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegment(scene, &r->stuSceneImage.stuImage);
  const Json::Value& face = JsonMember(data, "FaceImage");
  if (Present(face)) ParseImageSegment(face, &r->stuFaceImage.stuImage);
  ParseFaceFeatures(JsonMember(data, "FaceAttributes"), &r->stuFaceAttributes);
  CopyReplyImages(transfer, r->stuImageInfo, &r->nImageInfoNum);
  return true;
}

bool ParseSecurityGatePersonAlarmInfo(const Json::Value& data, DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO* r,
                                      const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nEventID = 0;
  r->nDirection = PlusOneIfGiven(data, "Direction");
  r->nLevel = PlusOneIfGiven(data, "Level");
  r->nChannelIn = Int(JsonMember(data, "ChannelIn"));
  r->nChannelOut = Int(JsonMember(data, "ChannelOut"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    r->nSceneImageOffset = UInt(JsonMember(scene, "Offset"));
    r->nSceneImageLength = UInt(JsonMember(scene, "Length"));
  }
  auto position = [](const Json::Value& v) { return ReadIntInRange(v, 0, 17, -1); };
  auto alarmPosition = [](const Json::Value& v) { return UInt(v); };
  const Json::Value& positions = JsonMember(data, "Position");
  if (Present(positions))
    TwoViews(positions, &r->nPositionNum, r->nPosition, &r->nPositionExNum, r->nPositionEx, position);
  const Json::Value& alarms = JsonMember(data, "AlarmPosition");
  if (Present(alarms))
    TwoViews(alarms, &r->nAlarmPositionNum, r->nAlarmPosition, &r->nAlarmPositionExNum, r->nAlarmPositionEx,
             alarmPosition);
  const Json::Value& faceImage = JsonMember(data, "FaceImage");
  if (Present(faceImage)) {
    r->nFaceImageOffset = UInt(JsonMember(faceImage, "Offset"));
    r->nFaceImageLength = UInt(JsonMember(faceImage, "Length"));
  }
  r->nDoorRegion = UInt(JsonMember(data, "DoorRegion"));
  // The face facts and the candidates come only with "FaceInfo".
  const Json::Value& face = JsonMember(data, "FaceInfo");
  if (!Present(face)) return true;
  static const char* const kSexes[] = {"Man", "Woman", "Unknown"};
  r->emSex = TextIndex(JsonMember(face, "Sex"), kSexes);
  r->nAge = UInt(JsonMember(face, "Age"));
  r->nEmotion = ReadIntInRange(JsonMember(face, "Emotion"), 0, 11, -1);
  r->nGlass = ReadIntInRange(JsonMember(face, "Glass"), 0, 2, -1);
  r->nMask = UInt(JsonMember(face, "Mask")) + 1u;
  r->nBeard = UInt(JsonMember(face, "Beard")) + 1u;
  r->nAttractive = UInt(JsonMember(face, "Attractive"));
  r->nMouth = UInt(JsonMember(face, "Mouth")) + 1u;
  r->nEye = UInt(JsonMember(face, "Eye")) + 1u;
  r->fTemperature = static_cast<float>(Real(JsonMember(face, "Temperature")));
  r->nTempUnit = ReadIntInRange(JsonMember(face, "TempUnit"), 0, 2, -1);
  r->nTempType = ReadIntInRange(JsonMember(face, "TempType"), 0, 3, -1);
  const Json::Value& candidates = JsonMember(data, "Candidates");
  uint32_t n = tamblix::ClampCount(ElementCount(candidates), 50);
  r->nCandidateNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseGateCandidate(ElementAt(candidates, i), &r->stuCandidates[i]);
  return true;
}

bool ParseStayAloneDetectionInfo(const Json::Value& data, DEV_EVENT_STAY_ALONE_DETECTION_INFO* r,
                                 const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  const Json::Value& human = JsonMember(data, "Human");
  ParseBoundingBox(JsonMember(human, "BoundingBox"), &r->stuHumanBoundingBox);
  r->nHumanObjectID = UInt(JsonMember(human, "ObjectID"));
  Text(human, "SerialUUID", r->szHumanSerialUUID);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  return true;
}

bool ParseFaceBodyDetectInfo(const Json::Value& data, DEV_EVENT_FACE_BODY_DETECT_INFO* r,
                             const EventCommonHeader* header, const EventAction* action) {
  return FaceBody(data, r, header, action);
}

bool ParseFaceBodyAnalyseInfo(const Json::Value& data, DEV_EVENT_FACE_BODY_ANALYSE_INFO* r,
                              const EventCommonHeader* header, const EventAction* action) {
  if (!FaceBody(data, r, header, action)) return false;
  const Json::Value& candidates = JsonMember(data, "Candidates");
  if (!candidates.isArray()) return true;
  uint32_t n = tamblix::ClampCount(candidates.size(), 50);
  r->nCandidateNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseCandidate(ElementAt(candidates, i), &r->stuCandidates[i]);
  return true;
}

void ParseFeatureVectorListInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                DEV_EVENT_FEATURE_VECTOR_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) r->nChannelID = header->nChannelID;
  r->nAction = action;
  aek::ClassIfText(data, &r->emClass);
  const Json::Value& list = JsonMember(data, "FeatureVectorList");
  uint32_t n = tamblix::ClampCount(ElementCount(list), 10);
  r->nFeatureVectorNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    FeatureVectorEntry& v = r->stuFeatureVectors[i];
    Text(e, "FeatureVersion", v.szFeatureVersion);
    v.nFeatureErrCode = ReadIntInRange(JsonMember(e, "FeatureErrCode"), 0, 25, 1);
    const Json::Value& vector = JsonMember(e, "FeatureVector");
    v.nFeatureVectorOffset = UInt(JsonMember(vector, "Offset"));
    v.nFeatureVectorLength = UInt(JsonMember(vector, "Length"));
    const Json::Value& face = JsonMember(e, "FaceAttributes");
    const Json::Value& angle = JsonMember(face, "Angle");
    for (unsigned k = 0; k < 3; ++k) v.nAngle[k] = Present(angle) ? Int(ElementAt(angle, k)) : 999;
    if (Present(face)) v.nFaceQuality = UInt(JsonMember(face, "FaceQuality"));
    v.nFaceAlignScore = aek::IntOr(face, "FaceAlignScore", -1);
  }
}

namespace {

void ReleaseFaceBodyAnalyse(DEV_EVENT_FACE_BODY_ANALYSE_INFO* r) {
  int32_t n = r->nCandidateNum < 0 ? 0 : (r->nCandidateNum > 50 ? 50 : r->nCandidateNum);
  for (int32_t i = 0; i < n; ++i) ReleaseCandidateInfoEx(&r->stuCandidates[i]);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(FaceBodyAnalyse, 0x282, DEV_EVENT_FACE_BODY_ANALYSE_INFO, ReleaseFaceBodyAnalyse);
