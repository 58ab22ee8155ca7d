#include "protocol/events/FaceEvents.h"

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

const char* const kFaceFeatureNames[kFaceFeatureCount] = {
    "",      "WearGlasses", "Smile", "Anger",     "Sadness", "Disgust",  "Fear",      "Surprise",
    "Neutral", "Laugh",     "NoGlasses", "Happy", "Confused", "Scream", "SunGlasses"};
const char* const kFaceSexNames[3] = {"", "Man", "Woman"};

namespace {

// Value + 1 for an integer of 0..2, else 0.
int32_t ThreeState(const Json::Value& v) {
  int64_t i = 0;
  return tamblix::IntegerIn(v, 0, 2, &i) ? static_cast<int32_t>(i) + 1 : 0;
}

int32_t SexOf(const Json::Value& v) { return v.isString() ? TextIndex(v, kFaceSexNames) : 0; }
int32_t AgeOf(const Json::Value& v) { return IsIntegral(v) ? Int(v) : -1; }

int32_t FeatureList(const Json::Value& list, int32_t* features) {
  int32_t n = static_cast<int32_t>(tamblix::ClampCount(list.isArray() ? list.size() : 0, 32));
  for (int32_t i = 0; i < n; ++i) features[i] = TextIndex(tamblix::JsonItem(list, static_cast<unsigned>(i)), kFaceFeatureNames);
  return n;
}

int32_t TemperatureUnit(const Json::Value& data) {
  const Json::Value& unit = M(data, "TempUnit");
  return Present(unit) ? ReadIntInRange(unit, 0, 2, -1) : 0;
}

int32_t DetectStatus(const Json::Value& data) {
  const Json::Value& status = M(data, "DetectStatus");
  if (!Present(status)) return 0;
  uint32_t s = UInt(status);
  return s <= 2 ? static_cast<int32_t>(s) + 1 : 0;
}

template <typename R>
void FeatureVector(const Json::Value& data, R* r) {
  const Json::Value& vector = M(data, "FeatureVector");
  r->nFeatureVectorOffset = UInt(M(vector, "Offset"));
  r->nFeatureVectorLength = UInt(M(vector, "Length"));
  r->bFeatureEncrypted = Bool01(M(vector, "FeatureEnc"));
}

void FaceBoxOf(const Json::Value& e, FaceBox* box) {
  box->nObjectID = Int(M(e, "ObjectID"));
  Text(e, "ObjectType", box->szObjectType);
  box->nRelativeID = Int(M(e, "nRelativeID"));
  const Json::Value& rect = M(e, "BoundingBox");
  if (rect.isArray() && rect.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) box->stuBoundingBox.v[i] = Int(tamblix::JsonItem(rect, i));
  const Json::Value& center = M(e, "Center");
  if (center.isArray() && center.size() >= 2) {
    box->stuCenter.x = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(center, 0))));
    box->stuCenter.y = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(center, 1))));
  }
}

// A zeroed heap text of `size` bytes for a candidate buffer that is still
// null; a failed one keeps the null pointer and gets size 0, so the
// candidate's reader skips that text.
void CandidateText(char*& text, uint8_t& capacity, uint8_t size, const char* what) {
  if (text != nullptr) return;
  text = static_cast<char*>(tamblix::AllocZeroed(size));
  capacity = text != nullptr ? size : 0;
  if (text == nullptr) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("Failed to new %s, size:%d", what, size);
  }
}

}  // namespace

void ParseFaceProperties(const Json::Value& face, FaceProperties* p) {
  if (p == nullptr) return;
  p->emSex = SexOf(M(face, "Sex"));
  p->nAge = AgeOf(M(face, "Age"));
  p->nFeatureNum = FeatureList(M(face, "Feature"), p->emFeatures);
  p->nEye = ThreeState(M(face, "Eye"));
  p->nMouth = ThreeState(M(face, "Mouth"));
  p->nMask = ThreeState(M(face, "Mask"));
  p->nBeard = ThreeState(M(face, "Beard"));
  p->nAttractive = ReadIntInRange(M(face, "Attractive"), 0, 100, -1);
  const Json::Value& angle = M(face, "Angle");
  if (angle.isArray())
    for (unsigned i = 0; i < 3; ++i) p->nAngle[i] = Int(tamblix::JsonItem(angle, i));
  UIntIfPresent(face, "FaceQuality", p->nFaceQuality);
  const Json::Value& align = M(face, "FaceAlignScore");
  p->nFaceAlignScore = Present(align) ? Int(align) : -1;
  const Json::Value& clarity = M(face, "FaceClarity");
  p->nFaceClarity = Present(clarity) ? Int(clarity) : -1;
  const Json::Value& temp = M(face, "Temp");
  if (Present(temp)) {
    p->bHasTemperature = 1;
    p->dTemperature = Real(temp);
  }
  p->emTemperatureUnit = TemperatureUnit(face);
  p->bIsOverTemp = Bool01(M(face, "IsOverTemp"));
  p->bIsUnderTemp = Bool01(M(face, "IsUnderTemp"));
  const Json::Value& original = M(face, "OriginalSize");
  p->nOriginalWidth = Int(M(original, "Width"));
  p->nOriginalHeight = Int(M(original, "Height"));
}

