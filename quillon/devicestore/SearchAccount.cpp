#include "devicestore/SearchAccount.h"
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
