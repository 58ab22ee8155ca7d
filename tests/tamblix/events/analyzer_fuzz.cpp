// libFuzzer target for the three event exports over one text:
// CORVA_ParseAnalyzerEventData and CORVA_ParseDataByCallback read it as an
// analyser event text or analysis output, CORVA_ParseVideoInAnalyse as a
// template reply (the text's length picks the template, its first byte the
// scene class). The same text also goes the notification road, where the
// reply's images, group and flags reach the records. The callback reads every byte of each record by the size it
// is given (the address checker catches a size beyond the record), and
// everything the calls took from the heap must be back afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "convert/analyse/AnalyseRule.h"
#include "protocol/events/EventList.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/VideoInAnalyseParse.h"
#include "tamblix/tamblix.h"

namespace {

void Touch(int32_t, void* record, int32_t size, int32_t, int32_t, uintptr_t user) {
  const auto* bytes = static_cast<const unsigned char*>(record);
  unsigned sum = 0;
  for (int32_t i = 0; record != nullptr && i < size; ++i) sum += bytes[i];
  *reinterpret_cast<unsigned*>(user) += sum;
}

void Template(const std::string& text) {
  static std::vector<char> out(sizeof(VideoInAnalyseGlobal));
  static std::vector<char> rules(1 << 20);
  const char* const methods[] = {"VideoInAnalyse.getTemplateGlobal", "VideoInAnalyse.getTemplateModule",
                                 "VideoInAnalyse.getTemplateRule"};
  const size_t pick = text.size() % 3;
  const int sceneClass = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % 90;
  if (pick == 2) {
    tamblix::analyse::AnalyseRulesInfo info{0, rules.data(), static_cast<int32_t>(rules.size())};
    CORVA_ParseVideoInAnalyse(methods[pick], sceneClass, text.c_str(), static_cast<uint32_t>(text.size()) + 1, &info,
                              sizeof info);
  } else {
    CORVA_ParseVideoInAnalyse(methods[pick], sceneClass, text.c_str(), static_cast<uint32_t>(text.size()) + 1,
                              out.data(), static_cast<uint32_t>(out.size()));
  }
}

// A device's event notification, read into the reply's list; each record is
// read by its size and released as the device client does.
void Notification(const std::string& text, unsigned* sum) {
  CReqRealPicture reply;
  reply.classCode = kEventReplyClass;
  reply.operationCode = kEventReplySubType;
  reply.Deserialize(text.c_str(), static_cast<int>(text.size()));
  for (EventListEntry* e : reply.GetEventList()) {
    Touch(e->nEventCode, e->pRecord, static_cast<int32_t>(e->nRecordSize), 0, 0, reinterpret_cast<uintptr_t>(sum));
    CReqRealPicture::ReleaseEventRecord(e);
    tamblix::FreeBlock(e);
  }
  reply.GetEventList().clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  unsigned sum = 0;
  int64_t before = tamblix::LiveHeapBlocks();
  CORVA_ParseAnalyzerEventData(text.c_str(), static_cast<int32_t>(size), &Touch, reinterpret_cast<uintptr_t>(&sum));
  if (tamblix::LiveHeapBlocks() != before) std::abort();  // a record or entry outlived the call
  CORVA_ParseDataByCallback(text.c_str(), static_cast<int32_t>(size), &Touch, reinterpret_cast<uintptr_t>(&sum));
  if (tamblix::LiveHeapBlocks() != before) std::abort();
  Template(text);
  if (tamblix::LiveHeapBlocks() != before) std::abort();
  Notification(text, &sum);
  if (tamblix::LiveHeapBlocks() != before) std::abort();
  return 0;
}
