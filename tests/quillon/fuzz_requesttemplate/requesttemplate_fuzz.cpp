// Parameter request templates (the decrypted parameter files): the template
// parser, then every key it names replaced in the template's own tree.
#include "security/JsonRequestTemplate.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char* text = new char[size + 1];
    std::memcpy(text, data, size);
    text[size] = '\0';
    std::string get, set, name;
    bool apply = false;
    std::vector<std::string> keys;
    std::vector<int> types, empty;
    if (!ParseF6RequestTemplate(text, get, set, name, apply, keys, types, empty))
        return 0;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* begin = reinterpret_cast<const char*>(data);
    if (!reader->parse(begin, begin + strnlen(begin, size), &root, nullptr))
        return 0;
    for (size_t i = 0; i < keys.size() && i < 64; ++i) {
        std::string old;
        ReplaceValeErr(root, keys[i], "12", types[i], (i & 1) != 0, old);
    }
    return 0;
}
