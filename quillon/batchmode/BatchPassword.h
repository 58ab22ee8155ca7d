#pragma once
// Generated device passwords for the password sheet.
#include <string>

struct BatchPasswordClasses
{
    bool capital = false;
    bool small = false;
    bool special = false;
    bool digits = false;
};

const int kBatchPasswordMaxLength = 32;

// A password of exactly length characters with at least one character of each
// chosen class, every draw from the cryptographic generator. False (and out
// empty) when the length is outside 1..32, shorter than the number of chosen
// classes, no class is chosen or the generator fails.
bool GenerateBatchPassword(int length, const BatchPasswordClasses& classes, std::string& out);
