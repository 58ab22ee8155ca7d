// Replacing a user's file without ever losing it: the new contents go to a
// temporary file beside it, every write is checked, the data is synced to the
// disk and only then renamed over the old file. On any failure (full disk,
// file size limit, kill mid-write) the old file stays as it was and the
// temporary file is removed. Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace SF_SOFT_BASE {

class CSFReplaceFile {
public:
    // path: the file to replace. A symbolic link is followed, so the file it
    // names is replaced and the link stays. mode: permissions of a new file
    // (before the umask); a replaced file keeps its own.
    explicit CSFReplaceFile(std::string path, unsigned mode = 0666);
    // Discards the temporary file unless Commit succeeded.
    ~CSFReplaceFile();
    CSFReplaceFile(const CSFReplaceFile &) = delete;
    CSFReplaceFile &operator=(const CSFReplaceFile &) = delete;

    // Creates the temporary file; false when it cannot.
    bool Open();
    // False once any write failed; later writes are refused.
    bool Write(const void *data, size_t size);
    bool Write(const std::string &text) { return Write(text.data(), text.size()); }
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
    bool m_failed = false;
};

// The whole file in one go: Open, Write and Commit.
bool ReplaceFileContents(const std::string &path, const std::string &bytes, unsigned mode = 0666);

} // namespace SF_SOFT_BASE
