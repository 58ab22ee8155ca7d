// Writes the sample firmware package that ships beside the program, so that
// an upgrade can be tried on the default fleet's virtual devices. The file
// starts with a header the upgrade page takes for firmware ("QX"), then a
// few plain text lines and a block of filler bytes that are the same on
// every build.
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
const uint32_t kFillerBytes = 64 * 1024;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    std::string bytes = "QXFW sample 1\n"
                        "name=Quillon sample firmware\n"
                        "for=the virtual devices of the default fleet; no real device takes it\n"
                        "\n";
    uint32_t state = 0x51584657u;
    for (uint32_t i = 0; i < kFillerBytes; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(state >> 24));
    }
    FILE* file = std::fopen(argv[1], "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = file && std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "%s cannot be written\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
