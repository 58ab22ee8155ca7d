// Static text, picture label and the zoomable picture viewer.
#include "support/ControlsTestSupport.h"

#include "widgets/SFQTPictureCtrl.h"
#include "widgets/SFQTPictureCtrlEx.h"
#include "widgets/SFQTStatic.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace {

// Exercises the text label, the picture label and the zoomable viewer with real Qt events and
// painted images. Each control is made through its facade, then cast to the Qt class behind it so
// that geometry, style and zoom can be read. Sinks turn callbacks into short strings in a log, and
// tests compare those strings and their order. A log is cleared mid-test where earlier steps may
// have written to it.
struct StaticSink : ISFStaticEvent {
    explicit StaticSink(EventLog& log) : log(log) {}
    void STATIC_OnMouseMove(unsigned int id, unsigned int, POINT p) override
    {
        log.push_back("move " + std::to_string(id) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    EventLog& log;
};

// Cuts coordinates to whole numbers, so 25.6 would be logged as 25. The drag and show entries
// leave out the control id, while pos and wheel carry it.
struct PictureSink : ISFPictureCtrlEvent {
    explicit PictureSink(EventLog& log) : log(log) {}
    void PICTRL_SendPos(unsigned int id, unsigned int, QPointF p) override
    {
        log.push_back("pos " + std::to_string(id) + " " + std::to_string(int(p.x())) + "," + std::to_string(int(p.y())));
    }
    void PICTRL_WheelEvent(unsigned int id, unsigned int, int step, QPointF centre) override
    {
        log.push_back("wheel " + std::to_string(id) + " " + std::to_string(step) + " at " +
                      std::to_string(int(centre.x())) + "," + std::to_string(int(centre.y())));
    }
    void PICTRL_DragEvent(unsigned int id, unsigned int, int dx, int dy) override
    {
        log.push_back("drag " + std::to_string(dx) + "," + std::to_string(dy));
    }
    void PICTRL_SetShowXY(unsigned int id, unsigned int, int x, int y) override
    {
        log.push_back("show " + std::to_string(x) + "," + std::to_string(y));
    }
    // Held by reference, so the log has to outlive the sink.
    EventLog& log;
};

class StaticTest : public ControlsTest
{
protected:
    // Returns the Qt side of the facade, or null if the cast fails. The result of Create is
    // checked with EXPECT because an ASSERT cannot be used in a function that returns a value.
    CSFQTStatic* MakeStatic(const char16_t* text, RECT rect, unsigned int id = 12)
    {
        CSFStatic* facade = CreateSFStatic(&sink);
        EXPECT_EQ(facade->Create(text, WS_VISIBLE, rect, Parent(), id), 1);
        return dynamic_cast<CSFQTStatic*>(facade);
    }
    StaticSink sink{log};
};

TEST_F(StaticTest, FitsToTextButNeverShrinksBelowRect)
{
    CSFQTStatic* roomy = MakeStatic(u"IP", RectLTRB(10, 10, 210, 40));
    // The right and bottom edges are exclusive: 210 - 10 = 200 wide and 40 - 10 = 30 high.
    EXPECT_EQ(roomy->geometry(), QRect(10, 10, 200, 30));
    CSFQTStatic* tight =
        MakeStatic(u"A caption far longer than the little rectangle it was given", RectLTRB(5, 50, 25, 60));
    // Growth goes to the right and down only; the top left corner stays at 5,50. The rectangle was
    // 20 by 10, so these are the floors checked below.
    EXPECT_EQ(tight->geometry().topLeft(), QPoint(5, 50));
    EXPECT_GT(tight->width(), 20);
    EXPECT_GE(tight->height(), 10);
    // Without a text (a strength bar) the rectangle is kept, however low.
    CSFQTStatic* bar = MakeStatic(u"", RectLTRB(567, 297, 627, 305));
    // 627 - 567 = 60 and 305 - 297 = 8, less than a line of text would need.
    EXPECT_EQ(bar->geometry(), QRect(567, 297, 60, 8));
}

TEST_F(StaticTest, WordWrapGrowsInHeightNotWidth)
{
    CSFStatic* facade = CreateSFStatic(nullptr);
    auto* label = dynamic_cast<CSFQTStatic*>(facade);
    // Bit 0x10 turns on word wrap. It is set before Create, so the label already wraps when it is
    // first sized to its text.
    facade->SetTextAlignFlag(0x10);
    facade->Create(u"one two three four five six seven eight nine ten eleven twelve", WS_VISIBLE,
                   RectLTRB(0, 0, 60, 16), Parent(), 1);
    EXPECT_EQ(label->width(), 60);
    EXPECT_GT(label->height(), 16);
}

// A wrap-anywhere label (the template dialogs' questions) fills each line to
// its width and breaks at any character, as Qt's wrap-anywhere lays it out: a
// text of words that each take most of a line needs fewer lines than it does
// broken at words, and each line is the widest run of characters that fits.
TEST_F(StaticTest, WrapAnywhereBreaksAtAnyCharacter)
{
    // The text comes last, after both wrap settings, so that it is laid out with them in place.
    // Create with an empty text keeps the 120 by 10 rectangle to start from.
    auto make = [this](const std::u16string& text, bool anywhere) {
        CSFStatic* facade = CreateSFStatic(nullptr);
        facade->Create(u"", WS_VISIBLE, RectLTRB(0, 0, 120, 10), Parent(), 1);
        facade->SetWordWrap(1);
        facade->SetWrapAnywhere(anywhere ? 1 : 0);
        facade->SetStaticText(text.c_str());
        return dynamic_cast<CSFQTStatic*>(facade);
    };
    // The label draws with its own font: the widget's, at its text size.
    QFont drawing = make(u"", false)->font();
    // Size and weight have to match what the label paints with; otherwise the height and the line
    // breaks worked out below belong to another font.
    drawing.setPixelSize(12);
    drawing.setWeight(50);
    const QFontMetrics metrics(drawing);
    // Five words of about 60 % of the line: at words one a line, anywhere fewer lines.
    std::u16string word;
    // Stops when one more letter would reach 72, which is 60 % of 120. Two such words and a blank
    // do not fit on one line, so breaking at words takes five lines, while five words run together
    // need only three or four.
    while (metrics.horizontalAdvance(QString::fromStdU16String(word + u"m")) < 72)
        word += u"m";
    const std::u16string text = word + u" " + word + u" " + word + u" " + word + u" " + word;
    CSFQTStatic* anywhere = make(text, true);
    CSFQTStatic* atWords = make(text, false);
    EXPECT_EQ(anywhere->width(), 120);
    EXPECT_EQ(atWords->width(), 120);
    EXPECT_LT(anywhere->height(), atWords->height());
    EXPECT_EQ(anywhere->GetWrapAnywher(), 1);
    EXPECT_TRUE(anywhere->GetTextAlignFlag() & Qt::TextWrapAnywhere);
    // The label is laid out as Qt's own wrap-anywhere text is.
    const QRect expected =
        metrics.boundingRect(QRect(0, 0, 120, 10), int(anywhere->GetTextAlignFlag()), QString::fromStdU16String(text));
    // The height of 10 given at Create stays the floor if the text needs less.
    EXPECT_EQ(anywhere->height(), std::max(10, expected.height()));
    // It is drawn so too: the same picture as the lines Qt's wrap-anywhere
    // makes, each given on its own line to a label that breaks nothing.
    QTextLayout layout(QString::fromStdU16String(text), drawing);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // An invalid line marks the end of the text. The width must be set before the next createLine,
    // because the next line starts where this one ends.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(120);
        // A blank left at a break is cut off, since it would otherwise become part of the line
        // handed to the comparison label.
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // With a single line there would be no break to compare, and the picture test below would
    // prove nothing.
    ASSERT_GT(lines.size(), 1);
    CSFQTStatic* given = make(lines.join(QLatin1Char('\n')).toStdU16String(), false);
    // Images of different sizes are never equal, so the comparison label takes the same geometry
    // first.
    given->setGeometry(anywhere->geometry());
    EXPECT_EQ(anywhere->grab().toImage(), given->grab().toImage());
    // The word-wrapped label is taller, so its picture is cropped to the other's size. Without the
    // crop the two would differ by size alone, whatever the text looked like.
    EXPECT_NE(atWords->grab().toImage().copy(anywhere->rect()), anywhere->grab().toImage());

    // A path wider than the line is broken inside: the label keeps its width.
    const std::u16string path = u"template C:\\" + std::u16string(80, u'p') + u".xml, continue?";
    // The run of 80 letters has no blank to break at. Wrapping anywhere splits it and keeps 120,
    // while wrapping at words has to widen the label.
    EXPECT_EQ(make(path, true)->width(), 120);
    EXPECT_GT(make(path, false)->width(), 120);
}

TEST_F(StaticTest, GetStaticTextTerminatesAndReturnsZero)
{
    CSFQTStatic* label = MakeStatic(u"Device list", RectLTRB(0, 0, 100, 20));
    char16_t buffer[7];
    // The size counts the terminator: 7 leaves room for the six characters of "Device", and the
    // rest of the text is dropped. The 0 returned is not a length.
    EXPECT_EQ(label->GetStaticText(buffer, 7), 0);
    EXPECT_EQ(std::u16string(buffer), u"Device");
}

TEST_F(StaticTest, AlignFlagsAndTextSize)
{
    CSFQTStatic* label = MakeStatic(u"x", RectLTRB(0, 0, 100, 20));
    label->SetTextAlignFlag(0x1 | 0x4);
    // 0x1 centres across and 0x4 centres down.
    EXPECT_EQ(label->GetTextAlignFlag(), unsigned(Qt::AlignHCenter | Qt::AlignVCenter));
    label->SetTextAlignFlag(0x2 | 0x10);
    // The new flags replace the old ones, so nothing of the centring remains. 0x2 aligns right,
    // and 0x10 brings TextDontClip along with the word wrap.
    EXPECT_EQ(label->GetTextAlignFlag(), unsigned(Qt::AlignRight | Qt::TextWordWrap | Qt::TextDontClip));
    label->SetTextSize(0);
    // Size 0 is written to the style sheet as given, but the label's own text size falls back to
    // 12.
    EXPECT_EQ(label->TextPixelSize(), 12);
    EXPECT_EQ(label->styleSheet(), QStringLiteral("QLabel {font-size:0px;}"));
    label->SetTextSize(16);
    EXPECT_EQ(label->TextPixelSize(), 16);
}

// A size given ahead ends as SetTextSize alone leaves the label, and the label
// is not styled a second time at SetTextSize.
TEST_F(StaticTest, TextSizeGivenBeforeCreateEndsAsSetTextSizeAlone)
{
    // Event filter that counts style changes. It adds 1 or 0 for each event and returns false, so
    // the label still receives them.
    struct StyleChanges : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::StyleChange;
            return false;
        }
        int count = 0;
    };
    // Builds the same label with or without the size given ahead; top only keeps the two apart on
    // the page.
    auto make = [&](bool ahead, int top, StyleChanges& changes) {
        CSFStatic* facade = CreateSFStatic(nullptr);
        if (ahead)
            SFPresetStaticTextSize(facade, 18);
        facade->Create(u"Receive Timeout(s) long enough", WS_VISIBLE, RectLTRB(10, top, 110, top + 20), Parent(), 7);
        facade->SetTextAlignFlag(0x24);
        auto* label = dynamic_cast<CSFQTStatic*>(facade);
        // Installed after Create and just before SetTextSize, so styling done while the label is
        // made is not counted.
        label->installEventFilter(&changes);
        facade->SetTextSize(18);
        return label;
    };
    StyleChanges aheadChanges, plainChanges;
    CSFQTStatic* ahead = make(true, 10, aheadChanges);
    CSFQTStatic* plain = make(false, 40, plainChanges);
    ProcessEvents();
    // The label already has size 18, so SetTextSize(18) must not style it again. The plain label
    // has to change at least once.
    EXPECT_EQ(aheadChanges.count, 0);
    EXPECT_GE(plainChanges.count, 1);
    EXPECT_EQ(ahead->styleSheet(), QStringLiteral("QLabel {font-size:18px;}"));
    EXPECT_EQ(ahead->styleSheet(), plain->styleSheet());
    EXPECT_EQ(ahead->font(), plain->font());
    EXPECT_EQ(ahead->font().pixelSize(), 18);
    EXPECT_EQ(ahead->TextPixelSize(), 18);
    EXPECT_EQ(ahead->size(), plain->size());
    EXPECT_EQ(ahead->grab().toImage(), plain->grab().toImage());

