// Image push button, check box and radio box.
#include "support/ControlsTestSupport.h"
#include "support/WidgetTestSupport.h"

#include "widgets/CsBtnLabel.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTCheckBox.h"
#include "widgets/SFQTRadioBox.h"

#include <QPropertyAnimation>
#include <QtTest/QTest>

namespace {

// Checks push button, check box and radio box widgets from two sides: through the facade that the
// CreateSF functions return, and through Qt mouse, enter and paint events sent to the widget
// behind it. The sinks turn callbacks into lines of text in a log shared with the fixture, so
// comparing the whole list pins the order of the callbacks as well as their number. The Make
// helpers create a facade, place it on the page with Create and cast it to its Qt class, where
// state the facade does not offer can be read. Picture tests write solid-coloured files, name them
// in a skin, then grab the widget and look at its pixels. The last test needs no widget and checks
// the skin builders alone.
struct ButtonSink : ISFButtonEvent {
    explicit ButtonSink(EventLog& log) : log(log) {}
    void BTN_OnLButtonDown(int id, unsigned int, POINT) override { log.push_back("down " + std::to_string(id)); }
    void BTN_OnLButtonUp(int id, unsigned int, POINT) override { log.push_back("up " + std::to_string(id)); }
    void BTN_OnMouseLeave(int id, unsigned int, long) override { log.push_back("leave " + std::to_string(id)); }
    void BTN_OnClicked(int id) override { log.push_back("clicked " + std::to_string(id)); }
    // Bound to the fixture's inherited log, which outlives the sink because the sink is a member
    // of the derived fixture.
    EventLog& log;
};

// The down and up callbacks carry no id, so only the state line tells which box spoke.
struct CheckSink : ISFCheckBoxEvent {
    explicit CheckSink(EventLog& log) : log(log) {}
    void BTN_OnLButtonDown() override { log.push_back("down"); }
    void BTN_OnLButtonUp() override { log.push_back("up"); }
    void Check_OnCheckStateChanged(int check, int id, POINT) override
    {
        // The new state comes before the id: "check 1 1201" means that box 1201 is now checked.
        log.push_back("check " + std::to_string(check) + " " + std::to_string(id));
    }
    EventLog& log;
};

struct RadioSink : ISFRadioBoxEvent {
    explicit RadioSink(EventLog& log) : log(log) {}
    void RADIO_OnClicked(int checked, int id, POINT p) override
    {
        // The point is in the widget's own coordinates: a click at (7, 9) on radio 1301 gives
        // "radio 1 1301 at 7,9".
        log.push_back("radio " + std::to_string(checked) + " " + std::to_string(id) + " at " + std::to_string(p.x) +
                      "," + std::to_string(p.y));
    }
    EventLog& log;
};

QColor PixelAt(QWidget* w, int x, int y)
{
    // Grabbing renders the widget within this call, so a state set just before is seen without
    // running the event loop. The coordinates are pixels of the picture and match widget
    // coordinates at a device pixel ratio of 1.
    return w->grab().toImage().pixelColor(x, y);
}

int AnimationCount(QObject* o)
{
    // The search goes through the object's children, so an animation is counted only if it is
    // owned by the widget or one of its descendants. An animation without a parent would be
    // missed.
    return o->findChildren<QPropertyAnimation*>().size();
}

// Runs the one pulse of a widget to its end, as the animation timer would.
void FinishPulse(QObject* o)
{
    // A running forward animation stops itself once its current time reaches the total, so
    // handlers connected directly to its end run inside this call and no waiting is needed. The
    // total includes repeated loops, which the plain duration does not.
    for (QPropertyAnimation* a : o->findChildren<QPropertyAnimation*>())
        a->setCurrentTime(a->totalDuration());
}

class ButtonTest : public ControlsTest
{
protected:
    // The button becomes a child of the page, which then owns it, so a test deletes it only when
    // the deletion is part of what it does.
    CSFQTButton* MakeButton(const char16_t* text, unsigned int id)
    {
        CSFButton* facade = CreateSFButton(&sink);
        EXPECT_NE(facade, nullptr);
        EXPECT_EQ(facade->Create(text, WS_VISIBLE, RectLTRB(10, 20, 110, 50), Parent(), id), 1);
        // The widget class has a Qt base as well as the facade base, so the pointer may have to
        // move; static_cast does that adjustment where a reinterpreting cast would not.
        return static_cast<CSFQTButton*>(facade);
    }
    ButtonSink sink{log};
};

TEST_F(ButtonTest, CreatePlacesCaptionsAndShows)
{
    CSFQTButton* button = MakeButton(u"Save", 1001);
    // The edges 10 to 110 and 20 to 50 give a width of 100 and a height of 30.
    EXPECT_EQ(button->geometry(), QRect(10, 20, 100, 30));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->parentWidget(), page.get());
    EXPECT_EQ(button->GetCtrlID(), 1001);

