#pragma once
// A templates page over a device list of virtual devices, loops 1 and 3 run by
// the test, message boxes recorded.
#include "TemplateListedDevice.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "support/LoopTestSupport.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"
#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

inline void EnsureTemplateApp()
{
    static int argc = 1;
    static char name[] = "quillon_template_apply_ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (app)
        return;
    app = new QApplication(argc, argv);
    // The widget layer moves to the program's folder; the test stays in its own.
    const QString own = QDir::currentPath();
    SetSFApplication(app);
    QDir::setCurrent(own);
    SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
    SetSFStyleSheet(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String().c_str());
}

inline std::string Narrow(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

inline std::string StaticText(CSFStatic* s)
{
    char16_t buffer[1024] = {0};
    s->GetStaticText(buffer, 1023);
    return Narrow(buffer);
}

template <class T>
QWidget* Widget(T* facade)
{
    return dynamic_cast<QWidget*>(facade);
}

inline int& ModalWaitGeneration()
{
    static int generation = 0;
    return generation;
}

// Calls act once the next modal dialog is up (the test's loops keep running
// inside it only as far as act runs them). A newer wait, or the end of the
// test, drops a wait that has not been answered.
inline void WhenModal(std::function<void(QWidget*)> act)
{
    const int mine = ++ModalWaitGeneration();
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries, mine]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool up = modal && modal->isVisible();
        if (mine == ModalWaitGeneration() && !up && ++*tries < 400)
            return;
        timer->stop();
        timer->deleteLater();
        if (mine == ModalWaitGeneration() && up)
            act(modal);
    });
    timer->start();
}

using TemplateListHost = SilentDeviceListHost;

struct ListedDevice
{
    std::string ip;
    std::string type;
    std::string password = "Admin123456";
};

class TemplateApplyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureTemplateApp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        g_messages.clear();
        g_messageAnswer = 1;
        window.reset(new QWidget);
        window->resize(1100, 700);
        listHost = std::make_shared<TemplateListHost>();
        list = CreateDeviceListUILogic(listHost);
        TemplatePageShell shell;
        shell.parentWindow = window.get();
        shell.deviceList = [this]() { return list; };
        host = CTemplateEventImp::Create(shell);
        RECT rc{0, 0, 1100, 700};
        host->MovePage(&rc);
        host->ShowPage(1);
        window->show();
        using_ = host->GetUsingPage();
        using_->OnSize(0, 1100, 638);
    }
    void TearDown() override
    {
        ++ModalWaitGeneration();
        loops.RunAll();
        using_.reset();
        host.reset();
        list.reset();
        window.reset();
        NetCleanup();
        CorvaResetFleet();
    }

    // Lists the devices as a search would, each with its own password.
    void List(const std::vector<ListedDevice>& devices)
    {
        int n = 0;
        for (const ListedDevice& d : devices) {
            char mac[32];
            std::snprintf(mac, sizeof mac, "02:00:00:00:1a:%02x", ++n);
            ListTemplateDevice(*list, d.ip, d.type, mac, d.password);
        }
        loops.RunAll();
    }
    // What the manager page does when it hands a template over.
    void TakeOver(const std::string& path)
    {
        ASSERT_TRUE(using_->SelectTemplateFile(path));
        using_->ShowTemplateInfo(path);
        using_->SetApplyOption(3);
        using_->SetTemplatePath(path);
        using_->ClearResults();
        host->SwitchMode(1);
        EXPECT_EQ(using_->IsFillingTree(), 1);
        loops.RunAll();
        EXPECT_EQ(using_->IsFillingTree(), 0);
    }
    CSFTreeCtrl* Tree() { return using_->GetTree(); }
    std::string Text(void* item)
    {
        char16_t buffer[128] = {0};
        Tree()->GetTreeItemText(item, buffer, 127);
        return Narrow(buffer);
    }
    // "GROUP: ip ip" per group, in tree order.
    std::vector<std::string> Groups()
    {
        std::vector<std::string> names;
        for (void* g = Tree()->GetChildItem(SFTREE_ROOT); g; g = Tree()->GetNextSiblingItem(g)) {
            std::string name = Text(g) + ":";
            for (void* i = Tree()->GetChildItem(g); i; i = Tree()->GetNextSiblingItem(i))
                name += " " + Text(i);
            names.push_back(name);
        }
        return names;
    }
    void* Item(const std::string& ip)
    {
        for (void* g = Tree()->GetChildItem(SFTREE_ROOT); g; g = Tree()->GetNextSiblingItem(g))
            for (void* i = Tree()->GetChildItem(g); i; i = Tree()->GetNextSiblingItem(i))
                if (Text(i) == ip)
                    return i;
        return nullptr;
    }
    void Tick(std::initializer_list<const char*> ips)
    {
        for (const char* ip : ips)
            Tree()->SetCheck(Item(ip), 1);
        using_->OnItemCheckStateChanged(nullptr, 1);
    }

    TestLoops loops;
    std::unique_ptr<QWidget> window;
    std::shared_ptr<TemplateListHost> listHost;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CTemplateEventImp> host;
    std::shared_ptr<CTemplateUsingEventImp> using_;
};
