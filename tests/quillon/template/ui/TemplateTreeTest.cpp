// The export page's device tree on Qt's offscreen platform: group order,
// selection and the search it hands to the export page.
#include "fakes/RecordingMessageBox.h"
#include "support/ResourceTestSupport.h"
#include "template/ui/TemplateTreeEventImp.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>

namespace {

struct FakeExportPage : ITemplateExportPage {
    std::vector<std::string> searches;
    int exporting = 0;
    void Task_StartgetConfig() override {}
    void CancelExport() override {}
    int IsExporting() override { return exporting; }
    void SearchDevice(const std::string& text) override { searches.push_back(text); }
};

DeviceInfoPtr Device(const char* ip)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    d->searchRecord.ipVersion = 4;
    std::strcpy(d->searchRecord.ip, ip);
    return d;
}

class TemplateTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_messages.clear();
        tree = CTemplateTreeEventImp::CreateInstance(page, &window);
        tree->OnSize(0, 250, 400);
    }
    std::vector<std::string> Groups()
    {
        std::vector<std::string> names;
        CSFTreeCtrl* t = tree->GetTreeCtrl();
        for (void* item = t->GetChildItem(SFTREE_ROOT); item; item = t->GetNextSiblingItem(item)) {
            char16_t text[64] = {};
            t->GetTreeItemText(item, text, 63);
            names.push_back(QString::fromStdU16String(text).toStdString());
        }
        return names;
    }
    void* FirstChild(const char16_t* group)
    {
        return tree->GetTreeCtrl()->GetChildItem(tree->GetTreeCtrl()->FindChildItem(group, SFTREE_ROOT));
    }
    ResourceFolderScope resources{QStringLiteral(QUILLON_RESOURCE_DIR)};
    QWidget window;
    std::shared_ptr<FakeExportPage> page = std::make_shared<FakeExportPage>();
    std::shared_ptr<CTemplateTreeEventImp> tree;
};

TEST_F(TemplateTreeTest, ControlsTakeTheirRectanglesSizes)
{
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"title strip", dynamic_cast<QWidget*>(tree->GetTitleStrip()), QRect(1, 1, 247, 33)},
        {"search button, 20 x 20", dynamic_cast<QWidget*>(tree->GetSearchButton()), QRect(228, 6, 20, 20)},
        {"search field", dynamic_cast<QWidget*>(tree->GetSearchField()), QRect(1, 6, 227, 20)},
        {"tree", dynamic_cast<QWidget*>(tree->GetTreeCtrl()), QRect(0, 34, 249, 365)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
}

TEST_F(TemplateTreeTest, GroupsStandInTheProgramsOrderOfKinds)
{
    tree->AddDevice(u"NVR", Device("10.0.0.3"));
    tree->AddDevice(u"DVR", Device("10.0.0.2"));
    EXPECT_EQ((std::vector<std::string>{"DVR", "NVR"}), Groups());
    tree->AddDevice(u"IPC", Device("10.0.0.1"));
    tree->AddDevice(u"IPC", Device("10.0.0.1"));  // the same address twice: two items
    EXPECT_EQ((std::vector<std::string>{"IPC", "DVR", "NVR"}), Groups());
    EXPECT_TRUE(tree->GetTreeCtrl()->GetNextSiblingItem(FirstChild(u"IPC")));
}

TEST_F(TemplateTreeTest, OnlyADeviceItemIsASelection)
{
    DeviceInfoPtr nvr = Device("10.0.0.3");
    tree->AddDevice(u"NVR", nvr);
    EXPECT_FALSE(tree->GetSelectedDevice());
    tree->OnItemClick(FirstChild(u"NVR"), 0);
    EXPECT_EQ(nvr, tree->GetSelectedDevice());
    tree->OnItemClick(tree->GetTreeCtrl()->FindChildItem(u"NVR", SFTREE_ROOT), 0);
    EXPECT_FALSE(tree->GetSelectedDevice());
    tree->OnItemClick(FirstChild(u"NVR"), 0);
    tree->ClearDevices();
    EXPECT_FALSE(tree->GetSelectedDevice());
    EXPECT_TRUE(Groups().empty());
}

TEST_F(TemplateTreeTest, SearchGoesToTheExportPageUnlessAnExportRuns)
{
    tree->GetSearchField()->SetWindowTextW(u"nvr");
    tree->OnSearch();
    char16_t text[] = u"nvr";
    tree->EDIT_OnEnterPressed(1062, text);
    EXPECT_EQ((std::vector<std::string>{"nvr", "nvr"}), page->searches);
    // The field is read to its 63rd character.
    const std::string long63(63, 'q');
    tree->GetSearchField()->SetWindowTextW(QString::fromStdString(long63 + "r").toStdU16String().c_str());
    tree->OnSearch();
    EXPECT_EQ(long63, page->searches.back());
    page->searches.pop_back();
    page->exporting = 1;
    tree->OnSearch();
    EXPECT_EQ(2u, page->searches.size());
    EXPECT_EQ(std::vector<std::string>{"Attention: Getting,please wait..."}, g_messages);
}

}  // namespace
