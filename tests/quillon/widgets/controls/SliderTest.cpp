// Progress bar, slider with its style, range slider.
#include "support/ControlsTestSupport.h"
#include "support/WidgetTestSupport.h"

#include "widgets/QSliderExStyle.h"
#include "widgets/SFQTProgressCtrl.h"
#include "widgets/SFQTRangeSliderCtrl.h"
#include "widgets/SFQTSliderCtrl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace {

// Checks the slider, the range slider and the progress bar by sending pointer and wheel events and
// reading back values, pictures and labels. The slider tests write a sprite of plain colours, so a
// painted pixel tells which piece was drawn. Slider reports reach the log as "id=value", which
// shows both what was reported and how often. The range slider and the progress bar are made
// without a sink and are judged by their state and painting.
struct SliderSink : ISFSliderCtrlEvent {
    explicit SliderSink(EventLog& log) : log(log) {}
    void SF_OnSliderPos(int id, int pos) override { log.push_back(std::to_string(id) + "=" + std::to_string(pos)); }
    EventLog& log;
};

// A sprite whose pieces are told apart by colour: groove done red, groove rest
// grey, handles green (normal), yellow (hover), blue (pressed), black (disabled).
void WriteSliderSprite()
{
    // A piece described as 122 wide is cut one pixel larger, so the sprite needs 123 columns.
    QImage sprite(122 + 1, 60, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    auto fill = [&](QRect r, QColor c) {
        // QRect's bottom and right are the last pixels inside, so the loops include them: a height
        // of 6 from 0 covers rows 0 to 5.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                sprite.setPixelColor(x, y, c);
    };
    fill(QRect(0, 0, 123, 6), Qt::red);
    fill(QRect(0, 6, 123, 6), Qt::gray);
    // Each handle block is 25 wide while the piece cut from it is 24, so no cut reaches into the
    // neighbouring colour.
    fill(QRect(0, 12, 25, 12), Qt::green);
    fill(QRect(25, 12, 25, 12), Qt::yellow);
    fill(QRect(50, 12, 25, 12), Qt::blue);
    fill(QRect(75, 12, 25, 12), Qt::black);
    sprite.save(GetSFResourcePath() + "slider_sprite.png", "png");
}

// Each rectangle reads x, y, width, height, the last two being one less than the piece that is
// cut: "25,12,23,11" gives 24 by 12 pixels starting at 25,12.
ImageSliderStyle SliderSkin()
{
    ImageSliderStyle skin;
    skin.sliderImage = u"slider_sprite.png";
    skin.sliderGrooveDoneRect = u"0,0,122,5";
    skin.sliderGrooveRestRect = u"0,6,122,5";
    skin.sliderHandleRect = u"0,12,23,11";
    skin.sliderHandleHoverRect = u"25,12,23,11";
    skin.sliderHandlePressedRect = u"50,12,23,11";
    skin.sliderHandleDisabledRect = u"75,12,23,11";
    return skin;
}

class SliderTest : public ControlsTest
{
protected:
    // Makes a slider 122 wide and 24 high with id 1516. The skin is set before Create, which then
    // scales the groove to the slider's width.
    CSFQTSliderCtrl* MakeSlider(SLIDER_RESPONSE_MODE mode, bool skinned = true)
    {
        CSFSliderCtrl* facade = CreateSFSliderCtrl(&sink);
        if (skinned) {
            WriteSliderSprite();
            // This local ends with the block, before Create runs, so SetSkin has to take what it
            // needs during the call.
            ImageSliderStyle skin = SliderSkin();
            EXPECT_EQ(facade->SetSkin(&skin), 1);
        }
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 10, 132, 34), Parent(), 1516, mode), 1);
        return dynamic_cast<CSFQTSliderCtrl*>(facade);
    }
    SliderSink sink{log};
};

