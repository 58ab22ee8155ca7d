#include "protocol/NonMotor.h"

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/EventReadRules.h"
#include "protocol/PointArrays.h"
#include "protocol/SmallEnums.h"
#include "protocol/LenientJson.h"

using tamblix::IntInList;
using tamblix::IntInRange;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientTruth;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::ReadIfPresent;
using tamblix::TextIndex;

namespace {

const char* const kCategories[] = {"",
                                   "Tricycle",
                                   "Motorcycle",
                                   "Non-Motor",
                                   "Bicycle",
                                   "DualTriWheelMotorcycle",
                                   "LightMotorcycle",
                                   "EmbassyMotorcycle",
                                   "MarginalMotorcycle",
                                   "AreaoutMotorcycle",
                                   "ForeignMotorcycle",
                                   "TrialMotorcycle",
                                   "CoachMotorcycle",
                                   "Passerby",
                                   "VanTricycle",
                                   "MannedConvertibleTricycle",
                                   "NoMannedConvertibleTricycle"};
const char* const kColours30[] = {"",          "White",      "Orange",      "Pink",       "Black",     "Red",
                                  "Yellow",    "Gray",       "Blue",        "Green",      "Purple",    "Brown",
                                  "Silver",    "Darkviolet", "Maroon",      "Dimgray",    "Whitesmoke", "Darkorange",
                                  "Mistyrose", "Tomato",     "Olive",       "Gold",       "Darkolivegreen",
                                  "Chartreuse", "Greenyellow", "Forestgreen", "Seagreen", "Deepskyblue", "Cyan",
                                  "Other"};
const char* const kPlateColours[] = {"Unknown", "Other", "Blue",  "Yellow",      "White",
                                     "Black",   "Red",   "Green", "ShadowGreen", "YellowGreen"};
const char* const kSexMaleFemale[] = {"", "Male", "Female"};

// Offset, length, width, height, and the index only when it is given.
void Picture(const Json::Value& v, ImageInfo* p) {
  p->offset = LenientUInt(JsonMember(v, "Offset"));
  p->length = LenientUInt(JsonMember(v, "Length"));
  p->width = LenientUInt(JsonMember(v, "Width"));
  p->height = LenientUInt(JsonMember(v, "Height"));
  const Json::Value& index = JsonMember(v, "IndexInData");
  if (Present(index)) p->indexInData = LenientUInt(index);
}

void Feature(const Json::Value& v, FeatureVector* f) {
  f->offset = LenientUInt(JsonMember(v, "Offset"));
  f->length = LenientUInt(JsonMember(v, "Length"));
  f->encrypted = LenientTruth(JsonMember(v, "FeatureEnc")) ? 1 : 0;
}

void Box(const Json::Value& v, int32_t* box) {
  if (v.isArray() && v.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) box[i] = LenientInt(v[i]);
}

void Rider(const Json::Value& o, NonMotorRider* r) {
  r->featureValid = LenientTruth(JsonMember(o, "FeatureValid")) ? 1 : 0;
  r->sex = TextIndex(JsonMember(o, "Sex"), kSexMaleFemale);
  const std::pair<const char*, int32_t*> ints[] = {
      {"Age", &r->age},         {"Helmet", &r->helmet},     {"Call", &r->call},     {"Bag", &r->bag},
      {"CarrierBag", &r->carrierBag}, {"Umbrella", &r->umbrella}, {"Glasses", &r->glasses}, {"Mask", &r->mask}};
  for (const auto& i : ints) *i.second = LenientInt(JsonMember(o, i.first));
  r->emotion = TextIndex(JsonMember(o, "Emotion"), kEmotionNames);
  r->upClothes = LenientInt(JsonMember(o, "UpClothes"));
  r->downClothes = LenientInt(JsonMember(o, "DownClothes"));
  r->upperBodyColor = TextIndex(JsonMember(o, "UpperBodyColor"), kColours30);
  r->lowerBodyColor = TextIndex(JsonMember(o, "LowerBodyColor"), kColours30);
  r->hasFaceImage = 0;
  const Json::Value& face = JsonMember(o, "FaceImage");
  if (Present(face)) {
    r->hasFaceImage = 1;
    Picture(face, &r->faceImage);
  }
  r->hasFaceAttributes = 0;
  const Json::Value& attributes = JsonMember(o, "FaceAttributes");
  if (Present(attributes)) {
    r->hasFaceAttributes = 1;
    ParseFaceFeatures(attributes, &r->faceAttributes);
  }
  r->hasHat = IntInRange(JsonMember(o, "HasHat"), 0, 2, 0);
  r->cap = IntInRange(JsonMember(o, "Cap"), 0, 3, 0);
  r->hairStyle = IntInRange(JsonMember(o, "HairStyle"), 0, 6, 0);
  const Json::Value& faceFeature = JsonMember(o, "FaceFeatureVector");
  if (Present(faceFeature)) Feature(faceFeature, &r->faceFeature);
  const Json::Value& faceVersion = JsonMember(o, "FaceFeatureVersion");
  if (Present(faceVersion)) ParseFeatureVersion(faceVersion, &r->faceFeatureVersion);
  const Json::Value& humanFeature = JsonMember(o, "HumanFeatureVector");
  if (Present(humanFeature)) Feature(humanFeature, &r->humanFeature);
  const Json::Value& humanVersion = JsonMember(o, "HumanFeatureVersion");
  if (Present(humanVersion)) ParseFeatureVersion(humanVersion, &r->humanFeatureVersion);
  ReadIfPresent(o, "AgeConf", r->ageConf, LenientUInt);
  ReadIfPresent(o, "UpColorConf", r->upColorConf, LenientUInt);
  ReadIfPresent(o, "DownColorConf", r->downColorConf, LenientUInt);
  ReadIfPresent(o, "UpTypeConf", r->upTypeConf, LenientUInt);
  ReadIfPresent(o, "DownTypeConf", r->downTypeConf, LenientUInt);
  ReadIfPresent(o, "HatTypeConf", r->hatTypeConf, LenientUInt);
  ReadIfPresent(o, "HairTypeConf", r->hairTypeConf, LenientUInt);
  ReadIfPresent(o, "UpperPattern", r->upperPattern, LenientUInt);
  ReadIfPresent(o, "UpClothes", r->upClothesAgain, LenientUInt);
  ReadIfPresent(o, "UniformStyle", r->uniformStyle, LenientUInt);
  ReadIfPresent(o, "RainCoat", r->rainCoat, LenientUInt);
  const Json::Value& coatStyle = JsonMember(o, "CoatStyle");
  if (Present(coatStyle)) r->coatStyle = IntInList(coatStyle, 3);
  const Json::Value& age = JsonMember(o, "AgeSeg");
  if (Present(age)) r->ageSegment = IntInRange(age, 2, 60, 0);
}

}  // namespace

