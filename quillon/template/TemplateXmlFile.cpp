/*
 * Turns template XML into settings records and back, and merges a template's encode settings into
 * a device's JSON reply. Loading bounds the size and the tag count before parsing, and a failure
 * leaves an empty document in which the readers find no root. The section readers and
 * WriteTemplateFile share the attribute lists in Fields, walked by a FieldReader or a FieldWriter,
 * so both directions use the same names. BuildEncodeConfigJson bypasses the records: it takes
 * attributes straight from the channel element, edits a parsed copy of the reply and writes the
 * caller's buffer last.
 */
#include "template/TemplateXmlFile.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <type_traits>

#include <json/json.h>

#include "safefile/SFSafeFile.h"
#include "base/SFStreamConvert.h"

using SF_SOFT_BASE::CSFStreamConvert;
using tinyxml2::XMLElement;

namespace {

std::string Narrow(const char16_t* name) { return name ? SF_SOFT_BASE::WideToUtf8(name) : std::string(); }

// Decimal as the C library scans it: leading blanks and a sign, trailing text
// ignored; false when no digit starts the text. Out-of-range values clamp.
bool ScanInt(const char* text, int32_t& value)
{
    // Attribute gives null for a missing attribute, so absent and non-numeric text end alike:
    // false with value untouched, which lets callers keep a default.
    if (!text) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text) return false;
    // strtoll stops at the 64-bit limits by itself, so "9999999999" and far longer digit runs both
    // end as 2147483647 instead of wrapping in the cast.
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    value = static_cast<int32_t>(v);
    return true;
}

// The field keeps what it held when the attribute is missing or not a number, so earlier values of
// a record act as its defaults.
void ReadInt(const XMLElement* e, const char* name, int32_t& field)
{
    int32_t v;
    if (ScanInt(e->Attribute(name), v)) field = v;
}

// Keeps the low eight bits of the scanned number instead of clamping to the byte range: "300" is
// stored as 44 and "-1" as 255.
void ReadByte(const XMLElement* e, const char* name, uint8_t& field)
{
    int32_t v;
    if (ScanInt(e->Attribute(name), v)) field = static_cast<uint8_t>(v & 0xff);
}

