// Faults a writer of a user's file must survive: a full disk and a kill at
// every step of its replace. Each runs the writer in a child process, so the
// kill and the file size limit touch nothing of the test program.
#pragma once

#include "safefile/SFSafeFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace writerfault {

// Where a child is killed: at a step of its replace, once `bytes` are written.
struct KillPoint
{
    SF_SOFT_BASE::ReplaceStep step;
    uint64_t bytes;
    std::string Name() const;
};

// The kill points of a replace that writes about `size` bytes: after its first
// write, halfway, before the sync, before the rename and after it.
std::vector<KillPoint> KillPoints(uint64_t size);

enum class Outcome { Finished, Failed, Killed, Crashed };

// Runs write in a child process killed with SIGKILL at `at` of the replace of
// path (of any file when path is empty); Killed when the kill came, Finished
// or Failed by write's result when it did not.
Outcome RunKilledAt(const KillPoint& at, const std::function<bool()>& write, const std::string& path = std::string());

// Runs write in a child process whose files cannot grow past `bytes`, as on
// a full disk (writes fail with EFBIG).
Outcome RunOnFullDisk(uint64_t bytes, const std::function<bool()>& write);

// The names in path's folder that begin with its name but are not it: what a
// replace of path left behind.
std::vector<std::string> Leftovers(const std::string& path);

// Checks a writer against both faults: `path` holds `before`; write() replaces
// it with what check() accepts. After every fault the file holds `before` or a
// whole new file, and the next write leaves no temporary file. `newSize` is
// about the size of the new file (for the kill points and the full disk).
void ExpectOldOrNew(const std::string& path, const std::string& before, uint64_t newSize,
                    const std::function<bool()>& write, const std::function<bool(const std::string&)>& check);

} // namespace writerfault
