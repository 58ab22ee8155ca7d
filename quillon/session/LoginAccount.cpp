#include "session/LoginAccount.h"

#include "config/UIConfigStore.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

std::string GetSearchLoginUser()
{
    return WStringToMultiByte(CUIConfigStore::Instance().GetValues().User, 65001);
}

std::string GetSearchLoginPassword()
{
    return WStringToMultiByte(CUIConfigStore::Instance().GetValues().Password, 65001);
}

std::u16string RefusedAccountNote(const std::string& userName, const std::string& password)
{
    std::u16string note = TriedAccountNote(userName);
    if (userName == GetSearchLoginUser() && password == GetSearchLoginPassword())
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
        const std::u16string user = MultiByteToWString(userName, 65001);
        if (at != std::u16string::npos)
            note.replace(at, 2, user);
        else
            note += u" " + user;
    }
    return note;
}
