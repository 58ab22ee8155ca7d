// "AnalogMatrix", "AnalogMatrixProtocol", "LowerMatrix" and the composed
// channels ("ComposeChannel", "ComposeLinkage").
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/output/OutputRecords.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

namespace {

int SplitFrom(const Json::Value& v) {
  int mode = 1;
  SplitModeFromName(frame::AsText(v).c_str(), &mode);
  return mode;
}


void FillAnalogMatrix(const Json::Value& m, const std::string& name, tagCFG_ANALOGMATRIX_INFO& r) {
  Utf8ToAnsiBuffer(name, r.szKey, sizeof r.szKey);
  rec::GetText(JsonMember(m, "Name"), r.szName);
  rec::GetText(JsonMember(m, "Model"), r.szModel);
  rec::GetText(JsonMember(m, "UserName"), r.szUserName);
  rec::GetText(JsonMember(m, "PassWord"), r.szPassWord);
  rec::GetText(JsonMember(m, "Protocol"), r.szProtocol);
  r.nInputChannelCount = AsInt(JsonMember(m, "InputChannelCount"));
  r.nOutputChannelCount = AsInt(JsonMember(m, "OutputChannelCount"));
  // A member given as null is there: it reads as zeros, only an absent one
  // keeps the caller's settings.
  if (m.isObject() && m.isMember("CommPort")) {
    const Json::Value& port = m["CommPort"];
    r.nPortIndex = AsInt(JsonMember(port, "PortIndex"));
    r.nAddress = AsInt(JsonMember(port, "Address"));
    if (port.isObject() && port.isMember("Attribute")) ParseCommAttribute(port["Attribute"], &r.stuAttribute);
  }
  const Json::Value& sources = JsonMember(m, "InputChannelSource");
  // The filled number is the capacity's share of the list, also when the
  // caller lent no array; sources land only in an array the caller lent.
  if (sources.isArray() && sources.size() > 0) {
    r.nRetInputSourceCount = static_cast<int32_t>(std::min<int64_t>(sources.size(), std::max(r.nInputSourceCount, 0)));
    if (r.pstuInputSources == nullptr) return;
    for (int32_t i = 0; i < r.nRetInputSourceCount; ++i) {
      const Json::Value& s = sources[i];
      if (s.isNull()) continue;
      tagCFG_MATRIX_INPUT_SOURCE& src = r.pstuInputSources[i];
      rec::GetText(JsonMember(s, "Name"), src.szName);
      rec::GetText(JsonMember(s, "ControlID"), src.szControlID);
      src.bActive = AsInt(JsonMember(s, "Active"));
      src.emFormat = 0;
    }
  }
}

void WriteAnalogMatrix(const tagCFG_ANALOGMATRIX_INFO& r, Json::Value& m) {
  rec::SetText(m["Name"], r.szName);
  rec::SetText(m["Model"], r.szModel);
  rec::SetText(m["UserName"], r.szUserName);
  rec::SetText(m["PassWord"], r.szPassWord);
  m["InputChannelCount"] = r.nInputChannelCount;
  m["OutputChannelCount"] = r.nOutputChannelCount;
  rec::SetText(m["Protocol"], r.szProtocol);
  m["CommPort"]["PortIndex"] = r.nPortIndex;
  m["CommPort"]["Address"] = r.nAddress;
  PackCommAttribute(&r.stuAttribute, m["CommPort"]["Attribute"]);
  Json::Value& sources = m["InputChannelSource"];
  if (r.pstuInputSources != nullptr)
    for (int32_t i = 0; i < r.nInputSourceCount; ++i) {
      const tagCFG_MATRIX_INPUT_SOURCE& src = r.pstuInputSources[i];
      Json::Value& s = sources[i];
      rec::SetText(s["Name"], src.szName);
      rec::SetText(s["ControlID"], src.szControlID);
      s["Active"] = src.bActive != 0;
      s["Format"] = "VGA";
    }
}

}  // namespace

int Media_AnalogMatrix_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_ANALOGMATRIX_INFO);
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, size, root, rec::Result::True, retLen)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isObject()) return 1;
  const Json::Value::Members names = table.getMemberNames();
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(names.size()), outSize / size);
  auto* recs = static_cast<tagCFG_ANALOGMATRIX_INFO*>(out);
  for (uint32_t i = 0; i < n; ++i) FillAnalogMatrix(table[names[i]], names[i], recs[i]);
  if (retLen) *retLen = static_cast<int>(n * size);
  return 1;
}

