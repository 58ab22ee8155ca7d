// libFuzzer target for the request catalogue: byte 0 picks a request class,
// byte 1 an operation (the reply or notification kind of the stateful
// requests), the rest is the reply or notification text that the class's
// Deserialize reads. Each class gets the output records and callbacks its
// owner would lend, its request text is written after the reply, and every
// record a reply filled is released, so the leak checker watches the
// releases too. The last family sends records of any size through the
// versioned copies.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/catalogue/AccessControl.h"
#include "protocol/catalogue/AccessControlManager.h"
#include "protocol/catalogue/Cascade.h"
#include "protocol/catalogue/ConfigManager.h"
#include "protocol/catalogue/Encode.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/WallDisplay.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/WallScene.h"
#include "protocol/catalogue/FaceBoard.h"
#include "protocol/catalogue/LogicDeviceManager.h"
#include "protocol/catalogue/MasterSlaveTracker.h"
#include "protocol/catalogue/NetApp.h"
#include "protocol/catalogue/NetRecordConverters.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"
#include "protocol/catalogue/SmartHome.h"
#include "protocol/catalogue/SplitOsd.h"
#include "protocol/catalogue/SplitPlayer.h"
#include "protocol/catalogue/SplitScene.h"
#include "protocol/catalogue/SplitScreen.h"
#include "protocol/catalogue/SplitSource.h"
#include "protocol/catalogue/Speak.h"
#include "protocol/catalogue/TrafficFluxStat.h"
#include "protocol/catalogue/TrafficParking.h"
#include "protocol/catalogue/TrafficSnap.h"
#include "protocol/catalogue/VideoSynopsis.h"
#include "Utils/JsonValue.h"
#include "VersionedCopyList.h"

namespace {

// The request text, released when the class hands it over.
void WriteText(IPDU& r, bool kept) {
  // A true kept means the object still owns the text, as VideoSynopsis and Stateful pass it, so
  // the pointer is dropped without delete[]. Otherwise the text has to come from new char[]; a
  // null result needs no check because delete[] ignores null. The length is asked for because
  // Serialize takes a pointer to it, and nothing here reads it.
  int length = 0;
  char* text = r.Serialize(&length);
  if (!kept) delete[] text;
}

// The shortest round for a class that needs no lent records: default construct, read the reply,
// then write the request from the same object, so the writer sees whatever state the reply left.
// The operation byte goes unused; the parameter is there so that an instantiation fits the Family
// pointer and can stand in a table.
template <typename T>
void Plain(const std::string& text, uint8_t) {
  T r;
  // The text may hold zero bytes, so size() can count further than a reader that stops at the
  // terminator will get. Many of the hand-written cases below pass 0 here instead and hand over
  // the same c_str().
  r.Deserialize(text.c_str(), static_cast<int>(text.size()));
  WriteText(r, false);
}

// Same round as Plain for a class whose constructor takes one argument. A is normally deduced from
// the call; a caller spells it out where the type has to select a particular constructor, as the
// CReqSplitInstance wrappers do.
template <typename T, typename A>
void Plain1(const std::string& text, uint8_t, A arg) {
  T r(arg);
  r.Deserialize(text.c_str(), static_cast<int>(text.size()));
  WriteText(r, false);
}

void NoCameraState(uintptr_t, uintptr_t, NET_CAMERA_STATE_NOTIFY*, int32_t, uintptr_t) {}
// The record is dereferenced without a null test, so this callback may be lent only where a
// notification comes with a record. NoLanes below has the same precondition.
void NoSnap(uintptr_t, NET_PARKINGSPACE_SNAP_DATA* d, const char*, int32_t, uintptr_t) { (void)d->nLength; }
void NoLanes(uintptr_t, NET_OUT_GET_LANES_STATE* s, uintptr_t, int32_t) { (void)s->nLaneNum; }
// Walks the n records the notification claims to pass, so c has to hold at least n elements. A
// zero or negative n skips the loop and c is then not touched.
void NoCars(uintptr_t, NET_CAR_PASS_INFO* c, int32_t n, uintptr_t) {
  for (int32_t i = 0; i < n; ++i) (void)c[i].nID;
}

// Makes a heap record whose bytes, padding included, are zero. The memset runs over the
// constructed object and also wipes what a default member initializer set, so T has to be a plain
// record for which all-zero bytes are a valid state; a T owning a string or vector would be
// corrupted.
template <typename T>
std::unique_ptr<T> Zeroed() {
  auto r = std::make_unique<T>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(T));
  return r;
}

void RemoteDeviceRequests(const std::string& text, uint8_t op) {
  CReqConfigRemoteDevice get(op & 1);
  get.Deserialize(text.c_str(), 0);
  WriteText(get, false);
  CReqConfigRemoteChannel channels(op & 1);
  channels.nChannel = (op & 2) ? -1 : 1;
  channels.Deserialize(text.c_str(), 0);
  WriteText(channels, false);
  // What the requests hold converts to the caller's versioned record.
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
  // A versioned record names its own size in dwSize, so it has to be set before the record is lent
  // to a converter.
  for (auto& in : inputs) in.dwSize = sizeof in;
  // Takes a parsed device out to the caller's record, back to the internal form and on into JSON,
  // so both converters and the writer run on values that came from the text. With no parsed
  // devices the loop does nothing.
  for (const REMOTE_DEVICE_INFO& info : get.lstDevices) {
    NET_REMOTE_DEVICE d{};
    d.dwSize = sizeof d;
    // This capacity must equal the length of inputs. The array is shared by the passes of the
    // loop, so a later device may overwrite what an earlier one left there, which is fine because
    // each pass is done with it before the next starts.
    d.nMaxVideoInputs = 2;
    d.pstuVideoInputs = inputs.data();
    ConvertInfoToRemoteDevice(&info, &d);
    REMOTE_DEVICE_INFO back;
    ConvertRemoteDeviceToInfo(&d, &back);
    Json::Value v;
    PackRemoteDeviceInfo(v, &back);
  }
}

void PackExport(const std::string& text, uint8_t) {
  // The buffer is declared before the request that borrows it, so it is still there when the
  // request is destroyed. Its size of 64 is lent along with it and is the limit for whatever the
  // reply carries.
  char buffer[64];
  CReqConfigPackExport r;
  r.SetRequestInput(nullptr, buffer, sizeof buffer, nullptr);
  r.Deserialize(text.data(), static_cast<int>(text.size()));
}

