// Every event parse function of the library as one table: code, name and a
// runner that allocates the record as the event-list frame does (zeroed),
// hands the parse function the frame's values and returns the record. The
// unit tests run each entry through the release, allocation-failure and
// hostile-input checks; the fuzz target drives the same runners.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "protocol/events/EventFrame.h"

namespace evtest {

// What the event-list frame hands a parse function besides Data.
struct EventFrameInputs {
  EventCommonHeader header;
  EventGroupInfo group;
  EventTransferInfo transfer;
  EventImageSize size;
  uint32_t snapFlags;
  EventAction action;
  // Channel 3, name "rule one", three reply images, a file, FTP and video path.
  static EventFrameInputs Typical();
};

struct EventParserCase {
  int32_t code;      // the code the record is released by
  const char* name;  // registry name, or the payload it stands for
  // The parsed record (release it by `code`), or null when the record
  // itself could not be allocated.
  void* (*run)(const Json::Value& data, EventFrameInputs& inputs);
};

// Test output names a case by its name.
inline void PrintTo(const EventParserCase& c, std::ostream* os) { *os << c.name; }

const std::vector<EventParserCase>& EventParserCases();
// The entries of the analysis families (AnalysisEventParserTable.cpp); they
// are part of EventParserCases().
const std::vector<EventParserCase>& AnalysisEventParserCases();
// Members those families read, in a realistic form (a JSON object text), and
// the lists among them set to `huge` for the hostile-input checks.
const char* AnalysisRichData();
void AddAnalysisHostileLists(Json::Value& data, const Json::Value& huge);
// The case of a name; null when none.
const EventParserCase* FindEventParserCase(const char* name);

}  // namespace evtest
