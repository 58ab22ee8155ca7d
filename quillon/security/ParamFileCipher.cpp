/*
 * Reads and writes the encrypted parameter files of the F6 configuration and counts the parameters
 * in them. A key is derived from the bytes of a key material file, the text is run through AES-256
 * in OFB mode, and the result is stored as base64. The file functions build the names, read with a
 * size limit, convert through DecryptConfigText or EncryptConfigText and replace the target file.
 * The path of the key material is the one piece of shared state, guarded by a mutex.
 */
#include "security/ParamFileCipher.h"
#include "base/SFJsonText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

#include <json/json.h>

#include "base/SFTraceLog.h"
#include "bastrelmd/Bastrelmd.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"
#include "security/CertificateFile.h"
#include "security/Crypto.h"
#include "security/Hash/Hash.h"
#include "security/JsonRequestTemplate.h"
#include "security/Kdf/Kdf.h"
#include "security/WipeSecret.h"

namespace {

// Fixed feedback start of the file cipher; the same in both directions.
const unsigned char kParamIv[16] = {0x51, 0x75, 0x69, 0x6C, 0x6C, 0x6F, 0x6E, 0x2D,
                                    0x47, 0x55, 0x49, 0x2D, 0x70, 0x61, 0x72, 0x6D};
#ifdef QUILLON_FUZZ_PARAM_KDF_ROUNDS
// Only the fuzz target's own copy of this file is built with fewer rounds, so
// that it reaches the JSON reader at a useful speed; the program never is.
const int kKdfRounds = QUILLON_FUZZ_PARAM_KDF_ROUNDS;
#else
// Goes into the derived key: files encrypted with one count cannot be read with another.
const int kKdfRounds = 20000;
#endif

std::mutex g_keyPathMutex;
std::string g_keyPath;  // empty: the default location

// The format attribute lets the compiler check the arguments against the text. The callers here
// pass lengths, not contents.
void DebugOut(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void DebugOut(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

// The destructor wipes the key on each way out of the functions that hold one.
struct Key {
    unsigned char bytes[32] = {0};
    ~Key() { WipeSecret(bytes, sizeof(bytes)); }
};

// The file is hashed to 32 bytes, and PBKDF2 with SHA-256 stretches the digest to the AES key. The
// key thus depends on the file's bytes, not on its name or place: a changed material file makes
// earlier parameter files unreadable.
bool DeriveKey(const std::string& keyPath, Key& key)
{
    unsigned char* material = nullptr;
    size_t size = 0;
    if (keyPath.empty() || !ReadWholeFile(keyPath.c_str(), &material, &size)) {
        SF_TRACE_LOG(2, "parameter file key material not found: [%s]\n", keyPath.c_str());
        return false;
    }
    unsigned char digest[32] = {0};
    int r = SecUnit_HASH(3, material, static_cast<unsigned int>(size), sizeof(digest), digest);
    WipeSecret(material, size);
    std::free(material);
    bool ok = r == 32 && SecUnit_PKCS5_PBKDF2(digest, 32, digest, 32, kKdfRounds, 1, 32, key.bytes) == 0;
    WipeSecret(digest, sizeof(digest));
    return ok;
}

// OFB from the start of the keystream; output has the input's length.
bool RunOfb(const Key& key, const unsigned char* in, size_t len, unsigned char* out)
{
    // Empty input counts as done without calling the cipher.
    if (len == 0) return true;
    unsigned char iv[16];
    // The call gets a copy, so the constant stays the starting value for the next run.
    std::memcpy(iv, kParamIv, sizeof(iv));
    return SecUnit_AesOFBEncode(key.bytes, 256, in, static_cast<unsigned int>(len), iv, sizeof(iv), 0, out,
                                static_cast<unsigned int>(len)) == static_cast<int>(len);
}

std::string ProgramFolder()
{
    std::error_code ec;
    // On Linux this link leads to the running program, whatever the working directory is. An error
    // gives an empty text, which FindSkinFile passes on.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// Reads a parameter file as the reader and the tools do: nothing when it is
// not there, false when it is too large or no regular file (a pipe there would
// hold the batch for good); traceName names the caller in the trace log.
bool ReadParamFile(const std::string& path, std::string& text, const char* traceName)
{
    // The limit is one below F6_PARAM_FILE_MAX, which leaves room for the closing zero that
    // ReturnF6ConfigParamsNum writes into the caller's buffer.
    const SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(path, F6_PARAM_FILE_MAX - 1, text);
    if (fault == SF_SOFT_BASE::ReadFault::NotRegular || fault == SF_SOFT_BASE::ReadFault::TooLarge) {
        SF_TRACE_LOG(2, "%s: [%s] %s\n", traceName, path.c_str(),
                     SF_SOFT_BASE::ReadFaultText(fault, F6_PARAM_FILE_MAX - 1).c_str());
        return false;
    }
    // A file that is not there, or not ours to read, reads as nothing.
    if (fault == SF_SOFT_BASE::ReadFault::None && text.empty())
        SF_TRACE_LOG(2, "%s: fail of fread \n", traceName);
    return true;
}

std::string ParamFileName(const std::string& name, const char* suffix)
{
    // Cuts at the first ".json" and drops what follows: "a.json" becomes "a_0.json" or "a_1.json",
    // and "a.json.bak" gives the same names.
    size_t pos = name.find(".json");
    if (pos == std::string::npos) return name;
    return name.substr(0, pos) + suffix;
}

}  // namespace

void SetParamKeyMaterialPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_keyPathMutex);
    g_keyPath = path;
}

std::string GetParamKeyMaterialPath()
{
    {
        // The lock ends with the inner block, so the directory search below runs without it.
        std::lock_guard<std::mutex> lock(g_keyPathMutex);
        if (!g_keyPath.empty()) return g_keyPath;
    }
    return FindSkinFile("Skin", "nullvalue.png");
}

std::string FindSkinFile(const std::string& folder, const std::string& file)
{
    // The program's own folder: everything the program reads ships in it (the
    // build folder, a copy of it, an installed prefix's lib/quillon), so the
    // folder three levels above it would lie outside what ships.
    const std::filesystem::path base = ProgramFolder();
    if (base.empty()) return std::string();
    std::filesystem::path dir = base / folder;
    std::error_code ec;
    std::vector<std::string> names;
    // The error_code forms end the loop on a missing or unreadable folder instead of throwing.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (!name.empty() && name[0] != '.' && it->is_directory(typeEc)) names.push_back(name);
    }
    if (names.empty()) return std::string();
    // Directory order is not defined, so sorting makes the choice repeatable: of "dark" and "blue"
    // it takes "blue". Whether the file exists in there is not tested.
    std::sort(names.begin(), names.end());
    return (dir / names.front() / file).string();
}

