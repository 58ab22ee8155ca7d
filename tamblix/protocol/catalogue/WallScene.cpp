/*
 * Converts video wall layouts and scenes between protocol JSON and C records, and copies those
 * records between callers built with different record sizes. Replies and notifications go through
 * the Parse functions, which allocate nested arrays (blocks, outputs, windows, video inputs) that
 * the matching Free functions release again. Outgoing requests go through the Pack functions,
 * which step through a caller's arrays by the dwSize of the first element and bring each one to
 * full size before writing it. The layout tables drive the versioned copies: shallow ones carry
 * array pointers over as they are, deep ones fill arrays the destination already has. The request
 * classes at the end tie these together, and those that are parsed repeatedly must release the old
 * arrays before reading new ones.
 */
#include "protocol/catalogue/WallScene.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/TimeSchedule.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

// Anything that is not a JSON array counts as empty, so callers can size allocations and loops
// from this without checking the type first.
int32_t ArraySize(const Json::Value& v) { return v.isArray() ? static_cast<int32_t>(v.size()) : 0; }

// The result starts at 0, so that is what comes back if the lookup leaves n untouched for a name
// it does not know.
int32_t StreamType(const Json::Value& v) {
  int n = 0;
  StreamTypeFromName(ReadText(v).c_str(), &n);
  return n;
}

int32_t SplitMode(const Json::Value& v) {
  int n = 0;
  SplitModeFromName(ReadText(v).c_str(), &n);
  return n;
}

// The element `i` of a caller's array whose elements lie `stride` bytes apart.
template <typename T>
T* At(T* base, size_t stride, int32_t i) {
  using Byte = typename std::conditional<std::is_const<T>::value, const unsigned char, unsigned char>::type;
  // Stepping is done in bytes because the caller's element may be shorter or longer than this
  // build's T. With a stride of 40 and i = 3 the element starts 120 bytes in, whatever sizeof(T)
  // is. Byte keeps the constness of T, so a const source stays const.
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + stride * static_cast<size_t>(i));
}
template <typename T>
size_t Stride(const T* first) {
  // The size word of the first element stands for the whole array, so elements of mixed sizes are
  // not supported. A zero size word falls back to this build's record size, which keeps the stride
  // from being 0. The pointer must not be null; CopyArray checks that before calling.
  return first->dwSize != 0 ? first->dwSize : sizeof(T);
}

// An array behind a pointer: min(destination capacity, source count) elements,
// each side stepping by its own first element's size. Gives the count copied.
template <typename T, typename Copy>
int32_t CopyArray(const T* source, int32_t sourceCount, T* destination, int32_t destinationCapacity, Copy copy) {
  // Callers store the return value as the destination's count, so a missing array or a count or
  // capacity of zero or less ends up as an empty list, not as a stale count.
  if (source == nullptr || destination == nullptr || sourceCount <= 0 || destinationCapacity <= 0) return 0;
  // Five source elements into room for three copy three and return 3; two into room for three copy
  // two, and the third destination element is left as it was.
  const int32_t n = std::min(sourceCount, destinationCapacity);
  const size_t sStride = Stride(source);
  const size_t dStride = Stride(destination);
  for (int32_t i = 0; i < n; ++i) copy(At(source, sStride, i), At(destination, dStride, i));
  return n;
}

// Both records hold the bytes up to `end`.
bool Reach(uint32_t sourceSize, uint32_t destinationSize, size_t end) {
  // The end offset is exclusive: a field at offset 100 that is 4 bytes long needs both sizes to be
  // at least 104. One record that is too short is enough to leave the field out.
  return sourceSize >= end && destinationSize >= end;
}

using O = MonitorWallOutput;
const VMember kOutputMembers[] = {V_CHARS(O, device), V_INT(O, channel),  V_CHARS(O, name),  V_INT(O, isVirtual),
                                  V_CHARS(O, address), V_INT(O, width), V_INT(O, height)};
const VLayout kOutput = VLAYOUT(O, kOutputMembers);

using B = MonitorWallBlock;
#define BLOCK_HEAD                                                                                          \
  V_CHARS(B, name), V_CHARS(B, compositeID), V_CHARS(B, controlID), V_INT(B, column), V_INT(B, line), \
      V_BLOCK(B, rect), V_BLOCK(B, powerSchedule)
// The outputs pointer is listed as a plain value here, so a copy through this layout refers to the
// source's own output array. PackMonitorWall depends on that to reach the caller's outputs.
const VMember kBlockMembers[] = {BLOCK_HEAD,         V_INT(B, outputs),      V_INT(B, outputCapacity),
                                 V_INT(B, outputCount), V_CHARS(B, blockType), V_INT(B, delay)};
const VLayout kBlock = VLAYOUT(B, kBlockMembers);
// Leaves out the output array with its capacity and count. The deep copy needs the destination's
// own pointer and capacity to survive, and sets the count itself afterwards.
const VMember kBlockFieldsMembers[] = {BLOCK_HEAD, V_CHARS(B, blockType), V_INT(B, delay)};
const VLayout kBlockFields = VLAYOUT(B, kBlockFieldsMembers);

using W = MonitorWallRecord;
const VMember kWallMembers[] = {V_CHARS(W, name),         V_INT(W, gridLine),   V_INT(W, gridColumn),
                                V_INT(W, blocks),         V_INT(W, blockCapacity), V_INT(W, blockCount),
                                V_INT(W, disabled),       V_CHARS(W, desc)};
const VLayout kWall = VLAYOUT(W, kWallMembers);
const VMember kWallHeadMembers[] = {V_CHARS(W, name), V_INT(W, gridLine), V_INT(W, gridColumn)};
const VLayout kWallHead = VLAYOUT(W, kWallHeadMembers);

using E = WallOsdEntry;
const VMember kOsdMembers[] = {V_INT(E, enable),    V_BLOCK(E, frontColor), V_BLOCK(E, backColor),
                               V_BLOCK(E, foregroundRect), V_BLOCK(E, backgroundRect), V_INT(E, isRoll),
                               V_INT(E, rollMode),  V_INT(E, rollSpeed),  V_INT(E, font),
                               V_INT(E, textAlign), V_INT(E, type),       V_CHARS(E, content),
                               V_INT(E, pitch),     V_CHARS(E, fontType)};
const VLayout kOsd = VLAYOUT(E, kOsdMembers);

// The source device with its inputs copied into the destination's own array,
// for the deep copies.
using D = NET_REMOTE_DEVICE;
// The video inputs are described together with their capacity (nMaxVideoInputs) and count
// (nRetVideoInputs). The destination must therefore bring its own input array and state its
// capacity before a deep copy.
const VMember kDeviceDeepMembers[] = {
    V_INT(D, bEnable),         V_CHARS(D, szAddress),        V_CHARS(D, szUserName),    V_CHARS(D, szPassword),
    V_INT(D, nPort),           V_INT(D, nDefinition),        V_INT(D, nProtocolType),   V_CHARS(D, szName),
    V_INT(D, nVideoInputChannels), V_INT(D, nAudioInputChannels), V_CHARS(D, szDeviceClass),
    V_CHARS(D, szDeviceType),  V_INT(D, nHttpPort),
    V_POINTER_ARRAY(VKind::PointerArrayByCount, D, pstuVideoInputs, nMaxVideoInputs, nRetVideoInputs,
                    kRemoteVideoInputLayout),
    V_CHARS(D, szMachineAddress), V_CHARS(D, szSerialNo),
    V_INT(D, nRtspPort),       V_CHARS(D, szUserNameEx),     V_CHARS(D, szPasswordEx),  V_CHARS(D, szVendorAbbr)};
