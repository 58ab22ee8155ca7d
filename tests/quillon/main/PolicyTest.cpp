// Acceptance of the user agreement and the privacy policy, recorded in the
// acceptance file; the policy dialog's check and buttons.
#include "support/LayoutTestSupport.h"
#include "support/ShellTestSupport.h"

#include "helper/ui/SkinnedControls.h"
#include "main/UserAgreement.h"

#include <QAbstractButton>
#include <QFile>
#include <QDir>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QWidget* Widget(CSFDialog* dialog)
{
    return dynamic_cast<QWidget*>(dialog);
}

// Answers every policy dialog that shows, in order, and records which showed.
struct PolicyAnswers {
    // Held by shared pointer because a waiting handler keeps its own copy and can outlive the
    // PolicyAnswers object that armed it.
    struct State {
        UserAgreement* agreement = nullptr;
        std::vector<bool> answers;
        std::string shown;
        bool done = false;
    };
    // Arms the first handler at once, so an object of this type has to exist before the call that
    // shows a dialog, since that call returns only after the dialog closes.
    PolicyAnswers(UserAgreement& agreement, std::vector<bool> answers) : state(std::make_shared<State>())
    {
        state->agreement = &agreement;
        state->answers = answers;
        Next(state);
    }
    // A handler that is still waiting when the object goes away must not follow the agreement
    // pointer, which may be dangling by then. Declare the answers after the agreement, so that
    // they are destroyed first.
    ~PolicyAnswers() { state->done = true; }
    // Serves one dialog per call and arms itself again while answers remain. With {true, true} the
    // first dialog takes one answer and arms the next handler, and the second takes the last and
    // arms none. With an empty list one handler still waits, so an unexpected policy dialog is
    // recorded and closed instead of blocking the test.
    static void Next(const std::shared_ptr<State>& state)
    {
        OnNextModal([state](QWidget* modal) {
            if (state->done)
                return;
            PolicyDlgEventImp* dlg = nullptr;
            if (modal == Widget(state->agreement->GetTermsDialog()->GetDialog())) {
                dlg = state->agreement->GetTermsDialog();
                state->shown += "terms ";
            } else if (modal == Widget(state->agreement->GetPrivacyDialog()->GetDialog())) {
                dlg = state->agreement->GetPrivacyDialog();
                state->shown += "privacy ";
            }
            // Reached by a modal window that is neither policy dialog, or when no answer is left.
            // Closing it lets the blocked call return, and no further handler is armed.
            if (!dlg || state->answers.empty()) {
                modal->close();
                return;
            }
            const bool accept = state->answers.front();
            state->answers.erase(state->answers.begin());
            if (accept) {
                // The tick comes first: the accept button is disabled until then, and click() on a
                // disabled button does nothing.
                QTest::mouseClick(dynamic_cast<QWidget*>(dlg->GetAcceptCheck()), Qt::LeftButton);
                dynamic_cast<QAbstractButton*>(dlg->GetAcceptButton())->click();
            } else {
                dlg->BTN_OnClicked(PolicyDlgEventImp::BTN_REFUSE);
            }
            if (!state->answers.empty())
                Next(state);
        });
    }
    const std::string& Shown() const { return state->shown; }
    std::shared_ptr<State> state;
};

struct Stored {
    QVariant licensee;
    QVariant privacy;
};

// Opens the file afresh, so the result is what was stored and not what a UserAgreement holds in
// memory. A missing key gives an invalid QVariant, whose toBool() is false just like a stored
// refusal.
Stored Read(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    return {settings.value("LicenseeKey"), settings.value("PrivateKey")};
}

// Each test gets its own temporary folder, in which the acceptance file does not exist until the
// test or the code under test creates it.
class PolicyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        path = dir.path() + "/Agreement.ini";
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(PolicyTest, FirstStartAsksBothThenNeverAgain)
{
    {
        // The first agreement ends with this block, so the second one below can know of the
        // acceptance only through the file.
        UserAgreement agreement(path);
        PolicyAnswers answers(agreement, {true, true});
        EXPECT_TRUE(agreement.CheckAgreement());
        EXPECT_EQ("terms privacy ", answers.Shown());
    }
    EXPECT_EQ(true, Read(path).licensee.toBool());
    EXPECT_EQ(true, Read(path).privacy.toBool());
    {
        UserAgreement agreement(path);
        PolicyAnswers answers(agreement, {});
        EXPECT_TRUE(agreement.CheckAgreement());
        // Gives a dialog that was merely queued the chance to appear before the list of shown
        // dialogs is compared.
        QApplication::processEvents();
        EXPECT_EQ("", answers.Shown());
        EXPECT_FALSE(agreement.DialogsBuilt()) << "an accepted start builds no policy dialog";
    }
    EXPECT_EQ(true, Read(path).privacy.toBool());
}

