/*
 * Keeps one name map per direction, filled by registrar constructors and read by the lookups.
 * Whether an entry joins the parse list, the pack list, both or neither depends on the functions
 * that it or its table supplies. A caller first finds an entry and then hands it to RunParse or
 * RunPack, which choose between the table engine and a plain converter. The maps hold pointers to
 * the registered entries, so those arrays must live as long as the registry is used.
 */
#include "convert/ConverterRegistry.h"

#include <cstring>
#include <unordered_map>

#include "convert/frame/ConfigTable.h"

namespace tamblix {

namespace {

std::string FoldCase(const char* name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

struct List {
  std::unordered_map<std::string, const ConverterEntry*> byName;
  std::vector<std::string> order;
};

struct Registry {
  List parse;
  List pack;
  std::vector<std::string> duplicates;
};

// Built on first use so that registrars of any file, whatever their order of
// construction, find it ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Add(List& list, const ConverterEntry* entry, std::vector<std::string>& duplicates) {
  std::string key = FoldCase(entry->name);
  // emplace leaves an existing key untouched, so after "GPS" a later "gps" lands in duplicates and
  // never reaches order.
  if (!list.byName.emplace(key, entry).second) {
    duplicates.push_back(entry->name);
    return;
  }
  list.order.push_back(entry->name);
}

}  // namespace

ConverterRegistrar::ConverterRegistrar(const ConverterEntry* entries, size_t count) {
  Registry& r = TheRegistry();
  for (size_t i = 0; i < count; ++i) {
    const ConverterEntry* e = &entries[i];
    if (e->name == nullptr) continue;
    // The table's converters are read here, at registration, so the TableConfig must already be
    // constructed.
    bool parses = e->parse != nullptr || (e->table != nullptr && e->table->parseElement != nullptr);
    bool packs = e->pack != nullptr || (e->table != nullptr && e->table->packElement != nullptr);
    if (parses) Add(r.parse, e, r.duplicates);
    if (packs) Add(r.pack, e, r.duplicates);
  }
}

const ConverterEntry* FindConverter(const char* name, Direction direction) {
  if (name == nullptr) return nullptr;
  const List& list = direction == Direction::Parse ? TheRegistry().parse : TheRegistry().pack;
  // Configuration names are short; fold into a small local copy.
  char key[128];
  size_t n = strnlen(name, sizeof key);
  // With no terminator in the first 128 bytes strnlen returns 128; the longest name that can be
  // looked up has 127 characters.
  if (n == sizeof key) return nullptr;  // longer than any registered name
  for (size_t i = 0; i < n; ++i) {
    char c = name[i];
    key[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  auto it = list.byName.find(std::string(key, n));
  return it == list.byName.end() ? nullptr : it->second;
}

int RunParse(const ConverterEntry& e, const char* in, void* out, uint32_t outSize, int* retLen) {
  // A table takes precedence over the entry's own parse converter, the reverse of RunPack.
  if (e.table != nullptr) return ParseConfigTable(in, out, outSize, retLen, *e.table);
  return e.parse ? e.parse(in, out, outSize, retLen) : 0;
}

int RunPack(const ConverterEntry& e, const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A table name's own pack converter runs in place of the engine.
  if (e.table != nullptr && e.pack == nullptr) return PackConfigTable(in, inSize, out, outSize, *e.table);
  return e.pack ? e.pack(in, inSize, out, outSize) : 0;
}

std::vector<std::string> RegisteredNames(Direction direction) {
  return direction == Direction::Parse ? TheRegistry().parse.order : TheRegistry().pack.order;
}

std::vector<std::string> DuplicateConverterNames() { return TheRegistry().duplicates; }

}  // namespace tamblix