// The remainder by 3 picks the query: operation byte 7 gives 1, the superior list. In each branch
// the reply is parsed first and the getter then copies the result into caller records, so the
// getter must come after Deserialize.
void Cascades(const std::string& text, uint8_t op) {
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
  for (auto& in : inputs) in.dwSize = sizeof in;
  NET_REMOTE_DEVICE devices[3] = {};
  for (auto& d : devices) {
    d.dwSize = sizeof d;
    d.nMaxVideoInputs = 2;
    // The three devices share one array of two video inputs; the capacity beside it describes that
    // array, not a share of it per device.
    d.pstuVideoInputs = inputs.data();
  }
  if (op % 3 == 0) {
    CReqCascadeSearch r;
    r.Deserialize(text.c_str(), 0);
    // The 3 has to match the length of devices, since the getter has no other way to learn where
    // the array ends.
    NET_OUT_CASCADE_SEARCH out{sizeof out, devices, 3, 0};
    r.GetSearchResult(&out);
  } else if (op % 3 == 1) {
    CReqCascadeGetSuperiorList r;
    r.Deserialize(text.c_str(), 0);
    NET_OUT_CASCADE_GET_SUPERIOR_LIST out{sizeof out, devices, 3, 0};
    r.GetSuperiorList(&out);
  } else {
    CReqCascadeGetMatrixTree r;
    r.Deserialize(text.c_str(), 0);
    auto nodes = std::make_unique<NET_CASCADE_TREE_NODE[]>(3);
    for (int i = 0; i < 3; ++i) {
      // Clearing the node also clears the size fields, so both the node's dwSize and that of the
      // device nested in it are set afterwards. The nested device keeps a null input array with
      // capacity 0, unlike the devices above.
      std::memset(static_cast<void*>(&nodes[i]), 0, sizeof nodes[i]);
      nodes[i].dwSize = sizeof nodes[i];
      nodes[i].stuDevice.dwSize = sizeof nodes[i].stuDevice;
    }
    NET_OUT_CASCADE_GET_TREE out{sizeof out, nodes.get(), 3, 0};
    r.GetMatrixTree(&out);
  }
}

void LogicDevices(const std::string& text, uint8_t op) {
  // The attach request is lent a record with a callback, so that a text read as a notification has
  // somewhere to go. NoCameraState ignores what it gets.
  NET_IN_ATTACH_CAMERA_STATE in{sizeof in, nullptr, 0, NoCameraState, 1};
  CReqLogicDevAttach attach;
  attach.SetRequestInput(1, 2, 3, &in, 4, 5);
  attach.Deserialize(text.c_str(), 0);
  std::vector<NET_CAMERA_STATE_INFO> states(4);
  CReqLogicGetCameraState s;
  // The remainder runs from 0 to 4, so the count lent stays within the four states allocated, and
  // 0 tries a caller with no room at all. Byte 7, for example, lends 2.
  NET_OUT_GET_CAMERA_STATE out{sizeof out, 0, op % 5, states.data()};
  s.SetStateBuffer(&out);
  s.Deserialize(text.c_str(), 0);
  Plain<CReqLogicDevMngerIns>(text, op);
  Plain<CReqLogicDevDestroy>(text, op);
  Plain<CReqLogicDeviceManagerModifyPassword>(text, op);
  Plain<CReqLogicDevMgrGetVideoInChn>(text, op);
  Json::Value v;
  // The two list parsers take a JSON value instead of text, so they run only if the text parses.
  // They get the root itself: the whole text stands for the object that would normally sit inside
  // a reply.
  if (tamblix::JsonParseText(text.c_str(), v)) {
    auto lists = Zeroed<NET_OUT_GET_CHANNEL_LIST>();
    ParseChannelLists(v, lists.get());
    std::vector<NET_GROUP_CAMERA> cameras(2);
    std::vector<NET_CAMERA_GROUP> groups(2);
    for (auto& g : groups) {
      // Both groups point at the same two cameras, so the second group may overwrite the first;
      // only the bound of 2 matters here. The 2 given to found below is likewise the length of
      // groups.
      g.nCameraCount = 2;
      g.pstuCameras = cameras.data();
    }
    NET_OUT_GET_CAMERA_GROUPS found{sizeof found, 2, 0, groups.data()};
    ParseCameraGroups(v, &found);
  }
}

void AddCameras(const std::string& text, uint8_t op) {
  Plain<CReqLogicDeviceManagerAdd>(text, op);
  Plain<ReqLogicByDeviceManagerAdd>(text, op);
  std::vector<NET_GROUP_CAMERA_RESULT> results(3);
  std::vector<NET_CAMERA_GROUP_RESULT> groups(2);
  // Two groups of three results each, over one shared results array. The counts 3 and 2 have to
  // follow the lengths of the two vectors if those change.
  for (auto& g : groups) {
    g.nCameraCount = 3;
    g.pstuCameras = results.data();
  }
  // The reply is read straight into the lent output record, so out, groups and results are
  // declared before the request that borrows them.
  NET_OUT_ADD_CAMERA_BY_GROUP out{sizeof out, 2, groups.data()};
  ReqLogicByGroupManagerAdd r;
  r.SetRequestInput(nullptr, nullptr, &out);
  r.Deserialize(text.c_str(), 0);
}

void MatrixCameras(const std::string& text, uint8_t op) {
  CReqMatrixGetCameraAll all;
  all.Deserialize(text.c_str(), 0);
  // This request is built from the cameras another class parsed, so its writer works on values
  // that came through a reply. If the reply held no cameras, the request is still written, with an
  // empty list.
  CReqMatrixSetCamera set;
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
  for (auto& in : inputs) in.dwSize = sizeof in;
  for (const NET_MATRIX_CAMERA_INFO& c : all.GetCameras()) {
    set.AddCamera(c);
    // A fresh record for each camera, so nothing is carried over from the previous pass except
    // through the shared inputs. Sizes and capacity must be in place before MatrixCameraToEx runs,
    // the nested device's own dwSize included.
    NET_MATRIX_CAMERA_INFO_EX ex{};
    ex.dwSize = sizeof ex;
    ex.stuRemoteDevice.dwSize = sizeof ex.stuRemoteDevice;
    ex.stuRemoteDevice.nMaxVideoInputs = 2;
    ex.stuRemoteDevice.pstuVideoInputs = inputs.data();
    // Out to the caller's extended record and back again; the second conversion therefore reads
    // what the first one wrote, including the input array.
    MatrixCameraToEx(&c, &ex);
    NET_MATRIX_CAMERA_INFO back;
    MatrixCameraFromEx(&ex, &back);
  }
  WriteText(set, false);
  Plain<CReqMatrixGetCameraUsers>(text, op);
}

void ConfigRequests(const std::string& text, uint8_t op) {
  // The low three bits select the request; the whole byte is passed on as well. Byte 12, for
  // example, leaves 4 and constructs CReqConfigMonitorWall with true.
  switch (op % 8) {
    case 0: Plain<CReqConfigInstance>(text, op); Plain<CReqConfigDestroy>(text, op); break;
    case 1: Plain<CReqConfigInstanceNew>(text, op); Plain<ReqConfigChangeNotify>(text, op); break;
    case 2: Plain<CReqConfigGetMemberNames>(text, op); break;
    case 3: {
      // The reply is parsed into the request first; the getter then copies the result out to the
      // caller's record.
      CReqGetMediaEncryptConfig r;
      r.Deserialize(text.c_str(), 0);
      NET_OUT_MEDIA_ENCRYPT_CONFIG out{12, 0, 0, 0, 0};
      r.GetMediaEncryptConfig(&out);
      break;
    }
    case 4: Plain1<CReqConfigMonitorWall>(text, op, true); break;
    case 5: RemoteDeviceRequests(text, op); break;
    case 6: PackExport(text, op); break;
    default: Plain<CReqConfigRestore>(text, op); Plain<CReqMonitorWallManagerRemove>(text, op); break;
  }
}

