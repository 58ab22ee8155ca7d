#include "protocol/events/HumanTraitEvent.h"

#include "Utils/JsonString.h"
#include "protocol/EventAttributes.h"
#include "protocol/SmallEnums.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/FaceEvents.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

void ImageSlot(const Json::Value& data, const char* name, ImageSegmentSlot72* slot) {
  const Json::Value& image = JsonMember(data, name);
  if (!Present(image)) return;
  slot->stuImage.offset = UInt(JsonMember(image, "Offset"));
  slot->stuImage.length = UInt(JsonMember(image, "Length"));
  slot->stuImage.width = UInt(JsonMember(image, "Width"));
  slot->stuImage.height = UInt(JsonMember(image, "Height"));
  slot->stuImage.indexInData = UInt(JsonMember(image, "IndexInData"));
}

void FeatureVectorIfPresent(const Json::Value& data, const char* name, HumanFeatureVector* vector) {
  const Json::Value& v = JsonMember(data, name);
  if (!Present(v)) return;
  vector->nOffset = UInt(JsonMember(v, "Offset"));
  vector->nLength = UInt(JsonMember(v, "Length"));
  vector->bFeatureEncrypted = Bool01(JsonMember(v, "FeatureEnc"));
}

// The version code and, when it is a text, its first 31 characters.
template <size_t N>
void VersionIfPresent(const Json::Value& data, const char* name, int32_t* code, char (&text)[N]) {
  const Json::Value& v = JsonMember(data, name);
  if (!Present(v)) return;
  int version = 0;
  ParseFeatureVersion(v, &version);
  *code = version;
  GetJsonString(v, text, static_cast<int>(N), false);
}

template <size_t N>
int32_t IndexList(const Json::Value& list, int32_t* out, const char* const (&table)[N]) {
  int32_t n = static_cast<int32_t>(tamblix::ClampCount(ElementCount(list), 32));
  for (int32_t i = 0; i < n; ++i) out[i] = TextIndex(ElementAt(list, static_cast<unsigned>(i)), table);
  return n;
}

void ParseFaceBlock(const Json::Value& f, HumanTraitFaceAttributes* a) {
  const Json::Value& sex = JsonMember(f, "Sex");
  a->emSex = sex.isString() ? TextIndex(sex, kFaceSexNames) : 0;
  const Json::Value& age = JsonMember(f, "Age");
  a->nAge = IsIntegral(age) ? Int(age) : -1;
  const Json::Value& features = JsonMember(f, "Feature");
  a->nFeatureNum = static_cast<int32_t>(tamblix::ClampCount(features.isArray() ? features.size() : 0, 32));
  for (int32_t i = 0; i < a->nFeatureNum; ++i)
    a->emFeatures[i] = TextIndex(tamblix::JsonItem(features, static_cast<unsigned>(i)), kFaceFeatureNames);
  auto threeState = [](const Json::Value& v) {
    int64_t i = 0;
    return tamblix::IntegerIn(v, 0, 2, &i) ? static_cast<int32_t>(i) + 1 : 0;
  };
  a->nEye = threeState(JsonMember(f, "Eye"));
  a->nMouth = threeState(JsonMember(f, "Mouth"));
  a->nMask = threeState(JsonMember(f, "Mask"));
  a->nBeard = threeState(JsonMember(f, "Beard"));
  a->nAttractive = ReadIntInRange(JsonMember(f, "Attractive"), 0, 100, 0);
  const Json::Value& box = JsonMember(f, "BoundingBox");
  if (Present(box)) ParseBoundingBox(box, &a->stuBoundingBox);
  a->nAngle[0] = a->nAngle[1] = a->nAngle[2] = 999;
  const Json::Value& angle = JsonMember(f, "Angle");
  if (angle.isArray())
    for (unsigned i = 0; i < 3; ++i) a->nAngle[i] = Int(tamblix::JsonItem(angle, i));
  UIntIfPresent(f, "FaceQuality", a->nFaceQuality);
  const Json::Value& align = JsonMember(f, "FaceAlignScore");
  a->nFaceAlignScore = Present(align) ? Int(align) : -1;
  const Json::Value& clarity = JsonMember(f, "FaceClarity");
  a->nFaceClarity = Present(clarity) ? Int(clarity) : -1;
  const Json::Value& center = JsonMember(f, "Center");
  if (Present(center)) {
    a->nCenterX = static_cast<uint16_t>(UInt(tamblix::JsonItem(center, 0)));
    a->nCenterY = static_cast<uint16_t>(UInt(tamblix::JsonItem(center, 1)));
  }
  const Json::Value& glass = JsonMember(f, "Glass");
  if (Present(glass)) {
    static const int32_t kGlassOrder[] = {0, 2, 1, 3, 4};
    int32_t value = Int(glass);
    a->emGlass = 0;
    for (int32_t i = 0; i < 5; ++i)
      if (kGlassOrder[i] == value) a->emGlass = i;
  }
  a->nFaceDetectConf = Int(JsonMember(f, "FaceDetectConf"));
  a->nOriginalWidth = UInt(JsonMember(f, "OriginalWidth"));
  a->nOriginalHeight = UInt(JsonMember(f, "OriginalHeight"));
  const Json::Value& status = JsonMember(f, "AngleStatus");
  if (tamblix::IsArrayOf(status, 3))
    for (unsigned i = 0; i < 3; ++i) a->nAngleStatus[i] = UInt(tamblix::JsonItem(status, i));
  UIntIfPresent(f, "IlluminationScore", a->nIlluminationScore);
  static const char* const kCovers[] = {"LeftEyeCoverConf", "LeftCheekCoverConf", "MouthCoverConf",
                                        "RightEyeCoverConf", "RightCheekCoverConf", "ChinCoverConf",
                                        "IsCompleteFace", "SaturationScore", "BrowCoverConf", "NoseCoverConf"};
  for (int i = 0; i < 10; ++i) IntIfPresent(f, kCovers[i], a->byCoverConfs[i]);
  const Json::Value& ageSeg = JsonMember(f, "AgeSeg");
  if (IsIntegral(ageSeg)) a->nAgeSeg = ReadIntInRange(ageSeg, 2, 60, 0);
}

}  // namespace

void ParseHumanTraitInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                         DEV_EVENT_HUMAN_TRAIT_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  r->nAction = action;
  const Json::Value& name = JsonMember(data, "Name");
  if (name.isString()) Text(data, "Name", r->szName);
  const Json::Value& cls = JsonMember(data, "Class");
  if (cls.isString()) r->emClass = EventClassIndex(cls);
  const Json::Value& groupId = JsonMember(data, "GroupID");
  if (IsIntegral(groupId)) r->nGroupID = Int(groupId);
  const Json::Value& count = JsonMember(data, "CountInGroup");
  if (IsIntegral(count)) r->nCountInGroup = Int(count);
  const Json::Value& index = JsonMember(data, "IndexInGroup");
  if (IsIntegral(index)) r->nIndexInGroup = Int(index);
  ImageSlot(data, "HumanImage", &r->stuHumanImage);
  ImageSlot(data, "FaceImage", &r->stuFaceImage);
  const Json::Value& detect = JsonMember(data, "DetectObject");
  if (IsIntegral(detect)) r->emDetectObject = ReadIntInRange(detect, 0, 2, -1) + 1;
  const Json::Value& human = JsonMember(data, "HumanAttributes");
  if (Present(human)) {
    ParseHumanAttributes(human, &r->stuHumanAttributes);
    ParseHumanAttributesExt(human, &r->stuHumanAttributesExtra.stuExtra);
  }
  ImageSlot(data, "SceneImage", &r->stuSceneImage);
  const Json::Value& face = JsonMember(data, "FaceAttributes");
  if (Present(face)) ParseFaceBlock(face, &r->stuFaceAttributes);
  ImageSlot(data, "FaceSceneImage", &r->stuFaceSceneImage);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  const Json::Value& traitExtension = JsonMember(data, "HumanTraitExtension");
  if (Present(traitExtension)) ParseAdditionalCode(traitExtension, r->szAdditionalCode);
  FeatureVectorIfPresent(data, "FeatureVector", &r->stuFeatureVector);
  VersionIfPresent(data, "FeatureVersion", &r->emFeatureVersion, r->szFeatureVersion);
  FeatureVectorIfPresent(data, "FaceFeatureVector", &r->stuFaceFeatureVector);
  VersionIfPresent(data, "FaceFeatureVersion", &r->emFaceFeatureVersion, r->szFaceFeatureVersion);
  static const char* const kCompliance[] = {"", "Mask", "Helmet", "Vest", "Glasses", "CoatColor", "TrousersColor"};
  const Json::Value& details = JsonMember(data, "CompliantDetails");
  if (Present(details)) r->nCompliantDetailNum = IndexList(details, r->emCompliantDetails, kCompliance);
  static const char* const kPostures[] = {"", "postureAlongWithFace"};
  const Json::Value& postures = JsonMember(data, "HumanPostureType");
  if (Present(postures)) r->nPostureNum = IndexList(postures, r->emPostures, kPostures);
  ImageSlot(data, "AlongWithFaceHumanImage", &r->stuAlongWithFaceHumanImage);
  ImageSlot(data, "AlongWithFaceHumanSceneImage", &r->stuAlongWithFaceHumanSceneImage);
  const Json::Value& along = JsonMember(data, "AlongWithFaceHumanAttributes");
  if (Present(along)) {
    ParseHumanAttributes(along, &r->stuAlongWithFaceHumanAttributes);
    ParseHumanAttributesExt(along, &r->stuAlongWithFaceHumanAttributesExtra.stuExtra);
  }
  r->bHasCompliantMode = Has(data, "CompliantMode") ? 1 : 0;
  FeatureVectorIfPresent(data, "AlongWithFaceHumanFeatureVector", &r->stuAlongWithFaceHumanFeatureVector);
  VersionIfPresent(data, "AlongWithFaceHumanFeatureVersion", &r->emAlongWithFaceHumanFeatureVersion,
                   r->szAlongWithFaceHumanFeatureVersion);
  r->nCompliantMode = UInt(JsonMember(data, "CompliantMode"));
  UIntIfPresent(data, "AlarmCompliance", r->nAlarmCompliance);
  UIntIfPresent(data, "StartSequence", r->nStartSequence);
  UIntIfPresent(data, "EndSequence", r->nEndSequence);
  const Json::Value& light = JsonMember(data, "ImageLightType");
  if (Present(light)) r->emImageLightType = ReadIntInRange(light, 0, 1, 0);
  UIntIfPresent(data, "CompliantMark", r->nCompliantMark);
  const Json::Value& uuid = JsonMember(data, "ObjectUUID");
  if (Present(uuid)) Text(uuid, "uuid", r->szObjectUUID);
}