const VLayout kDeviceDeep = VLAYOUT(D, kDeviceDeepMembers);

using S = WallWindowSourceRecord;
#define SOURCE_HEAD                                                                                            \
  V_INT(S, enable), V_CHARS(S, device), V_CHARS(S, controlID), V_INT(S, videoChannel), V_INT(S, videoStream), \
      V_INT(S, audioChannel), V_INT(S, audioStream), V_INT(S, uniqueChannel), V_INT(S, hasDeviceInfo)
const VMember kSourceMembers[] = {SOURCE_HEAD, V_NESTED(S, deviceInfo, kNetRemoteDeviceLayout),
                                  V_BLOCK(S, sourceRect), V_INT(S, interval)};
const VLayout kSource = VLAYOUT(S, kSourceMembers);
// Same members as the shallow source layout; the one difference is the device, which uses the deep
// layout so that its inputs go into the destination's array.
const VMember kSourceDeepMembers[] = {SOURCE_HEAD, V_NESTED(S, deviceInfo, kDeviceDeep), V_BLOCK(S, sourceRect),
                                      V_INT(S, interval)};
const VLayout kSourceDeep = VLAYOUT(S, kSourceDeepMembers);

using WW = WallWindowRecord;
// Keeps the window's member list in one place; the parameter is the layout of the nested source,
// the single point where the shallow and deep window layouts differ. A new window field has to be
// added here to reach both.
#define WINDOW_MEMBERS(sourceLayout)                                                                                     \
  V_INT(WW, enable), V_INT(WW, windowId), V_CHARS(WW, controlID), V_BLOCK(WW, rect), V_INT(WW, directable),       \
      V_INT(WW, zorder), V_NESTED(WW, source, sourceLayout), V_INT(WW, osdCount), V_ARRAY(VKind::ArrayFull, WW, osd, kOsd), \
      V_INT(WW, lock), V_INT(WW, dock), V_INT(WW, meetingMode), V_INT(WW, audioEnable), V_INT(WW, tourEnable)
const VMember kWindowMembers[] = {WINDOW_MEMBERS(kSource)};
const VLayout kWindow = VLAYOUT(WW, kWindowMembers);
const VMember kWindowDeepMembers[] = {WINDOW_MEMBERS(kSourceDeep)};
const VLayout kWindowDeep = VLAYOUT(WW, kWindowDeepMembers);

using WC = WallWindowCountOutput;
const VMember kWindowCountMembers[] = {V_INT(WC, blockCount), V_BLOCK(WC, windowCounts)};
const VLayout kWindowCount = VLAYOUT(WC, kWindowCountMembers);
using TS = SplitTourStatusRecord;
const VMember kSplitTourMembers[] = {V_INT(TS, window), V_INT(TS, status), V_NESTED(TS, source, kSourceDeep)};
const VLayout kSplitTour = VLAYOUT(TS, kSplitTourMembers);
const VMember kAddInMembers[] = {V_NESTED(WallAddIn, wall, kWall)};
const VLayout kAddIn = VLAYOUT(WallAddIn, kAddInMembers);
const VMember kAddOutMembers[] = {V_INT(WallAddOut, channel)};
const VLayout kAddOut = VLAYOUT(WallAddOut, kAddOutMembers);

using BS = WallBlockSceneRecord;
const VMember kBlockSceneMembers[] = {V_CHARS(BS, name),    V_CHARS(BS, controlID),     V_INT(BS, splitMode),
                                      V_INT(BS, windows), V_INT(BS, windowCapacity), V_INT(BS, windowCount)};
const VLayout kBlockScene = VLAYOUT(BS, kBlockSceneMembers);
// As with the block, the window array is left out so that SizedCopyWallBlockSceneDeep can keep the
// destination's pointer and capacity.
const VMember kBlockSceneFieldsMembers[] = {V_CHARS(BS, name), V_CHARS(BS, controlID), V_INT(BS, splitMode)};
const VLayout kBlockSceneFields = VLAYOUT(BS, kBlockSceneFieldsMembers);

}  // namespace

void ParseWallOsdEntry(const Json::Value& v, WallOsdEntry* e, bool integerFlags) {
  if (e == nullptr) return;
  // The size is set before the null check, so an absent entry still yields a record that versioned
  // copies accept, with its other fields unchanged.
  e->dwSize = sizeof *e;
  if (v.isNull()) return;
  // integerFlags chooses how Enable and IsRoll are read: as plain integers that keep their value,
  // or as booleans reduced to 0 or 1. ReadWindow uses the boolean form.
  e->enable = integerFlags ? ReadInt(JsonMember(v, "Enable")) : ReadBool01(JsonMember(v, "Enable"));
  ParseRect(JsonMember(v, "FrontColor"), e->frontColor);
  ParseRect(JsonMember(v, "BackColor"), e->backColor);
  ParseIntArray4(JsonMember(v, "ForegroundRect"), e->foregroundRect);
  ParseIntArray4(JsonMember(v, "BackgroundRect"), e->backgroundRect);
  // Names become small indexes here and are turned back by OsdTypeName, OsdTextAlignName and
  // OsdRollModeName when a scene is packed, so the order of names must agree on both sides.
  e->type = static_cast<uint8_t>(TitleContentIndex(ReadText(JsonMember(v, "Type")).c_str()));
  GetText(JsonMember(v, "Content"), e->content);
  e->font = static_cast<uint8_t>(ReadUInt(JsonMember(v, "Font")));
  e->textAlign = static_cast<uint8_t>(TextAlignIndex(ReadText(JsonMember(v, "TextAlign")).c_str()));
  e->isRoll = integerFlags ? ReadInt(JsonMember(v, "IsRoll")) : ReadBool01(JsonMember(v, "IsRoll"));
  e->rollMode = static_cast<uint8_t>(RollDirectionIndex(ReadText(JsonMember(v, "RollMode")).c_str()));
  e->rollSpeed = static_cast<uint8_t>(ReadUInt(JsonMember(v, "RollSpeed")));
  e->pitch = tamblix::LenientFloat(JsonMember(v, "Pitch"));
  GetText(JsonMember(v, "FontType"), e->fontType);
}