void TrafficSnaps(const std::string& text, uint8_t op) {
  switch (op % 9) {
    case 0: Plain<CReqTrafficSnapGetJunctionCarInfo>(text, op); break;
    case 1: Plain<CReqTrafficSnapQueryLaneInfo>(text, op); break;
    case 2: Plain<CReqTrafficSnapRadarInfo>(text, op); Plain<CReqTrafficSnapStrobeInfo>(text, op); break;
    case 3: Plain<CReqTrafficSnapParkScreenInfo>(text, op); Plain<CReqTrafficSnapInstance>(text, op); break;
    case 4: {
      std::vector<NET_PARKINGSPACE_STATUS> entries(2);
      // The entries must start at zero because the release further down runs on both of them,
      // whether or not the reply reached them.
      for (auto& e : entries) std::memset(static_cast<void*>(&e), 0, sizeof e);
      entries[0].dwSize = sizeof entries[0];
      // The second entry claims a size different from the first, which names its full size, so one
      // reply is copied to two callers' versions of the same record. The memory behind it is still
      // a whole entry.
      entries[1].dwSize = 12;
      NET_OUT_GET_PARKINGSPACE_STATUS out{sizeof out, entries.data(), 2, 0};
      CGetParkingSpaceStatus r;
      r.SetRequestInput(1, 2, 3, nullptr, &out);
      r.status = 1;
      r.Deserialize(text.c_str(), 0);
      // What the reply allocated for an entry belongs to the caller, so it is handed back here
      // once the reply has been read, while the vector still holds the entries.
      for (auto& e : entries) ReleaseParkingSpaceStatus(&e);
      break;
    }
    case 5: {
      // The request borrows this record with its callback, so it is declared first and stays alive
      // while Deserialize may call NoSnap.
      NET_IN_ATTACH_PARKINGSPACE_DATA in{sizeof in, 0, 0, 1, NoSnap, 2};
      CAttachParkingSpaceData r;
      r.SetRequestInput(1, 2, 3, 4, &in);
      r.Deserialize(text.c_str(), static_cast<int>(text.size()));
      break;
    }
    case 6: {
      NET_IN_ATTACH_LANES_STATE in{sizeof in, 0, 1, NoLanes, 2};
      CAttachLanesState r;
      r.SetRequestInput(1, 2, 3, 4, &in);
      r.Deserialize(text.c_str(), 0);
      break;
    }
    case 7: {
      // NoCars goes through the records a notification delivers and reads one field from each of
      // them.
      NET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 0, NoCars, 2};
      CAttachCarPassInfo r;
      r.SetRequestInput(1, 2, 3, 4, &in);
      r.Deserialize(text.c_str(), 0);
      break;
    }
    default:
      Plain<CReqGetCarPortLightStatus>(text, op);
      Plain<CReqForceLightState>(text, op);
      Plain<CReqForbidOpenStrobe>(text, op);
      break;
  }
}

void VideoSynopsis(const std::string& text, uint8_t op) {
  // This table and outs below run in parallel over the same 12 positions, and op % 12 indexes
  // both. Byte 14, for example, gives 2: code 0xF007 together with the add record. A new code
  // needs an entry at the same position in both tables, and both remainders changed.
  static const int32_t kTypes[] = {0xF002, 0xF004, 0xF007, 0xF00F, 0xF011, 0xF023, 0xF025,
                                   0xF027, 0xF029, 0xF02B, 0xF02D, 0xF030};
  CReqVideoSynopsis r;
  r.operationCode = kTypes[op % 12];
  // Three of the output records borrow this array with a capacity of 4. One record at most is lent
  // to the request in a run, so they do not get in each other's way.
  uint32_t ids[4] = {};
  NET_OUT_ADD_VIDEOSYNOPSIS add{sizeof add, ids, 4};
  NET_OUT_FIND_VIDEOSYNOPSIS_TASK task{sizeof task, 0, 0, 0, 1};
  NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT object{sizeof object, 0, 0};
  NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK pre{sizeof pre, ids, 4};
  NET_OUT_ADD_VIDEOSYNOPSIS_INFO info{};
  NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL byChannel{sizeof byChannel, 4, 0, ids};
  NET_OUT_GET_VIDEOSYNOPSIS_STATE state{};
  NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY start{};
  std::vector<NET_VIDEOSYNOPSIS_HISTORY_RECORD> records(2);
  NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY history{sizeof history, 2, 0, records.data()};
  // Because pParam is an untyped pointer, nothing checks that the record suits the code; only the
  // matching position does. Null marks the codes for which no output record is lent, at positions
  // 0, 1 and 11.
  void* outs[] = {nullptr, nullptr, &add, &task, &object, &pre, &info, &byChannel, &state, &start, &history, nullptr};
  r.pParam = outs[op % 12];
  auto taskInfo = Zeroed<NET_VIDEOSYNOPSIS_TASK_INFO>();
  auto objects = std::make_unique<NET_VIDEOSYNOPSIS_OBJECT_INFO[]>(2);
  // The objects are cleared before they are lent, as the release loop later runs over both, filled
  // or not. The 2 passed to SetFindResultBuffers has to match this allocation and that loop.
  std::memset(static_cast<void*>(objects.get()), 0, 2 * sizeof objects[0]);
  r.SetFindResultBuffers(taskInfo.get(), objects.get(), 2);
  r.Deserialize(text.c_str(), 0);
  r.Deserialize(text.c_str(), 0);  // a second notification replaces the first
  // Runs after the second Deserialize, so it releases what that one left in the records; releasing
  // between the two calls would change what the second one finds.
  for (int i = 0; i < 2; ++i) ReleaseVideoSynopsisObjectInfo(&objects[i]);
  r.pParam = nullptr;  // an output record is no input for the request text
  WriteText(r, true);
}

void Stateful(const std::string& text, uint8_t op) {
  // Bit 0 picks the class and the remaining bits the operation, which is why both branches shift
  // by one first. Byte 5 gives traffic flux with (5 >> 1) % 4 = 2, code 0xc0006; byte 6 gives
  // video diagnosis with 3, code 0xe0008.
  if (op & 1) {
    static const int32_t kTypes[] = {0xc0002, 0xc0004, 0xc0006, 0xc0009};
    CReqTrafficFluxStat r;
    r.operationCode = kTypes[(op >> 1) % 4];
    r.Deserialize(text.c_str(), 0);
    // Taking the events passes them to this loop, which returns each one through DeleteEventData.
    // The events of the second reply are left in the queue on purpose, so both ways of giving them
    // up are run.
    for (EVENT_DATA* e : r.TakeEvents()) r.DeleteEventData(e);
    r.Deserialize(text.c_str(), 0);  // the object's end frees what it queued
    return;
  }
  static const int32_t kTypes[] = {0xe0002, 0xe0004, 0xe0006, 0xe0008, 0xe0012};
  CReqVideoDiagnosis r;
  r.operationCode = kTypes[(op >> 1) % 5];
  NET_OUT_START_FIND_VIDEODIAGNOSIS start{};
  NET_DIAGNOSIS_DETAIL_PICTURE picture{};
  NET_DIAGNOSIS_DETAIL_STATE detailState{};
  NET_VIDEODIAGNOSIS_COMMON_INFO common{};
  char project[8];
  // The text field borrows a buffer of 8 bytes with its size beside it, small enough for an
  // ordinary project name to exceed it.
  common.stuProjectName.pszText = project;
  common.stuProjectName.nTextSize = sizeof project;
  std::vector<NET_VIDEODIAGNOSIS_FIND_RESULT> results(2);
  for (auto& result : results) {
    // Both results share the common record and the two detail records, so the second result may
    // overwrite the first. Detail slots 0 and 9 get a record of a different type each; the
    // remaining slots keep the value the vector created them with.
    result.pstuCommonInfo = &common;
    result.stuDetails[0].pDetail = &detailState;
    result.stuDetails[9].pDetail = &picture;
  }
  NET_OUT_DO_FIND_VIDEODIAGNOSIS fetch{0, 2, 0, results.data()};
  // Code 0xe0004 gets the start record and the other four codes the fetch record. The pointer is
  // untyped, so this choice has to agree with how the class reads pParam for the code set above.
  r.pParam = r.operationCode == 0xe0004 ? static_cast<void*>(&start) : static_cast<void*>(&fetch);
  // The text is read twice into the same lent records, so the second pass meets an object and
  // output records that may already be filled.
  r.Deserialize(text.c_str(), 0);
  r.Deserialize(text.c_str(), 0);
  // pParam is the output record while replies are read and the input record
  // while the request is written: lend each in its turn, as the owner does.
  NET_IN_START_FIND_VIDEODIAGNOSIS startIn{};
  NET_IN_DO_FIND_VIDEODIAGNOSIS fetchIn{};
  // By now pParam still points at an output record, which the writer would read as input of
  // another type. The two find operations get a zeroed input record and the other codes null.
  r.pParam = r.operationCode == VIDEODIAGNOSIS_START_FIND ? static_cast<void*>(&startIn)
             : r.operationCode == VIDEODIAGNOSIS_DO_FIND  ? static_cast<void*>(&fetchIn)
                                                          : nullptr;
  WriteText(r, true);
}

