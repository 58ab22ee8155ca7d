// What the workbook's source files share: names and texts of the package's
// parts, XML and text helpers, the shared texts and the reading of sheet parts.
#pragma once

#include "spreadsheet/Spreadsheet.h"
#include "spreadsheet/XmlStream.h"

#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"

#include <tinyxml2.h>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spreadsheet {
namespace detail {


const char* const kRelDoc = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const kSheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

const char* const kNewContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";
const char* const kNewRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* const kNewWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets/></workbook>";
const char* const kNewWorkbookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rIdStyles\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";
const char* const kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";
const char* const kNewSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheetData/></worksheet>";

// Parts read into a document tree (workbook, relationships, content types,
// styles) cost about 200 bytes a tag: these bounds keep a tree in the tens of
// megabytes, far above what a real workbook lists.
const size_t kMaxTreeTags = 200000;
const size_t kMaxStyleTags = 500000;

// Part names are kept without a leading '/'.
inline std::string ResolveTarget(const std::string& base, const std::string& target)
{
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    std::string dir = base.substr(0, base.rfind('/') + 1);
    std::string path = dir + target;
    // fold "x/../"
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

inline std::string RelsOf(const std::string& part)
{
    size_t slash = part.rfind('/');
    std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

inline bool EndsWith(const char* text, const char* tail)
{
    if (!text)
        return false;
    size_t a = std::strlen(text), b = std::strlen(tail);
    return a >= b && std::strcmp(text + a - b, tail) == 0;
}

inline const char* LocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool IsNamed(const tinyxml2::XMLElement* e, const char* local)
{
    return std::strcmp(LocalName(e->Name()), local) == 0;
}

inline const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* e, const char* local)
{
    for (auto* c = e ? e->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (IsNamed(c, local))
            return c;
    return nullptr;
}

// The relationship id attribute, whatever prefix the file gave its namespace.
inline const char* RelId(const tinyxml2::XMLElement* e)
{
    for (auto* a = e->FirstAttribute(); a; a = a->Next())
        if (std::strcmp(LocalName(a->Name()), "id") == 0 && std::strchr(a->Name(), ':'))
            return a->Value();
    return nullptr;
}

// Texts in cells carry control characters as _xHHHH_; a literal "_x" that
// would read as one is written with its underscore escaped.
inline bool IsEscape(std::string_view s, size_t i)
{
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_')
        return false;
    for (size_t k = i + 2; k < i + 6; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(s[k])))
            return false;
    return true;
}

inline void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

inline unsigned EscapedUnit(const std::string& s, size_t i)
{
    return static_cast<unsigned>(std::strtoul(s.substr(i + 2, 4).c_str(), nullptr, 16));
}

inline std::string Unescape(std::string s)
{
    if (s.find("_x") == std::string::npos)
        return s;
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (IsEscape(s, i)) {
            const unsigned unit = EscapedUnit(s, i);
            if (unit >= 0xD800 && unit <= 0xDBFF && IsEscape(s, i + 7) && EscapedUnit(s, i + 7) >= 0xDC00 &&
                EscapedUnit(s, i + 7) <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (EscapedUnit(s, i + 7) - 0xDC00));
                i += 14;
            } else if (unit >= 0xD800 && unit <= 0xDFFF) {
                // Half a character is none: the text stays as written.
                out.append(s, i, 7);
                i += 7;
            } else {
                AppendUtf8(out, unit);
                i += 7;
            }
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Length of a valid UTF-8 sequence at p, 0 when it is not one.
inline size_t Utf8Length(const unsigned char* p, size_t left)
{
    unsigned char c = p[0];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || n > left)
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    if (n == 2 && c < 0xC2)
        return 0;
    // Overlong forms, surrogates and what lies past U+10FFFF are no characters.
    if (n == 3 && ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0)))
        return 0;
    if (n == 4 && ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90) || c > 0xF4))
        return 0;
    return n;
}

