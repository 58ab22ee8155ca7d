/*
 * Builds caller-owned arrays from the fuzzer's bytes, passes them to CORVA_ParseData or
 * CORVA_PacketData, and aborts when a guard beside an array has changed. Drive picks a row of
 * kDrivers by name and direction and gives its function a fresh Bytes, from which capacities, null
 * flags and contents are drawn in order. Each driver function declares its Arena first and sets
 * pointers and capacities only after the bytes around them are filled, since a later fill would
 * destroy them. Run makes the call, and the Arena checks its guards when the driver function
 * returns.
 */
#include "CallerArrays.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "convert/diagnosis/DiagnosisRecords.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/network/MulticastRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/tracker/TrackerRecords.h"
#include "tamblix/tamblix.h"

namespace fuzzcaller {

namespace {

constexpr size_t kGuard = 64;
// Not zero, so a stray terminator or a cleared field written into a guard shows up as a change.
constexpr uint8_t kGuardByte = 0xA5;

// The fuzzer's bytes, handed out in order; zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  // Running out is no error: every later draw is 0, which means a capacity of 0 and, for a null
  // flag, an empty array instead of null.
  uint8_t Next() { return i_ < n_ ? p_[i_++] : 0; }
  void Fill(void* out, size_t size) {
    auto* o = static_cast<uint8_t*>(out);
    for (size_t k = 0; k < size; ++k) o[k] = Next();
  }
  // A capacity from 0 to max.
  uint32_t Capacity(uint32_t max) { return Next() % (max + 1); }

 private:
  const uint8_t* p_;
  size_t n_;
  // Only Next moves this, so the order of draws in a driver decides which byte shapes what; adding
  // or moving one draw changes how the rest of a config is read.
  size_t i_ = 0;
};

// Caller arrays between guard regions; a write past an array's end lands in
// a guard and is caught after the call.
class Arena {
 public:
  // An array of `bytes` bytes filled from `fill`, or null (a caller without
  // an array) when asked.
  void* Array(size_t bytes, Bytes& fill, bool none) {
    if (none) return nullptr;
    // One allocation holds guard, array and guard: 10 bytes take 138, with the array at offsets 64
    // to 73 and the rear guard from 74.
    blocks_.emplace_back(new uint8_t[bytes + 2 * kGuard]);
    // Kept in step with blocks_: entry k is the size the destructor needs to find the rear guard
    // of block k.
    sizes_.push_back(bytes);
    uint8_t* b = blocks_.back().get();
    std::memset(b, kGuardByte, kGuard);
    std::memset(b + kGuard + bytes, kGuardByte, kGuard);
    fill.Fill(b + kGuard, bytes);
    // For 0 bytes this is still not null but points at the rear guard, so even a one-byte write
    // into an empty array is noticed.
    return b + kGuard;
  }
  // No constructors run. The elements are raw fuzz bytes, so a pointer inside T has to be replaced
  // before the call.
  template <typename T>
  T* Of(uint32_t count, Bytes& fill, bool none) {
    return static_cast<T*>(Array(sizeof(T) * count, fill, none));
  }
  // Runs after the converter has returned, as the Arena is a local of the driver function.
  // Aborting ends the process, which a fuzzer reports as a crash.
  ~Arena() {
    for (size_t k = 0; k < blocks_.size(); ++k) {
      const uint8_t* b = blocks_[k].get();
      for (size_t j = 0; j < kGuard; ++j)
        if (b[j] != kGuardByte || b[kGuard + sizes_[k] + j] != kGuardByte) std::abort();
    }
  }

