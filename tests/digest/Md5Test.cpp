// The one MD5 digest object of the program and the configuration library.
#include <gtest/gtest.h>

#include <string>

#include "digest/Md5.h"

namespace {

std::string Hex(CMd5& md5)
{
    char out[33] = {0};
    md5.Final(out);
    return out;
}

const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

TEST(Md5, Rfc1321Suite)
{
    const struct
    {
        std::string message;
        const char* digest;
    } cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                 {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                 {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                 {std::string(8 * 10, '\0'), "57edf4a22be3c955ac49da2e2107b67a"}};
    for (auto c : cases) {
        if (c.message.size() == 80)
            for (int i = 0; i < 80; ++i)
                c.message[static_cast<size_t>(i)] = static_cast<char>('0' + (i + 1) % 10);
        CMd5 md5;
        md5.Update(Bytes(c.message.data()), static_cast<unsigned>(c.message.size()));
        EXPECT_EQ(Hex(md5), c.digest) << c.message;
    }
}

// Bytes given in pieces that cross the 64-byte blocks digest as one message.
TEST(Md5, PiecesAcrossBlocks)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += static_cast<char>('a' + i % 26);
    CMd5 whole;
    whole.Update(Bytes(text.data()), static_cast<unsigned>(text.size()));
    CMd5 pieces;
    size_t at = 0;
    for (size_t n : {1u, 62u, 2u, 64u, 65u, 127u, 679u}) {
        pieces.Update(Bytes(text.data() + at), static_cast<unsigned>(n));
        at += n;
    }
    ASSERT_EQ(at, text.size());
    EXPECT_EQ(Hex(pieces), Hex(whole));
}

TEST(Md5, FinishOnceThenNewMessage)
{
    CMd5 md5;
    md5.Update(Bytes("abc"), 3);
    md5.Update(Bytes("zzz"), 0); // changes nothing
    md5.Update(nullptr, 5);
    EXPECT_EQ(Hex(md5), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(md5), "900150983cd24fb0d6963f7d28e17f72");
    // Nothing to add does not start a new message either.
    md5.Update(nullptr, 0);
    md5.Update(Bytes("x"), 0);
    unsigned char raw[16];
    md5.GetDigest(raw);
    EXPECT_EQ(raw[0], 0x90);
    EXPECT_EQ(raw[15], 0x72);
    md5.Update(Bytes("message digest"), 14);
    EXPECT_EQ(Hex(md5), "f96b697d7cb7938d525a2f31aaf161d0");
    md5.Reset();
    EXPECT_EQ(Hex(md5), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace
