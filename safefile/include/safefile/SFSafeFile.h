// Replacing a user's file without ever losing it: the new contents go to a
// temporary file beside it, every write is checked, the data is synced to the
// disk and only then renamed over the old file. On any failure (full disk,
// file size limit, kill mid-write) the old file stays as it was and the
// temporary file is removed. A temporary file that a killed process left
// beside the target is removed by the next replace of that target (or by
// RemoveStaleTemporaries at start). Paths are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace SF_SOFT_BASE {

class CSFReplaceFile {
public:
    // path: the file to replace. A symbolic link is followed, so the file it
    // names is replaced and the link stays. mode: permissions of a new file
    // (before the umask); a replaced file keeps its own, and its owner and
    // group where the process may set them.
    explicit CSFReplaceFile(std::string path, unsigned mode = 0666);
    // Discards the temporary file unless Commit succeeded.
    ~CSFReplaceFile();
    CSFReplaceFile(const CSFReplaceFile &) = delete;
    CSFReplaceFile &operator=(const CSFReplaceFile &) = delete;

    // Creates the temporary file; false when it cannot, and so for a target
    // that is no regular file (EISDIR), whose owner has no write bit (EACCES)
    // or that this process may not write (access's errno).
    bool Open();
    // For a file another program makes (it refuses to write into one that
    // exists): reserves the temporary name and leaves nothing there. That
    // program writes TempPath(); Commit then syncs it and renames it over
    // the target, as for what Write wrote.
    bool OpenForOutsideWriter();
    // False once any write failed; later writes are refused.
    bool Write(const void *data, size_t size);
    bool Write(const std::string &text) { return Write(text.data(), text.size()); }
    // Writes at an offset of the temporary file (for writers that go back to
    // fill in a header); checked like Write.
    bool WriteAt(uint64_t offset, const void *data, size_t size);
    // Syncs, closes and renames over the target. False (old file kept) when
    // any write, the sync, the close or the rename failed.
    bool Commit();
    // Drops the temporary file; the old file stays.
    void Discard();

    // The errno of the first failure, 0 when none.
    int Error() const { return m_error; }
    const std::string &TempPath() const { return m_tempPath; }

private:
    bool Fail(int error);

    std::string m_target;
    std::string m_tempPath;
    unsigned m_mode;
    int m_fd = -1;
    int m_error = 0;
    uint64_t m_written = 0;
    uint64_t m_appendAt = 0; // where the next Write goes
    bool m_failed = false;
    bool m_outside = false; // another program writes the temporary file
    bool m_existed = false;
    unsigned m_oldMode = 0;
    unsigned m_oldUid = 0;
    unsigned m_oldGid = 0;
};

// The whole file in one go: Open, Write and Commit.
bool ReplaceFileContents(const std::string &path, const std::string &bytes, unsigned mode = 0666);

// Copies source over target through a replace (a move across file systems
// is this copy, then removing the source): target holds its old contents or
// the whole copy, never a part. stopped (may be empty) is asked between
// blocks; true ends the copy with the old file kept. errorOut (may be null)
// gets the errno of a failure.
bool CopyFileReplacing(const std::string &source, const std::string &target,
                       const std::function<bool()> &stopped = std::function<bool()>(), int *errorOut = nullptr);

// Removes the temporary files of replaces that a killed process left beside
// target (the target's name, ".quillon-tmp", the process id, "_", a number), or
// beside every file of a folder when target names a folder. Those of a
// process still running stay. Returns how many were removed.
size_t RemoveStaleTemporaries(const std::string &target);

// For tests: called at each step of every replace in this process, with the
// bytes written so far and the file being replaced; a test ends the process
// there to see what a kill at that point leaves. Null (the default) calls nothing.
enum class ReplaceStep { Written, BeforeSync, BeforeRename, Renamed };
typedef void (*ReplaceStepHook)(ReplaceStep step, uint64_t bytes, const std::string &target);
void SetReplaceStepHook(ReplaceStepHook hook);

} // namespace SF_SOFT_BASE
