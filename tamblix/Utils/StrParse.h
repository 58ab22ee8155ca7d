// Tokenizer for protocol texts that pack several fields into one string.
#pragma once

#include <string>
#include <vector>

// Splits a text at a separator text into items (each trimmed of blanks unless
// trimming is switched off) and hands them out by index or one after another.
class CStrParse {
 public:
  CStrParse();
  CStrParse(const std::string& text, const std::string& separator);
  virtual ~CStrParse();

  // Replaces the text and splits it again; false for an empty text or separator.
  bool Parse(const std::string& text);
  bool Split();
  void Clear();
  int Size() const;
  // Item i (0-based), or with i < 0 the item after the one last handed out.
  // An item that does not exist gives a fixed warning text.
  const std::string& GetWord(int i);
  long GetInt(int i);
  void SetSeparator(const std::string& separator);
  std::string GetSeparator() const;
  void SetTrim(bool trim);

 private:
  std::string source;
  std::string separator;
  bool trimItems;
  int cursor;
  std::vector<std::string> items;
  std::string outOfRangeText;
};

// Splits `text` at the first `separator`: `head` gets what comes before it,
// `rest` what comes after (both terminated). Without a separator, `head` gets
// the first headSize - 1 characters and `rest` becomes empty. -1000 for null
// or empty input, else 0.
int SplitFirst(const char* text, char* head, char* rest, const char* separator, unsigned maxLen,
               int headSize);
// Removes leading and trailing blanks in place; returns how many were removed.
int TrimBlanks(char* text, unsigned maxLen);
