// The shared JSON converters the core's engine and element converters use.
// They live in protocol/; this header gathers the ones the core needs.
#pragma once

#include "protocol/DateTimeText.h"
#include "protocol/EnumText.h"
#include "protocol/PointArrays.h"
#include "protocol/ReplyError.h"
#include "protocol/TimeSchedule.h"
