#pragma once
// Fixed tables of the encode tab and the rules that turn a device reply into
// list entries: the bit-rate ladder cut to the device's range, and the
// sampling frequencies grouped by audio format.
#include <cstdint>
#include <string>
#include <vector>

// One stream's bit-rate list as the last reply left it.
struct BitRateListState {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t firstIndex = 0;
    int32_t lastIndex = -1;
    int32_t custom = 0; // 1 while "Customized" is the selection
};

struct BitRateList {
    std::vector<std::u16string> entries; // ladder values, then "Customized"
    int selected = 0;
    bool customShown = false;
    std::u16string customText;
};

const std::vector<int32_t>& StandardBitRates();
// customLabel is the translated "Customized".
BitRateList BuildBitRateList(int32_t minimum, int32_t maximum, int32_t current, BitRateListState& state,
                             const std::u16string& customLabel);

const char* AudioFormatName(int row);
int AudioFormatToRow(int code);

// Sampling frequencies per audio format row, refilled from each capability reply.
struct SamplingRateTable {
    std::vector<int32_t> rows[14];
    // Pairs of (format code, frequency in Hz) as the device lists them.
    void Fill(const std::vector<std::pair<int32_t, int32_t>>& formats);
    // Entries of the row named formatName (rows from firstRow) and the index to select; false when no row matches.
    bool Entries(const std::string& formatName, int32_t selectedFrequency, int firstRow,
                 std::vector<std::u16string>* entries, int* selected) const;
};
