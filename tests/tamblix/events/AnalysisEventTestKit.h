// A record parsed through its entry of the shared parser table, released by
// the entry's code when the holder goes.
#pragma once

#include <gtest/gtest.h>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/EventRelease.h"

namespace evtest {

template <typename T>
class Parsed {
 public:
  Parsed(const char* name, const Json::Value& data, EventFrameInputs& in) : case_(FindEventParserCase(name)) {
    EXPECT_NE(case_, nullptr) << name;
    if (case_ != nullptr) record_ = static_cast<T*>(case_->run(data, in));
  }
  Parsed(const char* name, const Json::Value& data) : Parsed(name, data, inputs_) {}
  ~Parsed() {
    if (case_ != nullptr) ReleaseEventRecordOfCode(case_->code, record_);
  }
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;
  T* operator->() const { return record_; }
  T* get() const { return record_; }

 private:
  EventFrameInputs inputs_ = EventFrameInputs::Typical();
  const EventParserCase* case_;
  T* record_ = nullptr;
};

}  // namespace evtest