TEST_F(SliderTest, SkinCutsPiecesOnePixelLarger)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    ASSERT_NE(slider->GetSliderPixmap(2), nullptr);
    // 23 + 1 by 11 + 1.
    EXPECT_EQ(slider->GetSliderPixmap(2)->size(), QSize(24, 12));
    // The skin describes six pieces, numbered 0 to 5, so 6 yields null.
    EXPECT_EQ(slider->GetSliderPixmap(6), nullptr);
    EXPECT_EQ(slider->GetSliderPixmap(0)->width(), 122);  // scaled to the slider's width at Create
    // Twice as wide as its piece (123 x 6): the groove keeps its shape.
    slider->MoveWindow(10, 10, 246, 24);
    // 246 is twice 123, so the height doubles from 6 to 12.
    EXPECT_EQ(slider->GetSliderPixmap(0)->size(), QSize(246, 12));
    EXPECT_EQ(slider->GetSliderPixmap(1)->size(), QSize(246, 12));
}

TEST_F(SliderTest, PointerMapsToValues)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    EXPECT_EQ(slider->ValueFromPointer(5), 0);
    // 61 is the middle of the 122 pixels and gives the middle of 0 to 100. The other two show the
    // limits: a point near the left edge gives the minimum, and one beyond the right edge gives
    // the maximum.
    EXPECT_EQ(slider->ValueFromPointer(61), 50);
    EXPECT_EQ(slider->ValueFromPointer(200), 100);
}

TEST_F(SliderTest, LiveModeReportsChangesWhilePressingAndDragging)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(61, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    QMouseEvent same(QEvent::MouseMove, QPointF(201, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &same);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(200, 5));
    // The press gives 50 and the first move 100. The move to 201 still means 100, so it is not
    // reported again, and neither is the release.
    EXPECT_EQ(log, (EventLog{"1516=50", "1516=100"}));
    EXPECT_EQ(slider->GetPos(), 100);
}

TEST_F(SliderTest, ReleaseModeReportsOnceOnRelease)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_RELEASE);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(61, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    EXPECT_TRUE(log.empty());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(12, 5));
    // Only the value at the release counts; the 50 passed through at the press never shows up.
    EXPECT_EQ(log, (EventLog{"1516=0"}));
}

TEST_F(SliderTest, SetPosArrowsAndOtherButtonsStayQuietWheelReports)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    // Setting the position from code does not report, or the log would not be empty below.
    slider->SetPos(100);
    slider->SetRange(0, 100, 1);
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::mouseClick(slider, Qt::RightButton, {}, QPoint(10, 5));
    // Neither the arrow key nor a right click near the left end has moved the handle from 100.
    EXPECT_EQ(slider->GetPos(), 100);
    EXPECT_TRUE(log.empty());
    QWheelEvent wheel(QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider, &wheel);
    // The value is already at the maximum and stays there, yet the wheel reports it. Pointer moves
    // differ: they report only a changed value.
    EXPECT_EQ(log, (EventLog{"1516=100"}));
}

// One range and value with the label text expected for it.
struct LabelCase {
    int min, max, value;
    const char* text;
};

// Adds the parameter to the existing slider fixture; WithParamInterface is used because SliderTest
// already brings in the test base class.
class SliderLabelTest : public SliderTest, public ::testing::WithParamInterface<LabelCase>
{
};

TEST_P(SliderLabelTest, PercentageCountsFromTheMinimum)
{
    const LabelCase& c = GetParam();
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE, false);
    slider->SetRange(c.min, c.max, 1);
    slider->SetPos(c.value);
    EXPECT_EQ(slider->ValueLabel()->text(), QString::fromLatin1(c.text));
}

// The share is (value - min) / (max - min): 150 in 100 to 200 is 50 / 100, hence 50%. Fractions
// are cut, not rounded, so 2 of 3 gives 66%. An empty range such as 7 to 7 shows 0% instead of
// dividing by zero.
INSTANTIATE_TEST_SUITE_P(Ranges, SliderLabelTest,
                         ::testing::Values(LabelCase{0, 200, 50, "25%"}, LabelCase{100, 200, 150, "50%"},
                                           LabelCase{0, 100, 100, "100%"}, LabelCase{-50, 50, 0, "50%"},
                                           LabelCase{7, 7, 7, "0%"}, LabelCase{0, 3, 2, "66%"}));

