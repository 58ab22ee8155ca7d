// The message dialog's run: standard frame skin, the controller gets the
// dialog before it runs, and the answer maps to 1 (confirm) or 2 (otherwise).
#include "helper/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace {

// What the shell's controller does with the dialog that matters here: it is
// built from the four values and is handed the dialog before the run.
struct StandInController : ISFDialogEvent
{
    SF_BEGIN_MSG_MAP(StandInController)
    SF_END_MSG_MAP()

    StandInController(const char16_t* t, const char16_t* h, int ty, int) : text(t), title(h), type(ty) {}
    void SetSFDialog(CSFDialog* d) { dialog = d; }
    // Called when the dialog is created and again when its modal run starts.
    int OnInitDialog(int fromCreate) override
    {
        initialised = dialog != nullptr;
        // The controller lives only for the run: the test reads a copy.
        if (last)
            *last = Seen{text, title, type, initialised};
        if (!fromCreate)
            QTimer::singleShot(0, [this] { action(dialog); });
        return 1;
    }

    std::u16string text, title;
    int type;
    CSFDialog* dialog = nullptr;
    bool initialised = false;
    struct Seen
    {
        std::u16string text, title;
        int type = 0;
        bool initialised = false;
    };
    static std::function<void(CSFDialog*)> action;
    static std::optional<Seen>* last;
};
std::function<void(CSFDialog*)> StandInController::action;
std::optional<StandInController::Seen>* StandInController::last = nullptr;

class MessageBoxTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            app = new QApplication(argc, argv);
    }
    static int argc;
    static char* argv[2];
    static char arg0[16];
    static QApplication* app;
};
int MessageBoxTest::argc = 1;
char MessageBoxTest::arg0[16] = "msgbox_test";
char* MessageBoxTest::argv[2] = {MessageBoxTest::arg0, nullptr};
QApplication* MessageBoxTest::app = nullptr;

} // namespace

TEST_F(MessageBoxTest, AnswersMapToOneOrTwo)
{
    struct Case {
        const char* name;
        std::function<void(CSFDialog*)> end;
        int expected;
    } cases[] = {
        {"confirm", [](CSFDialog* d) { d->MFCOK(); }, 1},
        {"cancel", [](CSFDialog* d) { d->MFCCancel(); }, 2},
        {"close", [](CSFDialog*) { QApplication::activeModalWidget()->close(); }, 2},
    };
    for (auto& c : cases) {
        std::optional<StandInController::Seen> seen;
        StandInController::last = &seen;
        StandInController::action = c.end;
        int result = RunMessageBox<StandInController>(u"Text", u"Title", nullptr, 1, 0);
        EXPECT_EQ(c.expected, result) << c.name;
        ASSERT_TRUE(seen.has_value());
        EXPECT_TRUE(seen->initialised);
        EXPECT_EQ(u"Text", seen->text);
        EXPECT_EQ(u"Title", seen->title);
        EXPECT_EQ(1, seen->type);
    }
}

TEST_F(MessageBoxTest, TimedBoxClosesItselfAfterItsTime)
{
    std::optional<StandInController::Seen> seen;
    StandInController::last = &seen;
    int armed = -1;
    StandInController::action = [&armed](CSFDialog* d) {
        auto* timer = dynamic_cast<QObject*>(d)->findChild<QTimer*>(QStringLiteral("CloseTimer"));
        ASSERT_TRUE(timer);
        armed = timer->isActive() ? timer->interval() : 0;
        timer->setInterval(0); // the wait, without waiting
    };
    EXPECT_EQ(2, RunTimedMessageBox<StandInController>(u"Warning", u"Attention", nullptr, 5000));
    EXPECT_EQ(5000, armed);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(u"Warning", seen->text);
    EXPECT_EQ(0, seen->type);
}