namespace {

// Expects a zeroed record: ParseWallWindowSource leaves the source untouched when the JSON has
// none, and does not clear the device flag or release an earlier input array.
void ReadWindow(const Json::Value& w, WallWindowRecord* r) {
  r->dwSize = sizeof *r;
  r->enable = ReadInt(JsonMember(w, "Enable"));
  r->windowId = ReadInt(JsonMember(w, "WindowID"));
  r->lock = ReadBool01(JsonMember(w, "Lock"));
  r->dock = ReadBool01(JsonMember(w, "Dock"));
  r->meetingMode = ReadBool01(JsonMember(w, "MeetingMode"));
  GetText(JsonMember(w, "ControlID"), r->controlID);
  const Json::Value& position = JsonMember(w, "FreePosition");
  r->directable = ReadInt(JsonMember(position, "Directable"));
  r->zorder = ReadInt(JsonMember(position, "Zorder"));
  ParseIntArray4(JsonMember(position, "Rect"), r->rect);
  ParseWallWindowSource(JsonMember(w, "Source"), &r->source);
  r->audioEnable = ReadBool01(JsonMember(w, "AudioEnable"));
  r->tourEnable = ReadBool01(JsonMember(w, "TourEnable"));
  const Json::Value& osd = JsonMember(w, "OSD");
  // The record has room for 256 overlays, so an array of 300 is read up to the 256th and the rest
  // is dropped.
  r->osdCount = std::min(ArraySize(osd), 256);
  for (int32_t k = 0; k < r->osdCount; ++k) ParseWallOsdEntry(osd[k], &r->osd[k], false);
}

// A record's text as UTF-8.
template <size_t N>
std::string Utf8(const char (&field)[N]) {
  // Goes through SetText so that a name used as a JSON key gets the same conversion as names
  // written as values. A field that does not come out as a string gives an empty key.
  Json::Value v;
  SetText(v, field);
  return v.isString() ? v.asString() : std::string();
}

}  // namespace

// ---- release ----

void FreeMonitorWallBlocks(MonitorWallRecord* wall) {
  if (wall == nullptr || wall->blocks == nullptr) return;
  // The outputs must go first, since the pointers to them live inside the block array. The loop
  // runs to the capacity and steps by this build's record size, so it fits arrays allocated by
  // ParseMonitorWall, not a caller's array with another stride.
  for (int32_t i = 0; i < wall->blockCapacity; ++i) FreeAndClear(wall->blocks[i].outputs);
  FreeAndClear(wall->blocks);
  wall->blockCapacity = 0;
  wall->blockCount = 0;
}

void FreeWallBlockSceneWindows(WallBlockSceneRecord* scene) {
  if (scene == nullptr) return;
  if (scene->windows != nullptr) {
    // The video inputs hang off each window's source device and would be lost if the window array
    // were released before them. Capacity, not count, bounds the loop, so windows past a lowered
    // count are covered too.
    for (int32_t j = 0; j < scene->windowCapacity; ++j)
      FreeAndClear(scene->windows[j].source.deviceInfo.pstuVideoInputs);
    FreeAndClear(scene->windows);
  }
  scene->windowCapacity = 0;
  scene->windowCount = 0;
}

// Releases from the inside out: wall blocks with their outputs, then the windows of each block
// scene, then the block scene array. The record must be zeroed or previously parsed, because its
// pointers and capacities are followed.
void FreeWallScene(WallSceneRecord* scene) {
  if (scene == nullptr) return;
  FreeMonitorWallBlocks(&scene->wall);
  if (scene->blockScenes != nullptr) {
    for (int32_t i = 0; i < scene->blockCapacity; ++i) FreeWallBlockSceneWindows(&scene->blockScenes[i]);
    FreeAndClear(scene->blockScenes);
  }
  // This also wipes dwSize, the names and the counts. Code that goes on using the record has to
  // set dwSize again, as ParseWallScene does.
  std::memset(static_cast<void*>(scene), 0, sizeof *scene);
}

// ---- readers ----

bool ParseMonitorWall(const Json::Value& v, MonitorWallRecord* wall) {
  if (wall == nullptr) return false;
  // Allows the same record to be parsed again without losing its old arrays. It also means the
  // record must not hold uninitialised pointers on entry.
  FreeMonitorWallBlocks(wall);
  wall->dwSize = sizeof *wall;
  wall->gridColumn = ReadInt(JsonMember(v, "GridColumn"));
  wall->gridLine = ReadInt(JsonMember(v, "GridLine"));
  GetText(JsonMember(v, "Name"), wall->name);
  // The record stores the opposite of the JSON flag: Enable true gives disabled 0, and false gives
  // 1. PackMonitorWall turns it round again.
  wall->disabled = ReadBool(JsonMember(v, "Enable")) ? 0 : 1;
  GetText(JsonMember(v, "Desc"), wall->desc);
  const Json::Value& blocks = JsonMember(v, "Blocks");
  const int32_t n = ArraySize(blocks);
  // A wall without blocks is a valid result, not a failure; the old blocks have already been
  // released and the counts stay as they are.
  if (n < 1) return true;
  wall->blocks = RequestAllocOf<MonitorWallBlock>(static_cast<size_t>(n));
  if (wall->blocks == nullptr) return false;
  // Set before the blocks are read, so that a failure part way lets FreeMonitorWallBlocks walk the
  // whole array. Blocks not reached yet are walked as well, which relies on their output pointers
  // being null from the allocation.
  wall->blockCapacity = wall->blockCount = n;
  for (int32_t i = 0; i < n; ++i) {
    const Json::Value& b = blocks[i];
    MonitorWallBlock& r = wall->blocks[i];
    r.dwSize = sizeof r;
    GetText(JsonMember(b, "Name"), r.name);
    GetText(JsonMember(b, "CompositeID"), r.compositeID);
    GetText(JsonMember(b, "ControlID"), r.controlID);
    GetText(JsonMember(b, "BlockType"), r.blockType);
    r.column = ReadInt(JsonMember(b, "Column"));
    r.line = ReadInt(JsonMember(b, "Line"));
    ParseIntArray4(JsonMember(b, "Rect"), r.rect);
    ParseTimeSchedule(JsonMember(b, "PowerSchedule"), &r.powerSchedule[0][0], 8, 6, nullptr);
    r.delay = ReadInt(JsonMember(b, "Delay"));
    const Json::Value& outputs = JsonMember(b, "VideoOutputs");
    const int32_t m = ArraySize(outputs);
    if (m < 1) continue;
    r.outputs = RequestAllocOf<MonitorWallOutput>(static_cast<size_t>(m));
    if (r.outputs == nullptr) {
      // No half-read wall is left behind: if the third block's outputs cannot be allocated, the
      // outputs of the first two and the block array itself are released too. The name and grid
      // fields already read remain.
      FreeMonitorWallBlocks(wall);
      return false;
    }
    r.outputCapacity = r.outputCount = m;
    for (int32_t j = 0; j < m; ++j) {
      const Json::Value& o = outputs[j];
      MonitorWallOutput& out = r.outputs[j];
      out.dwSize = sizeof out;
      out.channel = ReadInt(JsonMember(o, "Channel"));
      GetText(JsonMember(o, "Device"), out.device);
      GetText(JsonMember(o, "Name"), out.name);
      GetText(JsonMember(o, "Address"), out.address);
      out.width = ReadInt(JsonMember(JsonMember(o, "Mode"), "Width"));
      out.height = ReadInt(JsonMember(JsonMember(o, "Mode"), "Height"));
      out.isVirtual = ReadBool01(JsonMember(o, "Virtual"));
    }
  }
  return true;
}