    CSFButton* hidden = CreateSFButton(nullptr);
    // The style lacks WS_VISIBLE, so Create places the button but leaves it hidden. A null sink is
    // accepted here.
    hidden->Create(u"x", 0, RectLTRB(0, 0, 10, 10), Parent(), 2);
    EXPECT_FALSE(static_cast<CSFQTButton*>(hidden)->isVisible());

}

// The skin's tooltip look, whether the button was skinned before it was
// placed (by Create or CreateEx) or after.
TEST_F(ButtonTest, SkinnedButtonsKeepTheirTooltipLookWhenEverPlaced)
{
    // Compared as a whole string, so a change of spacing or an additional rule fails the test too.
    const QString sheet = QStringLiteral("QToolTip{ background-color:rgb(255,255,255);}");
    // Order 0 sets the skin and then calls Create, order 1 sets the skin and then calls CreateEx,
    // and order 2 calls Create before the skin is set.
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        CSFButton* facade = CreateSFButton(&sink);
        auto* button = static_cast<CSFQTButton*>(facade);
        ImageButtonStyle skin;
        // The test writes no picture of this name; the tooltip sheet has to be set whether or not
        // the picture loads.
        skin.normalImage = u"none_normal.png";
        if (order < 2)
            facade->SetSkin(&skin);
        if (order == 1)
            facade->CreateEx(u"Tools", WS_VISIBLE, RectLTRB(0, 0, 120, 54), Parent(), 3);
        else
            facade->Create(u"Save", WS_VISIBLE, RectLTRB(0, 0, 80, 30), Parent(), 3);
        if (order == 2)
            facade->SetSkin(&skin);
        EXPECT_EQ(sheet, button->styleSheet());
        EXPECT_EQ(page.get(), button->parentWidget());
    }
}

