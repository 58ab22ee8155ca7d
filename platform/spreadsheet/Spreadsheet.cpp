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

namespace {

const char* kRelDoc = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* kSheetContent = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

const char* kNewContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";
const char* kNewRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* kNewWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets/></workbook>";
const char* kNewWorkbookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rIdStyles\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";
const char* kNewStyles =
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
const char* kNewSheet =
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
std::string ResolveTarget(const std::string& base, const std::string& target)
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

std::string RelsOf(const std::string& part)
{
    size_t slash = part.rfind('/');
    std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

bool EndsWith(const char* text, const char* tail)
{
    if (!text)
        return false;
    size_t a = std::strlen(text), b = std::strlen(tail);
    return a >= b && std::strcmp(text + a - b, tail) == 0;
}

const char* LocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool IsNamed(const tinyxml2::XMLElement* e, const char* local)
{
    return std::strcmp(LocalName(e->Name()), local) == 0;
}

const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* e, const char* local)
{
    for (auto* c = e ? e->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (IsNamed(c, local))
            return c;
    return nullptr;
}

// The relationship id attribute, whatever prefix the file gave its namespace.
const char* RelId(const tinyxml2::XMLElement* e)
{
    for (auto* a = e->FirstAttribute(); a; a = a->Next())
        if (std::strcmp(LocalName(a->Name()), "id") == 0 && std::strchr(a->Name(), ':'))
            return a->Value();
    return nullptr;
}

// Texts in cells carry control characters as _xHHHH_; a literal "_x" that
// would read as one is written with its underscore escaped.
bool IsEscape(std::string_view s, size_t i)
{
    if (i + 7 > s.size() || s[i] != '_' || s[i + 1] != 'x' || s[i + 6] != '_')
        return false;
    for (size_t k = i + 2; k < i + 6; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(s[k])))
            return false;
    return true;
}

void AppendUtf8(std::string& out, unsigned cp)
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

unsigned EscapedUnit(const std::string& s, size_t i)
{
    return static_cast<unsigned>(std::strtoul(s.substr(i + 2, 4).c_str(), nullptr, 16));
}

std::string Unescape(std::string s)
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
size_t Utf8Length(const unsigned char* p, size_t left)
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
void AppendCellText(std::string& out, std::string_view s)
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

bool ParseReference(const char* ref, int& row, int& column)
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

std::string Print(tinyxml2::XMLDocument& doc)
{
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc.Print(&printer);
    return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

std::string NumberText(double n)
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

} // namespace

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

namespace {

// The zip writer's output: every byte goes through the checked writes of the
// replace, at the writer's own offsets (it goes back to fill in headers).
struct ZipSink
{
    SF_SOFT_BASE::CSFReplaceFile* file;
    uint64_t pos = 0;
    uint64_t end = 0;
    bool failed = false;
};

void FillZipSink(zlib_filefunc64_def& io, ZipSink* sink)
{
    io.zopen64_file = [](voidpf opaque, const void*, int) -> voidpf { return opaque; };
    io.zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; };
    io.zwrite_file = [](voidpf, voidpf stream, const void* buf, uLong size) -> uLong {
        auto* s = static_cast<ZipSink*>(stream);
        if (s->failed || !s->file->WriteAt(s->pos, buf, size)) {
            s->failed = true;
            return 0;
        }
        s->pos += size;
        s->end = std::max(s->end, s->pos);
        return size;
    };
    io.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return static_cast<ZipSink*>(stream)->pos; };
    io.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
        auto* s = static_cast<ZipSink*>(stream);
        if (origin == ZLIB_FILEFUNC_SEEK_SET)
            s->pos = offset;
        else if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            s->pos += offset;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            s->pos = s->end + offset;
        else
            return -1;
        return 0;
    };
    io.zclose_file = [](voidpf, voidpf) -> int { return 0; };
    io.zerror_file = [](voidpf, voidpf stream) -> int { return static_cast<ZipSink*>(stream)->failed ? 1 : 0; };
    io.opaque = sink;
}

enum class SheetReadResult { Ok, Damaged, TooLarge, BadReference };

// The leading integer of an attribute as the tree reader took it; fallback
// when there is none.
int LeadingInt(const std::string* text, int fallback)
{
    if (!text)
        return fallback;
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text->c_str(), &end, 10);
    if (end == text->c_str())
        return fallback;
    if (errno == ERANGE || n > INT32_MAX || n < INT32_MIN)
        return n < 0 ? INT32_MIN : INT32_MAX;
    return static_cast<int>(n);
}

// Collects the text of an inline or shared text: its own <t>, then the <t>
// of each run, as a spreadsheet program shows them. Fed with the items below
// the element ("is" or "si") at depth `base`.
class RichText
{
public:
    void Reset(size_t base)
    {
        m_base = base;
        m_plain.clear();
        m_runs.clear();
        m_sawPlain = false;
        m_inRun = false;
        m_sawRunText = false;
        m_capture = nullptr;
    }
    void Start(const xml::Stream& in)
    {
        const size_t d = in.Depth();
        if (d == m_base + 1 && in.Is("t") && !m_sawPlain) {
            m_sawPlain = true;
            m_capture = &m_plain;
            m_captureDepth = d;
        } else if (d == m_base + 1 && in.Is("r")) {
            m_inRun = true;
            m_sawRunText = false;
        } else if (d == m_base + 2 && m_inRun && in.Is("t") && !m_sawRunText) {
            m_sawRunText = true;
            m_capture = &m_runs;
            m_captureDepth = d;
        }
    }
    void Text(const xml::Stream& in)
    {
        if (m_capture && in.Depth() == m_captureDepth) {
            if (m_capture->empty())
                *m_capture = in.Content();
            else
                *m_capture += in.Content();
        }
    }
    void End(const xml::Stream& in)
    {
        const size_t d = in.Depth();
        if (m_capture && d + 1 == m_captureDepth)
            m_capture = nullptr;
        if (m_inRun && d == m_base)
            m_inRun = false;
    }
    // Taken once: a large text is moved out, not copied.
    std::string Take()
    {
        if (m_runs.empty())
            return std::move(m_plain);
        return m_plain + m_runs;
    }

private:
    size_t m_base = 0;
    size_t m_captureDepth = 0;
    std::string m_plain;
    std::string m_runs;
    std::string* m_capture = nullptr;
    bool m_sawPlain = false;
    bool m_inRun = false;
    bool m_sawRunText = false;
};

// Runs item(kind, stream) on every item of a part until it returns other
// than Ok; a part that does not parse is Damaged with the reason in why.
template <class Item>
SheetReadResult Walk(const std::string& bytes, std::string& why, Item item)
{
    xml::Stream in(bytes.data(), bytes.size());
    for (;;) {
        const xml::Stream::Kind kind = in.Next();
        if (kind == xml::Stream::Done)
            return SheetReadResult::Ok;
        if (kind == xml::Stream::Error) {
            why = in.ErrorText();
            return SheetReadResult::Damaged;
        }
        const SheetReadResult r = item(kind, in);
        if (r != SheetReadResult::Ok)
            return r;
    }
}

// At most the text a part holds, about: its bytes outside tags (a character
// section or comment holding "<" makes it less; it only sizes a block).
size_t BytesOutsideTags(const std::string& bytes)
{
    size_t outside = 0;
    for (size_t at = 0; at < bytes.size();) {
        const size_t open = bytes.find('<', at);
        if (open == std::string::npos)
            return outside + bytes.size() - at;
        outside += open - at;
        const size_t close = bytes.find('>', open);
        if (close == std::string::npos)
            break;
        at = close + 1;
    }
    return outside;
}

SheetReadResult ReadSharedStrings(const std::string& bytes, const Limits& limits, size_t& cells, SharedTexts& out,
                                  std::string& why)
{
    out.Expect(out.bytes.size() + BytesOutsideTags(bytes));
    RichText text;
    bool inItem = false;
    return Walk(bytes, why, [&](xml::Stream::Kind kind, const xml::Stream& in) {
        if (kind == xml::Stream::Start) {
            if (in.Depth() == 2 && in.Is("si")) {
                if (++cells > limits.maxCells)
                    return SheetReadResult::TooLarge;
                inItem = true;
                text.Reset(2);
            } else if (inItem) {
                text.Start(in);
            }
        } else if (kind == xml::Stream::Text) {
            if (inItem)
                text.Text(in);
        } else if (inItem) {
            text.End(in);
            if (in.Depth() == 1) {
                inItem = false;
                if (!out.Add(Unescape(text.Take())))
                    return SheetReadResult::TooLarge;
            }
        }
        return SheetReadResult::Ok;
    });
}

} // namespace