    // After Create it leaves the label alone.
    SFPresetStaticTextSize(plain, 9);
    // The 9 is ignored because the label has been created; the sheet keeps 18.
    EXPECT_EQ(plain->styleSheet(), QStringLiteral("QLabel {font-size:18px;}"));
}

TEST_F(StaticTest, MoveWindowRectIsExclusive)
{
    CSFQTStatic* label = MakeStatic(u"x", RectLTRB(0, 0, 100, 20));
    RECT r{5, 6, 25, 16};
    label->MoveWindow(&r);
    // 25 - 5 = 20 wide and 16 - 6 = 10 high.
    EXPECT_EQ(label->geometry(), QRect(5, 6, 20, 10));
    RECT g = label->GetGeometry();
    // GetGeometry gives the last pixel inside, 5 + 20 - 1 = 24, where MoveWindow took 25. Handing
    // its result back to MoveWindow would therefore make the label one pixel smaller each way.
    EXPECT_EQ(g.right, 24);
    EXPECT_EQ(g.bottom, 15);
}

TEST_F(StaticTest, MouseMoveReportsInParentCoordinates)
{
    CSFQTStatic* label = MakeStatic(u"hover me", RectLTRB(30, 40, 130, 60), 77);
    QTest::mouseMove(label, QPoint(3, 4));
    ProcessEvents();
    ASSERT_FALSE(log.empty());
    // The label's own corner is added to the pointer: 30 + 3 = 33 and 40 + 4 = 44. Only the last
    // entry is compared, so earlier moves do no harm.
    EXPECT_EQ(log.back(), "move 77 33,44");
}