std::string PlainParamFileName(const std::string& name)
{
    return ParamFileName(name, "_0.json");
}

std::string EncryptedParamFileName(const std::string& name)
{
    return ParamFileName(name, "_1.json");
}

std::string DecryptConfigText(const std::string& base64Text, const std::string& keyPath)
{
    Key key;
    if (!DeriveKey(keyPath, key)) return std::string();
    const int estimate = General::Utils::base64DecodeLen(base64Text.c_str());
    // One extra byte keeps the buffer from being empty when the estimate is 0.
    std::vector<unsigned char> decoded(static_cast<size_t>(estimate) + 1, 0);
    const int n = General::Utils::base64Decode(base64Text.c_str(), decoded.data(), estimate);
    if (n < 0) {
        SF_TRACE_LOG(2, "%s", "parameter text is not base64\n");
        return std::string();
    }
    // The extra zero byte ends the text for the std::string made below, which stops at the first
    // zero. An empty result can mean a failure as well as empty content.
    std::vector<unsigned char> plain(static_cast<size_t>(n) + 1, 0);
    if (!RunOfb(key, decoded.data(), static_cast<size_t>(n), plain.data())) return std::string();
    WipeSecret(decoded.data(), decoded.size());
    std::string result(reinterpret_cast<const char*>(plain.data()));
    WipeSecret(plain.data(), plain.size());
    DebugOut("testDecrypt len1: %d, len2:%d,len3: %d", n, estimate, static_cast<int>(result.size()));
    return result;
}