TEST_F(ButtonTest, MoveWindowRectIsInclusiveAndFourIntsExact)
{
    CSFQTButton* button = MakeButton(u"Save", 1);
    // Both ends belong to the rectangle: 24 - 5 + 1 = 20 wide and 15 - 6 + 1 = 10 high.
    RECT r{5, 6, 24, 15};
    button->MoveWindow(&r);
    EXPECT_EQ(button->geometry(), QRect(5, 6, 20, 10));
    // The four numbers are x, y, width and height and are taken as they are, without the extra
    // pixel of the RECT form.
    button->MoveWindow(1, 2, 3, 4);
    EXPECT_EQ(button->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(ButtonTest, GetWindowTextAlwaysTerminatesAndReturnsFullLength)
{
    CSFQTButton* button = MakeButton(u"Connect", 1);
    char16_t buffer[8];
    // The filler makes a write beyond the stated capacity visible.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // A capacity of 4 leaves room for three characters and the terminator. The result is still the
    // full length of 7, which is how a caller can tell that the text was cut.
    EXPECT_EQ(button->GetWindowTextW(buffer, 4), 7);
    EXPECT_EQ(std::u16string(buffer), u"Con");
    // Index 4 is the first element beyond the capacity that was passed, so it must still hold the
    // filler.
    EXPECT_EQ(buffer[4], u'#');
    // Seven characters and the terminator fit exactly into 8.
    EXPECT_EQ(button->GetWindowTextW(buffer, 8), 7);
    EXPECT_EQ(std::u16string(buffer), u"Connect");
    // With no room, or no buffer at all, the call still answers with the full length, so it can be
    // used to ask for the size first.
    EXPECT_EQ(button->GetWindowTextW(buffer, 0), 7);
    EXPECT_EQ(button->GetWindowTextW(nullptr, 5), 7);
}

TEST_F(ButtonTest, LeftClickReportsDownUpClickThenCommand)
{
    CSFQTButton* button = MakeButton(u"OK", 1005);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The sink hears the release before the click. The last entry does not come from the sink and
    // must follow its three, so the click callback has run by the time the command goes out.
    EXPECT_EQ(log, (EventLog{"down 1005", "up 1005", "clicked 1005", "event 273 1005"}));
}

TEST_F(ButtonTest, RightClickAndDragOffDoNotClick)
{
    CSFQTButton* button = MakeButton(u"OK", 7);
    QTest::mousePress(button, Qt::RightButton, {}, QPoint(5, 5));
    // A right press does put the button into its pressed state, although no "down" is reported for
    // it.
    EXPECT_EQ(button->BtnState(), 1);
    QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
    // The right button yields a lone "up": no "down" before it, no click and no command after it.
    EXPECT_EQ(log, (EventLog{"up 7"}));

    // Starts the second half with an empty list, so that its comparison covers the left drag
    // alone.
    log.clear();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The point (300, 300) lies outside the 100 by 30 button. The release is still reported as
    // "up", but it does not count as a click.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(log, (EventLog{"down 7", "up 7"}));
}

TEST_F(ButtonTest, KeyboardClickAndNoParentStillReachTheSink)
{
    CSFButton* facade = CreateSFButton(&sink);
    auto* orphan = static_cast<CSFQTButton*>(facade);
    // A click made by code involves no mouse events, hence no "down" or "up". The id is 0 because
    // Create was never called to set one, and without a parent there is no command entry.
    orphan->click();
    EXPECT_EQ(log, (EventLog{"clicked 0"}));
    // No parent owns this button, so the test has to destroy it itself.
    DestroySFButton(facade);
}

TEST_F(ButtonTest, FacadeOperationsStayQuiet)
{
    CSFQTButton* button = MakeButton(u"OK", 3);
    button->SetWindowTextW(u"Apply");
    button->SetBtnState(0);
    // Makes the button checkable; without it the SetCheck below would change nothing and would not
    // test whether a real change stays quiet.
    button->SetAutoChange();
    button->SetCheck(1);
    button->EnableWindow(1);
    button->SetToolTipText(u"tip");
    // One check after all the setters covers every one of them, since a callback from any would
    // have left an entry.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->text(), QStringLiteral("Apply"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("tip"));
}

TEST_F(ButtonTest, EnableAndCheckTakeOnlyExactlyOne)
{
    CSFQTButton* button = MakeButton(u"OK", 3);
    // The argument is compared with 1 and not treated as a truth value, so 2 disables the button.
    button->EnableWindow(2);
    EXPECT_FALSE(button->IsEnabled());
    button->EnableWindow(1);
    EXPECT_TRUE(button->IsEnabled());

    button->SetCheck(1);
    EXPECT_EQ(button->GetCheck(), 0);  // not checkable yet
    button->SetAutoChange();
    button->SetCheck(1);
    EXPECT_EQ(button->GetCheck(), 1);
    // The button is checked at this point, so the 0 that follows shows that 2 actively clears the
    // check rather than being ignored.
    button->SetCheck(2);
    EXPECT_EQ(button->GetCheck(), 0);
}

TEST_F(ButtonTest, PaintsStateImageAndPressedWhileChecked)
{
    // A solid colour for each state lets a single pixel tell which picture was painted.
    WriteTestPicture("btn_normal.png", 4, 4, Qt::red);
    WriteTestPicture("btn_hover.png", 4, 4, Qt::green);
    WriteTestPicture("btn_press.png", 4, 4, Qt::blue);
    WriteTestPicture("btn_disable.png", 4, 4, Qt::gray);
    // The caption is blank so that no letter can cover the sampled point (50, 15), the middle of
    // the 100 by 30 button.
    CSFQTButton* button = MakeButton(u"", 3);
    // A null skin is refused with 0, while a skin that was taken gives 1.
    EXPECT_EQ(button->SetSkin(nullptr), 0);
    ImageButtonStyle skin;
    skin.normalImage = u"btn_normal.png";
    skin.hoverImage = u"btn_hover.png";
    skin.pressedImage = u"btn_press.png";
    skin.disabledImage = u"btn_disable.png";
    EXPECT_EQ(button->SetSkin(&skin), 1);

    EXPECT_EQ(PixelAt(button, 50, 15), QColor(Qt::red));
    button->SetBtnState(0);
    EXPECT_EQ(PixelAt(button, 50, 15), QColor(Qt::green));
    button->SetBtnState(4);  // released looks like hover
    EXPECT_EQ(PixelAt(button, 50, 15), QColor(Qt::green));
    button->SetAutoChange();
    button->SetCheck(1);
    // The state last set was 4, which has just painted the hover picture; the check takes
    // precedence over it and brings up the pressed one.
    EXPECT_EQ(PixelAt(button, 50, 15), QColor(Qt::blue));
    // The check is cleared first so that the disabled picture is tested by itself and not in
    // competition with the checked look.
    button->SetCheck(0);
    button->EnableWindow(0);
    EXPECT_EQ(PixelAt(button, 50, 15), QColor(Qt::gray));
}

// A new skin shows its pictures in every state, whether or not the old
// picture of that state was ever shown; a skin that names no picture for a
// state keeps the one before.
TEST_F(ButtonTest, NewSkinShowsItsPicturesInEveryState)
{
    // The first letter tells the skin and the rest the state, and no colour occurs twice, so a
    // wrong pixel shows which picture was painted instead.
    const std::pair<const char*, Qt::GlobalColor> pictures[] = {
        {"a_normal.png", Qt::red},    {"a_hover.png", Qt::green},    {"a_press.png", Qt::blue},
        {"a_disable.png", Qt::gray},  {"b_hover.png", Qt::yellow},   {"b_press.png", Qt::cyan},
        {"b_disable.png", Qt::magenta}, {"c_press.png", Qt::darkRed},
    };
    for (const auto& picture : pictures)
        WriteTestPicture(picture.first, 4, 4, picture.second);
    auto skin = [](const char16_t* normal, const char16_t* hover, const char16_t* press, const char16_t* disable) {
        ImageButtonStyle style;
        style.normalImage = normal;
        style.hoverImage = hover;
        style.pressedImage = press;
        style.disabledImage = disable;
        return style;
    };
    // Each state as the user sees it: 2 normal, 0 hovered, 1 pressed, 4 released, -1 disabled, 9 checked.
    auto shown = [](CSFQTButton* button, int state) {
        // All three settings are made again on each call, so nothing remains from the state shown
        // before. For example, state 9 after state -1 enables the button again before checking it.
        button->EnableWindow(state == -1 ? 0 : 1);
        button->SetCheck(state == 9 ? 1 : 0);
        // The values -1 and 9 exist only in this helper and must not reach the button as states;
        // both are shown on top of the normal state 2.
        button->SetBtnState(state == -1 || state == 9 ? 2 : state);
        return PixelAt(button, 50, 15);
    };
    struct Case {
        // Pictures kept from an earlier painting could survive a change of skin only in the rows
        // where this is true.
        bool paintedBefore; // the first skin's states were shown before the second skin came
        ImageButtonStyle second;
        // Released is expected to follow hover and checked to follow pressed: with the c skin,
        // dark red appears both for pressed and for checked.
        QColor normal, hover, pressed, released, disabled, checked;
    } cases[] = {
        {true, skin(u"", u"b_hover.png", u"b_press.png", u"b_disable.png"), Qt::red, Qt::yellow, Qt::cyan, Qt::yellow,
         Qt::magenta, Qt::cyan},
        {false, skin(u"", u"b_hover.png", u"b_press.png", u"b_disable.png"), Qt::red, Qt::yellow, Qt::cyan,
         Qt::yellow, Qt::magenta, Qt::cyan},
        {true, skin(u"", u"", u"c_press.png", u""), Qt::red, Qt::green, Qt::darkRed, Qt::green, Qt::gray, Qt::darkRed},
        {false, skin(u"", u"", u"c_press.png", u""), Qt::red, Qt::green, Qt::darkRed, Qt::green, Qt::gray,
         Qt::darkRed},
    };
    for (Case& c : cases) {
        // The distance from the start of the array is the row number, so a failure names its case.
        SCOPED_TRACE(std::to_string(&c - cases));
        CSFQTButton* button = MakeButton(u"", 3);
        // Needed for the checked state, as SetCheck has no effect on a button that is not
        // checkable.
        button->SetAutoChange();
        ImageButtonStyle first = skin(u"a_normal.png", u"a_hover.png", u"a_press.png", u"a_disable.png");
        button->SetSkin(&first);
        if (c.paintedBefore) {
            EXPECT_EQ(QColor(Qt::green), shown(button, 0));
            EXPECT_EQ(QColor(Qt::blue), shown(button, 1));
            EXPECT_EQ(QColor(Qt::green), shown(button, 4));
            EXPECT_EQ(QColor(Qt::gray), shown(button, -1));
        }
        button->SetSkin(&c.second);
        // The normal state is read first after the change, then the others; the helper sets each
        // state completely, so this order does not influence the results.
        EXPECT_EQ(c.normal, shown(button, 2));
        EXPECT_EQ(c.hover, shown(button, 0));
        EXPECT_EQ(c.pressed, shown(button, 1));
        EXPECT_EQ(c.released, shown(button, 4));
        EXPECT_EQ(c.disabled, shown(button, -1));
        EXPECT_EQ(c.checked, shown(button, 9));
        // Every round places a new button at the same spot with the same id. Deleting it takes it
        // off the page, so the buttons do not pile up.
        delete button;
    }
}

TEST_F(ButtonTest, PulseReusesOneOwnedAnimation)
{
    CSFQTButton* button = MakeButton(u"OK", 3);
    // The event is sent by hand because no real pointer enters the button during the test.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(AnimationCount(button), 0);  // off until enabled
    EXPECT_FLOAT_EQ(button->picTransparence(), 1.0f);

    button->EnableAnimation(1);
    // Five clicks in quick succession would leave several animations behind if each pulse made its
    // own, so a count of 1 shows that the same one is used again.
    for (int i = 0; i < 5; ++i) {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    EXPECT_EQ(AnimationCount(button), 1);
    FinishPulse(button);
    // Runs whatever the end of the pulse has queued before the animations are counted again.
    ProcessEvents();
    EXPECT_EQ(AnimationCount(button), 1);  // kept, not deleted from its own signal
    // The end of a pulse brings the value back to its resting 1.0, the same as before the first
    // pulse.
    EXPECT_FLOAT_EQ(button->picTransparence(), 1.0f);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(AnimationCount(button), 1);
    // Destroying the button while its pulse runs takes the animation with it.
    DestroySFButton(button);
    // A timer or queued call that still referred to the destroyed button would be reached here.
    // The pointer must not be used any more.
    ProcessEvents();
}

TEST_F(ButtonTest, CreateExPutsCaptionIntoLabel)
{
    CSFButton* facade = CreateSFButton(&sink);
    auto* button = static_cast<CSFQTButton*>(facade);
    facade->CreateEx(u"Devices", WS_VISIBLE, RectLTRB(0, 0, 120, 54), Parent(), 9);
    // The caption lives in the label alone; if the button kept it as well, the text would be there
    // twice.
    EXPECT_TRUE(button->text().isEmpty());
    CsBtnLabel* label = button->CaptionLabel();
    // An assertion that ends the test, because the label is dereferenced right after it.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Devices"));
    EXPECT_EQ(label->geometry(), QRect(35, 10, 95, 34));
    char16_t buffer[16];
    // Reading the window text gives the label's caption although the button's own text is empty,
    // and setting it below changes the label.
    EXPECT_EQ(facade->GetWindowTextW(buffer, 16), 7);
    EXPECT_EQ(std::u16string(buffer), u"Devices");
    facade->SetWindowTextW(u"Tools");
    EXPECT_EQ(label->text(), QStringLiteral("Tools"));
    RECT icon{1, 2, 10, 11}, text{20, 2, 60, 11};
    facade->MoveWindowEx(&icon, &text);
    // Only the text rectangle places the label, with both ends included: 60 - 20 + 1 = 41 wide and
    // 11 - 2 + 1 = 10 high.
    EXPECT_EQ(label->geometry(), QRect(20, 2, 41, 10));
}

class CheckBoxTest : public ControlsTest
{
protected:
    CSFQTCheckBox* MakeBox(unsigned int id)
    {
        CSFCheckBox* facade = CreateSFCheckBox(&sink);
        EXPECT_EQ(facade->Create("Remember", WS_VISIBLE, RectLTRB(0, 0, 80, 20), Parent(), id), 1);
        // Create leaves a check box hidden even with WS_VISIBLE, so it is shown explicitly before
        // it gets any mouse input.
        facade->ShowWindow(1);
        return static_cast<CSFQTCheckBox*>(facade);
    }
    CheckSink sink{log};
};

TEST_F(CheckBoxTest, LeftClickFlipsReportsThenSendsCommand)
{
    CSFQTCheckBox* box = MakeBox(1201);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    // The box has already flipped when it reports, so the entry carries the new state 1. It comes
    // after "up" and before the command.
    EXPECT_EQ(log, (EventLog{"down", "up", "check 1 1201", "event 273 1201"}));
    // The state comes back through the pointer and the return value is 0 here. Starting from -1
    // shows that the call really wrote the 1.
    int state = -1;
    EXPECT_EQ(box->GetCheck(&state), 0);
    EXPECT_EQ(state, 1);
}

TEST_F(CheckBoxTest, CreateDoesNotShowAndRightClickFlipsSilently)
{
    CSFCheckBox* facade = CreateSFCheckBox(&sink);
    facade->Create("x", WS_VISIBLE, RectLTRB(0, 0, 80, 20), Parent(), 5);
    auto* box = static_cast<CSFQTCheckBox*>(facade);
    // Asks for the hidden flag of the box itself, which does not depend on whether the page is
    // visible.
    EXPECT_TRUE(box->isHidden());
    facade->ShowWindow(1);
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
    int state = 0;
    box->GetCheck(&state);
    EXPECT_EQ(state, 1);
    // The right button does flip the box, as the state shows, but neither the state callback nor
    // the command follows.
    EXPECT_EQ(log, (EventLog{"down", "up"}));
}

TEST_F(CheckBoxTest, SetCheckIsQuietAndTextCopiesTerminate)
{
    CSFQTCheckBox* box = MakeBox(5);
    box->SetCheck(1);
    box->SetCheck(0);
    EXPECT_TRUE(log.empty());
    char16_t buffer[5];
    // Five places hold four letters and the terminator, while the result is the full length of 8,
    // as with the push button.
    EXPECT_EQ(box->GetWindowTextW(buffer, 5), 8);
    EXPECT_EQ(std::u16string(buffer), u"Reme");
}

TEST(CheckBoxStretch, KeepsCornersAndFillsCentre)
{
    // The function under test is static, so no box or page is made; the pixmaps still need a
    // running Qt GUI application. Each corner has its own colour and everything between them is
    // white.
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(Qt::white);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(3, 0, Qt::green);
    source.setPixelColor(0, 3, Qt::blue);
    source.setPixelColor(3, 3, Qt::black);
    const QImage out = CSFQTCheckBox::StretchKeepingCorners(QPixmap::fromImage(source), 10, 8).toImage();
    EXPECT_EQ(out.size(), QSize(10, 8));
    EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::red));
    // Corners move with the new size: column 3 of the source becomes column 9 of the 10 wide
    // result, and row 3 becomes row 7 of the 8 high one.
    EXPECT_EQ(out.pixelColor(9, 0), QColor(Qt::green));
    EXPECT_EQ(out.pixelColor(0, 7), QColor(Qt::blue));
    EXPECT_EQ(out.pixelColor(9, 7), QColor(Qt::black));
    EXPECT_EQ(out.pixelColor(5, 4), QColor(Qt::white));
    // An empty picture gives an empty result, not a blank one of the requested size.
    EXPECT_TRUE(CSFQTCheckBox::StretchKeepingCorners(QPixmap(), 10, 8).isNull());
}

class RadioBoxTest : public ControlsTest
{
protected:
    CSFQTRadioBox* MakeRadio(unsigned int id)
    {
        CSFRadioBox* facade = CreateSFRadioBox(&sink);
        // WS_VISIBLE is passed to Create and no ShowWindow call follows, unlike in the check box
        // helper.
        EXPECT_EQ(facade->Create(u"Static IP", WS_VISIBLE, RectLTRB(0, 0, 100, 24), Parent(), id), 1);
        return static_cast<CSFQTRadioBox*>(facade);
    }
    RadioSink sink{log};
};

TEST_F(RadioBoxTest, ClicksToggleAndReportWithPosition)
{
    CSFQTRadioBox* radio = MakeRadio(1301);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_EQ(radio->GetCheck(), 1);
    // The second click is one pixel further right, so its report must carry its own position. It
    // also clears the check, which a standard radio button would not do when clicked again.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 9));
    EXPECT_EQ(radio->GetCheck(), 0);
    EXPECT_EQ(log, (EventLog{"radio 1 1301 at 7,9", "event 273 1301", "radio 0 1301 at 8,9", "event 273 1301"}));
}

TEST_F(RadioBoxTest, DoubleClickTogglesTwice)
{
    CSFQTRadioBox* radio = MakeRadio(9);
    // What the window system sends for a double click: press, release, double click, release.
    QTest::mousePress(radio, Qt::LeftButton, {}, QPoint(5, 5));
    // Completes the first click, which sets the check and gives the first pair of entries.
    QTest::mouseRelease(radio, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(radio, &dbl);
    // The double click event and this release act as a second full click: the check goes from 0 to
    // 1 and back to 0, with a report and a command for each.
    QTest::mouseRelease(radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(radio->GetCheck(), 0);
    EXPECT_EQ(log, (EventLog{"radio 1 9 at 5,5", "event 273 9", "radio 0 9 at 5,5", "event 273 9"}));
}

TEST_F(RadioBoxTest, ReleaseOutsideAndSetCheckStayQuiet)
{
    CSFQTRadioBox* radio = MakeRadio(4);
    QTest::mousePress(radio, Qt::LeftButton, {}, QPoint(5, 5));
    // With x at 400 the release is far outside the 100 wide box, so the press is dropped without a
    // toggle or a report.
    QTest::mouseRelease(radio, Qt::LeftButton, {}, QPoint(400, 5));
    EXPECT_EQ(radio->GetCheck(), 0);
    radio->SetCheck(1);
    EXPECT_EQ(radio->GetCheck(), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(RadioBoxTest, GetWindowTextTerminatesAndReturnsCopiedCount)
{
    CSFQTRadioBox* radio = MakeRadio(4);
    char16_t buffer[6];
    // The result is the number of characters copied, 5 of the 9 in "Static IP". This differs from
    // the push button and the check box, which return the full length.
    EXPECT_EQ(radio->GetWindowTextW(buffer, 6), 5);
    EXPECT_EQ(std::u16string(buffer), u"Stati");
    // No room means nothing copied, so the result is 0 and cannot be used to ask for the size.
    EXPECT_EQ(radio->GetWindowTextW(buffer, 0), 0);
}

TEST_F(RadioBoxTest, DisabledPaintsDisabledImageAndEnablingResets)
{
    WriteTestPicture("radio_on.png", 16, 16, Qt::blue);
    WriteTestPicture("radio_off.png", 16, 16, Qt::white);
    WriteTestPicture("radio_on_dis.png", 16, 16, Qt::darkBlue);
    WriteTestPicture("radio_off_dis.png", 16, 16, Qt::gray);
    CSFQTRadioBox* radio = MakeRadio(4);
    ImageRadioBox skin;
    // The normal, hover and pressed states share one picture, so the colour depends only on the
    // check and on whether the box is enabled.
    skin.checkedNormalImage = skin.checkedHoverImage = skin.checkedPressedImage = u"radio_on.png";
    skin.uncheckedNormalImage = skin.uncheckedHoverImage = skin.uncheckedPressedImage = u"radio_off.png";
    skin.checkedDisabledImage = u"radio_on_dis.png";
    skin.uncheckedDisabledImage = u"radio_off_dis.png";
    EXPECT_EQ(radio->SetSkin(&skin), 1);
    // The point is near the left edge and halfway down the 24 pixel high box, where the picture is
    // drawn and the caption does not reach.
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::white));
    radio->SetCheck(1);
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::blue));
    radio->EnableWindow(0);
    // The box is still checked, so the disabled picture of the checked side has to appear, not the
    // grey one.
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::darkBlue));
    EXPECT_EQ(radio->VisualState(), 3);
    radio->SetEnabled(1);
    // Enabling goes back to the normal state 0 and not to a state from before the box was
    // disabled.
    EXPECT_EQ(radio->VisualState(), 0);
}