TEST_F(StaticTest, DisabledTextPaintsGrey)
{
    // Full block characters give wide areas of solid colour, so a pixel of the pure text colour
    // can be found whatever the font.
    CSFQTStatic* label = MakeStatic(u"\u2588\u2588\u2588\u2588", RectLTRB(0, 0, 100, 30));
    // The low byte is red in this colour order, hence the 255,0,0 looked for below.
    label->SetTextColor(0x0000FF);
    label->SetTextSize(28);
    label->SetTextAlignFlag(0x1 | 0x4);
    const QImage enabled = label->grab().toImage();
    label->EnableWindow(0);
    const QImage disabled = label->grab().toImage();
    bool sawRed = false, sawGrey = false;
    // Row 15 is the middle of the label, where the vertical centring puts the text. One matching
    // pixel anywhere along it is enough.
    for (int x = 0; x < enabled.width(); ++x) {
        sawRed |= enabled.pixelColor(x, 15) == QColor(255, 0, 0);
        sawGrey |= disabled.pixelColor(x, 15) == QColor(188, 188, 188);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawGrey);
}

TEST_F(ControlsTest, PictureLabelDrawsImageOrOnlyText)
{
    WriteTestPicture("pic_fill.png", 2, 2, Qt::magenta);
    CSFPictureCtrl* facade = CreateSFPictureCtrl(nullptr);
    auto* picture = dynamic_cast<CSFQTPictureCtrl*>(facade);
    facade->Create(u"", WS_VISIBLE, RectLTRB(0, 0, 40, 40), Parent(), 3);
    EXPECT_TRUE(picture->Image().isNull());
    facade->SetImage(u"pic_fill.png", false);
    // The 2 by 2 picture is stretched over the 40 by 40 label, so its colour reaches the middle.
    EXPECT_EQ(picture->grab().toImage().pixelColor(20, 20), QColor(Qt::magenta));
    facade->SetImage(u"missing.png", false);
    // A file that cannot be loaded clears the picture shown before instead of keeping it.
    EXPECT_TRUE(picture->Image().isNull());
    // The inner cast goes to QWidget first, because with several base classes the address of the
    // QWidget part may differ from that of the whole object.
    EXPECT_EQ(facade->GetHWnd(), static_cast<void*>(static_cast<QWidget*>(picture)));
}

