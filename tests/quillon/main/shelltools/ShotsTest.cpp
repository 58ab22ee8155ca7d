// Pictures of the shell's smaller windows, written beside the test for a look.
#include "support/ShellTestSupport.h"

#include "main/DetialsResDlgEventImp.h"
#include "main/MessageNotifier.h"
#include "main/UserConfigSettingEventImp.h"

#include <gtest/gtest.h>

namespace {

// Shows each of three shell windows without a main frame, paints it into a PNG in SHOT_DIR and
// hides it again; a test passes when the picture was written, since nothing compares its content.
bool Shot(CSFDialog* dialog, const char* name)
{
    QWidget* widget = dynamic_cast<QWidget*>(dialog);
    widget->show();
    // The events of show() are handled first, so that the grab finds the window laid out.
    QApplication::processEvents();
    const bool saved = widget->grab().save(QStringLiteral(SHOT_DIR "/") + name);
    widget->hide();
    return saved;
}

TEST(ShellToolsShots, DialogsLookFinished)
{
    TestApp();
    auto settings = CreateUserConfigSettingDlg({});
    EXPECT_TRUE(Shot(settings->GetDialog(), "settings.png"));
    auto details = CreateDetialsResDlgEventImp({});
    details->SetSysConfigResultDetails("192.168.1.108", 29, {1, 46, 2}, {});
    EXPECT_TRUE(Shot(details->GetDialog(), "details.png"));
    auto notifier = CMessageNotifier::GetInstance();
    notifier->Create(nullptr);
    notifier->AddMessage(u"Upgrade of 192.168.1.108 finished", 0);
    notifier->AddMessage(u"Device 192.168.1.64 went offline", 0);
    EXPECT_TRUE(Shot(notifier->GetDialog(), "notifier.png"));
    // Each message counted must also have its row in the list.
    EXPECT_EQ(notifier->GetEntryCount(), notifier->GetList()->GetItemCount());
}

} // namespace