 private:
  // Owns the arrays; the records hold plain pointers into them, so the Arena has to outlive the
  // call.
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  std::vector<size_t> sizes_;
};

// The drivers ignore the result: a refused input is an ordinary outcome.
int Run(const std::string& name, Direction d, void* record, uint32_t size, const std::string& text, uint32_t outSize) {
  if (d == Direction::Parse) {
    int ret = 0;
    return CORVA_ParseData(name.c_str(), text.c_str(), record, size, &ret);
  }
  // At least one byte is allocated so that data() can be used for an outSize of 0, while the
  // converter is still told 0.
  std::vector<char> out(outSize ? outSize : 1);
  return CORVA_PacketData(name.c_str(), record, size, out.data(), outSize);
}

// A count the caller states for an array of `capacity` entries.
int32_t CountWithin(Bytes& b, uint32_t capacity) { return capacity ? static_cast<int32_t>(b.Next() % (capacity + 1)) : 0; }

void Multicast(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  tagCFG_MULTICAST_PACK_INFO r;
  // Fills the pointers too; the loop below then replaces each pEntries.
  b.Fill(&r, sizeof r);
  for (auto& list : r.stuLists) {
    const uint32_t cap = b.Capacity(4);
    // The flag takes a byte only when cap is 0, and it is drawn before Of fills the array. A flag
    // byte of 1 gives null, 2 an empty array.
    list.pEntries = arena.Of<tagCFG_MULTICAST_ENTRY_INFO>(cap, b, cap == 0 && (b.Next() & 1));
    list.nCount = CountWithin(b, cap);
  }
  Run("Multicast", d, &r, sizeof r, text, outSize);
}

void StorageDevGroup(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  // One to three records: a byte of 5 gives 5 % 3 = 2, so 3 records.
  const uint32_t n = 1 + b.Capacity(2);
  std::vector<tagCFG_STORAGEDEVGROUP_INFO> r(n);
  for (auto& g : r) {
    b.Fill(&g, sizeof g);
    const uint32_t cap = b.Capacity(8);
    g.pbyMembers = arena.Of<uint8_t>(cap, b, cap == 0 && (b.Next() & 1));
    // States the array's true length. A larger number would make a write past the end the caller's
    // mistake and not the converter's.
    g.nBufSize = static_cast<int32_t>(cap);
  }
  Run("StorageDevGroup", d, r.data(), static_cast<uint32_t>(n * sizeof r[0]), text, outSize);
}

void RecordStoragePoint(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  tagCFG_RECORDSTORAGEPOINT_LIST header;
  // Whatever else the header holds keeps its fuzzed value; only the pointer and its capacity are
  // put right below.
  b.Fill(&header, sizeof header);
  const uint32_t cap = b.Capacity(3);
  header.pInfos = arena.Of<tagCFG_RECORDSTORAGEPOINT_INFO>(cap, b, cap == 0 && (b.Next() & 1));
  header.nMaxChannel = static_cast<int32_t>(cap);
  Run("RecordStoragePoint", d, &header, sizeof header, text, outSize);
}

void CalibrateMatrix(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  tagCFG_CALIBRATEMATRIX_LIST list;
  b.Fill(&list, sizeof list);
  const uint32_t cap = b.Capacity(4);
  list.pEntries = arena.Of<tagCFG_CALIBRATEMATRIX_ENTRY_INFO>(cap, b, cap == 0 && (b.Next() & 1));
  list.nMaxCount = static_cast<int32_t>(cap);
  Run("CalibrateMatrix", d, &list, sizeof list, text, outSize);
}

void RemoteStorageLimit(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  std::unique_ptr<tagCFG_REMOTESTORAGELIMIT_INFO> r(new tagCFG_REMOTESTORAGELIMIT_INFO);
  b.Fill(r.get(), sizeof *r);
  for (auto& e : r->stuEntries) {
    const uint32_t channels = b.Capacity(2);
    // The capacity counts channels, but each channel takes 14 sections, so 2 channels need 28
    // records.
    e.pstuTimeSection = arena.Of<TimeSectionRecord>(channels * 14, b, channels == 0 && (b.Next() & 1));
    e.nMaxChannel = static_cast<int32_t>(channels);
  }
  Run("RemoteStorageLimit", d, r.get(), sizeof *r, text, outSize);
}

void FreeCombination(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  const uint32_t records = 1 + b.Capacity(1);
  std::vector<tagCFG_FREECOMBINATION_INFO> r(records);
  for (auto& info : r) {
    const uint32_t modes = b.Capacity(3);
    info.nMaxMode = modes;
    info.nRetMode = CountWithin(b, modes);
    info.pstuModes = arena.Of<tagCFG_FREECOMBINATION_MODE>(modes, b, modes == 0 && (b.Next() & 1));
    // The modes were just filled with raw bytes, so each pstuWindows is meaningless until replaced
    // here, and pnCombination likewise one level down. With no modes the pointer may be null, and
    // the loop never touches it.
    for (uint32_t m = 0; m < modes; ++m) {
      tagCFG_FREECOMBINATION_MODE& mode = info.pstuModes[m];
      const uint32_t windows = b.Capacity(3);
      mode.nMaxWindow = static_cast<int32_t>(windows);
      mode.nRetWindow = CountWithin(b, windows);
      mode.pstuWindows = arena.Of<tagCFG_FREECOMBINATION_WINDOW>(windows, b, windows == 0 && (b.Next() & 1));
      for (uint32_t w = 0; w < windows; ++w) {
        tagCFG_FREECOMBINATION_WINDOW& win = mode.pstuWindows[w];
        const uint32_t values = b.Capacity(4);
        win.nMaxCount = static_cast<int32_t>(values);
        // May state fewer values than fit, never more: with room for 3, a byte of 6 gives 6 % 4 =
        // 2.
        win.nRetCount = CountWithin(b, values);
        win.pnCombination = arena.Of<int32_t>(values, b, values == 0 && (b.Next() & 1));
      }
    }
  }
  Run("FreeCombination", d, r.data(), static_cast<uint32_t>(records * sizeof r[0]), text, outSize);
}

// A diagnosis task's sources, each with its own video-input array.
void FillTask(DiagnosisTask& t, Arena& arena, Bytes& b) {
  const uint32_t sources = b.Capacity(2);
  t.nMaxSources = static_cast<int32_t>(sources);
  t.pSources = arena.Of<DiagnosisSource>(sources, b, sources == 0 && (b.Next() & 1));
  for (uint32_t i = 0; i < sources; ++i) {
    DiagnosisRemoteDevice& d = t.pSources[i].stuDeviceInfo;
    const uint32_t inputs = b.Capacity(2);
    d.nMaxVideoInputs = static_cast<int32_t>(inputs);
    d.pVideoInputs = arena.Of<DiagnosisVideoInput>(inputs, b, inputs == 0 && (b.Next() & 1));
  }
}

// Returns the elements so that the caller can replace pointers inside them. The result is null
// only when nCount is 0, so a loop up to nCount needs no null check.
template <typename E>
E* ListOf(DiagnosisList& list, Arena& arena, Bytes& b, uint32_t max) {
  const uint32_t cap = b.Capacity(max);
  list.nCount = static_cast<int32_t>(cap);
  list.nRetCount = 0;
  E* e = arena.Of<E>(cap, b, cap == 0 && (b.Next() & 1));
  list.pElements = e;
  return e;
}

void DiagnosisProfiles(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  DiagnosisList list;
  auto* profiles = ListOf<DiagnosisProfile>(list, arena, b, 3);
  for (int32_t i = 0; i < list.nCount; ++i) {
    // Each detection record is there or not; the largest kind bounds them all.
    DiagnosisThresholdDetection** pointers = &profiles[i].pDither;
    // Steps through 20 pointer members as if they were an array starting at pDither, so it depends
    // on their number and order in DiagnosisProfile. A pointer left out would keep raw fuzz bytes
    // as its address.
    for (int k = 0; k < 20; ++k)
      pointers[k] = static_cast<DiagnosisThresholdDetection*>(arena.Array(sizeof(DiagnosisAlgorithmType), b, b.Next() & 1));
  }
  Run("VideoDiagnosisProfile", d, &list, sizeof list, text, outSize);
}

void DiagnosisTasks(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  DiagnosisList list;
  auto* tasks = ListOf<DiagnosisTask>(list, arena, b, 2);
  for (int32_t i = 0; i < list.nCount; ++i) FillTask(tasks[i], arena, b);
  // The name passed on comes from a byte drawn after the arrays are built, not from the name given
  // to Drive.
  Run((b.Next() & 1) ? "VideoDiagnosisTask.x" : "VideoDiagnosisTask", d, &list, sizeof list, text, outSize);
}

void DiagnosisProjects(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  DiagnosisList list;
  auto* projects = ListOf<DiagnosisProject>(list, arena, b, 2);
  for (int32_t i = 0; i < list.nCount; ++i) {
    const uint32_t cap = b.Capacity(3);
    projects[i].nMaxTasks = static_cast<int32_t>(cap);
    projects[i].pTasks = arena.Of<DiagnosisProjectTask>(cap, b, cap == 0 && (b.Next() & 1));
  }
  Run("VideoDiagnosisProject", d, &list, sizeof list, text, outSize);
}

void DiagnosisGlobals(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  DiagnosisList list;
  ListOf<DiagnosisGlobal>(list, arena, b, 3);
  Run("VideoDiagnosisGlobal", d, &list, sizeof list, text, outSize);
}

void DiagnosisRealProjects(Direction d, Bytes& b, const std::string& text, uint32_t outSize) {
  Arena arena;
  DiagnosisRealProjectList list;
  const uint32_t cap = b.Capacity(2);
  list.nCount = static_cast<int32_t>(cap);
  auto* projects = arena.Of<DiagnosisRealProject>(cap, b, cap == 0 && (b.Next() & 1));
  list.pElements = projects;
  // Each project holds its task in place, so only the arrays below the task have to be made.
  for (uint32_t i = 0; i < cap; ++i) FillTask(projects[i].stuTask, arena, b);
  Run("VideoDiagnosisRealProject", d, &list, sizeof list, text, outSize);
}

struct Driver {
  const char* name;
  bool parse, pack;
  void (*run)(Direction, Bytes&, const std::string&, uint32_t);
};
// A false flag makes Drive treat the row as absent for that direction; Multicast and
// VideoDiagnosisRealProject are driven for packing only.
const Driver kDrivers[] = {
    {"Multicast", false, true, Multicast},
    {"StorageDevGroup", true, true, StorageDevGroup},
    {"RecordStoragePoint", true, true, RecordStoragePoint},
    {"CalibrateMatrix", true, true, CalibrateMatrix},
    {"RemoteStorageLimit", true, true, RemoteStorageLimit},
    {"FreeCombination", true, true, FreeCombination},
    {"VideoDiagnosisProfile", true, true, DiagnosisProfiles},
    {"VideoDiagnosisTask", true, true, DiagnosisTasks},
    {"VideoDiagnosisTask.x", true, true, DiagnosisTasks},
    {"VideoDiagnosisProject", true, true, DiagnosisProjects},
    {"VideoDiagnosisGlobal", true, true, DiagnosisGlobals},
    {"VideoDiagnosisRealProject", false, true, DiagnosisRealProjects},
};

}  // namespace

bool Drive(const std::string& name, Direction direction, const uint8_t* config, size_t configSize,
           const std::string& text, uint32_t outSize) {
  for (const Driver& d : kDrivers) {
    if (name != d.name || !(direction == Direction::Parse ? d.parse : d.pack)) continue;
    Bytes bytes(config, configSize);
    d.run(direction, bytes, text, outSize);
    return true;
  }
  // Reached for an unknown name and also for a known one in a direction its row does not allow; no
  // converter has run.
  return false;
}

}  // namespace fuzzcaller