void ParseFaceDetectionInfo(const Json::Value& data, EventGroupInfo* group, const EventCommonHeader* header,
                            DEV_EVENT_FACE_DETECTION_INFO* r, const EventImageSize* resolution) {
  if (r == nullptr) return;
  if (group != nullptr) {
    ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  if (header != nullptr) r->stuHead = *header;
  const Json::Value& object = M(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  ParseShortPointList(M(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
  Text(data, "Address", r->szAddress);
  r->emSex = SexOf(M(data, "Sex"));
  r->nAge = AgeOf(M(data, "Age"));
  r->nFeatureNum = FeatureList(M(data, "Feature"), r->emFeatures);
  const Json::Value& faces = M(data, "Faces");
  if (faces.isArray()) {
    r->nFaceNum = static_cast<int32_t>(tamblix::ClampCount(faces.size(), 10));
    for (int32_t i = 0; i < r->nFaceNum; ++i) FaceBoxOf(tamblix::JsonItem(faces, static_cast<unsigned>(i)), &r->stuFaces[i]);
  }
  EventClassFromJson(M(data, "Class"), &r->emClass);
  r->nPresetID = UInt(M(data, "PresetID"));
  r->nEye = ThreeState(M(data, "Eye"));
  r->nMouth = ThreeState(M(data, "Mouth"));
  r->nMask = ThreeState(M(data, "Mask"));
  r->nBeard = ThreeState(M(data, "Beard"));
  r->nAttractive = ReadIntInRange(M(data, "Attractive"), 0, 100, -1);
  Text(data, "UID", r->szUID);
  FeatureVector(data, r);
  Text(data, "FeatureVersion", r->szFeatureVersion);
  r->emDetectStatus = DetectStatus(data);
  r->nAngle[0] = r->nAngle[1] = r->nAngle[2] = 999;
  const Json::Value& angle = M(data, "Angle");
  if (angle.isArray())
    for (unsigned i = 0; i < 3; ++i) r->nAngle[i] = Int(tamblix::JsonItem(angle, i));
  r->nFaceQuality = UInt(M(data, "FaceQuality"));
  r->dSpeed = Real(M(object, "Speed"));
  const Json::Value& align = M(data, "FaceAlignScore");
  r->nFaceAlignScore = Present(align) ? Int(align) : -1;
  const Json::Value& clarity = M(data, "FaceClarity");
  r->nFaceClarity = Present(clarity) ? Int(clarity) : -1;
  const Json::Value& temp = M(data, "Temp");
  if (Present(temp)) {
    r->bHasTemperature = 1;
    r->dTemperature = Real(temp);
  }
  r->emTemperatureUnit = TemperatureUnit(data);
  r->bIsOverTemp = Bool01(M(data, "IsOverTemp"));
  r->bIsUnderTemp = Bool01(M(data, "IsUnderTemp"));
  const Json::Value& original = M(object, "OriginalSize");
  r->nOriginalWidth = UInt(M(original, "Width"));
  r->nOriginalHeight = UInt(M(original, "Height"));
  if (resolution != nullptr) r->stuResolution = *resolution;
}

void ParseFaceRecognitionInfo(const Json::Value& data, const EventCommonHeader* header,
                              DEV_EVENT_FACE_RECOGNITION_INFO* r, const EventImageSize* resolution) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->nEventID = header->nEventID;
    r->UTC = header->UTC;
  }
  const Json::Value& object = M(data, "Object");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    Text(object, "SerialUUID", r->szSerialUUID);
    Text(M(object, "ObjectUUID"), "uuid", r->szObjectUUID);
  }
  const Json::Value& candidates = M(data, "Candidates");
  if (Present(candidates)) {
    uint32_t n = tamblix::ClampCount(ElementCount(candidates), kFaceCandidates);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(candidates, i);
      if (!Present(e)) continue;  // candidates are packed
      int32_t j = r->nCandidateNum;
      FacePersonInfo& person = r->stuCandidates[j].person;
      CandidateText(person.comment, person.commentCapacity, kCandidateCommentSize,
                    "group comment");
      CandidateText(person.groupId, person.groupIdCapacity, kCandidateGroupIdSize, "group ID");
      CandidateText(person.groupName, person.groupNameCapacity, kCandidateGroupNameSize,
                    "group name");
      CandidateText(person.featureValue, person.featureValueCapacity, kCandidateFeatureValueSize,
                    "feature calue");
      ++r->nCandidateNum;
      ++r->nCandidateExNum;
      ParseCandidate(e, &r->stuCandidatesEx[j]);
      ParseCandidateCompact(e, &r->stuCandidates[j]);
    }
  }
  r->bIsGlobalScene = Bool01(M(data, "IsGlobalScene"));
  const Json::Value& image = M(data, "ImageInfo");
  if (Present(image)) ParseObjectImage(image, &r->stuImageInfo);
  Text(data, "Address", r->szAddress);
  EventClassFromJson(M(data, "Class"), &r->emClass);
  ParseFaceProperties(M(data, "Face"), &r->stuFaceProperties);
  Text(data, "UID", r->szUID);
  FeatureVector(data, r);
  Text(data, "FeatureVersion", r->szFeatureVersion);
  r->emDetectStatus = DetectStatus(data);
  Text(data, "SourceID", r->szSourceID);
  const Json::Value& passerby = M(data, "Passerby");
  Text(passerby, "UID", r->szPasserbyUID);
  Text(passerby, "GroupID", r->szPasserbyGroupID);
  Text(passerby, "GroupName", r->szPasserbyGroupName);
  r->nStayTime = UInt(M(data, "StayTime"));
  const Json::Value& custom = M(data, "Custom");
  ParseGpsInfo(M(custom, "GPS"), &r->stuGPS.stuGPS);
  if (Present(custom)) {
    ParseGpsInfo(M(custom, "GPS"), &r->stuCustomGPS.stuGPS);
    const Json::Value& ptz = M(custom, "PTZInfo");
    Text(ptz, "PresetName", r->szPresetName);
    r->nPresetNumber = UInt(M(ptz, "PresetNumber"));
    Text(custom, "PlateNumber", r->szPlateNumber);
    r->bIsAlarm = Bool01(M(custom, "IsAlarm"));
  }
  if (resolution != nullptr) r->stuResolution = *resolution;
  const Json::Value& perFlag = M(data, "PerFlag");
  r->nPerFlag = Present(perFlag) ? Int(perFlag) : -1;
  const Json::Value& stay = M(data, "StayEvent");
  if (Present(stay)) r->nStayEvent = UInt(stay) + 1u;
  const Json::Value& wander = M(data, "WanderEvent");
  if (Present(wander)) r->nWanderEvent = UInt(wander) + 1u;
  r->bIsDuplicateRemove = Bool01(M(data, "IsDuplicateRemove"));
  r->nMode = UInt(M(data, "Mode"));
  ParseImageSegmentOpt(M(data, "ThumImage"), &r->stuThumbImage.stuImage);
  ParseImageSegmentOpt(M(data, "HumanImage"), &r->stuHumanImage.stuImage);
}

