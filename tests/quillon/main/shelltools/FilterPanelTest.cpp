// The device type filter panel against a recording list page: item
// consistency, refusals while the page is busy, the IP-version box and the
// search box.
#include "support/ShellTestSupport.h"

#include "main/FilterMainEventImp.h"

#include <gtest/gtest.h>

namespace {

struct FakeListPage : IFilterPanelHost {
    bool IsModifyIPRunning() override { return modifying; }
    bool RefreshFilter() override
    {
        ++refreshes;
        return !searching;
    }
    void SetIPv4Mode(bool ipv4) override { modes.push_back(ipv4); }
    void* GetPageWindow() override { return nullptr; }
    bool modifying = false;
    bool searching = false;
    int refreshes = 0;
    std::vector<bool> modes;
};

class FilterPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        m_page = std::make_shared<FakeListPage>();
        m_panel = CreateFilterMainEventImp(m_page);
        m_panel->SetMessageBox([this](const char16_t* text, const char16_t*) {
            m_messages.push_back(QString::fromStdU16String(text));
            return 1;
        });
    }
    int Check(int id) { return m_panel->GetItem(id)->GetCheck(); }
    // What a click does: the item toggles, then the panel hears of it.
    void Click(int id)
    {
        CSFRadioBox* item = m_panel->GetItem(id);
        item->SetCheck(item->GetCheck() ? 0 : 1);
        m_panel->RADIO_OnClicked(item->GetCheck(), id, POINT());
    }

    std::shared_ptr<FakeListPage> m_page;
    std::shared_ptr<CFilterMainEventImp> m_panel;
    QStringList m_messages;
};

TEST_F(FilterPanelTest, EverythingIsCheckedAfterCreation)
{
    for (int id : {FILTER_ID_ALL, FILTER_ID_IPC, FILTER_ID_SD, FILTER_ID_DVR, FILTER_ID_NVR, FILTER_ID_ACS,
                   FILTER_ID_OTHERS, FILTER_ID_UNINIT, FILTER_ID_INIT})
        EXPECT_EQ(1, Check(id)) << id;
    EXPECT_TRUE(dynamic_cast<QWidget*>(m_panel->GetItem(FILTER_ID_UNINIT))->isHidden());
    EXPECT_EQ(0, m_panel->GetIPVersionBox()->GetCurSel());
}

TEST_F(FilterPanelTest, TypeItemsAndAllStayConsistent)
{
    Click(FILTER_ID_DVR);
    EXPECT_EQ(0, Check(FILTER_ID_ALL));
    Click(FILTER_ID_NVR);
    Click(FILTER_ID_DVR);
    EXPECT_EQ(0, Check(FILTER_ID_ALL));
    Click(FILTER_ID_NVR);
    EXPECT_EQ(1, Check(FILTER_ID_ALL));
    Click(FILTER_ID_ALL);
    for (int id : {FILTER_ID_IPC, FILTER_ID_SD, FILTER_ID_DVR, FILTER_ID_NVR, FILTER_ID_ACS, FILTER_ID_OTHERS})
        EXPECT_EQ(0, Check(id)) << id;
    EXPECT_EQ(5, m_page->refreshes);
    m_panel->CheckAllDeviceTypes();
    EXPECT_EQ(1, Check(FILTER_ID_OTHERS));
    EXPECT_EQ(0, Check(FILTER_ID_ALL));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(FilterPanelTest, ClicksWhileThePageIsBusyAreUndone)
{
    m_page->modifying = true;
    Click(FILTER_ID_DVR);
    EXPECT_EQ(1, Check(FILTER_ID_DVR));
    m_page->modifying = false;
    m_page->searching = true;
    Click(FILTER_ID_ALL);
    Click(FILTER_ID_INIT);
    EXPECT_EQ(1, Check(FILTER_ID_ALL));
    EXPECT_EQ(1, Check(FILTER_ID_IPC));
    EXPECT_EQ(1, Check(FILTER_ID_INIT));
    EXPECT_EQ(QStringList({"Modifying,please wait...", "Searching,please wait...", "Searching,please wait..."}),
              m_messages);
    m_panel->CheckAllDeviceTypes();
    EXPECT_TRUE(m_page->modes.empty());
}

TEST_F(FilterPanelTest, IpVersionBoxGoesBackDuringASearch)
{
    CSFComboBox* box = m_panel->GetIPVersionBox();
    box->SetCurSel(1);
    m_panel->SelectChanged(FILTER_ID_IP_VERSION, 1);
    EXPECT_EQ(std::vector<bool>({false}), m_page->modes);
    m_page->searching = true;
    box->SetCurSel(0);
    m_panel->SelectChanged(FILTER_ID_IP_VERSION, 0);
    EXPECT_EQ(1, box->GetCurSel());
    EXPECT_EQ(QStringList({"Searching,please wait..."}), m_messages);
    m_page->searching = false;
    box->SetCurSel(0);
    m_panel->SelectChanged(FILTER_ID_IP_VERSION, 0);
    EXPECT_EQ(std::vector<bool>({false, true}), m_page->modes);
}

TEST_F(FilterPanelTest, SearchDuringASearchEmptiesTheSearchBox)
{
    CSFEditCtrl* edit = m_panel->GetSearchEdit();
    edit->SetWindowTextW(u"192.168");
    char16_t text[32] = {};
    m_panel->OnSearch();
    edit->GetWindowTextW(text, 32);
    EXPECT_EQ(std::u16string(u"192.168"), std::u16string(text));
    m_page->searching = true;
    m_panel->EDIT_OnEnterPressed(FILTER_ID_SEARCH_EDIT, text);
    edit->GetWindowTextW(text, 32);
    EXPECT_EQ(std::u16string(), std::u16string(text));
    EXPECT_TRUE(m_messages.isEmpty());
}

} // namespace
