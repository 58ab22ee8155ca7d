// Capability replies of the encoding and on-screen-display services, and the
// replies that carry one record under a root member of their own
// ("WaterMark", "SnapInfo", "DspEncodeCap") or in "params"."table"
// ("VideoEncodeROI").
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/StrParse.h"
#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Item;
using frame::Size;

namespace {

// ---- encode.getCaps ----

const char* const kPreviewMode[] = {"", "SnapShot", "SplitEncode", "SplitSnap"};

// Each list is cut to the room in the record before its loop runs, and the stored count is the cut
// one, so 300 devices are recorded as 256.
bool FillEncodeCaps(const Json::Value& caps, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_ENCODEGETCAPS_INFO*>(record);
  const Json::Value& devices = JsonMember(caps, "VideoEncodeDevices");
  r->nVideoEncodeDevicesNum = devices.isArray() ? static_cast<int32_t>(std::min(devices.size(), 256u)) : 0;
  for (int32_t i = 0; i < r->nVideoEncodeDevicesNum; ++i) {
    const Json::Value& d = devices[i];
    r->stuVideoEncodeDevices[i].nMaxCIFPFrameSize = AsInt(JsonMember(d, "MaxCIFPFrameSize"));
    r->stuVideoEncodeDevices[i].nMinCIFPFrameSize = AsInt(JsonMember(d, "MinCIFPFrameSize"));
    const Json::Value& audios = JsonMember(d, "MaxEncodeAudios");
    // A device that does not state the number of audio encoders is taken to have one.
    r->stuVideoEncodeDevices[i].nMaxEncodeAudios = Present(audios) ? AsInt(audios) : 1;
  }
  // Unknown text gives 0, the empty entry of the table, so 0 stands for no recognised mode.
  r->emPreviewMode = rec::TextIndex(JsonMember(caps, "PreviewMode"), kPreviewMode, 4, 0, true);
  const Json::Value& split = JsonMember(caps, "PreviewSplitNumList");
  if (split.isArray()) {
    r->nPreviewSplitNumNum = static_cast<int32_t>(std::min(split.size(), 8u));
    for (int32_t i = 0; i < r->nPreviewSplitNumNum; ++i) r->nPreviewSplitNum[i] = AsInt(split[i]);
  } else {
    // Without a list the record gets one entry of -1 instead of a count of 0, so a reader must
    // check for -1 before using the value as a split number.
    r->nPreviewSplitNumNum = 1;
    r->nPreviewSplitNum[0] = -1;
  }
  const Json::Value& freq = JsonMember(caps, "AudioFrequence");
  // When the member is absent the count is not assigned here, unlike the device and split counts,
  // so its value depends on the record's state before the fill.
  if (Present(freq)) {
    r->nAudioFrequenceNum = static_cast<int32_t>(std::min(Size(freq), 16u));
    for (int32_t i = 0; i < r->nAudioFrequenceNum; ++i) r->nAudioFrequence[i] = AsInt(Item(freq, i));
  }
  return true;
}

bool FillNaaCaps(const Json::Value& caps, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_ENCODEGETNAACAPS_INFO*>(record);
  // The member is read as a list, and only its first element is kept.
  r->nMainIPSmooth = AsInt(Item(JsonMember(caps, "MainIPSmooth"), 0));
  const Json::Value& adapt = JsonMember(caps, "ExtraAdapt");
  const Json::Value& smooth = JsonMember(caps, "ExtraIPSmooth");
  // The length of "ExtraAdapt" drives the loop for both lists. With three adapt values and five
  // smooth values, three entries are filled and the last two smooth values are dropped. The number
  // of filled entries is not stored, and entries past it are not touched.
  const unsigned n = std::min(Size(adapt), 4u);
  for (unsigned i = 0; i < n; ++i) {
    r->stuExtra[i].nExtraAdapt = AsInt(Item(adapt, i));
    r->stuExtra[i].nExtraIPSmooth = AsInt(Item(smooth, i));
  }
  return true;
}

// The record's flags are integers, so truth is reduced to exactly 1 or 0. The display and region
// fills below share this.
int32_t Bool01(const Json::Value& v) { return AsTruth(v) ? 1 : 0; }

// Each group is filled only when its member is present, so fields of an absent group keep what the
// record held before. Inside a present "OSDSysAbnormal" all nine flags are assigned, whether or
// not the reply names each of them.
bool FillOsdCaps(const Json::Value& caps, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_OSDMANAGERGETCAPS_INFO*>(record);
  if (Present(JsonMember(caps, "OSDLineSpacing"))) r->bLineSpacing = Bool01(JsonMember(JsonMember(caps, "OSDLineSpacing"), "Support"));
  const Json::Value& ab = JsonMember(caps, "OSDSysAbnormal");
  if (Present(ab)) {
    r->bSysAbnormal = Bool01(JsonMember(ab, "Support"));
    r->bNetAbort = Bool01(JsonMember(ab, "NetAbort"));
    r->bIPConflict = Bool01(JsonMember(ab, "IPConflict"));
    r->bVoltageStatus = Bool01(JsonMember(ab, "VoltageStatus"));
    r->bSDHotPlug = Bool01(JsonMember(ab, "SDHotPlug"));
    r->bSDLowSpace = Bool01(JsonMember(ab, "SDLowSpace"));
    r->bSDFailure = Bool01(JsonMember(ab, "SDFailure"));
    r->bDestroy = Bool01(JsonMember(ab, "Destroy"));
    // This flag sits one level deeper than its neighbours. The chained lookup has no check in
    // between, so it relies on JsonMember accepting a missing "OutputPowerStatus".
    r->bOvercurrent = Bool01(JsonMember(JsonMember(ab, "OutputPowerStatus"), "Overcurrent"));
  }
  if (Present(JsonMember(caps, "OSDPtzTaskName"))) r->bPtzTaskName = Bool01(JsonMember(JsonMember(caps, "OSDPtzTaskName"), "Support"));
  const Json::Value& pic = JsonMember(caps, "OSDPicture");
  if (Present(pic)) {
    r->nPictureMaxSize = AsInt(JsonMember(pic, "MaxSize"));
    r->nPictureMaxWidth = AsInt(JsonMember(pic, "MaxWidth"));
    r->nPictureMaxHeight = AsInt(JsonMember(pic, "MaxHeight"));
  }
  return true;
}

bool FillOsdCustomCaps(const Json::Value& caps, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_OSDMANAGERGETCUSTOMCAPS_INFO*>(record);
  const Json::Value& geo = JsonMember(caps, "Geography");
  if (Present(JsonMember(geo, "Support"))) {
    // The ab flags are only ever set to 1 here, never back to 0, so the record must be cleared
    // before this fill for them to tell present from absent.
    r->abGeographySupport = 1;
    r->bGeographySupport = Bool01(JsonMember(geo, "Support"));
  }
  if (Present(JsonMember(geo, "TitleLine"))) {
    r->abTitleLine = 1;
    r->nTitleLine = AsInt(JsonMember(geo, "TitleLine"));
  }
  return true;
}

bool FillLocationCalibrate(const Json::Value& caps, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_LOCATIONCALIBRATE_INFO*>(record);
  const Json::Value& e1 = JsonMember(JsonMember(caps, "Extra1"), "Support");
  const Json::Value& e2 = JsonMember(JsonMember(caps, "Extra2"), "Support");
  // The support values are stored as integers and not reduced to 0 or 1, so a larger number in the
  // reply survives.
  if (Present(e1)) r->nExtra1Support = AsInt(e1);
  if (Present(e2)) r->nExtra2Support = AsInt(e2);
  return true;
}

// Common settings of the capability parses that differ only in record size, handling of the
// reply's result and clearing of the output. encode.getCaps does not use it and sets up its own.
rec::OneRecordParse CapsParse(uint32_t size, rec::Result result, rec::Clear clear) {
  rec::OneRecordParse p;
  p.size = size;
  p.nonEmptyText = true;
  p.retLenClearedFirst = true;
  p.result = result;
  p.clear = clear;
  return p;
}

// ---- WaterMark, SnapInfo, DspEncodeCap ----

rec::OneRecordParse RootRecordParse(uint32_t size, const char* member, rec::Result result) {
  rec::OneRecordParse p;
  p.size = size;
  p.clear = rec::Clear::Buffer;
  p.localRecord = true;
  p.rootMember = member;
  p.result = result;
  return p;
}

// Shared by the packs that write one object rather than a list of channels. Whether the object
// gets a member named after the configuration is left to the write function: the water mark and
// encoder ones add it, the region one does not.
rec::RecordPack SingleObjectPack(uint32_t size) {
  rec::RecordPack p;
  p.size = size;
  p.inputChecked = true;
  p.singleObject = true;
  p.lenient = true;
  return p;
}

bool FillWaterMark(const Json::Value& w, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_WATERMARK_INFO*>(record);
  // Channels count from 1 in the text and from 0 in the record, so "Chn" 1 is stored as 0. The
  // presence test keeps a missing member from being shifted as if it were a channel number.
  // WrappingAdd avoids signed overflow when the text holds the smallest 32-bit integer.
  if (Present(JsonMember(w, "Chn"))) r->nChannel = WrappingAdd(AsInt(JsonMember(w, "Chn")), -1);
  if (Present(JsonMember(w, "En"))) r->nEnable = AsInt(JsonMember(w, "En"));
  if (Present(JsonMember(w, "Stream"))) r->nStream = AsInt(JsonMember(w, "Stream"));
  if (Present(JsonMember(w, "Key"))) r->nKey = AsInt(JsonMember(w, "Key"));
  GetJsonStringAnsi(JsonMember(w, "String"), r->szString, sizeof r->szString);
  return true;
}

void WriteWaterMark(const void* record, Json::Value& root) {
  const auto* r = static_cast<const tagCFG_WATERMARK_INFO*>(record);
  Json::Value& w = root["WaterMark"];
  // This undoes the shift made by the parse, so channel 0 is written as 1. All the members are
  // written, as the record has no presence marks.
  w["Chn"] = WrappingAdd(r->nChannel, 1);
  w["En"] = r->nEnable;
  w["Stream"] = r->nStream;
  w["Key"] = r->nKey;
  rec::SetText(w["String"], r->szString);
}

// A colon-separated number list; false when it does not split.
bool SplitNumbers(const Json::Value& v, CStrParse& words) {
  // The separator has to be set before Parse, which splits by it.
  words.SetSeparator(":");
  return words.Parse(frame::AsText(v));
}

// The two lambdas treat an absent member as success and leave its fields alone, and they return
// false only when a text that is there does not split. That false becomes the result of the whole
// fill.
bool FillSnapInfo(const Json::Value& s, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_SNAPINFO_INFO*>(record);
  if (Present(JsonMember(s, "Chn"))) r->nChannel = WrappingAdd(AsInt(JsonMember(s, "Chn")), -1);
  auto list = [&](const char* name, int32_t* values, int32_t* count, int capacity) {
    const Json::Value& v = JsonMember(s, name);
    if (!Present(v)) return true;
    CStrParse words;
    if (!SplitNumbers(v, words)) return false;
    *count = std::min(words.Size(), capacity);
    // "Size" of "1:2:4" gives the values 1, 2, 4 and a count of 3. Numbers beyond the capacity are
    // dropped without failing the parse.
    for (int k = 0; k < *count; ++k) values[k] = static_cast<int32_t>(words.GetInt(k));
    return true;
  };
  auto mask = [&](const char* name, uint32_t* bits) {
    const Json::Value& v = JsonMember(s, name);
    if (!Present(v)) return true;
    CStrParse words;
    if (!SplitNumbers(v, words)) return false;
    // Each number names a bit, so "0:2" sets bits 0 and 2 and gives 5. The mask with 31 keeps the
    // shift within the word, as shifting by 32 or more is undefined; 33 therefore sets bit 1. No
    // capacity is needed, but bits are added to what is already there, so the field must start at
    // 0.
    for (int k = 0; k < words.Size(); ++k) *bits |= 1u << (static_cast<uint32_t>(words.GetInt(k)) & 31u);
    return true;
  };
  // The chain stops at the first list that fails, so members after it stay unread while those
  // before it are already in the record.
  return list("Size", r->nSize, &r->nSizeNum, 256) && list("FPS", r->nFPS, &r->nFPSNum, 1024) &&
         mask("Mode", &r->dwMode) && mask("Format", &r->dwFormat) &&
         list("Quality", r->nQuality, &r->nQualityNum, 32);
}

// The plain masks and counts are read first because the image size tables at the end may have to
// be worked out from them. Wider numbers lose their upper bits when stored in the 16-bit and 8-bit
// fields, so a frame limit of 300 would be kept as 44.
bool FillDspEncodeCap(const Json::Value& d, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_DSPENCODECAP_INFO*>(record);
  r->wChannelMaxSetSync = static_cast<uint16_t>(AsUInt(JsonMember(d, "ChannelMaxSetSync")));
  r->wMaxSupportChannel = static_cast<uint16_t>(AsUInt(JsonMember(d, "MaxSupportChannel")));
  r->bEncodeCap = AsTruth(JsonMember(d, "EncodeCap")) ? 1 : 0;
  r->dwEncodeModeMask = AsUInt(JsonMember(d, "EncodeModeMask"));
  r->dwImageSizeMask = AsUInt(JsonMember(d, "ImageSizeMask"));
  r->dwMaxEncodePower = AsUInt(JsonMember(d, "MaxEncodePower"));
  r->dwVideoStandardMask = AsUInt(JsonMember(d, "VideoStandardMask"));
  r->dwStreamCap = AsUInt(JsonMember(d, "StreamCap"));
  const Json::Value& assi = JsonMember(d, "ImageSizeMask_Assi");
  for (unsigned i = 0; i < std::min(Size(assi), 32u); ++i) r->dwImageSizeMask_Assi[i] = AsUInt(Item(assi, i));
  const Json::Value& frames = JsonMember(d, "MaxFrameOfImageSize");
  for (unsigned i = 0; i < std::min(Size(frames), 256u); ++i)
    r->bMaxFrameOfImageSize[i] = static_cast<uint8_t>(AsUInt(Item(frames, i)));
  // When the list is present all 256 entries are assigned, including those past its end, so this
  // relies on Item accepting an index outside the list. "MaxFrameOfImageSize" above assigns only
  // the entries that the list has.
  if (Present(JsonMember(d, "Resolution")))
    for (unsigned i = 0; i < 256; ++i) r->byResolution[i] = static_cast<uint8_t>(AsInt(Item(JsonMember(d, "Resolution"), i)));
  if (Present(JsonMember(d, "Resolution_1")))
    for (unsigned i = 0; i < 256; ++i)
      r->byResolution_1[i] = static_cast<uint8_t>(AsInt(Item(JsonMember(d, "Resolution_1"), i)));
  r->byResolutionNum = static_cast<uint8_t>(AsInt(JsonMember(d, "ResolutionNum")));
  r->byResolutionNum_1 = static_cast<uint8_t>(AsInt(JsonMember(d, "ResolutionNum_1")));

  // The value 255 marks the end of each table, since 0 is a valid image size index. Both tables
  // must be filled with it before any entry is stored, because WriteDspEncodeCap stops at the
  // first 255 it meets.
  std::memset(r->byImageSize, 255, sizeof r->byImageSize);
  std::memset(r->byImageSize_Assi, 255, sizeof r->byImageSize_Assi);
  const Json::Value& sizes = JsonMember(d, "ImageSize");
  // Explicit lists take precedence over the masks. Row l of "ImageSize_Assi" belongs to entry l of
  // "ImageSize", and when the rows are missing the second table stays at 255 throughout.
  if (Present(sizes)) {
    for (unsigned i = 0; i < std::min(Size(sizes), 256u); ++i)
      r->byImageSize[i] = static_cast<uint8_t>(AsUInt(Item(sizes, i)));
    const Json::Value& rows = JsonMember(d, "ImageSize_Assi");
    if (Present(rows))
      for (unsigned l = 0; l < std::min(Size(rows), 256u); ++l) {
        const Json::Value& row = Item(rows, l);
        for (unsigned k = 0; k < std::min(Size(row), 256u); ++k)
          r->byImageSize_Assi[l][k] = static_cast<uint8_t>(AsUInt(Item(row, k)));
      }
  } else {
    // Without explicit lists the tables are built from the masks, with the set bits packed to the
    // front. If dwImageSizeMask is 5, bits 0 and 2 are set and byImageSize begins 0, 2, 255. If
    // dwImageSizeMask_Assi[2] is 10, row 1 begins 1, 3, 255.
    unsigned slot = 0;
    for (unsigned k = 0; k < 32; ++k) {
      if ((r->dwImageSizeMask & (1u << k)) == 0) continue;
      r->byImageSize[slot] = static_cast<uint8_t>(k);
      unsigned col = 0;
      for (unsigned b = 0; b < 32; ++b)
        if (r->dwImageSizeMask_Assi[k] & (1u << b)) r->byImageSize_Assi[slot][col++] = static_cast<uint8_t>(b);
      // The slot moves on only for a set bit, so the mask is looked up by bit number k while the
      // results go to the packed slot. Using one index for both would leave gaps that end the
      // table early.
      ++slot;
    }
  }
  return true;
}

void WriteDspEncodeCap(const void* record, Json::Value& root) {
  const auto* r = static_cast<const tagCFG_DSPENCODECAP_INFO*>(record);
  Json::Value& d = root["DspEncodeCap"];
  d["ChannelMaxSetSync"] = r->wChannelMaxSetSync;
  d["EncodeCap"] = r->bEncodeCap;
  d["MaxSupportChannel"] = r->wMaxSupportChannel;
  d["ResolutionNum"] = r->byResolutionNum;
  d["ResolutionNum_1"] = r->byResolutionNum_1;
  d["EncodeModeMask"] = r->dwEncodeModeMask;
  d["ImageSizeMask"] = r->dwImageSizeMask;
  d["MaxEncodePower"] = r->dwMaxEncodePower;
  d["VideoStandardMask"] = r->dwVideoStandardMask;
  d["StreamCap"] = r->dwStreamCap;
  // The fixed-size tables are written in full, zeros included, as they have no end mark.
  for (unsigned i = 0; i < 32; ++i) d["ImageSizeMask_Assi"][i] = r->dwImageSizeMask_Assi[i];
  for (unsigned i = 0; i < 256; ++i) {
    d["MaxFrameOfImageSize"][i] = r->bMaxFrameOfImageSize[i];
    d["Resolution"][i] = r->byResolution[i];
    d["Resolution_1"][i] = r->byResolution_1[i];
  }
  // The first 255 ends the table, so a record built by hand must carry that mark; an all-zero
  // table would be written as 256 entries. If the very first entry is 255, "ImageSize" is not
  // written at all, and a later parse of the text takes the mask branch.
  for (unsigned j = 0; j < 256 && r->byImageSize[j] != 255; ++j) {
    d["ImageSize"][j] = r->byImageSize[j];
    Json::Value& row = d["ImageSize_Assi"][j];
    // The row is made an array before its loop, so a size without any assistant entries is written
    // as an empty array instead of null and the rows stay aligned with "ImageSize".
    row = Json::Value(Json::arrayValue);
    for (unsigned k = 0; k < 256 && r->byImageSize_Assi[j][k] != 255; ++k) row[k] = r->byImageSize_Assi[j][k];
  }
}

// ---- VideoEncodeROI ----

bool FillRoi(const Json::Value& t, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_VIDEOENCODEROI_INFO*>(record);
  const Json::Value& regions = JsonMember(t, "Regions");
  // Regions past the eighth are ignored, and the count is stored after the cut so that it matches
  // the rows filled below.
  r->nRegionNum = static_cast<int32_t>(std::min(Size(regions), 8u));
  for (int32_t i = 0; i < r->nRegionNum; ++i)
    for (unsigned k = 0; k < 4; ++k) r->nRegions[i][k] = AsInt(Item(Item(regions, i), k));
  r->byQuality = static_cast<uint8_t>(AsInt(JsonMember(t, "Quality")));
  r->bMain = static_cast<uint8_t>(Bool01(JsonMember(t, "Main")));
  r->bExtra1 = static_cast<uint8_t>(Bool01(JsonMember(t, "Extra1")));
  r->bExtra2 = static_cast<uint8_t>(Bool01(JsonMember(t, "Extra2")));
  r->bExtra3 = static_cast<uint8_t>(Bool01(JsonMember(t, "Extra3")));
  r->bSnapshot = static_cast<uint8_t>(Bool01(JsonMember(t, "Snapshot")));
  const Json::Value& track = JsonMember(t, "DynamicTrack");
  // The member may be a boolean or the number 2, so the type is tested before the number. Any
  // other value, such as the number 1, leaves byDynamicTrack as it was.
  if (track.isBool())
    r->byDynamicTrack = track.asBool() ? 1 : 0;
  else if (AsInt(track) == 2)
    r->byDynamicTrack = 2;
  r->nDynamicDelayTime = AsInt(JsonMember(t, "DynamicDelayTime"));
  return true;
}

void WriteRoi(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_VIDEOENCODEROI_INFO*>(record);
  // The stored count comes from the caller, so it is clamped to the eight rows of the record. With
  // no regions the "Regions" member is not created.
  for (uint32_t i = 0; i < ClampCount(r->nRegionNum, 8); ++i)
    for (unsigned k = 0; k < 4; ++k) e["Regions"][i][k] = r->nRegions[i][k];
  e["Quality"] = r->byQuality;
  e["Main"] = r->bMain != 0;
  e["Extra1"] = r->bExtra1 != 0;
  e["Extra2"] = r->bExtra2 != 0;
  e["Extra3"] = r->bExtra3 != 0;
  e["Snapshot"] = r->bSnapshot != 0;
  // This mirrors the parse: 2 goes out as a number and other values as a boolean, so 1 becomes
  // true and 0 becomes false.
  if (r->byDynamicTrack == 2)
    e["DynamicTrack"] = 2;
  else
    e["DynamicTrack"] = r->byDynamicTrack != 0;
  e["DynamicDelayTime"] = r->nDynamicDelayTime;
}

}  // namespace

