// Quitting the program once a batch has run, with the loops on their threads
// as the program runs them: every module the exit asks reports its stop, so
// the exit ends on the reports and never waits out its time limit (set far
// beyond the test's wait here).
#include "support/ProgramLoopsTestSupport.h"
#include "support/ShellTestSupport.h"

#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "ipconfig/ui/ModifyIPFileDlg.h"
#include "main/MainFrameEventImp.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "upgrade/ui/UpgradeFileDlg.h"
#include "widgets/SFListCtrl.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const int kDevices = 4;
const char* const kPassword = "Admin123456";

enum class Batch
{
    Upgrade,
    Password,
    Address,
};

std::string Fleet()
{
    std::ostringstream out;
    out << R"({"devices":[)";
    for (int i = 0; i < kDevices; ++i)
        out << (i ? "," : "") << R"({"mac":"02:73:00:00:00:)" << i + 10 << R"(","ip":"127.73.0.)" << i + 1
            << R"(","deviceType":"IPC","model":"IPC-A120","version":"2.800.0000000.1.R",)"
            << R"("subnetMask":"255.0.0.0","gateway":"127.0.0.1",)"
            << R"("accounts":[{"user":"admin","password":")" << kPassword << R"("}]})";
    out << "]}";
    return out.str();
}

class QuitAfterBatchTest : public ::testing::TestWithParam<Batch>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        package = work.filePath("fw.bin").toStdString();
        std::ofstream(package) << "PK" << std::string(4094, 'x');
        // The fleet's account, and a first search over the local networks.
        CUIConfigStore::Instance().Update([](UIConfigValues& v) {
            v.Boadcast = 1;
            v.User = u"admin";
            v.Password = QString(kPassword).toStdU16String();
        });
        NetCleanup();
        ASSERT_EQ(1, CorvaLoadFleetText(Fleet().c_str()));
        frame = CreateMainFrame();
        // Only the modules' reports end the exit within the test's wait.
        frame->SetExitTimeLimit(3600000);
        upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(frame->GetPage(PAGE_UPGRADE));
        list = std::dynamic_pointer_cast<CSearchDevEventImp>(frame->GetPage(PAGE_DEVICE_LIST));
        ASSERT_TRUE(upgrade && list);
    }
    void TearDown() override
    {
        upgrade.reset();
        list.reset();
        frame.reset();
        QApplication::processEvents();
        NetCleanup();
        CorvaResetFleet();
    }

    // The batch's page open and full, every row ticked, then its dialog's OK.
    void RunBatch(Batch kind)
    {
        frame->SwitchPage(kind == Batch::Upgrade ? PAGE_UPGRADE : PAGE_DEVICE_LIST);
        CSFListCtrl* rows = kind == Batch::Upgrade ? upgrade->GetListCtrl() : list->GetListCtrl();
        ASSERT_TRUE(loops.PumpUntil([&] { return rows->GetItemCount() == kDevices; }, 30000));
        for (int row = 0; row < kDevices; ++row)
            rows->SetCheck(row, 1);
        switch (kind) {
        case Batch::Upgrade: {
            upgrade->UpdateSelectedCount();
            auto dialog = upgrade->GetFileDlg();
            dialog->SetDeviceGroup(1);
            dialog->SetSelectedCount(kDevices);
            dialog->TakeBrowsedPath(QString::fromStdString(package).toStdU16String());
            dialog->OnBtnOK();
            ASSERT_TRUE(loops.PumpUntil([&] { return upgrade->GetUpgradeStatus() != 0; }, 30000));
            ASSERT_TRUE(loops.PumpUntil([&] { return upgrade->GetUpgradeStatus() == 0; }, 60000));
            for (int row = 0; row < kDevices; ++row)
                EXPECT_EQ(0, upgrade->GetResultCode(row)) << row;
            break;
        }
        case Batch::Password: {
            auto dialog = list->GetModifyPwdDlg();
            dialog->InitDialog(kDevices);
            const std::u16string old = QString(kPassword).toStdU16String();
            const std::u16string fresh = u"Qv3rtz!Quit73";
            dialog->GetEdit(1515)->SetWindowTextW(u"admin");
            dialog->GetEdit(1150)->SetWindowTextW(old.c_str());
            dialog->GetEdit(1151)->SetWindowTextW(fresh.c_str());
            dialog->GetEdit(1152)->SetWindowTextW(fresh.c_str());
            dialog->OnBtnOK();
            ASSERT_TRUE(loops.PumpUntil(
                [&] { return list->GetModifyPwdUILogic() && !list->GetModifyPwdUILogic()->IsRunning(); }, 60000));
            int done = 0;
            for (const auto& record : list->GetModifyPwdUILogic()->Records())
                done += record->done ? 1 : 0;
            EXPECT_EQ(kDevices, done);
            break;
        }
        case Batch::Address: {
            auto dialog = list->GetModifyIPDlg();
            dialog->InitDialog(kDevices);
            dialog->SetStaticOnly(false);
            dialog->GetStaticRadio()->SetCheck(1);
            dialog->GetDhcpRadio()->SetCheck(0);
            dialog->EnableAddressFields(true);
            dialog->GetIPCtrl()->SetAddress(127, 74, 0, 1);
            dialog->GetMaskCtrl()->SetAddress(255, 0, 0, 0);
            dialog->GetGatewayCtrl()->SetAddress(127, 0, 0, 1);
            dialog->OnBtnOK();
            ASSERT_TRUE(loops.PumpUntil([&] { return !list->GetModifyIPUILogic()->IsRunning(); }, 60000));
            int done = 0;
            for (const auto& device : list->GetModifyIPUILogic()->GetDevices())
                done += device->bSucceeded ? 1 : 0;
            EXPECT_EQ(kDevices, done);
            break;
        }
        }
    }

    QApplication* app = TestApp(); // before the loops: loop 1 runs in its event loop
    ProgramLoops loops;
    QTemporaryDir work;
    std::string package;
    std::shared_ptr<CMainFrameEventImp> frame;
    std::shared_ptr<CUpgradeEventImp> upgrade;
    std::shared_ptr<CSearchDevEventImp> list;
};

