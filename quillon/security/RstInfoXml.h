// Reset-information XML files (root element "rstinfo"): the request written before the
// encrypted export and the imported answer with the codes per device serial number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "safefile/SFBoundedRead.h"
#include "security/RstInfoRecord.h"

// An answer lists at most 256 devices, some kilobytes: a file larger than
// this, or of more tags, is none and is refused before it is parsed.
constexpr size_t kMaxRstInfoBytes = 1u << 20;
constexpr size_t kMaxRstInfoTags = 50000;

class CRstInfoXml : public tinyxml2::XMLDocument {
public:
    // Loads the file when a path is given and it is a file within the bounds.
    explicit CRstInfoXml(const std::string& path);
    // Why the file was not loaded (TooLarge, NotRegular, ...); None once it was read.
    SF_SOFT_BASE::ReadFault LoadFault() const { return m_fault; }
    ~CRstInfoXml();

    // Writes a request document for the record; 0 when saved, -1 otherwise.
    int Write(const RSTINFO_RECORD& record, const std::string& path);
    // The same request document as text, for a caller that encrypts it before
    // anything reaches the disk.
    static std::string ToText(const RSTINFO_RECORD& record);
    // 1 when the loaded document has rstinfo/create, rstinfo/devicelist/device/code; else 0.
    int CheckFormat();
    // Adds serial number -> texts entries (the first entry of a number wins) and the
    // creation text; 1, or 0 when version, create or devicelist is missing.
    int Read(std::map<std::string, std::vector<std::string>>& codes, std::string& createTime);
    // The first node's element name as UTF-16, terminated within capacity; 0 or -1.
    int GetFirstElementName(char16_t* buf, int capacity);

private:
    std::string m_path;
    std::vector<std::string> m_texts;
    SF_SOFT_BASE::ReadFault m_fault = SF_SOFT_BASE::ReadFault::Missing;
};
