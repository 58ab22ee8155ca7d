// Play progress panel: the time-line model (times, x offsets and percentages
// across zoom levels, rows, days, positions, cut marks) and the panel widget
// (skin, zoom buttons, mouse reports to the sink, painting).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "support/VideoTestSupport.h"
#include "widgets/PlayProgressModel.h"
#include "widgets/SFPlayControlPanel.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTPlayProgressPanel.h"
#include "widgets/SFQTSliderCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTPlayTimeLine.h"

namespace {
// Calendar values are local: the tests read them in UTC.
const bool kUtc = (setenv("TZ", "UTC", 1), tzset(), true);

// The value is midnight, so kDay + n is second n of that day: kDay + 43200 is noon. The day model
// depends on this, since it cuts times into calendar days by local time.
const int kDay = 1710028800;  // 2024-03-10 00:00:00 UTC

PlayChannelInfo Channel(int id, std::initializer_list<PlayRecordSegment> records)
{
    PlayChannelInfo info;
    info.channelId = id;
    // The last decimal digit alone goes into the name, so ids 3 and 13 would both read "Channel
    // 3". Ids must not be negative, or the remainder would land below the character '0'.
    info.name = u"Channel " + std::u16string(1, char16_t(u'0' + id % 10));
    info.records = records;
    return info;
}

// The model works on a table it holds by reference, so the table is declared first and outlives
// it. The destructor body runs before either member is destroyed and frees the channel objects
// still listed there.
struct ModelFixture : public ::testing::Test {
    std::map<int32_t, PlayChannelInfo*> table;
    PlayProgressModel model{table};

    ~ModelFixture() override
    {
        for (auto& entry : table) delete entry.second;
    }
    // Gives the model a 100 pixel label column and a bar to its right. Both rectangles must be set
    // before OnBarResize, which brings the day width in line with the bar. The x values passed to
    // the model count from the bar's left edge, not the panel's.
    void Skin(int barWidth)
    {
        model.labelRect = QRect(0, 20, 100, 80);
        model.barRect = QRect(100, 20, barWidth, 80);
        model.OnBarResize(0, 0);
    }
};

// One zoom request and one point to look up afterwards. The anchor is the bar x whose time should
// stay in place while the scale changes.
struct ZoomCase {
    int zoom;
    int anchor;
    int x;
    int time;  // seconds of day under x after zooming from 1 at the anchor
};
}  // namespace

class TimeLineZoomTest : public ModelFixture, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(TimeLineZoomTest, TimesAndOffsetsMapBothWays)
{
    ASSERT_TRUE(kUtc);
    const ZoomCase c = GetParam();
    Skin(864);
    model.ZoomAt(c.zoom, c.anchor);
    // The width is checked against the zoom the model kept, not the one requested, because the
    // table also asks for 0 and 150.
    EXPECT_EQ(model.dayWidth, model.dayZoom * 864);
    // No channel is added, so TimeAtX answers in bare seconds of the day, while XAtTime below is
    // given a full time including the date.
    EXPECT_EQ(model.TimeAtX(c.x), c.time);
    // Back: the time's offset in the whole view, less the scroll, is x again.
    EXPECT_NEAR(model.XAtTime(kDay + c.time) - model.dayScroll, c.x, 1);
    // A day has 86400 seconds, so dividing by 864 gives the percentage directly: 43200 / 864 = 50.
    EXPECT_NEAR(model.PercentAtX(c.x), c.time / 864.0, 0.01);
}

