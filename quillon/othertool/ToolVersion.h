#pragma once
// A tool's version text: "T" (test) or "R" (release) and four numbers joined
// by ".", such as R1.0.0.2. Versions order by the letter (T below R), then by
// the four numbers as integers, so R1.0.0.10 is above R1.0.0.9.
#include <array>
#include <cstdint>
#include <string>

class CToolVersion {
public:
    // False for any other shape; the value is then left as it was.
    static bool Parse(const std::u16string& text, CToolVersion* version);

    int Compare(const CToolVersion& other) const;
    bool operator<(const CToolVersion& other) const { return Compare(other) < 0; }
    bool operator==(const CToolVersion& other) const { return Compare(other) == 0; }

private:
    // "T" and "R", in their order: a test version is below a release.
    enum class Letter
    {
        Test,
        Release
    };
    Letter m_letter = Letter::Test;
    std::array<uint32_t, 4> m_numbers{{0, 0, 0, 0}};
};
