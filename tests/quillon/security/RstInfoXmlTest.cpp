#include <gtest/gtest.h>

#include <string>

#include "support/FileSizeLimit.h"
#include "support/FileTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "security/RstInfoXml.h"

using sectest::WriteFile;

namespace {

TEST(RstInfoXml, WritesTheRequestDocument)
{
    sectest::TempDir dir;
    RSTINFO_RECORD rec {};
    std::snprintf(rec.szIp, sizeof(rec.szIp), "%s", "192.168.1.20");
    std::snprintf(rec.szMac, sizeof(rec.szMac), "%s", "00:11:22:33:44:55");
    rec.nCount = 2;
    rec.pDevice[0] = "dev-one";
    rec.pDevice[1] = "dev-two";
    CRstInfoXml writer("");
    ASSERT_EQ(writer.Write(rec, dir / "req.xml"), 0);
    std::string text = sectest::ReadFile(dir / "req.xml");
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((dir / "req.xml").c_str()), tinyxml2::XML_SUCCESS);
    auto* root = doc.FirstChildElement("rstinfo");
    ASSERT_NE(root, nullptr);
    const char* order[] = {"version", "style", "userinfo", "create", "devicelist"};
    auto* e = root->FirstChildElement();
    for (const char* name : order) {
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->Name(), name);
        e = e->NextSiblingElement();
    }
    EXPECT_STREQ(root->FirstChildElement("version")->GetText(), "2");
    EXPECT_STREQ(root->FirstChildElement("style")->GetText(), "G");
    EXPECT_STREQ(root->FirstChildElement("userinfo")->FirstChildElement("ip")->GetText(), "192.168.1.20");
    EXPECT_STREQ(root->FirstChildElement("userinfo")->FirstChildElement("mac")->GetText(), "00:11:22:33:44:55");
    std::string created = root->FirstChildElement("create")->GetText();
    EXPECT_EQ(created.size(), 19u);
    EXPECT_EQ(created[10], 'T');
    auto* d = root->FirstChildElement("devicelist")->FirstChildElement("device");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetText(), "dev-one");
    d = d->NextSiblingElement("device");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetText(), "dev-two");
    EXPECT_EQ(d->NextSiblingElement(), nullptr);

    EXPECT_EQ(writer.Write(rec, dir / "no/such/folder/req.xml"), -1);

    // A full disk keeps the earlier request whole.
    rec.nCount = 0;
    {
        FileSizeLimit full(64);
        EXPECT_EQ(writer.Write(rec, dir / "req.xml"), -1);
    }
    EXPECT_EQ(sectest::ReadFile(dir / "req.xml"), text);
}

TEST(RstInfoXml, RequestKeepsTheOldFileOrWritesAWholeNewOne)
{
    sectest::TempDir dir;
    RSTINFO_RECORD rec {};
    std::snprintf(rec.szIp, sizeof(rec.szIp), "%s", "192.168.1.20");
    rec.nCount = 1;
    rec.pDevice[0] = "dev-one";
    CRstInfoXml writer("");
    writerfault::ExpectOldOrNew(dir / "req.xml", "old request", 200,
                                [&]() { return writer.Write(rec, dir / "req.xml") == 0; },
                                [](const std::string& xml) {
                                    return xml.find("<device>dev-one</device>") != std::string::npos &&
                                           xml.find("</rstinfo>") != std::string::npos;
                                });
}

TEST(RstInfoXml, ReadsTheAnswer)
{
    sectest::TempDir dir;
    WriteFile(dir / "answer.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<rstinfo><version>2</version><create>2026-01-02T03:04:05</create><devicelist>"
              "<device SN=\"A\"><code>1</code><code>2</code></device>"
              "<device><code>orphan</code></device>"
              "<device SN=\"B\"><code>x</code><extra/></device>"
              "<device SN=\"A\"><code>late</code></device>"
              "</devicelist></rstinfo>");
    CRstInfoXml xml(dir / "answer.xml");
    EXPECT_EQ(xml.CheckFormat(), 1);
    std::map<std::string, std::vector<std::string>> codes;
    codes["kept"] = {"k"};
    std::string created;
    ASSERT_EQ(xml.Read(codes, created), 1);
    EXPECT_EQ(created, "2026-01-02T03:04:05");
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes["A"], (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(codes["B"], (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(codes["kept"], (std::vector<std::string>{"k"}));
}

// An answer is read whole up to its bound; one byte more is refused unread.
TEST(RstInfoXml, AnswerIsReadUpToItsBoundAndNotOneBytePast)
{
    sectest::TempDir dir;
    const std::string head = "<rstinfo><version>2</version><create>t</create><devicelist>"
                             "<device SN=\"A\"><code>1</code></device></devicelist>";
    const std::string tail = "</rstinfo>";
    for (size_t size : {kMaxRstInfoBytes, kMaxRstInfoBytes + 1}) {
        WriteFile(dir / "answer.xml", head + std::string(size - head.size() - tail.size(), ' ') + tail);
        CRstInfoXml xml(dir / "answer.xml");
        const bool within = size == kMaxRstInfoBytes;
        EXPECT_EQ(xml.LoadFault(), within ? SF_SOFT_BASE::ReadFault::None : SF_SOFT_BASE::ReadFault::TooLarge) << size;
        std::map<std::string, std::vector<std::string>> codes;
        std::string created;
        EXPECT_EQ(xml.Read(codes, created), within ? 1 : 0) << size;
        EXPECT_EQ(codes.count("A"), within ? 1u : 0u) << size;
    }
}

TEST(RstInfoXml, FormatChecks)
{
    sectest::TempDir dir;
    const struct {
        const char* xml;
        int check;
        int read;
    } cases[] = {
        {"<rstinfo><create>t</create><devicelist><device SN=\"A\"><code>1</code></device></devicelist></rstinfo>", 1, 0},
        {"<rstinfo><version>2</version><create>t</create><devicelist><device SN=\"A\"><x/></device></devicelist></rstinfo>",
         0, 1},
        {"<rstinfo><version>2</version><create>t</create><devicelist/></rstinfo>", 0, 1},
        {"<other/>", 0, 0},
        {"not xml at all <", 0, 0},
    };
    for (const auto& c : cases) {
        WriteFile(dir / "f.xml", c.xml);
        CRstInfoXml xml(dir / "f.xml");
        EXPECT_EQ(xml.CheckFormat(), c.check) << c.xml;
        std::map<std::string, std::vector<std::string>> codes;
        std::string created;
        EXPECT_EQ(xml.Read(codes, created), c.read) << c.xml;
    }
    CRstInfoXml missing(dir / "absent.xml");
    EXPECT_EQ(missing.CheckFormat(), 0);
}

TEST(RstInfoXml, FirstElementNameIsTerminated)
{
    sectest::TempDir dir;
    WriteFile(dir / "f.xml", "<rstinfo><version>2</version></rstinfo>");
    CRstInfoXml xml(dir / "f.xml");
    char16_t buf[16];
    std::fill(buf, buf + 16, u'x');
    ASSERT_EQ(xml.GetFirstElementName(buf, 16), 0);
    EXPECT_EQ(std::u16string(buf), u"rstinfo");
    char16_t small[4];
    ASSERT_EQ(xml.GetFirstElementName(small, 4), 0);
    EXPECT_EQ(std::u16string(small), u"rst");
    CRstInfoXml empty("");
    EXPECT_EQ(empty.GetFirstElementName(buf, 16), -1);
}

}  // namespace
