// The search settings page: range checks, account checks, what reaches the
// device list page and the settings file.
#include "base/SFStreamConvert.h"
#include "config/UIConfigStore.h"
#include "devicelist/ui/SearchSettingEventImp.h"
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "devicestore/SearchAccount.h"
#include "helper/TextConvert.h"
#include "support/DeviceListPageTestSupport.h"
#include "support/ResourceTestSupport.h"
#include "widgets/SFQTPictureCtrl.h"
#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>

class SearchSettingTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        CUIConfigStore::Instance().SetFilePath((dir.path() + "/Configuration.xml").toStdString());
        CUIConfigStore::Instance().Update([](UIConfigValues& v) {
            v.UnicastAddS = u"10.0.0.1";
            v.UnicastAddE = u"10.0.0.5";
            v.Boadcast = true;
            v.Unicast = false;
            v.Password.clear();
        });
        settings = CreateUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost>(host),
                                                   [this]() { return host->page; });
    }
    void TearDown() override
    {
        settings.reset();
        PageTest::TearDown();
    }
    void SetRange(BYTE a, BYTE b, BYTE c, BYTE d, BYTE e, BYTE f, BYTE g, BYTE h)
    {
        auto pack = [](BYTE p, BYTE q, BYTE r, BYTE t) {
            return (uint32_t(p) << 24) | (uint32_t(q) << 16) | (uint32_t(r) << 8) | t;
        };
        settings->SetRangeFields(pack(a, b, c, d), pack(e, f, g, h));
    }
    std::string SearchSetting()
    {
        int type = -1, count = -1;
        std::string start;
        host->page->GetSearchSetting(type, count, start);
        return std::to_string(type) + " " + std::to_string(count) + " " + start;
    }

    static std::string FieldText(CSFIPAddressCtrl* field)
    {
        BYTE a = 0, b = 0, c = 0, d = 0;
        field->GetAddress(a, b, c, d);
        return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
    }

    QTemporaryDir dir;
    std::shared_ptr<CUserSearchSettingEventImp> settings;
};

TEST_F(SearchSettingTest, PasswordStartsWithItsDefaultSetting)
{
    EXPECT_EQ(u"vader", CUIConfigStore::Instance().GetValues().Password);
    EXPECT_EQ(1, settings->GetCurrentNetworkBox()->GetCheck());
    EXPECT_EQ(0, settings->GetOtherNetworkBox()->GetCheck());
}

TEST_F(SearchSettingTest, RangeChecksAtTheThousandAddressLimit)
{
    settings->GetOtherNetworkBox()->SetCheck(1);
    struct Case
    {
        BYTE start[4], end[4];
        std::string message;
    } cases[] = {
        {{10, 0, 1, 0}, {10, 0, 4, 231}, ""},                              // exactly 1000
        {{10, 0, 1, 0}, {10, 0, 4, 232}, "Error: IP Range is too large!"}, // 1001
        {{10, 0, 1, 9}, {10, 0, 1, 8}, "Error: IP Range is not valid!"},
        {{0, 0, 250, 0}, {0, 0, 250, 9}, ""}, // any first octet
        {{10, 0, 1, 9}, {10, 0, 1, 9}, ""},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        if (host->list->IsSearching()) {
            host->list->StopSearch(false);
            Pump();
            host->list->Task_StartSearch_Ret(false);
        }
        SetRange(c.start[0], c.start[1], c.start[2], c.start[3], c.end[0], c.end[1], c.end[2], c.end[3]);
        const UIConfigValues stored = CUIConfigStore::Instance().GetValues();
        settings->OnBtnOK();
        if (c.message.empty()) {
            EXPECT_TRUE(g_messages.empty()) << g_messages.front();
        } else {
            ASSERT_EQ(1u, g_messages.size());
            EXPECT_EQ(c.message, g_messages[0]);
            // Nothing is stored, and both fields show the stored range again.
            EXPECT_EQ(stored.UnicastAddS, CUIConfigStore::Instance().GetValues().UnicastAddS);
            EXPECT_EQ(stored.UnicastAddE, CUIConfigStore::Instance().GetValues().UnicastAddE);
            EXPECT_EQ(SF_SOFT_BASE::WideToUtf8(stored.UnicastAddS), FieldText(settings->GetStartField()));
            EXPECT_EQ(SF_SOFT_BASE::WideToUtf8(stored.UnicastAddE), FieldText(settings->GetEndField()));
        }
    }
    EXPECT_EQ("3 1 10.0.1.9", SearchSetting());
    EXPECT_EQ(u"10.0.1.9", CUIConfigStore::Instance().GetValues().UnicastAddS);
    Pump();
}