class ViewerTest : public ControlsTest
{
protected:
    // Only the wheel is switched on here; dragging, drawing and full screen are left for each test
    // to enable.
    CSFQTPictureCtrlEx* MakeViewer(bool withImage)
    {
        CSFPictureCtrl* facade = CreateSFPictureCtrlEx(&sink);
        facade->Create(u"", WS_VISIBLE, RectLTRB(0, 0, 100, 80), Parent(), 21);
        facade->SetWheelEnable(1);
        if (withImage) {
            // The picture has the viewer's own size, so at zoom 1 a point in the viewer is the
            // same point in the picture.
            const std::u16string path = WriteTestPicture("viewer.png", 100, 80, Qt::cyan).toStdU16String();
            facade->SetImageWithPath(path.c_str());
        }
        return dynamic_cast<CSFQTPictureCtrlEx*>(facade);
    }
    // Sent directly, so it is handled before the call returns. A delta of 120 is one notch
    // forward, and the default place is the middle of the viewer.
    void Wheel(QWidget* w, int delta, QPoint at = QPoint(50, 40))
    {
        QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }
    PictureSink sink{log};
};

TEST_F(ViewerTest, NothingMovesBeforeAnImage)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(false);
    viewer->SetDragEnable(1);
    viewer->setScaleValue(3, QPointF(1, 1));
    viewer->setShowXY(5, 5);
    Wheel(viewer, 120);
    // Zoom, marker position and wheel are all ignored without a picture, and nothing reaches the
    // sink.
    EXPECT_EQ(viewer->Zoom(), 1.0);
    EXPECT_EQ(viewer->PanOffset(), QPoint(0, 0));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(viewer->isHaveImg());
}