// The capacity includes the terminator: 20 units into a capacity of 16 copies 15 and puts the zero
// at index 15. The early return also keeps capacity - 1 from turning into a huge size_t when the
// capacity is 0.
void CopyWide(const std::u16string& text, char16_t* buffer, int capacity)
{
    if (!buffer || capacity <= 0) return;
    size_t n = text.size() < static_cast<size_t>(capacity - 1) ? text.size() : static_cast<size_t>(capacity - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = u'\0';
}

// A section's attributes are listed once (below); these two walk a list, one
// reading a channel element, the other writing it.
struct FieldReader {
    const XMLElement* e;
    // The field's type picks the overload. A non-const reference does not convert, so an int32_t
    // field cannot end up in the byte version or the reverse.
    void operator()(const char* name, int32_t& field) const { ReadInt(e, name, field); }
    void operator()(const char* name, uint8_t& field) const { ReadByte(e, name, field); }
    void operator()(const char* name, char (&field)[TEMPLATE_CODE_LEN]) const
    {
        if (const char* t = e->Attribute(name))
            CopyFixedUtf8(field, t);
    }
};

// Integer fields of both widths widen to int64_t, so a uint8_t is written as a number and not as a
// character. The element is borrowed from the document being built.
struct FieldWriter {
    XMLElement* e;
    void operator()(const char* name, int64_t value) const { e->SetAttribute(name, value); }
    void operator()(const char* name, const char (&text)[TEMPLATE_CODE_LEN]) const
    {
        e->SetAttribute(name, BoundedText(text, TEMPLATE_CODE_LEN - 1).c_str());
    }
};

// The attributes of each section's channel, in the order they are written. Info
// or const Info: the reader fills a record, the writer reads one.
template <class Io, class Info>
void Fields(const Io& io, Info& v)
{
    using Record = std::remove_const_t<Info>;
    if constexpr (std::is_same<Record, TEMPLATE_VIDEOCOLOR_INFO>::value) {
        io("ColorMode", v.ColorMode);
        io("Brightness", v.Brightness);
        io("Contrast", v.Contrast);
        io("Hue", v.Hue);
        io("Saturation", v.Saturation);
    } else if constexpr (std::is_same<Record, TEMPLATE_BLC_INFO>::value) {
        io("Backlight", v.Backlight);
        io("WideDynamicRange", v.WideDynamicRange);
        io("GlareInhibition", v.GlareInhibition);
    } else if constexpr (std::is_same<Record, TEMPLATE_DAYNIGHT_INFO>::value) {
        io("DayNight", v.DayNight);
    } else if constexpr (std::is_same<Record, TEMPLATE_FILEMANAGE_INFO>::value) {
        // The mode has to come first: when reading, the test below sees the value just loaded, or
        // the record's earlier one if the attribute is missing. In other modes the six time fields
        // keep what they held and are left out of a written file.
        io("FileManage", v.FileManage);
        // The time window only with the by-time mode.
        if (v.FileManage == TEMPLATE_FILEMANAGE_BYTIME) {
            io("StartTimeHour", v.StartTimeHour);
            io("StartTimeMinute", v.StartTimeMinute);
            io("StartTimeSecond", v.StartTimeSecond);
            io("EndTimeHour", v.EndTimeHour);
            io("EndTimeMinute", v.EndTimeMinute);
            io("EndTimeSecond", v.EndTimeSecond);
        }
    } else {
        // The last branch takes whatever is left over, so a record type without a branch of its
        // own stops the build here instead of being treated as encode settings.
        static_assert(std::is_same<Record, TEMPLATE_ENCODE_INFO>::value, "not a section's channel record");
        io("MStreamNType", v.MStreamNType);
        io("MStreamNFrameRate", v.MStreamNFrameRate);
        io("MStreamNBitRateControl", v.MStreamNBitRateControl);
        io("MStreamNImageQuality", v.MStreamNImageQuality);
        io("MStreamNBitRate", v.MStreamNBitRate);
        io("MStreamNCodeMode", v.MStreamNCodeMode);
        io("MStreamNHeight", v.MStreamNHeight);
        io("MStreamNWidth", v.MStreamNWidth);
        io("MVideoStandard", v.MVideoStandard);
        io("MAudioEnable", v.MAudioEnable);
        io("MAudioEncode", v.MAudioEncode);
        io("EStreamMEnable", v.EStreamMEnable);
        io("EStreamNType", v.EStreamNType);
        io("EStreamNFrameRate", v.EStreamNFrameRate);
        io("EStreamNBitRateControl", v.EStreamNBitRateControl);
        io("EStreamNImageQuality", v.EStreamNImageQuality);
        io("EStreamNBitRate", v.EStreamNBitRate);
        io("EStreamNCodeMode", v.EStreamNCodeMode);
        io("EStreamNHeight", v.EStreamNHeight);
        io("EStreamNWidth", v.EStreamNWidth);
        io("EVideoStandard", v.EVideoStandard);
        io("EAudioEnable", v.EAudioEnable);
        io("EAudioEncode", v.EAudioEncode);
    }
}

// Tells at compile time whether a record has a member id. Where Info::id names nothing, the
// specialization below drops out and this false version remains, so ReadChannel can serve both
// sorts of record.
template <class Info, class = void>
struct HasId : std::false_type {};
template <class Info>
struct HasId<Info, std::void_t<decltype(Info::id)>> : std::true_type {};

// A channel's id is read but never written from the record: every written channel is 1.
template <class Info>
int ReadChannel(const XMLElement* e, Info& info)
{
    // Only a missing element gives 0. An element with none of the attributes still gives 1 and
    // leaves the fields as they were, so the record must hold sensible values before the call.
    if (!e) return 0;
    const FieldReader io{e};
    if constexpr (HasId<Info>::value) io("id", info.id);
    Fields(io, info);
    return 1;
}

// A null profile means that the code names none, and the Profile already in the reply then stays.
struct Compression {
    std::string name;
    const char* profile;
};

// Splits a template's code into name and profile: "H.264B" becomes "H.264" with "Baseline", while
// a code not listed, such as "H.265", passes through with no profile.
Compression CompressionOf(const std::string& code)
{
    if (code == "H.264") return {"H.264", "Main"};
    if (code == "H.264B") return {"H.264", "Baseline"};
    if (code == "H.264H") return {"H.264", "High"};
    return {code, nullptr};
}

// Members are made objects where the reply lacks them; a member of another
// type is refused rather than replaced.
Json::Value* ObjectMember(Json::Value& parent, const char* name)
{
    // Indexing a non-const value inserts a null member when the name is absent; the next test
    // turns that, or a null the reply itself contained, into an object.
    Json::Value& v = parent[name];
    if (v.isNull()) v = Json::Value(Json::objectValue);
    return v.isObject() ? &v : nullptr;
}

// A missing or non-numeric attribute leaves the device's own value in place and does not count as
// a failure.
bool SetInt(const XMLElement* e, const char* attr, Json::Value& target, const char* member)
{
    int32_t v;
    if (ScanInt(e->Attribute(attr), v)) target[member] = v;
    return true;
}

// Video settings of one stream: compression, frame rate, bit-rate control,
// quality, bit rate and size, from the attributes with that stream's prefix.
bool ApplyVideo(const XMLElement* e, Json::Value& format, const char* codeAttr, const char* fps, const char* brc,
                const char* quality, const char* bitRate, const char* height, const char* width, bool takeCode)
{
    Json::Value* video = ObjectMember(format, "Video");
    if (!video) return false;
    const char* code = e->Attribute(codeAttr);
    // The main stream passes takeCode as false when the template has no stream type: rate, quality
    // and size are still applied, but the compression stays as the device reported it.
    if (takeCode && code) {
        Compression c = CompressionOf(code);
        (*video)["Compression"] = c.name;
        if (c.profile) (*video)["Profile"] = c.profile;
    }
    SetInt(e, fps, *video, "FPS");
    int32_t v;
    if (ScanInt(e->Attribute(brc), v)) (*video)["BitRateControl"] = v == 0 ? "CBR" : "VBR";
    SetInt(e, quality, *video, "Quality");
    SetInt(e, bitRate, *video, "BitRate");
    SetInt(e, height, *video, "Height");
    SetInt(e, width, *video, "Width");
    return true;
}

bool ApplyAudio(const XMLElement* e, Json::Value& format, const char* enable, const char* encode)
{
    int32_t v;
    // The enable flag sits on the format entry itself, the compression in its nested "Audio"
    // object. That object is created only when there is a compression to put in it.
    if (ScanInt(e->Attribute(enable), v)) format["AudioEnable"] = v != 0;
    const char* a = e->Attribute(encode);
    if (a && *a) {
        Json::Value* audio = ObjectMember(format, "Audio");
        if (!audio) return false;
        (*audio)["Compression"] = a;
    }
    return true;
}

// The format entry a stream index names; null when the list is missing or the
// index lies outside it (the device has no such format).
Json::Value* FormatEntry(Json::Value& table, const char* list, int32_t index)
{
    // Membership is tested first because indexing would add the missing list to the reply. The
    // sign is tested before the cast, which would turn -1 into a huge index. With three formats, 0
    // to 2 are accepted and 3 gives null.
    if (!table.isMember(list)) return nullptr;
    Json::Value& formats = table[list];
    if (!formats.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= formats.size()) return nullptr;
    Json::Value& entry = formats[static_cast<Json::ArrayIndex>(index)];
    return entry.isObject() ? &entry : nullptr;
}
} // namespace

