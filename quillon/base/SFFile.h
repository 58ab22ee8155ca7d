// File wrapper owning one open file; paths are UTF-8.
#pragma once

#include <cstdint>

namespace SF_SOFT_BASE {

// Access, share, disposition and attribute values as the callers pass them.
constexpr uint32_t SF_GENERIC_READ = 0x80000000u;
constexpr uint32_t SF_GENERIC_WRITE = 0x40000000u;
constexpr uint32_t SF_FILE_SHARE_READ = 0x1u;
constexpr uint32_t SF_FILE_SHARE_WRITE = 0x2u;
constexpr uint32_t SF_CREATE_NEW = 1;
constexpr uint32_t SF_CREATE_ALWAYS = 2;
constexpr uint32_t SF_OPEN_EXISTING = 3;
constexpr uint32_t SF_OPEN_ALWAYS = 4;
constexpr uint32_t SF_TRUNCATE_EXISTING = 5;
constexpr uint32_t SF_FILE_ATTRIBUTE_NORMAL = 0x80u;

class CSFFile {
public:
    enum SeekOrigin { SF_SEEK_BEGIN = 0, SF_SEEK_CURRENT = 1, SF_SEEK_END = 2 };

    CSFFile();
    virtual ~CSFFile();

    CSFFile(const CSFFile &) = delete;
    CSFFile &operator=(const CSFFile &) = delete;

    // On failure returns false and keeps a file opened before; on success
    // closes that file and keeps the new one. Share mode and attributes
    // have no meaning here.
    bool Open(const char *path, uint32_t desiredAccess, uint32_t shareMode, uint32_t creationDisposition,
              uint32_t flagsAndAttributes);
    // Bytes read, 0 on failure or at the end.
    uint32_t Read(void *buffer, uint32_t count);
    // From the end the offset counts backwards: 8 puts the position 8 bytes
    // before the end. False when the file is not open or the position is
    // impossible.
    bool Seek(int64_t offset, int origin);
    // False, and a size of 0, when the size cannot be read.
    bool GetFileSize(int64_t *size);
    void Close();

    bool IsOpen() const;

private:
    struct Record {
        int32_t handle;
    };
    Record *m_record;
};

} // namespace SF_SOFT_BASE
