#include "helper/DeviceWebUrl.h"

#include <gtest/gtest.h>

#include <string>

TEST(DeviceWebUrl, OnlyParsedAddressesAndPortsMakeAUrl)
{
    const struct
    {
        const char* address;
        int port;
        const char* url; // "" for none
    } cases[] = {
        {"192.168.1.108", 80, "http://192.168.1.108"},
        {"192.168.1.108", 0, "http://192.168.1.108"},
        {"192.168.1.108", 8080, "http://192.168.1.108:8080"},
        {"127.43.0.2", 80, "http://127.43.0.2"},
        {"127.43.0.2", 0, "http://127.43.0.2"},
        {"127.43.0.2", 8080, "http://127.43.0.2:8080"},
        {"192.168.1.108/24", 81, "http://192.168.1.108:81"},
        {"fe80::1/64", 8080, "http://[fe80::1]:8080"},
        {"fe80::1/64", 443, "http://[fe80::1]:443"},
        {"2001:DB8::0:1", 80, "http://[2001:db8::1]"},
        // A link-local address keeps its interface, written as a URL writes a zone.
        {"fe80::1%eth0", 80, "http://[fe80::1%25eth0]"},
        {"fe80::1%eth0/64", 8080, "http://[fe80::1%25eth0]:8080"},
        {"fe80::1%3", 80, "http://[fe80::1%253]"},
        // Any other character of a zone is encoded: it stays inside the brackets.
        {"fe80::1%eth0;x y", 80, "http://[fe80::1%25eth0%3Bx%20y]"},
        {"192.168.1.108", 65535, "http://192.168.1.108:65535"},
        {"192.168.1.108", 65536, ""},
        {"192.168.1.108", -1, ""},
        {"192.168.1.108;rm -rf /", 80, ""},
        {"127.0.0.1; rm -rf /", 80, ""},
        {"example.com", 80, ""},
        {"/64", 80, ""},
        {"", 80, ""},
    };
    for (const auto& c : cases) {
        const QUrl url = DeviceWebUrl(QString::fromUtf8(c.address), c.port);
        EXPECT_EQ(c.url, url.toString(QUrl::FullyEncoded).toStdString()) << c.address << " " << c.port;
        EXPECT_EQ(*c.url == 0, url.isEmpty()) << c.address << " " << c.port;
    }
}