// A refresh sets every tab's check again: an unchanged one is not redrawn,
// unless it shows its hover picture, which the set check ends.
TEST_F(RadioBoxTest, AnUnchangedCheckIsNotDrawnAgainUnlessHovered)
{
    WriteTestPicture("tab_on.png", 16, 16, Qt::blue);
    // The hover picture differs only on the checked side, which is enough to see when hovering
    // starts and ends.
    WriteTestPicture("tab_on_hover.png", 16, 16, Qt::green);
    WriteTestPicture("tab_off.png", 16, 16, Qt::white);
    CSFQTRadioBox* radio = MakeRadio(4);
    ImageRadioBox skin;
    skin.checkedNormalImage = skin.checkedPressedImage = skin.checkedDisabledImage = u"tab_on.png";
    skin.checkedHoverImage = u"tab_on_hover.png";
    skin.uncheckedNormalImage = skin.uncheckedHoverImage = skin.uncheckedPressedImage = skin.uncheckedDisabledImage =
        u"tab_off.png";
    ASSERT_EQ(radio->SetSkin(&skin), 1);
    // A local object used as an event filter; Qt removes the filter by itself when the counter is
    // destroyed at the end of the test.
    PaintCounter count;
    radio->installEventFilter(&count);
    // Paints still pending from earlier steps are delivered before the counter is reset, and those
    // caused by the change are delivered before it is read. Grabs made between two calls are
    // therefore not counted.
    auto paintsAfter = [&](auto change) {
        ProcessEvents();
        count.paints = 0;
        change();
        ProcessEvents();
        return count.paints;
    };
    EXPECT_EQ(1, paintsAfter([&] { radio->SetCheck(1); }));
    EXPECT_EQ(0, paintsAfter([&] { radio->SetCheck(1); }));
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::blue));
    // Disabling may cause a paint of its own. The inner event run and reset discard it, so only
    // the repeated SetCheck is measured.
    EXPECT_EQ(0, paintsAfter([&] {
                  radio->EnableWindow(0);
                  ProcessEvents();
                  count.paints = 0;
                  radio->SetCheck(1);
              }));
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::blue)) << "the disabled picture of this skin";
    radio->EnableWindow(1);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(radio, &enter);
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::green));
    // The check stays 1, but the hover look has to end, so this time one paint is due and the
    // picture goes from green back to blue.
    EXPECT_EQ(1, paintsAfter([&] { radio->SetCheck(1); }));
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::blue));
    EXPECT_EQ(1, paintsAfter([&] { radio->SetCheck(0); }));
    EXPECT_EQ(PixelAt(radio, 3, 12), QColor(Qt::white));
    EXPECT_EQ(0, radio->VisualState());
}