TEST_F(SliderTest, LabelModeShowsPlainValue)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE, false);
    slider->SetTooltipEnable(1, 1);
    // Asks whether the label would show if the page did, so the answer does not depend on the page
    // itself being on screen.
    EXPECT_TRUE(slider->ValueLabel()->isVisibleTo(page.get()));
    slider->SetPos(42);
    EXPECT_EQ(slider->ValueLabel()->text(), QStringLiteral("42"));
    // The slider's last pixel is 10 + 122 - 1 = 131, and a gap of 10 puts the label at 141, level
    // with the slider's top.
    EXPECT_EQ(slider->ValueLabel()->pos(), QPoint(10 + 122 - 1 + 10, 10));

    // A hidden slider's number waits for the slider, and shows beside it where it is put.
    slider->ShowWindow(0);
    slider->SetTooltipEnable(1, 1);
    // Enabling the number again while the slider is hidden must not bring it up alone.
    EXPECT_FALSE(slider->ValueLabel()->isVisibleTo(page.get()));
    slider->MoveWindow(40, 50, 100, 24);
    slider->ShowWindow(1);
    EXPECT_TRUE(slider->ValueLabel()->isVisibleTo(page.get()));
    // Moved while hidden, the label still ends up beside the new place: 40 + 100 - 1 + 10 = 149.
    EXPECT_EQ(slider->ValueLabel()->pos(), QPoint(40 + 100 - 1 + 10, 50));
}

TEST_F(SliderTest, EmptyRangeAndNarrowSliderDoNotDivideByZero)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    slider->SetRange(5, 5, 1);
    // With minimum and maximum equal there is only one value to return, wherever the pointer is.
    EXPECT_EQ(slider->ValueFromPointer(50), 5);
    slider->grab();
    slider->SetRange(0, 100, 1);
    slider->MoveWindow(0, 0, 20, 24);  // narrower than the handle picture
    // The handle is 24 wide and the slider 20, so there is no way to travel and the minimum is
    // returned.
    EXPECT_EQ(slider->ValueFromPointer(10), 0);
}

TEST_F(SliderTest, StylePaintsHandleByState)
{
    CSFQTSliderCtrl* slider = MakeSlider(SLIDER_RESPONSE_LIVE);
    slider->SetPos(50);
    // Paints only the handle through the slider's style, with the state given in the option, so no
    // real pointer has to hover or press. Returns a pixel taken from the handle.
    auto handleColour = [&](QStyle::State state) {
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.subControls = QStyle::SC_SliderHandle;
        opt.orientation = Qt::Horizontal;
        opt.minimum = 0;
        opt.maximum = 100;
        opt.sliderValue = 50;
        opt.sliderPosition = 50;
        opt.state = state;
        QImage canvas(slider->size(), QImage::Format_ARGB32);
        // White is none of the handle colours, so a handle that was not drawn fails every
        // comparison.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        slider->style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, slider);
        // The painter has to finish before the image it draws on is read.
        painter.end();
        const QPoint c = slider->GetHandleCenter(50);
        return canvas.pixelColor(c.x(), c.y() + 5);
    };
    EXPECT_EQ(handleColour(QStyle::State_Enabled), QColor(Qt::green));
    EXPECT_EQ(handleColour(QStyle::State_Enabled | QStyle::State_MouseOver), QColor(Qt::yellow));
    // Pressed wins over hovered when both states are set.
    EXPECT_EQ(handleColour(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken), QColor(Qt::blue));
    // Disabled is not a flag of its own here, but the lack of State_Enabled.
    EXPECT_EQ(handleColour(QStyle::State_None), QColor(Qt::black));
    // Tells Qt that a left click sets the handle to the clicked place rather than moving it by a
    // page.
    EXPECT_EQ(slider->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    EXPECT_EQ(slider->style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, slider), 6);
}

// Adds nothing to the common fixture; it only gives these tests a suite name of their own.
class ProgressTest : public ControlsTest
{
};

