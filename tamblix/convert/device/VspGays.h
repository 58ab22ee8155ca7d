// Registration with a GB28181 video surveillance platform ("VSP_GAYS").
#pragma once

#include <json/json.h>

#include "tamblix/VspGaysRecords.h"

bool ParseGbItemId(const Json::Value& v, tagCFG_GB_ITEM_ID* item);
void PackGbItemId(const tagCFG_GB_ITEM_ID* item, Json::Value& v);
