// Text tables of the alarm inputs that other alarm configurations share.
#pragma once

// Row of the 47-row sensor-type table equal to the text (any case); -1 none.
int SensorTypeFromName(const char* text);
// Copies row `index`'s text (at most length-1 bytes, buffer cleared first);
// 0 for an index outside 0..46, a missing buffer or a length below 1.
int SensorTypeName(int index, char* buffer, int length);
// Row of the enable-control table (any case); 0 when none matches.
int EnableControlFromName(const char* text);
// 0 for an index outside 0..3 or a missing buffer.
int EnableControlName(int index, char* buffer, int length);

// Arming profiles of "CommGlobal": the row equal to the text (any case), 0
// when none; the row's text for 0..8, null otherwise.
int ProfileFromName(const char* text);
const char* ProfileName(int index);
