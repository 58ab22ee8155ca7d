// Encrypted GUI parameter files: base64 of AES-256-OFB under a key derived (SHA-256, then
// PBKDF2-HMAC-SHA256 with 20000 rounds) from a key-material file.
#pragma once

#include <string>
#include <vector>

// Largest parameter file read, and largest plain text kept (plus terminator).
constexpr int F6_PARAM_FILE_MAX = 32768;

// The key-material file: a setting whose default is FindSkinFile("Skin", "nullvalue.png").
// An empty path restores the default.
void SetParamKeyMaterialPath(const std::string& path);
std::string GetParamKeyMaterialPath();

// The first subfolder (by name, not hidden) of <program's folder>/<folder> joined with
// the file name; empty when there is no such subfolder.
std::string FindSkinFile(const std::string& folder, const std::string& file);

// "Config/Transform.json" -> "Config/Transform_0.json" (plain) / "_1.json" (encrypted);
// a name without ".json" is used unchanged.
std::string PlainParamFileName(const std::string& name);
std::string EncryptedParamFileName(const std::string& name);

// Empty text when the key material cannot be read or the text is not base64.
std::string DecryptConfigText(const std::string& base64Text, const std::string& keyPath);
std::string EncryptConfigText(const std::string& plainText, const std::string& keyPath);

// Reads the encrypted parameter file: hands out its plain JSON text (buffer of
// F6_PARAM_FILE_MAX bytes), appends its value rules and returns its parameter count;
// 0 when the file is missing, too large or does not decrypt to JSON (parsed stays false).
int ReturnF6ConfigParamsNum(const std::string& name, std::vector<std::string>& rules, char* text, bool* parsed);

// File tools: plain form -> encrypted form, and back. False when nothing was written.
bool EncryptF6ConfigFile(const std::string& name);
bool DecryptF6ConfigFile(const std::string& name);