// At zoom 1 a pixel is 86400 / 864 = 100 seconds. Zoom 2 halves that to 50; noon then lies at 864
// in the whole view, and keeping it under anchor 432 needs a scroll of 432, so x 0 shows 432 * 50
// = 21600. At zoom 100 a pixel is one second and the scroll is 43200 - 432 = 42768.
INSTANTIATE_TEST_SUITE_P(Levels, TimeLineZoomTest,
                         ::testing::Values(ZoomCase{1, 432, 0, 0}, ZoomCase{1, 432, 432, 43200},
                                           ZoomCase{1, 432, 863, 86300}, ZoomCase{2, 432, 0, 21600},
                                           ZoomCase{2, 432, 432, 43200}, ZoomCase{10, 432, 432, 43200},
                                           ZoomCase{10, 0, 864, 8640}, ZoomCase{100, 0, 864, 864},
                                           ZoomCase{100, 432, 0, 42768}, ZoomCase{100, 432, 432, 43200},
                                           ZoomCase{150, 432, 432, 43200}, ZoomCase{0, 432, 432, 43200}));

TEST_F(ModelFixture, RecordModeMapsOverTheRecordHoldingThePosition)
{
    Skin(864);
    model.AddChannel(Channel(3, {{1, 1000, 2000, 2}, {2, 3000, 5000, 4}}));
    model.SetRecordMode(3, true);
    ASSERT_TRUE(model.SetPosition(3, 1500));
    // Position 1500 selects the first record, 1000 to 2000, and the whole bar then stands for its
    // 1000 seconds. The middle pixel is therefore 1000 + 500.
    EXPECT_EQ(model.TimeAtX(432), 1500);
    EXPECT_EQ(model.XAtTime(3000), 432);
    EXPECT_FLOAT_EQ(model.PercentAtX(216), 25.0f);
    int record = 0;
    float inside = 0;
    // Percentages run over the recordings joined without their gap: 1000 + 2000 = 3000 seconds.
    // Half of that is 1500, which is 500 seconds into the second record, or 25 percent of its
    // 2000.
    ASSERT_TRUE(model.FindRecordAtPercent(3, 50.0f, record, inside));
    EXPECT_EQ(record, 2);
    EXPECT_FLOAT_EQ(inside, 25.0f);
    // The end of the last record belongs to no record, so 100 percent fails and also overwrites
    // the id with -1.
    EXPECT_FALSE(model.FindRecordAtPercent(3, 100.0f, record, inside));
    EXPECT_EQ(record, -1);
    model.SetRecordMode(7, true);  // not in the table
    EXPECT_EQ(model.TimeAtX(10), -1);
    EXPECT_EQ(model.XAtTime(10), -1);
    EXPECT_FLOAT_EQ(model.PercentAtX(10), -1.0f);
}

TEST_F(ModelFixture, NothingDividesByAWidthBeforeTheSkin)
{
    // The second record starts and ends at second 864, which is exactly 1 percent of the day. The
    // lookup at the end of the test relies on that.
    model.AddChannel(Channel(1, {{1, kDay + 100, kDay + 200, 2}, {2, kDay + 864, kDay + 864, 2}}));
    EXPECT_EQ(model.TimeAtX(50), 0);
    EXPECT_FLOAT_EQ(model.PercentAtX(50), 0.0f);
    // Zooming about an anchor needs the bar width to work out the scroll. With no width yet the
    // scroll has to stay at 0.
    model.ZoomAt(10, 5);
    model.ZoomInStep(5);
    model.ZoomOutStep(5);
    EXPECT_EQ(model.dayScroll, 0);
    model.SetRecordMode(1, true);
    EXPECT_EQ(model.TimeAtX(50), 0);
    model.SetRecordMode(1, false);
    // A recording without length still reports where it is.
    int record = 0;
    // Starts at -1 so that the expected 0 proves the lookup wrote it, rather than dividing by the
    // record's zero length.
    float inside = -1;
    ASSERT_TRUE(model.FindRecordAtPercent(1, 1.0f, record, inside));
    EXPECT_EQ(record, 2);
    EXPECT_FLOAT_EQ(inside, 0.0f);
}