void AccessControl(const std::string& text, uint8_t op) {
  // The remainder by 4 picks a group of requests and the whole group reads the same text, one
  // fresh object after another. Byte 6, for example, runs the three requests of case 1.
  switch (op % 4) {
    case 0:
      Plain1<CReqAccessControlInstance>(text, op, 1);
      Plain<CReqAccessControlCaps>(text, op);
      Plain<CReqAccessControlGetDoorStatus>(text, op);
      Plain<CReqGetASGState>(text, op);
      break;
    case 1:
      Plain<CReqAccessControlOpenDoor>(text, op);
      Plain<CReqCaptureFingerPrint>(text, op);
      Plain<CReqOpenDoorFace>(text, op);
      break;
    case 2:
      Plain<ReqAccessCTLManagerAddDeivce>(text, op);
      Plain<ReqAccessCTLManagerRemoveDeivce>(text, op);
      Plain<ReqAccessCTLManagerGetInfo>(text, op);
      Plain<ReqAccessCTLManagerGetState>(text, op);
      break;
    default:
      Plain<ReqAccessCTLManagerGetRepeatEnterRoute>(text, op);
      Plain<ReqAccessCTLManagerGetABLockRoute>(text, op);
      Plain<ReqAccessCTLManagerGetLogState>(text, op);
      Plain<ReqAccessCTLManagerSyncTime>(text, op);
      Plain<CReqSmartHomeGetDeviceList>(text, op);
      Plain<CReqSmartHomeInstance>(text, op);
      break;
  }
}

void Features(const std::string& text, uint8_t op) {
  switch (op % 6) {
    case 0: {
      Plain<CReqSpeakStartPlay>(text, op);
      Plain<CReqSpeakStartPlayEx>(text, op);
      Plain<CReqStartChannel>(text, op);
      Plain<CReqSpeakInstance>(text, op);
      break;
    }
    case 1: {
      Plain<CReqGetPingStatus>(text, op);
      NET_OUT_NETAPP_NET_RESOURCE_STAT stat{};
      CReqNetAppGetNetResourceStat r;
      r.SetRequestInput(nullptr, &stat);
      r.Deserialize(text.c_str(), 0);
      Plain<CReqNetAppGetMobileRSSI>(text, op);
      // An output record that starts at zero and is read into directly; it is declared before the
      // request that keeps a pointer to it.
      NET_CTRL_CONNECT_WIFI_BY_WPS wps{};
      CReqControlWifiConnectByWps w;
      w.SetRequestInput(nullptr, &wps);
      w.Deserialize(text.c_str(), 0);
      // No count is lent with this array, so its 64 elements have to be enough for whatever the
      // request writes.
      auto interfaces = std::make_unique<NET_NETINTERFACE_INFO[]>(64);
      CReqNetInterfaces n;
      n.SetRequestInput(nullptr, interfaces.get());
      n.Deserialize(text.c_str(), 0);
      break;
    }
    case 2: {
      CReqEncodeGetCfgCaps caps;
      NET_IN_ENCODE_GET_CFG_CAPS in{sizeof in, op % 3, 0, nullptr};
      caps.SetRequestInput(nullptr, &in, op & 1);
      caps.Deserialize(text.c_str(), 0);
      // The plan queries take their output record as the last argument, with null for the two
      // before it. Each request has a record of its own, so one reply cannot leave values for the
      // other.
      NET_OUT_ENCODE_GET_PLAN plan{};
      CReqEncodePlan p;
      p.SetRequestInput(nullptr, nullptr, &plan);
      p.Deserialize(text.c_str(), 0);
      NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION byResolution{};
      CReqEncodePlanByResolution b;
      b.SetRequestInput(nullptr, nullptr, &byResolution);
      b.Deserialize(text.c_str(), 0);
      Plain<CReqEncodeGetWholeState>(text, op);
      break;
    }
    case 3: {
      static const char* const kMethods[] = {"masterSlaveTracker.getCalibratePoints",
                                             "masterSlaveTracker.addCalibratePoint", "masterSlaveTracker.start"};
      CReqMainSub r;
      // How the reply is read depends on the method it answers, so the method is set first. Byte 9
      // lands in this case since 9 % 6 = 3, and (9 >> 3) % 3 = 1 selects addCalibratePoint; byte 3
      // selects the first name and byte 21 the last.
      r.SetReplyMethod(kMethods[(op >> 3) % 3]);
      r.Deserialize(text.c_str(), 0);
      r.Deserialize(text.c_str(), 0);
      break;
    }
    case 4:
      Plain<CReqGetDistanceRes>(text, op);
      Plain<CReqGetFanSpeed>(text, op);
      Plain<CReqGetPowerState>(text, op);
      Plain<CReqGetTemperature>(text, op);
      Plain<CReqFaceBoradInstance>(text, op);
      break;
    default: {
      Plain<CReqSetParkingRule>(text, op);
      Plain<CReqRemoveParkingCarInfo>(text, op);
      Json::Value v;
      // The parsers below take the JSON root, so a text that does not parse ends the case here,
      // after the two requests above have already read it as plain text.
      if (!tamblix::JsonParseText(text.c_str(), v)) break;
      // The records in this case start at zero, some on the heap through Zeroed and some on the
      // stack through empty braces, so a parser that finds nothing for a field leaves a defined
      // value. They all read the same root.
      auto wlan = Zeroed<NET_WLAN_DEVICE_LIST>();
      ParseWlanDeviceList(v, wlan.get());
      NET_NETWORK_ADDRESS_INFO address{};
      ParseNetworkAddressInfo(v, &address);
      NET_MESSAGE_CONTENT_INFO message{};
      ParseMessageContent(v, &message);
      NET_CAPS_LIST caps{};
      ParseCapsList(v, &caps);
      auto names = Zeroed<NET_NAME_LIST>();
      ParseNameList(v, names.get());
      auto states = Zeroed<NET_STATE_SN_LIST>();
      ParseStateSnList(v, states.get());
      NET_BOOL_LIST bools{};
      ParseBoolList(v, &bools);
      NET_MASTERSLAVE_TRACKER_CAPS tracker{};
      ParseMasterSlaveTrackerCaps(v, &tracker);
      NET_TIME_SECTION_LIST sections{};
      ParseTimeSectionList(v, &sections);
      NET_CABINET_INFO cabinet{};
      ParseCabinetInfo(v, &cabinet);
      auto groups = Zeroed<NET_INFO_VALUE_GROUPS>();
      ParseInfoValueGroups(v, groups.get());
      NET_FACEBOARD_CAPS boardCaps{};
      ParseFaceBoardCaps(v, &boardCaps);
      break;
    }
  }
}

