// "Encode": a channel's main, extra and snapshot stream formats.
#include <algorithm>

#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsReal;
using frame::AsTruth;
using frame::AsUInt;

namespace {

// The position of a name in these tables is the number kept in the record, so "H.264" is 7 and
// "H.265" is 8, and reordering entries would change the meaning of stored records. The table
// lengths are passed by hand to TextIndex and IndexText, so a new name also needs the counts there
// raised.
const char* const kVideoCompression[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263",
                                         "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
const char* const kAudioCompression[] = {"G.711A", "PCM", "G.711Mu", "AMR", "AAC"};
const char* const kBitRateControl[] = {"CBR", "VBR"};
// The empty first entry shifts the real names up by one, so "Baseline" is 1 and "High" is 4.
const char* const kProfile[] = {"", "Baseline", "Main", "Extended", "High"};
const char* const kPack[] = {"QXAV", "PS"};
constexpr int kStreams = 4;

// Sets the presence byte; true when the member is there to be read.
bool Present(const Json::Value& v, uint8_t& presence) {
  // The byte is written on both outcomes, so a reused record does not keep a presence mark from an
  // earlier parse. A member that is there but null counts as absent.
  presence = v.isNull() ? 0 : 1;
  return presence != 0;
}

// Each test stores the member's address in m before Present looks at it, so the guarded statement
// reads the same member without a second lookup. When a member is absent only its presence byte
// changes, and the value field keeps what it held.
void ReadVideo(const Json::Value& video, tagCFG_VIDEO_FORMAT& f) {
  const Json::Value* m;
  if (Present(*(m = &JsonMember(video, "BitRate")), f.abBitRate)) f.nBitRate = AsInt(*m);
  if (Present(*(m = &JsonMember(video, "BitRateControl")), f.abBitRateControl))
    f.emBitRateControl = rec::TextIndex(*m, kBitRateControl, 2, 0, true);
  // Ten is both the table length and the fallback, so an unknown codec is stored as a number
  // outside the table. WriteVideo then writes it as an empty text rather than as some other codec.
  if (Present(*(m = &JsonMember(video, "Compression")), f.abCompression))
    f.emCompression = rec::TextIndex(*m, kVideoCompression, 10, 10);
  if (Present(*(m = &JsonMember(video, "FPS")), f.abFPS)) f.nFPS = tamblix::LenientFloat(*m);
  // Any text other than "PS" is stored as 0, which WriteVideo turns back into "QXAV".
  if (Present(*(m = &JsonMember(video, "Pack")), f.abPack)) f.emPack = frame::AsText(*m) == "PS" ? 1 : 0;
  if (Present(*(m = &JsonMember(video, "Height")), f.abHeight)) f.nHeight = AsInt(*m);
  if (Present(*(m = &JsonMember(video, "GOP")), f.abGOP)) f.nGOP = AsInt(*m);
  if (Present(*(m = &JsonMember(video, "Quality")), f.abQuality)) f.nQuality = AsInt(*m);
  if (Present(*(m = &JsonMember(video, "Width")), f.abWidth)) f.nWidth = AsInt(*m);
  if (Present(*(m = &JsonMember(video, "Profile")), f.abProfile)) {
    // Unknown text falls back to 1, and an empty text, which matches entry 0, is moved to 1 as
    // well, so the record holds a value from 1 to 4.
    int i = rec::TextIndex(*m, kProfile, 5, 1);
    f.emProfile = i == 0 ? 1 : i;
  }
  // This field has no presence byte, so it is assigned on each parse and written on each pack.
  f.nMaxBitrate = AsInt(JsonMember(video, "MaxBitrate"));
}

void ReadAudio(const Json::Value& audio, tagCFG_AUDIO_FORMAT& f) {
  const Json::Value* m;
  if (Present(*(m = &JsonMember(audio, "PacketPeriod")), f.abPacketPeriod)) f.nPacketPeriod = AsInt(*m);
  if (Present(*(m = &JsonMember(audio, "Compression")), f.abCompression))
    f.emCompression = rec::TextIndex(*m, kAudioCompression, 5, 0);
  if (Present(*(m = &JsonMember(audio, "Depth")), f.abDepth)) f.nDepth = AsInt(*m);
  if (Present(*(m = &JsonMember(audio, "Pack")), f.abPack)) f.emPack = frame::AsText(*m) == "PS" ? 1 : 0;
  if (Present(*(m = &JsonMember(audio, "Frequency")), f.abFrequency)) f.nFrequency = AsInt(*m);
  if (Present(*(m = &JsonMember(audio, "Mode")), f.abMode)) f.nMode = AsInt(*m);
  if (Present(*(m = &JsonMember(audio, "Mix")), f.abMix)) f.bMix = AsTruth(*m) ? 1 : 0;
  // Presence is marked before the type is tested, so a member that is not an array sets abChannels
  // but leaves the channel count and values as they were.
  if (Present(*(m = &JsonMember(audio, "Channels")), f.abChannels) && m->isArray()) {
    f.nChannelsNum = static_cast<int32_t>(std::min(m->size(), 8u));
    for (int i = 0; i < f.nChannelsNum; ++i) f.arrChannels[i] = AsUInt((*m)[i]);
  }
}

void ReadStream(const Json::Value& s, tagCFG_ENCODE_STREAM_INFO& st) {
  const Json::Value* m;
  if (Present(*(m = &JsonMember(s, "AudioEnable")), st.abAudioEnable)) st.bAudioEnable = AsTruth(*m) ? 1 : 0;
  if (Present(*(m = &JsonMember(s, "Audio")), st.abAudio)) ReadAudio(*m, st.stuAudioFormat);
  m = &JsonMember(s, "VideoEnable");
  if (m->isNull()) m = &JsonMember(s, "VideoEn");  // older firmware's name
  if (Present(*m, st.abVideoEnable)) st.bVideoEnable = AsTruth(*m) ? 1 : 0;
  // Video is read even when the member is missing, which sets all its presence bytes to 0. A
  // missing "Audio" skips ReadAudio instead, and abAudio alone tells that the audio fields were
  // not filled.
  ReadVideo(JsonMember(s, "Video"), st.stuVideoFormat);
  if (Present(*(m = &JsonMember(s, "SnapEnable")), st.abSnapEnable)) st.bSnapEnable = AsTruth(*m) ? 1 : 0;
}

void ReadList(const Json::Value& list, tagCFG_ENCODE_STREAM_INFO* streams, int32_t& count) {
  // A missing list goes on and yields a count of 0, while a value of another type leaves the count
  // and the streams untouched.
  if (!list.isNull() && !list.isArray()) return;
  // The count is the list's full length, but at most four streams are filled: five entries give a
  // count of 5 with four streams read. Code that loops over the streams must apply its own bound,
  // as WriteList does.
  count = static_cast<int32_t>(list.size());
  unsigned n = std::min<unsigned>(list.size(), kStreams);
  for (unsigned i = 0; i < n; ++i) ReadStream(list[i], streams[i]);
}

void FillEncode(const Json::Value& e, void* record, const Json::Value& root, int index) {
  auto* r = static_cast<tagCFG_ENCODE_INFO*>(record);
  r->nRecordMark = 3;
  // A negative index means the record has no position to number it by, so the channel comes from
  // the root's "channel" member.
  r->nChannelID = index < 0 ? AsInt(JsonMember(root, "channel")) : index;
  ReadList(JsonMember(e, "MainFormat"), r->stuMainStream, r->nValidCountMainStream);
  ReadList(JsonMember(e, "ExtraFormat"), r->stuExtraStream, r->nValidCountExtraStream);
  ReadList(JsonMember(e, "SnapFormat"), r->stuSnapFormat, r->nValidCountSnapFormat);
}

void WriteVideo(const tagCFG_VIDEO_FORMAT& f, Json::Value& s) {
  if (f.abBitRate) s["Video"]["BitRate"] = f.nBitRate;
  if (f.abBitRateControl) s["Video"]["BitRateControl"] = f.emBitRateControl == 1 ? "VBR" : "CBR";
  if (f.abCompression) s["Video"]["Compression"] = rec::IndexText(f.emCompression, kVideoCompression, 10, "");
  if (f.abFPS) s["Video"]["FPS"] = static_cast<double>(f.nFPS);
  // An emPack outside 0 and 1 is left out, since it would index past the end of kPack.
  if (f.abPack && (f.emPack == 0 || f.emPack == 1)) s["Video"]["Pack"] = kPack[f.emPack];
  if (f.abHeight) s["Video"]["Height"] = f.nHeight;
  if (f.abGOP) s["Video"]["GOP"] = f.nGOP;
  if (f.abQuality) s["Video"]["Quality"] = f.nQuality;
  if (f.abWidth) s["Video"]["Width"] = f.nWidth;
  if (f.abProfile)
    s["Video"]["Profile"] = (f.emProfile >= 2 && f.emProfile <= 4) ? kProfile[f.emProfile] : "Baseline";
  // Written without a condition, this line makes "Video" appear in each packed stream, even when
  // no presence byte is set.
  s["Video"]["MaxBitrate"] = f.nMaxBitrate;
}

void WriteAudio(const tagCFG_AUDIO_FORMAT& f, Json::Value& s) {
  if (f.abCompression) s["Audio"]["Compression"] = rec::IndexText(f.emCompression, kAudioCompression, 5, "G.711A");
  if (f.abDepth) s["Audio"]["Depth"] = f.nDepth;
  if (f.abPack && (f.emPack == 0 || f.emPack == 1)) s["Audio"]["Pack"] = kPack[f.emPack];
  if (f.abFrequency) s["Audio"]["Frequency"] = f.nFrequency;
  if (f.abMode) s["Audio"]["Mode"] = f.nMode;
  if (f.abPacketPeriod) s["Audio"]["PacketPeriod"] = f.nPacketPeriod;
  if (f.abMix) s["Audio"]["Mix"] = f.bMix != 0;
  uint32_t n = ClampCount(f.nChannelsNum, 8);
  // Binding ch creates the "Channels" member, so the zero count is ruled out first to avoid
  // writing an empty one.
  if (f.abChannels && n != 0) {
    Json::Value& ch = s["Audio"]["Channels"];
    for (uint32_t i = 0; i < n; ++i) ch[i] = f.arrChannels[i];
  }
}

void WriteStream(const tagCFG_ENCODE_STREAM_INFO& st, Json::Value& s) {
  if (st.abAudioEnable) s["AudioEnable"] = st.bAudioEnable != 0;
  if (st.abAudio) WriteAudio(st.stuAudioFormat, s);
  if (st.abVideoEnable) s["VideoEnable"] = st.bVideoEnable != 0;
  WriteVideo(st.stuVideoFormat, s);
  if (st.abSnapEnable) s["SnapEnable"] = st.bSnapEnable != 0;
}

void WriteList(const char* name, const tagCFG_ENCODE_STREAM_INFO* streams, int32_t count, Json::Value& e) {
  // Both bounds matter: the stored count may exceed the four slots, and a count of zero or less
  // writes no member at all.
  for (int i = 0; i < kStreams && i < count; ++i) {
    Json::Value s(Json::objectValue);
    WriteStream(streams[i], s);
    e[name][i] = s;
  }
}

void WriteEncode(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_ENCODE_INFO*>(record);
  WriteList("MainFormat", r->stuMainStream, r->nValidCountMainStream, e);
  WriteList("ExtraFormat", r->stuExtraStream, r->nValidCountExtraStream, e);
  WriteList("SnapFormat", r->stuSnapFormat, r->nValidCountSnapFormat, e);
}

}  // namespace

int Encode_Encode_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_ENCODE_INFO);
  return rec::ParseRecords(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, p, FillEncode);
}

int Encode_Encode_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer, uint32_t dwOutBufferSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_ENCODE_INFO);
  p.lenient = true;
  return rec::PackRecords(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, p, WriteEncode);
}

namespace {
const ConverterEntry kEntries[] = {
    {"Encode", Encode_Encode_Parse, Encode_Encode_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
