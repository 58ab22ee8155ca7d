#pragma once
// A CSV file written line by line as the device list file writes its fields
// (quoted, formulas defused), through a temporary file beside it: the file is
// replaced only by Close once every line is written, so a full disk or a kill
// keeps the old file whole. A failed write is remembered until Close.
#include "safefile/SFSafeFile.h"

#include <memory>
#include <string>
#include <vector>

class CCsvLineWriter
{
public:
    // path: UTF-8.
    explicit CCsvLineWriter(std::string path) : m_path(std::move(path)) {}
    virtual ~CCsvLineWriter();
    CCsvLineWriter(const CCsvLineWriter&) = delete;
    CCsvLineWriter& operator=(const CCsvLineWriter&) = delete;

    // Starts a new file holding the header line, after the UTF-8 byte order
    // mark when asked (as the device list file begins).
    bool ReplaceWithHeader(const std::vector<std::string>& header, bool byteOrderMark = false);
    // Starts from what the file holds (nothing when it is missing); false when
    // it cannot be read or is larger than kMaxAppendBytes.
    bool OpenForAppend();
    bool WriteLine(const std::vector<std::string>& fields);
    // Puts the written file in place; false when nothing was started or any
    // write failed (the old file then stays as it was).
    bool Close();
    const std::string& Path() const { return m_path; }
    // The errno of the first failure (0 while none, or when it gave none).
    int Error() const { return m_error; }

    static constexpr size_t kMaxAppendBytes = 64u << 20;

private:
    bool Start();

    std::string m_path;
    std::unique_ptr<SF_SOFT_BASE::CSFReplaceFile> m_out;
    bool m_failed = false;
    int m_error = 0;
};
