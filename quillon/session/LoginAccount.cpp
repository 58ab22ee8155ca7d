#include "session/LoginAccount.h"
#include "base/SFStreamConvert.h"

#include "config/UIConfigStore.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

std::string GetSearchLoginUser() { return SF_SOFT_BASE::WideToUtf8(CUIConfigStore::Instance().GetValues().User); }

std::string GetSearchLoginPassword()
{
    return SF_SOFT_BASE::WideToUtf8(CUIConfigStore::Instance().GetValues().Password);
}

bool IsSearchLoginAccount(const std::string& userName, const std::string& password)
{
    return userName == GetSearchLoginUser() && password == GetSearchLoginPassword();
}

std::u16string RefusedAccountNote(const std::string& userName, const std::string& password)
{
    std::u16string note = TriedAccountNote(userName);
    if (IsSearchLoginAccount(userName, password))
        note += u" " + GetLangTextString(u"This is the login account of Search Setup: type the devices' user name "
                                         u"and password there and press OK.");
    return note;
}

std::u16string TriedAccountNote(const std::string& userName)
{
    std::u16string note;
    if (userName.empty()) {
        note = GetLangTextString(u"Account tried: no user name.");
    } else {
        note = GetLangTextString(u"Account tried: \"%1\".");
        const size_t at = note.find(u"%1");
        const std::u16string user = SF_SOFT_BASE::Utf8ToWide(userName);
        if (at != std::u16string::npos)
            note.replace(at, 2, user);
        else
            note += u" " + user;
    }
    return note;
}