TEST_F(SearchSettingTest, AFirstRunRangeLeftEmptyIsAcceptedAsAllZero)
{
    // A first start: no stored range, so the fields read 0.0.0.0; the user
    // ticks "other network" and presses OK. Ends with all four octets zero
    // are a range like any other.
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.UnicastAddS.clear();
        v.UnicastAddE.clear();
    });
    settings.reset();
    settings = CreateUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost>(host), [this]() { return host->page; });
    settings->GetOtherNetworkBox()->SetCheck(1);
    settings->RADIO_OnClicked(1, 1080, POINT{0, 0});
    settings->OnBtnOK();
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
    EXPECT_EQ(u"0.0.0.0", CUIConfigStore::Instance().GetValues().UnicastAddS);
    EXPECT_EQ(u"0.0.0.0", CUIConfigStore::Instance().GetValues().UnicastAddE);
    EXPECT_TRUE(CUIConfigStore::Instance().GetValues().Unicast);
    Pump();
}

TEST_F(SearchSettingTest, OkStoresTheAccountStartsTheSearchAndSaves)
{
    settings->GetCurrentNetworkBox()->SetCheck(1);
    settings->GetUserEdit()->SetWindowTextW(u"bad name!");
    settings->OnBtnOK();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: User Name shall only contain numbers, letters '@', '.' and '_'.", g_messages[0]);
    EXPECT_FALSE(host->list->IsSearching());

    g_messages.clear();
    settings->GetUserEdit()->SetWindowTextW(u"operator");
    settings->GetPasswordEdit()->SetWindowTextW(u"pa;ss");
    settings->OnBtnOK();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_NE(std::string::npos, g_messages[0].find("Password shall only contain"));

    g_messages.clear();
    settings->GetPasswordEdit()->SetWindowTextW(u"Secret123");
    settings->OnBtnOK();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(u"operator", CUIConfigStore::Instance().GetValues().User);
    EXPECT_EQ(u"Secret123", CUIConfigStore::Instance().GetValues().Password);
    EXPECT_TRUE(host->list->IsSearching());
    EXPECT_EQ(1, std::stoi(SearchSetting()));
    QFile file(dir.path() + "/Configuration.xml");
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains("Secret123"));
    }
    Pump();
}

TEST_F(SearchSettingTest, TextLimitsAndOctetCopying)
{
    char16_t typed[] = u"abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
    settings->GetUserEdit()->SetWindowTextW(typed);
    settings->EDIT_OnTextChange(1118, typed);
    char16_t buffer[64] = {0};
    settings->GetUserEdit()->GetWindowTextW(buffer, 64);
    EXPECT_EQ(31u, std::u16string(buffer).size());
    settings->GetPasswordEdit()->SetWindowTextW(typed);
    settings->EDIT_OnTextChange(1119, typed);
    settings->GetPasswordEdit()->GetWindowTextW(buffer, 64);
    EXPECT_EQ(32u, std::u16string(buffer).size());

    SetRange(10, 0, 0, 1, 10, 0, 0, 5);
    // A typed third octet of the start field is copied; the fourth is not.
    settings->GetStartField()->SetAddressOnline(7, 3, 0);
    BYTE e[4] = {0, 0, 0, 0};
    settings->GetEndField()->GetAddress(e[0], e[1], e[2], e[3]);
    EXPECT_EQ(7, e[2]);
    char16_t fourth[] = u"9";
    settings->EDIT_OnIPTextChange(1081, fourth, 4);
    settings->GetStartField()->GetAddress(e[0], e[1], e[2], e[3]);
    EXPECT_EQ(1, e[3]); // the start field was only reported, not changed
    settings->GetEndField()->GetAddress(e[0], e[1], e[2], e[3]);
    settings->GetEndField()->GetAddress(e[0], e[1], e[2], e[3]);
    EXPECT_EQ(5, e[3]);
}

