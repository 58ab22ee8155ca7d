// Enumeration texts of several configuration families, built when the
// library loads and read-only afterwards. Entry i is the text of index i; read
// them through EnumIndexFromJsonStr / EnumTextFromIndexStr (protocol/EnumText.h)
// with the array's size.
#pragma once

#include <string>

namespace tamblix {

// "AccessControl" "State".
extern const std::string DoorStateNames[5];
// "OpenDoorGroup" "Method" and "MethodEx" (entry 0 is the unset slot).
extern const std::string OpenMethodNames[6];
// Element 2 of the serial "Attribute" array (alarm keyboards use 0..2 only).
extern const std::string ParityNames[5];
// Element 3 of the serial "Attribute" array.
extern const std::string StopBitNames[3];
// Infrared board "Category".
extern const std::string BoardCategoryNames[2];
// "Lighting" "Mode".
extern const std::string LightingModeNames[9];
// "VideoIn" "SignalType" and "LineType".
extern const std::string VideoSignalTypeNames[13];
extern const std::string VideoLineTypeNames[6];
// "ZDOInfo" "Type".
extern const std::string ZDOTypeNames[3];
// Analyse module "LengthFilter" "MeasureMode" and "Type".
extern const std::string LengthMeasureModeNames[3];
extern const std::string LengthFilterTypeNames[2];

// "AccessControl" "AccessProtocol": "", "Local", "Private", "Remote".
extern const char* const AccessProtocolNames[4];
// Remote-device protocol types 0..5 of the split-screen requests.
extern const char* const RemoteProtocolNames[6];
// Protocol code 0 of the configuration-manager converters ("Private").
extern const char* const PrivateProtocolText;

}  // namespace tamblix