int Media_AnalogMatrix_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  if (in != nullptr)
    for (uint32_t i = 0; i < inSize / sizeof(tagCFG_ANALOGMATRIX_INFO); ++i) {
      const auto& r = static_cast<const tagCFG_ANALOGMATRIX_INFO*>(in)[i];
      Json::Value m(Json::objectValue);
      WriteAnalogMatrix(r, m);
      root[frame::FieldUtf8(r.szKey)] = m;
    }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_AnalogMatrixProtocol_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_ANALOGMATRIXPROTOCOL_INFO);
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, size, root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  const Json::Value::Members names = table.isObject() ? table.getMemberNames() : Json::Value::Members();
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(names.size()), outSize / size);
  auto* recs = static_cast<tagCFG_ANALOGMATRIXPROTOCOL_INFO*>(out);
  for (uint32_t i = 0; i < n; ++i) {
    Utf8ToAnsiBuffer(names[i], recs[i].szKey, sizeof recs[i].szKey);
    rec::GetText(JsonMember(table[names[i]], "Protocol"), recs[i].szProtocol);
  }
  if (retLen) *retLen = static_cast<int>(n * size);
  return 1;
}

int Media_AnalogMatrixProtocol_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  if (in != nullptr)
    for (uint32_t i = 0; i < inSize / sizeof(tagCFG_ANALOGMATRIXPROTOCOL_INFO); ++i) {
      const auto& r = static_cast<const tagCFG_ANALOGMATRIXPROTOCOL_INFO*>(in)[i];
      const std::string key = frame::FieldUtf8(r.szKey);
      if (key.empty()) continue;
      rec::SetText(root[key]["Protocol"], r.szProtocol);
    }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_LowerMatrix_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_LOWERMATRIX_INFO)) return 0;
  auto* r = static_cast<tagCFG_LOWERMATRIX_INFO*>(out);
  std::memset(r, 0, sizeof *r);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  r->nMatrixNum = static_cast<int32_t>(std::min(Size(table), 16u));
  for (int32_t m = 0; m < r->nMatrixNum; ++m) {
    const Json::Value& mv = Item(table, m);
    tagCFG_LOWERMATRIX_ENTRY& matrix = r->stuMatrix[m];
    matrix.nOutputNum = static_cast<int32_t>(std::min(Size(mv), 32u));
    for (int32_t o = 0; o < matrix.nOutputNum; ++o) {
      const Json::Value& ov = Item(mv, o);
      tagCFG_LOWERMATRIX_OUTPUT& output = matrix.stuOutputs[o];
      rec::GetText(JsonMember(ov, "Name"), output.szName);
      output.nSplitMode = SplitFrom(JsonMember(ov, "Mode"));
      const Json::Value& ins = JsonMember(ov, "In");
      output.nInputNum = static_cast<int32_t>(std::min(Size(ins), 64u));
      for (int32_t k = 0; k < output.nInputNum; ++k) output.nInputs[k] = AsInt(Item(ins, k));
    }
  }
  if (retLen) *retLen = static_cast<int>(sizeof *r);
  return 1;
}

int Media_LowerMatrix_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A short input or counts past the arrays read only what is there.
  return rec::PackTableRecord<tagCFG_LOWERMATRIX_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    for (uint32_t m = 0; m < ClampCount(r.nMatrixNum, 16); ++m) {
      const tagCFG_LOWERMATRIX_ENTRY& matrix = r.stuMatrix[m];
      Json::Value& mv = root[m];
      mv = Json::Value(Json::arrayValue);
      for (uint32_t o = 0; o < ClampCount(matrix.nOutputNum, 32); ++o) {
        const tagCFG_LOWERMATRIX_OUTPUT& output = matrix.stuOutputs[o];
        Json::Value& ov = mv[o];
        Json::Value& ins = ov["In"];
        rec::SetText(ov["Name"], output.szName);
        ov["Mode"] = SplitModeName(output.nSplitMode);
        for (uint32_t k = 0; k < ClampCount(output.nInputNum, 64); ++k) ins[k] = output.nInputs[k];
      }
    }
  });
}

int Media_ComposeChannel_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_COMPOSECHANNEL_INFO>(
      in, out, outSize, retLen, [](const Json::Value& table, auto& r) {
        r.nSplitMode = SplitFrom(JsonMember(table, "Split"));
        const Json::Value& channels = JsonMember(table, "ChannelCombination");
        r.nChannelNum = static_cast<int32_t>(std::min(Size(channels), 256u));
        for (int32_t i = 0; i < r.nChannelNum; ++i) r.nChannelCombination[i] = AsInt(Item(channels, i));
        return true;
      });
}

int Media_ComposeChannel_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackTableRecord<tagCFG_COMPOSECHANNEL_INFO>(
      in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
        root["Split"] = SplitModeName(r.nSplitMode);
        for (uint32_t i = 0; i < ClampCount(r.nChannelNum, 256); ++i)
          root["ChannelCombination"][i] = r.nChannelCombination[i];
      });
}

namespace {
const ConverterEntry kEntries[] = {
    {"AnalogMatrix", Media_AnalogMatrix_Parse, Media_AnalogMatrix_Packet},
    {"AnalogMatrixProtocol", Media_AnalogMatrixProtocol_Parse, Media_AnalogMatrixProtocol_Packet},
    {"LowerMatrix", Media_LowerMatrix_Parse, Media_LowerMatrix_Packet},
    {"ComposeChannel", Media_ComposeChannel_Parse, Media_ComposeChannel_Packet},
    {"ComposeLinkage", Media_ComposeChannel_Parse, Media_ComposeChannel_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
