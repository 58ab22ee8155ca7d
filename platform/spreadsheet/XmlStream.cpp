#include "spreadsheet/XmlStream.h"

#include <algorithm>
#include <cstring>

namespace spreadsheet {
namespace xml {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void PutUtf8(std::string& out, unsigned long cp)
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

// A character reference's code point ("#65", "#x41"); 0 when it is none.
unsigned long CodePoint(const char* from, const char* to)
{
    if (to - from < 2 || *from != '#')
        return 0;
    ++from;
    const bool hex = *from == 'x';
    if (hex)
        ++from;
    if (from == to || to - from > 8)
        return 0;
    unsigned long cp = 0;
    for (const char* p = from; p < to; ++p) {
        const char c = *p;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return cp;
}

// Whether raw text holds only characters XML allows: no control character but
// tab, line feed and carriage return, no U+FFFE, U+FFFF or encoded surrogate,
// and, where references count (not in a character section), no character
// reference to anything else (a NUL, a lone surrogate).
bool AllowedText(std::string_view raw, bool references = true)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(raw.data());
    const size_t n = raw.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x20) {
            if (c != '\t' && c != '\n' && c != '\r')
                return false;
        } else if (c == 0xED) {
            if (i + 1 < n && p[i + 1] >= 0xA0)
                return false;
        } else if (c == 0xEF) {
            if (i + 2 < n && p[i + 1] == 0xBF && (p[i + 2] == 0xBE || p[i + 2] == 0xBF))
                return false;
        } else if (references && c == '&' && i + 1 < n && p[i + 1] == '#') {
            const char* from = raw.data() + i + 1;
            const char* semi = static_cast<const char*>(std::memchr(from, ';', std::min<size_t>(n - i - 1, 11)));
            if (!semi)
                return false;
            const unsigned long cp = CodePoint(from, semi);
            if (cp == 0 || (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF)
                return false;
        }
    }
    return true;
}

const char* Find(const char* from, const char* end, const char* what)
{
    const size_t n = std::strlen(what);
    for (const char* p = from; p + n <= end; ++p) {
        p = static_cast<const char*>(std::memchr(p, what[0], static_cast<size_t>(end - p)));
        if (!p || p + n > end)
            return nullptr;
        if (std::memcmp(p, what, n) == 0)
            return p;
    }
    return nullptr;
}

} // namespace

void Resolve(std::string_view raw, std::string& out)
{
    const char* p = raw.data();
    const char* to = p + raw.size();
    while (p < to) {
        const char c = *p;
        if (c == '\r') {
            out += '\n';
            p += (p + 1 < to && p[1] == '\n') ? 2 : 1;
            continue;
        }
        if (c != '&') {
            const char* stop = p;
            while (stop < to && *stop != '&' && *stop != '\r')
                ++stop;
            out.append(p, static_cast<size_t>(stop - p));
            p = stop;
            continue;
        }
        const char* semi = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(std::min<ptrdiff_t>(to - p, 12))));
        if (semi) {
            const std::string_view name(p + 1, static_cast<size_t>(semi - p - 1));
            const char* replacement = name == "lt"     ? "<"
                                      : name == "gt"   ? ">"
                                      : name == "amp"  ? "&"
                                      : name == "quot" ? "\""
                                      : name == "apos" ? "'"
                                                       : nullptr;
            if (replacement) {
                out += replacement;
                p = semi + 1;
                continue;
            }
            if (const unsigned long cp = CodePoint(p + 1, semi)) {
                PutUtf8(out, cp);
                p = semi + 1;
                continue;
            }
        }
        // Anything else stays as written.
        out += '&';
        ++p;
    }
}

Stream::Stream(const char* data, size_t size, size_t maxDepth) : m_data(data), m_size(size), m_maxDepth(maxDepth)
{
    if (m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0)
        m_pos = 3;
}

Stream::Kind Stream::Fail(const char* why)
{
    m_error = why;
    m_state = Error;
    return Error;
}

std::string_view Stream::LocalName() const
{
    const size_t colon = m_name.rfind(':');
    return colon == std::string_view::npos ? m_name : m_name.substr(colon + 1);
}

std::string Stream::AttributeValue(size_t i) const
{
    std::string value;
    Resolve(m_attributes[i].second, value);
    return value;
}

bool Stream::Attribute(std::string_view name, std::string& value) const
{
    for (const auto& a : m_attributes)
        if (a.first == name) {
            value.clear();
            Resolve(a.second, value);
            return true;
        }
    return false;
}

std::string Stream::Content() const
{
    std::string text;
    if (m_cdata) {
        // Only the line ends change in a character section.
        for (size_t i = 0; i < m_text.size(); ++i) {
            if (m_text[i] == '\r') {
                text += '\n';
                if (i + 1 < m_text.size() && m_text[i + 1] == '\n')
                    ++i;
            } else {
                text += m_text[i];
            }
        }
    } else {
        Resolve(m_text, text);
    }
    return text;
}

void Stream::SkipSpace()
{
    while (m_pos < m_size && IsSpace(m_data[m_pos]))
        ++m_pos;
}

