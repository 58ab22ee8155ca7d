// Turns the plain parameter description of the batch common configuration
// into its encrypted form, under the key material that ships with it:
//   MakeParamFile <plain description> <key material> <work folder>
// leaves <work folder>/Transform_1.json, checked by reading it back as the
// batch tab does.
#include "security/ParamFileCipher.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <plain description> <key material> <work folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path work = argv[3];
    const std::string name = (work / "Transform.json").string();
    std::error_code ec;
    std::filesystem::create_directories(work, ec);
    std::filesystem::copy_file(argv[1], PlainParamFileName(name), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
        std::fprintf(stderr, "%s cannot be copied into %s: %s\n", argv[1], argv[3], ec.message().c_str());
        return 1;
    }
    SetParamKeyMaterialPath(argv[2]);
    if (!EncryptF6ConfigFile(name)) {
        std::fprintf(stderr, "%s cannot be encrypted with %s\n", argv[1], argv[2]);
        return 1;
    }
    std::vector<std::string> rules;
    std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
    bool parsed = false;
    const int count = ReturnF6ConfigParamsNum(name, rules, text.data(), &parsed);
    // The batch tab takes one to eight parameters.
    if (!parsed || count < 1 || count > 8) {
        std::fprintf(stderr, "%s does not read back as a description of 1 to 8 parameters (%d)\n", argv[1], count);
        return 1;
    }
    return 0;
}