TEST_F(ModelFixture, WheelStepsSkipAboveHalfTheMaximum)
{
    Skin(864);
    // Each pair is the zoom before and after one step in. Steps are 1 below 50 and 2 from 50 on,
    // and the result stops at 100, so 99 gives 100 and not 101.
    const int steps[][2] = {{1, 2}, {49, 50}, {50, 52}, {99, 100}, {100, 100}};
    for (const auto& s : steps) {
        model.ZoomAt(s[0], 0);
        model.ZoomInStep(0);
        EXPECT_EQ(model.dayZoom, s[1]) << s[0];
    }
    // Stepping out mirrors stepping in: 52 returns to 50 in one step, and 1 is the floor.
    model.ZoomAt(52, 0);
    model.ZoomOutStep(0);
    EXPECT_EQ(model.dayZoom, 50);
    model.ZoomAt(1, 0);
    model.ZoomOutStep(0);
    EXPECT_EQ(model.dayZoom, 1);
}

TEST_F(ModelFixture, RowsFollowTheTableOrder)
{
    for (int id : {5, 2, 9}) model.AddChannel(Channel(id, {{1, kDay, kDay + 60, 2}}));
    // The table is sorted by id, so channels added as 5, 2, 9 show as 2, 5, 9. There are four
    // visible rows, and an unused one holds -1. The highlight stays on 5, the first channel added,
    // even though it is not in the top row.
    EXPECT_EQ(std::vector<int>(model.rows, model.rows + 4), std::vector<int>({2, 5, 9, -1}));
    EXPECT_EQ(model.highlight, 5);
    for (int id : {11, 12, 13}) model.AddChannel(Channel(id, {{1, kDay, kDay + 60, 2}}));
    // Six channels in four rows leave two rows to scroll, so the third step has no effect.
    for (int i = 0; i < 3; ++i) model.ScrollRows(1);
    EXPECT_EQ(model.firstRow, 2);
    model.firstRow = 0;
    model.ScrollRows(-1);
    EXPECT_EQ(model.firstRow, 0);
    // Channel 13 is sixth in the table and out of view while firstRow is 0. Highlighting it has to
    // scroll just far enough to put it in the last row.
    model.SetHighlightChannel(13);
    EXPECT_EQ(model.rows[3], 13);
    model.RemoveAllChannels();
    // An empty table is marked by -1 here, so firstRow cannot be used as an index without a check.
    EXPECT_EQ(model.firstRow, -1);
    EXPECT_EQ(model.syncPosition, 0);
    EXPECT_EQ(std::vector<int>(model.rows, model.rows + 4), std::vector<int>({-1, -1, -1, -1}));
    EXPECT_EQ(model.highlight, -1);
}

TEST_F(ModelFixture, RecordsAreIndexedByTheDaysTheyTouch)
{
    const int jan31 = 1706659200;  // 2024-01-31 00:00 UTC
    // The first record runs from 23:00 to 01:00 and so belongs to two days, across a month end.
    // The second, 01:00 to 02:00, is listed later but starts earlier. January 31 therefore holds
    // two records and February 1 holds one.
    model.AddChannel(Channel(1, {{1, jan31 + 23 * 3600, jan31 + 25 * 3600, 2}, {2, jan31 + 3600, jan31 + 7200, 2}}));
    const ChannelDayIndex& index = model.dayIndexes.at(1);
    ASSERT_EQ(index.days.size(), 2u);
    EXPECT_EQ(index.days.begin()->first, (PlayDate{2024, 1, 31}));
    EXPECT_EQ(index.days.begin()->second.size(), 2u);
    EXPECT_EQ(std::next(index.days.begin())->first, (PlayDate{2024, 2, 1}));
    EXPECT_EQ(std::next(index.days.begin())->second.size(), 1u);
    EXPECT_TRUE(model.hasNextDay);
    EXPECT_FALSE(model.hasPreviousDay);
    // The common step moves the channel's own current day too, and the two availability flags swap
    // because there are just two days. dayIndex counts from 0, so 1 is the second day.
    model.CommonNextDay();
    EXPECT_EQ(model.CurrentDay(1), (PlayDate{2024, 2, 1}));
    EXPECT_FALSE(model.HasNextDay(1));
    EXPECT_FALSE(model.hasNextDay);
    EXPECT_TRUE(model.hasPreviousDay);
    EXPECT_EQ(model.dayIndex, 1);
    EXPECT_EQ(model.DayAtDayIndex(1), (PlayDate{2024, 2, 1}));
    model.CommonPreviousDay();
    EXPECT_EQ(model.CurrentDay(1), (PlayDate{2024, 1, 31}));
}

