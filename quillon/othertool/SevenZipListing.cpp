// In this file: CSevenZipListReader.
#include "othertool/SevenZipListing.h"

#include <cstring>

namespace {

// Longer lines are no listing of ours: a path of the archive's is far shorter.
const size_t kMaxLineBytes = 64 * 1024;
// The refused path is the archive's own text and may be almost as long as a whole line, so only
// its first 256 bytes are kept.
const size_t kMaxLoggedPath = 256;

// A Unix mode of a link in the attributes ("A lrwxrwxrwx").
bool IsLinkAttribute(const std::string& attributes)
{
    size_t at = 0;
    while (at < attributes.size()) {
        while (at < attributes.size() && (attributes[at] == ' ' || attributes[at] == '\t'))
            ++at;
        size_t end = at;
        while (end < attributes.size() && attributes[end] != ' ' && attributes[end] != '\t')
            ++end;
        // A mode is ten characters long: the file type and nine permissions. In "A lrwxrwxrwx" the
        // word "A" fails on its length, and a folder's "drwxr-xr-x" fails on its first letter.
        if (end - at == 10 && attributes[at] == 'l') {
            bool mode = true;
            for (size_t i = at + 1; i < end && mode; ++i)
                mode = std::strchr("rwxsStT-", attributes[i]) != nullptr;
            if (mode)
                return true;
        }
        at = end;
    }
    return false;
}

// Whether type is one of the blank-separated words of types.
bool IsOneOf(const std::string& type, const std::string& types)
{
    size_t at = 0;
    while (at < types.size()) {
        const size_t start = types.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        size_t end = types.find(' ', start);
        if (end == std::string::npos)
            end = types.size();
        // Only whole words match: with types "7z zip", "zip" is found as the second word, while
        // "7" and "gzip" are not found.
        if (types.compare(start, end - start, type) == 0 && end - start == type.size())
            return true;
        at = end;
    }
    return false;
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A decimal size; false when it is none or does not fit.
bool ParseSize(const std::string& text, uint64_t& value)
{
    value = 0;
    if (text.empty())
        return true; // folders list an empty size
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so value cannot wrap. After 1844674407370955161 a digit 5
        // still fits and gives UINT64_MAX; a 6 lowers the bound to 1844674407370955160 and is
        // refused.
        if (value > (UINT64_MAX - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    return true;
}

} // namespace

CSevenZipListReader::CSevenZipListReader(const SevenZipLimits& limits) : m_limits(limits) {}

bool CSevenZipListReader::IsSafeEntryPath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    // A drive prefix such as "C:" is refused on every platform, and with it any name whose second
    // character is a colon.
    if (path.size() >= 2 && path[1] == ':')
        return false;
    size_t start = 0;
    // Both slashes separate parts. "a/../b" is refused at its second part, while "a..b" passes as
    // a single part. A path ending in a slash leaves one empty last part, so start may equal the
    // size here.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

bool CSevenZipListReader::Refuse(int result)
{
    // The first refusal stands; later ones do not overwrite its reason. Returning false lets Feed
    // pass the refusal straight on.
    if (m_result == SEVENZIP_LISTING_OK)
        m_result = result;
    m_partial.clear();
    return false;
}

bool CSevenZipListReader::Feed(const char* data, size_t size)
{
    if (m_result != SEVENZIP_LISTING_OK)
        return false;
    const char* end = data + size;
    while (data < end) {
        const char* newline = static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(end - data)));
        const char* stop = newline ? newline : end;
        // A line may arrive over several calls. Its length is tested before the append, so
        // m_partial stays within the bound even when no newline ever comes.
        if (m_partial.size() + static_cast<size_t>(stop - data) > kMaxLineBytes)
            return Refuse(SEVENZIP_LISTING_MALFORMED);
        m_partial.append(data, stop);
        if (!newline)
            break;
        std::string line;
        // The swap leaves m_partial empty for the next line before this one is interpreted.
        line.swap(m_partial);
        Line(line);
        if (m_result != SEVENZIP_LISTING_OK)
            return false;
        data = newline + 1;
    }
    return true;
}

int CSevenZipListReader::Finish()
{
    // The last line may lack its newline and is still waiting in m_partial; an entry there must be
    // checked like the others.
    if (m_result == SEVENZIP_LISTING_OK && !m_partial.empty()) {
        std::string line;
        line.swap(m_partial);
        Line(line);
    }
    // Output that ends before the dashes, or without a single "Path" after them, is no usable
    // listing, so it must not count as an archive that passed.
    if (m_result == SEVENZIP_LISTING_OK && (!m_inEntries || m_entries == 0))
        m_result = SEVENZIP_LISTING_MALFORMED;
    return m_result;
}

void CSevenZipListReader::Line(const std::string& raw)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Nothing is ever typed in: the question means the archive is encrypted.
    if (line.compare(0, 14, "Enter password") == 0) {
        Refuse(SEVENZIP_LISTING_ENCRYPTED);
        return;
    }
    // The archive's own record comes before the "----------" line.
    if (!m_inEntries) {
        if (line.compare(0, 7, "Type = ") == 0) {
            // Each "Type" line before the dashes is checked, not just the first: with "7z zip"
            // wanted, "Type = gzip" ends the reading.
            if (!m_limits.type.empty() && !IsOneOf(line.substr(7), m_limits.type)) {
                Refuse(SEVENZIP_LISTING_WRONG_TYPE);
                return;
            }
            m_typeSeen = true;
        }
        m_inEntries = line.compare(0, 10, "----------") == 0;
        // When a type is wanted, a record that named none is refused too, before any entry is
        // read.
        if (m_inEntries && !m_limits.type.empty() && !m_typeSeen)
            Refuse(SEVENZIP_LISTING_WRONG_TYPE);
        return;
    }
    // Split at the first " = ", so a path that contains the same text stays whole: "Path = a = b"
    // gives the value "a = b".
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos)
        return;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 3);
    if (key == "Path") {
        // A "Path" line starts an entry, so entries are counted here. On a refusal m_entries is
        // one more than the limit.
        if (++m_entries > m_limits.maxEntries) {
            Refuse(SEVENZIP_LISTING_TOO_MANY);
            return;
        }
        if (!IsSafeEntryPath(value)) {
            m_refusedPath = value.substr(0, kMaxLoggedPath);
            Refuse(SEVENZIP_LISTING_UNSAFE);
        }
    } else if (key == "Size") {
        uint64_t size = 0;
        if (!ParseSize(value, size)) {
            Refuse(SEVENZIP_LISTING_MALFORMED);
            return;
        }
        // Noted before the limits are tested, so LargestBytes also tells the size that caused a
        // refusal.
        if (size > m_largestBytes)
            m_largestBytes = size;
        // The total never passes its limit, so the difference cannot wrap.
        if (size > m_limits.maxEntryBytes || size > m_limits.maxTotalBytes - m_totalBytes) {
            // With a total limit of 100 and 70 counted so far, a size of 30 is accepted and 31 is
            // refused; the refused size is not added.
            Refuse(SEVENZIP_LISTING_TOO_LARGE);
            return;
        }
        m_totalBytes += size;
    } else if (key == "Encrypted" && value == "+") {
        Refuse(SEVENZIP_LISTING_ENCRYPTED);
    } else if ((key == "Attributes" && IsLinkAttribute(value)) ||
               ((key == "Symbolic Link" || key == "Hard Link") && !IsBlank(value))) {
        Refuse(SEVENZIP_LISTING_UNSAFE);
    }
}
