#include "Utils/JsonReader.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>

namespace tamblix {

namespace {

// Token kinds and the order of the reader's steps follow Json::Reader, with
// which every accepted text, every refused one and every tree must agree;
// only the work done per character differs.
enum class TokenType {
  EndOfStream,
  ObjectBegin,
  ObjectEnd,
  ArrayBegin,
  ArrayEnd,
  String,
  Number,
  True,
  False,
  Null,
  ArraySeparator,
  MemberSeparator,
  Comment,
  Error
};

struct Token {
  TokenType type = TokenType::Error;
  const char* start = nullptr;
  const char* end = nullptr;
  bool escaped = false;  // a string with a backslash in it
};

// Json::Reader refuses (by throwing) to read a value nested deeper than this.
constexpr size_t kStackLimit = 1000;

class Reader {
 public:
  Reader(const char* begin, const char* end) : end_(end), current_(begin) {}

  bool Parse(Json::Value& root) {
    depth_ = 1;
    return ReadValue(root);  // what follows the root value is not looked at
  }

 private:
  char GetNextChar() { return current_ == end_ ? '\0' : *current_++; }

  // The scanning loops keep their place in a local: a store through a char
  // pointer may alias the reader's own members, which would otherwise be
  // read back from memory at every character.
  void SkipSpaces() {
    const char* p = current_;
    const char* const end = end_;
    while (p != end) {
      const char c = *p;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      ++p;
    }
    current_ = p;
  }

  bool Match(const char* pattern, int length) {
    if (end_ - current_ < length) return false;
    for (int i = length; i-- > 0;)
      if (current_[i] != pattern[i]) return false;
    current_ += length;
    return true;
  }

  bool ReadCStyleComment() {
    while (current_ + 1 < end_) {
      const char c = GetNextChar();
      if (c == '*' && *current_ == '/') break;
    }
    return GetNextChar() == '/';
  }

  bool ReadCppStyleComment() {
    while (current_ != end_) {
      const char c = GetNextChar();
      if (c == '\n') break;
      if (c == '\r') {
        if (current_ != end_ && *current_ == '\n') GetNextChar();
        break;
      }
    }
    return true;
  }

  bool ReadComment() {
    const char c = GetNextChar();
    if (c == '*') return ReadCStyleComment();
    if (c == '/') return ReadCppStyleComment();
    return false;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Stops at the first character that does not continue the number.
  void ReadNumber() {
    const char* p = current_;
    const char* const end = end_;
    while (p < end && IsDigit(*p)) ++p;
    if (p < end && *p == '.') {
      ++p;
      while (p < end && IsDigit(*p)) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < end && (*p == '+' || *p == '-')) ++p;
      while (p < end && IsDigit(*p)) ++p;
    }
    current_ = p;
  }

  // Notes a backslash on the way, so that the decoding need not look again.
  bool ReadString(bool& escaped) {
    const char* p = current_;
    const char* const end = end_;
    char c = '\0';
    bool backslash = false;
    while (p != end) {
      c = *p++;
      if (c == '\\') {
        backslash = true;
        if (p != end) ++p;
      } else if (c == '"') {
        break;
      }
    }
    current_ = p;
    escaped = backslash;
    return c == '"';
  }

  bool ReadToken(Token& token) {
    SkipSpaces();
    token.start = current_;
    const char c = GetNextChar();
    bool ok = true;
    switch (c) {
      case '{': token.type = TokenType::ObjectBegin; break;
      case '}': token.type = TokenType::ObjectEnd; break;
      case '[': token.type = TokenType::ArrayBegin; break;
      case ']': token.type = TokenType::ArrayEnd; break;
      case '"':
        token.type = TokenType::String;
        ok = ReadString(token.escaped);
        break;
      case '/':
        token.type = TokenType::Comment;
        ok = ReadComment();
        break;
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9':
      case '-':
        token.type = TokenType::Number;
        ReadNumber();
        break;
      case 't':
        token.type = TokenType::True;
        ok = Match("rue", 3);
        break;
      case 'f':
        token.type = TokenType::False;
        ok = Match("alse", 4);
        break;
      case 'n':
        token.type = TokenType::Null;
        ok = Match("ull", 3);
        break;
      case ',': token.type = TokenType::ArraySeparator; break;
      case ':': token.type = TokenType::MemberSeparator; break;
      case '\0': token.type = TokenType::EndOfStream; break;
      default: ok = false; break;
    }
    if (!ok) token.type = TokenType::Error;
    token.end = current_;
    return ok;
  }

  void SkipCommentTokens(Token& token) {
    do {
      ReadToken(token);
    } while (token.type == TokenType::Comment);
  }

  bool ReadValue(Json::Value& value) {
    if (depth_ > kStackLimit) return false;
    Token token;
    SkipCommentTokens(token);
    switch (token.type) {
      case TokenType::ObjectBegin: return ReadObject(value);
      case TokenType::ArrayBegin: return ReadArray(value);
      default: return DecodeScalar(token, [&value](Json::Value&& v) { value.swapPayload(v); });
    }
  }

  // The next item of an array. The value is made first and moved into its
  // new slot, which costs less than filling a null slot afterwards; an item
  // that does not read still takes its slot.
  bool ReadItem(Json::Value& array) {
    ++depth_;
    bool ok = false;
    bool placed = false;
    if (depth_ <= kStackLimit) {
      Token token;
      SkipCommentTokens(token);
      if (token.type == TokenType::ObjectBegin || token.type == TokenType::ArrayBegin) {
        Json::Value item;
        ok = token.type == TokenType::ObjectBegin ? ReadObject(item) : ReadArray(item);
        array.append(std::move(item));
        placed = true;
      } else {
        ok = DecodeScalar(token, [&](Json::Value&& v) {
          array.append(std::move(v));
          placed = true;
        });
      }
    }
    if (!placed) array.append(Json::Value());
    --depth_;
    return ok;
  }

  // Hands a scalar token's value to put(Json::Value&&); false (nothing
  // handed) when the token is no scalar or does not decode.
  template <typename Put>
  static bool DecodeScalar(const Token& token, Put&& put) {
    switch (token.type) {
      case TokenType::Number: return DecodeNumber(token, put);
      case TokenType::String: return DecodeString(token, put);
      case TokenType::True: put(Json::Value(true)); return true;
      case TokenType::False: put(Json::Value(false)); return true;
      case TokenType::Null: put(Json::Value()); return true;
      default: return false;
    }
  }

  bool ReadMember(Json::Value& member) {
    ++depth_;
    const bool ok = ReadValue(member);
    --depth_;
    return ok;
  }

  bool ReadObject(Json::Value& value) {
    {
      Json::Value init(Json::objectValue);
      value.swapPayload(init);
    }
    Token tokenName;
    std::string name;
    bool nameEmpty = true;  // the last member name read was empty (none yet counts)
    while (ReadToken(tokenName)) {
      bool initialTokenOk = true;
      while (tokenName.type == TokenType::Comment && initialTokenOk) initialTokenOk = ReadToken(tokenName);
      if (!initialTokenOk) break;
      if (tokenName.type == TokenType::ObjectEnd && nameEmpty) return true;
      if (tokenName.type != TokenType::String) break;
      const char* nameBegin = tokenName.start + 1;
      const char* nameEnd = tokenName.end - 1;
      if (tokenName.escaped) {
        name.clear();
        if (!DecodeEscaped(nameBegin, nameEnd, name)) return false;
        nameBegin = name.data();
        nameEnd = name.data() + name.size();
      }
      nameEmpty = nameBegin == nameEnd;
      Token colon;
      if (!ReadToken(colon) || colon.type != TokenType::MemberSeparator) return false;
      if (!ReadMember(*value.demand(nameBegin, nameEnd))) return false;
      Token comma;
      if (!ReadToken(comma) || (comma.type != TokenType::ObjectEnd && comma.type != TokenType::ArraySeparator &&
                                comma.type != TokenType::Comment))
        return false;
      bool finalizeTokenOk = true;
      while (comma.type == TokenType::Comment && finalizeTokenOk) finalizeTokenOk = ReadToken(comma);
      if (comma.type == TokenType::ObjectEnd) return true;
    }
    return false;
  }

  bool ReadArray(Json::Value& value) {
    {
      Json::Value init(Json::arrayValue);
      value.swapPayload(init);
    }
    SkipSpaces();
    if (current_ != end_ && *current_ == ']') {
      Token endArray;
      ReadToken(endArray);
      return true;
    }
    for (;;) {
      if (!ReadItem(value)) return false;
      Token token;
      bool ok = ReadToken(token);
      while (token.type == TokenType::Comment && ok) ok = ReadToken(token);
      if (!ok || (token.type != TokenType::ArraySeparator && token.type != TokenType::ArrayEnd)) return false;
      if (token.type == TokenType::ArrayEnd) return true;
    }
  }

  template <typename Put>
  static bool DecodeNumber(const Token& token, Put& put) {
    const char* current = token.start;
    const bool negative = *current == '-';
    if (negative) ++current;
    const Json::LargestUInt maxIntegerValue =
        negative ? Json::LargestUInt(Json::Value::maxLargestInt) + 1 : Json::Value::maxLargestUInt;
    const Json::LargestUInt threshold = maxIntegerValue / 10;
    Json::LargestUInt n = 0;
    while (current < token.end) {
      const char c = *current++;
      if (c < '0' || c > '9') return DecodeDouble(token, put);
      const auto digit = static_cast<Json::UInt>(c - '0');
      // Past the largest integer: read as a real.
      if (n >= threshold && (n > threshold || current != token.end || digit > maxIntegerValue % 10))
        return DecodeDouble(token, put);
      n = n * 10 + digit;
    }
    if (negative && n == maxIntegerValue)
      put(Json::Value(Json::LargestInt(Json::Value::minLargestInt)));
    else if (negative)
      put(Json::Value(-Json::LargestInt(n)));
    else if (n <= Json::LargestUInt(Json::Value::maxInt))
      put(Json::Value(Json::LargestInt(n)));
    else
      put(Json::Value(n));
    return true;
  }

