// An alarm linkage followed by a weekly schedule of its own, which travels as
// "EventHandler"."TimeSection". The alarm records hold the two halves as two
// consecutive fields of this form.
#pragma once

#include <json/json.h>

#include "protocol/EventHandler.h"
#include "protocol/TimeSchedule.h"

// The linkage, then rows 0..6 of "TimeSection" from the block's own schedule;
// a holiday row the linkage wrote stays.
bool PackEventHandlerWithSections(const SectionedLinkage* block, Json::Value& value);
// Clears the block, reads the schedule from "TimeSection", then the linkage.
bool ParseEventHandlerWithSections(const Json::Value& value, SectionedLinkage* block);
// The same into a block the caller has cleared already (a record of a
// cleared buffer): what the parse leaves is the same, without clearing twice.
bool FillEventHandlerWithSections(const Json::Value& value, SectionedLinkage* block);