// The constructor arguments are template arguments, so each instantiation is an ordinary function
// of type Family and can stand in a table. WithIds<CReqSpeakStopPlay, 1> constructs r(1), and
// three ids after the class construct r(1, 2, 3).
template <typename T, uint32_t... A>
void WithIds(const std::string& text, uint8_t) {
  T r(A...);
  r.Deserialize(text.c_str(), static_cast<int>(text.size()));
  WriteText(r, false);
}

// The classes whose replies carry a result and nothing else (instances,
// destroys, commands, setters); the operation byte picks one.
using Family = void (*)(const std::string&, uint8_t);
// Position matters: a saved input names its class by the operation byte modulo the length. An
// entry added at the end keeps the bytes below the old length on their class, while one inserted
// in the middle moves those after it. One byte reaches no further than 256 entries.
const Family kResultOnly[] = {
    WithIds<CDetachCarPassInfo, 1, 2, 3>, WithIds<CDetachLanesState, 1, 2, 3, 4>,
    WithIds<CDetachParkingSpaceData, 1, 2, 3, 4>, WithIds<CReqTrafficSnapDestroy, 1, 2, 3>,
    WithIds<CReqSpeakStopPlay, 1>, Plain<CReqAccessControlCallLift>, Plain<CReqAccessControlCallLiftEx>,
    Plain<CReqAccessControlCaptureCmd>, Plain<CReqAccessControlCaptureNewCard>, Plain<CReqAccessControlCloseDoor>,
    Plain<CReqAccessControlConsumeResult>, Plain<CReqAccessControlDestroy>, Plain<CReqAccessControlInputResult>,
    Plain<CReqAccessControlIssueAuthority>, Plain<CReqAccessControlResetPassword>,
    Plain<CReqAccessControlReturnAppointmentInfo>, Plain<CReqAccessControlSetDoorWorkMode>, Plain<CReqCascadeDestroy>,
    Plain<CReqCascadeInstance>, Plain<CReqClearRepeatEnter>, Plain<CReqCloseStrobe>, Plain<CReqConfigDestroyNew>,
    Plain<CReqConfigPackImport>, Plain<CReqConfigRestoreExcept>, Plain<CReqConfirmAuthorizedResult>,
    Plain<CReqConfirmSceneChangeResult>, Plain<CReqEncodeDestroy>, Plain<CReqEncodeInstance>,
    Plain<CReqFaceBoardDestroy>, Plain<CReqForceBreaking>, Plain<CReqLogicDevDetach>,
    Plain<CReqLogicDevMgrGetVideoOutChn>, Plain<CReqMainSubGroupAttach>, Plain<CReqMainSubGroupDetach>,
    Plain<CReqNetAppDestroy>, Plain<CReqNetAppInstance>, Plain<CReqOpenStrobe>, Plain<CReqSetCarPortLightStatus>,
    Plain<CReqSetContactForResetPasswd>, Plain<CReqSetLedMode>, Plain<CReqSetOrderState>, Plain<CReqSetParkInfo>,
    Plain<CReqSmartHomeDestroy>, Plain<CReqSpeakDestroy>, Plain<CReqSpeakSelectPlay>, Plain<CReqSpeakUpdateFiles>,
    Plain<CReqStopTalkChannel>, Plain<CReqTalkChannelSendData>, Plain<CReqTrafficSnapDestroyNew>,
    Plain<CReqTrafficSnapInstanceNew>, Plain<ReqAccessCTLManagerModifyDeivce>,
    Plain<ReqAccessCTLManagerSetABLockRoute>, Plain<ReqAccessCTLManagerSetQRDecodeInfo>,
    Plain<ReqAccessCTLManagerSetRepeatEnterRoute>, Plain<ReqAccessCTLManagerSyncOfflineLog>,
    Plain<ReqAttachConfigChange>, Plain<ReqDetachConfigChange>};

void ResultOnly(const std::string& text, uint8_t op) {
  // Dividing by the element size keeps the index right when the table grows, and the remainder
  // makes every byte value a valid index.
  kResultOnly[op % (sizeof kResultOnly / sizeof kResultOnly[0])](text, op);
}

// Split screens and their windows, tours and collections.
void InstanceByChannel(const std::string& text, uint8_t op) { Plain1<CReqSplitInstance, int32_t>(text, op, 1); }
// These wrappers exist because Plain1 takes a third argument and so does not fit Family. Naming
// the type makes the choice of constructor explicit: 1 goes in as an int32_t channel, "C" as a
// const char* id.
void InstanceById(const std::string& text, uint8_t op) { Plain1<CReqSplitInstance, const char*>(text, op, "C"); }
// The order is part of what a saved input means, as with kResultOnly, so new classes belong at the
// end.
const Family kSplits[] = {
    Plain<CReqSplitDestroy>, Plain<CReqSplitGetCaps>, Plain<CReqSplitGetMode>, Plain<CReqSplitSetMode>,
    Plain<CReqSplitGroupCount>, Plain<CReqSplitOpenWindow>, Plain<CReqSplitGetRect>, Plain<CReqSplitSetRect>,
    Plain<CReqSplitSetTopWindow>, Plain<CReqSplitSaveCollection>, Plain<CReqSplitLoadCollection>,
    Plain<CReqSplitDeleteCollection>, Plain<CReqSplitGetCollectionNames>, Plain<CReqSplitSetCollectionName>,
    InstanceByChannel, InstanceById, Plain<CReqSplitConfig>, Plain<CReqSplitCloseWindow>,
    Plain<CReqSplitDockControl>, Plain<CReqSplitExchangeSource>, Plain<CReqSplitSetHighLight>,
    Plain<CReqSplitGetDecoderPolicy>, Plain<CReqSplitSetDecoderPolicy>, Plain<CReqSplitGetPushInfo>,
    Plain<CReqSplitGetPlayer>, Plain<CReqSplitGetBackground>, Plain<CReqSplitSetBackground>,
    Plain<CReqSplitOpenWindows>, Plain<CReqSplitEnableTour>, Plain<CReqSplitIsTourEnabled>,
    Plain<CReqSplitIsTourStarted>, Plain<CReqSplitAttachTour>, Plain<CReqSplitDetachTour>, Plain<CReqSplitGetOSD>,
    Plain<CReqSplitSetOSD>, Plain<CReqSplitGetAudioOutput>, Plain<CReqSplitGetAudioOutputEx>,
    Plain<CReqSplitSetAudioOutput>, Plain<CReqSplitSetSourceAttribute>, Plain<CReqSplitGetAllWindowInfo>,
    Plain<CReqSplitGetScene>};