// Reads a sheet part item by item into its cells (a friend of Worksheet).
struct SheetReader
{
    using Slot = Worksheet::Slot;

    static SheetReadResult Read(const std::string& bytes, const Limits& limits, const SharedTexts& texts,
                                size_t& cells, uint64_t& textBytes, Worksheet& ws, std::string& why)
    {
        bool inData = false, dataSeen = false, inRow = false, inCell = false, inInline = false, inColumns = false;
        int row = 0, nextRow = 1, nextCol = 1, column = 0;
        std::vector<Slot> rowCells; // of the row being read
        Slot cell;
        std::string style, type, value, formula, attribute;
        bool sawValue = false, sawFormula = false, sawInline = false;
        std::string* capture = nullptr;
        RichText inlineText;
        auto tooLarge = [&](const char* what) {
            why = what;
            return SheetReadResult::TooLarge;
        };
        const SheetReadResult result = Walk(bytes, why, [&](xml::Stream::Kind kind, const xml::Stream& in) {
            const size_t depth = in.Depth();
            if (kind == xml::Stream::Start) {
                if (!inData) {
                    if (depth == 2 && !dataSeen && in.Is("sheetData"))
                        inData = dataSeen = true;
                    else if (depth == 2 && in.Is("cols"))
                        inColumns = true;
                    else if (depth == 3 && inColumns && in.Is("col"))
                        ReadColumns(in, ws);
                } else if (depth == 3) {
                    if (!in.Is("row"))
                        return SheetReadResult::Ok;
                    row = in.Attribute("r", attribute) ? LeadingInt(&attribute, nextRow) : nextRow;
                    if (row < 1 || row > limits.maxRow)
                        return tooLarge("has a sheet too large to be opened safely.");
                    nextRow = row + 1;
                    nextCol = 1;
                    inRow = true;
                    rowCells.clear();
                    std::string attrs;
                    for (size_t i = 0; i < in.AttributeCount(); ++i) {
                        const std::string_view name = in.AttributeName(i);
                        if (name == "r" || name == "spans")
                            continue;
                        std::string v;
                        AppendCellText(v, in.AttributeValue(i));
                        attrs += " " + std::string(name) + "=\"" + v + "\"";
                    }
                    if (!attrs.empty())
                        ws.m_rowAttributes[row] = attrs;
                } else if (depth == 4 && inRow) {
                    if (!in.Is("c"))
                        return SheetReadResult::Ok;
                    int cr = row;
                    column = nextCol;
                    if (in.Attribute("r", attribute))
                        if (!ParseReference(attribute.c_str(), cr, column) || cr != row) {
                            why = "has a bad cell reference.";
                            return SheetReadResult::BadReference;
                        }
                    if (column < 1 || column > limits.maxColumn)
                        return tooLarge("has a sheet too large to be opened safely.");
                    nextCol = column + 1;
                    if (++cells > limits.maxCells)
                        return tooLarge("holds more cells than can be opened safely.");
                    inCell = true;
                    cell = Slot();
                    cell.column = column;
                    style.clear();
                    in.Attribute("s", style);
                    if (!in.Attribute("t", type))
                        type = "n";
                    value.clear();
                    formula.clear();
                    sawValue = sawFormula = sawInline = false;
                } else if (depth == 5 && inCell) {
                    if (in.Is("f") && !sawFormula) {
                        sawFormula = true;
                        capture = &formula;
                    } else if (in.Is("v") && !sawValue) {
                        sawValue = true;
                        capture = &value;
                    } else if (in.Is("is") && !sawInline) {
                        sawInline = inInline = true;
                        inlineText.Reset(5);
                    }
                } else if (inInline) {
                    inlineText.Start(in);
                }
            } else if (kind == xml::Stream::Text) {
                if (capture && depth == 5)
                    *capture += in.Content();
                else if (inInline)
                    inlineText.Text(in);
            } else {
                if (inInline)
                    inlineText.End(in);
                if (depth == 4) {
                    capture = nullptr;
                    inInline = false;
                } else if (depth == 3 && inCell) {
                    inCell = false;
                    const SheetReadResult r =
                        Finish(type, value, formula, sawInline, inlineText, texts, limits, textBytes, cell, ws, why);
                    if (r != SheetReadResult::Ok)
                        return r;
                    cell.style = ws.StyleIndex(style);
                    if (Worksheet::HoldsValue(cell) || cell.style || cell.formula)
                        rowCells.push_back(cell);
                } else if (depth == 2 && inRow) {
                    inRow = false;
                    Store(ws, row, rowCells);
                } else if (depth == 1) {
                    inData = inColumns = false;
                }
            }
            return SheetReadResult::Ok;
        });
        ws.m_texts.shrink_to_fit();
        return result;
    }

    // One run of the column list. The runs of a sound file come in order
    // and do not overlap; a run that breaks this, or whose numbers are no
    // columns, is left out (as a spreadsheet program mends such a file).
    static void ReadColumns(const xml::Stream& in, Worksheet& ws)
    {
        std::string text;
        auto number = [&](const char* name, int& value) {
            if (!in.Attribute(name, text))
                return false;
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end || errno == ERANGE || n < 0 || n > INT32_MAX)
                return false;
            value = static_cast<int>(n);
            return true;
        };
        auto flag = [&](const char* name) { return in.Attribute(name, text) && (text == "1" || text == "true"); };
        int first = 0, last = 0;
        if (!number("min", first) || !number("max", last) || first < 1 || first > last || !ws.Valid(1, last))
            return;
        if (!ws.m_columns.empty() && ws.m_columns.rbegin()->second.last >= first)
            return;
        Worksheet::Columns run;
        run.last = last;
        if (in.Attribute("style", text) && !number("style", run.style))
            return;
        if (in.Attribute("width", text)) {
            char* end = nullptr;
            const double width = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end || !(width >= 0 && width <= 255))
                return;
            run.width = width;
        }
        run.customWidth = flag("customWidth");
        run.bestFit = flag("bestFit");
        for (size_t i = 0; i < in.AttributeCount(); ++i) {
            const std::string_view name = in.AttributeName(i);
            if (name == "min" || name == "max" || name == "style" || name == "width" || name == "customWidth" ||
                name == "bestFit")
                continue;
            run.others += " " + std::string(name) + "=\"";
            AppendCellText(run.others, in.AttributeValue(i));
            run.others += "\"";
        }
        ws.m_columns.emplace(first, std::move(run));
    }

    // A row's cells into the sheet, by column; of a column named twice the
    // later cell counts, as a spreadsheet program reads it.
    static void Store(Worksheet& ws, int row, std::vector<Slot>& cells)
    {
        if (cells.empty())
            return;
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Slot& a, const Slot& b) { return a.column < b.column; });
        auto found = ws.m_rows.find(row);
        if (found == ws.m_rows.end()) {
            Worksheet::Row& stored = ws.m_rows.emplace_hint(ws.m_rows.end(), row, Worksheet::Row())->second;
            stored.reserve(cells.size());
            for (const Slot& c : cells) {
                if (!stored.empty() && stored.back().column == c.column)
                    stored.back() = c;
                else
                    stored.push_back(c);
            }
            stored.shrink_to_fit();
            return;
        }
        // A row given twice: its cells join the row.
        for (const Slot& c : cells) {
            auto at = std::lower_bound(found->second.begin(), found->second.end(), c.column,
                                       [](const Slot& s, int column) { return s.column < column; });
            if (at != found->second.end() && at->column == c.column)
                *at = c;
            else
                found->second.insert(at, c);
        }
    }

    // The cell's value by its type, as the file gives it.
    static SheetReadResult Finish(const std::string& type, const std::string& value, const std::string& formula,
                                  bool sawInline, RichText& inlineText, const SharedTexts& texts, const Limits& limits,
                                  uint64_t& textBytes, Slot& cell, Worksheet& ws, std::string& why)
    {
        if (!formula.empty()) {
            ws.m_formulas.push_back(formula);
            cell.formula = static_cast<uint32_t>(ws.m_formulas.size());
        }
        const bool hasValue = !value.empty();
        if (type == "s") {
            if (hasValue) {
                char* end = nullptr;
                errno = 0;
                const unsigned long idx = std::strtoul(value.c_str(), &end, 10);
                if (*end || errno == ERANGE || idx >= texts.Count()) {
                    why = "refers to a missing text.";
                    return SheetReadResult::BadReference;
                }
                cell.type = static_cast<uint8_t>(CellType::Text);
                cell.shared = true;
                cell.at = idx;
                cell.length = static_cast<uint32_t>(texts.At(idx).size());
            }
        } else if (type == "inlineStr") {
            ws.PutText(cell, sawInline ? Unescape(inlineText.Take()) : std::string());
        } else if (type == "str" || type == "e") {
            if (hasValue)
                ws.PutText(cell, Unescape(value));
        } else if (type == "b") {
            if (hasValue) {
                cell.type = static_cast<uint8_t>(CellType::Bool);
                cell.boolean = value != "0";
            }
        } else if (hasValue) {
            char* end = nullptr;
            const double d = std::strtod(value.c_str(), &end);
            if (*end || !std::isfinite(d)) {
                ws.PutText(cell, value);
            } else {
                cell.type = static_cast<uint8_t>(CellType::Number);
                std::memcpy(&cell.at, &d, sizeof d);
            }
        }
        // A shared text counts for every cell that names it: a reader copies it for each.
        textBytes += cell.type == static_cast<uint8_t>(CellType::Text) ? cell.length : 0;
        if (textBytes > limits.maxTextBytes) {
            why = "has cells whose texts come to more than can be opened safely.";
            return SheetReadResult::TooLarge;
        }
        return SheetReadResult::Ok;
    }
};

