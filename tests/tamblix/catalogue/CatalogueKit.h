// Test kit of the request catalogue: request texts as strings, replies fed to
// a class, and tables of cases that every family's test walks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JsonHelpers.h"
#include "protocol/RequestBase.h"

namespace catalogue {

constexpr uint32_t kData = 0x80000015u;      // unusable reply
constexpr uint32_t kRefused = 0x80000018u;   // what kRefusedReply maps to
constexpr uint32_t kNoMemory = 0x80000001u;
// A false "result" with a device error code the library knows.
inline const char* const kRefusedReply = R"({"result":false,"error":{"code":285409284}})";
inline const char* const kNotJson = "{\"result\":tru";

// The request text of a class whose Serialize hands over a new[] text;
// "<null>" when none is made.
inline std::string Owned(IPDU& request, int* length = nullptr) {
  int len = -1;
  std::unique_ptr<char[]> text(request.Serialize(&len));
  if (length != nullptr) *length = len;
  if (!text) return "<null>";
  EXPECT_EQ(static_cast<size_t>(len), std::string(text.get()).size());
  return text.get();
}
// The text of a CRequest class, which keeps it.
inline std::string Kept(IPDU& request, int* length = nullptr) {
  int len = -1;
  const char* text = request.Serialize(&len);
  if (length != nullptr) *length = len;
  return text ? std::string(text) : "<null>";
}
inline uint32_t Read(IPDU& request, const std::string& reply) {
  return static_cast<uint32_t>(request.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
}

inline REQ_HEADER Header(uint32_t session = 7, uint32_t id = 3, uint32_t object = 9) {
  return REQ_HEADER{session, id, object};
}

// The "params" a request writes, as compact JSON; "<null>" without a text.
inline std::string Params(IPDU& r) {
  const std::string text = Owned(r);
  return text == "<null>" ? text : Text(J(text)["params"]);
}

// A request made with the default header and `in` as its input record.
template <typename T, typename In>
inline std::unique_ptr<T> With(const In& in) {
  auto r = std::make_unique<T>();
  const REQ_HEADER h = Header();
  r->SetRequestInput(&h, &in);
  return r;
}

// One request text: what the object (made and filled by `make`) writes.
struct TextCase {
  std::string name;
  std::function<std::unique_ptr<IPDU>()> make;
  std::string text;  // exact, line feed included; "<null>" for no text
};

// One reply: the result code and what the outputs then hold.
struct ReplyCase {
  std::string name;
  std::function<std::unique_ptr<IPDU>()> make;
  std::string reply;
  uint32_t code;
  std::function<void(IPDU&)> check;
};

inline void RunTexts(const std::vector<TextCase>& cases, bool kept = false) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<IPDU> r = c.make();
    EXPECT_EQ(kept ? Kept(*r) : Owned(*r), c.text);
  }
}

inline void RunReplies(const std::vector<ReplyCase>& cases) {
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.reply);
    std::unique_ptr<IPDU> r = c.make();
    EXPECT_EQ(Read(*r, c.reply), c.code);
    if (c.check) c.check(*r);
  }
}

template <typename T, typename... A>
std::function<std::unique_ptr<IPDU>()> Make(std::function<void(T&)> fill = nullptr, A... args) {
  return [fill, args...]() {
    auto r = std::make_unique<T>(args...);
    if (fill) fill(*r);
    return std::unique_ptr<IPDU>(std::move(r));
  };
}

template <typename T>
std::function<void(IPDU&)> Check(std::function<void(T&)> check) {
  return [check](IPDU& r) { check(static_cast<T&>(r)); };
}

}  // namespace catalogue
