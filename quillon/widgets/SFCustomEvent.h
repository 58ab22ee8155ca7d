#pragma once
// The event that carries commands, notices and UI messages to a window's
// controller, and the helpers that send or post it.
#include <QEvent>
#include <cstdint>

class CSFEventBase;
class QObject;

class CSFCustomEvent : public QEvent {
public:
    CSFCustomEvent(uint32_t message, uint32_t code, uintptr_t value, uint32_t id);
    ~CSFCustomEvent() override;

    static QEvent::Type EventType();

    uint32_t m_nMessage;
    uint32_t m_nCode;
    uintptr_t m_nValue;  // pointer-sized: may carry a record pointer
    uint32_t m_nID;
};

// Posts a UI message (275, 275) to a widget; dropped when the target is null or
// not a widget. Safe from any thread.
void PostSFUIMessage(QObject* target, uint32_t id, uintptr_t value);
// Synchronous twin of PostSFUIMessage.
void SendSFUIMessage(QObject* target, uint32_t id, uintptr_t value);

// Sends a custom event synchronously to the sender's Qt parent; nothing without a parent.
void SendSFEventToParent(QObject* sender, uint32_t message, uint32_t code, uintptr_t value, uint32_t id);
// A command (273, code 0, value 0) of a control to its parent.
void SendSFCommandToParent(QObject* sender, uint32_t id);

// The custom event behind a Qt event, or null for any other event.
CSFCustomEvent* AsSFCustomEvent(QEvent* event);
// Calls the controller's mapped member for the event; false when its map is
// null or holds no entry for the message, code and id.
bool DispatchSFCustomEvent(CSFEventBase* controller, const CSFCustomEvent& event);
