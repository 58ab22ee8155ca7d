#pragma once
// A pull reader of XML text held in memory: start and end tags, text and
// their byte offsets, one at a time. Sheets and shared texts are read with it
// so that a part of millions of elements costs no more than its own bytes;
// nothing is built beyond the current tag. No document type, no entities
// beyond the five predefined ones and character references.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace spreadsheet {
namespace xml {

class Stream
{
public:
    enum Kind { Start, End, Text, Done, Error };

    Stream(const char* data, size_t size, size_t maxDepth = 256);

    // The next item; Done at a well-formed end, Error (with ErrorText) on the
    // first fault; both stay once returned. An empty element gives Start then End.
    Kind Next();

    // Start and End: the tag's name as written (with any prefix), and without it.
    const std::string& Name() const { return m_name; }
    const char* LocalName() const;
    bool Is(const char* local) const;
    // Start: the attributes as written, values with references resolved.
    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return m_attributes; }
    // The value of the attribute so named, null when absent.
    const std::string* Attribute(const char* name) const;
    // Text: the characters, references resolved and line ends as "\n".
    const std::string& Content() const { return m_text; }
    // Elements open around the current item; a Start counts itself, an End not.
    size_t Depth() const { return m_open.size(); }
    // Byte range of the current item in the input (the whole tag for Start and End).
    size_t Begin() const { return m_begin; }
    size_t Finish() const { return m_pos; }
    // Whether the current Start closed itself ("<a/>").
    bool SelfClosing() const { return m_selfClosing; }
    const std::string& ErrorText() const { return m_error; }

private:
    Kind Fail(const char* why);
    bool ReadName(std::string& out);
    bool Resolve(const char* from, const char* to, std::string& out, bool attribute);
    void SkipSpace();

    const char* m_data;
    size_t m_size;
    size_t m_maxDepth;
    size_t m_pos = 0;
    size_t m_begin = 0;
    bool m_pendingEnd = false;
    bool m_selfClosing = false;
    bool m_sawRoot = false;
    Kind m_state = Text;
    std::vector<std::string> m_open;
    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::string m_text;
    std::string m_error;
};

} // namespace xml
} // namespace spreadsheet