// Sets neither dwSize nor a cleared starting state; ParseWallWindowSource sets the size before
// calling. An input array already attached to the record is overwritten without being released, so
// the caller must have dealt with it.
bool ParseWallSourceDevice(const Json::Value& v, WallSourceDeviceRecord* d) {
  if (d == nullptr) return false;
  d->bEnable = ReadBool01(JsonMember(v, "Enable"));
  GetText(JsonMember(v, "Address"), d->szAddress);
  GetText(JsonMember(v, "UserName"), d->szUserName);
  GetText(JsonMember(v, "Password"), d->szPassword);
  d->nPort = ReadInt(JsonMember(v, "Port"));
  d->nDefinition = DefinitionFromName(ReadText(JsonMember(v, "Definition")).c_str());
  d->nProtocolType = ProtocolTypeFromName(ReadText(JsonMember(v, "ProtocolType")).c_str());
  GetText(JsonMember(v, "Name"), d->szName);
  d->nVideoInputChannels = ReadInt(JsonMember(v, "VideoInputChannels"));
  d->nAudioInputChannels = ReadInt(JsonMember(v, "AudioInputChannels"));
  GetText(JsonMember(v, "DeviceClass"), d->szDeviceClass);
  GetText(JsonMember(v, "DeviceType"), d->szDeviceType);
  d->nHttpPort = static_cast<int32_t>(ReadUInt(JsonMember(v, "HttpPort")));
  GetText(JsonMember(v, "MachineAddress"), d->szMachineAddress);
  GetText(JsonMember(v, "SerialNo"), d->szSerialNo);
  d->nRtspPort = static_cast<int32_t>(ReadUInt(JsonMember(v, "RtspPort")));
  // The same two JSON texts fill the Ex fields as well as the plain ones above, so code that looks
  // at either pair finds the credentials.
  GetText(JsonMember(v, "UserName"), d->szUserNameEx);
  GetText(JsonMember(v, "Password"), d->szPasswordEx);
  const Json::Value& inputs = JsonMember(v, "VideoInputs");
  const int32_t n = ArraySize(inputs);
  if (n < 1) return true;
  d->pstuVideoInputs = RequestAllocOf<NET_REMOTE_VIDEO_INPUT>(static_cast<size_t>(n));
  if (d->pstuVideoInputs == nullptr) {
    // Without an array both numbers must be 0, otherwise later copies or loops would index a null
    // pointer.
    d->nMaxVideoInputs = d->nRetVideoInputs = 0;
    return false;
  }
  d->nMaxVideoInputs = d->nRetVideoInputs = n;
  for (int32_t i = 0; i < n; ++i) {
    const Json::Value& in = inputs[i];
    NET_REMOTE_VIDEO_INPUT& r = d->pstuVideoInputs[i];
    r.dwSize = sizeof r;
    r.bEnable = ReadInt(JsonMember(in, "Enable"));
    GetText(JsonMember(in, "Name"), r.szName);
    GetText(JsonMember(in, "ControlID"), r.szControlID);
    GetText(JsonMember(in, "MainStreamUrl"), r.szMainStreamUrl);
    GetText(JsonMember(in, "ExtraStreamUrl"), r.szExtraStreamUrl);
    const Json::Value& mains = JsonMember(in, "OptionalMainUrls");
    // Each input holds at most 8 optional addresses per stream; a list of 11 keeps the first 8 and
    // reports 8.
    r.nOptionalMainUrlCount = std::min(ArraySize(mains), 8);
    for (int32_t k = 0; k < r.nOptionalMainUrlCount; ++k) GetText(mains[k], r.szOptionalMainUrls[k]);
    const Json::Value& extras = JsonMember(in, "OptionalExtraUrls");
    r.nOptionalExtraUrlCount = std::min(ArraySize(extras), 8);
    for (int32_t k = 0; k < r.nOptionalExtraUrlCount; ++k) GetText(extras[k], r.szOptionalExtraUrls[k]);
  }
  return true;
}

bool ParseWallWindowSource(const Json::Value& v, WallWindowSourceRecord* s) {
  // A null value changes nothing, not even dwSize, so the false result tells the caller that the
  // record still holds what it held before.
  if (s == nullptr || v.isNull()) return false;
  s->dwSize = sizeof *s;
  s->enable = ReadInt(JsonMember(v, "Enable"));
  GetText(JsonMember(v, "Device"), s->device);
  GetText(JsonMember(v, "ControlID"), s->controlID);
  s->videoChannel = ReadInt(JsonMember(v, "VideoChannel"));
  s->videoStream = StreamType(JsonMember(v, "VideoStream"));
  s->audioChannel = ReadInt(JsonMember(v, "AudioChannel"));
  s->audioStream = StreamType(JsonMember(v, "AudioStream"));
  s->uniqueChannel = ReadInt(JsonMember(v, "UniqueChannel"));
  const Json::Value& device = JsonMember(v, "DeviceInfo");
  if (Has(device)) {
    // The flag is raised here but not lowered when the JSON has no device. A record that is reused
    // must be zeroed first, as CReqSplitNotifySplitTour does, or an old device would still count
    // as present.
    s->hasDeviceInfo = 1;
    s->deviceInfo.dwSize = sizeof s->deviceInfo;
    ParseWallSourceDevice(device, &s->deviceInfo);
  }
  const Json::Value& rect = JsonMember(v, "SRect");
  // Missing elements become 0: [10, 20] gives 10, 20, 0, 0. A missing rectangle gives four zeros,
  // which PackWallBlockScene takes as none and leaves out.
  for (int32_t i = 0; i < 4; ++i) s->sourceRect[i] = i < ArraySize(rect) ? ReadInt(rect[i]) : 0;
  s->interval = ReadInt(JsonMember(v, "Interval"));
  return true;
}

bool ParseWallBlockScene(const Json::Value& v, WallBlockSceneRecord* scene) {
  if (scene == nullptr) return false;
  // Clears without releasing, so windows attached from an earlier parse must be freed beforehand.
  // CReqSplitGetSceneEx does this through ReleaseScene; ParseWallScene passes freshly allocated
  // records.
  std::memset(static_cast<void*>(scene), 0, sizeof *scene);
  scene->dwSize = sizeof *scene;
  GetText(JsonMember(v, "ControlID"), scene->controlID);
  scene->splitMode = SplitMode(JsonMember(v, "Mode"));
  const Json::Value& windows = JsonMember(v, "Windows");
  const int32_t n = ArraySize(windows);
  if (n < 1) return true;
  scene->windows = RequestAllocOf<WallWindowRecord>(static_cast<size_t>(n));
  if (scene->windows == nullptr) return false;
  // Capacity and count are equal after a parse. The release code goes by the capacity, the deep
  // copy's source side by the count.
  scene->windowCapacity = scene->windowCount = n;
  for (int32_t j = 0; j < n; ++j) ReadWindow(windows[j], &scene->windows[j]);
  return true;
}

bool ParseWallScene(const Json::Value& v, WallSceneRecord* scene) {
  if (scene == nullptr) return false;
  // Drops the arrays of an earlier parse and zeroes the record, so texts the caller put in
  // scene->name or scene->text before the call are gone. They have to be filled in afterwards.
  FreeWallScene(scene);
  scene->dwSize = sizeof *scene;
  ParseMonitorWall(JsonMember(v, "MonitorWall"), &scene->wall);
  const Json::Value& blocks = JsonMember(v, "Blocks");
  // Blocks is a JSON object here, with the block names as keys, unlike the array inside
  // MonitorWall. Without any members the scene is complete with just its wall.
  if (!blocks.isObject() || blocks.empty()) return true;
  const Json::Value::Members names = blocks.getMemberNames();
  const int32_t n = static_cast<int32_t>(names.size());
  scene->blockScenes = RequestAllocOf<WallBlockSceneRecord>(names.size());
  bool good = scene->blockScenes != nullptr;
  if (good) {
    // The capacity has to be in place before the loop, because FreeWallScene uses it to find the
    // windows already read if a later block fails.
    scene->blockCapacity = scene->blockCount = n;
    for (int32_t i = 0; i < n && good; ++i) {
      WallBlockSceneRecord& b = scene->blockScenes[i];
      good = ParseWallBlockScene(JsonMember(JsonMember(blocks, names[i].c_str()), "CompositeScene"), &b);
      // The name comes from the object key and must be stored after the parse, since
      // ParseWallBlockScene starts by zeroing the record.
      GetJsonString(Json::Value(names[i]), b.name, static_cast<int>(sizeof b.name), true);
    }
  }
  if (good) return true;
  // One block that fails discards the whole scene, including the wall read earlier. The caller
  // gets an empty record that carries just its size.
  FreeWallScene(scene);
  scene->dwSize = sizeof *scene;
  return false;
}

// ---- writers ----

const char* OsdTypeName(uint8_t i) {
  static const char* const names[] = {"Text", "Icon", "Time"};
  // An index outside the table gives the first name: 2 is "Time", while 3 or 255 (what -1 becomes
  // in a uint8_t) is "Text". The two functions below follow the same rule.
  return i < 3 ? names[i] : names[0];
}
const char* OsdTextAlignName(uint8_t i) {
  static const char* const names[] = {"Left", "Center", "Right"};
  return i < 3 ? names[i] : names[0];
}
const char* OsdRollModeName(uint8_t i) {
  static const char* const names[] = {"L2R", "R2L", "T2B", "B2T"};
  return i < 4 ? names[i] : names[0];
}

void PackMonitorWall(Json::Value& object, const MonitorWallRecord* wall) {
  if (wall == nullptr) return;
  SetText(object["Name"], wall->name);
  object["GridLine"] = wall->gridLine;
  object["GridColumn"] = wall->gridColumn;
  object["Enable"] = wall->disabled == 0;
  SetText(object["Desc"], wall->desc);
  // Without blocks no "Blocks" member is created at all, rather than an empty array.
  if (wall->blocks == nullptr || wall->blockCapacity <= 0) return;
  // As many blocks as the capacity says, not the count.
  const size_t stride = wall->blocks[0].dwSize;
  for (int32_t i = 0; i < wall->blockCapacity; ++i) {
    // The zeroed full-size block takes what the caller's block has; fields that an older, shorter
    // block lacks go out as zeros and empty texts. Its dwSize must be set before the copy, which
    // goes by the sizes of both sides.
    MonitorWallBlock b{};
    b.dwSize = sizeof b;
    SizedCopyMonitorWallBlock(At(wall->blocks, stride, i), &b);
    Json::Value& o = object["Blocks"][static_cast<Json::ArrayIndex>(i)];
    o["Line"] = b.line;
    o["Column"] = b.column;
    SetText(o["Name"], b.name);
    PackIntArray4(o["Rect"], b.rect);
    SetText(o["CompositeID"], b.compositeID);
    PackTimeSchedule(o["PowerSchedule"], &b.powerSchedule[0][0], 8, 6);
    SetText(o["ControlID"], b.controlID);
    SetText(o["BlockType"], b.blockType);
    o["Delay"] = b.delay;
    // The copy is shallow, so b.outputs is still the caller's array. It is read here and must not
    // be released.
    if (b.outputs == nullptr || b.outputCapacity <= 0) continue;
    // The outputs have their own step, taken from the first output's dwSize, because their record
    // size is independent of the block's. Callers must fill in that size word.
    const size_t outputStride = b.outputs[0].dwSize;
    for (int32_t j = 0; j < b.outputCapacity; ++j) {
      MonitorWallOutput out{};
      out.dwSize = sizeof out;
      SizedCopyMonitorWallOutput(At(b.outputs, outputStride, j), &out);
      Json::Value& x = o["VideoOutputs"][static_cast<Json::ArrayIndex>(j)];
      SetText(x["Device"], out.device);
      SetText(x["Name"], out.name);
      x["Channel"] = out.channel;
      x["Virtual"] = out.isVirtual != 0;
      SetText(x["Address"], out.address);
      x["Mode"]["Width"] = out.width;
      x["Mode"]["Height"] = out.height;
    }
  }
}