// A tiled image fills the box from edge to edge and leaves no room for the caption.
TEST_F(RadioBoxTest, TiledImageFillsTheBoxWithoutItsCaption)
{
    // The picture is as high as the box but only 30 of its 100 pixels wide, so a single copy
    // leaves the rest for the caption.
    WriteTestPicture("tile_on.png", 30, 24, Qt::green);
    CSFQTRadioBox* radio = MakeRadio(4);
    ImageRadioBox skin;
    skin.uncheckedNormalImage = skin.uncheckedHoverImage = skin.uncheckedPressedImage = u"tile_on.png";
    ASSERT_EQ(radio->SetSkin(&skin), 1);
    // Black text counts as a pixel that is not green, so a caption drawn over the tiles would be
    // noticed.
    radio->SetTextColor(0x000000);
    // Counts the pixels of the whole box that are not exactly green; 0 means that the tiles cover
    // everything and no letter is drawn.
    auto painted = [&] {
        const QImage shot = radio->grab().toImage();
        int other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                other += shot.pixelColor(x, y) != QColor(Qt::green);
        return other;
    };
    EXPECT_GT(painted(), 0) << "one copy and the caption beside it";
    radio->SetExpendBGImge(1);
    EXPECT_EQ(0, painted());
}

TEST_F(RadioBoxTest, PulseReusesOneOwnedAnimation)
{
    CSFQTRadioBox* radio = MakeRadio(4);
    radio->EnableAnimation(1);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(AnimationCount(radio), 1);
    FinishPulse(radio);
    ProcessEvents();
    EXPECT_EQ(AnimationCount(radio), 1);
    EXPECT_FLOAT_EQ(radio->picTransparence(), 1.0f);
}