namespace {

SheetReadResult ReadSheet(const std::string& bytes, const Limits& limits, const SharedTexts& texts, size_t& cells,
                          uint64_t& textBytes, Worksheet& ws, std::string& why)
{
    return SheetReader::Read(bytes, limits, texts, cells, textBytes, ws, why);
}

// A sheet part with its rows replaced: the dimension goes (it would be stale;
// readers compute it when it is absent) and the sheet data holds `rows`; a
// column list given replaces the part's own. Everything else stays byte for
// byte. Empty when the part does not parse.
std::string SpliceRows(const std::string& original, const std::string& rows, const std::string& columns = std::string())
{
    xml::Stream in(original.data(), original.size());
    std::vector<std::pair<size_t, size_t>> drop; // dimension elements, and column lists replaced
    size_t dimensionBegin = 0, dataBegin = 0, dataTagEnd = 0, dataEnd = 0, rootEnd = 0, rootBegin = 0, rootTagEnd = 0;
    bool inDimension = false, inData = false, dataSeen = false, selfClosed = false, rootSelfClosed = false;
    std::string dataName, rootName;
    for (;;) {
        const xml::Stream::Kind kind = in.Next();
        if (kind == xml::Stream::Error)
            return std::string();
        if (kind == xml::Stream::Done)
            break;
        if (kind == xml::Stream::Start && in.Depth() == 1) {
            rootBegin = in.Begin();
            rootTagEnd = in.Finish();
            rootSelfClosed = in.SelfClosing();
            rootName = std::string(in.Name());
        } else if (kind == xml::Stream::Start && in.Depth() == 2) {
            if (in.Is("dimension") || (in.Is("cols") && !columns.empty())) {
                inDimension = true;
                dimensionBegin = in.Begin();
            } else if (in.Is("sheetData") && !dataSeen) {
                inData = dataSeen = true;
                dataBegin = in.Begin();
                dataTagEnd = in.Finish();
                selfClosed = in.SelfClosing();
                dataName = std::string(in.Name());
            }
        } else if (kind == xml::Stream::End && in.Depth() == 1) {
            if (inDimension) {
                drop.push_back({dimensionBegin, in.Finish()});
                inDimension = false;
            } else if (inData) {
                dataEnd = in.Finish();
                inData = false;
            }
        } else if (kind == xml::Stream::End && in.Depth() == 0) {
            rootEnd = in.Begin();
        }
    }
    // "<tag .../>" (or "<tag/>") opened as "<tag ...>".
    auto opened = [&original](size_t begin, size_t end) {
        std::string open = original.substr(begin, end - begin);
        open.resize(open.size() - 2);
        while (!open.empty() && (open.back() == ' ' || open.back() == '\t' || open.back() == '\n' ||
                                 open.back() == '\r'))
            open.pop_back();
        return open + '>';
    };
    if (rootSelfClosed) {
        // An empty sheet: its columns and rows go inside the root, not after it.
        return original.substr(0, rootBegin) + opened(rootBegin, rootTagEnd) + columns + "<sheetData>" + rows +
               "</sheetData></" + rootName + ">" + original.substr(rootTagEnd);
    }
    std::string data;
    size_t dataAt = rootEnd, dataUntil = rootEnd;
    if (dataSeen) {
        const std::string open =
            selfClosed ? opened(dataBegin, dataTagEnd) : original.substr(dataBegin, dataTagEnd - dataBegin);
        data = open + rows + "</" + dataName + ">";
        dataAt = dataBegin;
        dataUntil = dataEnd;
    } else {
        data = "<sheetData>" + rows + "</sheetData>";
    }
    drop.push_back({dataAt, dataUntil});
    std::sort(drop.begin(), drop.end());
    std::string out;
    out.reserve(original.size() + rows.size());
    size_t at = 0;
    for (const auto& d : drop) {
        out.append(original, at, d.first - at);
        if (d.first == dataAt && d.second == dataUntil)
            out += columns + data;
        at = d.second;
    }
    out.append(original, at, std::string::npos);
    return out;
}

} // namespace

// ---- values ---------------------------------------------------------------

CellValue CellValue::Text(std::string t)
{
    CellValue v;
    v.type = CellType::Text;
    v.text = std::move(t);
    return v;
}

CellValue CellValue::Number(double n)
{
    CellValue v;
    v.type = CellType::Number;
    v.number = n;
    return v;
}

CellValue CellValue::Bool(bool b)
{
    CellValue v;
    v.type = CellType::Bool;
    v.boolean = b;
    return v;
}

std::string CellValue::ToString() const
{
    switch (type) {
    case CellType::Text: return text;
    case CellType::Number: return NumberText(number);
    case CellType::Bool: return boolean ? "true" : "false";
    default: return std::string();
    }
}

bool CellValue::operator==(const CellValue& o) const
{
    if (type != o.type)
        return false;
    switch (type) {
    case CellType::Text: return text == o.text;
    case CellType::Number: return number == o.number;
    case CellType::Bool: return boolean == o.boolean;
    default: return true;
    }
}

