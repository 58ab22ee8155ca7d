// The shared library exports the members of CSFConfigDevice and nothing else.
#include "corvalink/CorvaControl.h"
#include "quendrel/CSFConfigDevice.h"

#include <cxxabi.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Defined global and weak symbols of an ELF64 file's dynamic symbol table.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> names;
  if (file.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(file.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + eh->e_shoff);
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const char* strings = file.data() + sections[sections[i].sh_link].sh_offset;
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(file.data() + sections[i].sh_offset);
    size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    for (size_t s = 1; s < count; ++s) {
      int bind = ELF64_ST_BIND(syms[s].st_info);
      if (syms[s].st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
      names.push_back(strings + syms[s].st_name);
    }
  }
  return names;
}

std::string Demangle(const std::string& name) {
  int status = 0;
  char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string text = status == 0 && plain ? plain : name;
  std::free(plain);
  return text;
}

} // namespace

TEST(Exports, OnlyTheMembersOfTheClass) {
  std::vector<std::string> symbols = DefinedDynamicSymbols(QUENDREL_LIBRARY);
  ASSERT_FALSE(symbols.empty());
  std::set<std::string> members;
  for (const std::string& mangled : symbols) {
    std::string name = Demangle(mangled);
    std::string prefix = "CSFConfigDevice::";
    ASSERT_EQ(name.compare(0, prefix.size(), prefix), 0) << name;
    members.insert(name.substr(prefix.size(), name.find('(') - prefix.size()));
  }
  EXPECT_EQ(members, (std::set<std::string>{"CSFConfigDevice", "~CSFConfigDevice", "operator=", "QueryConfig",
                                            "SetConfig", "CommitConfig", "CommitConfigByLoginID"}));
}

TEST(Exports, UsableThroughThePublicHeaderAlone) {
  static_assert(sizeof(CSFConfigDevice) == sizeof(void*), "the object is one pointer");
  static_assert(!std::is_copy_constructible<CSFConfigDevice>::value, "one owner per implementation");
  static_assert(std::is_copy_assignable<CSFConfigDevice>::value, "assignment is exported");
  ASSERT_EQ(CorvaLoadFleet(QUENDREL_TEST_FIXTURES "/EncodeFleet.json"), 1);
  int32_t err = 0;
  int32_t handle = NetLogin("10.2.0.21", 37777, "admin", "test-pass", nullptr, &err);
  ASSERT_NE(handle, 0);
  CSFConfigDevice dev(handle);
  Json::Value out;
  std::string name = "Frame";
  ASSERT_TRUE(dev.QueryConfig(1, 0, "H.265", 0, 0, 0, "H.265", 0, name, out));
  EXPECT_EQ(out["Frame"]["nFrameRate"].asInt(), 20);
  Json::Value value;
  value["Frame"]["nFrameRate"] = 12;
  ASSERT_TRUE(dev.SetConfig(1, 0, 0, 0, 0, name, value));
  EXPECT_TRUE(dev.CommitConfig());
  NetCleanup();
}

// An assigned object holds its own copy of the other's pending edits: it
// commits them after the other is gone, and later edits of one leave the
// other's alone.
TEST(Exports, AssignmentCopiesThePendingEdits) {
  ASSERT_EQ(CorvaLoadFleet(QUENDREL_TEST_FIXTURES "/EncodeFleet.json"), 1);
  int32_t err = 0;
  int32_t handle = NetLogin("10.2.0.21", 37777, "admin", "test-pass", nullptr, &err);
  ASSERT_NE(handle, 0);
  std::string name = "Frame";
  Json::Value out, value;
  CSFConfigDevice target(0);
  {
    CSFConfigDevice source(handle);
    ASSERT_TRUE(source.QueryConfig(1, 0, "H.265", 0, 0, 0, "H.265", 0, name, out));
    value["Frame"]["nFrameRate"] = 12;
    ASSERT_TRUE(source.SetConfig(1, 0, 0, 0, 0, name, value));
    target = source;
    value["Frame"]["nFrameRate"] = 7;  // after the copy: the source's alone
    ASSERT_TRUE(source.SetConfig(1, 0, 0, 0, 0, name, value));
  }
  EXPECT_TRUE(target.CommitConfig());
  CSFConfigDevice check(handle);
  ASSERT_TRUE(check.QueryConfig(1, 0, "H.265", 0, 0, 0, "H.265", 0, name, out));
  EXPECT_EQ(out["Frame"]["nFrameRate"].asInt(), 12);
  NetCleanup();
}
