// Message maps, the custom event and UI-message posting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <thread>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFEventBase.h"

namespace {

// Id 1005 is matched by two entries, the range 1000 to 1010 and the single command after it, so
// the order of the entries decides which handler runs. Both UI messages share one handler.
struct Controller : CSFEventBase {
    SF_BEGIN_MSG_MAP(Controller)
    SF_ON_COMMAND_RANGE(1000, 1010, OnRange)
    SF_ON_COMMAND(1005, OnShadowed)
    SF_ON_NOTIFY(2, 1020, OnNotify)
    SF_ON_UIMESSAGE(5, OnUi)
    SF_ON_UIMESSAGE(9, OnUi)
    SF_END_MSG_MAP()

    void OnRange() { ++range; }
    void OnShadowed() { ++shadowed; }
    void OnNotify(uintptr_t value, uintptr_t id) { notifyValue = value; notifyId = id; }
    void OnUi(uintptr_t value, uintptr_t id) { uiValue = value; uiId = id; }

    int range = 0, shadowed = 0;
    uintptr_t notifyValue = 0, notifyId = 0, uiValue = 0, uiId = 0;
};

struct EmptyMap : CSFEventBase {
    SF_BEGIN_MSG_MAP(EmptyMap)
    SF_END_MSG_MAP()
};

TEST(MessageMap, RangesMatchInclusivelyAndTheFirstEntryWins)
{
    Controller c;
    const SF_MSGMAP_ENTRY* first = c.GetSFMessageMap()->lpEntries;
    struct Case {
        uint32_t id;
        bool found;
    } cases[] = {{1000, true}, {1010, true}, {1011, false}, {999, false}};
    for (const Case& k : cases)
        EXPECT_EQ(k.found, FindSFMsgMapEntry(first, 273, 0, k.id) != nullptr) << k.id;
    // 1005 lies inside the range entry, which comes first, so OnRange runs and OnShadowed does
    // not. Swapping the two entries would reverse that.
    c.Dlg_OnCommand(1005);
    EXPECT_EQ(1, c.range);
    EXPECT_EQ(0, c.shadowed);
}

TEST(MessageMap, NotifyUsesTheLowWordOfTheCode)
{
    Controller c;
    int header = 0, result = 0;
    // The low word of 0x10002 is 2, which matches the map's entry for code 2 and id 1020. The two
    // addresses arrive as the handler's value and id.
    c.OnNotifyClick(0x10002, 1020, &header, &result);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&header), c.notifyValue);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&result), c.notifyId);
}

TEST(MessageMap, UIMessageIdsAreListedOnce)
{
    Controller c;
    // The list holds the ids of the UI-message entries in map order and ends with -1; command and
    // notify entries are left out. Asking again returns the same array, so callers must not free
    // it.
    int* ids = c.GetThisMessageIDs();
    ASSERT_NE(nullptr, ids);
    EXPECT_EQ(5, ids[0]);
    EXPECT_EQ(9, ids[1]);
    EXPECT_EQ(-1, ids[2]);
    EXPECT_EQ(ids, c.GetThisMessageIDs());
    Controller copy(c);  // its own list, freed once each
    int* copyIds = copy.GetThisMessageIDs();
    ASSERT_NE(nullptr, copyIds);
    EXPECT_NE(ids, copyIds);
    EXPECT_EQ(9, copyIds[1]);
    EmptyMap e;
    EXPECT_EQ(nullptr, e.GetThisMessageIDs());
    e.Dlg_OnCommand(1);  // calls nothing
}

TEST(MessageMap, UIMessageCarriesAFullPointer)
{
    Controller c;
    // The value needs more than 32 bits; passed through a 32-bit parameter it would arrive as
    // 0x56789ABC.
    uintptr_t big = static_cast<uintptr_t>(0x123456789ABCull);
    c.OnUIMessage(275, 9, big, 9);
    EXPECT_EQ(big, c.uiValue);
}

// Copies the fields out during delivery, because Qt deletes a posted event once it has been
// handled. The type is checked before the cast, since other custom events may arrive here too.
class Receiver : public QWidget {
public:
    void customEvent(QEvent* event) override
    {
        if (event->type() == CSFCustomEvent::EventType()) {
            auto* e = static_cast<CSFCustomEvent*>(event);
            message = e->m_nMessage;
            value = e->m_nValue;
            id = e->m_nID;
        }
    }
    uint32_t message = 0, id = 0;
    uintptr_t value = 0;
};

TEST(CustomEvent, PostReachesWidgetsOnlyAndKeepsPointers)
{
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    std::unique_ptr<QApplication> own;
    // Widgets need a QApplication and a process may have just one, so an existing one is reused.
    // own is declared before the widgets, so they are destroyed before the application.
    if (!app) own.reset(app = new QApplication(argc, argv));

    Receiver target;
    int record = 0;
    PostSFUIMessage(&target, 1117, reinterpret_cast<uintptr_t>(&record));
    EXPECT_EQ(0u, target.message);  // posted, not sent
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(275u, target.message);
    EXPECT_EQ(1117u, target.id);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&record), target.value);

    QObject plain;
    PostSFUIMessage(&plain, 1, 2);  // not a widget: dropped
    PostSFUIMessage(nullptr, 1, 2);
    QCoreApplication::sendPostedEvents();

    // Worker threads post too; delivery happens on the interface thread.
    target.message = 0;
    std::thread worker([&target]() { PostSFUIMessage(&target, 2001, 77); });
    // Joining first guarantees that the message is in the queue before sendPostedEvents runs.
    worker.join();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(2001u, target.id);
    EXPECT_EQ(77u, target.value);

    Receiver parent;
    QWidget child(&parent);
    // The parent has the command as soon as the call returns, with no posted events to deliver:
    // message 273 with the command as its id.
    SendSFCommandToParent(&child, 42);
    EXPECT_EQ(273u, parent.message);
    EXPECT_EQ(42u, parent.id);
}

}  // namespace