bool Stream::ReadName(std::string_view& out)
{
    const size_t start = m_pos;
    if (m_pos >= m_size || !IsNameStart(static_cast<unsigned char>(m_data[m_pos])))
        return false;
    while (m_pos < m_size && IsNameChar(static_cast<unsigned char>(m_data[m_pos])))
        ++m_pos;
    out = std::string_view(m_data + start, m_pos - start);
    return true;
}

Stream::Kind Stream::Next()
{
    if (m_state == Done || m_state == Error)
        return m_state;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_open.pop_back();
        return m_state = End;
    }
    m_selfClosing = false;
    const char* end = m_data + m_size;
    for (;;) {
        m_begin = m_pos;
        if (m_pos >= m_size) {
            if (!m_open.empty())
                return Fail("it ends inside an element");
            if (!m_sawRoot)
                return Fail("it holds no element");
            return m_state = Done;
        }
        const char* p = m_data + m_pos;
        if (*p != '<') {
            const char* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
            const char* stop = lt ? lt : end;
            m_pos = static_cast<size_t>(stop - m_data);
            if (m_open.empty()) {
                for (const char* q = p; q < stop; ++q)
                    if (!IsSpace(*q))
                        return Fail("it has text outside its element");
                continue;
            }
            m_text = std::string_view(p, static_cast<size_t>(stop - p));
            m_cdata = false;
            if (!AllowedText(m_text))
                return Fail("it holds a character XML does not allow");
            return m_state = Text;
        }
        if (end - p >= 2 && p[1] == '?') {
            const char* close = Find(p + 2, end, "?>");
            if (!close)
                return Fail("it has an unclosed processing instruction");
            m_pos = static_cast<size_t>(close + 2 - m_data);
            continue;
        }
        if (end - p >= 4 && std::memcmp(p, "<!--", 4) == 0) {
            const char* close = Find(p + 4, end, "-->");
            if (!close)
                return Fail("it has an unclosed comment");
            m_pos = static_cast<size_t>(close + 3 - m_data);
            continue;
        }
        if (end - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            const char* close = Find(p + 9, end, "]]>");
            if (!close)
                return Fail("it has an unclosed character section");
            if (m_open.empty())
                return Fail("it has text outside its element");
            m_text = std::string_view(p + 9, static_cast<size_t>(close - p - 9));
            m_cdata = true;
            m_pos = static_cast<size_t>(close + 3 - m_data);
            if (!AllowedText(m_text, false))
                return Fail("it holds a character XML does not allow");
            return m_state = Text;
        }
        if (end - p >= 2 && p[1] == '!')
            return Fail("it holds a document type declaration");
        if (end - p >= 2 && p[1] == '/') {
            m_pos += 2;
            if (!ReadName(m_name))
                return Fail("it has a bad end tag");
            SkipSpace();
            if (m_pos >= m_size || m_data[m_pos] != '>')
                return Fail("it has a bad end tag");
            ++m_pos;
            if (m_open.empty() || m_open.back() != m_name)
                return Fail("it has an end tag that does not match");
            m_open.pop_back();
            return m_state = End;
        }
        ++m_pos;
        if (!ReadName(m_name))
            return Fail("it has a bad tag");
        m_attributes.clear();
        for (;;) {
            const size_t before = m_pos;
            SkipSpace();
            if (m_pos >= m_size)
                return Fail("it ends inside a tag");
            if (m_data[m_pos] == '>') {
                ++m_pos;
                break;
            }
            if (m_data[m_pos] == '/') {
                if (m_pos + 1 >= m_size || m_data[m_pos + 1] != '>')
                    return Fail("it has a bad tag");
                m_pos += 2;
                m_selfClosing = true;
                break;
            }
            std::string_view name;
            if (m_pos == before || !ReadName(name))
                return Fail("it has a bad attribute");
            SkipSpace();
            if (m_pos >= m_size || m_data[m_pos] != '=')
                return Fail("it has a bad attribute");
            ++m_pos;
            SkipSpace();
            if (m_pos >= m_size || (m_data[m_pos] != '"' && m_data[m_pos] != '\''))
                return Fail("it has a bad attribute");
            const char quote = m_data[m_pos++];
            const char* close = static_cast<const char*>(std::memchr(m_data + m_pos, quote, m_size - m_pos));
            if (!close)
                return Fail("it ends inside a tag");
            const std::string_view raw(m_data + m_pos, static_cast<size_t>(close - (m_data + m_pos)));
            if (raw.find('<') != std::string_view::npos)
                return Fail("it has a bad attribute");
            if (!AllowedText(raw))
                return Fail("it holds a character XML does not allow");
            m_pos = static_cast<size_t>(close + 1 - m_data);
            for (const auto& a : m_attributes)
                if (a.first == name)
                    return Fail("it repeats an attribute");
            m_attributes.emplace_back(name, raw);
        }
        if (m_open.size() >= m_maxDepth)
            return Fail("it nests too deeply");
        m_open.push_back(m_name);
        m_sawRoot = true;
        m_pendingEnd = m_selfClosing;
        return m_state = Start;
    }
}

} // namespace xml
} // namespace spreadsheet
