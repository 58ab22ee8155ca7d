/*
 * Carries messages to a widget's controller as one registered Qt event type. The post and send
 * helpers wrap message, code, value and id in an event; on the receiving side AsSFCustomEvent
 * recognises it by type, and DispatchSFCustomEvent looks up the controller's map and calls the
 * member found.
 */
#include "widgets/SFCustomEvent.h"

#include <QCoreApplication>
#include <QObject>

#include "widgets/SFEventBase.h"

namespace {
// Registered before main runs, as controllers may post from the start.
const QEvent::Type g_sfCustomEventType = static_cast<QEvent::Type>(QEvent::registerEventType(-1));
}

CSFCustomEvent::CSFCustomEvent(uint32_t message, uint32_t code, uintptr_t value, uint32_t id)
    : QEvent(g_sfCustomEventType), m_nMessage(message), m_nCode(code), m_nValue(value), m_nID(id)
{
}

CSFCustomEvent::~CSFCustomEvent() = default;

QEvent::Type CSFCustomEvent::EventType()
{
    return g_sfCustomEventType;
}

void PostSFUIMessage(QObject* target, uint32_t id, uintptr_t value)
{
    if (!target || !target->isWidgetType()) return;
    // Must be on the heap: Qt's queue takes ownership and deletes the event after delivery.
    QCoreApplication::postEvent(target, new CSFCustomEvent(275, 275, value, id), Qt::NormalEventPriority);
}

void SendSFUIMessage(QObject* target, uint32_t id, uintptr_t value)
{
    if (!target) return;
    // The stack will do here, as sendEvent returns after the handler has run and does not delete
    // the event.
    CSFCustomEvent ev(275, 275, value, id);
    QCoreApplication::sendEvent(target, &ev);
}

void SendSFEventToParent(QObject* sender, uint32_t message, uint32_t code, uintptr_t value, uint32_t id)
{
    if (!sender) return;
    QObject* parent = sender->parent();
    if (!parent) return;
    CSFCustomEvent ev(message, code, value, id);
    QCoreApplication::sendEvent(parent, &ev);
}

void SendSFCommandToParent(QObject* sender, uint32_t id)
{
    // Id 1001 goes out as (273, 0, 0, 1001), which an SF_ON_COMMAND(1001, ...) entry matches.
    SendSFEventToParent(sender, 273, 0, 0, id);
}

CSFCustomEvent* AsSFCustomEvent(QEvent* event)
{
    // The type check is what makes the static_cast below valid.
    if (!event || event->type() != g_sfCustomEventType) return nullptr;
    return static_cast<CSFCustomEvent*>(event);
}

bool DispatchSFCustomEvent(CSFEventBase* controller, const CSFCustomEvent& event)
{
    if (!controller) return false;
    const SF_MSGMAP* map = controller->GetSFMessageMap();
    if (!map) return false;
    const SF_MSGMAP_ENTRY* entry = FindSFMsgMapEntry(map->lpEntries, event.m_nMessage, event.m_nCode, event.m_nID);
    if (!entry) return false;
    controller->CallSFMsgEntry(entry, event.m_nValue, event.m_nID);
    return true;
}
