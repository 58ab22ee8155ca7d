// "VideoIn" (a video input as a catalogue entry), "VideoInBoundary" and "Snap".
#include <string>

#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;

namespace {

// Unlike the signal and line tables, this one has a real name at index 0. An unknown text falls
// back to 0 and so reads as the first way of registering.
const char* const kRegisterWay[] = {"StandardSIP3261", "PasswordDoubleCertificate", "DigitalDoubleCertificate"};

// Looks from index 1, because 0 is the result for no match. The text in slot 0 is therefore never
// compared.
int IndexIn(const Json::Value& v, const std::string* table, int count) {
  const std::string s = frame::AsText(v);
  for (int i = 1; i < count; ++i)
    if (table[i] == s) return i;
  return 0;
}

// A callback for rec::ParseRecords, whose signature brings two arguments that are not needed here.
// Texts are copied into their fixed arrays, and names of types become table indexes.
void FillVideoIn(const Json::Value& e, void* record, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_VIDEOIN_INFO*>(record);
  rec::GetText(JsonMember(e, "Type"), r->szType);
  rec::GetText(JsonMember(e, "ID"), r->szID);
  rec::GetText(JsonMember(e, "Name"), r->szName);
  rec::GetText(JsonMember(e, "Manufacturer"), r->szManufacturer);
  rec::GetText(JsonMember(e, "Model"), r->szModel);
  rec::GetText(JsonMember(e, "Address"), r->szAddress);
  rec::GetText(JsonMember(e, "CivilCode"), r->szCivilCode);
  rec::GetText(JsonMember(e, "Owner"), r->szOwner);
  rec::GetText(JsonMember(e, "RemoteName"), r->szRemoteName);
  // These three keep the number AsInt gives, and the packer writes them back as booleans, so any
  // value but 0 becomes true.
  r->bParental = AsInt(JsonMember(e, "Parental"));
  r->bEnable = AsInt(JsonMember(e, "Enable"));
  r->bSecrecy = AsInt(JsonMember(e, "Secrecy"));
  // Read whenever the member is there, null included (which clears both).
  const Json::Value& upper = JsonMember(e, "UpperDevice");
  // isObject comes first because jsoncpp's isMember is meant for objects. If the member is absent,
  // both fields keep what the record already held.
  if (e.isObject() && e.isMember("UpperDevice")) {
    rec::GetText(JsonMember(upper, "Device"), r->szUpperDevice);
    r->nUpperDeviceOutChannel = AsInt(JsonMember(upper, "OutputChannel"));
  }
  r->emRegisterWay = rec::TextIndex(JsonMember(e, "RegisterWay"), kRegisterWay, 3, 0);
  // The limit 13 allows indexes 1..12, the same range WriteVideoIn accepts when it looks the name
  // up again.
  r->emSignalType = IndexIn(JsonMember(e, "SignalType"), VideoSignalTypeNames, 13);
  // Type 8 has a second spelling that devices send; a pack writes the table's.
  if (r->emSignalType == 0 && frame::AsText(JsonMember(e, "SignalType")) == "DAVAZ") r->emSignalType = 8;
  r->emLineType = IndexIn(JsonMember(e, "LineType"), VideoLineTypeNames, 6);
}

// Writes the members FillVideoIn reads. Most are always present; the signal and line types appear
// only when they have a name.
void WriteVideoIn(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_VIDEOIN_INFO*>(record);
  rec::SetText(e["Type"], r->szType);
  rec::SetText(e["ID"], r->szID);
  rec::SetText(e["Name"], r->szName);
  rec::SetText(e["Manufacturer"], r->szManufacturer);
  rec::SetText(e["Model"], r->szModel);
  rec::SetText(e["Address"], r->szAddress);
  rec::SetText(e["CivilCode"], r->szCivilCode);
  rec::SetText(e["Owner"], r->szOwner);
  e["Parental"] = r->bParental != 0;
  e["Enable"] = r->bEnable != 0;
  e["Secrecy"] = r->bSecrecy != 0;
  // A value outside 0..2 is written as an empty text, so the member is there even without a valid
  // way of registering.
  e["RegisterWay"] = rec::IndexText(r->emRegisterWay, kRegisterWay, 3, "");
  // Indexing by name creates the inner object on first use, so "UpperDevice" is written even when
  // the device text is empty.
  rec::SetText(e["UpperDevice"]["Device"], r->szUpperDevice);
  e["UpperDevice"]["OutputChannel"] = r->nUpperDeviceOutChannel;
  rec::SetText(e["RemoteName"], r->szRemoteName);
  // The check keeps the lookup inside the table. For 0 or a value out of range the member is left
  // out, and a later parse reads that as 0 again.
  if (r->emSignalType >= 1 && r->emSignalType < 13) e["SignalType"] = VideoSignalTypeNames[r->emSignalType];
  if (r->emLineType >= 1 && r->emLineType < 6) e["LineType"] = VideoLineTypeNames[r->emLineType];
}

// The top edge is named "Up" both in the text and in the record, unlike the rectangle of the
// on-screen titles. The values are copied without checking that left lies before right.
void FillBoundary(const Json::Value& e, void* record, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_VIDEOINBOUNDARY_INFO*>(record);
  r->nLeft = AsInt(JsonMember(e, "Left"));
  r->nUp = AsInt(JsonMember(e, "Up"));
  r->nRight = AsInt(JsonMember(e, "Right"));
  r->nBottom = AsInt(JsonMember(e, "Bottom"));
}
void WriteBoundary(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_VIDEOINBOUNDARY_INFO*>(record);
  e["Left"] = r->nLeft;
  e["Up"] = r->nUp;
  e["Right"] = r->nRight;
  e["Bottom"] = r->nBottom;
}

}  // namespace

int Media_VideoIn_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  // The record carries no size word, so the fixed 1436 bytes are given here as the size of one
  // record.
  p.size = sizeof(tagCFG_VIDEOIN_INFO);
  p.nonEmptyText = true;
  p.retLenClearedFirst = true;
  p.otherTypesSucceed = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillVideoIn);
}
// Sets objectWhenOne, which the boundary packer below does not, so the two should not be merged
// without keeping that difference.
int Media_VideoIn_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_VIDEOIN_INFO);
  p.anyInput = true;
  p.objectWhenOne = true;
  p.outputKept = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteVideoIn);
}

int Media_VideoInBoundary_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_VIDEOINBOUNDARY_INFO);
  p.nonEmptyText = true;
  // Chosen for the boundary only. The VideoIn parser leaves this option at its default, which
  // matters there because FillVideoIn can leave the upper-device fields unset.
  p.clear = rec::Clear::Buffer;
  p.retLenClearedFirst = true;
  p.otherTypesSucceed = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillBoundary);
}
int Media_VideoInBoundary_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_VIDEOINBOUNDARY_INFO);
  p.anyInput = true;
  p.outputKept = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteBoundary);
}

// The snap record is the week and holiday schedule itself under another name, so the record is
// handed directly to the schedule parser, without copying fields.
int Media_Snap_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_SNAP_INFO>(in, out, outSize, retLen, [](const Json::Value& table, auto& r) {
    // A missing or short schedule leaves it cleared; the reply still counts.
    ParseWeekHolidaySchedule(JsonMember(table, "TimeSection"), &r);
    return true;
  });
}
int Media_Snap_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A partial record is not read past its end.
  return rec::PackTableRecord<tagCFG_SNAP_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    // Indexing creates "TimeSection", and the schedule is packed into it, under the key the parser
    // reads.
    PackWeekHolidaySchedule(root["TimeSection"], &r);
  });
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoIn", Media_VideoIn_Parse, Media_VideoIn_Packet},
    {"VideoInBoundary", Media_VideoInBoundary_Parse, Media_VideoInBoundary_Packet},
    {"Snap", Media_Snap_Parse, Media_Snap_Packet},
};
// Needs kEntries initialised first, which its place below the table ensures.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
