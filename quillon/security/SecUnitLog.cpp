#include "security/SecUnitLog.h"

#include <cstring>

#include <openssl/err.h>

SecUnitErrText::SecUnitErrText()
{
    std::memset(text, 0, sizeof(text));
    unsigned long err = ERR_get_error();
    if (err != 0) ERR_error_string_n(err, text, sizeof(text));
    ERR_clear_error();
}
