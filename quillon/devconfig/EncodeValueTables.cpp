#include "devconfig/EncodeValueTables.h"

#include <string>

namespace {

std::u16string Decimal(int64_t value)
{
    std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

} // namespace

const std::vector<int32_t>& StandardBitRates()
{
    static const std::vector<int32_t> kRates = {32,   48,    64,    80,    96,    128,   160,   192,
                                                224,  256,   320,   384,   448,   512,   640,   768,
                                                896,  1024,  1280,  1536,  1792,  2048,  4096,  6144,
                                                8192, 10240, 12288, 14336, 16384, 18432, 20480, 22528};
    return kRates;
}

BitRateList BuildBitRateList(int32_t minimum, int32_t maximum, int32_t current, BitRateListState& state,
                             const std::u16string& customLabel)
{
    const std::vector<int32_t>& ladder = StandardBitRates();
    state.minimum = minimum;
    state.maximum = maximum;
    state.firstIndex = 0;
    state.lastIndex = -1;
    int first = 0;
    while (first < 31 && ladder[first] < minimum)
        ++first;
    state.firstIndex = first;
    for (int i = 31; i >= 0; --i)
        if (ladder[i] <= maximum) {
            state.lastIndex = i;
            break;
        }
    BitRateList out;
    const int standard = state.lastIndex >= state.firstIndex ? state.lastIndex - state.firstIndex + 1 : 0;
    for (int i = 0; i < standard; ++i)
        out.entries.push_back(Decimal(ladder[state.firstIndex + i]));
    out.entries.push_back(customLabel);

    bool replaced = false;
    if (maximum > 0 && (current < minimum || current > maximum)) {
        current = static_cast<int32_t>((static_cast<int64_t>(minimum) + maximum) / 2);
        replaced = true;
    }
    int below = -1;
    for (int i = 31; i >= 0; --i)
        if (ladder[i] <= current) {
            below = i;
            break;
        }
    if (!replaced) {
        if (below >= 0 && ladder[below] == current && below >= state.firstIndex && below <= state.lastIndex) {
            state.custom = 0;
            out.selected = below - state.firstIndex;
        } else {
            state.custom = 1;
            out.selected = standard;
            out.customShown = true;
            out.customText = Decimal(current);
        }
        return out;
    }
    const int n = static_cast<int>(out.entries.size());
    const int candidate = below >= 0 ? below - state.firstIndex + 1 : n;
    if (candidate >= n - 1 || candidate < 0) {
        state.custom = 1;
        out.selected = standard;
        out.customShown = true;
        out.customText = n >= 2 ? out.entries[n - 2] : Decimal(current);
    } else {
        state.custom = 0;
        out.selected = candidate;
    }
    return out;
}

const char* AudioFormatName(int row)
{
    static const char* const kNames[14] = {"PCM", "ADPCM", "G.711A", "G.711Mu", "G.726",        "G.729",   "MPEG2",
                                           "AMR", "AAC",   "MPEG2-Layer2", "OGG", "MP3", "G.722.1", "G.723"};
    return row >= 0 && row < 14 ? kNames[row] : "";
}

int AudioFormatToRow(int code)
{
    switch (code) {
    case 0: return 13;
    case 1: return 0;
    case 2: return 2;
    case 3: return 7;
    case 4: return 3;
    case 5: return 4;
    case 8: return 8;
    case 9: return 10;
    case 10: return 5;
    case 11: return 6;
    case 12: return 9;
    case 13: return 12;
    case 22: return 11;
    default: return 1;
    }
}

void SamplingRateTable::Fill(const std::vector<std::pair<int32_t, int32_t>>& formats)
{
    for (auto& row : rows)
        row.clear();
    for (const auto& f : formats) {
        const int code = f.first;
        const bool stored = (code >= 0 && code <= 5) || (code >= 8 && code <= 13) || code == 21 || code == 22;
        if (!stored)
            continue;
        auto& row = rows[AudioFormatToRow(code)];
        if (row.size() < 64)
            row.push_back(f.second);
    }
}

bool SamplingRateTable::Entries(const std::string& formatName, int32_t selectedFrequency, int firstRow,
                                std::vector<std::u16string>* entries, int* selected) const
{
    for (int r = firstRow < 0 ? 0 : firstRow; r < 14; ++r) {
        if (formatName != AudioFormatName(r))
            continue;
        entries->clear();
        *selected = 0;
        const std::u16string wanted = Decimal(selectedFrequency);
        for (size_t i = 0; i < rows[r].size(); ++i) {
            entries->push_back(Decimal(rows[r][i]));
            if (entries->back() == wanted)
                *selected = static_cast<int>(i);
        }
        return true;
    }
    return false;
}