TEST_F(ViewerTest, WheelZoomsWithinOneToTwenty)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(true);
    EXPECT_TRUE(viewer->isHaveImg());
    viewer->move(11, 7); // the wheel's place in the viewer differs from the one on the screen
    // At zoom 1 a notch back has nowhere to go, so it is not reported either.
    Wheel(viewer, -120);
    EXPECT_TRUE(log.empty());
    Wheel(viewer, 120, QPoint(37, 22));
    EXPECT_EQ(viewer->Zoom(), 2.0);
    // Id 21, then the step of 2, which here equals the new zoom, then the place within the viewer.
    EXPECT_EQ(log, (EventLog{"wheel 21 2 at 37,22"}));
    viewer->setScaleValue(20, QPointF(10, 10));
    log.clear();
    Wheel(viewer, 120);
    EXPECT_EQ(viewer->Zoom(), 20.0);
    EXPECT_TRUE(log.empty());
    viewer->grab();  // painting at the deepest zoom must cope
    viewer->setScaleValue(0, QPointF(10, 10));
    // The 0 asked for is raised to the lower limit of 1.
    EXPECT_EQ(viewer->Zoom(), 1.0);
    viewer->grab();
}

TEST_F(ViewerTest, DragPansOnlyWhenZoomedAndReportsTheOffset)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(true);
    viewer->SetDragEnable(1);
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseMove(viewer, QPoint(40, 30));
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(40, 30));
    // At zoom 1 the whole picture is in view, so the same gesture as below reports nothing.
    EXPECT_TRUE(log.empty());
    log.clear();

    Wheel(viewer, 120);
    log.clear();
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(50, 40));
    // Built by hand so that the move states that the left button is held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewer, &move);
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(40, 30));
    ASSERT_EQ(log.size(), 2u);
    // 40 - 50 = -10 and 30 - 40 = -10.
    EXPECT_EQ(log[0], "drag -10,-10");
    // Finding the word at index 0 tests for a prefix; the numbers after it are left open.
    EXPECT_EQ(log[1].rfind("show ", 0), 0u);
    // The drag offset returns to zero once the button is released.
    EXPECT_EQ(viewer->DragOffset(), QPoint(0, 0));
}

TEST_F(ViewerTest, ClickInDrawModeSendsImagePoint)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(true);
    viewer->SetDrawEnable(1);
    QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(log, (EventLog{"pos 21 30,20"}));
    EXPECT_EQ(viewer->DrawnPoint(), QPointF(30, 20));
    // Full screen, the point scales from the screen to the picture (100 x 80).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    viewer->SetFullScreenEnable(1);
    viewer->ShowFullScreen(true);
    log.clear();
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(screen.width() / 4, screen.height() * 3 / 4));
    // A quarter of 100 is 25 and three quarters of 80 is 60. On a screen of 800 by 600 the press
    // lands at 200,450, and 200 * 100 / 800 = 25, 450 * 80 / 600 = 60.
    EXPECT_EQ(log, (EventLog{"pos 21 25,60"}));
    viewer->ShowFullScreen(false);
    viewer->SetDragEnable(1);
    log.clear();
    QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(10, 10));
    // With dragging switched on, a click no longer sends a point, although drawing was enabled
    // earlier.
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewerTest, MarkersAddDeleteAndClear)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(true);
    viewer->addPos(QPointF(1, 2));
    viewer->addPos(QPointF(3, 4));
    // Deleting a point that was never added leaves the other two in place.
    viewer->deletePos(QPointF(9, 9));
    EXPECT_EQ(viewer->Markers().size(), 2);
    viewer->deletePos(QPointF(1, 2));
    EXPECT_EQ(viewer->Markers(), QVector<QPointF>{QPointF(3, 4)});
    viewer->clearPos();
    EXPECT_TRUE(viewer->Markers().isEmpty());
    // After clearing, the current point reads -1,-1.
    EXPECT_EQ(viewer->CurrentPoint(), QPointF(-1, -1));
}

TEST_F(ViewerTest, FullScreenNeedsItsFlag)
{
    CSFQTPictureCtrlEx* viewer = MakeViewer(true);
    QTest::mouseDClick(viewer, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(viewer->IsFullScreenShown());
    viewer->SetFullScreenEnable(1);
    viewer->ShowFullScreen(true);
    EXPECT_TRUE(viewer->IsFullScreenShown());
    QTest::keyClick(viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer->IsFullScreenShown());
    // Escape also restores the rectangle given at Create.
    EXPECT_EQ(viewer->geometry(), QRect(0, 0, 100, 80));
}

}  // namespace
