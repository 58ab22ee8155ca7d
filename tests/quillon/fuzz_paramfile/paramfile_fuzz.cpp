// Encrypted parameter files. The first byte picks the form of the rest: 0 the
// stored (base64) file as it is, otherwise a plain text that is encrypted first
// so that the JSON reader behind the decryption sees it.
#include "security/ParamFileCipher.h"

#include "FuzzTempFile.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const std::string key = FuzzTempPath("-key.png");
    static const uint8_t material[] = "\x89PNG key material for the fuzz run";
    if (!WriteFuzzFile(key, material, sizeof(material)))
        std::abort();
    SetParamKeyMaterialPath(key);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string name = FuzzTempPath("-Transform.json");
    if (size < 1)
        return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] != 0) {
        body = EncryptConfigText(body, GetParamKeyMaterialPath());
        if (body.empty())
            return 0;
    }
    if (!WriteFuzzFile(EncryptedParamFileName(name), reinterpret_cast<const uint8_t*>(body.data()), body.size()))
        return 0;
    std::vector<std::string> rules;
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = false;
    ReturnF6ConfigParamsNum(name, rules, text.data(), &parsed);
    return 0;
}