void ReleaseFaceRecognitionInfo(DEV_EVENT_FACE_RECOGNITION_INFO* r) {
  if (r == nullptr) return;
  ReleaseEventObject(&r->stuObject);
  for (int32_t k = 0, n = std::min(std::max(r->nCandidateNum, 0), kFaceCandidates); k < n; ++k) {
    ReleaseCandidateInfo(&r->stuCandidates[k]);
    FacePersonInfo& person = r->stuCandidates[k].person;
    tamblix::FreeAndClear(person.comment);
    tamblix::FreeAndClear(person.groupId);
    tamblix::FreeAndClear(person.groupName);
    tamblix::FreeAndClear(person.featureValue);
    person.commentCapacity = person.groupIdCapacity = person.groupNameCapacity = person.featureValueCapacity = 0;
  }
  for (int32_t k = 0, n = std::min(std::max(r->nCandidateExNum, 0), kFaceCandidates); k < n; ++k)
    ReleaseCandidateInfoEx(&r->stuCandidatesEx[k]);
  ReleaseObjectImage(&r->stuImageInfo);
}

namespace {
void ReleaseFaceDetection(DEV_EVENT_FACE_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
}  // namespace

TAMBLIX_EVENT_RELEASE(FaceDetection, 26, DEV_EVENT_FACE_DETECTION_INFO, ReleaseFaceDetection);
TAMBLIX_EVENT_RELEASE(FaceRecognition, 279, DEV_EVENT_FACE_RECOGNITION_INFO, ReleaseFaceRecognitionInfo);