namespace {
// A template's bytes within the bounds of one; the fault otherwise.
SF_SOFT_BASE::ReadFault ReadTemplateBytes(const std::string& path, std::string& text)
{
    if (path.empty()) return SF_SOFT_BASE::ReadFault::Missing;
    SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(path, kMaxTemplateBytes, text);
    // Tags are counted in the raw text, before a parser builds nodes for them. Text over the limit
    // is dropped and reported with the same fault as a file of too many bytes.
    if (fault == SF_SOFT_BASE::ReadFault::None && !SF_SOFT_BASE::TagsWithin(text, kMaxTemplateTags)) {
        text.clear();
        fault = SF_SOFT_BASE::ReadFault::TooLarge;
    }
    return fault;
}
}  // namespace

CTemplateXmlFile::CTemplateXmlFile(const std::string& path)
{
    std::string text;
    // The fault describes the reading alone: text that was read but does not parse leaves it at
    // None, with an empty document.
    m_fault = ReadTemplateBytes(path, text);
    // After these two faults m_path stays empty and ReadTemplateName writes nothing. After the
    // others the path is kept, so the name can still be read although the document is empty.
    if (m_fault == SF_SOFT_BASE::ReadFault::Missing || m_fault == SF_SOFT_BASE::ReadFault::Unreadable) return;
    m_path = path;
    // A file that does not parse reads as empty: a cut-off template is never
    // taken for a shorter one.
    if (m_fault != SF_SOFT_BASE::ReadFault::None || m_doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        m_doc.Clear();
}

CTemplateXmlFile::CTemplateXmlFile(const TemplateApplyData& data)
    : m_path(data.path), m_fault(SF_SOFT_BASE::ReadFault::None)
{
    // The parser works on its own copy of the text, so data need not outlive this object.
    if (m_doc.Parse(data.text.data(), data.text.size()) != tinyxml2::XML_SUCCESS) m_doc.Clear();
}

CTemplateXmlFile::~CTemplateXmlFile() = default;

// Nothing is parsed here: malformed text is still returned, and shows only as an empty document
// once a CTemplateXmlFile is built from it.
TemplateApplyDataPtr LoadTemplateApplyData(const std::string& path)
{
    auto data = std::make_shared<TemplateApplyData>();
    if (ReadTemplateBytes(path, data->text) != SF_SOFT_BASE::ReadFault::None) return nullptr;
    data->path = path;
    return data;
}

XMLElement* CTemplateXmlFile::Root()
{
    // Only the very first node can be the root: a declaration or comment ahead of the element
    // makes ToElement return null. WriteTemplateFile puts neither there.
    tinyxml2::XMLNode* first = m_doc.FirstChild();
    return first ? first->ToElement() : nullptr;
}

XMLElement* CTemplateXmlFile::Child(const char16_t* section, const char16_t* child)
{
    // Where names repeat, the first match is taken at both levels. The element returned belongs to
    // m_doc and lives no longer than it.
    XMLElement* root = Root();
    XMLElement* s = root ? root->FirstChildElement(Narrow(section).c_str()) : nullptr;
    return s ? s->FirstChildElement(Narrow(child).c_str()) : nullptr;
}

int CTemplateXmlFile::IsSectionEnabled(const char16_t* section)
{
    XMLElement* root = Root();
    XMLElement* s = root ? root->FirstChildElement(Narrow(section).c_str()) : nullptr;
    int32_t v = 0;
    if (!s || !ScanInt(s->Attribute("enable"), v)) return 0;
    return v;
}

int CTemplateXmlFile::ReadVideoColor(const char16_t* section, const char16_t* child, TEMPLATE_VIDEOCOLOR_INFO& info)
{
    return ReadChannel(Child(section, child), info);
}

int CTemplateXmlFile::ReadBLCMode(const char16_t* section, const char16_t* child, TEMPLATE_BLC_INFO& info)
{
    return ReadChannel(Child(section, child), info);
}

int CTemplateXmlFile::ReadDayNightMode(const char16_t* section, const char16_t* child, TEMPLATE_DAYNIGHT_INFO& info)
{
    return ReadChannel(Child(section, child), info);
}

int CTemplateXmlFile::ReadFileManage(const char16_t* section, const char16_t* child, TEMPLATE_FILEMANAGE_INFO& info)
{
    return ReadChannel(Child(section, child), info);
}

int CTemplateXmlFile::ReadEncode(const char16_t* section, const char16_t* child, TEMPLATE_ENCODE_INFO& info)
{
    return ReadChannel(Child(section, child), info);
}

int CTemplateXmlFile::ReadDeviceType(char16_t* buffer, int capacity)
{
    XMLElement* root = Root();
    if (!root) return -1;
    CopyWide(SF_SOFT_BASE::Utf8ToWide(root->Name()), buffer, capacity);
    return 0;
}

int CTemplateXmlFile::ReadTemplateName(char16_t* buffer, int capacity)
{
    // For "/t/day.xml" the name starts at 3, after the last slash, and ends at 6, where ".xml"
    // begins, which gives "day".
    size_t slash = m_path.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t end = m_path.rfind(".xml");
    if (end == std::string::npos) end = m_path.size();
    // Reached with an empty path, or when ".xml" occurs only in a folder name, as in "/a.xml/b";
    // the buffer is then left as it was.
    if (end <= start) return 0;
    CopyWide(SF_SOFT_BASE::Utf8ToWide(m_path.substr(start, end - start)), buffer, capacity);
    return 0;
}

int CTemplateXmlFile::ReadTemplateInfo(tagTEMPLATEINFO& info)
{
    // The parts are filled in turn, so a result of 0 can leave the record partly overwritten.
    ReadTemplateName(info.TemplateName, TEMPLATE_NAME_LEN);
    if (ReadDeviceType(info.DeviceType, TEMPLATE_KIND_LEN - 1) == -1) return 0;
    if (!ReadDayNightMode(u"DayNightMode", u"Channel", info.DayNightMode)) return 0;
    if (!ReadBLCMode(u"BLCMode", u"Channel", info.BLCMode)) return 0;
    if (!ReadVideoColor(u"VideoColor", u"Channel", info.VideoColor)) return 0;
    if (!ReadFileManage(u"FileManageMode", u"Channel", info.FileManageMode)) return 0;
    if (!ReadEncode(u"Encode", u"Channel", info.Encode)) return 0;
    return 1;
}

int CTemplateXmlFile::IsValidTemplate()
{
    // Names cut to 15 units cannot pass for a kind, as the kinds are far shorter. Past this test
    // the root is known to exist. Only the sections are looked for, not their "Channel" children,
    // so a reader can still return 0 for a valid template.
    char16_t kind[16] = {};
    if (ReadDeviceType(kind, 16) == -1 || !IsTemplateKind(kind)) return 0;
    XMLElement* root = Root();
    for (const char* s : {"VideoColor", "BLCMode", "DayNightMode", "Encode", "PcSyn"})
        if (!root->FirstChildElement(s)) return 0;
    return 1;
}

int CTemplateXmlFile::BuildEncodeConfigJson(const char16_t* section, const char16_t* child, char* buffer,
                                            size_t capacity, int skipDisabledSub)
{
    XMLElement* e = Child(section, child);
    if (!e || !buffer || capacity == 0) return 0;
    // The reply is read within its buffer, also when it fills it to the end.
    const size_t len = strnlen(buffer, capacity);

    Json::Value r;
    if (!SF_SOFT_BASE::ParseJsonObject(buffer, len, r)) return 0;
    // Only a successful reply with the device's format lists is written back.
    if (!SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(r, "result"), false)) return 0;
    // Each level is checked to be an object before it is indexed, as jsoncpp requires. The
    // references reach into r, so the edits below change the reply that is written out.
    if (!r.isMember("params") || !r["params"].isObject()) return 0;
    Json::Value& params = r["params"];
    if (!params.isMember("table") || !params["table"].isObject()) return 0;
    Json::Value& table = params["table"];

    int32_t mainType = 0;
    // Without a type the first main format is edited, and hasMainType then keeps its compression
    // unchanged.
    const bool hasMainType = ScanInt(e->Attribute("MStreamNType"), mainType);
    Json::Value* m = FormatEntry(table, "MainFormat", mainType);
    if (!m) return 0;
    if (!ApplyVideo(e, *m, "MStreamNCodeMode", "MStreamNFrameRate", "MStreamNBitRateControl",
                    "MStreamNImageQuality", "MStreamNBitRate", "MStreamNHeight", "MStreamNWidth", hasMainType) ||
        !ApplyAudio(e, *m, "MAudioEnable", "MAudioEncode"))
        return 0;

    int32_t subType = 0;
    // Without a numeric stream type the extra format is left alone entirely, including its enable
    // flag and audio.
    if (ScanInt(e->Attribute("EStreamNType"), subType)) {
        Json::Value* s = FormatEntry(table, "ExtraFormat", subType);
        if (!s) return 0;
        int32_t enable = 0;
        const bool hasEnable = ScanInt(e->Attribute("EStreamMEnable"), enable);
        if (hasEnable) (*s)["VideoEnable"] = enable != 0;
        // With skipDisabledSub set and "EStreamMEnable" at 0, VideoEnable becomes false and the
        // video settings stay as the device sent them; the audio settings are applied all the
        // same.
        if (!(skipDisabledSub && hasEnable && enable == 0) &&
            !ApplyVideo(e, *s, "EStreamNCodeMode", "EStreamNFrameRate", "EStreamNBitRateControl",
                        "EStreamNImageQuality", "EStreamNBitRate", "EStreamNHeight", "EStreamNWidth", true))
            return 0;
        if (!ApplyAudio(e, *s, "EAudioEnable", "EAudioEncode")) return 0;
    }

    Json::StreamWriterBuilder wb;
    wb["indentation"] = "";
    const std::string out = Json::writeString(wb, r);
    // An equal size is refused too, since the terminator needs a byte: a capacity of 10240 takes
    // at most 10239.
    if (out.size() >= capacity) return 0;  // a cut reply would no longer parse
    // Clearing the whole buffer supplies the terminator and removes the tail of a longer earlier
    // reply.
    std::memset(buffer, 0, capacity);
    std::memcpy(buffer, out.data(), out.size());
    return 1;
}