std::string ColumnName(int column)
{
    std::string s;
    while (column > 0) {
        int r = (column - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

int ColumnNumber(const std::string& letters)
{
    int row = 0, column = 0;
    return ParseReference((letters + "1").c_str(), row, column) ? column : 0;
}

// ---- sheets ---------------------------------------------------------------

bool Worksheet::Valid(int row, int column) const
{
    return row >= 1 && column >= 1 && row <= 1048576 && column <= 16384;
}

namespace {

template <class Cells>
auto ColumnIn(Cells& cells, int column)
{
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const auto& slot, int c) { return slot.column < c; });
}

} // namespace

Worksheet::Slot& Worksheet::At(int row, int column)
{
    m_dirty = true;
    Row& cells = m_rows[row];
    auto at = ColumnIn(cells, column);
    if (at == cells.end() || at->column != column) {
        Slot slot;
        slot.column = column;
        at = cells.insert(at, slot);
    }
    return *at;
}

const Worksheet::Slot* Worksheet::Find(int row, int column) const
{
    auto r = m_rows.find(row);
    if (r == m_rows.end())
        return nullptr;
    auto at = ColumnIn(r->second, column);
    return at == r->second.end() || at->column != column ? nullptr : &*at;
}

std::string_view Worksheet::TextOf(const Slot& slot) const
{
    if (slot.type != static_cast<uint8_t>(CellType::Text))
        return std::string_view();
    if (slot.shared)
        return m_shared && slot.at < m_shared->Count() ? m_shared->At(slot.at) : std::string_view();
    return std::string_view(m_texts).substr(slot.at, slot.length);
}

CellValue Worksheet::ValueOf(const Slot& slot) const
{
    switch (static_cast<CellType>(slot.type)) {
    case CellType::Text:
        return CellValue::Text(std::string(TextOf(slot)));
    case CellType::Number: {
        double d;
        std::memcpy(&d, &slot.at, sizeof d);
        return CellValue::Number(d);
    }
    case CellType::Bool:
        return CellValue::Bool(slot.boolean);
    default:
        return CellValue();
    }
}

void Worksheet::PutText(Slot& slot, std::string_view text)
{
    slot.type = static_cast<uint8_t>(CellType::Text);
    slot.shared = false;
    slot.at = m_texts.size();
    slot.length = static_cast<uint32_t>(text.size());
    m_texts.append(text.data(), text.size());
}

void Worksheet::Release(Slot& slot)
{
    if (slot.type == static_cast<uint8_t>(CellType::Text) && !slot.shared)
        m_textGarbage += slot.length;
    if (slot.formula)
        std::string().swap(m_formulas[slot.formula - 1]);
    const int column = slot.column;
    const uint32_t style = slot.style;
    slot = Slot();
    slot.column = column;
    slot.style = style;
}

void Worksheet::Assign(Slot& slot, const CellValue& value)
{
    Release(slot);
    switch (value.type) {
    case CellType::Text:
        PutText(slot, value.text);
        break;
    case CellType::Number:
        slot.type = static_cast<uint8_t>(CellType::Number);
        std::memcpy(&slot.at, &value.number, sizeof value.number);
        break;
    case CellType::Bool:
        slot.type = static_cast<uint8_t>(CellType::Bool);
        slot.boolean = value.boolean;
        break;
    default:
        break;
    }
    // Texts written over and over (a result column during a run) leave their
    // old bytes behind: the block is packed again once they are most of it.
    if (m_textGarbage > 4096 && m_textGarbage * 2 > m_texts.size()) {
        std::string packed;
        packed.reserve(m_texts.size() - m_textGarbage);
        for (auto& r : m_rows)
            for (Slot& s : r.second)
                if (s.type == static_cast<uint8_t>(CellType::Text) && !s.shared) {
                    const size_t at = packed.size();
                    packed.append(m_texts, s.at, s.length);
                    s.at = at;
                }
        m_texts.swap(packed);
        m_textGarbage = 0;
    }
}

uint32_t Worksheet::StyleIndex(const std::string& style)
{
    if (style.empty())
        return 0;
    auto found = m_styleIndex.find(style);
    if (found != m_styleIndex.end())
        return found->second;
    m_styles.push_back(style);
    const uint32_t index = static_cast<uint32_t>(m_styles.size());
    m_styleIndex.emplace(style, index);
    return index;
}

const std::string& Worksheet::StyleText(const Slot& slot) const
{
    static const std::string none;
    return slot.style ? m_styles[slot.style - 1] : none;
}

const std::string& Worksheet::FormulaText(const Slot& slot) const
{
    static const std::string none;
    return slot.formula ? m_formulas[slot.formula - 1] : none;
}

bool Worksheet::FormulaWithoutValue(int row, int column) const
{
    const Slot* slot = Find(row, column);
    return slot && slot->formula && !HoldsValue(*slot);
}

bool Worksheet::IsDateNumber(int row, int column) const
{
    const Slot* slot = Find(row, column);
    if (!slot || slot->type != static_cast<uint8_t>(CellType::Number) || !slot->style || !m_book)
        return false;
    const std::string& style = StyleText(*slot);
    char* end = nullptr;
    const long n = std::strtol(style.c_str(), &end, 10);
    return end != style.c_str() && *end == 0 && n >= 0 && n < 65536 && m_book->IsDateStyle(static_cast<int>(n));
}

void Worksheet::SetStyle(int row, int column, int style)
{
    if (Valid(row, column) && style >= 0)
        At(row, column).style = StyleIndex(std::to_string(style));
}

void Worksheet::SplitColumnsAt(int column)
{
    auto at = m_columns.upper_bound(column);
    if (at == m_columns.begin())
        return;
    --at;
    if (at->first < column && at->second.last >= column) {
        Columns tail = at->second;
        at->second.last = column - 1;
        m_columns.emplace(column, std::move(tail));
    }
}

template <class Edit>
void Worksheet::EditColumns(int first, int last, Edit edit)
{
    SplitColumnsAt(first);
    if (last < 16384)
        SplitColumnsAt(last + 1);
    for (int column = first; column <= last;) {
        auto at = m_columns.lower_bound(column);
        if (at == m_columns.end() || at->first != column) {
            // A gap up to the next run or the range's end.
            Columns run;
            run.last = at != m_columns.end() && at->first <= last ? at->first - 1 : last;
            at = m_columns.emplace(column, std::move(run)).first;
        }
        edit(at->second);
        column = at->second.last + 1;
    }
    m_columnsChanged = true;
    m_dirty = true;
}

void Worksheet::SetColumnStyle(int first, int last, int style)
{
    if (!Valid(1, first) || !Valid(1, last) || first > last || style < 0)
        return;
    EditColumns(first, last, [style](Columns& run) { run.style = style; });
}

namespace {

// Columns of the text as a spreadsheet program lays it out: a character of
// the wide East Asian forms takes two; of several lines the longest counts.
int DisplayWidth(std::string_view text)
{
    int widest = 0, line = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = p[i];
        unsigned cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12) | ((p[i + 2] & 0x3Fu) << 6) | (p[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF && cp != 0x303F) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
                          (cp >= 0x1F900 && cp <= 0x1F9FF) || (cp >= 0x20000 && cp <= 0x3FFFD);
        line += wide ? 2 : 1;
    }
    return std::max(widest, line);
}

// A column width for characters of the default font (its digits 7 pixels
// wide, 5 pixels of margins), in the file's unit, at most the 255 a
// spreadsheet program takes.
double FittedWidth(int characters)
{
    const double width = std::floor((characters * 7.0 + 5.0) / 7.0 * 256.0) / 256.0;
    return std::min(width, 255.0);
}

} // namespace

std::vector<int> Worksheet::WidestValues(int first, int last) const
{
    std::vector<int> widest(static_cast<size_t>(last - first + 1), -1);
    for (const auto& r : m_rows)
        for (auto at = ColumnIn(r.second, first); at != r.second.end() && at->column <= last; ++at) {
            if (!HoldsValue(*at) || (at->type == static_cast<uint8_t>(CellType::Text) && at->length == 0))
                continue;
            int& w = widest[static_cast<size_t>(at->column - first)];
            const CellType type = static_cast<CellType>(at->type);
            w = std::max(w, type == CellType::Text ? DisplayWidth(TextOf(*at))
                                                   : static_cast<int>(ValueOf(*at).ToString().size()));
        }
    return widest;
}

void Worksheet::AutoFitColumns(int first, int last)
{
    if (!Valid(1, first) || !Valid(1, last) || first > last)
        return;
    // A fit is resolved at the save over the whole sheet: the same columns
    // asked again (after every appended row) add nothing.
    for (const auto& fit : m_pendingFits)
        if (fit.first <= first && last <= fit.second)
            return;
    m_pendingFits.emplace_back(first, last);
    m_columnsChanged = true;
    m_dirty = true;
}

void Worksheet::ResolveFits()
{
    std::vector<std::pair<int, int>> fits;
    fits.swap(m_pendingFits);
    for (const auto& fit : fits) {
        const std::vector<int> widest = WidestValues(fit.first, fit.second);
        for (int column = fit.first; column <= fit.second; ++column) {
            const int characters = widest[static_cast<size_t>(column - fit.first)];
            if (characters < 0)
                continue;
            EditColumns(column, column, [characters](Columns& run) {
                run.width = FittedWidth(characters);
                run.customWidth = run.bestFit = true;
            });
        }
    }
}

double Worksheet::ColumnWidth(int column) const
{
    if (!Valid(1, column))
        return 0;
    for (auto fit = m_pendingFits.rbegin(); fit != m_pendingFits.rend(); ++fit)
        if (fit->first <= column && column <= fit->second) {
            const int characters = WidestValues(column, column)[0];
            if (characters >= 0)
                return FittedWidth(characters);
            break;
        }
    auto at = m_columns.upper_bound(column);
    if (at == m_columns.begin())
        return 0;
    --at;
    return at->second.last >= column ? std::max(at->second.width, 0.0) : 0;
}

CellValue Worksheet::Cell(int row, int column) const
{
    const Slot* slot = Find(row, column);
    return slot ? ValueOf(*slot) : CellValue();
}

void Worksheet::SetValue(int row, int column, const CellValue& value)
{
    if (!Valid(row, column))
        return;
    Assign(At(row, column), value);
    if (value.type == CellType::Empty) {
        m_usedValid = false;
    } else if (m_usedValid) {
        // Grow the known range instead of walking every cell again.
        if (m_used.rows == 0) {
            m_used = UsedRange{row, column, 1, 1};
        } else {
            int lastRow = std::max(m_used.firstRow + m_used.rows - 1, row);
            int lastCol = std::max(m_used.firstColumn + m_used.columns - 1, column);
            m_used.firstRow = std::min(m_used.firstRow, row);
            m_used.firstColumn = std::min(m_used.firstColumn, column);
            m_used.rows = lastRow - m_used.firstRow + 1;
            m_used.columns = lastCol - m_used.firstColumn + 1;
        }
    }
}

void Worksheet::SetText(int row, int column, const std::string& text)
{
    // As in spreadsheet programs, an empty text empties the cell.
    SetValue(row, column, text.empty() ? CellValue() : CellValue::Text(text));
}

