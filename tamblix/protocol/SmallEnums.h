// Texts of event payloads that become small integer codes: plate colours and
// types, feature-vector versions and two short word tables.
#pragma once

#include <json/json.h>

#include <cstdint>

// Row of the text in the plate colour (10) or type (24) table, without regard
// to case; the code is written only when the text is found.
void ParsePlateColor(const Json::Value& text, int* code);
void ParsePlateType(const Json::Value& text, int* code);
// The version of a 13-digit feature-version code; 0 when unknown or absent.
void ParseFeatureVersion(const Json::Value& code, int* version);
// "Close" 1, "Auto" 2, "Manual" 3 / "WithSafeBelt" 1, "WithoutSafeBelt" 2,
// without regard to case; else 0. Both return 1.
int ParseCloseAutoManual(const Json::Value& text, uint8_t* code);
int ParseSafeBelt(const Json::Value& text, uint8_t* code);
