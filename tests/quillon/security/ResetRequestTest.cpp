// The encrypted reset request file, checked by opening it with the openssl tool, and the
// certificate helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <openssl/x509.h>

#include "support/FileTestSupport.h"
#include "security/CertificateFile.h"
#include "security/ResetRequestFile.h"

using sectest::ReadFile;
using sectest::ToHex;
using sectest::WriteFile;

namespace {

class ResetRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new sectest::TempDir();
        auto& d = *dir_;
        ok_ = sectest::MakeRsaKey(d / "key.pem", d / "Encrypt.cer") &&
              sectest::RunTool({"openssl", "rsa", "-in", d / "key.pem", "-RSAPublicKey_out", "-out",
                                d / "pkcs1.pem"}) == 0 &&
              sectest::MakeRsaKey(d / "small.pem", d / "small.cer", 1024) &&
              sectest::RunTool({"openssl", "req", "-x509", "-new", "-key", d / "key.pem", "-subj", "/CN=Device_2048",
                                "-days", "2", "-out", d / "dev.pem"}) == 0 &&
              sectest::RunTool({"openssl", "x509", "-in", d / "dev.pem", "-outform", "DER", "-out", d / "dev.der"}) == 0 &&
              sectest::RunTool({"openssl", "req", "-x509", "-new", "-key", d / "key.pem", "-subj", "/CN=NoUnderscore",
                                "-days", "2", "-out", d / "plain.pem"}) == 0;
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ok_); }

    std::string P(const std::string& name) const { return *dir_ / name; }

    // Opens a request file with the private key and the openssl tool; returns the plain text.
    std::string OpenWithOpenssl(const std::string& file, std::string* keyBlock = nullptr)
    {
        return sectest::OpenResetRequest(file, P("key.pem"), dir_->path(), keyBlock);
    }

    static sectest::TempDir* dir_;
    static bool ok_;
};
sectest::TempDir* ResetRequestTest::dir_ = nullptr;
bool ResetRequestTest::ok_ = false;

TEST_F(ResetRequestTest, InPlaceFileIsReadableByOpenssl)
{
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rstinfo><version>2</version></rstinfo>\n";
    WriteFile(P("req.xml"), xml);
    testing::internal::CaptureStdout();
    ASSERT_EQ(WriteResetRequestFile(P("req.xml").c_str(), P("req.xml").c_str(), P("Encrypt.cer").c_str(), "21102800", 1),
              RESET_REQUEST_OK);
    std::string out = testing::internal::GetCapturedStdout();
    std::string bytes = ReadFile(P("req.xml"));
    ASSERT_GE(bytes.size(), 276u);
    EXPECT_EQ(bytes.substr(0, 4), "XMLA");
    EXPECT_EQ(ToHex(reinterpret_cast<const unsigned char*>(bytes.data()) + 4, 12), "465052010201010002080000");
    const size_t padded = (xml.size() / 16 + 1) * 16;
    const unsigned char* l = reinterpret_cast<const unsigned char*>(bytes.data()) + 272;
    EXPECT_EQ((size_t(l[0]) << 24) | (size_t(l[1]) << 16) | (size_t(l[2]) << 8) | l[3], padded);
    EXPECT_EQ(bytes.size(), 276 + padded);
    std::string block;
    EXPECT_EQ(OpenWithOpenssl(P("req.xml"), &block), xml);
    EXPECT_EQ(block.substr(32), std::string(16, '\0'));
    // No key material on the console.
    EXPECT_EQ(out.find("rkey"), std::string::npos);
    EXPECT_EQ(out.find(ToHex(reinterpret_cast<const unsigned char*>(block.data()), 1)), std::string::npos);
}