bool PackWallBlockScene(Json::Value& object, const WallBlockSceneRecord* scene) {
  // False means a null scene or a window copy that could not be allocated; a scene without windows
  // is a success that carries just ControlID and Mode. On false the object may already hold some
  // windows, so the caller should drop the request.
  if (scene == nullptr) return false;
  SetText(object["ControlID"], scene->controlID);
  object["Mode"] = SplitModeName(scene->splitMode);
  if (scene->windows == nullptr || scene->windowCapacity < 1) return true;
  const size_t stride = scene->windows[0].dwSize;
  for (int32_t j = 0; j < scene->windowCapacity; ++j) {
    // The caller's windows lie `stride` bytes apart, not necessarily aligned
    // for the record: read through bytes.
    const unsigned char* from = reinterpret_cast<const unsigned char*>(scene->windows) + stride * j;
    // A private full-size copy, so that older, shorter windows read as zeros.
    Owned<WallWindowRecord> w(RequestAllocOf<WallWindowRecord>());
    if (!w) return false;
    // The nested source and its device carry their own size words, and the versioned copy needs
    // those on the destination side as well as the outer one.
    w->dwSize = sizeof *w;
    w->source.dwSize = sizeof w->source;
    w->source.deviceInfo.dwSize = sizeof w->source.deviceInfo;
    uint32_t fromSize = 0;
    int32_t osd = 0;
    // The size word is fetched with memcpy because the address may not be aligned for a direct
    // read.
    std::memcpy(&fromSize, from, sizeof fromSize);
    // An older window may end before osdCount. In that case osd stays 0 instead of being read from
    // the bytes of the next window.
    if (fromSize >= offsetof(WallWindowRecord, osdCount) + sizeof(int32_t))
      std::memcpy(&osd, from + offsetof(WallWindowRecord, osdCount), sizeof osd);
    // The count comes from the caller and is forced into the array's range: -1 becomes 0 and 300
    // becomes 256. The loop that follows can then mark the entries to be filled with their size
    // without leaving the array.
    osd = std::max(0, std::min(osd, 256));
    for (int32_t k = 0; k < osd; ++k) w->osd[k].dwSize = sizeof w->osd[k];
    SizedCopyWallWindow(reinterpret_cast<const WallWindowRecord*>(from), w.get());

    Json::Value& x = object["Windows"][static_cast<Json::ArrayIndex>(j)];
    x["Enable"] = w->enable != 0;
    x["WindowID"] = w->windowId;
    x["Lock"] = w->lock != 0;
    x["Dock"] = w->dock != 0;
    x["MeetingMode"] = w->meetingMode != 0;
    x["AudioEnable"] = w->audioEnable != 0;
    x["TourEnable"] = w->tourEnable != 0;
    SetText(x["ControlID"], w->controlID);
    Json::Value& position = x["FreePosition"];
    PackIntArray4(position["Rect"], w->rect);
    position["Directable"] = w->directable != 0;
    position["Zorder"] = w->zorder;
    const WallWindowSourceRecord& s = w->source;
    Json::Value& source = x["Source"];
    source["Enable"] = s.enable != 0;
    // An empty device name leaves the member out, whereas ControlID is written even when empty.
    if (s.device[0] != '\0') SetText(source["Device"], s.device);
    SetText(source["ControlID"], s.controlID);
    source["VideoChannel"] = s.videoChannel;
    source["VideoStream"] = StreamTypeName(s.videoStream);
    source["AudioChannel"] = s.audioChannel;
    source["AudioStream"] = StreamTypeName(s.audioStream);
    if (s.hasDeviceInfo != 0) {
      // The device is first converted to REMOTE_DEVICE_INFO, the form PackRemoteDeviceInfo writes.
      // Without hasDeviceInfo there is no "DeviceInfo" member, which the reader takes as no
      // device.
      REMOTE_DEVICE_INFO info;
      ConvertRemoteDeviceToInfo(&s.deviceInfo, &info);
      PackRemoteDeviceInfo(source["DeviceInfo"], &info);
    }
    // One coordinate other than zero is enough to write all four: 0, 0, 0, 8192 goes out in full,
    // while four zeros write nothing.
    if (s.sourceRect[0] != 0 || s.sourceRect[1] != 0 || s.sourceRect[2] != 0 || s.sourceRect[3] != 0)
      for (Json::ArrayIndex i = 0; i < 4; ++i) source["SRect"][i] = s.sourceRect[i];
    source["Interval"] = s.interval;
    // Limited a second time because the copy brought over the caller's osdCount as it was, not the
    // limited value computed above.
    const int32_t count = std::max(0, std::min(w->osdCount, 256));
    for (int32_t k = 0; k < count; ++k) {
      const WallOsdEntry& e = w->osd[k];
      Json::Value& o = x["OSD"][static_cast<Json::ArrayIndex>(k)];
      o["Enable"] = e.enable != 0;
      PackRect(o["FrontColor"], e.frontColor);
      PackRect(o["BackColor"], e.backColor);
      PackIntArray4(o["ForegroundRect"], e.foregroundRect);
      PackIntArray4(o["BackgroundRect"], e.backgroundRect);
      o["Type"] = OsdTypeName(e.type);
      SetText(o["Content"], e.content);
      o["Font"] = e.font;
      o["TextAlign"] = OsdTextAlignName(e.textAlign);
      o["IsRoll"] = e.isRoll != 0;
      o["RollMode"] = OsdRollModeName(e.rollMode);
      o["RollSpeed"] = e.rollSpeed;
      o["Pitch"] = static_cast<double>(e.pitch);
      SetText(o["FontType"], e.fontType);
    }
  }
  return true;
}

// ---- versioned copies ----

void SizedCopyMonitorWallOutput(const MonitorWallOutput* s, MonitorWallOutput* d) { VersionedCopy(kOutput, s, d); }
void SizedCopyMonitorWallBlock(const MonitorWallBlock* s, MonitorWallBlock* d) { VersionedCopy(kBlock, s, d); }

// Copies the plain fields first, then the outputs into the array the destination already owns;
// nothing is allocated. Destination elements need their dwSize set, as the first one gives the
// step and each copy goes by its own element's size.
void SizedCopyMonitorWallBlockDeep(const MonitorWallBlock* s, MonitorWallBlock* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  VersionedCopy(kBlockFields, s, d);
  // The array is touched when both records extend through outputCount; with a shorter one on
  // either side, the destination's outputs and count stay unchanged.
  if (Reach(s->dwSize, d->dwSize, offsetof(B, outputCount) + sizeof(int32_t)))
    d->outputCount = CopyArray(s->outputs, s->outputCount, d->outputs, d->outputCapacity, SizedCopyMonitorWallOutput);
}

void SizedCopyMonitorWallRecord(const MonitorWallRecord* s, MonitorWallRecord* d) { VersionedCopy(kWall, s, d); }

// The same scheme one level up: the blocks go into the destination's array, and each is copied
// deeply, so the destination's blocks need their own output arrays and capacities as well.
void SizedCopyMonitorWallRecordDeep(const MonitorWallRecord* s, MonitorWallRecord* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  VersionedCopy(kWallHead, s, d);
  if (Reach(s->dwSize, d->dwSize, offsetof(W, blockCount) + sizeof(int32_t)))
    d->blockCount = CopyArray(s->blocks, s->blockCount, d->blocks, d->blockCapacity, SizedCopyMonitorWallBlockDeep);
}

// Uses the deep layout, unlike SizedCopyWallWindow: the destination's device must supply its own
// video input array and capacity.
void SizedCopyWallWindowSource(const WallWindowSourceRecord* s, WallWindowSourceRecord* d) {
  VersionedCopy(kSourceDeep, s, d);
}

void SizedCopyWallWindow(const WallWindowRecord* s, WallWindowRecord* d) { VersionedCopy(kWindow, s, d); }

namespace {
// The source and its device by their own sizes, the inputs into the
// destination's array.
void CopyWindowDeep(const WallWindowRecord* s, WallWindowRecord* d) { VersionedCopy(kWindowDeep, s, d); }
}  // namespace

// The copied record shares the source's window array. That suits CReqMonitorWallSetScene, which
// reads the windows straight after, but such a copy must not be passed to the release functions.
void SizedCopyWallBlockScene(const WallBlockSceneRecord* s, WallBlockSceneRecord* d) {
  VersionedCopy(kBlockScene, s, d);
}