void Splits(const std::string& text, uint8_t op) { kSplits[op % (sizeof kSplits / sizeof kSplits[0])](text, op); }

// The player: operations, queries with the caller's arrays, subscriptions and
// notices.

void Players(const std::string& text, uint8_t op) {
  // The low three bits pick the case, which leaves op >> 3, from 0 to 31, free as a size for the
  // caller's arrays. Byte 0x28 is case 0 with a play list of 5 entries.
  switch (op % 8) {
    case 0: {
      // The caller's play list, as large as the operation byte says.
      std::vector<PlayListEntry> entries(op >> 3);
      CReqSplitPlayerOperateGetPlayList r;
      // An empty list is lent as a null pointer with capacity 0, the way a caller without an array
      // would do it; data() of an empty vector need not be null.
      PlayerPlayListOut out{sizeof out, entries.empty() ? nullptr : entries.data(), static_cast<int32_t>(entries.size()), 0};
      r.SetRequestInfo(nullptr, nullptr, &out);
      r.Deserialize(text.c_str(), 0);
      WriteText(r, false);
      break;
    }
    case 1: {
      std::vector<TimeSectionRecord> sections(op >> 3);
      auto r = std::make_unique<CReqSplitPlayerOperateGetPlayListTS>();
      // Every third entry, 0, 3 and so on up to 255, gets the caller's sections, so entries with
      // and without an array alternate. The 86 entries share one array, and its true length is the
      // capacity each of them names.
      for (int i = 0; i < 256; i += 3) {
        r->list.entries[i].sections = sections.empty() ? nullptr : sections.data();
        r->list.entries[i].capacity = static_cast<int32_t>(sections.size());
      }
      r->Deserialize(text.c_str(), 0);
      WriteText(*r, false);
      break;
    }
    case 2: Plain<CReqSplitPlayerProcessNotify>(text, op); Plain<CReqSplitPlayerStateNotify>(text, op); break;
    case 3: Plain<CReqSplitPlayerProcessAttach>(text, op); Plain<CReqSplitPlayerStateDetach>(text, op); break;
    case 4: Plain<CReqSplitPlayerOperateGetState>(text, op); Plain<CReqSplitPlayerOperateGetTime>(text, op); break;
    case 5: Plain<CReqSplitPlayerOperateGetSpeed>(text, op); Plain<CReqSplitPlayerOperateGetVolume>(text, op); break;
    case 6: {
      auto r = std::make_unique<CReqSplitPlayerOperateOpen>();
      // Bit 3 is free in this case: byte 6 leaves hasDeviceInfo at 0 and byte 14 sets it to 1.
      r->open.hasDeviceInfo = op & 8 ? 1 : 0;
      // The count is the whole operation byte, chosen without looking at how many events the
      // record holds, as a caller could set it.
      r->open.condition.eventCount = op;
      r->Deserialize(text.c_str(), 0);
      WriteText(*r, false);
      break;
    }
    default:
      Plain<CReqSplitPlayerOperateClose>(text, op);
      Plain<CReqSplitPlayerOperateSeekTime>(text, op);
      Plain<CReqSplitPlayerOperateStepFrame>(text, op);
      Plain<CReqSplitPlayerOperateSetSpeed>(text, op);
      Plain<CReqSplitPlayerOperateSetVolume>(text, op);
      break;
  }
}

// Window sources: the source lists, notices with each filter, prepull results
// copied to a caller's list as large as the operation byte says.
void WindowSources(const std::string& text, uint8_t op) {
  switch (op % 6) {
    case 0: Plain<CReqSplitGetSource>(text, op); Plain<CReqSplitSetSource>(text, op); break;
    case 1: Plain<CReqSplitGetSources>(text, op); Plain<CReqSplitSaveSources>(text, op); break;
    case 2: {
      CReqSplitGetWinSource r;
      // Bit 3 switches between window -1 and window 1: byte 2 gives 1 and byte 8 gives -1, both
      // with remainder 2.
      r.window = (op & 8) ? -1 : 1;
      r.Deserialize(text.c_str(), 0);
      WriteText(r, false);
      break;
    }
    case 3: {
      CReqNotifyWindowSource r;
      // Gives windows from -2 to 29, so notices are filtered with negative numbers, zero and
      // ordinary windows. Byte 3 gives -2 and byte 21 gives 0. The cast comes before the
      // subtraction, so the result is signed.
      r.window = static_cast<int32_t>(op >> 3) - 2;
      r.Deserialize(text.c_str(), 0);
      // The second notice is read by an object that already holds the first one, and the request
      // is then written from that state.
      r.Deserialize(text.c_str(), 0);
      WriteText(r, false);
      break;
    }
    case 4: {
      CReqSplitSetPrepullSrc r;
      r.Deserialize(text.c_str(), 0);
      // The added 1 keeps the list from being empty: byte 4 lends one result and byte 250 lends
      // 32. Each element names its own size before CopyOutParam sees it, and list carries the true
      // length.
      std::vector<PrepullResult> out((op >> 3) + 1, PrepullResult{sizeof(PrepullResult), 0, 0});
      PrepullResultList list{0, static_cast<int32_t>(out.size()), out.data()};
      r.CopyOutParam(&list);
      WriteText(r, false);
      break;
    }
    default: {
      // A source parsed from the text, then written back as a caller's record.
      Json::Value v;
      // Without a JSON value there is no source to write back, so the two requests at the end of
      // this case are skipped too.
      if (!tamblix::JsonParseText(text.c_str(), v)) break;
      SplitSourceInfo info;
      ParseSplitSource(v, &info);
      auto record = std::make_unique<SplitSourceRecord>();
      // Clearing comes before the size is set, and the zeros are also what terminates the address
      // copied below.
      std::memset(record.get(), 0, sizeof *record);
      record->dwSize = sizeof *record;
      record->channel = info.videoChannel % 64;
      // One byte less than the field is copied, so the last byte stays zero and the address is
      // terminated even if the source fills the space. The source array must be at least that
      // long, since the copy takes a fixed number of bytes.
      std::memcpy(record->ip, info.remoteDevice.szAddress, sizeof record->ip - 1);
      std::memcpy(record->deviceId, info.deviceId, sizeof record->deviceId);
      // The count is whatever number the parsed source has in mapChannel, with no relation to the
      // record's own arrays, so the writer is tried with counts a caller might set by mistake.
      record->optionalMainUrlCount = info.mapChannel;
      Json::Value out;
      PackSplitSource(out, record.get());
      Plain<CReqSetBackupSources>(text, op);
      Plain<CReqAttachWindowSource>(text, op);
      break;
    }
  }
}

