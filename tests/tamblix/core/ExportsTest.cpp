// The shared library exports exactly the CORVA_ entry points, by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>

#include "tamblix/tamblix.h"

TEST(Exports, EntryPointsResolveByNameAndInternalsStayHidden) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&CORVA_ParseData), &info), 0);
  void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  for (const char* name : {"CORVA_ParseData", "CORVA_PacketData", "CORVA_ParseAnalyzerEventData",
                           "CORVA_ParseDataByCallback", "CORVA_ParseVideoInAnalyse"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  for (const char* name : {"_Z13GetJsonStringRKN4Json5ValueEPcib", "ParseConfigTable", "LogPrintf"})
    EXPECT_EQ(dlsym(lib, name), nullptr) << name;
  dlclose(lib);
}

TEST(Exports, ConvertThroughTheSharedLibrary) {
  char record[12] = {};
  int32_t retLen = 0;
  const char* reply = R"({"result":true,"params":{"table":{"Enable":true,"Period":30}}})";
  ASSERT_EQ(CORVA_ParseData("aroudwifisearch", reply, record, sizeof record, &retLen), 1);
  EXPECT_EQ(retLen, 12);
  char text[256];
  ASSERT_EQ(CORVA_PacketData("AroudWifiSearch", record, sizeof record, text, sizeof text), 1);
  EXPECT_STREQ(text, "{\"Enable\":true,\"OptimizNotification\":false,\"Period\":30}\n");
}