void SizedCopyWallBlockSceneDeep(const WallBlockSceneRecord* s, WallBlockSceneRecord* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  VersionedCopy(kBlockSceneFields, s, d);
  if (Reach(s->dwSize, d->dwSize, offsetof(BS, windowCount) + sizeof(int32_t)))
    d->windowCount = CopyArray(s->windows, s->windowCount, d->windows, d->windowCapacity, CopyWindowDeep);
}

// The wall sits by value in the middle of the scene, so a caller with a shorter wall has
// everything behind it at a lower offset. Fields before the wall are copied by their normal
// offsets; the block scenes behind it are located separately on each side.
void CopyWallScene(const WallSceneRecord* s, WallSceneRecord* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  if (Reach(s->dwSize, d->dwSize, offsetof(WallSceneRecord, name) + sizeof s->name)) CopyText(d->name, s->name);
  if (Reach(s->dwSize, d->dwSize, offsetof(WallSceneRecord, text) + sizeof s->text)) CopyText(d->text, s->text);
  // The wall counts with its own size on each side; what follows it moves.
  const size_t wallAt = offsetof(WallSceneRecord, wall);
  // The wall's size word is read when the scene is long enough to contain it (4 bytes); otherwise,
  // or when it is 0, this build's size is assumed.
  const size_t sWall = s->dwSize >= wallAt + 4 && s->wall.dwSize != 0 ? s->wall.dwSize : sizeof(MonitorWallRecord);
  const size_t dWall = d->dwSize >= wallAt + 4 && d->wall.dwSize != 0 ? d->wall.dwSize : sizeof(MonitorWallRecord);
  if (s->dwSize >= wallAt + sWall && d->dwSize >= wallAt + dWall) SizedCopyMonitorWallRecordDeep(&s->wall, &d->wall);
  // The gap, possibly 0, that this build's layout leaves between the end of the wall and the
  // blockScenes pointer. The same gap is assumed on both sides.
  const size_t tail = offsetof(WallSceneRecord, blockScenes) - wallAt - sizeof(MonitorWallRecord);
  // Behind the gap come the pointer, the capacity and the count. With 8-byte pointers that is 16
  // bytes after the gap, and both records must contain them in full or the block scenes are
  // skipped.
  const size_t countEnd = tail + sizeof(void*) + 2 * sizeof(int32_t);
  if (s->dwSize < wallAt + sWall + countEnd || d->dwSize < wallAt + dWall + countEnd) return;
  // If the source's wall is 8 bytes shorter than this build's, its blockScenes pointer is found 8
  // bytes earlier than the struct member says. Reading s->blockScenes directly would then give the
  // wrong bytes.
  const unsigned char* sTail = reinterpret_cast<const unsigned char*>(s) + wallAt + sWall + tail;
  unsigned char* dTail = reinterpret_cast<unsigned char*>(d) + wallAt + dWall + tail;
  const WallBlockSceneRecord* sScenes = nullptr;
  WallBlockSceneRecord* dScenes = nullptr;
  int32_t sCount = 0, dCapacity = 0;
  // The shifted position need not match the alignment of the struct members, hence memcpy for each
  // value. The source gives its count (second integer), the destination its capacity (first
  // integer).
  std::memcpy(&sScenes, sTail, sizeof sScenes);
  std::memcpy(&sCount, sTail + sizeof(void*) + sizeof(int32_t), sizeof sCount);
  std::memcpy(&dScenes, dTail, sizeof dScenes);
  std::memcpy(&dCapacity, dTail + sizeof(void*), sizeof dCapacity);
  const int32_t n = CopyArray(sScenes, sCount, dScenes, dCapacity, SizedCopyWallBlockSceneDeep);
  // The number copied goes back to the shifted count position, not to d->blockCount, which may lie
  // elsewhere in a record with another wall size. It is 0 when either side has no array.
  std::memcpy(dTail + sizeof(void*) + sizeof(int32_t), &n, sizeof n);
}

void SizedCopyWallTourNotice(const WallTourNotice* s, WallTourNotice* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  if (Reach(s->dwSize, d->dwSize, offsetof(WallTourNotice, scene))) d->status = s->status;
  const size_t at = offsetof(WallTourNotice, scene);
  const size_t sScene = s->scene.dwSize != 0 ? s->scene.dwSize : sizeof(WallSceneRecord);
  const size_t dScene = d->scene.dwSize != 0 ? d->scene.dwSize : sizeof(WallSceneRecord);
  // The embedded scene is copied when both notices contain it completely by its own stated size;
  // otherwise just the status is transferred. CopyWallScene then handles the size differences
  // inside.
  if (s->dwSize >= at + sScene && d->dwSize >= at + dScene) CopyWallScene(&s->scene, &d->scene);
}

void SizedCopyWallWindowCount(const WallWindowCountOutput* s, WallWindowCountOutput* d) {
  VersionedCopy(kWindowCount, s, d);
}
void SizedCopySplitTourStatus(const SplitTourStatusRecord* s, SplitTourStatusRecord* d) {
  VersionedCopy(kSplitTour, s, d);
}
void SizedCopyWallAddIn(const WallAddIn* s, WallAddIn* d) { VersionedCopy(kAddIn, s, d); }
void SizedCopyWallAddOut(const WallAddOut* s, WallAddOut* d) { VersionedCopy(kAddOut, s, d); }

void CopyWallSceneOutput(const WallSceneOutput* s, WallSceneOutput* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  if (Reach(s->dwSize, d->dwSize, offsetof(WallSceneOutput, scene))) CopyText(d->currentCollection, s->currentCollection);
  const size_t at = offsetof(WallSceneOutput, scene);
  const size_t sScene = s->scene.dwSize != 0 ? s->scene.dwSize : sizeof(WallSceneRecord);
  const size_t dScene = d->scene.dwSize != 0 ? d->scene.dwSize : sizeof(WallSceneRecord);
  if (s->dwSize >= at + sScene && d->dwSize >= at + dScene) CopyWallScene(&s->scene, &d->scene);
}

// ---- requests ----

bool WallListenRequest::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  root["params"]["proc"] = session;
  return true;
}

namespace {
bool MethodIs(const Json::Value& reply, const std::string& method) {
  // A message without a method, or with one that is not a string, does not match. Notifications
  // use this to turn away messages meant for another request.
  const Json::Value& m = JsonMember(reply, "method");
  return m.isString() && m.asString() == method;
}
}  // namespace

CReqNotifyMonitorWallScene::~CReqNotifyMonitorWallScene() {
  if (notice != nullptr) FreeWallScene(&notice->scene);
  FreeAndClear(notice);
}

bool CReqNotifyMonitorWallScene::ParseParams(Json::Value& reply) {
  // Checked before anything is released, so a message of another kind leaves the previous notice
  // intact.
  if (!MethodIs(reply, method)) return false;
  // The scene's nested arrays are reachable through the notice alone, so they go before the notice
  // itself.
  if (notice != nullptr) FreeWallScene(&notice->scene);
  FreeAndClear(notice);
  notice = RequestAllocOf<WallSceneNotice>();
  if (notice == nullptr) {
    LogPrintf("size: %d", static_cast<int>(sizeof(WallSceneNotice)));
    return false;
  }
  GetText(JsonParams(reply, "currentCollectionName"), notice->currentCollection);
  const Json::Value& info = JsonParams(reply, "info");
  // False here still leaves a new notice holding the collection name with an empty scene; the
  // previous one is already gone.
  if (info.isNull()) return false;
  ParseWallScene(info, &notice->scene);
  return true;
}