TEST_F(ModelFixture, PositionsStayNearTheRecords)
{
    model.AddChannel(Channel(1, {{1, kDay + 1000, kDay + 2000, 2}}));
    EXPECT_EQ(model.GetPosition(1), kDay + 1000);
    // A position may miss the record by up to 10 seconds on either side: 990 and 2010 pass, 989
    // and 2011 do not. A refused call reports false.
    EXPECT_TRUE(model.SetPosition(1, kDay + 990));
    EXPECT_FALSE(model.SetPosition(1, kDay + 989));
    EXPECT_TRUE(model.SetPosition(1, kDay + 2010));
    EXPECT_FALSE(model.SetPosition(1, kDay + 2011));
    EXPECT_FALSE(model.SetPosition(4, kDay));
    // Channel -1 has no records to be checked against, so a value as far off as 77 is taken,
    // whereas the unknown channel 4 is refused.
    EXPECT_TRUE(model.SetPosition(-1, 77));
    EXPECT_EQ(model.GetPosition(-1), 77);
    // Offsets count from the record's start, 1000 + 500 = 1500. They get no 10 second allowance:
    // 1001 is refused although the time 2001 would pass in SetPosition.
    EXPECT_TRUE(model.SetPositionOffset(1, 500));
    EXPECT_EQ(model.GetPosition(1), kDay + 1500);
    EXPECT_FALSE(model.SetPositionOffset(1, -1));
    EXPECT_FALSE(model.SetPositionOffset(1, 1001));
}

TEST_F(ModelFixture, CutMarksTakeWholeTimesInCutMode)
{
    // Mark 0 is the left one and 1 the right. Outside cut mode even a valid mark is refused, so
    // the mode has to be switched on first.
    EXPECT_FALSE(model.SetCutPosition(0, 100));
    model.cutMode = true;
    EXPECT_FALSE(model.SetCutPosition(2, 100));
    // The fraction is cut off, not rounded: 100.9 becomes 100.
    EXPECT_TRUE(model.SetCutPosition(0, 100.9));
    EXPECT_TRUE(model.SetCutPosition(1, 250));
    EXPECT_EQ(model.cutLeft, 100);
    EXPECT_EQ(model.cutRight, 250);
}

