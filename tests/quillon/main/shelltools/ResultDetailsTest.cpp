// The result details dialog: the texts of every family of operations, what
// the dialog shows after a fill, and how a run ends.
#include "support/ShellTestSupport.h"

#include "helper/ErrorText.h"
#include "main/DetialsResDlgEventImp.h"
#include "main/MainFrameEventImp.h"
#include "main/ResultDetailsEntries.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

typedef CDetialsResDlgEventImp D;

TEST(ResultDetailsTexts, SystemConfigurationResults)
{
    struct Case {
        std::vector<int> results;
        std::vector<uint32_t> errors;
        std::u16string text;
    } cases[] = {
        {{1}, {}, u"Success\r\n"},
        {{1, 1}, {}, u"Success\r\n"},
        {{46, 1}, {}, u"Device not support this operation\r\n"},
        {{105}, {}, u"Device NO Support PN\r\n"},
        {{104, 106}, {}, u"PackConfig Not Found\r\nFail\r\n"},
        {{1, 2}, {0, 0x80000019u}, u"Success\r\nThe current account does not have this operation permission\r\n"},
        {{2}, {5, 6}, u"Login Error\r\n"},
        {{0}, {}, u"Fail\r\n"},
        {{999, 77}, {}, u"Fail\r\nUnknown error\r\n"},
        {{113}, {},
         u"Incorrect username or password, please set password again in Search Setup or re-import the modified "
         u"(*.csv) file\r\n"},
        {{2}, {7}, GetDeviceErrorText(7) + u"\r\n"},
        {{}, {}, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, D::SysConfigResultText(c.results, c.errors)) << c.results.size();
    EXPECT_EQ(u"CGI Command", D::SysConfigOperationText(29));
    EXPECT_EQ(u"Import Certificate", D::SysConfigOperationText(19));
    EXPECT_EQ(u"", D::SysConfigOperationText(11));
}

TEST(ResultDetailsTexts, CommonResultsOfTheConfigurationFamilies)
{
    EXPECT_EQ(u"Failed to encoded config.\r\n", D::DevConfigResultText({2, 1}));
    EXPECT_EQ(u"Fail\r\n", D::DevConfigResultText({16}));
    EXPECT_EQ(u"Fail\r\n", D::DevConfigResultText({17}));
    EXPECT_EQ(u"", D::DevConfigResultText({}));
    EXPECT_EQ(u"Network", D::DevConfigOperationText(11));

    // Alarm/user: result 16 reads the failure detail by operation.
    EXPECT_EQ(u"", D::AlarmUserResultText(0, 2, 0, 16));
    EXPECT_EQ(u"Fail\r\n", D::AlarmUserResultText(0, 0, 0, 16));
    EXPECT_EQ(u"Please disarm first.\r\n", D::AlarmUserResultText(4, 2, 0, 16));
    EXPECT_EQ(u"Disarm password error.\r\n", D::AlarmUserResultText(6, 3, 0, 16));
    EXPECT_EQ(u"Config unsuccessfully.\r\n", D::AlarmUserResultText(6, 9, 0, 16));
    EXPECT_EQ(u"acount locked\r\n", D::AlarmUserResultText(0, 0, 0, 8));
    // Result 17: the device library's text without a line break, or "Fail".
    EXPECT_EQ(u"Fail\r\n", D::AlarmUserResultText(0, 0, 0, 17));
    EXPECT_EQ(GetDeviceErrorText(3), D::AlarmUserResultText(0, 0, 3, 17));
    EXPECT_EQ(u"Fail\r\n", D::AlarmUserResultText(0, 0, 0, 42));

    EXPECT_EQ(u"The Device don't support.\r\n", D::AudioSipResultText(1, 2, 0, 16));
    EXPECT_EQ(u"", D::AudioSipResultText(1, 3, 0, 16));
    EXPECT_EQ(u"Incorrect user name or password\r\n", D::AudioSipResultText(0, 4, 0, 16));
    EXPECT_EQ(u"Audio", D::AudioSipOperationText(1));
}

TEST(ResultDetailsTexts, BuildingAndMaintenance)
{
    EXPECT_EQ(u"Success", D::BuildingResultText(0));
    EXPECT_EQ(u"Reboot Failed!", D::BuildingResultText(15));
    // Every code the door-phone run posts has a text of its own.
    EXPECT_EQ(u"SIP Server Type Config Failed!", D::BuildingResultText(11));
    EXPECT_EQ(u"Device Type Not Supported!", D::BuildingResultText(16));
    EXPECT_EQ(u"SIP Server Config Failed!", D::BuildingResultText(17));
    for (int unknown : {10, 18, -1})
        EXPECT_EQ(u"Fail", D::BuildingResultText(unknown)) << unknown;
    EXPECT_EQ(u"Building Config", D::BuildingOperationText(34));
    EXPECT_EQ(u"", D::MaintainOperationText(5));
    char16_t expected[1024] = {};
    GetSdkErrorText(expected, 1024, 7);
    EXPECT_EQ(std::u16string(expected), D::MaintainResultText(7));
}

TEST(ResultDetailsTexts, ANoteIsASentenceOfItsOwn)
{
    const std::u16string note = u"Account tried: \"vader\".";
    struct Case
    {
        std::u16string text;
        std::u16string shown;
    } cases[] = {
        {u"Login Failed", u"Login Failed.\n" + note},
        {u"Incorrect username or password.", u"Incorrect username or password.\n" + note},
        {u"Fail\r\n", u"Fail.\n" + note},
        {u"Done!\r\n", u"Done!\n" + note},
        {u"\u5931\u8d25\u3002", u"\u5931\u8d25\u3002\n" + note},
        {u"", note},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, WithNote(c.text, note)) << QString::fromStdU16String(c.text).toStdString();
    EXPECT_EQ(u"Fail\r\n", WithNote(u"Fail\r\n", u""));
}

// The result box shows a long text whole: the dialog grows with it, up to a
// height at which the text scrolls; a word longer than a line breaks.
TEST(ResultDetailsDialog, ALongResultShowsWhole)
{
    TestApp();
    // As in the program: its style sheet gives text boxes a border and padding.
    QFile css(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly | QIODevice::Text));
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    struct SheetReset
    {
        ~SheetReset() { qApp->setStyleSheet(QString()); }
    } sheetReset;
    auto details = CreateDetialsResDlgEventImp({});
    QWidget* dialog = dynamic_cast<QWidget*>(details->GetDialog());
    ASSERT_NE(nullptr, dialog);
    auto resultBox = [dialog]() {
        QTextBrowser* box = dialog->findChild<QTextBrowser*>();
        return box;
    };
    // As when another page's short result was shown first: the box is low
    // when the long text arrives.
    details->SetResultDetails("10.0.0.4", u"Upgrade", u"Success");
    details->SetSysConfigResultDetails("10.0.0.5", 0, {113}, {},
                                       u"Account tried: \"vader\". This is the login "
                                       u"account of Search Setup: type the devices' user name and password there "
                                       u"and press OK.");
    const std::u16string shown = details->GetResultText();
    EXPECT_EQ(u"Incorrect username or password, please set password again in Search Setup or re-import the "
              u"modified (*.csv) file.\nAccount tried: \"vader\". This is the login account of Search Setup: type "
              u"the devices' user name and password there and press OK.",
              shown);
    ASSERT_NE(nullptr, resultBox());
    dialog->show();
    QApplication::processEvents();
    const int height = dialog->height();
    EXPECT_GE(height, 250);
    EXPECT_LE(resultBox()->geometry().bottom(), dialog->height());
    EXPECT_GE(resultBox()->height(), int(resultBox()->document()->size().height()));
    EXPECT_FALSE(resultBox()->verticalScrollBar()->isVisible());

    // A fingerprint of 95 characters without a blank breaks where its line ends.
    QString fingerprint;
    for (int i = 0; i < 32; ++i)
        fingerprint += (i ? QStringLiteral(":") : QString()) + QStringLiteral("A7");
    details->SetResultDetails("10.0.0.6", u"Certificate", fingerprint.toStdU16String());
    EXPECT_LE(resultBox()->document()->idealWidth(), resultBox()->width());
    EXPECT_GE(resultBox()->height(), int(resultBox()->document()->size().height()));

    // Forty lines: the dialog stops growing and the text scrolls.
    std::u16string many;
    for (int i = 0; i < 40; ++i)
        many += u"Line of a long result\r\n";
    details->SetResultDetails("10.0.0.7", u"Upgrade", many);
    EXPECT_EQ(640, dialog->height());
    EXPECT_LT(resultBox()->height(), int(resultBox()->document()->size().height()));
    EXPECT_EQ(many, details->GetResultText());
    // A short one gives the dialog its own size back.
    details->SetResultDetails("10.0.0.8", u"Upgrade", u"Success");
    EXPECT_EQ(250, dialog->height());
    dialog->hide();
}

