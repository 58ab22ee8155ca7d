#pragma once
// A CSV file written line by line as the device list file writes its fields
// (quoted, formulas defused); a failed write is remembered until Close.
#include <cstdio>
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

    // Replaces the file with one holding the header line.
    bool ReplaceWithHeader(const std::vector<std::string>& header);
    // Opens for appending (created when missing).
    bool OpenForAppend();
    bool WriteLine(const std::vector<std::string>& fields);
    // Flushes and closes the written file; false when it was not open or any write failed.
    bool Close();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    FILE* m_file = nullptr;
    bool m_failed = false;
};