TEST_F(ProgressTest, UpgradeLookShowsLabelsAndPercent)
{
    CSFProgressCtrl* facade = CreateSFProgressCtrl(nullptr);
    auto* bar = dynamic_cast<CSFQTProgressCtrl*>(facade);
    EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 10, 210, 26), Parent(), 88, u"Upgrading"), 1);
    EXPECT_EQ(bar->GetCtrlID(), 88);
    ASSERT_NE(bar->PercentLabel(), nullptr);
    // Although the bar is created with WS_VISIBLE, its percent label stays hidden until
    // ShowWindow(1).
    EXPECT_FALSE(bar->PercentLabel()->isVisible());
    ImageProgressCtrlStyle skin;
    // The test writes no picture of this name. With this value the bar hides its own text and
    // shows the two labels instead.
    skin.progressBackImage = u"upgrade";
    EXPECT_EQ(facade->SetSkin(&skin), 1);
    facade->ShowWindow(1);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_TRUE(bar->PercentLabel()->isVisible());
    EXPECT_TRUE(bar->StatusLabel()->isVisible());
    facade->SetPos(40);
    EXPECT_EQ(bar->PercentLabel()->text(), QStringLiteral("40%"));
    EXPECT_EQ(facade->GetPos(), 40);
    EXPECT_EQ(facade->SetStep(5), 0);
    EXPECT_EQ(facade->StepIt(), 0);
    // Stepping has no effect: both calls return 0 and the position stays at 40.
    EXPECT_EQ(facade->GetPos(), 40);
    facade->SetUpgadingText(u"Rebooting");
    EXPECT_EQ(bar->StatusLabel()->text(), QStringLiteral("Rebooting"));
    facade->ShowWindow(0);
    // The labels are hidden together with the bar.
    EXPECT_FALSE(bar->PercentLabel()->isVisible());
    // A null skin is refused with 0, where an accepted one returned 1.
    EXPECT_EQ(facade->SetSkin(nullptr), 0);
}

TEST_F(ProgressTest, PlainSkinUsesResourcePictures)
{
    WriteTestPicture("progress_bg.png", 4, 6, Qt::lightGray);
    WriteTestPicture("progress_active.png", 4, 6, Qt::blue);
    CSFProgressCtrl* facade = CreateSFProgressCtrl(nullptr);
    facade->Create(WS_VISIBLE, RectLTRB(0, 0, 480, 6), Parent(), 1, u"");
    ImageProgressCtrlStyle skin;
    skin.progressChunkImage = u"progress_active.png";
    skin.progressBackImage = u"progress_bg.png";
    facade->SetSkin(&skin);
    const QString sheet = dynamic_cast<QWidget*>(facade)->styleSheet();
    // The skin holds bare file names; the style sheet must carry them with the resource path in
    // front.
    EXPECT_TRUE(sheet.contains(GetSFResourcePath() + "progress_bg.png"));
    EXPECT_TRUE(sheet.contains(GetSFResourcePath() + "progress_active.png"));
    // The bar takes its labels with it.
    QPointer<QWidget> label = dynamic_cast<CSFQTProgressCtrl*>(facade)->PercentLabel();
    // The facade pointer is dead from here on. The QPointer taken before turns null by itself when
    // its label is destroyed, which is what is checked next.
    delete dynamic_cast<QWidget*>(facade);
    EXPECT_TRUE(label.isNull());
}

