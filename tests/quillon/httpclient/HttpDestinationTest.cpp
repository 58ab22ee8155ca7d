// The destination check reads addresses without an HTTP library: it must
// agree with Poco's reading (the one the requests are made with) on every
// form a host text may take.
#include <gtest/gtest.h>

#include <string>

#include <Poco/Net/IPAddress.h>
#include <Poco/String.h>

#include "httpclient/HttpClientImpl.h"

TEST(HttpClientDestination, AgreesWithPocosReadingOfAddresses)
{
    const std::string hosts[] = {
        "127.0.0.1", "127.255.255.254", "127.1", "127.0.1", "2130706433", "0x7f.0.0.1", "0177.0.0.1",
        "127.0.0.1 ", "127.0.0.1 x", " 127.0.0.1", "127.0.0.256", "127.0.0.1.", "128.0.0.1", "126.255.255.255",
        "0.0.0.0", "0", "", "::1", "[::1]", "0:0:0:0:0:0:0:1", "::0:1", "::1%lo", "::1%nosuchif", "[::1%lo]",
        "::2", "::", "::ffff:127.0.0.1", "::127.0.0.1", "fe80::1%lo", "localhost", "LOCALHOST", "localhost.",
        " localhost", std::string("localhost\0x", 11), std::string("127.0.0.1\0x", 11), "local", "127.0.0.x"};
    for (const std::string& host : hosts) {
        Poco::Net::IPAddress address;
        const bool poco = Poco::icompare(host, "localhost") == 0 ||
                          (Poco::Net::IPAddress::tryParse(host, address) && address.isLoopback());
        EXPECT_EQ(poco, IsLoopbackHost(host)) << "'" << host << "'";
    }
}