void Worksheet::SetNumber(int row, int column, double value)
{
    SetValue(row, column, std::isfinite(value) ? CellValue::Number(value) : CellValue::Text(NumberText(value)));
}

void Worksheet::SetBool(int row, int column, bool value)
{
    SetValue(row, column, CellValue::Bool(value));
}

void Worksheet::ClearCell(int row, int column)
{
    auto r = m_rows.find(row);
    if (r == m_rows.end())
        return;
    auto c = ColumnIn(r->second, column);
    if (c == r->second.end() || c->column != column)
        return;
    m_dirty = true;
    m_usedValid = false;
    Release(*c);
    if (!c->style)
        r->second.erase(c);
}

int Worksheet::NextRowWithValue(int row) const
{
    for (auto r = m_rows.upper_bound(row); r != m_rows.end(); ++r)
        for (const Slot& c : r->second)
            if (HoldsValue(c) && !(c.type == static_cast<uint8_t>(CellType::Text) && c.length == 0))
                return r->first;
    return 0;
}

UsedRange Worksheet::Used() const
{
    if (m_usedValid)
        return m_used;
    UsedRange u;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    for (const auto& r : m_rows)
        for (const Slot& c : r.second) {
            if (!HoldsValue(c))
                continue;
            if (!minRow || r.first < minRow)
                minRow = r.first;
            maxRow = std::max(maxRow, r.first);
            if (!minCol || c.column < minCol)
                minCol = c.column;
            maxCol = std::max(maxCol, c.column);
        }
    if (minRow) {
        u.firstRow = minRow;
        u.firstColumn = minCol;
        u.rows = maxRow - minRow + 1;
        u.columns = maxCol - minCol + 1;
    }
    m_used = u;
    m_usedValid = true;
    return u;
}

// ---- workbook -------------------------------------------------------------

// A part as the file holds it (deflated or stored), with what its unpacked
// bytes must come to.
struct PackedPart
{
    std::string bytes;
    int method = 0;
    int level = 0;
    uint32_t crc = 0;
    uint64_t size = 0;
};

// The part's unpacked bytes; false when they are not what the package says.
bool Unpack(const PackedPart& packed, std::string& out)
{
    out.clear();
    if (packed.method == 0) {
        if (packed.bytes.size() != packed.size)
            return false;
        out = packed.bytes;
    } else {
        out.reserve(static_cast<size_t>(packed.size));
        z_stream z;
        std::memset(&z, 0, sizeof z);
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.bytes.data()));
        z.avail_in = static_cast<uInt>(packed.bytes.size());
        char buf[65536];
        int rc = Z_OK;
        // The sizes in the directory are not trusted: stop once the data
        // outgrows them.
        while (rc == Z_OK && out.size() <= packed.size) {
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            rc = inflate(&z, Z_NO_FLUSH);
            out.append(buf, sizeof buf - z.avail_out);
            if (rc == Z_BUF_ERROR && z.avail_in == 0)
                break;
        }
        inflateEnd(&z);
        if (rc != Z_STREAM_END)
            return false;
    }
    return out.size() == packed.size &&
           crc32(0, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())) == packed.crc;
}

struct Workbook::Impl
{
    std::vector<std::string> order;          // part names in package order
    std::map<std::string, std::string> parts; // part name -> bytes
    // Parts held as the file had them, written back so while unchanged: the
    // sheets (whose parts keep only what surrounds the rows) and the shared
    // texts, and every part nothing reads. Memory then follows the text the
    // cells hold, not the parts it came from.
    std::map<std::string, PackedPart> packed;
    std::string workbookPart;
    tinyxml2::XMLDocument workbook;
    tinyxml2::XMLDocument workbookRels;
    tinyxml2::XMLDocument contentTypes;
    bool structureChanged = false;
    int activeTab = 0;
    SharedTexts sharedStrings;
    // Which cell styles show dates, worked out once per style sheet.
    std::vector<bool> dateStyles;
    bool dateStylesKnown = false;

    void Put(const std::string& name, std::string bytes)
    {
        if (!parts.count(name) && !packed.count(name))
            order.push_back(name);
        parts[name] = std::move(bytes);
    }
    // Brings a packed part into parts; false when there is none or it is damaged.
    bool Unpacked(const std::string& name)
    {
        auto found = packed.find(name);
        if (found == packed.end())
            return parts.count(name) != 0;
        std::string bytes;
        if (!Unpack(found->second, bytes))
            return false;
        parts[name] = std::move(bytes);
        packed.erase(found);
        return true;
    }
};

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

bool Workbook::Fail(const std::string& message)
{
    m_error = message;
    m_impl.reset();
    m_sheets.clear();
    m_open = false;
    return false;
}

void Workbook::Close()
{
    m_impl.reset();
    m_sheets.clear();
    m_open = false;
}

void Workbook::NewWorkbook(const std::string& firstSheet)
{
    Close();
    m_error.clear();
    m_impl.reset(new Impl);
    m_impl->Put("[Content_Types].xml", kNewContentTypes);
    m_impl->Put("_rels/.rels", kNewRootRels);
    m_impl->Put("xl/workbook.xml", std::string());
    m_impl->Put("xl/_rels/workbook.xml.rels", std::string());
    m_impl->Put("xl/styles.xml", kNewStyles);
    m_impl->workbookPart = "xl/workbook.xml";
    m_impl->workbook.Parse(kNewWorkbook);
    m_impl->workbookRels.Parse(kNewWorkbookRels);
    m_impl->contentTypes.Parse(kNewContentTypes);
    m_impl->structureChanged = true;
    m_open = true;
    if (!AddSheet(firstSheet))
        AddSheet("Sheet1");
}

bool Workbook::Open(const std::string& path, const Limits& limits)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        NewWorkbook();
        return true;
    }
    return OpenExisting(path, limits);
}

bool Workbook::OpenExisting(const std::string& path, const Limits& limits)
{
    Close();
    m_error.clear();
    if (!Load(path, limits))
        return false;
    m_limits = limits;
    m_open = true;
    return true;
}

