#include "devicelist/SearchAccount.h"
#include "config/UIConfigStore.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include <QHostAddress>
#include <QNetworkInterface>
#include <mutex>

namespace {
std::mutex g_mutex;
std::u16string g_localAddress;
std::function<std::vector<std::string>()> g_addressSource;

std::vector<std::string> SystemIPv4Addresses()
{
    std::vector<std::string> all;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isNull())
            all.push_back(address.toString().toStdString());
    return SearchAddressesOf(all);
}
} // namespace

std::vector<std::string> SearchAddressesOf(const std::vector<std::string>& all)
{
    std::vector<std::string> outside, loopback;
    for (const std::string& address : all) {
        if (address.empty() || address == "0.0.0.0")
            continue;
        (address.compare(0, 4, "127.") == 0 ? loopback : outside).push_back(address);
    }
    return outside.empty() ? loopback : outside;
}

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
    if (userName == GetSearchLoginUser() && password == GetSearchLoginPassword())
        note += u" " + GetLangTextString(u"This is the login account of Search Setup: type the devices' user name "
                                         u"and password there and press OK.");
    return note;
}

void SetSearchLocalAddress(const std::u16string& address)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_localAddress = address;
}

std::u16string GetSearchLocalAddress()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_localAddress;
}

std::vector<std::string> GetLocalIPv4Addresses()
{
    std::function<std::vector<std::string>()> source;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        source = g_addressSource;
    }
    return source ? source() : SystemIPv4Addresses();
}

void SetLocalAddressSource(std::function<std::vector<std::string>()> source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_addressSource = std::move(source);
}
