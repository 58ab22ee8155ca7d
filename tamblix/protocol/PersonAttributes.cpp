#include "protocol/PersonAttributes.h"

#include "protocol/EventReadRules.h"
#include "protocol/FaceAttributes.h"
#include "protocol/PointArrays.h"

using tamblix::IntInList;
using tamblix::IntInRange;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::TextIndex;

const char* const kColour13a[13] = {"",     "White", "Orange", "Pink",   "Black",  "Red",       "Yellow",
                                    "Gray", "Blue",  "Green",  "Purple", "Brown", "Darkorange"};
const char* const kColour13b[13] = {"",     "White", "Orange", "Pink",   "Black", "Red",  "Yellow",
                                    "Gray", "Blue",  "Green",  "Purple", "Brown", "Other"};
const char* const kColour31[31] = {"",         "White",       "Orange",       "Pink",         "Black",
                                   "Red",      "Yellow",      "Gray",         "Blue",         "Green",
                                   "Purple",   "Brown",       "Darkorange",   "Other",        "Silver",
                                   "Darkviolet", "Maroon",    "Dimgray",      "Whitesmoke",   "Mistyrose",
                                   "Tomato",   "Olive",       "Gold",         "Darkolivegreen", "Chartreuse",
                                   "Greenyellow", "Forestgreen", "Seagreen",  "Deepskyblue",  "Cyan",
                                   "Lightgreen"};

namespace {

uint32_t U(const Json::Value& o, const char* name) { return LenientUInt(JsonMember(o, name)); }

// Colours read only when the member is a text.
template <size_t N>
void ColourIfText(const Json::Value& o, const char* name, const char* const (&table)[N], int32_t& field) {
  const Json::Value& v = JsonMember(o, name);
  if (v.isString()) field = TextIndex(v, table);
}

template <size_t N>
void ColourIfPresent(const Json::Value& o, const char* name, const char* const (&table)[N], int32_t& field) {
  const Json::Value& v = JsonMember(o, name);
  if (Present(v)) field = TextIndex(v, table);
}

void ListIfPresent(const Json::Value& o, const char* name, int32_t n, int32_t& field) {
  const Json::Value& v = JsonMember(o, name);
  if (Present(v)) field = IntInList(v, n);
}

void Body(const Json::Value& o, HumanBodyBase* b) {
  ColourIfText(o, "CoatColor", kColour13a, b->coatColor);
  ListIfPresent(o, "CoatType", 2, b->coatType);
  ColourIfText(o, "TrousersColor", kColour13a, b->trousersColor);
  ListIfPresent(o, "TrousersType", 3, b->trousersType);
  ListIfPresent(o, "HasHat", 2, b->hasHat);
  ListIfPresent(o, "HasBag", 2, b->hasBag);
  const Json::Value& box = JsonMember(o, "BoundingBox");
  if (Present(box)) ParseBoundingBox(box, &b->boundingBox);
  b->age = U(o, "Age");
  b->sex = TextIndex(JsonMember(o, "Sex"), kSexManWoman);
  b->angle = U(o, "Angle");
  b->hasUmbrella = U(o, "HasUmbrella");
  b->bag = U(o, "Bag");
  b->upperPattern = U(o, "UpperPattern");
  b->hairStyle = U(o, "HairStyle");
  b->cap = U(o, "Cap");
}

}  // namespace

void ParsePersonAttributes(const Json::Value& o, PersonAttributeInfo* r) {
  if (r == nullptr || o.isNull()) return;
  r->sex = TextIndex(JsonMember(o, "Sex"), kSexManWoman);  // "Unknown" matches no entry: 0
  r->ageGroup = U(o, "AgeGroup");
  r->coatType = U(o, "CoatType");
  r->trousersType = U(o, "TrousersType");
  r->angle = U(o, "Angle");
  r->upperPattern = U(o, "UpperPattern");
  r->trousersColor = TextIndex(JsonMember(o, "TrousersColor"), kColour13b);
  r->umbrella = U(o, "Umbrella");
  r->umbrellaColor = TextIndex(JsonMember(o, "UmbrellaColor"), kColour13b);
  r->hold = U(o, "Hold");
  r->trousersPattern = U(o, "TrousersPattern");
  r->hatType = U(o, "HatType");
  r->hatColor = TextIndex(JsonMember(o, "HatColor"), kColour13b);
  r->upperType = U(o, "UpperType");
  r->coatColor = TextIndex(JsonMember(o, "CoatColor"), kColour13b);
  r->hairStyle = U(o, "HairStyle");
  r->hairColor = TextIndex(JsonMember(o, "HairColor"), kColour13b);
  r->shoesType = U(o, "ShoesType");
  r->shoesColor = TextIndex(JsonMember(o, "ShoesColor"), kColour13b);
  r->bag = U(o, "Bag");
  r->bagColor = TextIndex(JsonMember(o, "BagColor"), kColour13b);
  r->mask = U(o, "Mask");
  r->maskColor = TextIndex(JsonMember(o, "MaskColor"), kColour13b);
  ParseDateTimeMs(JsonMember(o, "SnapTime"), &r->snapTime);
}