// Video walls: instances, power, locks, the manager and the display requests;
// the window information goes to a caller's array as large as the operation
// byte says.
const Family kWalls[] = {
    Plain<CReqMonitorWallIntance>, Plain<CReqMonitorWallDestroy>, Plain<CReqMonitorWallPowerOn>,
    Plain<CReqMonitorWallPowerOff>, Plain<CReqMonitorWallSetPowerSchedule>, Plain<CReqMonitorWallGetLockStatus>,
    Plain<CReqMonitorWallLock>, Plain<CReqMonitorWallManagerInstance>, Plain<CReqMonitorWallManagerDestroy>,
    Plain<CReqMonitorWallManagerGetEnable>, Plain<CReqMonitorWallManagerSetEnable>,
    Plain<CReqMonitorWallManagerGetCompositeCaps>, Plain<CReqMonitorWallManagerGetCaps>,
    Plain<CReqMonitorWallIsNameExist>, Plain<CReqMonitorWallReName>, Plain<CReqMonitorWallManagerRemove>,
    Plain<CReqMonitorWallSwitchDisplaySignal>, Plain<CReqMonitorWallSetVsync>, Plain<CReqMonitorWallAutoAdjust>,
    Plain<CReqMonitorWallGetBackgroundColor>, Plain<CReqMonitorWallSetBackgroundColor>,
    Plain<CReqMonitorWallGetAttrCaps>, Plain<CReqMonitorWallSetAttribute>, Plain<CReqMonitorWallSetBackLight>,
    Plain<CReqMonitorWallSetTVInfo>, Plain<CReqMonitorWallGetTVInfo>, Plain<CReqMonitorWallCollectionSetSchedule>,
    Plain<CReqMonitorWallCollectionGetSchedule>, Plain<CReqMonitorWallGetPowerSchedule>};

void Walls(const std::string& text, uint8_t op) {
  // Bytes from 0xC0 up are set aside for the window query, and their low six bits are the array
  // length: 0xC5 lends 5 entries and 0xC0 none, with a null pointer. Bytes below that go to the
  // table, so it can use at most 192 positions.
  if (op >= 0xC0) {
    std::vector<WallWindowInfoEntry> entries(op & 0x3F);
    CReqMonitorWallGetWindowInfo r;
    WallWindowInfoOut out{16, static_cast<int32_t>(entries.size()), entries.empty() ? nullptr : entries.data(), 0};
    r.SetOutParam(&out);
    r.Deserialize(text.c_str(), 0);
    WriteText(r, false);
    return;
  }
  kWalls[op % (sizeof kWalls / sizeof kWalls[0])](text, op);
}

// Wall scenes: the replies and notices that carry a scene; a scene read from
// the text is written back as a caller's scene (set scene, add wall).
void WallScenes(const std::string& text, uint8_t op) {
  switch (op % 6) {
    case 0: Plain<CReqAttachMonitorWallScene>(text, op); Plain<CReqMonitorWallDetachTour>(text, op); break;
    case 1: Plain<CReqNotifyMonitorWallScene>(text, op); Plain<CReqMonitorWallNotifyTourStatus>(text, op); break;
    // Bit 3 becomes the constructor argument, as byte 2 gives 0 and byte 8 gives 1. The type is
    // spelled out so that it arrives as an int32_t.
    case 2: Plain1<CReqMonitorWallGetScene, int32_t>(text, op, (op >> 3) & 1); break;
    case 3: Plain<CReqSplitGetSceneEx>(text, op); Plain<CReqSplitNotifySplitTour>(text, op); break;
    // Remainders 4 and 5 both come here, so this longer path is taken about twice as often as any
    // one of the cases above.
    default: {
      CReqMonitorWallGetScene get;
      get.Deserialize(text.c_str(), 0);
      // A reference into get, not a copy. Both set and add are given pointers into this scene, so
      // get has to live until their texts are written.
      WallSceneRecord& scene = get.sceneOut.scene;
      CReqMonitorWallSetScene set;
      set.SetRequestInfo(nullptr, &scene, 1);
      WriteText(set, false);
      CReqMonitorWallManagerAddMonitorWall add;
      add.SetRequestInfo(nullptr, &scene.wall);
      add.Deserialize(text.c_str(), 0);
      WriteText(add, false);
      // Copies into records of their own, as large as the operation byte says.
      std::vector<MonitorWallBlock> blocks(op >> 4);
      // Each block needs its size set before the deep copy, and the wall's capacity below is the
      // vector's true length. Byte 0x34 comes here with 0x34 >> 4 = 3 blocks; bytes below 0x10
      // lend none and a null pointer.
      for (auto& b : blocks) b.dwSize = sizeof b;
      MonitorWallRecord wall{};
      wall.dwSize = sizeof wall;
      wall.blocks = blocks.empty() ? nullptr : blocks.data();
      wall.blockCapacity = static_cast<int32_t>(blocks.size());
      SizedCopyMonitorWallRecordDeep(&scene.wall, &wall);
      break;
    }
  }
}

// Wall collections, tours, display modes and screen control parameters; what
// a reply filled goes back out through the writers and the caller's copies,
// with counts taken from the operation byte where a caller could set any.
void WallCollections(const std::string& text, uint8_t op) {
  switch (op % 7) {
    case 0: Plain<CReqMonitorWallGetStatus>(text, op); Plain<CReqMonitorWallCtrlCollectionTour>(text, op); break;
    case 1:
      Plain<CReqMonitorWallCollectionInstance>(text, op);
      Plain<CReqMonitorWallCollectionDestroy>(text, op);
      Plain<CReqMonitorWallAttachTour>(text, op);
      Plain<CReqMonitorWallGetCollectionNames>(text, op);
      break;
    case 2: Plain<CReqMonitorWallGetCollection>(text, op); break;
    case 3:
      Plain<CReqMonitorWallLoadCollection>(text, op);
      Plain<CReqMonitorWallSaveCollection>(text, op);
      Plain<CReqMonitorWallSaveCollectioneEx>(text, op);
      Plain<CReqMonitorWallSetCollectionName>(text, op);
      Plain<CReqWindowSetCollectionControlID>(text, op);
      break;
    case 4: {
      CReqMonitorWallGetDispMode r;
      r.Deserialize(text.c_str(), 0);
      // The two array lengths come from separate bits: bits 5 to 7 give 0 to 7 modes, bits 3 and 4
      // give 0 to 3 rows. Byte 95 has remainder 4 and lends 3 rows of 2 modes. The rows share one
      // modes array, so a later row may overwrite an earlier one.
      std::vector<int32_t> modes(op >> 5);
      std::vector<WallDisplayModeRow> rows((op >> 3) & 3);
      for (auto& row : rows)
        row = WallDisplayModeRow{16, modes.empty() ? nullptr : modes.data(), static_cast<int32_t>(modes.size()), 0};
      WallDisplayModeList out{16, rows.empty() ? nullptr : rows.data(), static_cast<int32_t>(rows.size()), 0};
      r.CopyOutParam(&out);
      WriteText(r, false);
      Plain<CReqMonitorWallSetDispMode>(text, op);
      break;
    }
    case 5: {
      CReqMonitorWallGetScreenControlParams get;
      get.Deserialize(text.c_str(), 0);
      CReqMonitorWallSetScreenControlParams set;
      // Both records are reached through pointers the requests hold, so the copy and the changes
      // are made only if both exist. The request is written either way.
      if (get.out != nullptr && set.in != nullptr) {
        set.in->params = get.out->params;
        ScreenControlRecord& p = set.in->params;
        // The counts are raised after the copy, on top of what the reply set, so the writer meets
        // counts larger than the filled part. Byte 5 adds 5, 15 and 10.
        p.resolutionCount += op;
        p.screenCodeCount += op * 3;
        p.inPortCount += op * 2;
        // This case gets bytes 5, 12 and so on up to 250, so inPorts has to have more than 250
        // elements for the index to stay inside it.
        p.inPorts[op].entryCount += op;
      }
      WriteText(set, false);
      break;
    }
    default: {
      Json::Value v;
      if (!tamblix::JsonParseText(text.c_str(), v)) break;
      WallCollectionWindowRecord w;
      ParseWallCollectionWindow(v, &w);
      // The four coordinates and the window id of the parsed window go into a caller's rectangle,
      // which the writer below turns back into JSON.
      SplitWindowRectRecord rect{sizeof rect, 0, w.windowId, {w.rect[0], w.rect[1], w.rect[2], w.rect[3]}};
      Json::Value out;
      PackSplitWindowRect(out, &rect);
      break;
    }
  }
}

