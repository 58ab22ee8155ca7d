// "VideoWidget": what a channel draws over its video (titles, covers, custom
// titles, sensor lines, font sizes). One large size-prefixed record whose
// parts carry their own dwSize.
#include <algorithm>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsReal;
using frame::AsTruth;

// ---- versioned copy ----

#define INT_AT(o) TAMBLIX_SIZED_SCALAR(o, 4)
namespace {
namespace L = tamblix::layouts;
const tamblix::SizedMember kTimeTitleMembers[] = {
    INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20), TAMBLIX_SIZED_NESTED(24, L::kColor),
    TAMBLIX_SIZED_NESTED(44, L::kColor), TAMBLIX_SIZED_NESTED(64, L::kRect), INT_AT(84), INT_AT(88)};
const tamblix::SizedLayout kTimeTitle = TAMBLIX_SIZED_LAYOUT(92, kTimeTitleMembers);
const tamblix::SizedMember kCustomTitleMembers[] = {
    INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20), TAMBLIX_SIZED_NESTED(24, L::kColor),
    TAMBLIX_SIZED_NESTED(44, L::kColor), TAMBLIX_SIZED_NESTED(64, L::kRect), TAMBLIX_SIZED_TEXT(84, 1024),
    INT_AT(1108), TAMBLIX_SIZED_TEXT(1112, 32), INT_AT(1144), INT_AT(1148)};
const tamblix::SizedLayout kCustomTitle = TAMBLIX_SIZED_LAYOUT(1152, kCustomTitleMembers);
const tamblix::SizedMember kSensorDescMembers[] = {INT_AT(4), TAMBLIX_SIZED_TEXT(8, 32), TAMBLIX_SIZED_TEXT(40, 32),
                                                   TAMBLIX_SIZED_TEXT(72, 256)};
const tamblix::SizedLayout kSensorDesc = TAMBLIX_SIZED_LAYOUT(328, kSensorDescMembers);
const tamblix::SizedMember kSensorInfoMembers[] = {INT_AT(4), INT_AT(8), TAMBLIX_SIZED_NESTED(12, L::kRect), INT_AT(32),
                                                   TAMBLIX_SIZED_ARRAY(36, 4, kSensorDesc)};
const tamblix::SizedLayout kSensorInfo = TAMBLIX_SIZED_LAYOUT(1348, kSensorInfoMembers);
const tamblix::SizedMember kVideoWidgetMembers[] = {
    TAMBLIX_SIZED_NESTED(4, L::kVideoWidgetItem),
    TAMBLIX_SIZED_NESTED(92, kTimeTitle),
    INT_AT(184),
    TAMBLIX_SIZED_ARRAY(188, 16, L::kVideoWidgetItem),
    INT_AT(1596),
    TAMBLIX_SIZED_ARRAY(1600, 8, kCustomTitle),
    INT_AT(10816),
    TAMBLIX_SIZED_ARRAY(10820, 2, kSensorInfo),
    TAMBLIX_SIZED_SCALAR(13520, 8),
    INT_AT(13528), INT_AT(13532), INT_AT(13536), INT_AT(13540), INT_AT(13544), INT_AT(13548), INT_AT(13552),
    TAMBLIX_SIZED_NESTED(13556, L::kVideoWidgetItem),
    TAMBLIX_SIZED_NESTED(13644, L::kVideoWidgetItem),
    TAMBLIX_SIZED_TEXT(13732, 256)};
const tamblix::SizedLayout kVideoWidgetLayout = TAMBLIX_SIZED_LAYOUT(13992, kVideoWidgetMembers);
}  // namespace
#undef INT_AT

void SizedCopyVideoWidget(const void* source, void* destination) {
  tamblix::SizedCopy(kVideoWidgetLayout, source, destination);
}