TEST(ResultDetailsDialog, ShowsTheFillAndClosesOnEnter)
{
    TestApp();
    auto details = CreateDetialsResDlgEventImp({});
    ASSERT_NE(nullptr, details->GetDialog());
    details->SetResultDetails("192.168.1.108", u"Upgrade", u"Done");
    details->SetSysConfigResultDetails("10.0.0.\xe2\x82\xac", 99, {1}, {});
    EXPECT_EQ(u"10.0.0.\u20ac", details->GetAddressText());
    EXPECT_EQ(u"", details->GetOperationText());
    EXPECT_EQ(u"Success\r\n", details->GetResultText());
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        OnNextModal([key](QWidget* w) { PressKey(w, key); });
        EXPECT_EQ(2, details->GetDialog()->DoModalDlg());
    }
}

TEST(ResultDetailsDialog, TheMainWindowKeepsOneDialogForItsEntries)
{
    EnsureMainLoop();
    auto frame = CreateMainFrame();
    auto details = GetResultDetailsDlg(frame);
    ASSERT_TRUE(details);
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    ShowBuildingResultDetails(frame, "10.1.1.1", 34, 7);
    EXPECT_EQ(u"10.1.1.1", details->GetAddressText());
    EXPECT_EQ(u"Login Failed![UserName or Password error]", details->GetResultText());
    // A note, such as the account the device refused, follows on a line of its own.
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    ShowBuildingResultDetails(frame, "10.1.1.2", 34, 7, u"Account tried: \"vader\".");
    EXPECT_EQ(u"10.1.1.2", details->GetAddressText());
    EXPECT_EQ(u"Login Failed![UserName or Password error].\nAccount tried: \"vader\".", details->GetResultText());
    frame.reset();
    QApplication::processEvents();
}

} // namespace