TEST_F(ResetRequestTest, SizeLimitAndPadding)
{
    const struct {
        size_t size;
        int devices;
        int result;
        size_t L;
    } cases[] = {{1599, 1, RESET_REQUEST_OK, 1600}, {1600, 1, RESET_REQUEST_TOO_LARGE, 0},
                 {1600, 0, RESET_REQUEST_TOO_LARGE, 0}, {32, 0, RESET_REQUEST_OK, 48},
                 {3199, 2, RESET_REQUEST_OK, 3200}};
    for (const auto& c : cases) {
        std::string plain(c.size, 'p');
        WriteFile(P("in.xml"), plain);
        std::remove(P("out.bin").c_str());
        ASSERT_EQ(WriteResetRequestFile(P("in.xml").c_str(), P("out.bin").c_str(), P("pkcs1.pem").c_str(), "21102800",
                                        c.devices),
                  c.result)
            << c.size;
        if (c.result == RESET_REQUEST_OK) {
            EXPECT_EQ(ReadFile(P("out.bin")).size(), 276 + c.L);
            EXPECT_EQ(OpenWithOpenssl(P("out.bin")), plain);
            EXPECT_FALSE(std::filesystem::exists(P("in.xml")));  // removed once the output is in place
        } else {
            EXPECT_EQ(ReadFile(P("in.xml")), plain);
            EXPECT_FALSE(std::filesystem::exists(P("out.bin")));
        }
    }
}

// A request that cannot be read or encrypted keeps its plain file; one whose
// output cannot be written leaves neither file.
TEST_F(ResetRequestTest, FailuresKeepThePlainFileButAFailedWriteDropsIt)
{
    EXPECT_EQ(WriteResetRequestFile(P("absent.xml").c_str(), P("o.bin").c_str(), P("Encrypt.cer").c_str(), "21102800", 1),
              RESET_REQUEST_OPEN_FAILED);
    WriteFile(P("empty.xml"), "");
    EXPECT_EQ(WriteResetRequestFile(P("empty.xml").c_str(), P("o.bin").c_str(), P("Encrypt.cer").c_str(), "21102800", 1),
              RESET_REQUEST_EMPTY);

    const std::string plain = "<rstinfo/>";
    for (const char* key : {"absent.cer", "dev.der", "small.cer"}) {
        WriteFile(P("keep.xml"), plain);
        EXPECT_EQ(WriteResetRequestFile(P("keep.xml").c_str(), P("keep.xml").c_str(), P(key).c_str(), "21102800", 1),
                  RESET_REQUEST_KEY_FAILED)
            << key;
        EXPECT_EQ(ReadFile(P("keep.xml")), plain);
    }
    EXPECT_EQ(WriteResetRequestFile(P("keep.xml").c_str(), P("no/such/dir/o.bin").c_str(), P("Encrypt.cer").c_str(),
                                    "21102800", 1),
              RESET_REQUEST_WRITE_FAILED);
    EXPECT_FALSE(std::filesystem::exists(P("keep.xml")));
    EXPECT_FALSE(std::filesystem::exists(P("no")));
}

TEST_F(ResetRequestTest, RsaKeyFileLoader)
{
    int err = 0;
    RSA* rsa = LoadRsaKeyFile(P("Encrypt.cer").c_str(), 1, &err);
    ASSERT_NE(rsa, nullptr);
    RSA_free(rsa);
    rsa = LoadRsaKeyFile(P("key.pem").c_str(), 0, &err);
    ASSERT_NE(rsa, nullptr);
    RSA_free(rsa);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadRsaKeyFile(P("absent.pem").c_str(), 1, &err), nullptr);
    EXPECT_EQ(err, RSA_KEYFILE_OPEN_FAILED);
    WriteFile(P("empty.pem"), "");
    EXPECT_EQ(LoadRsaKeyFile(P("empty.pem").c_str(), 1, &err), nullptr);
    EXPECT_EQ(err, RSA_KEYFILE_EMPTY);
    EXPECT_EQ(LoadRsaKeyFile(P("dev.pem").c_str(), 1, &err), nullptr);
    EXPECT_EQ(err, RSA_KEYFILE_NO_KEY);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Failed to create RSA"), std::string::npos);

    unsigned char out[256];
    EXPECT_EQ(RsaPublicEncryptWithKeyFile(reinterpret_cast<const unsigned char*>("abc"), 3, P("Encrypt.cer").c_str(), out),
              256);
    EXPECT_EQ(RsaPublicEncryptWithKeyFile(reinterpret_cast<const unsigned char*>("abc"), 3, P("absent").c_str(), out),
              RSA_KEYFILE_OPEN_FAILED);
}