  template <typename Put>
  static bool DecodeDouble(const Token& token, Put& put) {
    double d = 0;
    // A stream per number costs more than the rest of the read. A number
    // token holds only signs, digits, a point and an exponent mark; for those
    // the stream's extraction comes down to the C library's conversion in the
    // C locale taking the whole text, an overflow refused.
    static const locale_t kC = newlocale(LC_ALL_MASK, "C", nullptr);
    char text[64];
    const size_t length = static_cast<size_t>(token.end - token.start);
    if (kC != nullptr && length < sizeof text) {
      std::memcpy(text, token.start, length);
      text[length] = '\0';
      char* stop = nullptr;
      d = strtod_l(text, &stop, kC);
      if (stop != text + length || std::isinf(d)) return false;
      put(Json::Value(d));
      return true;
    }
    std::istringstream is(std::string(token.start, token.end));
    if (!(is >> d)) return false;
    put(Json::Value(d));
    return true;
  }

  static bool DecodeHex4(const char*& current, const char* end, unsigned& code) {
    if (end - current < 4) return false;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *current++;
      n *= 16;
      if (c >= '0' && c <= '9')
        n += c - '0';
      else if (c >= 'a' && c <= 'f')
        n += c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        n += c - 'A' + 10;
      else
        return false;
    }
    code = static_cast<unsigned>(n);
    return true;
  }

  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp <= 0x7F) {
      out += static_cast<char>(cp);
    } else if (cp <= 0x7FF) {
      out += static_cast<char>(0xC0 | (0x1F & (cp >> 6)));
      out += static_cast<char>(0x80 | (0x3F & cp));
    } else if (cp <= 0xFFFF) {
      out += static_cast<char>(0xE0 | (0xF & (cp >> 12)));
      out += static_cast<char>(0x80 | (0x3F & (cp >> 6)));
      out += static_cast<char>(0x80 | (0x3F & cp));
    } else if (cp <= 0x10FFFF) {
      out += static_cast<char>(0xF0 | (0x7 & (cp >> 18)));
      out += static_cast<char>(0x80 | (0x3F & (cp >> 12)));
      out += static_cast<char>(0x80 | (0x3F & (cp >> 6)));
      out += static_cast<char>(0x80 | (0x3F & cp));
    }
  }

  // The characters between a string token's quotes, escapes resolved.
  static bool DecodeEscaped(const char* current, const char* end, std::string& decoded) {
    decoded.reserve(static_cast<size_t>(end - current));
    while (current != end) {
      const char c = *current++;
      if (c == '"') break;
      if (c != '\\') {
        decoded += c;
        continue;
      }
      if (current == end) return false;
      switch (*current++) {
        case '"': decoded += '"'; break;
        case '/': decoded += '/'; break;
        case '\\': decoded += '\\'; break;
        case 'b': decoded += '\b'; break;
        case 'f': decoded += '\f'; break;
        case 'n': decoded += '\n'; break;
        case 'r': decoded += '\r'; break;
        case 't': decoded += '\t'; break;
        case 'u': {
          unsigned code = 0;
          if (!DecodeHex4(current, end, code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            // A surrogate pair: the second half must follow.
            if (end - current < 6) return false;
            if (*current++ != '\\' || *current++ != 'u') return false;
            unsigned low = 0;
            if (!DecodeHex4(current, end, low)) return false;
            code = 0x10000 + ((code & 0x3FF) << 10) + (low & 0x3FF);
          }
          AppendUtf8(decoded, code);
          break;
        }
        default: return false;
      }
    }
    return true;
  }

  template <typename Put>
  static bool DecodeString(const Token& token, Put& put) {
    const char* begin = token.start + 1;
    const char* end = token.end - 1;
    if (!token.escaped) {
      put(Json::Value(begin, end));
      return true;
    }
    std::string text;
    if (!DecodeEscaped(begin, end, text)) return false;
    put(Json::Value(text));
    return true;
  }

  const char* end_;
  const char* current_;
  size_t depth_ = 0;
};

}  // namespace

bool ReadJsonText(const char* begin, const char* end, Json::Value& root) {
  if (begin == nullptr || end == nullptr || end < begin) return false;
  Reader reader(begin, end);
  return reader.Parse(root);
}

}  // namespace tamblix
