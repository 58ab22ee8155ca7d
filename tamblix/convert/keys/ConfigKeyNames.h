// Protocol and service names of the configuration converters. Joined names
// are built when the library loads from the shorter constants of their own
// block; the protocol words exist as text only at run time. Every constant is
// read-only once the library has loaded.
#pragma once

#include <string>

namespace tamblix {
namespace cfgkeys {

// Block A: one-letter pieces and the protocol words joined from them.
inline const std::string kLetterK = "K";
inline const std::string kLetterO = "o";
inline const std::string kLetterR = "r";
inline const std::string kLetterV = "v";
inline const std::string kLetterE = "e";
inline const std::string kLetterX = "x";
inline const std::string kLetterQ = "Q";
inline const std::string kLetterU = "U";
inline const std::string kLetterA = "A";
inline const std::string kLetterD = "D";
inline const std::string kLetterZ = "Z";
inline const std::string kLetterT = "T";
inline const std::string PIECE_SION = "SION";
inline const std::string PROTOCOL_WORD = kLetterK + kLetterO + kLetterR + kLetterV + kLetterE + kLetterX;
inline const std::string PROTOCOL_WORD_2 = PROTOCOL_WORD + "2";
inline const std::string PROTOCOL_WORD_3 = PROTOCOL_WORD + "3";
inline const std::string SION_PROTOCOL_NAME = kLetterQ + kLetterU + kLetterA + kLetterD + PIECE_SION;

// Protocol names by number (0..10).
inline const char* const ProtocolNameTable[11] = {
    "", PROTOCOL_WORD_2.c_str(), PROTOCOL_WORD_3.c_str(), "Onvif", "General", "GB28181", "EHome",
    SION_PROTOCOL_NAME.c_str(), "BSCP", "Private", "Rtsp"};

// Block B: the private protocol's names.
inline const std::string PRIVATE_UPPER = "PRIVATE";
inline const std::string PRIVATE_NAME = "Private";
inline const std::string PRIVATE_LOWER = "private";
inline const std::string PRIVATE_NAME_2 = PRIVATE_NAME + "2";
inline const std::string PRIVATE_NAME_3 = PRIVATE_NAME + "3";
// Members under "IpsServer" whose "Status" the IPS-server parser reads.
inline const std::string PRIVATE_NAME_II = PRIVATE_NAME + "II";
inline const std::string PRIVATE_NAME_IID = PRIVATE_NAME + "IId";

}  // namespace cfgkeys
}  // namespace tamblix