TEST_F(ResetRequestTest, TrustRootCertCheck)
{
    sectest::TraceCapture trace;
    EXPECT_EQ(LoadTrustRootCert(P("dev.pem").c_str()), 0);
    EXPECT_EQ(LoadTrustRootCert(P("absent.cer").c_str()), -1);
    WriteFile(P("nocert.cer"), "not a certificate\n");
    // A file without a PEM certificate is read and found empty: 0, the trace says why.
    EXPECT_EQ(LoadTrustRootCert(P("nocert.cer").c_str()), 0);
    std::string log = trace.Text();
    EXPECT_NE(log.find("Read the certificate file failed!"), std::string::npos);
    EXPECT_NE(log.find("Get 1 x509 from certificate file [" + P("nocert.cer") + "]!!"), std::string::npos);
}

TEST_F(ResetRequestTest, CertificatesPemDerAndCommonName)
{
    X509* pem = LoadCertificateFile(P("dev.pem").c_str(), 1);
    ASSERT_NE(pem, nullptr);
    EXPECT_EQ(LoadCertificateFile(P("dev.der").c_str(), 1), nullptr);
    X509* der = LoadCertificateFile(P("dev.der").c_str(), 0);
    ASSERT_NE(der, nullptr);
    EXPECT_EQ(X509_cmp(pem, der), 0);

    char cn[256];
    std::memset(cn, 'x', sizeof(cn));
    EXPECT_EQ(CheckCertCommonName(pem, cn, sizeof(cn)), 0);
    EXPECT_STREQ(cn, "Device");
    char tiny[4];
    EXPECT_EQ(CheckCertCommonName(pem, tiny, sizeof(tiny)), 0);
    EXPECT_STREQ(tiny, "Dev");
    testing::internal::CaptureStdout();
    X509* plain = LoadCertificateFile(P("plain.pem").c_str(), 1);
    EXPECT_EQ(CheckCertCommonName(plain, cn, sizeof(cn)), -1);
    EXPECT_EQ(CheckCertCommonName(nullptr, cn, sizeof(cn)), -1);
    EXPECT_EQ(CheckCertCommonName(pem, nullptr, 256), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("the cert not support the cn:NoUnderscore"), std::string::npos);

    std::string derBytes = ReadFile(P("dev.der"));
    X509* fromBytes =
        LoadDerCertificate(reinterpret_cast<const unsigned char*>(derBytes.data()), static_cast<int>(derBytes.size()));
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_EQ(X509_cmp(pem, fromBytes), 0);
    EXPECT_EQ(LoadDerCertificate(reinterpret_cast<const unsigned char*>("junk"), 4), nullptr);
    for (X509* c : {pem, der, plain, fromBytes}) X509_free(c);
}

TEST_F(ResetRequestTest, FileReadersAndHexDigit)
{
    WriteFile(P("data.bin"), std::string("\x00\x01\x02xyz", 6));
    unsigned char* buf = nullptr;
    size_t size = 0;
    ASSERT_TRUE(ReadWholeFile(P("data.bin").c_str(), &buf, &size));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), size), std::string("\x00\x01\x02xyz", 6));
    std::free(buf);
    EXPECT_FALSE(ReadWholeFile(P("absent").c_str(), &buf, &size));

    unsigned char small[4];
    int len = 0;
    EXPECT_EQ(ReadFileToBuffer(small, &len, P("data.bin").c_str(), 4), 0);
    EXPECT_EQ(len, 4);
    EXPECT_EQ(ReadFileToBuffer(small, &len, P("absent").c_str(), 4), -1);

    const char expect[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) EXPECT_EQ(NibbleToHexDigit(i), expect[i]);
}

}  // namespace
