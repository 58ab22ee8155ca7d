#pragma once
// The translation table of "/Language.xml": one child element per entry under
// the root, "name" the program text and "value" the text to show.
#include <map>
#include <string>
#include <string_view>

class CLangTextTable
{
public:
    // Adds the file's entries (a later entry with the same name wins). Entries
    // without "name" or "value" are skipped. On failure the table is unchanged
    // and error holds the trace text.
    bool Load(const std::string& path, std::string* error);
    // The translation of key, or null when the table has none.
    const std::u16string* Find(std::u16string_view key) const;
    size_t Size() const { return m_texts.size(); }

private:
    std::map<std::u16string, std::u16string, std::less<>> m_texts; // found by a view: no copy of the key
};
