#pragma once
// A pull reader of XML text held in memory: start and end tags, text and
// their byte offsets, one at a time. Sheets and shared texts are read with it
// so that a part of millions of elements costs no more than its own bytes:
// nothing is built or copied beyond what a caller asks of the current item.
// No document type, no entities beyond the five predefined ones and
// character references.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spreadsheet {
namespace xml {

class Stream
{
public:
    enum Kind { Start, End, Text, Done, Error };

    // data must outlive the stream: names and values point into it.
    Stream(const char* data, size_t size, size_t maxDepth = 256);

    // The next item; Done at a well-formed end, Error (with ErrorText) on the
    // first fault; both stay once returned. An empty element gives Start then End.
    Kind Next();

    // Start and End: the tag's name as written (with any prefix), and without it.
    std::string_view Name() const { return m_name; }
    std::string_view LocalName() const;
    bool Is(std::string_view local) const { return LocalName() == local; }
    // Start: the attributes as written; values with references resolved.
    size_t AttributeCount() const { return m_attributes.size(); }
    std::string_view AttributeName(size_t i) const { return m_attributes[i].first; }
    std::string AttributeValue(size_t i) const;
    // The value of the attribute so named; false when absent.
    bool Attribute(std::string_view name, std::string& value) const;
    // Text: the characters, references resolved and line ends as "\n".
    std::string Content() const;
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
    bool ReadName(std::string_view& out);
    void SkipSpace();

    const char* m_data;
    size_t m_size;
    size_t m_maxDepth;
    size_t m_pos = 0;
    size_t m_begin = 0;
    bool m_pendingEnd = false;
    bool m_selfClosing = false;
    bool m_sawRoot = false;
    bool m_cdata = false;
    Kind m_state = Text;
    std::vector<std::string_view> m_open;
    std::string_view m_name;
    std::vector<std::pair<std::string_view, std::string_view>> m_attributes; // raw values
    std::string_view m_text;                                                  // raw text
    std::string m_error;
};

// Appends text with references resolved and line ends as "\n" (attribute
// values and text alike).
void Resolve(std::string_view raw, std::string& out);

} // namespace xml
} // namespace spreadsheet