TEST_F(PolicyTest, StartWithBothAcceptedLeavesTheFileAsItIs)
{
    // Hand-written values that a rewrite would turn into "true".
    const QByteArray text = "[General]\nLicenseeKey=1\nPrivateKey=1\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    UserAgreement agreement(path);
    PolicyAnswers answers(agreement, {});
    EXPECT_TRUE(agreement.CheckAgreement());
    EXPECT_EQ("", answers.Shown());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, file.readAll());
}

// The first refusal ends the check: the privacy dialog is not shown, and the file is not even
// created.
TEST_F(PolicyTest, RefusingTheAgreementWritesNothing)
{
    UserAgreement agreement(path);
    PolicyAnswers answers(agreement, {false});
    EXPECT_FALSE(agreement.CheckAgreement());
    EXPECT_EQ("terms ", answers.Shown());
    EXPECT_FALSE(QFile::exists(path));
}

// A pipe where the acceptance is recorded is never opened: the start asks,
// as on a first start, instead of waiting for a writer that never comes.
TEST_F(PolicyTest, APipeAtTheAcceptanceFileIsNotWaitedOn)
{
    // Opening a pipe for reading normally blocks until some process opens it for writing, which
    // would hang the whole test run.
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(path).constData(), 0600));
    // Should the check wait on the pipe, a writer that comes and goes ends it.
    std::atomic<bool> done{false}, unblocked{false};
    // Waits up to 500 times 10 ms, about five seconds, for the check to finish. After that it
    // notes that it had to step in and keeps offering a writer until the main thread sets done.
    std::thread watchdog([this, &done, &unblocked]() {
        for (int waited = 0; waited < 500 && !done; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done) {
            unblocked = true;
            // With O_NONBLOCK this open fails at once when nobody reads the pipe, so the watchdog
            // itself cannot hang. When it succeeds, a reader was waiting, and closing the
            // descriptor gives that reader end of file.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    UserAgreement agreement(path);
    std::string shown;
    {
        PolicyAnswers answers(agreement, {false});
        EXPECT_FALSE(agreement.CheckAgreement());
        shown = answers.Shown();
    }
    // Must be set before the join, because the watchdog's second loop ends on nothing else.
    done = true;
    watchdog.join();
    EXPECT_EQ("terms ", shown);
    EXPECT_FALSE(unblocked);
    EXPECT_FALSE(agreement.FileUsable());
}

// Refusing the second dialog also takes back the yes given to the first. The next start therefore
// asks for both again instead of for the privacy policy alone.
TEST_F(PolicyTest, RefusingThePrivacyPolicyRecordsBothRefused)
{
    {
        UserAgreement agreement(path);
        PolicyAnswers answers(agreement, {true, false});
        EXPECT_FALSE(agreement.CheckAgreement());
        EXPECT_EQ("terms privacy ", answers.Shown());
    }
    EXPECT_EQ(false, Read(path).licensee.toBool());
    EXPECT_EQ(false, Read(path).privacy.toBool());
    UserAgreement again(path);
    PolicyAnswers answers(again, {true, true});
    EXPECT_TRUE(again.CheckAgreement());
    EXPECT_EQ("terms privacy ", answers.Shown());
}

TEST_F(PolicyTest, AcceptedAgreementAloneAsksOnlyForPrivacy)
{
    {
        // The block matters: QSettings writes its values out at the latest when it is destroyed,
        // and the agreement below has to find them in the file.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("LicenseeKey", true);
        settings.setValue("PrivateKey", false);
        settings.setValue("Other", "x");
    }
    UserAgreement agreement(path);
    PolicyAnswers answers(agreement, {true});
    EXPECT_TRUE(agreement.CheckAgreement());
    EXPECT_EQ("privacy ", answers.Shown());
}

// Runs the terms check alone and closes its window without touching a button, which has to count
// as a no.
TEST_F(PolicyTest, ClosingTheWindowRefuses)
{
    UserAgreement agreement(path);
    OnNextModal([](QWidget* modal) { modal->close(); });
    EXPECT_FALSE(agreement.CheckTerms());
}

// The dialog is not run modally here; the controls are driven directly. The second click on the
// check shows that taking the tick away disables the button again.
TEST_F(PolicyTest, AcceptButtonFollowsTheCheck)
{
    UserAgreement agreement(path);
    PolicyDlgEventImp* dlg = agreement.GetTermsDialog();
    QWidget* check = dynamic_cast<QWidget*>(dlg->GetAcceptCheck());
    QWidget* accept = dynamic_cast<QWidget*>(dlg->GetAcceptButton());
    EXPECT_FALSE(accept->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(accept->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(accept->isEnabled());

    QWidget* window = Widget(dlg->GetDialog());
    window->show();
    QApplication::processEvents();
    window->grab().save(QStringLiteral(SHOT_DIR "/policy_dialog.png"));

    // Both answers wear the primary skin: the refusal's fill is a primary button's, not a secondary one's.
    QWidget* refuse = dynamic_cast<QWidget*>(dlg->GetRefuseButton());
    // Draws a reference button of the given kind at the refusal button's size and samples one
    // pixel near its left edge at half height. Equal sizes make the same coordinates comparable,
    // and the unique_ptr deletes the button again, which also removes it from the window.
    auto fill = [&](int kind) {
        std::unique_ptr<CSFButton> made(CreateStyledButton(u"", 9, window, nullptr, kind));
        QWidget* button = dynamic_cast<QWidget*>(made.get());
        button->resize(refuse->size());
        return button->grab().toImage().pixel(6, refuse->height() / 2);
    };
    const QRgb shown = refuse->grab().toImage().pixel(6, refuse->height() / 2);
    EXPECT_EQ(fill(0), shown);
    // Also proves that the two kinds differ at the sampled pixel; otherwise the match above would
    // say nothing.
    EXPECT_NE(fill(1), shown);
    window->hide();
}

// Both first-start dialogs as shown: the document view ends above the row of
// the tick box and the buttons, no control leaves the window, and each wears
// the program's icon from the program folder (the working folder it runs in).
TEST_F(PolicyTest, ControlsNeitherOverlapNorLeaveTheWindowAndTheIconShows)
{
    QApplication::setWindowIcon(QIcon()); // no icon of an earlier window stands in
    // The old folder is stored by the member initializer, before the constructor body changes it,
    // and the destructor restores it even when the test leaves early. It stands before the
    // agreement so that the dialogs are built and destroyed inside the program folder.
    struct InProgramFolder {
        const QString before = QDir::currentPath();
        InProgramFolder() { QDir::setCurrent(QStringLiteral(QUILLON_RUNTIME)); }
        ~InProgramFolder() { QDir::setCurrent(before); }
    } folder;
    UserAgreement agreement(path);
    for (PolicyDlgEventImp* dlg : {agreement.GetTermsDialog(), agreement.GetPrivacyDialog()}) {
        QWidget* window = Widget(dlg->GetDialog());
        EXPECT_FALSE(window->windowIcon().availableSizes().isEmpty());
        window->show();
        QApplication::processEvents();
        // Measured only after the window is shown and its events are processed, when the controls
        // have their final geometry.
        const std::vector<std::string> faults = layouttest::LayoutFaults(window);
        EXPECT_TRUE(faults.empty()) << layouttest::Lines(faults);
        window->hide();
    }
}

TEST(PolicyDocument, DecodedFromCodePage936AndEmptyWhenMissing)
{
    QTemporaryDir dir;
    // The reader looks in the User subfolder, which has to be made first because opening a QFile
    // does not create folders.
    QDir(dir.path()).mkpath("User");
    QFile file(dir.path() + "/User/Terms.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Terms \xD6\xD0\xCE\xC4"); // "Terms " then two characters in code page 936
    file.close();
    // Two bytes make one character: D6 D0 becomes U+4E2D and CE C4 becomes U+6587, while the ASCII
    // part stays as it is.
    EXPECT_EQ(u"Terms \u4E2D\u6587", ReadPolicyDocument(dir.path(), u"Terms.txt"));
    EXPECT_EQ(u"", ReadPolicyDocument(dir.path(), u"Missing.txt"));
    EXPECT_EQ(u"", ReadPolicyDocument(dir.path(), u"../Terms.txt"));
}

TEST(PolicyDocument, UntranslatedKeyFallsBackToTheShippedFile)
{
    TestApp();
    // A key with no translation yields the second argument, not the key's own text, so the caller
    // still gets a usable file name.
    EXPECT_EQ(u"PrivacyPolicy.txt", PolicyDocumentName(u"com.NoSuchKeyAnywhere", u"PrivacyPolicy.txt"));
}

} // namespace
