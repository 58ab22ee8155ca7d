// Activate on the device list page over the default virtual fleet: the
// activation dialog's checks, a camera and an indoor monitor initialised
// through the dialogs, and the monitor's language step.
#include "devinit/ui/DevInitDialogs.h"
#include "devinit/ui/UninitListDlg.h"
#include "helper/DevTypeHelper.h"
#include "support/DeviceListPageTestSupport.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

class ActivateDialogTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(QUILLON_DEVTYPE_FILE)); // device groups decide the rules
        ASSERT_EQ(1, CorvaLoadFleet(QUILLON_DEFAULT_FLEET));
        host->page->SetSearchSetting(1, 0, "");
        host->page->StartSearch();
        ASSERT_TRUE(PumpUntilListed(14));
        Pump();
    }
    void Check(const std::string& ip)
    {
        for (int row = 0; row < host->page->GetRowCount(); ++row)
            if (Cell(row, 5) == ip)
                host->page->GetListCtrl()->SetCheck(row, 1);
    }
    void TearDown() override
    {
        LoadDevTypeConfigFrom(nullptr);
        PageTest::TearDown();
    }
    bool PumpFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 500; ++i) {
            Pump();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static Json::Value State(const char* mac)
    {
        std::vector<char> buf(1 << 20);
        CorvaGetDeviceState(mac, buf.data(), static_cast<uint32_t>(buf.size()));
        Json::Value v;
        Json::Reader().parse(buf.data(), v);
        return v;
    }
    // As the user types: the dialog hears of the change.
    static void Type(CSFEditCtrl* edit, const char16_t* text)
    {
        dynamic_cast<QLineEdit*>(edit)->setText(QString::fromStdU16String(text));
    }
    // Confirms the list of uninitialised devices (waiting out the rule read), then acts on the next step.
    void ConfirmList(std::shared_ptr<DevInitDialogs> dialogs, std::function<void(QWidget*)> next)
    {
        WhenModalShown([this, dialogs, next](QWidget*) {
            if (dialogs->logic->GetDeviceGroup() != 1)
                WhenModalShown([this, dialogs, next](QWidget*) {
                    WhenModalShown(next);
                    PumpFor([dialogs]() { return !dialogs->uninit->IsWaiting(); });
                });
            else
                WhenModalShown(next);
            dialogs->uninit->OnBtnOK();
        });
    }
};

TEST_F(ActivateDialogTest, ActivationRefusesBadInputAndMixedSelections)
{
    Check("192.168.1.108");
    Check("192.168.2.141");
    g_messages.clear();
    host->page->OnBtnActivate();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select same type of devices."}, g_messages);

    auto dialogs = host->page->GetDevInitDialogs();
    dialogs->logic->SetDeviceGroup(1);
    dialogs->activation->SetRules(DefaultPwdRules());
    const struct
    {
        const char16_t *pwd, *confirm, *mail;
        const char* message;
    } cases[] = {
        {u"Ab12", u"Ab12", u"", "Attention: New Password length can't be less than 8 bytes."},
        {u"abcdefgh", u"abcdefgh", u"", "Attention: Password input error."},
        {u"abcd1234", u"abcd1235", u"", "Attention: New passwords do not match."},
        {u"abcd1234", u"abcd1234", u"", "Attention: Email address can't be empty."},
        {u"abcd1234", u"abcd1234", u"fitter@", "Attention: Email address format error."},
    };
    for (const auto& c : cases) {
        g_messages.clear();
        Type(dialogs->activation->GetPasswordEdit(), c.pwd);
        Type(dialogs->activation->GetConfirmEdit(), c.confirm);
        Type(dialogs->activation->GetContactEdit(), c.mail);
        dialogs->activation->OnBtnNext();
        EXPECT_EQ(std::vector<std::string>{c.message}, g_messages);
    }
    EXPECT_EQ(0, host->page->GetDevInitDialogs()->result->GetListCtrl()->GetItemCount()); // nothing was sent

    // The heading stands centred over the form: as much room left of its text as right of it.
    QLabel* heading = nullptr;
    for (QLabel* label : dynamic_cast<QWidget*>(dialogs->activation->GetDialog())->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("devices not initialized"))
            heading = label;
    ASSERT_TRUE(heading);
    const QImage picture = heading->grab().toImage();
    int left = picture.width(), right = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right) << "no text drawn";
    EXPECT_NEAR(left, picture.width() - 1 - right, 3);
}

