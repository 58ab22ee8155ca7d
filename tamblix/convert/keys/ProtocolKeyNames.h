// Protocol names of the request, JSON-parser and event-parser sources. A
// vocabulary of its own beside ConfigKeyNames.h: where a name occurs in both,
// the texts are equal.
#pragma once

#include <string>

namespace tamblix {
namespace protokeys {

// Block C.
inline const std::string kLetterQ = "Q";
inline const std::string kLetterU = "U";
inline const std::string kLetterA = "A";
inline const std::string kLetterD = "D";
inline const std::string PRIVATE_UPPER = "PRIVATE";
inline const std::string PRIVATE_NAME = "Private";
inline const std::string DEVICE_PRIVATE_NAME = "Private";
inline const std::string PRIVATE_LOWER = "private";
inline const std::string PIECE_SION = "SION";
// Protocol types of the second and third kind of remote sources (their own
// protocol with a version mark), for sources and for their devices.
inline const std::string PRIVATE_NAME_2 = PRIVATE_NAME + "2";
inline const std::string DEVICE_PRIVATE_NAME_2 = DEVICE_PRIVATE_NAME + "2";
inline const std::string PRIVATE_NAME_3 = PRIVATE_NAME + "3";
inline const std::string DEVICE_PRIVATE_NAME_3 = DEVICE_PRIVATE_NAME + "3";
inline const std::string PRIVATE_NAME_II = PRIVATE_NAME + "II";
inline const std::string PRIVATE_CLOUD = PRIVATE_UPPER + "_CLOUD";
inline const std::string ANDROID_PRIVATE_PUSH = "Android" + PRIVATE_NAME + "Push";
inline const std::string PRIVATE_REG = PRIVATE_NAME + "-Reg";
inline const std::string PRIVATE_3_0_REG = PRIVATE_NAME + "3.0-Reg";
// Member of "RemoteFile" that locates a second-kind recording.
inline const std::string PRIVATE_2_FILE = PRIVATE_NAME + "2File";
inline const std::string SION_PROTOCOL_NAME = kLetterQ + kLetterU + kLetterA + kLetterD + PIECE_SION;

// Block D.
inline const std::string kTableLetterQ = "Q";
inline const std::string kTableLetterU = "U";
inline const std::string kTableLetterA = "A";
inline const std::string kTableLetterD = "D";
inline const std::string TABLE_PRIVATE_NAME = "Private";
inline const std::string TABLE_PIECE_SION = "SION";
inline const std::string TABLE_PRIVATE_NAME_2 = TABLE_PRIVATE_NAME + "2";
inline const std::string TABLE_PRIVATE_NAME_3 = TABLE_PRIVATE_NAME + "3";
inline const std::string TABLE_SION_PROTOCOL_NAME =
    kTableLetterQ + kTableLetterU + kTableLetterA + kTableLetterD + TABLE_PIECE_SION;

inline const char* const ProtocolNameTable[11] = {
    "", TABLE_PRIVATE_NAME_2.c_str(), TABLE_PRIVATE_NAME_3.c_str(), "Onvif", "General", "GB28181", "EHome",
    TABLE_SION_PROTOCOL_NAME.c_str(), "BSCP", "Private", "Rtsp"};

}  // namespace protokeys
}  // namespace tamblix