CReqMonitorWallNotifyTourStatus::~CReqMonitorWallNotifyTourStatus() {
  if (notice != nullptr) FreeWallScene(&notice->scene);
  FreeAndClear(notice);
}

bool CReqMonitorWallNotifyTourStatus::ParseParams(Json::Value& reply) {
  const Json::Value& info = JsonParams(reply, "info");
  // Both checks come before the release: unlike the scene notification above, a message without
  // "info" keeps the previous notice.
  if (!MethodIs(reply, method) || info.isNull()) return false;
  if (notice != nullptr) FreeWallScene(&notice->scene);
  FreeAndClear(notice);
  notice = RequestAllocOf<WallTourNotice>();
  if (notice == nullptr) {
    LogPrintf("size: %d", static_cast<int>(sizeof(WallTourNotice)));
    return false;
  }
  notice->dwSize = sizeof *notice;
  const Json::Value& detail = JsonMember(info, "detail");
  if (!detail.isNull()) ParseWallScene(detail, &notice->scene);
  // Must follow ParseWallScene, which zeroes the scene and would erase the name.
  GetText(JsonMember(info, "name"), notice->scene.name);
  notice->status = TourActionIndex(ReadText(JsonMember(info, "status")).c_str());
  return true;
}

CReqMonitorWallGetScene::CReqMonitorWallGetScene(int32_t only) : IREQ("monitorWall.getScene"), countOnly(only) {
  counts.dwSize = sizeof counts;
}

char* CReqMonitorWallGetScene::Serialize(int* length) {
  Json::Value root;
  root["method"] = method;
  root["session"] = session;
  root["id"] = id;
  // A request addressed by object sends "params" as an explicit null; otherwise the channel inside
  // "params" selects the wall.
  if (object != 0) {
    root["object"] = object;
    root["params"] = Json::Value();
  } else {
    root["params"]["channel"] = channel;
  }
  return NewRequestText(root, length);
}

bool CReqMonitorWallGetScene::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  // countOnly decides which result is filled: 0 builds the full scene, any other value just counts
  // windows per block and allocates no scene records.
  if (countOnly == 0) {
    sceneOut.dwSize = sizeof sceneOut;
    GetText(JsonParams(reply, "currentCollectionName"), sceneOut.currentCollection);
    return ParseWallScene(JsonParams(reply, "infos"), &sceneOut.scene);
  }
  const Json::Value& blocks = JsonMember(JsonParams(reply, "infos"), "Blocks");
  counts.blockCount = 0;
  if (!blocks.isObject()) return true;
  const Json::Value::Members names = blocks.getMemberNames();
  // The count array is limited to 300 blocks: with 450 in the reply, the first 300 names are
  // counted and blockCount is 300. A reply without a Blocks object is a success with 0.
  counts.blockCount = static_cast<int32_t>(std::min<size_t>(names.size(), 300));
  for (int32_t i = 0; i < counts.blockCount; ++i)
    counts.windowCounts[i] = ArraySize(JsonMember(JsonMember(JsonMember(blocks, names[i].c_str()), "CompositeScene"), "Windows"));
  return true;
}

bool CReqMonitorWallSetScene::PackParams(Json::Value& root) {
  // The selector is written before the scene is checked, so a false result can leave root partly
  // filled.
  WriteWallSelector(root, object, channel);
  if (scene == nullptr) return false;
  Json::Value& infos = root["params"]["infos"];
  PackMonitorWall(infos["MonitorWall"], &scene->wall);
  if (scene->blockScenes == nullptr || scene->blockCapacity <= 0) return true;
  const size_t stride = scene->blockScenes[0].dwSize;
  for (int32_t i = 0; i < scene->blockCapacity; ++i) {
    // The copy is shallow: b.windows points into the caller's scene, so nothing is released at the
    // end of the loop. The block's name becomes its key under "Blocks", and two blocks with the
    // same name would write to the same member.
    WallBlockSceneRecord b{};
    b.dwSize = sizeof b;
    SizedCopyWallBlockScene(At(scene->blockScenes, stride, i), &b);
    // A window that cannot be copied fails the whole request: no partial scene.
    if (!PackWallBlockScene(infos["Blocks"][Utf8(b.name)]["CompositeScene"], &b)) return false;
  }
  return true;
}

void CReqMonitorWallManagerAddMonitorWall::SetRequestInfo(const ReqPublicParam* header,
                                                          const MonitorWallRecord* record) {
  // The header is taken over even without a record; the wall then stays as it was.
  SetHeader(header);
  if (record == nullptr) return;
  // An older caller's record is shorter than this one: never read past it.
  wall = MonitorWallRecord{};
  wall.dwSize = sizeof wall;
  // A shallow copy: wall.blocks still points to the caller's array, which must stay valid until
  // PackParams has run.
  SizedCopyMonitorWallRecord(record, &wall);
}

bool CReqMonitorWallManagerAddMonitorWall::PackParams(Json::Value& root) {
  PackMonitorWall(root["params"]["monitorWall"], &wall);
  return true;
}

bool CReqMonitorWallManagerAddMonitorWall::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  newChannel = ReadInt(JsonParams(reply, "channel"));
  return true;
}

bool CReqSplitGetSceneEx::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  // Needed before the parse, which zeroes the scene without releasing its windows. A reply whose
  // result is not true returns earlier and keeps the old scene.
  ReleaseScene();
  return ParseWallBlockScene(JsonParams(reply, "infos"), &scene);
}

CReqSplitNotifySplitTour::~CReqSplitNotifySplitTour() { FreeAndClear(status.source.deviceInfo.pstuVideoInputs); }

bool CReqSplitNotifySplitTour::ParseParams(Json::Value& reply) {
  const Json::Value& info = JsonParams(reply, "info");
  if (!MethodIs(reply, method) || info.isNull()) return false;
  // The order matters: zeroing the status first would lose the pointer to the input array. The
  // zeroing then gives ParseWallWindowSource the clean record it needs, so that a device from an
  // earlier notification does not linger.
  FreeAndClear(status.source.deviceInfo.pstuVideoInputs);
  std::memset(static_cast<void*>(&status), 0, sizeof status);
  status.dwSize = sizeof status;
  status.window = ReadInt(JsonMember(info, "window"));
  const std::string s = ReadText(JsonMember(info, "status"));
  // "start" gives 1 and "stop" gives 2; any other text, or none, gives 0. The comparison is
  // case-sensitive.
  status.status = s == "start" ? 1 : s == "stop" ? 2 : 0;
  ParseWallWindowSource(JsonMember(info, "source"), &status.source);
  return true;
}