bool Workbook::Load(const std::string& path, const Limits& limits)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return Fail("The workbook \"" + path + "\" cannot be read.");
    if (!S_ISREG(st.st_mode))
        return Fail("\"" + path + "\" is not a workbook file.");
    unzFile zf = unzOpen64(path.c_str());
    if (!zf)
        return Fail("\"" + path + "\" is not a workbook (it is not an .xlsx file).");
    std::unique_ptr<void, int (*)(unzFile)> guard(zf, unzClose);
    unz_global_info64 gi;
    if (unzGetGlobalInfo64(zf, &gi) != UNZ_OK)
        return Fail("\"" + path + "\" is damaged.");
    if (gi.number_entry > limits.maxEntries)
        return Fail("\"" + path + "\" holds too many parts to be opened safely.");
    m_impl.reset(new Impl);
    uint64_t total = 0;
    size_t count = 0;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        if (++count > limits.maxEntries)
            return Fail("\"" + path + "\" holds too many parts to be opened safely.");
        unz_file_info64 info;
        char name[512];
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return Fail("\"" + path + "\" is damaged.");
        if (info.uncompressed_size > limits.maxEntryBytes ||
            total + info.uncompressed_size > limits.maxTotalBytes)
            return Fail("\"" + path + "\" unpacks to more than can be opened safely.");
        // Held as the file has it; each part is unpacked when it is read.
        PackedPart packed;
        if ((info.flag & 1) != 0 || unzOpenCurrentFile2(zf, &packed.method, &packed.level, 1) != UNZ_OK)
            return Fail("\"" + path + "\" is damaged or encrypted.");
        if ((packed.method != 0 && packed.method != Z_DEFLATED) ||
            info.compressed_size > info.uncompressed_size + (uint64_t(1) << 20)) {
            unzCloseCurrentFile(zf);
            return Fail("\"" + path + "\" is damaged or encrypted.");
        }
        packed.bytes.reserve(static_cast<size_t>(info.compressed_size));
        char buf[65536];
        int n;
        bool over = false;
        while ((n = unzReadCurrentFile(zf, buf, sizeof buf)) > 0) {
            if (packed.bytes.size() + n > info.compressed_size) {
                over = true;
                break;
            }
            packed.bytes.append(buf, n);
        }
        unzCloseCurrentFile(zf);
        if (n < 0 || over || packed.bytes.size() != info.compressed_size)
            return Fail("\"" + path + "\" is damaged.");
        packed.crc = static_cast<uint32_t>(info.crc);
        packed.size = info.uncompressed_size;
        total += info.uncompressed_size;
        std::string partName = name;
        if (!partName.empty() && partName[0] == '/')
            partName.erase(0, 1);
        if (partName.empty() || partName.back() == '/')
            continue;
        if (!m_impl->packed.count(partName) && !m_impl->parts.count(partName))
            m_impl->order.push_back(partName);
        m_impl->parts.erase(partName);
        m_impl->packed[partName] = std::move(packed);
    }
    Impl& im = *m_impl;
    const std::string damaged = "\"" + path + "\" is not a valid workbook: ";
    // The package's own parts are read into trees: bound what each may cost first.
    for (const char* part : {"_rels/.rels", "[Content_Types].xml"}) {
        if (!im.Unpacked(part) && im.packed.count(part))
            return Fail("\"" + path + "\" is damaged.");
        if (im.parts.count(part) && !SF_SOFT_BASE::TagsWithin(im.parts[part], kMaxTreeTags))
            return Fail("\"" + path + "\" holds more package entries than can be opened safely.");
    }

    // The main part is what the package's relationships name.
    im.workbookPart = "xl/workbook.xml";
    auto rootRels = im.parts.find("_rels/.rels");
    if (rootRels != im.parts.end()) {
        tinyxml2::XMLDocument rels;
        if (rels.Parse(rootRels->second.data(), rootRels->second.size()) == tinyxml2::XML_SUCCESS && rels.RootElement())
            for (auto* r = rels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
                if (EndsWith(r->Attribute("Type"), "/officeDocument") && r->Attribute("Target"))
                    im.workbookPart = ResolveTarget("", r->Attribute("Target"));
    }
    for (const std::string& part : {im.workbookPart, RelsOf(im.workbookPart)})
        if (!im.Unpacked(part) && im.packed.count(part))
            return Fail("\"" + path + "\" is damaged.");
    auto wb = im.parts.find(im.workbookPart);
    if (wb == im.parts.end())
        return Fail(damaged + "it has no workbook part.");
    auto wbRelsPart = im.parts.find(RelsOf(im.workbookPart));
    if (!SF_SOFT_BASE::TagsWithin(wb->second, kMaxTreeTags) ||
        (wbRelsPart != im.parts.end() && !SF_SOFT_BASE::TagsWithin(wbRelsPart->second, kMaxTreeTags)))
        return Fail("\"" + path + "\" holds more package entries than can be opened safely.");
    if (im.workbook.Parse(wb->second.data(), wb->second.size()) != tinyxml2::XML_SUCCESS || !im.workbook.RootElement())
        return Fail(damaged + "its workbook part does not parse.");
    auto ct = im.parts.find("[Content_Types].xml");
    if (ct == im.parts.end() || im.contentTypes.Parse(ct->second.data(), ct->second.size()) != tinyxml2::XML_SUCCESS ||
        !im.contentTypes.RootElement())
        return Fail(damaged + "its content types are missing.");
    std::map<std::string, std::pair<std::string, std::string>> relTargets; // id -> (type, part)
    auto wbRels = im.parts.find(RelsOf(im.workbookPart));
    if (wbRels != im.parts.end()) {
        if (im.workbookRels.Parse(wbRels->second.data(), wbRels->second.size()) != tinyxml2::XML_SUCCESS ||
            !im.workbookRels.RootElement())
            return Fail(damaged + "its relationships do not parse.");
        for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
            if (r->Attribute("Id") && r->Attribute("Target") && r->Attribute("Type"))
                relTargets[r->Attribute("Id")] = {r->Attribute("Type"),
                                                  ResolveTarget(im.workbookPart, r->Attribute("Target"))};
    } else {
        im.workbookRels.Parse(kNewWorkbookRels);
    }

    size_t cells = 0;
    uint64_t textBytes = 0;
    for (const auto& rel : relTargets) {
        if (!EndsWith(rel.second.first.c_str(), "/sharedStrings"))
            continue;
        auto ss = im.packed.find(rel.second.second);
        if (ss == im.packed.end())
            continue;
        // Unpacked for the read only: the part is written back as the file has it.
        std::string bytes;
        if (!Unpack(ss->second, bytes))
            return Fail("\"" + path + "\" is damaged.");
        if (!SF_SOFT_BASE::TagsWithin(bytes, limits.maxTags))
            return Fail("\"" + path + "\" holds more shared texts than can be opened safely.");
        std::string why;
        const SheetReadResult read = ReadSharedStrings(bytes, limits, cells, im.sharedStrings, why);
        if (read == SheetReadResult::TooLarge)
            return Fail("\"" + path + "\" holds more cells than can be opened safely.");
        if (read != SheetReadResult::Ok)
            return Fail(damaged + "its shared texts do not parse (" + why + ").");
    }
    im.sharedStrings.Fit();

    if (auto* views = Child(im.workbook.RootElement(), "bookViews"))
        if (auto* view = Child(views, "workbookView"))
            im.activeTab = view->IntAttribute("activeTab", 0);
    const tinyxml2::XMLElement* sheets = Child(im.workbook.RootElement(), "sheets");
    if (!sheets)
        return Fail(damaged + "it lists no sheets.");
    for (auto* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement()) {
        const char* id = RelId(s);
        if (!IsNamed(s, "sheet") || !id || !s->Attribute("name"))
            continue;
        auto rel = relTargets.find(id);
        if (rel == relTargets.end() || rel->second.first != kRelWorksheet)
            continue; // chart sheets and the like are kept as they are
        auto part = im.packed.find(rel->second.second);
        if (part == im.packed.end())
            return Fail(damaged + "sheet \"" + s->Attribute("name") + "\" is missing.");
        std::string bytes;
        if (!Unpack(part->second, bytes))
            return Fail("\"" + path + "\" is damaged.");
        std::unique_ptr<Worksheet> ws(new Worksheet);
        ws->m_name = s->Attribute("name");
        ws->m_part = rel->second.second;
        ws->m_book = this;
        ws->m_shared = &im.sharedStrings;
        // Millions of elements that are no cells are refused before they are read.
        if (!SF_SOFT_BASE::TagsWithin(bytes, limits.maxTags))
            return Fail("\"" + path + "\" has a sheet of more elements than can be opened safely.");
        std::string why;
        switch (ReadSheet(bytes, limits, im.sharedStrings, cells, textBytes, *ws, why)) {
        case SheetReadResult::Ok:
            break;
        case SheetReadResult::TooLarge:
            return Fail("\"" + path + "\" " + why);
        case SheetReadResult::BadReference:
            return Fail(damaged + "sheet \"" + ws->m_name + "\" " + why);
        default:
            return Fail(damaged + "sheet \"" + ws->m_name + "\" does not parse (" + why + ").");
        }
        // What surrounds the rows, for a save that writes the rows anew.
        im.parts[ws->m_part] = SpliceRows(bytes, std::string());
        m_sheets.push_back(std::move(ws));
    }
    if (m_sheets.empty())
        return Fail(damaged + "it has no worksheet.");
    return true;
}

Worksheet* Workbook::Sheet(int number)
{
    if (number < 1 || number > SheetCount())
        return nullptr;
    return m_sheets[number - 1].get();
}

Worksheet* Workbook::SheetByName(const std::string& name)
{
    for (auto& s : m_sheets)
        if (s->m_name == name)
            return s.get();
    return nullptr;
}

Worksheet* Workbook::ActiveSheet()
{
    if (!m_open || m_sheets.empty())
        return nullptr;
    int tab = m_impl->activeTab;
    return m_sheets[(tab >= 0 && tab < SheetCount()) ? tab : 0].get();
}

bool Workbook::SetActiveSheet(int number)
{
    if (!m_open || number < 1 || number > SheetCount())
        return false;
    Impl& im = *m_impl;
    tinyxml2::XMLElement* root = im.workbook.RootElement();
    tinyxml2::XMLElement* views = nullptr;
    for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "bookViews"))
            views = c;
    if (!views) {
        views = im.workbook.NewElement("bookViews");
        root->InsertFirstChild(views);
    }
    tinyxml2::XMLElement* view = views->FirstChildElement();
    if (!view) {
        view = im.workbook.NewElement("workbookView");
        views->InsertEndChild(view);
    }
    view->SetAttribute("activeTab", number - 1);
    im.activeTab = number - 1;
    im.structureChanged = true;
    return true;
}

namespace {

// New elements take the prefix the file gave its own.
std::string Named(const tinyxml2::XMLElement* like, const char* local)
{
    std::string prefix = like->Name();
    size_t colon = prefix.find(':');
    return colon == std::string::npos ? std::string(local) : prefix.substr(0, colon + 1) + local;
}

// Counts a list's items into its count attribute.
int Recount(tinyxml2::XMLElement* list)
{
    int n = 0;
    for (auto* c = list->FirstChildElement(); c; c = c->NextSiblingElement())
        ++n;
    list->SetAttribute("count", n);
    return n;
}

} // namespace