int Encode_encode_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::OneRecordParse p;
  p.size = sizeof(tagCFG_ENCODEGETCAPS_INFO);
  p.result = rec::Result::Ignored;
  p.clear = rec::Clear::Buffer;
  p.localRecord = true;
  return rec::ParseOneRecord(in, out, outSize, retLen, p, FillEncodeCaps);
}
int Encode_encode_getNAACaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(in, out, outSize, retLen,
                             CapsParse(sizeof(tagCFG_ENCODEGETNAACAPS_INFO), rec::Result::IsBool, rec::Clear::None),
                             FillNaaCaps);
}
int Encode_OSDManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The fill skips groups that the reply lacks, so the clearing asked for here decides what a
  // caller finds in those fields.
  return rec::ParseOneRecord(
      in, out, outSize, retLen,
      CapsParse(sizeof(tagCFG_OSDMANAGERGETCAPS_INFO), rec::Result::IsBool, rec::Clear::FirstRecord), FillOsdCaps);
}
int Encode_OSDManager_getCustomCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(
      in, out, outSize, retLen,
      CapsParse(sizeof(tagCFG_OSDMANAGERGETCUSTOMCAPS_INFO), rec::Result::IsBool, rec::Clear::FirstRecord),
      FillOsdCustomCaps);
}
// Not in the dispatch lists: "LocationCalibrate" there names the per-channel
// calibration table of the feature configurations, which keeps the name.
int Encode_LocationCalibrate_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(
      in, out, outSize, retLen,
      CapsParse(sizeof(tagCFG_LOCATIONCALIBRATE_INFO), rec::Result::BoolTrue, rec::Clear::FirstRecord),
      FillLocationCalibrate);
}