// Escaped cell text: XML specials, control characters, and bytes that are not
// UTF-8 (U+FFFD) so that every reader accepts the file.
inline void AppendCellText(std::string& out, std::string_view s)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = p[i];
        if (c == '&') { out += "&amp;"; ++i; continue; }
        if (c == '<') { out += "&lt;"; ++i; continue; }
        if (c == '>') { out += "&gt;"; ++i; continue; }
        if (c == '"') { out += "&quot;"; ++i; continue; }
        if (c == '_' && IsEscape(s, i)) { out += "_x005F_"; ++i; continue; }
        // A carriage return would be folded into the line feed by XML readers.
        if (c < 0x20 && c != '\t' && c != '\n') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "_x%04X_", c);
            out += buf;
            ++i;
            continue;
        }
        size_t n = Utf8Length(p + i, s.size() - i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        // U+FFFE and U+FFFF are no XML characters: escaped, they read back as they were.
        if (n == 3 && c == 0xEF && p[i + 1] == 0xBF && (p[i + 2] == 0xBE || p[i + 2] == 0xBF)) {
            out += p[i + 2] == 0xBE ? "_xFFFE_" : "_xFFFF_";
            i += 3;
            continue;
        }
        out.append(s.data() + i, n);
        i += n;
    }
}

inline bool ParseReference(const char* ref, int& row, int& column)
{
    int c = 0, r = 0;
    const char* p = ref;
    while (*p >= 'A' && *p <= 'Z') {
        c = c * 26 + (*p - 'A' + 1);
        if (c > 100000)
            return false;
        ++p;
    }
    if (p == ref || *p < '1' || *p > '9')
        return false;
    while (*p >= '0' && *p <= '9') {
        r = r * 10 + (*p - '0');
        if (r > 100000000)
            return false;
        ++p;
    }
    if (*p)
        return false;
    row = r;
    column = c;
    return true;
}

inline std::string Print(tinyxml2::XMLDocument& doc)
{
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc.Print(&printer);
    return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

inline std::string NumberText(double n)
{
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        return buf;
    }
    // The shortest form that reads back as the same number.
    char buf[40];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, n);
        if (std::strtod(buf, nullptr) == n)
            break;
    }
    return buf;
}


} // namespace detail

// Shared texts in one block: millions of short texts cost a few bytes each,
// not a string object each. Cells name them by number.
struct SharedTexts
{
    std::string bytes;
    std::vector<uint32_t> ends;
    // About what the texts still to come hold (Expect): the block is made
    // once at that size, not grown by doubling beside the part it is read
    // from, which cost some four times the texts at its peak.
    size_t expected = 0;

    size_t Count() const { return ends.size(); }
    // Nothing for a number past the table: a reader's check that missed it
    // then shows as a wrong text, not as a read outside the block.
    std::string_view At(size_t i) const
    {
        if (i >= ends.size())
            return std::string_view();
        const size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
    void Expect(size_t textBytes) { expected = textBytes; }
    bool Add(std::string text)
    {
        if (bytes.size() + text.size() > UINT32_MAX)
            return false;
        if (bytes.empty() && text.size() * 2 >= expected) {
            // A first large text is taken over, not copied.
            bytes = std::move(text);
        } else {
            if (expected > bytes.capacity() && expected <= UINT32_MAX)
                bytes.reserve(expected);
            bytes += text;
        }
        expected = 0;
        ends.push_back(static_cast<uint32_t>(bytes.size()));
        return true;
    }
    void Fit()
    {
        // A block made at about its size is kept: shrinking it copies it whole.
        if (bytes.capacity() - bytes.size() > bytes.size() / 8)
            bytes.shrink_to_fit();
        ends.shrink_to_fit();
    }
};

namespace detail {

enum class SheetReadResult { Ok, Damaged, TooLarge, BadReference };

SheetReadResult ReadSharedStrings(const std::string& bytes, const Limits& limits, size_t& cells, SharedTexts& out,
                                  std::string& why);

SheetReadResult ReadSheet(const std::string& bytes, const Limits& limits, const SharedTexts& texts, size_t& cells,
                          uint64_t& textBytes, Worksheet& ws, std::string& why);

std::string SpliceRows(const std::string& original, const std::string& rows, const std::string& columns = std::string());

} // namespace detail
} // namespace spreadsheet
