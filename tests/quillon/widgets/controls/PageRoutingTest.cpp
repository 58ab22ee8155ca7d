// A page written as the program writes them: a view whose controller is the
// sink of its controls and maps their commands. A user action reaches the
// controller through the sink first and then through the message map.
#include "support/ControlsTestSupport.h"

#include "widgets/SFEventBase.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTCheckBox.h"
#include "widgets/SFQTRadioBox.h"
#include "widgets/SFView.h"

#include <QtTest/QTest>

namespace {

// Clicks real controls on a page and checks that the controller hears of each click first as a
// sink callback and then as a mapped command. The controller is the sink of the view and, where a
// test passes it, of the controls. The view has to be created before any control, because the
// controls take their parent from the controller's GetUIWnd. All handlers write to one log, so its
// order shows the route taken.
enum { IDC_APPLY = 1001, IDC_SYNC = 1002, IDC_DHCP = 1003, IDC_UNMAPPED = 1004 };

class CDemoPageEventImp : public ISFViewEvent, public ISFButtonEvent, public ISFCheckBoxEvent, public ISFRadioBoxEvent
{
public:
    explicit CDemoPageEventImp(EventLog& log) : m_log(log) {}

    // Ties a control's id to a handler without arguments. IDC_UNMAPPED has no entry on purpose, so
    // that a test can click a control the map does not know.
    SF_BEGIN_MSG_MAP(CDemoPageEventImp)
        SF_ON_COMMAND(IDC_APPLY, OnApply)
        SF_ON_COMMAND(IDC_SYNC, OnSync)
        SF_ON_COMMAND(IDC_DHCP, OnDhcp)
    SF_END_MSG_MAP()

    void BTN_OnClicked(int id) override { m_log.push_back("sink clicked " + std::to_string(id)); }
    void Check_OnCheckStateChanged(int check, int id, POINT) override
    {
        m_log.push_back("sink check " + std::to_string(check) + " " + std::to_string(id));
    }
    void RADIO_OnClicked(int checked, int id, POINT) override
    {
        m_log.push_back("sink radio " + std::to_string(checked) + " " + std::to_string(id));
    }

    void OnApply() { m_log.push_back("map apply"); }
    void OnSync() { m_log.push_back("map sync"); }
    void OnDhcp() { m_log.push_back("map dhcp"); }

private:
    EventLog& m_log;
};

class PageRoutingTest : public ControlsTest
{
protected:
    // The base class goes first, since Parent() is used right after it. The ASSERT ends the set-up
    // before a null view could be used.
    void SetUp() override
    {
        ControlsTest::SetUp();
        view = CreateSFView(&controller);
        ASSERT_NE(view, nullptr);
        view->Create(nullptr, u"page", WS_VISIBLE, RECT{0, 0, 399, 299}, Parent(), 1);
    }
    CDemoPageEventImp controller{log};
    CSFView* view = nullptr;
};

TEST_F(PageRoutingTest, ButtonClickReachesSinkThenMap)
{
    CSFButton* button = CreateSFButton(&controller);
    button->Create(u"Apply", WS_VISIBLE, RECT{10, 10, 110, 42}, controller.GetUIWnd(), IDC_APPLY);
    QTest::mouseClick(static_cast<CSFQTButton*>(button), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log, (EventLog{"sink clicked 1001", "map apply"}));
}

TEST_F(PageRoutingTest, CheckAndRadioReachSinkThenMap)
{
    CSFCheckBox* check = CreateSFCheckBox(&controller);
    check->Create("", WS_VISIBLE, RECT{10, 50, 26, 66}, controller.GetUIWnd(), IDC_SYNC);
    check->ShowWindow(1);
    CSFRadioBox* radio = CreateSFRadioBox(&controller);
    radio->Create(u"DHCP", WS_VISIBLE, RECT{10, 80, 110, 104}, controller.GetUIWnd(), IDC_DHCP);
    QTest::mouseClick(dynamic_cast<QWidget*>(check), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(dynamic_cast<QWidget*>(radio), Qt::LeftButton, {}, QPoint(4, 4));
    // Both controls start unchecked, so the first click reports 1, followed by the id. The sink
    // entry precedes the map entry for each control.
    EXPECT_EQ(log, (EventLog{"sink check 1 1002", "map sync", "sink radio 1 1003", "map dhcp"}));
}

TEST_F(PageRoutingTest, PageWithoutSinkCallbacksStillGetsTheCommand)
{
    // Without a sink the callback step drops out, but the command still goes to the page.
    CSFButton* button = CreateSFButton(nullptr);
    button->Create(u"Apply", WS_VISIBLE, RECT{10, 10, 110, 42}, controller.GetUIWnd(), IDC_APPLY);
    CSFButton* other = CreateSFButton(nullptr);
    other->Create(u"Other", WS_VISIBLE, RECT{120, 10, 220, 42}, controller.GetUIWnd(), IDC_UNMAPPED);
    QTest::mouseClick(static_cast<CSFQTButton*>(button), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(static_cast<CSFQTButton*>(other), Qt::LeftButton, {}, QPoint(5, 5));
    // The second button has neither a sink nor a map entry, so its click leaves no trace.
    EXPECT_EQ(log, (EventLog{"map apply"}));
}

}  // namespace