// The skin builders the pages share: each picture to its own state, nothing in the extra ones.
TEST(ButtonSkin, PicturesGoToTheirStates)
{
    struct Row {
        ImageButtonStyle skin;
        // The names expected in the four states, in the same order as the builder takes them.
        const char16_t *normal, *hover, *pressed, *disabled;
    } rows[] = {
        {ButtonSkin(u"n.png", u"h.png", u"p.png", u"d.png"), u"n.png", u"h.png", u"p.png", u"d.png"},
        {ButtonSkin(u"icon.png"), u"icon.png", u"icon.png", u"icon.png", u"icon.png"},
        {StemButtonSkin(u"web_"), u"web_normal.png", u"web_hover.png", u"web_press.png", u"web_disable.png"},
    };
    // The rows cover four separate names, one name used for all four states, and a stem that gets
    // a different ending for each state, such as "web_" becoming "web_press.png".
    for (const Row& r : rows) {
        EXPECT_EQ(r.normal, r.skin.normalImage);
        EXPECT_EQ(r.hover, r.skin.hoverImage);
        EXPECT_EQ(r.pressed, r.skin.pressedImage);
        EXPECT_EQ(r.disabled, r.skin.disabledImage);
        // The four names are joined so that one comparison covers them all: the result is empty
        // only if each of them is.
        EXPECT_EQ(u"", r.skin.extraImage1 + r.skin.extraImage2 + r.skin.extraImage3 + r.skin.extraImage4);
    }
}

}  // namespace