// The page's hidden list of local addresses: the machine's IPv4 addresses but
// the null and the loopback one, the first selected; the search stays bound to
// every local address. A title text in the title style.
TEST_F(SearchSettingTest, LocalAddressListAndTitleText)
{
    SetLocalAddressSource([]() {
        return std::vector<std::string>{"127.0.0.1", "10.1.2.3", "0.0.0.0", "192.168.5.6"};
    });
    settings->FillLocalAddressList();
    SetLocalAddressSource(nullptr);
    CSFComboBox* list = settings->GetLocalAddressList();
    ASSERT_TRUE(list);
    ASSERT_EQ(2, list->GetCount());
    char16_t text[64] = {0};
    list->GetLBText(1, text, 63);
    EXPECT_EQ(u"192.168.5.6", std::u16string(text));
    list->GetLBText(0, text, 63);
    EXPECT_EQ(u"10.1.2.3", std::u16string(text));
    EXPECT_EQ(0, list->GetCurSel());
    EXPECT_EQ(u"", GetSearchLocalAddress());
    EXPECT_FALSE(dynamic_cast<QWidget*>(list)->isVisible());

    CSFStatic* title = settings->CreateTitleStatic(u"Login Account", RECT{32, 24, 232, 58});
    ASSERT_TRUE(title);
    char16_t caption[64] = {0};
    title->GetStaticText(caption, 63);
    EXPECT_EQ(u"Login Account", std::u16string(caption));
}

// The device list page's and the settings page's views move to (8, 172,
// cx - 8, cy + 149) and the settings' controls to their rectangles, each at
// its rectangle's size: right and bottom one past the control.
TEST_F(SearchSettingTest, PageViewsAndControlsTakeTheirRectanglesSizes)
{
    host->page->OnSize(0, 1280, 800);
    settings->OnSize(0, 1300, 820);
    auto* view = static_cast<QWidget*>(settings->GetView()->GetUIWnd());
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("OK"))
            ok = button;
    const struct
    {
        const char* name;
        QWidget* control;
        QRect place;
    } rows[] = {
        {"device list view", static_cast<QWidget*>(host->page->GetView()->GetUIWnd()), QRect(8, 172, 1264, 777)},
        {"settings view", view, QRect(8, 172, 1284, 797)},
        {"user name", dynamic_cast<QWidget*>(settings->GetUserEdit()), QRect(162, 82, 315, 34)},
        {"password", dynamic_cast<QWidget*>(settings->GetPasswordEdit()), QRect(162, 139, 315, 34)},
        {"current network box", dynamic_cast<QWidget*>(settings->GetCurrentNetworkBox()), QRect(162, 259, 178, 25)},
        {"other network box", dynamic_cast<QWidget*>(settings->GetOtherNetworkBox()), QRect(350, 259, 190, 25)},
        {"range start", dynamic_cast<QWidget*>(settings->GetStartField()), QRect(162, 312, 315, 34)},
        {"range end", dynamic_cast<QWidget*>(settings->GetEndField()), QRect(162, 374, 315, 34)},
        {"OK", ok, QRect(1300 - 142, 517, 78, 34)},
        {"first rule", dynamic_cast<QWidget*>(settings->GetRule(1)), QRect(32, 58, 1300 - 36 - 32, 1)},
        {"second rule", dynamic_cast<QWidget*>(settings->GetRule(2)), QRect(32, 232, 1300 - 36 - 32, 1)},
        {"third rule", dynamic_cast<QWidget*>(settings->GetRule(3)), QRect(32, 504, 1300 - 36 - 32, 1)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
    }
}

// The rules are the skin's border picture, drawn over their whole length.
TEST_F(SearchSettingTest, TheRulesAreTheBorderPicture)
{
    const ResourceFolderScope resources(QStringLiteral(QUILLON_RESOURCE_DIR));
    settings = CreateUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost>(host), [this]() { return host->page; });
    settings->OnSize(0, 900, 700);
    const QImage skin(QStringLiteral(QUILLON_RESOURCE_DIR "border.png"));
    ASSERT_FALSE(skin.isNull());
    for (int n = 1; n <= 3; ++n) {
        auto* rule = dynamic_cast<CSFQTPictureCtrl*>(settings->GetRule(n));
        ASSERT_NE(rule, nullptr) << n;
        EXPECT_EQ(rule->width(), 900 - 36 - 32) << n;
        const QImage shot = rule->grab().toImage();
        for (int x : {0, shot.width() / 2, shot.width() - 1})
            EXPECT_EQ(skin.pixelColor(0, 0), shot.pixelColor(x, 0)) << n << " at " << x;
    }
}