std::string EncryptConfigText(const std::string& plainText, const std::string& keyPath)
{
    Key key;
    if (!DeriveKey(keyPath, key)) return std::string();
    // Matches DecryptConfigText, which also stops at a zero byte, so what is encrypted here is
    // what comes back.
    const std::string plain(plainText.c_str());  // up to the first zero byte
    std::vector<unsigned char> cipher(plain.size() + 1, 0);
    if (!RunOfb(key, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), cipher.data()))
        return std::string();
    // The length is taken from the plain text because OFB output is just as long.
    const int need = General::Utils::base64EncodeLen(static_cast<int>(plain.size()));
    std::vector<char> text(static_cast<size_t>(need) + 1, '\0');
    int len = General::Utils::base64Encode(cipher.data(), static_cast<int>(plain.size()), text.data());
    DebugOut("testEncrypt len1: %d, len2:%d, len3:%d", static_cast<int>(plain.size()), len,
             static_cast<int>(std::strlen(reinterpret_cast<const char*>(cipher.data()))));
    return len > 0 ? std::string(text.data(), static_cast<size_t>(len)) : std::string();
}

// Counts by the same test as ParseF6RequestTemplate. text and parsed may be null; a given text
// must have room for F6_PARAM_FILE_MAX bytes. rules is added to, not cleared. parsed tells a
// document without parameters from one that could not be read, as both return 0.
int ReturnF6ConfigParamsNum(const std::string& name, std::vector<std::string>& rules, char* text, bool* parsed)
{
    if (parsed) *parsed = false;
    std::string encrypted;
    if (!ReadParamFile(EncryptedParamFileName(name), encrypted, "ReturnF6ConfigParamsNum")) return 0;
    std::string plain = DecryptConfigText(encrypted, GetParamKeyMaterialPath());
    // Copied before parsing, so the caller also gets a text that turns out not to be JSON.
    if (text) {
        size_t n = std::min(plain.size(), static_cast<size_t>(F6_PARAM_FILE_MAX - 1));
        std::memcpy(text, plain.data(), n);
        text[n] = '\0';
    }
    Json::Value root;
    if (plain.empty() || SF_SOFT_BASE::ParseJsonText(plain, root) != SF_SOFT_BASE::JsonFault::None) return 0;
    if (parsed) *parsed = true;
    // Indexing by name is an error in JsonCpp on a value such as an array or a number, so the type
    // is tested before each access.
    if (!root.isObject()) return 0;
    const Json::Value& params = root["params"];
    if (!params.isObject()) return 0;
    int count = 0;
    const Json::Value& keys = params["keyArray"];
    if (keys.isArray()) {
        for (const auto& item : keys)
            if (IsF6ParamKey(item))
                ++count;
    }
    const Json::Value& keyRule = params["keyRule"];
    if (keyRule.isArray()) {
        for (const auto& rule : keyRule)
            if (rule.isString()) rules.push_back(rule.asString());
    }
    return count;
}

bool EncryptF6ConfigFile(const std::string& name)
{
    std::string plain;
    // A file that is not there passes this test with an empty text; the test of the converted text
    // below has to catch that case.
    if (!ReadParamFile(PlainParamFileName(name), plain, "EncryptF6ConfigFile")) return false;
    std::string text = EncryptConfigText(plain, GetParamKeyMaterialPath());
    if (text.empty()) return false;
    if (text.size() > static_cast<size_t>(F6_PARAM_FILE_MAX - 1)) text.resize(F6_PARAM_FILE_MAX - 1);
    // Replaced whole or not at all: a full disk keeps the old file.
    return SF_SOFT_BASE::ReplaceFileContents(EncryptedParamFileName(name), text);
}

bool DecryptF6ConfigFile(const std::string& name)
{
    std::string encrypted;
    if (!ReadParamFile(EncryptedParamFileName(name), encrypted, "DecryptF6ConfigFile")) return false;
    std::string plain = DecryptConfigText(encrypted, GetParamKeyMaterialPath());
    // Keeps a failed decryption from replacing the plain file with an empty one.
    if (plain.empty()) return false;
    if (plain.size() > static_cast<size_t>(F6_PARAM_FILE_MAX - 1)) plain.resize(F6_PARAM_FILE_MAX - 1);
    const bool ok = SF_SOFT_BASE::ReplaceFileContents(PlainParamFileName(name), plain);
    DebugOut("DecryptF6ConfigFile len1: %d, len2:%d", static_cast<int>(encrypted.size()),
             ok ? static_cast<int>(plain.size()) : 0);
    return ok;
}