int Encode_WaterMark_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(in, out, outSize, retLen,
                             RootRecordParse(sizeof(tagCFG_WATERMARK_INFO), "WaterMark", rec::Result::FalseFails),
                             FillWaterMark);
}
int Encode_WaterMark_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, SingleObjectPack(sizeof(tagCFG_WATERMARK_INFO)), WriteWaterMark);
}
int Encode_SnapInfo_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(in, out, outSize, retLen,
                             RootRecordParse(sizeof(tagCFG_SNAPINFO_INFO), "SnapInfo", rec::Result::FalseFails),
                             FillSnapInfo);
}
// Snapshot information is read-only on the device.
int Encode_SnapInfo_Packet(const void*, uint32_t, char*, uint32_t) { return 0; }
int Encode_DspEncodeCap_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseOneRecord(in, out, outSize, retLen,
                             RootRecordParse(sizeof(tagCFG_DSPENCODECAP_INFO), "DspEncodeCap", rec::Result::Ignored),
                             FillDspEncodeCap);
}
int Encode_DspEncodeCap_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, SingleObjectPack(sizeof(tagCFG_DSPENCODECAP_INFO)),
                          WriteDspEncodeCap);
}

int Encode_VideoEncodeROI_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The settings are built here because the record is found through paramsMember, under "params",
  // rather than through a root member as in RootRecordParse.
  rec::OneRecordParse p;
  p.size = sizeof(tagCFG_VIDEOENCODEROI_INFO);
  p.clear = rec::Clear::Buffer;
  p.result = rec::Result::Ignored;
  p.localRecord = true;
  p.paramsMember = "table";
  return rec::ParseOneRecord(in, out, outSize, retLen, p, FillRoi);
}
int Encode_VideoEncodeROI_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // WriteRoi puts its fields straight into the packed object, without a "VideoEncodeROI" member
  // around them.
  return rec::PackRecords(in, inSize, out, outSize, SingleObjectPack(sizeof(tagCFG_VIDEOENCODEROI_INFO)), WriteRoi);
}

namespace {
// The four capability queries have no pack function, so code using an entry must test that pointer
// for null. "SnapInfo" does have one, but it writes nothing and returns 0.
const ConverterEntry kEntries[] = {
    {"encode.getCaps", Encode_encode_getCaps_Parse, nullptr},
    {"encode.getNAACaps", Encode_encode_getNAACaps_Parse, nullptr},
    {"OSDManager.getCaps", Encode_OSDManager_getCaps_Parse, nullptr},
    {"OSDManager.getCustomCaps", Encode_OSDManager_getCustomCaps_Parse, nullptr},
    {"WaterMark", Encode_WaterMark_Parse, Encode_WaterMark_Packet},
    {"SnapInfo", Encode_SnapInfo_Parse, Encode_SnapInfo_Packet},
    {"DspEncodeCap", Encode_DspEncodeCap_Parse, Encode_DspEncodeCap_Packet},
    {"VideoEncodeROI", Encode_VideoEncodeROI_Parse, Encode_VideoEncodeROI_Packet},
};
// The object exists for its constructor, which receives the table during static initialisation.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
