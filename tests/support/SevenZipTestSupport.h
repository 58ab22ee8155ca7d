// 7z archives and a 7z program for tests of what the program does with
// hostile or slow packages, made in a moment at test time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sevenziptest {

// One entry of a made archive: its declared size (0: an empty file).
struct DeclaredEntry {
    std::string name;
    uint64_t size = 0;
};

// The bytes of a 7z archive whose entries declare these sizes: each one is
// stored (Copy) over a few bytes only, so a member of 8 GB costs nothing. 7z
// lists it as declared; unpacking it fails.
std::string DeclaredArchive(const std::vector<DeclaredEntry>& entries);
// count empty files "f000000", "f000001", ...
std::vector<DeclaredEntry> EmptyEntries(size_t count);

// A gzip stream of `bytes` zero bytes (rounded up to whole MiB past the
// first; about a thousandth of that on disk) whose size trailer claims
// `claimed` bytes, written to path: 7z lists the
// claim, whatever the file's name, and unpacks the truth. Made by the real 7z
// (the caller links quillon_test_files); false when it could not be made.
bool ForgedGzip(const std::string& path, uint64_t bytes, uint32_t claimed);
// A 7z archive of files (paths; stored under their bare names, links as
// links) made by the real 7z; with a password its contents are encrypted, and
// with encryptHeaders its listing too.
bool Made7z(const std::string& path, const std::vector<std::string>& files, const std::string& password = "",
            bool encryptHeaders = false);

// A 7z program in folder that does what the real one does, except that the
// command `slow` ("x" or "a") writes its process id into pidFile and then
// sleeps for a minute without writing anything. Returns its path.
std::string SlowSevenZip(const std::string& folder, const std::string& pidFile, const std::string& slow = "x");

// Whether a process has ended (gone, or a zombie nobody waits for).
bool ProcessEnded(long pid);
// Waits up to timeoutMs for it to end; one that does not is ended then, so
// that no test leaves it behind. Whether it ended by itself.
bool EndsWithin(long pid, int timeoutMs = 10000);
// Reads a process id from a file once it is there; 0 after timeoutMs.
long WaitForPidFile(const std::string& path, int timeoutMs = 10000);
// Runs program in a child process, kills that with SIGKILL once the slow 7z
// it started wrote pidFile, and returns the 7z's process id (0: none came).
long KillProgramWhile7zRuns(const std::function<void()>& program, const std::string& pidFile);

} // namespace sevenziptest
