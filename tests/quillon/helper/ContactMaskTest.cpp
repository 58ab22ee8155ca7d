// Masked entry of contact phone numbers and e-mail addresses.
#include "helper/ContactMask.h"

#include <QDebug>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Types a text one character at a time through the phone mask, as the dialog does.
struct PhoneField
{
    char typed[33] = {0}, shown[33] = {0}, real[33] = {0};
    int Type(const std::string& text)
    {
        std::memset(typed, 0, sizeof(typed));
        std::strncpy(typed, text.c_str(), 32);
        return MaskPhoneInput(typed, static_cast<int>(std::strlen(typed)), shown,
                              static_cast<int>(std::strlen(shown)), real, 33);
    }
};
struct MailField
{
    char typed[65] = {0}, shown[65] = {0}, real[65] = {0};
    int Type(const std::string& text)
    {
        std::memset(typed, 0, sizeof(typed));
        std::strncpy(typed, text.c_str(), 64);
        return MaskEmailInput(typed, static_cast<int>(std::strlen(typed)), shown, real, 65);
    }
};
} // namespace

TEST(ContactMask, PhoneTypedDigitByDigit)
{
    PhoneField f;
    const std::string number = "13812345678";
    std::string field;
    for (char c : number) {
        EXPECT_EQ(0, f.Type(field + c));
        field = f.typed;
    }
    EXPECT_STREQ("138******78", f.typed);
    EXPECT_STREQ("13812345678", f.real);

    // Backspace at the end cuts the real number too.
    EXPECT_EQ(-2, f.Type("138******7"));
    EXPECT_STREQ("1381234567", f.real);

    // A '*' typed behind the masked part restores the previous text.
    EXPECT_EQ(-1, f.Type("138******7*"));
    EXPECT_STREQ("138******7", f.typed);

    // Editing one of the first three digits changes the real number there.
    EXPECT_EQ(0, f.Type("198******7"));
    EXPECT_STREQ("1981234567", f.real);
}

TEST(ContactMask, Email)
{
    MailField f;
    EXPECT_EQ(0, f.Type("abcdefgh@x.com"));
    EXPECT_STREQ("ab****gh@x.com", f.typed);
    EXPECT_STREQ("abcdefgh@x.com", f.real);
    EXPECT_STREQ("ab****gh@x.com", f.shown);

    // The next change arrives with the shown text: the real characters come back.
    EXPECT_EQ(0, f.Type(std::string(f.typed) + "m"));
    EXPECT_STREQ("abcdefgh@x.comm", f.real);

    MailField four;
    EXPECT_EQ(0, four.Type("abcd@x"));
    EXPECT_STREQ("****@x", four.typed);
    MailField three;
    EXPECT_EQ(0, three.Type("abc@x"));
    EXPECT_STREQ("abc@x", three.typed);
    MailField none;
    EXPECT_EQ(0, none.Type("plain"));
    EXPECT_STREQ("plain", none.real);
    EXPECT_STREQ("plain", none.shown);
}

namespace {
std::vector<std::string> g_debugLines;
void KeepDebugLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_debugLines.push_back(text.toStdString());
}
} // namespace

// The field's own change handler: the text crosses into code page 936 and back.
TEST(ContactMask, FieldHandlersKeepTheLocalCodePage)
{
    char shownMail[65] = {0}, realMail[65] = {0};
    // "张三" is D5 C5 C8 FD in code page 936: eight bytes before the '@' mask bytes 2 to 5.
    const std::u16string mail = u"\u5f20\u4e09abcd@x.cn";
    EXPECT_EQ(u"\u5f20****cd@x.cn", TypeMaskedEmail(mail, shownMail, realMail));
    EXPECT_STREQ("\xD5\xC5\xC8\xFD" "abcd@x.cn", realMail);

    char shownPhone[33] = {0}, realPhone[33] = {0};
    g_debugLines.clear();
    QtMessageHandler before = qInstallMessageHandler(&KeepDebugLine);
    std::u16string field;
    for (char16_t c : std::u16string(u"13812345678"))
        field = TypeMaskedPhone(field + c, shownPhone, realPhone);
    qInstallMessageHandler(before);
    EXPECT_EQ(u"138******78", field);
    EXPECT_STREQ("13812345678", realPhone);
    // A line per change, with the masked text only.
    ASSERT_FALSE(g_debugLines.empty());
    EXPECT_EQ("PhoneNum Print 138******78", g_debugLines.back());
    EXPECT_NE(g_debugLines.end(), std::find(g_debugLines.begin(), g_debugLines.end(), "PhoneNum Print 138*"));
    for (const std::string& line : g_debugLines)
        EXPECT_EQ(std::string::npos, line.find("123456")) << line;
}