// Each step's button at its place and of its size, 72 x 25.
TEST_F(ActivateDialogTest, EachStepsButtonHasItsOwnSize)
{
    auto dialogs = host->page->GetDevInitDialogs();
    const struct {
        CSFDialog* dialog;
        const char* caption;
        QRect place;
    } buttons[] = {{dialogs->uninit->GetDialog(), "Initialize", QRect(600, 365, 72, 25)},
                   {dialogs->activation->GetDialog(), "Next", QRect(410, 445, 72, 25)},
                   {dialogs->result->GetDialog(), "Finish", QRect(680 - 80, 420 - 35, 72, 25)}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        auto* window = dynamic_cast<QWidget*>(b.dialog);
        ASSERT_TRUE(window);
        QAbstractButton* found = nullptr;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->text() == QString::fromUtf8(b.caption))
                found = button;
        ASSERT_TRUE(found);
        EXPECT_EQ(b.place, found->geometry());
    }
}

TEST_F(ActivateDialogTest, CameraIsInitialisedThroughTheDialogsAndTakesItsNewPassword)
{
    Check("192.168.1.108");
    auto dialogs = host->page->GetDevInitDialogs();
    bool finished = false;
    unsigned long error = 1;
    ConfirmList(dialogs, [&](QWidget*) {
        Pump(); // the default rules arrive
        Type(dialogs->activation->GetPasswordEdit(), u"Quill0n-pass");
        Type(dialogs->activation->GetConfirmEdit(), u"Quill0n-pass");
        Type(dialogs->activation->GetContactEdit(), u"fitter@example.com");
        WhenModalShown([&](QWidget*) {
            finished = PumpFor([&]() { return dialogs->result->GetDone() == 1; });
            error = dialogs->result->GetListCtrl()->GetItemData(0, 0);
            dialogs->result->OnBtnOK();
        });
        dialogs->activation->OnBtnNext();
    });
    host->page->OnBtnActivate();
    ASSERT_TRUE(finished);
    EXPECT_EQ(1, dialogs->result->GetSucceeded());
    EXPECT_EQ(100, dialogs->result->GetProgress());
    EXPECT_EQ(0u, error);
    Json::Value state = State("02:51:4c:00:01:03");
    EXPECT_TRUE(state["initialized"].asBool());
    EXPECT_TRUE(state["resetContact"].asBool()); // the e-mail address is its reserved contact
    DevLoginParam in{};
    in.dwSize = sizeof(in);
    CopyFixedUtf8(in.ip, "192.168.1.108");
    in.port = 37777;
    CopyFixedUtf8(in.userName, "vader");
    CopyFixedUtf8(in.password, "Quill0n-pass");
    DevLoginOutput out{};
    out.dwSize = sizeof(out);
    int32_t handle = NetLoginHighSecurity(&in, &out);
    EXPECT_NE(0, handle);
    NetLogout(handle);
}

TEST_F(ActivateDialogTest, IndoorMonitorGetsDigitsRulesThenItsLanguage)
{
    Check("192.168.2.141");
    auto dialogs = host->page->GetDevInitDialogs();
    bool languageShown = false;
    std::u16string rule, buttonText;
    ConfirmList(dialogs, [&](QWidget*) {
        PumpFor([&]() { return dialogs->activation->GetRules().digitsOnly; });
        rule = dialogs->activation->GetRuleText();
        Type(dialogs->activation->GetPasswordEdit(), u"135790");
        Type(dialogs->activation->GetConfirmEdit(), u"135790");
        Type(dialogs->activation->GetContactEdit(), u"fitter@example.com");
        WhenModalShown([&](QWidget*) {
            PumpFor([&]() { return dialogs->result->GetDone() == 1 && dialogs->result->HasLanguages(); });
            buttonText = dialogs->result->GetButtonText();
            WhenModalShown([&](QWidget*) {
                languageShown = true;
                CSFComboBox* combo = dialogs->language->GetCombo();
                for (int i = 0; i < 5; ++i) {
                    char16_t name[32] = {0};
                    combo->GetLBText(i, name, 31);
                    if (std::u16string(name) == u"French")
                        combo->SetCurSel(i);
                }
                dialogs->language->OnBtnFinish();
            });
            dialogs->result->OnBtnOK(); // opens the language dialog, then starts the switch
            PumpFor([&]() { return dialogs->result->GetLangDone() == 1; });
            dialogs->result->OnBtnOK();
        });
        dialogs->activation->OnBtnNext();
    });
    host->page->OnBtnActivate();
    EXPECT_EQ(u"Please input 6 bytes from numbers.", rule);
    EXPECT_TRUE(languageShown);
    EXPECT_EQ(u"Language", buttonText);
    Json::Value state = State("02:51:4c:00:02:0b");
    EXPECT_TRUE(state["initialized"].asBool());
    EXPECT_EQ("French", state["configs"]["Language"].asString());
}

} // namespace