namespace {
// Turns each callback into one line of text, so a test can compare both the values and the order
// of the reports. Flags and the cut type appear as numbers.
class RecordingProgressSink : public IPlayProgressEvent {
public:
    QStringList events;
    void OnPositionChanged(unsigned int id, int channel, int recordId, int position, VIDEOCUT_TYPE cut, bool move) override
    {
        events << QString("position(%1,%2,%3,%4,%5,%6)").arg(id).arg(channel).arg(recordId).arg(position).arg(cut).arg(move);
    }
    void OnSetHighlight(unsigned int id, int channel) override { events << QString("highlight(%1,%2)").arg(id).arg(channel); }
    // The screen point is left out of the text because it depends on where the window happens to
    // be placed.
    void OnMouseOverChannel(unsigned int id, int channel, POINT, int time) override
    {
        events << QString("over(%1,%2,%3)").arg(id).arg(channel).arg(time);
    }
    void PPP_OnMouseLeave(unsigned int id) override { events << QString("leave(%1)").arg(id); }
};

// Counts pixels whose three channel differences add up to less than 24, which lets slightly
// blended edges count. The area must lie inside the image; QRect's right and bottom are inclusive,
// hence the <= in both loops.
int CountNear(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

// Each text is x, y, width, height. The bar starts at 100 and is 864 wide, which fills the 964
// pixel panel and gives 100 seconds per pixel at zoom 1, as in the model tests.
PlayProgressLayoutStyle LayoutSkin()
{
    PlayProgressLayoutStyle s;
    s.texts[0] = u"100,20,864,80";
    s.texts[1] = u"0,20,100,80";
    s.texts[2] = u"0,0,16,16";
    s.texts[3] = u"948,0,16,16";
    s.texts[4] = u"0,0,964,100";
    s.texts[5] = u"4,0,96,20";
    s.texts[13] = u"800,125,100,20";
    s.texts[26] = u"0,125,20,20";
    s.texts[27] = u"25,125,20,20";
    s.texts[28] = u"910,125,20,20";
    s.texts[29] = u"935,125,20,20";
    return s;
}

struct PanelFixture : public ::testing::Test {
    // Declared before the panel so that it is destroyed after it; the panel reports to this object
    // through a pointer.
    RecordingProgressSink sink;
    std::unique_ptr<CSFQTPlayProgressPanel> panel;

    void SetUp() override
    {
        SetSFResourcePath(QStringLiteral(QUILLON_RESOURCE_DIR "/").toStdU16String().c_str());
        panel.reset(static_cast<CSFQTPlayProgressPanel*>(CreateSFPlayProgressPanel(&sink)));
        RECT rect{0, 0, 964, 150};
        // 77 is the id the panel hands back as the first value of every report.
        panel->Create(0, 0, 0, &rect, nullptr, 77);
        PlayProgressLayoutStyle skin = LayoutSkin();
        panel->SetSkin(&skin, 0);
        panel->ShowWindow(1);
        // Delivers the pending show and resize events, so the layout has settled before a test
        // measures it or sends mouse input.
        QApplication::processEvents();
    }
    QWidget* Line() const { return panel->TimeLine(); }
};
}  // namespace

TEST_F(PanelFixture, SkinPlacesTheBarsAndZoomButtonsZoomTheRightWay)
{
    EXPECT_EQ(panel->Model().visibleWidth, 864);
    EXPECT_EQ(panel->ScrollBar()->geometry(), QRect(100, 100, 864, 21));
    // Growing the panel widens the bar and moves the next-day button along.
    panel->MoveWindow(0, 0, 1064, 150);
    QApplication::processEvents();
    EXPECT_EQ(panel->Model().visibleWidth, 964);
    EXPECT_EQ(panel->Model().nextRect.left(), 1048);
    EXPECT_EQ(panel->ScrollBar()->width(), 964);
    panel->MoveWindow(0, 0, 964, 150);
    QApplication::processEvents();
    EXPECT_EQ(panel->Model().visibleWidth, 864);
    EXPECT_EQ(panel->ZoomSlider()->GetPos(), 1);
    panel->ZoomOutButton()->click();
    EXPECT_EQ(panel->Model().dayZoom, 1);
    panel->ZoomInButton()->click();
    panel->ZoomInButton()->click();
    EXPECT_EQ(panel->Model().dayZoom, 3);
    // The scroll range is the day's width less the part in view: 3 * 864 - 864.
    EXPECT_EQ(panel->ScrollBar()->maximum(), 2 * 864);
    panel->ZoomOutButton()->click();
    EXPECT_EQ(panel->Model().dayZoom, 2);
    panel->SetZoom(500);
    EXPECT_EQ(panel->Model().dayZoom, 100);
    EXPECT_EQ(panel->ZoomSlider()->GetPos(), 100);
}

TEST_F(PanelFixture, PressAndDragReportPositionsToTheSink)
{
    PlayChannelInfo channel = Channel(4, {{9, kDay + 8 * 3600, kDay + 16 * 3600, 2}});
    panel->AddChannel(&channel);
    ASSERT_NE(panel->GetChannel(4), nullptr);
    EXPECT_EQ(panel->GetChannel(5), nullptr);
    // 432 pixels into the bar at 100 seconds each is 43200, noon. The 100 is the label column,
    // because mouse points are relative to the whole time line widget.
    const QPoint noon(100 + 432, 30);
    Press(Line(), noon);
    // The press moves the position at once but reports just the highlight. The position report is
    // expected after the release.
    EXPECT_EQ(sink.events, QStringList({"highlight(77,4)"}));
    EXPECT_EQ(panel->Pressed(), 1);
    EXPECT_EQ(panel->GetPosition(4), kDay + 43200);
    panel->SetPosition(4, kDay + 9 * 3600);  // ignored while the user holds the line
    EXPECT_EQ(panel->GetPosition(4), kDay + 43200);
    Move(Line(), noon + QPoint(36, 0), Qt::LeftButton);
    Release(Line(), noon + QPoint(36, 0));
    // The 36 pixel drag is 3600 seconds, so the report says 13:00 as a full time. In day mode the
    // record id is -1.
    EXPECT_EQ(sink.events.last(), QString("position(77,4,-1,%1,1,0)").arg(kDay + 43200 + 3600));
    EXPECT_EQ(panel->Pressed(), 0);

    sink.events.clear();
    Move(Line(), noon);
    EXPECT_EQ(sink.events, QStringList({"over(77,4,43200)"}));
    QEvent leave(QEvent::Leave);
    // The event goes to the panel itself, not to the time line. sendEvent returns after delivery,
    // so the report is already in the list.
    QApplication::sendEvent(panel.get(), &leave);
    EXPECT_EQ(sink.events.last(), "leave(77)");
}

TEST_F(PanelFixture, RecordModeReportsPercentagesAndRecordIds)
{
    PlayChannelInfo channel = Channel(2, {{5, 1000, 2000, 2}, {6, 3000, 5000, 2}});
    panel->AddChannel(&channel);
    panel->SetRecordMode(2, true);
    Press(Line(), QPoint(100 + 648, 50));
    Release(Line(), QPoint(100 + 648, 50));
    // 648 / 864 is 75 percent of the joined 3000 seconds, or 2250, which falls in record 6. The
    // reported value is the percentage of the whole bar, not the 62.5 percent reached inside that
    // record.
    EXPECT_EQ(sink.events.last(), "position(77,2,6,75,1,0)");
    // The channel's name in the label column, in the time line's text colour, not in the day rows' white.
    const QImage shot = Line()->grab().toImage();
    const QRect label(0, 20, 100, 80);
    EXPECT_GT(CountNear(shot, label, Line()->palette().color(Line()->foregroundRole())), 10);
    EXPECT_EQ(0, CountNear(shot, label, Qt::white));
}

TEST_F(PanelFixture, CutMarksMoveTheNearerMark)
{
    // One record of 864 seconds on an 864 pixel bar makes a pixel equal a second, so bar x values
    // can be read as times.
    PlayChannelInfo channel = Channel(2, {{5, 0, 864, 2}});
    panel->AddChannel(&channel);
    panel->SetRecordMode(2, true);
    panel->SetCutMode(true);
    panel->SetCutPosition(0, 100);
    panel->SetCutPosition(1, 200);
    Press(Line(), QPoint(100 + 150, 50));  // time 150: a tie goes to the right mark
    Release(Line(), QPoint(100 + 150, 50));
    EXPECT_EQ(panel->Model().cutRight, 150);
    EXPECT_EQ(panel->Model().cutLeft, 100);
    // The marks are now at 100 and 150. Time 120 is 20 from the left one and 30 from the right
    // one, so the left one moves.
    Press(Line(), QPoint(100 + 120, 50));
    Release(Line(), QPoint(100 + 120, 50));
    EXPECT_EQ(panel->Model().cutLeft, 120);
}

TEST_F(PanelFixture, ReservedOperationsThrowTheirTexts)
{
    // The reserved calls throw a plain string literal, so a handler for std::exception would not
    // catch it. The text is compared letter by letter, spelling included.
    EXPECT_THROW(panel->Reserved1(0, 0, 0, 0, 0), const char*);
    try {
        panel->Reserved2(0, 0, 0, 0, 0);
    } catch (const char* text) {
        EXPECT_STREQ(text, "umimplemented");
    }
    EXPECT_NO_THROW(panel->Reserved5(0));
    EXPECT_EQ(CreateSFPlayControlPanel(nullptr), nullptr);
}

TEST_F(PanelFixture, PaintsRowsRulerAndRecordings)
{
    PlayChannelInfo a = Channel(1, {{1, kDay + 6 * 3600, kDay + 12 * 3600, 2}, {2, kDay + 14 * 3600, kDay + 15 * 3600, 4}});
    PlayChannelInfo b = Channel(2, {{3, kDay + 20 * 3600, kDay + 26 * 3600, 8}});
    panel->AddChannel(&a);
    panel->AddChannel(&b);
    ImagePlayProgressStyle images;
    images.texts[24] = images.texts[28] = u"play_row_up.png";
    images.texts[25] = u"play_row_up_hover.png";
    images.texts[26] = u"play_row_up_press.png";
    images.texts[29] = images.texts[33] = u"play_row_down.png";
    images.texts[30] = u"play_row_down_hover.png";
    images.texts[31] = u"play_row_down_press.png";
    images.texts[35] = u"play_zoom_in.png";
    images.texts[37] = u"play_zoom_out.png";
    images.texts[45] = u"play_day_prev_off.png";
    images.texts[46] = u"play_day_prev.png";
    images.texts[47] = u"play_day_next_off.png";
    images.texts[48] = u"play_day_next.png";
    images.texts[49] = u"play_overlay.png";
    panel->SetImageSkin(&images);
    EXPECT_TRUE(panel->Model().hasNextDay);  // channel 2 runs into the next day
    const QImage shot = panel->grab().toImage();
    // The next day is available, the previous one is not.
    EXPECT_GT(CountNear(shot, QRect(948, 0, 16, 16), QColor(0xD7, 0xDE, 0xE8)), 3);
    EXPECT_EQ(CountNear(shot, QRect(0, 0, 16, 16), QColor(0xD7, 0xDE, 0xE8)), 0);
    EXPECT_GT(CountNear(shot, QRect(0, 0, 16, 16), QColor(0x5B, 0x66, 0x78)), 3);
    shot.save(QStringLiteral(VIDEO_TEST_OUTPUT_DIR "/play_progress.png"));
    // An hour is 864 / 24 = 36 pixels. The 5 extra pixels keep two of the probes off the hour
    // lines; the third sits at 14:30, in the middle of its recording.
    const int x9 = 100 + 9 * 36 + 5, x145 = 100 + static_cast<int>(14.5 * 36), x22 = 100 + 22 * 36 + 5;
    // The recording is blended over the grey 50 background with alpha 176, leaving 79 of 255 for
    // the grey: 143 + 15 = 158, with 2 allowed for rounding.
    EXPECT_NEAR(QColor(shot.pixel(x9, 30)).green(), 208 * 176 / 255 + 50 * 79 / 255, 2);
    EXPECT_GT(QColor(shot.pixel(x145, 30)).red(), 150);
    EXPECT_GT(QColor(shot.pixel(x22, 50)).red(), 130);
    // Rows are 20 pixels high, so y 70 is in the third row. With two channels that row is empty
    // and shows the bare background.
    EXPECT_EQ(QColor(shot.pixel(x9, 70)), QColor(50, 50, 50));
    // Nothing hangs or divides by zero without a skin.
    std::unique_ptr<CSFPlayProgressPanel> bare(CreateSFPlayProgressPanel(nullptr));
    bare->AddChannel(&a);
    static_cast<CSFQTPlayProgressPanel*>(bare.get())->grab();
}
