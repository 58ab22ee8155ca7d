// The message box: layout by type and message length, and how each way of
// ending it answers.
#include "support/ShellTestSupport.h"

#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"

#include "widgets/SFQTPictureCtrl.h"
#include "widgets/SFQTStyleHelper.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds real message boxes around CMsgDlgEventImp and checks their layout, their visible buttons
// and their answers. Box does the whole set-up short of running, so layout tests can read sizes
// and places straight after construction. Tests of the answer queue an action with OnNextModal and
// then enter the modal loop, where the action presses a key, clicks a button or closes the window.
// The loop returns 1 for a confirmed box and 2 otherwise.
struct Box {
    Box(const char16_t* text, const char16_t* title, int type) : sink(text, title, type, 0)
    {
        // Comes before the dialog is made, because Qt widgets need an application object to exist.
        TestApp();
        DialogStyle style;
        SetDialogFrameStyle(&style);
        dialog.reset(CreateSFDialog(&sink, nullptr, 0));
        // The sink has to know its dialog before Create, since creating the dialog already calls
        // back into the sink.
        sink.SetSFDialog(dialog.get());
        dialog->SetSkin(&style);
        dialog->Create(u"", nullptr);
    }
    QWidget* Widget() const { return dynamic_cast<QWidget*>(dialog.get()); }
    std::u16string Title()
    {
        char16_t buffer[128] = {0};
        // The buffer starts zeroed, so a title that was never written reads as an empty string.
        sink.GetTitleControl()->GetStaticText(buffer, 128);
        return buffer;
    }
    // Declared before the dialog so that it is destroyed after it: the dialog was given a pointer
    // to this sink.
    CMsgDlgEventImp sink;
    std::unique_ptr<CSFDialog> dialog;
};

bool Visible(CSFButton* button)
{
    auto* widget = dynamic_cast<QWidget*>(button);
    // isHidden tells the button's own state. isVisible would also need the box to be on screen,
    // which it is not in the layout tests. A missing button counts as not visible.
    return widget && !widget->isHidden();
}

TEST(MessageDialog, OneLineMessageGivesTheShortestBox)
{
    Box ok(u"Saved.", u"Attention", 0);
    // 57 is the top of the message, 50 the height it takes and 85 the room below it with buttons,
    // 192 in all. Type 5 has no buttons and only 25 below, so 132.
    EXPECT_EQ(57 + 50 + 85, ok.sink.GetWindowHeight());
    EXPECT_EQ(384, ok.Widget()->width());
    EXPECT_EQ(192, ok.Widget()->height());
    EXPECT_TRUE(Visible(ok.sink.GetOKButton()));
    EXPECT_FALSE(Visible(ok.sink.GetCancelButton()));
    EXPECT_TRUE(Visible(ok.sink.GetCloseButton()));

    Box both(u"Delete it?", u"Attention", 1);
    EXPECT_EQ(192, both.sink.GetWindowHeight());
    EXPECT_TRUE(Visible(both.sink.GetOKButton()));
    EXPECT_TRUE(Visible(both.sink.GetCancelButton()));

    Box progress(u"Get remote information...", u"Attention", 5);
    EXPECT_EQ(57 + 50 + 25, progress.sink.GetWindowHeight());
    EXPECT_FALSE(Visible(progress.sink.GetOKButton()));
    EXPECT_FALSE(Visible(progress.sink.GetCancelButton()));
    EXPECT_FALSE(Visible(progress.sink.GetCloseButton()));
}