bool IsTemplateKind(const std::u16string& kind)
{
    return kind == u"IPC" || kind == u"NVR" || kind == u"DVR" || kind == u"SD";
}

namespace {
// Returns the "Channel" element, not the section, because the settings go there. Both belong to
// doc and must not be used after it is gone.
XMLElement* AddSection(tinyxml2::XMLDocument& doc, XMLElement* root, const char* name)
{
    XMLElement* s = doc.NewElement(name);
    s->SetAttribute("enable", 1);
    root->InsertEndChild(s);
    XMLElement* c = doc.NewElement("Channel");
    c->SetAttribute("id", 1);
    s->InsertEndChild(c);
    return c;
}
}  // namespace

TemplateSaveResult WriteTemplateFile(const std::string& path, const tagTEMPLATEINFO& info)
{
    std::u16string kind(info.DeviceType, std::char_traits<char16_t>::length(info.DeviceType) < TEMPLATE_KIND_LEN
                                             ? std::char_traits<char16_t>::length(info.DeviceType)
                                             : TEMPLATE_KIND_LEN - 1);
    if (!IsTemplateKind(kind)) return TEMPLATE_SAVE_BAD_KIND;
    const TEMPLATE_FILEMANAGE_INFO& fm = info.FileManageMode;
    // The window matters only in by-time mode, the one mode in which Fields writes the times.
    if (fm.FileManage == TEMPLATE_FILEMANAGE_BYTIME && !IsValidTemplateWindow(fm)) return TEMPLATE_SAVE_BAD_WINDOW;

    tinyxml2::XMLDocument doc;
    XMLElement* root = doc.NewElement(SF_SOFT_BASE::WideToUtf8(kind).c_str());
    doc.InsertEndChild(root);

    Fields(FieldWriter{AddSection(doc, root, "VideoColor")}, info.VideoColor);
    Fields(FieldWriter{AddSection(doc, root, "BLCMode")}, info.BLCMode);
    Fields(FieldWriter{AddSection(doc, root, "DayNightMode")}, info.DayNightMode);
    Fields(FieldWriter{AddSection(doc, root, "FileManageMode")}, fm);
    Fields(FieldWriter{AddSection(doc, root, "Encode")}, info.Encode);

    // This section carries no settings, but IsValidTemplate rejects a file without it.
    root->InsertEndChild(doc.NewElement("PcSyn"));

    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminator, which must not reach the file: 500 printed bytes are
    // reported as 501.
    const std::string text(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    return SF_SOFT_BASE::ReplaceFileContents(path, text) ? TEMPLATE_SAVE_OK : TEMPLATE_SAVE_FAILED;
}
