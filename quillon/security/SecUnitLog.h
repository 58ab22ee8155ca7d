// Shared logging of the cryptographic wrapper: every failure goes through the utility
// library's log filter under the module "SecurityUnit".
#pragma once

#include "bastrelmd/Bastrelmd.h"

#define SECUNIT_LOG(level, ...) \
    Bastrel_logFilter("SecurityUnit", __FILE__, __func__, __LINE__, "Unknown", level, __VA_ARGS__)
// A helper logs under the name of the function it works for.
#define SECUNIT_LOG_FOR(caller, level, ...) \
    Bastrel_logFilter("SecurityUnit", __FILE__, caller, __LINE__, "Unknown", level, __VA_ARGS__)

enum { SECUNIT_LOG_ALLOC = 2, SECUNIT_LOG_ERROR = 3, SECUNIT_LOG_INFO = 4 };

// Text of the earliest entry of this thread's OpenSSL error queue (empty when none).
struct SecUnitErrText {
    char text[512];
    SecUnitErrText();
    const char* c_str() const { return text; }
};
