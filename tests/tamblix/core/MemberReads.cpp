#include "MemberReads.h"

#include <dlfcn.h>
#include <json/json.h>

#include <cstdlib>
#include <cstring>

namespace membertest {

const char kMark[] = "\x01mark";

namespace {

std::vector<MemberRead>* g_reads = nullptr;

template <typename F>
F Real(const char* symbol) {
  void* f = dlsym(RTLD_NEXT, symbol);
  if (f == nullptr) std::abort();
  return reinterpret_cast<F>(f);
}

using FindFn = const Json::Value* (*)(const Json::Value*, const char*, const char*);

const Json::Value* RealFind(const Json::Value& v, const char* begin, const char* end) {
  static const FindFn real = Real<FindFn>("_ZNK4Json5Value4findEPKcS2_");
  return real(&v, begin, end);
}

void Note(const Json::Value& v, const char* begin, const char* end) {
  if (g_reads == nullptr || !v.isObject()) return;
  const Json::Value* mark = RealFind(v, kMark, kMark + std::strlen(kMark));
  if (mark == nullptr || !mark->isInt()) return;
  std::vector<MemberRead>* reads = g_reads;
  g_reads = nullptr;  // nothing below is the handler's
  reads->push_back(MemberRead{mark->asInt(), std::string(begin, end)});
  g_reads = reads;
}

void Note(const Json::Value& v, const char* key) {
  if (key != nullptr) Note(v, key, key + std::strlen(key));
}
void Note(const Json::Value& v, const std::string& key) { Note(v, key.data(), key.data() + key.size()); }

}  // namespace

MemberReadRecorder::MemberReadRecorder() { g_reads = new std::vector<MemberRead>; }
MemberReadRecorder::~MemberReadRecorder() {
  delete g_reads;
  g_reads = nullptr;
}
const std::vector<MemberRead>& MemberReadRecorder::Reads() const { return *g_reads; }

}  // namespace membertest

// jsoncpp's look-ups by member name, each noted and then passed on.
namespace Json {

using membertest::Note;
using membertest::Real;

const Value* Value::find(const char* begin, const char* end) const {
  Note(*this, begin, end);
  return membertest::RealFind(*this, begin, end);
}

const Value& Value::operator[](const char* key) const {
  using Fn = const Value& (*)(const Value*, const char*);
  static const Fn real = Real<Fn>("_ZNK4Json5ValueixEPKc");
  Note(*this, key);
  return real(this, key);
}

const Value& Value::operator[](const String& key) const {
  using Fn = const Value& (*)(const Value*, const String&);
  static const Fn real = Real<Fn>("_ZNK4Json5ValueixERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
  Note(*this, key);
  return real(this, key);
}

Value& Value::operator[](const char* key) {
  using Fn = Value& (*)(Value*, const char*);
  static const Fn real = Real<Fn>("_ZN4Json5ValueixEPKc");
  Note(*this, key);
  return real(this, key);
}

Value& Value::operator[](const String& key) {
  using Fn = Value& (*)(Value*, const String&);
  static const Fn real = Real<Fn>("_ZN4Json5ValueixERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
  Note(*this, key);
  return real(this, key);
}

bool Value::isMember(const char* key) const {
  using Fn = bool (*)(const Value*, const char*);
  static const Fn real = Real<Fn>("_ZNK4Json5Value8isMemberEPKc");
  Note(*this, key);
  return real(this, key);
}

bool Value::isMember(const String& key) const {
  using Fn = bool (*)(const Value*, const String&);
  static const Fn real = Real<Fn>("_ZNK4Json5Value8isMemberERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
  Note(*this, key);
  return real(this, key);
}

}  // namespace Json