int Workbook::EditCellStyles(
    const std::function<int(tinyxml2::XMLDocument&, tinyxml2::XMLElement*, tinyxml2::XMLElement*)>& edit)
{
    if (!m_open)
        return -1;
    Impl& im = *m_impl;
    std::string part;
    for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement()) {
        const char* type = r->Attribute("Type");
        const char* target = r->Attribute("Target");
        if (type && target && std::strcmp(type, kRelStyles) == 0)
            part = ResolveTarget(im.workbookPart, target);
    }
    if (part.empty() || !im.Unpacked(part))
        return -1;
    auto found = im.parts.find(part);
    tinyxml2::XMLDocument doc;
    if (!SF_SOFT_BASE::TagsWithin(found->second, kMaxStyleTags) ||
        doc.Parse(found->second.data(), found->second.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return -1;
    tinyxml2::XMLElement* xfs = nullptr;
    for (auto* c = doc.RootElement()->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "cellXfs"))
            xfs = c;
    if (!xfs)
        return -1;
    const int style = edit(doc, doc.RootElement(), xfs);
    if (style >= 0) {
        im.parts[part] = Print(doc);
        im.dateStylesKnown = false;
    }
    return style;
}

namespace {

// A number format code that shows a date or a time: d, m, y, h or s outside
// quoted texts, bracketed parts ([Red], [$-409]) and escaped characters.
bool IsDateFormatCode(const char* code)
{
    bool quoted = false;
    int bracket = 0;
    for (const char* p = code; p && *p; ++p) {
        const char c = *p;
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            bracket = bracket > 0 ? bracket - 1 : 0;
        } else if (c == '\\' || c == '_' || c == '*') {
            if (p[1])
                ++p;
        } else if (!bracket && std::strchr("dmyhsDMYHS", c)) {
            return true;
        }
    }
    return false;
}

bool IsBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

} // namespace