namespace {

const char* const kFonts[] = {"", "default-font", "simkai", "simsun"};
const int kTextAlign[] = {0, 1, 16, 17, 2, 32, 64, 128, 256};  // record value 1..9

template <typename T>
void SetOverlaySizes(T& o) {
  o.dwSize = sizeof(T);
  o.stuFrontColor.dwSize = sizeof(SizedColor);
  o.stuBackColor.dwSize = sizeof(SizedColor);
  o.stuRect.dwSize = sizeof(tagCFG_SIZED_RECT);
}

// The members every overlay kind shares.
template <typename T>
void ParseOverlayHead(const Json::Value& v, T& o) {
  SetOverlaySizes(o);
  o.bEncodeBlend = AsTruth(JsonMember(v, "EncodeBlend")) ? 1 : 0;
  o.bEncodeBlendExtra1 = AsTruth(JsonMember(v, "EncodeBlendExtra1")) ? 1 : 0;
  o.bEncodeBlendExtra2 = AsTruth(JsonMember(v, "EncodeBlendExtra2")) ? 1 : 0;
  o.bEncodeBlendExtra3 = AsTruth(JsonMember(v, "EncodeBlendExtra3")) ? 1 : 0;
  o.bEncodeBlendSnapshot = AsTruth(JsonMember(v, "EncodeBlendSnapshot")) ? 1 : 0;
  ParseColor(JsonMember(v, "FrontColor"), &o.stuFrontColor);
  ParseColor(JsonMember(v, "BackColor"), &o.stuBackColor);
  ParseSizedRect(JsonMember(v, "Rect"), &o.stuRect);
  o.bPreviewBlend = AsInt(JsonMember(v, "PreviewBlend"));
}

template <typename T>
void PackOverlayHead(const T& o, Json::Value& v) {
  v["EncodeBlend"] = o.bEncodeBlend != 0;
  v["EncodeBlendExtra1"] = o.bEncodeBlendExtra1 != 0;
  v["EncodeBlendExtra2"] = o.bEncodeBlendExtra2 != 0;
  v["EncodeBlendExtra3"] = o.bEncodeBlendExtra3 != 0;
  v["EncodeBlendSnapshot"] = o.bEncodeBlendSnapshot != 0;
  PackColor(v["FrontColor"], &o.stuFrontColor);
  PackColor(v["BackColor"], &o.stuBackColor);
  PackSizedRect(v["Rect"], &o.stuRect);
  v["PreviewBlend"] = o.bPreviewBlend != 0;
}

int ParseWidgetTextAlign(const Json::Value& v, int32_t current) {
  if (v.isNull()) return current;
  const int n = AsInt(v);
  for (int i = 0; i < 9; ++i)
    if (kTextAlign[i] == n && frame::IsInteger(v)) return i + 1;
  return 0;
}

// The sizes of the covers, custom titles and sensor lines.
void SetArraySizes(tagCFG_VIDEOWIDGET_INFO* r) {
  for (auto& c : r->stuCovers) SetOverlaySizes(c);
  for (auto& c : r->stuCustomTitle) SetOverlaySizes(c);
  for (auto& s : r->stuSensorInfo) {
    s.dwSize = sizeof s;
    s.stuRect.dwSize = sizeof(tagCFG_SIZED_RECT);
    for (auto& d : s.stuDescription) d.dwSize = sizeof d;
  }
}

void InitVideoWidgetSizes(void* local) {
  auto* r = static_cast<tagCFG_VIDEOWIDGET_INFO*>(local);
  SetOverlaySizes(r->stuChannelTitle);
  SetOverlaySizes(r->stuTimeTitle);
  SetOverlaySizes(r->stuGPSTitle);
  SetOverlaySizes(r->stuCarNoTitle);
  SetArraySizes(r);
}

void ParseVideoWidgetRecord(const Json::Value& v, void* local) {
  auto* r = static_cast<tagCFG_VIDEOWIDGET_INFO*>(local);
  // Covers, custom titles and sensor lines always carry their sizes; the GPS
  // and car-number titles only when the reply has them, so that an absent one
  // leaves the caller's as it was.
  SetArraySizes(r);
  r->dFontSizeScale = AsReal(JsonMember(v, "FontSizeScale"));
  r->nFontSize = AsInt(JsonMember(v, "FontSize"));
  r->nFontSizeExtra1 = AsInt(JsonMember(v, "FontSizeExtra1"));
  r->nFontSizeExtra2 = AsInt(JsonMember(v, "FontSizeExtra2"));
  r->nFontSizeExtra3 = AsInt(JsonMember(v, "FontSizeExtra3"));
  r->nFontSizeSnapshot = AsInt(JsonMember(v, "FontSizeSnapshot"));
  r->nFontSizeMergeSnapshot = AsInt(JsonMember(v, "FontSizeMergeSnapshot"));
  r->emFontSolutionSnapshot = rec::TextIndex(JsonMember(v, "FontSolutionSnapshot"), kFonts, 4, 0);

  const Json::Value& covers = JsonMember(v, "Covers");
  if (covers.isArray() && covers.size() > 0) {
    r->nCoverNum = static_cast<int32_t>(std::min(covers.size(), 16u));
    for (int32_t i = 0; i < r->nCoverNum; ++i) ParseOverlayHead(covers[i], r->stuCovers[i]);
  }
  if (!JsonMember(v, "GPSTitle").isNull()) ParseOverlayHead(JsonMember(v, "GPSTitle"), r->stuGPSTitle);
  if (!JsonMember(v, "CarNoTitle").isNull()) ParseOverlayHead(JsonMember(v, "CarNoTitle"), r->stuCarNoTitle);
  ParseOverlayHead(JsonMember(v, "ChannelTitle"), r->stuChannelTitle);
  ParseOverlayHead(JsonMember(v, "TimeTitle"), r->stuTimeTitle);
  r->stuTimeTitle.bShowWeek = AsTruth(JsonMember(JsonMember(v, "TimeTitle"), "ShowWeek")) ? 1 : 0;

  const Json::Value& titles = JsonMember(v, "CustomTitle");
  if (titles.isArray() && titles.size() > 0) {
    r->nCustomTitleNum = static_cast<int32_t>(std::min(titles.size(), 8u));
    for (int32_t i = 0; i < r->nCustomTitleNum; ++i) {
      const Json::Value& e = titles[i];
      tagCFG_VIDEOWIDGET_CUSTOMTITLE& t = r->stuCustomTitle[i];
      ParseOverlayHead(e, t);
      rec::GetText(JsonMember(e, "Text"), t.szText);
      GetJsonString(JsonMember(e, "TitleType"), t.szType, sizeof t.szType, false);
      t.emTextAlign = ParseWidgetTextAlign(JsonMember(e, "TextAlign"), t.emTextAlign);
      t.bUpdate = AsTruth(JsonMember(e, "Update")) ? 1 : 0;
    }
  }

  const Json::Value& sensors = JsonMember(v, "SensorInfo");
  if (sensors.isArray() && sensors.size() > 0) {
    r->nSensorInfoNum = static_cast<int32_t>(std::min(sensors.size(), 2u));
    for (int32_t i = 0; i < r->nSensorInfoNum; ++i) {
      const Json::Value& e = sensors[i];
      tagCFG_VIDEOWIDGET_SENSORINFO& s = r->stuSensorInfo[i];
      s.bPreviewBlend = AsInt(JsonMember(e, "PreviewBlend"));
      s.bEncodeBlend = AsTruth(JsonMember(e, "EncodeBlend")) ? 1 : 0;
      ParseSizedRect(JsonMember(e, "Rect"), &s.stuRect);
      const Json::Value& desc = JsonMember(e, "Description");
      s.nDescriptionNum = (desc.isArray() && desc.size() > 0) ? static_cast<int32_t>(std::min(desc.size(), 4u)) : 0;
      for (int32_t k = 0; k < s.nDescriptionNum; ++k) {
        tagCFG_VIDEOWIDGET_SENSORDESC& d = s.stuDescription[k];
        d.nID = AsInt(JsonMember(desc[k], "ID"));
        rec::GetText(JsonMember(desc[k], "DevID"), d.szDevID);
        rec::GetText(JsonMember(desc[k], "PointID"), d.szPointID);
        rec::GetText(JsonMember(desc[k], "Text"), d.szText);
      }
    }
  }
  rec::GetText(JsonMember(JsonMember(v, "ChannelTitle"), "ChannelName"), r->szChannelName);
}

void PackVideoWidgetRecord(const void* local, Json::Value& v) {
  const auto* r = static_cast<const tagCFG_VIDEOWIDGET_INFO*>(local);
  v["FontSizeScale"] = r->dFontSizeScale;
  v["FontSize"] = r->nFontSize;
  v["FontSizeExtra1"] = r->nFontSizeExtra1;
  v["FontSizeExtra2"] = r->nFontSizeExtra2;
  v["FontSizeExtra3"] = r->nFontSizeExtra3;
  v["FontSizeSnapshot"] = r->nFontSizeSnapshot;
  v["FontSizeMergeSnapshot"] = r->nFontSizeMergeSnapshot;
  v["FontSolutionSnapshot"] =
      (r->emFontSolutionSnapshot >= 1 && r->emFontSolutionSnapshot <= 3) ? kFonts[r->emFontSolutionSnapshot] : "";

  Json::Value& covers = v["Covers"];
  for (uint32_t i = 0; i < ClampCount(r->nCoverNum, 16); ++i) PackOverlayHead(r->stuCovers[i], covers[i]);
  PackOverlayHead(r->stuGPSTitle, v["GPSTitle"]);
  PackOverlayHead(r->stuCarNoTitle, v["CarNoTitle"]);
  PackOverlayHead(r->stuChannelTitle, v["ChannelTitle"]);
  PackOverlayHead(r->stuTimeTitle, v["TimeTitle"]);
  v["TimeTitle"]["ShowWeek"] = r->stuTimeTitle.bShowWeek != 0;

  Json::Value& titles = v["CustomTitle"];
  for (uint32_t i = 0; i < ClampCount(r->nCustomTitleNum, 8); ++i) {
    const tagCFG_VIDEOWIDGET_CUSTOMTITLE& t = r->stuCustomTitle[i];
    Json::Value& e = titles[i];
    PackOverlayHead(t, e);
    rec::SetText(e["Text"], t.szText);
    e["TitleType"] = std::string(t.szType, strnlen(t.szType, sizeof t.szType));
    if (t.emTextAlign >= 1 && t.emTextAlign <= 9) e["TextAlign"] = kTextAlign[t.emTextAlign - 1];
    e["Update"] = t.bUpdate != 0;
  }

  Json::Value& sensors = v["SensorInfo"];
  for (uint32_t i = 0; i < ClampCount(r->nSensorInfoNum, 2); ++i) {
    const tagCFG_VIDEOWIDGET_SENSORINFO& s = r->stuSensorInfo[i];
    Json::Value& e = sensors[i];
    e["PreviewBlend"] = s.bPreviewBlend != 0;
    e["EncodeBlend"] = s.bEncodeBlend != 0;
    PackSizedRect(e["Rect"], &s.stuRect);
    for (uint32_t k = 0; k < ClampCount(s.nDescriptionNum, 4); ++k) {
      const tagCFG_VIDEOWIDGET_SENSORDESC& d = s.stuDescription[k];
      Json::Value& o = e["Description"][k];
      o["ID"] = d.nID;
      rec::SetText(o["DevID"], d.szDevID);
      rec::SetText(o["PointID"], d.szPointID);
      rec::SetText(o["Text"], d.szText);
    }
  }
  rec::SetText(v["ChannelTitle"]["ChannelName"], r->szChannelName);
}

const rec::SizedType kVideoWidget = {sizeof(tagCFG_VIDEOWIDGET_INFO), SizedCopyVideoWidget, InitVideoWidgetSizes};

}  // namespace

int Media_VideoWidget_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedParse p;
  p.callerSizeRetLen = true;
  return rec::ParseSized(in, out, outSize, retLen, kVideoWidget, p, ParseVideoWidgetRecord);
}

int Media_VideoWidget_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::SizedPack p;
  p.missingFails = true;
  return rec::PackSized(in, inSize, out, outSize, kVideoWidget, PackVideoWidgetRecord, p);
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoWidget", Media_VideoWidget_Parse, Media_VideoWidget_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
