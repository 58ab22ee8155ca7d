#include "helper/ContactMask.h"
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"

#include <QDebug>

#include <cstring>

void DebugPrint(const char* text)
{
    qDebug("%s", text ? text : "");
}

namespace {

int LastStar(const char* text, int below)
{
    for (int i = below - 1; i >= 0; --i)
        if (text[i] == '*')
            return i;
    return -1;
}

void ZeroFrom(char* text, int from, int size)
{
    if (from < size)
        std::memset(text + from, 0, static_cast<size_t>(size - from));
}

} // namespace

int MaskPhoneInput(char* typed, int length, char* shown, int shownLength, char* real, int size)
{
    if (!typed || !shown || !real || size < 2)
        return -1;
    // The texts always keep their terminator inside the buffers.
    length = length < 0 ? 0 : (length > size - 1 ? size - 1 : length);
    shownLength = shownLength < 0 ? 0 : (shownLength > size - 1 ? size - 1 : shownLength);

    if (length < shownLength) {
        ZeroFrom(shown, length, size);
        ZeroFrom(real, length, size);
        if (std::memcmp(typed, shown, static_cast<size_t>(length)) == 0) {
            DebugPrint("Result 2");
            return -2;
        }
    }
    int shownStar = LastStar(shown, length < shownLength ? length : shownLength);
    int typedStar = LastStar(typed, length);
    if (typedStar > shownStar) {
        CopyBoundedText(typed, static_cast<size_t>(size), shown, FieldCode::Local);
        DebugPrint("Result 1");
        return -1;
    }
    int maskEnd = length >= 9 ? 9 : length; // positions 3 .. maskEnd - 1
    for (int i = 0; i < length; ++i) {
        bool masked = length > 3 && i >= 3 && i < maskEnd;
        if (masked) {
            if (typed[i] != '*') {
                real[i] = typed[i];
                typed[i] = '*';
            }
        } else {
            real[i] = typed[i];
        }
    }
    CopyBoundedText(shown, static_cast<size_t>(size), typed, FieldCode::Local);
    DebugPrint("Result 2");
    return 0;
}

int MaskEmailInput(char* typed, int length, char* shown, char* real, int size)
{
    if (!typed || !shown || !real || size < 2)
        return -1;
    length = length < 0 ? 0 : (length > size - 1 ? size - 1 : length);

    int at = -1;
    for (int i = (size - 1 < 64 ? size - 1 : 64); i >= 1; --i)
        if (typed[i] == '@' && i >= 4) {
            at = i;
            break;
        }

    if (length >= 1) {
        int shownStar = LastStar(shown, length);
        int typedStar = LastStar(typed, length);
        if (typedStar <= shownStar) {
            if (shownStar >= 0)
                for (int i = 0; i < length; ++i)
                    if (typed[i] == '*')
                        typed[i] = real[i];
        } else {
            int i = shownStar + 1;
            for (; i < typedStar && typed[i] != '*'; ++i) {
                real[i] = typed[i];
                shown[i] = typed[i];
            }
            ZeroFrom(real, i, size);
            ZeroFrom(shown, i, size);
            ZeroFrom(typed, i, size);
            return -1;
        }
    }

    if (at >= 0) {
        int p = (at - 4) / 2;
        for (int i = 0; i < length; ++i) {
            real[i] = typed[i];
            if (i >= p && i < p + 4) {
                shown[i] = '*';
                typed[i] = '*';
            } else {
                shown[i] = typed[i];
            }
        }
        ZeroFrom(real, length, size);
        ZeroFrom(shown, length, size);
        ZeroFrom(typed, length, size);
        return 0;
    }
    for (int i = 0; i < length; ++i) {
        real[i] = typed[i];
        shown[i] = typed[i];
    }
    ZeroFrom(real, length, size);
    ZeroFrom(shown, length, size);
    return 0;
}

namespace {
// The first chars characters of text in code page 936, at most bytes of it,
// in a zeroed buffer of bytes + 1.
template<size_t N> void TypedBuffer(const std::u16string& text, size_t chars, char (&typed)[N])
{
    std::memset(typed, 0, N);
    const std::string narrow = SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(text.substr(0, chars), 0);
    const std::string cut = CutLocal(narrow, N - 1);
    std::memcpy(typed, cut.data(), cut.size());
}
} // namespace

std::u16string TypeMaskedPhone(const std::u16string& text, char (&shown)[33], char (&real)[33])
{
    char typed[33];
    TypedBuffer(text, 64, typed);
    MaskPhoneInput(typed, static_cast<int>(std::strlen(typed)), shown, static_cast<int>(strnlen(shown, 32)), real,
                   33);
    // The typed text is the masked one here: the real digits stay out of the output.
    qDebug("PhoneNum Print %s", typed);
    return SF_SOFT_BASE::CSFStreamConvert::ToWide(FixedText(typed), 0);
}

std::u16string TypeMaskedEmail(const std::u16string& text, char (&shown)[65], char (&real)[65])
{
    char typed[65];
    TypedBuffer(text, 128, typed);
    MaskEmailInput(typed, static_cast<int>(std::strlen(typed)), shown, real, 65);
    return SF_SOFT_BASE::CSFStreamConvert::ToWide(FixedText(typed), 0);
}