void ParseCandidateHuman(const Json::Value& o, CandidateHumanInfo* r) {
  if (r == nullptr) return;
  Body(o, &r->body);
  r->backBag = U(o, "BackBag");
  r->carrierBag = U(o, "CarrierBag");
  r->shoulderBag = U(o, "ShoulderBag");
  r->messengerBag = U(o, "MessengerBag");
  const Json::Value& image = JsonMember(o, "Image");
  if (Present(image)) ParseImageSizePath(image, &r->image);
  const Json::Value& face = JsonMember(o, "FaceImage");
  if (Present(face)) ParseImageSizePath(face, &r->faceImage);
}

void ParseHumanAttributes(const Json::Value& o, HumanAttributeInfo* r) {
  if (r == nullptr) return;
  Body(o, &r->body);
  const Json::Value& center = JsonMember(o, "Center");
  if (Present(center)) {
    r->centerX = static_cast<uint16_t>(LenientUInt(JsonItem(center, 0)));
    r->centerY = static_cast<uint16_t>(LenientUInt(JsonItem(center, 1)));
  }
  r->hasVest = U(o, "HasVest");
  const Json::Value& badge = JsonMember(o, "HasBadge");
  if (Present(badge)) r->hasBadge = IntInRange(badge, 0, 2, 0);
  r->hasBabyCarriage = IntInRange(JsonMember(o, "HasBabyCarriage"), 0, 2, 0);
  r->isErrorDetect = IntInRange(JsonMember(o, "IsErrorDetect"), 0, 1, -1);
  r->hasHead = IntInRange(JsonMember(o, "HasHead"), 0, 1, -1);
  r->hasDownBody = IntInRange(JsonMember(o, "HasDownBody"), 0, 1, -1);
  r->angleConf = U(o, "AngleConf");
  r->upColorConf = U(o, "UpColorConf");
  r->downColorConf = U(o, "DownColorConf");
  r->genderConf = U(o, "GenderConf");
  r->ageConf = U(o, "AgeConf");
  r->hatTypeConf = U(o, "HatTypeConf");
  r->upTypeConf = U(o, "UpTypeConf");
  r->downTypeConf = U(o, "DownTypeConf");
  r->hairTypeConf = U(o, "HairTypeConf");
  r->hasHeadConf = U(o, "HasHeadConf");
  r->hasDownBodyConf = U(o, "HasDownBodyConf");
  r->uniformStyleConf = U(o, "UniformStyleConf");
  const Json::Value& coat = JsonMember(o, "CoatType");
  if (Present(coat)) r->rawCoatType = static_cast<uint8_t>(LenientInt(coat));
}

void ParseHumanAttributesExt(const Json::Value& o, HumanAttributeExtInfo* r) {
  if (r == nullptr) return;
  const Json::Value& rain = JsonMember(o, "RainCoat");
  if (Present(rain)) r->rainCoat = IntInRange(rain, 0, 2, 0);
  ColourIfPresent(o, "MaskColor", kColour13a, r->maskColor);
  r->qeScore = U(o, "QeScore");
  r->integrality = U(o, "Integrality");
  const Json::Value& source = JsonMember(o, "ExtRecordSource");
  if (Present(source)) r->extRecordSource = IntInRange(source, 0, 6, -1);
  ColourIfPresent(o, "CapColor", kColour31, r->capColor);
  ListIfPresent(o, "UniformStyle", 10, r->uniformStyle);
  const Json::Value& clarity = JsonMember(o, "HumanClarity");
  if (Present(clarity)) r->clarity = LenientUInt(clarity);
  const Json::Value& complete = JsonMember(o, "HumanCompleteScore");
  if (Present(complete)) r->completeScore = LenientUInt(complete);
  const Json::Value& related = JsonMember(o, "IsRelatedFace");
  if (Present(related)) r->isRelatedFace = tamblix::LenientTruth(related) ? 1 : 0;
  ListIfPresent(o, "CoatStyle", 3, r->coatStyle);
  ListIfPresent(o, "ShoesType", 8, r->shoesType);
  ColourIfPresent(o, "ShoesColor", kColour31, r->shoesColor);
  const Json::Value& age = JsonMember(o, "AgeSeg");
  if (Present(age)) r->ageSegment = IntInRange(age, 2, 60, 0);
}