// A bar made on a shown page paints only with the page's next paint, not at once
// where it was made; once on screen, a new position paints at once.
TEST_F(ProgressTest, PaintsAtOnceOnlyOnceItIsOnScreen)
{
    CSFProgressCtrl* facade = CreateSFProgressCtrl(nullptr);
    auto* bar = dynamic_cast<CSFQTProgressCtrl*>(facade);
    ASSERT_EQ(facade->Create(WS_VISIBLE, RectLTRB(0, 0, 480, 6), Parent(), 3, u""), 1);
    // Made later, it lies over the left 120 pixels of the bar, so a bar painting too early would
    // make it paint too. As a local it is destroyed before the page, and Qt then takes it off its
    // parent.
    QWidget above(page.get()); // a control made after it, on the same spot
    above.setGeometry(0, 0, 120, 26);
    above.show();
    PaintCounter barPaints, abovePaints;
    bar->installEventFilter(&barPaints);
    above.installEventFilter(&abovePaints);
    facade->SetRange(0, 200);
    facade->SetTextVisible(0);
    facade->SetPos(0);
    facade->SetPos(30);
    // Range, text and two positions have been set, but nothing may paint until the event loop
    // runs.
    EXPECT_EQ(barPaints.paints, 0);
    EXPECT_EQ(abovePaints.paints, 0);
    ProcessEvents();
    EXPECT_GE(barPaints.paints, 1);
    EXPECT_EQ(facade->GetPos(), 30);
    // Start values outside the range, so the check below shows that GetRange wrote both.
    int min = -1, max = -1;
    facade->GetRange(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 200);
    EXPECT_FALSE(bar->isTextVisible());

    // Counting starts afresh, so the paints from the event loop do not hide a missing one.
    barPaints.paints = 0;
    facade->SetPos(120);
    EXPECT_GE(barPaints.paints, 1); // without the event loop
    EXPECT_EQ(facade->GetPos(), 120);
    // Painting at once must not leave the bar with its updates switched off.
    EXPECT_TRUE(bar->updatesEnabled());
}

class RangeSliderTest : public ControlsTest
{
protected:
    // The default width of 391 is what the handle positions and drag distances in these tests are
    // worked out from.
    CSFQTRangeSliderCtrl* MakeRange(int width = 391)
    {
        CSFRangeSliderCtrl* facade = CreateSFRangeSliderCtrl(nullptr);
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(0, 0, width, 40), Parent(), 1516, SLIDER_RESPONSE_LIVE), 1);
        return dynamic_cast<CSFQTRangeSliderCtrl*>(facade);
    }
    // Performs a whole drag. The move is built by hand so that it carries the held left button and
    // keeps fractions, while press and release are rounded to whole pixels.
    void Drag(QWidget* w, QPointF from, QPointF to)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, from.toPoint());
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to.toPoint());
    }
};

TEST_F(RangeSliderTest, HandlesSitAtTheTrackEnds)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    EXPECT_EQ(range->LowerHandleRect().left(), 8);
    // A handle is 8 wide, as its left edge is at 8 and its centre at 12 for value 0. The lower
    // handle can travel 359 pixels, and the upper one sits a handle's width further on: 8 + 359 +
    // 8 = 375. It ends at 383, 8 short of the right edge.
    EXPECT_EQ(range->UpperHandleRect().left(), 375);
    EXPECT_EQ(range->GetLowerValue(), 0);
    EXPECT_EQ(range->GetUpperValue(), 360);
}

TEST_F(RangeSliderTest, DraggingStopsAtTheOtherHandle)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    range->SetUpperValue(180);
    const QRectF lower = range->LowerHandleRect();
    Drag(range, lower.center(), QPointF(390, lower.center().y()));
    // The pointer went on to 390, but the lower value stops at the upper one's 180. The second
    // half drags the upper handle down to the lower one's 90 in the same way.
    EXPECT_EQ(range->GetLowerValue(), 180);

    range->SetLowerValue(90);
    const QRectF upper = range->UpperHandleRect();
    Drag(range, upper.center(), QPointF(1, upper.center().y()));
    EXPECT_EQ(range->GetUpperValue(), 90);
}