// The band shows its own picture; the title ends at x 120; the message is as
// wide as its measured text.
TEST(MessageDialog, BandTitleAndMessageTakeTheirPlaces)
{
    TestApp();
    const QString resources = GetSFResourcePath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The box now finds its pictures in this folder; the odd size of 7 by 5 shows that the band
    // took its image from here.
    SetSFResourcePath((folder.path() + "/").toStdU16String().c_str());
    QImage band(7, 5, QImage::Format_ARGB32);
    band.fill(Qt::red);
    ASSERT_TRUE(band.save(folder.path() + "/border3.png", "png"));
    Box box(u"Saved.", u"Attention", 0);
    SetSFResourcePath(resources.toStdU16String().c_str());
    auto* picture = dynamic_cast<CSFQTPictureCtrl*>(box.sink.GetTitleBand());
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(QSize(7, 5), picture->Image().size());
    EXPECT_EQ(QRect(0, 0, 384, 47), picture->geometry());
    EXPECT_EQ(QRect(20, 10, 100, 26), dynamic_cast<QWidget*>(box.sink.GetTitleControl())->geometry());

    std::u16string longText;
    for (int i = 0; i < 12; ++i)
        longText += u"The device did not answer. ";
    for (const std::u16string& text : {std::u16string(u"Saved."), std::u16string(u"Delete the 3 devices?"), longText}) {
        Box shown(text.c_str(), u"Attention", 0);
        auto* label = dynamic_cast<QLabel*>(shown.sink.GetMessageControl());
        ASSERT_NE(nullptr, label);
        // 344 is the box's width of 384 less 20 on each side. The height is practically unlimited,
        // so wrapping alone decides how wide the text gets.
        const int width = label->fontMetrics()
                              .boundingRect(QRect(0, 0, 344, 100000), Qt::TextWordWrap, label->text())
                              .width();
        EXPECT_EQ(QRect(20, 57, width, label->height()), label->geometry());
        EXPECT_LE(width, 344);
    }
}

TEST(MessageDialog, LongMessageGrowsDownwardOnly)
{
    std::u16string text;
    for (int i = 0; i < 40; ++i)
        text += u"The device did not answer in time. ";
    Box box(text.c_str(), u"Attention", 0);
    EXPECT_GT(box.sink.GetWindowHeight(), 300);
    EXPECT_EQ(384, box.Widget()->width());
    // A longer text later keeps the first layout.
    const int height = box.sink.GetWindowHeight();
    box.sink.SetMessageText((text + text).c_str());
    EXPECT_EQ(height, box.Widget()->height());
}

TEST(MessageDialog, TitleIsTheCallersEvenWhenNull)
{
    Box titled(u"x", u"Error", 0);
    EXPECT_EQ(u"Error", titled.Title());
    Box untitled(u"x", nullptr, 0);
    // A null title shows as empty; no default word takes its place.
    EXPECT_EQ(u"", untitled.Title());
}

TEST(MessageDialog, EveryWayOfEndingItAnswers)
{
    struct Case {
        int type;
        std::function<void(QWidget*)> act;
        int expected;
        const char* what;
    } cases[] = {
        {0, [](QWidget* w) { PressKey(w, Qt::Key_Return); }, 1, "Enter"},
        {1, [](QWidget* w) { PressKey(w, Qt::Key_Escape); }, 2, "Escape"},
        {5, [](QWidget* w) { PressKey(w, Qt::Key_Enter); }, 1, "Enter on a box without buttons"},
        {1, [](QWidget* w) { w->close(); }, 2, "window closed"},
    };
    for (const Case& c : cases) {
        Box box(u"Continue?", u"Attention", c.type);
        // Queued before DoModalDlg, which does not return until the dialog has ended.
        OnNextModal(c.act);
        EXPECT_EQ(c.expected, box.dialog->DoModalDlg()) << c.what;
    }
}

TEST(MessageDialog, ButtonsAnswerThroughTheDialog)
{
    struct Case {
        int which; // 0 OK, 1 Cancel, 2 close
        int expected;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}};
    for (const Case& c : cases) {
        Box box(u"Continue?", u"Attention", 1);
        CSFButton* button = c.which == 0   ? box.sink.GetOKButton()
                            : c.which == 1 ? box.sink.GetCancelButton()
                                           : box.sink.GetCloseButton();
        auto* widget = dynamic_cast<QAbstractButton*>(button);
        ASSERT_NE(nullptr, widget);
        // The pointer is captured by value; the button belongs to box, which outlives the modal
        // run.
        OnNextModal([widget](QWidget*) { widget->click(); });
        EXPECT_EQ(c.expected, box.dialog->DoModalDlg()) << c.which;
    }
}

TEST(MessageDialog, ShowMessageBoxRunsOneBoxPerMessage)
{
    TestApp();
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Return); });
    EXPECT_EQ(1, ShowMessageBox(u"Saved.", u"Attention", nullptr, 0, 0));
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    EXPECT_EQ(2, ShowMessageBox(u"Delete it?", u"Attention", nullptr, 1, 0));
    // No modal window may be left, so each call has closed its own box before returning.
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

} // namespace
