#include "convert/keys/EnumTextArrays.h"

#include "convert/keys/ConfigKeyNames.h"
#include "convert/keys/ProtocolKeyNames.h"

namespace tamblix {

const std::string DoorStateNames[5] = {"Normal", "CloseAlways", "OpenAlways", "NoPersonNC", "NoPersonNO"};
const std::string OpenMethodNames[6] = {"", "Card", "Password", "Fingerprint", "C|P|F", "Face"};
const std::string ParityNames[5] = {"None", "Odd", "Even", "Mark", "Space"};
const std::string StopBitNames[3] = {"1", "1.5", "2"};
const std::string BoardCategoryNames[2] = {"DVR", "TV"};
const std::string LightingModeNames[9] = {"",     "Manual",     "ZoomPrio",        "Timing", "Auto",
                                          "Off", "SmartLight", "ExclusiveManual", "ForceOn"};
const std::string VideoSignalTypeNames[13] = {"",    "CVBS",   "SDI",      "VGA", "DVI",  "HDMI", "YPBPR",
                                              "SFP", "KORVEX", "DUALLINK", "AHD", "AUTO", "TVI"};
const std::string VideoLineTypeNames[6] = {"", "COAXIAL", "TP10", "TP17", "TP25", "TP35"};
const std::string ZDOTypeNames[3] = {"", "Zdo", "Wall"};
const std::string LengthMeasureModeNames[3] = {"", "Pixel", "Metric"};
const std::string LengthFilterTypeNames[2] = {"", "ByHeight"};

const char* const AccessProtocolNames[4] = {"", "Local", cfgkeys::PRIVATE_NAME.c_str(), "Remote"};
const char* const RemoteProtocolNames[6] = {protokeys::PRIVATE_NAME_2.c_str(), protokeys::PRIVATE_NAME_3.c_str(),
                                            "Onvif", "VNC", "TS", "ECloud"};
const char* const PrivateProtocolText = protokeys::PRIVATE_NAME.c_str();

}  // namespace tamblix