namespace {

// While typing: illegal password characters are marked, and the contact shows
// partly as "*" while the typed address is what the run sends.
TEST_F(ActivateDialogTest, TypingMarksBadCharactersAndMasksTheContact)
{
    auto dialogs = host->page->GetDevInitDialogs();
    auto activation = dialogs->activation;
    dialogs->logic->SetDeviceGroup(1);
    activation->Reset();
    activation->SetResetWay(18, 2);
    activation->Task_GetPwdSpecification_False();
    auto shown = [](CSFStatic* mark) { return !dynamic_cast<QWidget*>(mark)->isHidden(); };
    Type(activation->GetPasswordEdit(), u"abc'123");
    EXPECT_TRUE(shown(activation->GetPasswordError()));
    Type(activation->GetPasswordEdit(), u"abc-123x");
    EXPECT_FALSE(shown(activation->GetPasswordError()));
    Type(activation->GetConfirmEdit(), u"abc:123x");
    EXPECT_TRUE(shown(activation->GetConfirmError()));
    Type(activation->GetConfirmEdit(), u"abc-123x");

    Type(activation->GetContactEdit(), u"fitter@example.com");
    EXPECT_EQ(u"f****r@example.com", dynamic_cast<QLineEdit*>(activation->GetContactEdit())->text().toStdU16String());
    g_messages.clear();
    activation->OnBtnNext();
    EXPECT_TRUE(g_messages.empty()) << g_messages[0];
    EXPECT_STREQ("fitter@example.com", activation->GetInitAccount().szMail);
    EXPECT_STREQ("vader", activation->GetInitAccount().szUserName);
    EXPECT_EQ(2, activation->GetVideoFlag()); // general devices with the capability bit
}

} // namespace

namespace {

class ActivateKindTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(QUILLON_DEVTYPE_FILE));
    }
    void TearDown() override
    {
        LoadDevTypeConfigFrom(nullptr);
        PageTest::TearDown();
    }
};

// A device of unknown type is an indoor monitor by its model: with only such
// devices ticked the run takes the monitors' language step.
TEST_F(ActivateKindTest, UnknownTypeIsTakenForAMonitorByItsModel)
{
    const std::string devices =
        "{\"mac\":\"02:51:4c:00:00:40\",\"ip\":\"192.168.1.64\",\"deviceType\":\"UNKNOWN\",\"model\":\"VTH-ZDH2221\","
        "\"initialized\":false},"
        "{\"mac\":\"02:51:4c:00:00:41\",\"ip\":\"192.168.1.65\",\"deviceType\":\"UNKNOWN\",\"model\":\"NVR-B308\","
        "\"initialized\":false}";
    SearchFleet(MakeFleet(0, 10, devices), 2);
    const struct
    {
        const char* ip;
        bool languageStep;
    } cases[] = {{"192.168.1.64", true}, {"192.168.1.65", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip);
        for (int row = 0; row < host->page->GetRowCount(); ++row)
            host->page->GetListCtrl()->SetCheck(row, Cell(row, 5) == c.ip ? 1 : 0);
        auto dialogs = host->page->GetDevInitDialogs();
        bool step = !c.languageStep;
        bool shown = false;
        WhenModalShown([&](QWidget* modal) {
            shown = true;
            step = dialogs->logic->GetLanguageStep();
            modal->close();
        });
        g_messages.clear();
        host->page->OnBtnActivate();
        EXPECT_TRUE(g_messages.empty()) << g_messages.front();
        EXPECT_TRUE(shown);
        EXPECT_EQ(c.languageStep, step);
    }
}

} // namespace