void ParseNonMotorObject(const Json::Value& o, NonMotorObject* r) {
  if (r == nullptr) return;
  r->objectId = LenientInt(JsonMember(o, "ObjectID"));
  r->category = TextIndex(JsonMember(o, "Category"), kCategories);
  r->speed = tamblix::LenientFloat(JsonMember(o, "Speed"));
  Box(JsonMember(o, "BoundingBox"), r->boundingBox);
  Box(JsonMember(o, "OriginalBoundingBox"), r->originalBoundingBox);
  r->color = TextIndex(JsonMember(o, "Color"), kColours30);
  const Json::Value& main = JsonMember(o, "MainColor");
  if (main.isArray() && main.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) r->mainColor[i] = LenientUInt(main[i]);
  const std::pair<const char*, std::pair<int32_t*, std::pair<int32_t, int32_t>>> ranges[] = {
      {"NonMotorAngle", {&r->angle, {1, 3}}}, {"Basket", {&r->basket, {1, 2}}}, {"Storagebox", {&r->storageBox, {1, 4}}}};
  for (const auto& g : ranges) {
    const Json::Value& v = JsonMember(o, g.first);
    if (Present(v)) *g.second.first = IntInRange(v, g.second.second.first, g.second.second.second, 0);
  }
  const Json::Value& image = JsonMember(o, "Image");
  if (Present(image)) {
    r->hasImage = 1;
    r->imageOffset = LenientUInt(JsonMember(image, "Offset"));
    r->imageLength = LenientUInt(JsonMember(image, "Length"));
    r->imageWidth = LenientUInt(JsonMember(image, "Width"));
    r->imageHeight = LenientUInt(JsonMember(image, "Height"));
    GetJsonString(JsonMember(image, "FilePath"), r->imageFilePath, sizeof r->imageFilePath, true);
    const Json::Value& index = JsonMember(image, "IndexInData");
    if (Present(index)) r->imageIndexInData = LenientUInt(index);
  }
  const Json::Value& scene = JsonMember(o, "SceneImage");
  if (Present(scene)) Picture(scene, &r->sceneImage);
  const Json::Value& faceScene = JsonMember(o, "FaceSceneImage");
  if (Present(faceScene)) Picture(faceScene, &r->faceSceneImage);
  r->riderCount = LenientInt(JsonMember(o, "NumOfCycling"));
  r->faceCount = LenientInt(JsonMember(o, "NumOfFace"));
  const Json::Value& riders = JsonMember(o, "RiderList");
  if (Present(riders)) {
    int64_t count = tamblix::ElementCount(riders);
    if (count > kNonMotorMaxRiders) count = kNonMotorMaxRiders;
    if (count > r->riderCount) count = r->riderCount;
    if (count < 0) count = 0;
    r->riderCount = static_cast<int32_t>(count);
    for (int32_t i = 0; i < r->riderCount; ++i) Rider(JsonItem(riders, static_cast<unsigned>(i)), &r->riders[i]);
  }
  r->rainShedType = -1;
  const Json::Value& rainShed = JsonMember(o, "RainShedType");
  if (Present(rainShed)) r->rainShedType = IntInList(rainShed, 4);
  ReadIfPresent(o, "CompleteScore", r->completeScore, LenientUInt);
  ReadIfPresent(o, "ClarityScore", r->clarityScore, LenientUInt);
  ReadIfPresent(o, "StartSequence", r->startSequence, LenientUInt);
  ReadIfPresent(o, "EndSequence", r->endSequence, LenientUInt);
  const Json::Value& error = JsonMember(o, "IsErrorDetect");
  if (Present(error)) r->isErrorDetect = LenientTruth(error) ? 1 : 0;
  ReadIfPresent(o, "ImageLightType", r->imageLightType, LenientUInt);
  const Json::Value& feature = JsonMember(o, "FeatureVector");
  if (Present(feature)) Feature(feature, &r->feature);
  const Json::Value& version = JsonMember(o, "FeatureVersion");
  if (Present(version)) {
    ParseFeatureVersion(version, &r->featureVersion);
    if (version.isString()) {
      std::string text = tamblix::LenientText(version);
      std::memset(r->featureVersionText, 0, sizeof r->featureVersionText);
      std::memcpy(r->featureVersionText, text.data(), text.size() < 31 ? text.size() : 31);
    }
  }
  const Json::Value& plate = JsonMember(o, "Plate");
  if (Present(plate)) {
    GetJsonString(JsonMember(plate, "Text"), r->plateText, sizeof r->plateText, true);
    const Json::Value& plateImage = JsonMember(plate, "PlateImage");
    if (Present(plateImage)) Picture(plateImage, &r->plateImage);
    ParseBoundingBox(JsonMember(plate, "BoundingBox"), &r->plateBoundingBox);
    ParseBoundingBox(JsonMember(plate, "OriginalBoundingBox"), &r->plateOriginalBoundingBox);
    r->plateColor = TextIndex(JsonMember(plate, "PlateColor"), kPlateColours);
  }
  const Json::Value& center = JsonMember(o, "Center");
  if (Present(center)) {
    r->centerX = static_cast<uint16_t>(LenientUInt(JsonItem(center, 0)));
    r->centerY = static_cast<uint16_t>(LenientUInt(JsonItem(center, 1)));
  }
  ReadIfPresent(o, "CategoryConf", r->categoryConf, LenientUInt);
  ReadIfPresent(o, "AbsScore", r->absScore, LenientUInt);
}
