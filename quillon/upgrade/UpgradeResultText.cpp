#include "upgrade/UpgradeResultText.h"

const char16_t* UpgradeResultText(int code)
{
    static const char16_t* const texts[] = {
        u"Success",
        u"Start to upgrade failed.",
        u"Send file failed.",
        u"Upgrade failed.",
        u"Upgrade timeout.",
        u"Device is offline.",
        u"Upgrade Canceled.",
        u"Operate With High Level Security Error",
        u"Incorrect username or password.",
        u"Account doesn't exist.",
        u"Login over time.",
        u"Account has been registered.",
        u"Account has been locked.",
        u"Account is in the blocklist.",
        u"System is busy.",
        u"Connection failed.",
        u"Connection failed.",
        u"Exceeded the maximum connections.",
    };
    if (code < 0 || code >= int(sizeof(texts) / sizeof(texts[0])))
        return u"Login failed.";
    return texts[code];
}

bool IsUpgradeAccountRefused(int code)
{
    return code == 8 || code == 9; // 7 + login error 1 or 2
}