// Pointer moves during a drag still decide which handle is hovered.
TEST_F(RangeSliderTest, HoverFlagsFollowThePointerWhileDragging)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    // Moves the upper handle away from the right end, so there is room on both sides of it.
    range->SetUpperValue(240);
    const QPointF lower = range->LowerHandleRect().center();
    const QPointF upper = range->UpperHandleRect().center();
    QTest::mousePress(range, Qt::LeftButton, {}, lower.toPoint());
    EXPECT_TRUE(range->LowerHovered());
    EXPECT_FALSE(range->UpperHovered());
    auto moveTo = [&](QPointF to) {
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(range, &move);
    };
    // Onto the upper handle: the lower one follows up to it.
    moveTo(upper);
    // The dragged handle stops beside the upper one, so the pointer is over the upper handle
    // alone, although the lower one is still being dragged.
    EXPECT_FALSE(range->LowerHovered());
    EXPECT_TRUE(range->UpperHovered());
    // Onto the dragged handle where it now is.
    moveTo(range->LowerHandleRect().center());
    EXPECT_TRUE(range->LowerHovered());
    // Far left: the dragged handle follows the pointer there, the upper one
    // is no longer under it.
    moveTo(QPointF(60, upper.y()));
    EXPECT_TRUE(range->LowerHovered());
    EXPECT_FALSE(range->UpperHovered());
    QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(60, int(upper.y())));
    // Releasing clears the flag, even though the handle was just dragged to this very place.
    EXPECT_FALSE(range->LowerHovered());
}

TEST_F(RangeSliderTest, DragSetsValueFromPosition)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    const QRectF lower = range->LowerHandleRect();
    // Handle centre for value v lies at L * v / span + 12.
    Drag(range, lower.center(), QPointF(lower.center().x() + 359.0 / 4, lower.center().y()));
    // A quarter of the 359 pixels is 89.75, and a quarter of the 360 values is 90. The tolerance
    // of 1 covers the rounding to whole pixels.
    EXPECT_NEAR(range->GetLowerValue(), 90, 1);
}

TEST_F(RangeSliderTest, ValuesClampAndTimeTexts)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    range->SetLowerValue(400);
    // 400 is cut to the maximum of 360.
    EXPECT_EQ(range->GetLowerValue(), 360);
    range->SetUpperValue(100);
    range->SetLowerValue(300);
    EXPECT_EQ(range->GetLowerValue(), 300);
    // The 360 values span a day, so each stands for 4 minutes: 1 gives 00:04, and 90 gives 360
    // minutes, or 06:00.
    EXPECT_EQ(CSFQTRangeSliderCtrl::TimeText(360), QStringLiteral("24:00"));
    EXPECT_EQ(CSFQTRangeSliderCtrl::TimeText(1), QStringLiteral("00:04"));
    EXPECT_EQ(CSFQTRangeSliderCtrl::TimeText(90), QStringLiteral("06:00"));
    range->OnSetMinimum(500);
    // A minimum above the maximum does not leave the range upside down: 500 becomes the maximum
    // and the former 360 the minimum.
    EXPECT_EQ(range->Minimum(), 360);
    EXPECT_EQ(range->Maximum(), 500);
}

TEST_F(RangeSliderTest, DisablingRepaintsSelectionPale)
{
    CSFQTRangeSliderCtrl* range = MakeRange();
    range->EnableWindow(0);
    // The pale colour lasts only while the control is disabled; enabling it brings the strong one
    // back.
    EXPECT_EQ(range->SelectionColour(), QColor(186, 213, 229));
    range->EnableWindow(1);
    EXPECT_EQ(range->SelectionColour(), QColor(8, 97, 155));
}

TEST_F(RangeSliderTest, EmptyRangeAndTinyWidgetAreSafe)
{
    // The margins and two handles need 32 pixels, so at 20 the handles have no way to travel.
    CSFQTRangeSliderCtrl* range = MakeRange(20);
    // Minimum and maximum are now both 0, so the span of values is empty as well.
    range->OnSetMaximum(0);
    EXPECT_EQ(range->Maximum(), 0);
    range->grab();
    const QRectF lower = range->LowerHandleRect();
    Drag(range, lower.center(), QPointF(15, lower.center().y()));
    // Neither the missing travel nor the empty span may produce another value than 0. The widget
    // is painted before and after the drag to cover both states.
    EXPECT_EQ(range->GetLowerValue(), 0);
    range->grab();
}

}  // namespace