bool Workbook::IsDateStyle(int style) const
{
    if (!m_open || style < 0)
        return false;
    Impl& im = *m_impl;
    if (!im.dateStylesKnown) {
        im.dateStylesKnown = true;
        im.dateStyles.clear();
        std::string part;
        for (auto* r = im.workbookRels.RootElement() ? im.workbookRels.RootElement()->FirstChildElement() : nullptr;
             r; r = r->NextSiblingElement()) {
            const char* type = r->Attribute("Type");
            const char* target = r->Attribute("Target");
            if (type && target && std::strcmp(type, kRelStyles) == 0)
                part = ResolveTarget(im.workbookPart, target);
        }
        if (part.empty() || !im.Unpacked(part))
            return false;
        auto found = im.parts.find(part);
        tinyxml2::XMLDocument doc;
        if (found == im.parts.end() || !SF_SOFT_BASE::TagsWithin(found->second, kMaxStyleTags) ||
            doc.Parse(found->second.data(), found->second.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
            return false;
        std::map<int, bool> custom; // format number -> shows a date
        const tinyxml2::XMLElement* xfs = nullptr;
        for (auto* c = doc.RootElement()->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (IsNamed(c, "numFmts"))
                for (auto* f = c->FirstChildElement(); f; f = f->NextSiblingElement())
                    custom[f->IntAttribute("numFmtId", -1)] = IsDateFormatCode(f->Attribute("formatCode"));
            if (IsNamed(c, "cellXfs"))
                xfs = c;
        }
        for (auto* c = xfs ? xfs->FirstChildElement() : nullptr; c; c = c->NextSiblingElement()) {
            const int id = c->IntAttribute("numFmtId", 0);
            auto f = custom.find(id);
            im.dateStyles.push_back(f != custom.end() ? f->second : IsBuiltInDateFormat(id));
        }
    }
    return static_cast<size_t>(style) < im.dateStyles.size() && im.dateStyles[static_cast<size_t>(style)];
}

int Workbook::AddFontStyle(bool italic, uint32_t rgb)
{
    return EditCellStyles([&](tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* root, tinyxml2::XMLElement* xfs) {
        tinyxml2::XMLElement* fonts = nullptr;
        for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
            if (IsNamed(c, "fonts"))
                fonts = c;
        if (!fonts)
            return -1;
        tinyxml2::XMLElement* font = doc.NewElement(Named(fonts, "font").c_str());
        if (italic)
            font->InsertEndChild(doc.NewElement(Named(fonts, "i").c_str()));
        char color[9];
        std::snprintf(color, sizeof color, "FF%06X", rgb & 0xFFFFFFu);
        tinyxml2::XMLElement* c = doc.NewElement(Named(fonts, "color").c_str());
        c->SetAttribute("rgb", color);
        font->InsertEndChild(c);
        tinyxml2::XMLElement* sz = doc.NewElement(Named(fonts, "sz").c_str());
        sz->SetAttribute("val", 11);
        font->InsertEndChild(sz);
        tinyxml2::XMLElement* name = doc.NewElement(Named(fonts, "name").c_str());
        name->SetAttribute("val", "Calibri");
        font->InsertEndChild(name);
        fonts->InsertEndChild(font);
        const int fontId = Recount(fonts) - 1;
        tinyxml2::XMLElement* xf = doc.NewElement(Named(xfs, "xf").c_str());
        xf->SetAttribute("numFmtId", 0);
        xf->SetAttribute("fontId", fontId);
        xf->SetAttribute("fillId", 0);
        xf->SetAttribute("borderId", 0);
        xf->SetAttribute("xfId", 0);
        xf->SetAttribute("applyFont", 1);
        xfs->InsertEndChild(xf);
        return Recount(xfs) - 1;
    });
}

int Workbook::TextStyle()
{
    int found = -1;
    const int style = EditCellStyles([&](tinyxml2::XMLDocument& doc, tinyxml2::XMLElement*, tinyxml2::XMLElement* xfs) {
        int index = 0;
        for (auto* c = xfs->FirstChildElement(); c; c = c->NextSiblingElement(), ++index)
            if (IsNamed(c, "xf") && c->IntAttribute("numFmtId", 0) == 49 && c->IntAttribute("fontId", 0) == 0 &&
                c->IntAttribute("fillId", 0) == 0 && c->IntAttribute("borderId", 0) == 0) {
                found = index;
                return -1; // nothing to write
            }
        tinyxml2::XMLElement* xf = doc.NewElement(Named(xfs, "xf").c_str());
        xf->SetAttribute("numFmtId", 49);
        xf->SetAttribute("fontId", 0);
        xf->SetAttribute("fillId", 0);
        xf->SetAttribute("borderId", 0);
        xf->SetAttribute("xfId", 0);
        xf->SetAttribute("applyNumberFormat", 1);
        xfs->InsertEndChild(xf);
        return Recount(xfs) - 1;
    });
    return found >= 0 ? found : style;
}

Worksheet* Workbook::AddSheet(const std::string& name)
{
    if (!m_open || name.empty() || name.size() > 31 || SheetByName(name) ||
        name.find_first_of("[]:*?/\\") != std::string::npos)
        return nullptr;
    Impl& im = *m_impl;
    std::string part;
    for (int n = SheetCount() + 1;; ++n) {
        part = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
        if (!im.parts.count(part))
            break;
    }
    std::string id;
    for (int n = 1;; ++n) {
        id = "rIdSheet" + std::to_string(n);
        bool taken = false;
        for (auto* r = im.workbookRels.RootElement()->FirstChildElement(); r; r = r->NextSiblingElement())
            taken = taken || (r->Attribute("Id") && id == r->Attribute("Id"));
        if (!taken)
            break;
    }
    unsigned maxSheetId = 0;
    tinyxml2::XMLElement* root = im.workbook.RootElement();
    tinyxml2::XMLElement* sheets = nullptr;
    for (auto* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (IsNamed(c, "sheets"))
            sheets = c;
    if (!sheets)
        return nullptr;
    for (auto* s = sheets->FirstChildElement(); s; s = s->NextSiblingElement())
        maxSheetId = std::max(maxSheetId, s->UnsignedAttribute("sheetId", 0));
    std::string prefix;
    for (auto* a = root->FirstAttribute(); a; a = a->Next())
        if (std::strncmp(a->Name(), "xmlns:", 6) == 0 && std::strcmp(a->Value(), kRelDoc) == 0)
            prefix = a->Name() + 6;
    if (prefix.empty()) {
        prefix = "r";
        root->SetAttribute("xmlns:r", kRelDoc);
    }
    std::string sheetTag = sheets->Name();
    sheetTag.pop_back(); // "sheets" -> "sheet", with the file's own prefix
    tinyxml2::XMLElement* s = im.workbook.NewElement(sheetTag.c_str());
    s->SetAttribute("name", name.c_str());
    s->SetAttribute("sheetId", maxSheetId + 1);
    s->SetAttribute((prefix + ":id").c_str(), id.c_str());
    sheets->InsertEndChild(s);
    tinyxml2::XMLElement* rel = im.workbookRels.NewElement("Relationship");
    rel->SetAttribute("Id", id.c_str());
    rel->SetAttribute("Type", kRelWorksheet);
    rel->SetAttribute("Target", ("/" + part).c_str());
    im.workbookRels.RootElement()->InsertEndChild(rel);
    tinyxml2::XMLElement* ov = im.contentTypes.NewElement("Override");
    ov->SetAttribute("PartName", ("/" + part).c_str());
    ov->SetAttribute("ContentType", kSheetContent);
    im.contentTypes.RootElement()->InsertEndChild(ov);
    im.Put(part, kNewSheet);
    im.structureChanged = true;
    std::unique_ptr<Worksheet> ws(new Worksheet);
    ws->m_name = name;
    ws->m_part = part;
    ws->m_book = this;
    ws->m_shared = &im.sharedStrings;
    ws->m_dirty = true;
    m_sheets.push_back(std::move(ws));
    return m_sheets.back().get();
}

bool Workbook::SaveAs(const std::string& path, bool ownerOnly)
{
    auto fail = [&](const std::string& message) {
        m_error = message;
        if (onException)
            onException(1, "Workbook", message, std::string());
        if (onAfterSave)
            onAfterSave(false);
        return false;
    };
    if (!m_open)
        return fail("No workbook is open.");
    Impl& im = *m_impl;
    std::map<std::string, std::string> rewritten;
    if (im.structureChanged) {
        rewritten[im.workbookPart] = Print(im.workbook);
        rewritten[RelsOf(im.workbookPart)] = Print(im.workbookRels);
        rewritten["[Content_Types].xml"] = Print(im.contentTypes);
    }
    for (auto& ws : m_sheets) {
        if (!ws->m_dirty && im.packed.count(ws->m_part))
            continue;
        const std::string& original = im.parts[ws->m_part];
        std::string rows;
        for (const auto& r : ws->m_rows) {
            if (r.second.empty() && !ws->m_rowAttributes.count(r.first))
                continue;
            rows += "<row r=\"" + std::to_string(r.first) + "\"";
            auto ra = ws->m_rowAttributes.find(r.first);
            if (ra != ws->m_rowAttributes.end())
                rows += ra->second;
            rows += ">";
            for (const Worksheet::Slot& st : r.second) {
                rows += "<c r=\"" + ColumnName(st.column) + std::to_string(r.first) + "\"";
                const std::string& style = ws->StyleText(st);
                if (!style.empty()) {
                    rows += " s=\"";
                    AppendCellText(rows, style);
                    rows += "\"";
                }
                std::string f;
                const std::string& formula = ws->FormulaText(st);
                if (!formula.empty()) {
                    f = "<f>";
                    AppendCellText(f, formula);
                    f += "</f>";
                }
                switch (static_cast<CellType>(st.type)) {
                case CellType::Text:
                    if (!f.empty()) {
                        rows += " t=\"str\">" + f + "<v>";
                        AppendCellText(rows, ws->TextOf(st));
                        rows += "</v></c>";
                    } else if (st.shared) {
                        // Still the file's shared text, whose part is kept as it was.
                        rows += " t=\"s\"><v>" + std::to_string(st.at) + "</v></c>";
                    } else {
                        rows += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                        AppendCellText(rows, ws->TextOf(st));
                        rows += "</t></is></c>";
                    }
                    break;
                case CellType::Number: {
                    double number;
                    std::memcpy(&number, &st.at, sizeof number);
                    rows += ">" + f + "<v>" + NumberText(number) + "</v></c>";
                    break;
                }
                case CellType::Bool:
                    rows += " t=\"b\">" + f + "<v>" + (st.boolean ? "1" : "0") + "</v></c>";
                    break;
                default:
                    rows += f.empty() ? "/>" : ">" + f + "</c>";
                }
            }
            rows += "</row>";
        }
        ws->ResolveFits();
        std::string columns;
        if (ws->m_columnsChanged) {
            for (const auto& c : ws->m_columns) {
                const Worksheet::Columns& run = c.second;
                columns += "<col min=\"" + std::to_string(c.first) + "\" max=\"" + std::to_string(run.last) +
                           "\" width=\"" + (run.width >= 0 ? NumberText(run.width) : std::string("9.140625")) + "\"";
                if (run.style >= 0)
                    columns += " style=\"" + std::to_string(run.style) + "\"";
                if (run.customWidth)
                    columns += " customWidth=\"1\"";
                if (run.bestFit)
                    columns += " bestFit=\"1\"";
                columns += run.others + "/>";
            }
            if (!columns.empty())
                columns = "<cols>" + columns + "</cols>";
        }
        std::string xml = SpliceRows(original, rows, columns);
        if (xml.empty())
            xml = SpliceRows(kNewSheet, rows, columns);
        if (xml.empty())
            return fail("The sheet \"" + ws->m_name + "\" could not be written.");
        rewritten[ws->m_part] = xml;
    }

    // Written through a temporary file beside the target, synced and renamed
    // over it once complete and readable; a link is written through.
    ::unlink((path + ".saving").c_str()); // what earlier versions left after a kill
    SF_SOFT_BASE::CSFReplaceFile out(path, ownerOnly ? 0600 : 0666);
    auto cannot = [&]() {
        const int error = out.Error();
        out.Discard();
        return fail("\"" + path + "\" cannot be written" + (error ? std::string(": ") + std::strerror(error) : "") +
                    ".");
    };
    if (!out.Open())
        return cannot();
    ZipSink sink{&out};
    zlib_filefunc64_def io;
    FillZipSink(io, &sink);
    zipFile zf = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &io);
    if (!zf)
        return cannot();
    bool ok = true;
    for (const std::string& name : im.order) {
        auto re = rewritten.find(name);
        zip_fileinfo zi;
        std::memset(&zi, 0, sizeof zi);
        auto pk = re == rewritten.end() ? im.packed.find(name) : im.packed.end();
        if (pk != im.packed.end()) {
            // Unchanged: copied as the file had it, never unpacked.
            const PackedPart& p = pk->second;
            ok = ok && zipOpenNewFileInZip2_64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, p.method,
                                               p.level, 1, p.size >= 0xffffffffu ? 1 : 0) == ZIP_OK;
            ok = ok && (p.bytes.empty() ||
                        zipWriteInFileInZip(zf, p.bytes.data(), static_cast<unsigned>(p.bytes.size())) == ZIP_OK);
            ok = ok && zipCloseFileInZipRaw64(zf, p.size, p.crc) == ZIP_OK;
            if (!ok)
                break;
            continue;
        }
        const std::string& bytes = re != rewritten.end() ? re->second : im.parts[name];
        ok = ok && zipOpenNewFileInZip64(zf, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6,
                                         bytes.size() >= 0xffffffffu ? 1 : 0) == ZIP_OK;
        ok = ok && (bytes.empty() || zipWriteInFileInZip(zf, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK);
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
        if (!ok)
            break;
    }
    ok = zipClose(zf, nullptr) == ZIP_OK && ok && !sink.failed;
    if (ok) {
        // Never put a file in place that this layer cannot open again.
        Workbook check;
        ok = check.Load(out.TempPath(), m_limits) && check.m_sheets.size() == m_sheets.size();
        for (size_t i = 0; ok && i < m_sheets.size(); ++i)
            ok = check.m_sheets[i]->m_name == m_sheets[i]->m_name;
    }
    if (!ok || !out.Commit())
        return cannot();
    // The saved file is now what this workbook holds. A sheet keeps only what
    // surrounds its rows, and the next save writes its rows again.
    for (auto& r : rewritten) {
        im.packed.erase(r.first);
        const bool sheet = std::any_of(m_sheets.begin(), m_sheets.end(),
                                       [&r](const std::unique_ptr<Worksheet>& ws) { return ws->m_part == r.first; });
        if (!sheet)
            im.parts[r.first] = std::move(r.second);
    }
    for (auto& ws : m_sheets)
        ws->m_dirty = false;
    im.structureChanged = false;
    m_error.clear();
    if (onAfterSave)
        onAfterSave(true);
    return true;
}

} // namespace spreadsheet