TEST_P(QuitAfterBatchTest, EveryModuleReportsItsStopAndTheExitNeverWaitsOutItsLimit)
{
    RunBatch(GetParam());
    frame->GetMainWnd()->close();
    EXPECT_TRUE(loops.PumpUntil([&] { return frame->IsClosed(); }, 30000));
    for (const auto& module : frame->GetExitMap())
        EXPECT_EQ(1, module.second) << "no stop report from module " << module.first;
}

// The broadcast search stays open once the list is full: the exit asks the
// search to stop, closes it, hears its report and only then cleans the device
// library up.
TEST_F(QuitAfterBatchTest, TheExitClosesTheOpenSearchBeforeTheLibraryIsCleanedUp)
{
    ASSERT_TRUE(loops.PumpUntil([&] { return list->GetListCtrl()->GetItemCount() == kDevices; }, 30000));
    const int before = CorvaGetCallLogCount();
    frame->GetMainWnd()->close();
    EXPECT_TRUE(loops.PumpUntil([&] { return frame->IsClosed(); }, 30000));
    ASSERT_EQ(1u, frame->GetExitMap().count(MODULE_SEARCH)) << "the search was not asked to stop";
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_SEARCH));
    std::vector<std::string> calls;
    for (int i = std::max(0, before - 1); i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        if (CorvaGetCallLogEntry(i, &entry) && entry.result == 1 &&
            (std::string(entry.entry) == "NetStopSearch" || std::string(entry.entry) == "NetCleanup"))
            calls.push_back(entry.entry);
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("NetStopSearch", calls.front()) << "the library was cleaned up with the search open";
    EXPECT_EQ("NetCleanup", calls.back());
}

INSTANTIATE_TEST_SUITE_P(EachBatch, QuitAfterBatchTest,
                         ::testing::Values(Batch::Upgrade, Batch::Password, Batch::Address),
                         [](const ::testing::TestParamInfo<Batch>& info) {
                             return info.param == Batch::Upgrade    ? std::string("Upgrade")
                                    : info.param == Batch::Password ? std::string("Password")
                                                                    : std::string("Address");
                         });

} // namespace
