// A template file: XML whose root element names the device kind ("IPC", "DVR",
// "NVR", "SD") with the sections "VideoColor", "BLCMode", "DayNightMode",
// "FileManageMode", "Encode" (each with "enable" and one "Channel" child whose
// attributes hold the settings) and the empty "PcSyn". Paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>

#include <tinyxml2.h>

#include "safefile/SFBoundedRead.h"

#include "template/TemplateConfigRecords.h"
#include "template/TemplateInfo.h"

// Size of the buffer that carries a device's encode reply through BuildEncodeConfigJson.
constexpr size_t TEMPLATE_ENCODE_JSON_LEN = 10240;

// A template holds a few sections of settings, some kilobytes: a file larger
// than this, or of more tags, is none and is refused before it is parsed.
constexpr size_t kMaxTemplateBytes = 2u << 20;
constexpr size_t kMaxTemplateTags = 50000;

// Reads one template file; each user makes its own instance for each use.
class CTemplateXmlFile {
public:
    // Loads the file when it opens; a missing, unreadable, malformed or too
    // large file (or no file at all) leaves an empty document, for which every
    // reader fails.
    explicit CTemplateXmlFile(const std::string& path);
    // Parses the copy of a file a run took when it started.
    explicit CTemplateXmlFile(const TemplateApplyData& data);
    ~CTemplateXmlFile();
    CTemplateXmlFile(const CTemplateXmlFile&) = delete;
    CTemplateXmlFile& operator=(const CTemplateXmlFile&) = delete;

    // The section's "enable" value; 0 when the section or a numeric value is missing.
    int IsSectionEnabled(const char16_t* section);

    // 1 when the section's child exists (its attributes copied into the record's
    // fields of the same name), else 0 with the record untouched.
    int ReadVideoColor(const char16_t* section, const char16_t* child, TEMPLATE_VIDEOCOLOR_INFO& info);
    int ReadBLCMode(const char16_t* section, const char16_t* child, TEMPLATE_BLC_INFO& info);
    int ReadDayNightMode(const char16_t* section, const char16_t* child, TEMPLATE_DAYNIGHT_INFO& info);
    int ReadFileManage(const char16_t* section, const char16_t* child, TEMPLATE_FILEMANAGE_INFO& info);
    int ReadEncode(const char16_t* section, const char16_t* child, TEMPLATE_ENCODE_INFO& info);

    // The root element's name, cut to capacity - 1 and terminated; 0, or -1 with the
    // buffer untouched when there is no root element.
    int ReadDeviceType(char16_t* buffer, int capacity);
    // The file name between the last "/" and the last ".xml"; always 0.
    int ReadTemplateName(char16_t* buffer, int capacity);
    // Name, kind and the five sections; 0 at the first part that fails, else 1.
    int ReadTemplateInfo(tagTEMPLATEINFO& info);
    // 1 when the root is one of the four kinds with the sections the apply needs.
    int IsValidTemplate();
    // Why the file was not read: TooLarge for a file beyond the bounds,
    // NotRegular for a device, pipe or folder; None once it was read.
    SF_SOFT_BASE::ReadFault LoadFault() const { return m_fault; }

    // Applies the "Encode" settings to a device's "configManager.getConfig" reply
    // for "Encode" held terminated in buffer (capacity bytes). 1 with the changed
    // reply; 0 with the buffer untouched when the child is missing, the reply does
    // not parse, is not a successful reply with format lists, names a stream index
    // outside those lists, or would not fit.
    int BuildEncodeConfigJson(const char16_t* section, const char16_t* child, char* buffer, size_t capacity,
                              int skipDisabledSub);

private:
    tinyxml2::XMLElement* Root();
    tinyxml2::XMLElement* Child(const char16_t* section, const char16_t* child);

    tinyxml2::XMLDocument m_doc;
    std::string m_path;
    SF_SOFT_BASE::ReadFault m_fault = SF_SOFT_BASE::ReadFault::Missing;
};

// The four template kinds as text.
bool IsTemplateKind(const std::u16string& kind);

enum TemplateSaveResult { TEMPLATE_SAVE_OK = 0, TEMPLATE_SAVE_BAD_WINDOW = 1, TEMPLATE_SAVE_BAD_KIND = 2,
                          TEMPLATE_SAVE_FAILED = 3 };

// Writes the record as a template file (root element from its DeviceType, every
// section enabled, no XML declaration). The file is replaced through a temporary
// file, so an old file stays whole on any failure; an invalid by-time window or
// kind writes nothing.
TemplateSaveResult WriteTemplateFile(const std::string& path, const tagTEMPLATEINFO& info);

// The file's bytes, read once for a run; null when it cannot be read or is
// beyond the bounds of a template.
TemplateApplyDataPtr LoadTemplateApplyData(const std::string& path);

// The per-user folder that holds templates (created when missing), UTF-8, without
// a trailing "/"; empty when it cannot be made.
std::string TemplateFolder();
