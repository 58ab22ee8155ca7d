// "InfraredBoard" and "InfraredBoardTemplate".
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "convert/ptz/PtzRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix::frame;

namespace {

// Converts lists of infrared boards and of infrared templates between a JSON array and fixed-size
// C records. ParseList and PackList do the buffer checks, the counting and the loop for both
// kinds, and take the entry array and the entry converter as template arguments. The exported
// functions only choose those arguments, so a change to the list handling affects both
// configurations.
constexpr int kMaxEntries = 16;
// Limits the keys of one template, both when reading and when writing.
constexpr int kMaxKeys = 128;

// Stores the position in BoardCategoryNames. CategoryText uses the same table, so reordering the
// names would change the meaning of stored values.
int32_t Category(const Json::Value& v) { return EnumIndexFromJsonStr(v, tamblix::BoardCategoryNames, true); }
std::string CategoryText(int32_t i) { return EnumTextFromIndexStr(i, tamblix::BoardCategoryNames, false); }

void ParseBoard(const Json::Value& e, tagCFG_INFRARED_BOARD* b) {
  b->nID = AsUInt(JsonMember(e, "ID"));
  GetText(JsonMember(e, "Name"), b->szName, sizeof b->szName);
  b->emCategory = Category(JsonMember(e, "Category"));
  b->nCommPort = AsUInt(JsonMember(e, "CommPort"));
  b->nTemplateID = AsUInt(JsonMember(e, "TemplateID"));
}

void PackBoard(const tagCFG_INFRARED_BOARD* b, Json::Value& e) {
  e["ID"] = b->nID;
  SetText(e["Name"], b->szName, sizeof b->szName);
  e["Category"] = CategoryText(b->emCategory);
  // The port is read as unsigned but written as signed, so a stored 0xFFFFFFFF goes out as -1.
  e["CommPort"] = static_cast<int32_t>(b->nCommPort);
  e["TemplateID"] = b->nTemplateID;
}

void ParseTemplate(const Json::Value& e, tagCFG_INFRARED_TEMPLATE* t) {
  t->nID = AsUInt(JsonMember(e, "ID"));
  GetText(JsonMember(e, "Name"), t->szName, sizeof t->szName);
  t->emCategory = Category(JsonMember(e, "Category"));
  const Json::Value& keys = JsonMember(e, "Keys");
  unsigned n = keys.isArray() ? keys.size() : 0;
  // The limit is applied while the count is still unsigned, before the cast: 200 keys give 128,
  // and the rest are dropped.
  t->nKeyCount = static_cast<int32_t>(n < kMaxKeys ? n : kMaxKeys);
  for (int k = 0; k < t->nKeyCount; ++k) {
    GetText(JsonMember(keys[k], "Name"), t->stuKeys[k].szName, sizeof t->stuKeys[k].szName);
    GetText(JsonMember(keys[k], "Text"), t->stuKeys[k].szText, sizeof t->stuKeys[k].szText);
  }
}

void PackTemplate(const tagCFG_INFRARED_TEMPLATE* t, Json::Value& e) {
  e["ID"] = t->nID;
  SetText(e["Name"], t->szName, sizeof t->szName);
  e["Category"] = CategoryText(t->emCategory);
  // Only the upper bound needs clamping, since a negative count makes the loop run zero times. In
  // that case no "Keys" member is written.
  int n = t->nKeyCount < kMaxKeys ? t->nKeyCount : kMaxKeys;
  for (int k = 0; k < n; ++k) {
    Json::Value& key = e["Keys"][k];
    SetText(key["Name"], t->stuKeys[k].szName, sizeof t->stuKeys[k].szName);
    SetText(key["Text"], t->stuKeys[k].szText, sizeof t->stuKeys[k].szText);
  }
}

// Both lists: a count, then 16 entries.
template <typename List, typename Entry, Entry (List::*Entries)[kMaxEntries],
          void (*ParseEntry)(const Json::Value&, Entry*)>
int ParseList(const char* text, void* out, uint32_t outSize, int* retLen) {
  if (text == nullptr || *text == '\0' || out == nullptr || outSize < sizeof(List)) return 0;
  // Clearing comes after the argument checks but before the text is read, so a malformed or
  // refused reply leaves an empty list, not the caller's old one.
  std::memset(out, 0, sizeof(List));
  Json::Value root;
  if (!ReadReply(text, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  auto* list = static_cast<List*>(out);
  unsigned n = table.isArray() ? table.size() : 0;
  // A table that is not an array gives an empty list and still succeeds.
  list->nCount = static_cast<int32_t>(n < kMaxEntries ? n : kMaxEntries);
  for (int i = 0; i < list->nCount; ++i) ParseEntry(table[i], &(list->*Entries)[i]);
  // The length is always that of the whole list, however many entries were filled.
  if (retLen) *retLen = sizeof(List);
  return 1;
}

template <typename List, typename Entry, Entry (List::*Entries)[kMaxEntries],
          void (*PackEntry)(const Entry*, Json::Value&)>
int PackList(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  // Missing or short input is not an error here: the loop is skipped and a null document is
  // written.
  if (in != nullptr && inSize >= sizeof(List)) {
    const auto* list = static_cast<const List*>(in);
    // Caps a count that is too large at 16, while zero or a negative count packs nothing.
    int n = list->nCount < kMaxEntries ? list->nCount : kMaxEntries;
    for (int i = 0; i < n; ++i) PackEntry(&(list->*Entries)[i], root[i]);
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

// Gives the template instance a plain function name for the table below; the checks all happen in
// ParseList.
int Ptz_InfraredBoard_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseList<tagCFG_INFRARED_BOARD_LIST, tagCFG_INFRARED_BOARD, &tagCFG_INFRARED_BOARD_LIST::stuBoards,
                   ParseBoard>(s, o, n, r);
}
int Ptz_InfraredBoard_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackList<tagCFG_INFRARED_BOARD_LIST, tagCFG_INFRARED_BOARD, &tagCFG_INFRARED_BOARD_LIST::stuBoards,
                  PackBoard>(i, n, o, m);
}
int Ptz_InfraredBoardTemplate_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseList<tagCFG_INFRARED_TEMPLATE_LIST, tagCFG_INFRARED_TEMPLATE,
                   &tagCFG_INFRARED_TEMPLATE_LIST::stuTemplates, ParseTemplate>(s, o, n, r);
}
int Ptz_InfraredBoardTemplate_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackList<tagCFG_INFRARED_TEMPLATE_LIST, tagCFG_INFRARED_TEMPLATE,
                  &tagCFG_INFRARED_TEMPLATE_LIST::stuTemplates, PackTemplate>(i, n, o, m);
}

const tamblix::ConverterEntry kEntries[] = {
    {"InfraredBoard", Ptz_InfraredBoard_Parse, Ptz_InfraredBoard_Packet},
    {"InfraredBoardTemplate", Ptz_InfraredBoardTemplate_Parse, Ptz_InfraredBoardTemplate_Packet},
};
// Passes both converters to the registry during static initialisation.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