// The dialog form: filled from the store, the range rules of the page, and
// what it hands to the device list page.
TEST_F(SearchSettingTest, DialogFormChecksTheRangeAndStartsTheSearch)
{
    auto dialog = CreateSearchSettingEventImp(host->page);
    ASSERT_TRUE(dialog && dialog->GetDialog());
    auto* window = dynamic_cast<QWidget*>(dialog->GetDialog());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QSize(600, 330), window->size());
    std::vector<std::string> messages;
    dialog->SetMessageBox([&](const char16_t* text, const char16_t* title) {
        messages.push_back(Narrow(title) + ": " + Narrow(text));
    });
    auto checked = [&](bool current) {
        int state = -1;
        dialog->GetModeBox(current)->GetCheck(&state);
        return state;
    };
    auto address = [&](bool start) {
        DWORD value = 0;
        dialog->GetRangeField(start)->GetAddress(value);
        return value;
    };
    const DWORD stored[2] = {0x0A000001u, 0x0A000005u};
    EXPECT_EQ(1, checked(true));
    EXPECT_EQ(0, checked(false));
    EXPECT_EQ(stored[0], address(true));
    EXPECT_EQ(stored[1], address(false));

    // Only the other-network box switches the fields.
    auto* startWidget = dynamic_cast<QWidget*>(dialog->GetRangeField(true));
    dialog->Check_OnCheckStateChanged(0, 1080, POINT{0, 0});
    EXPECT_FALSE(startWidget->isEnabled());
    dialog->Check_OnCheckStateChanged(1, 1079, POINT{0, 0});
    EXPECT_FALSE(startWidget->isEnabled());
    dialog->Check_OnCheckStateChanged(1, 1080, POINT{0, 0});
    EXPECT_TRUE(startWidget->isEnabled());

    // Range errors put the stored range and modes back; nothing is stored.
    const struct {
        DWORD start, end;
        const char* message;
    } refused[] = {
        {0x0A000100u, 0x0A0004E8u, "Error: IP Range is too large!"}, // 1001 addresses
        {0x0A000109u, 0x0A000108u, "Error: IP Range is not valid!"},
    };
    for (const auto& c : refused) {
        messages.clear();
        dialog->GetModeBox(false)->SetCheck(1);
        dialog->GetModeBox(true)->SetCheck(0);
        dialog->GetRangeField(true)->SetAddress(c.start);
        dialog->GetRangeField(false)->SetAddress(c.end);
        dialog->OnBtnOK();
        EXPECT_EQ(std::vector<std::string>{c.message}, messages);
        EXPECT_EQ(stored[0], address(true));
        EXPECT_EQ(stored[1], address(false));
        EXPECT_EQ(0, checked(false));
        EXPECT_EQ(1, checked(true));
        EXPECT_EQ(u"10.0.0.1", CUIConfigStore::Instance().GetValues().UnicastAddS);
        EXPECT_FALSE(host->list->IsSearching());
    }

    // Escape and cancel put back what was typed.
    dialog->GetRangeField(true)->SetAddress(0x0B000001u);
    dialog->GetModeBox(true)->SetCheck(0);
    dialog->Dlg_OnCancel();
    EXPECT_EQ(stored[0], address(true));
    EXPECT_EQ(1, checked(true));
    dialog->GetRangeField(false)->SetAddress(0x0B000002u);
    dialog->OnDlgKeyDown(0, 27);
    EXPECT_EQ(stored[1], address(false));

    // Exactly 1000 addresses with both modes: stored, handed on and searched.
    messages.clear();
    dialog->GetModeBox(false)->SetCheck(1);
    dialog->GetRangeField(true)->SetAddress(0x0A000100u);
    dialog->GetRangeField(false)->SetAddress(0x0A0004E7u);
    dialog->OnDlgKeyDown(0, 13);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ("3 1000 10.0.1.0", SearchSetting());
    EXPECT_EQ(u"10.0.1.0", CUIConfigStore::Instance().GetValues().UnicastAddS);
    EXPECT_EQ(u"10.0.4.231", CUIConfigStore::Instance().GetValues().UnicastAddE);
    EXPECT_TRUE(CUIConfigStore::Instance().GetValues().Unicast);
    EXPECT_TRUE(host->list->IsSearching());
    EXPECT_TRUE(QFile::exists(dir.path() + "/Configuration.xml"));
    Pump();
}