// The versioned copies: the operation byte picks a record; the text gives
// both sizes (up to twice the record's, and past it), whether nested sizes
// keep their full size, the caller's arrays and the records' bytes. What a
// caller vouches for stays sound: an array holds its capacity's elements at
// the stride its first element names, a count stays within its capacity, and
// nested sizes stay whole in a record whose copy follows a pointer.
class Bytes {
 public:
  // Keeps a reference, so the string has to outlive the reader; Copies passes the text it was
  // given, which does.
  explicit Bytes(const std::string& t) : text(t) {}
  // Puts the first byte highest: 01 02 03 04 gives 0x01020304. A text that ends early is filled up
  // with zeros, so a lone 01 gives 0x01000000.
  uint32_t Next32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Next8();
    return v;
  }
  // Past the end this returns 0 and at stays put, so callers can read on without testing for the
  // end. The cast keeps bytes above 0x7F from being widened as negative numbers.
  uint8_t Next8() { return at < text.size() ? static_cast<uint8_t>(text[at++]) : 0; }
  void Fill(std::vector<unsigned char>& b) {
    for (unsigned char& c : b) c = Next8();
  }

 private:
  const std::string& text;
  size_t at = 0;
};

// Owns the memory that a pointer inside a record refers to, so it has to stay alive, and its
// vector must not be resized, until the copy has run.
struct CallerArray {
  std::vector<unsigned char> bytes;
};

void PutArray(const copylist::PointerGroup& g, std::vector<unsigned char>& record, CallerArray& array, Bytes& in,
              bool source) {
  // From 0 to 5 elements. The reads from in happen in a fixed order, so moving one changes what a
  // saved input means.
  const int32_t capacity = in.Next8() % 6;
  // A sized element is at least 4 bytes, room for its own size field, and may be shorter or longer
  // than the real one: with an element size of 16, byte 40 gives 4 + 40 % 32 = 12. Unsized
  // elements keep the real size, as nothing in them could tell the copy otherwise.
  const uint32_t stride = g.sized ? 4 + in.Next8() % (2 * g.elementSize) : g.elementSize;
  // The 4 extra bytes leave room for the stride written below even when the capacity is 0.
  array.bytes.assign(static_cast<size_t>(capacity) * stride + 4, 0);
  in.Fill(array.bytes);
  // Has to follow Fill, which would otherwise replace the stride with bytes from the text. Only
  // the first element gets it.
  if (g.sized) std::memcpy(array.bytes.data(), &stride, sizeof stride);
  // A source's count has to stay within its capacity, and the added 1 allows a full array and
  // avoids a remainder by zero. A destination's count is any byte value, even one above its
  // capacity.
  const int32_t count = source ? in.Next8() % (capacity + 1) : in.Next8();
  // Byte values divisible by 8 lend a null pointer, while capacity and count keep their values, so
  // a copy also meets a null array that claims elements.
  unsigned char* p = in.Next8() % 8 == 0 ? nullptr : array.bytes.data();
  // The fields are written as bytes at the offsets the table names, since the record is a raw
  // buffer here. These writes replace what Fill put there, so the copy does not follow a pointer
  // made of text bytes.
  std::memcpy(record.data() + g.pointerAt, &p, sizeof p);
  std::memcpy(record.data() + g.capacityAt, &capacity, sizeof capacity);
  std::memcpy(record.data() + g.countAt, &count, sizeof count);
}

void Copies(const std::string& text, uint8_t op) {
  // Flattens the families' tables into one list on the first call and keeps it for later ones. It
  // stores pointers to the entries, not copies, and a single byte reaches the first 256 of them.
  static const std::vector<const copylist::Entry*> entries = [] {
    std::vector<const copylist::Entry*> all;
    for (size_t f = 0; f < copylist::kFamilyCount; ++f)
      for (size_t i = 0; i < copylist::kFamilies[f].count; ++i) all.push_back(&copylist::kFamilies[f].entries[i]);
    return all;
  }();
  const copylist::Entry& e = *entries[op % entries.size()];
  Bytes in(text);
  // The sizes run from 0 to twice the record's plus 64; a record of 100 bytes gives 0 to 264.
  const uint32_t sourceSize = in.Next32() % (2 * e.size + 65);
  const uint32_t destinationSize = in.Next32() % (2 * e.size + 65);
  // An entry with an array is pinned without reading a byte, because the test stops at its first
  // half; for other entries one byte of the text decides.
  const bool pinned = e.array.elementSize != 0 || (in.Next8() & 1) != 0;
  // The buffers are never smaller than the real record, even when the size it claims is, so the
  // pins and array fields written below stay inside them. A larger claimed size gets a buffer of
  // that size.
  std::vector<unsigned char> s(std::max(sourceSize, e.size)), d(std::max(destinationSize, e.size));
  in.Fill(s);
  in.Fill(d);
  // Pins go in after Fill, which would overwrite them. A pin with value 0 is passed over and its
  // bytes stay as the text gave them.
  for (std::vector<unsigned char>* r : {&s, &d}) {
    if (pinned)
      for (const copylist::Pin& p : e.pins)
        if (p.value != 0) std::memcpy(r->data() + p.at, &p.value, sizeof p.value);
  }
  // Declared out here, not in the block below, so the arrays are still alive when the copy follows
  // the pointers to them.
  CallerArray sa, da;
  if (e.array.elementSize != 0) {
    PutArray(e.array, s, sa, in, true);
    PutArray(e.array, d, da, in, false);
  }
  // The sizes go in last, over the first four bytes of each record, because Fill covered those
  // bytes too. Together with the buffer lengths above, this keeps each claimed size within memory
  // that exists.
  std::memcpy(s.data(), &sourceSize, sizeof sourceSize);
  std::memcpy(d.data(), &destinationSize, sizeof destinationSize);
  e.copy(s.data(), d.data());
}

// Byte 0 modulo the 18 entries picks the family: 20 gives 2, LogicDevices. Changing the order or
// the length gives saved inputs another meaning.
const Family kFamilies[] = {ConfigRequests, Cascades, LogicDevices,  AddCameras, MatrixCameras, TrafficSnaps,
                            VideoSynopsis,  Stateful, AccessControl, Features,   ResultOnly,    Splits,
                            Players,        WindowSources, Walls, WallScenes, WallCollections, Copies};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Two bytes are needed to pick the family and the operation. Exactly two are enough and give an
  // empty text.
  if (size < 2) return 0;
  // The fuzzer's data has no terminator, so it is copied into a string, whose c_str() gives the
  // readers one. The copy also keeps the input itself unchanged.
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  kFamilies[data[0] % (sizeof kFamilies / sizeof kFamilies[0])](text, data[1]);
  return 0;
}
