#pragma once
// Controller base and message maps. A controller maps commands (273), notices
// (78) and UI messages (275) of its widgets to its own members.
#include <cstdint>
#include <cstring>

class CSFEventBase;

enum SF_MSG : uint32_t {
    SF_MSG_NOTIFY = 78,
    SF_MSG_COMMAND = 273,
    SF_MSG_UIMESSAGE = 275,
};

// How the mapped member is called.
enum SF_MSGKIND : uint32_t {
    SF_KIND_END = 0,
    SF_KIND_COMMAND = 1,  // member()
    SF_KIND_NOTIFY = 2,   // member(value, id)
    SF_KIND_UIMSG = 3,    // member(value, id)
};

typedef void (CSFEventBase::*SF_PMSG)();
// Value words are pointer-sized: notices and UI messages carry record pointers.
typedef void (CSFEventBase::*SF_PMSG_VALUE)(uintptr_t value, uintptr_t id);

struct SF_MSGMAP_ENTRY {
    uint32_t nMessage;
    uint32_t nCode;
    uint32_t nID;
    uint32_t nLastID;
    uint32_t nKind;
    uint32_t nReserved;
    SF_PMSG pfn;
};

struct SF_MSGMAP {
    const SF_MSGMAP_ENTRY* lpEntries;
};

// First entry with this message and code whose id range holds id; null when none.
const SF_MSGMAP_ENTRY* FindSFMsgMapEntry(const SF_MSGMAP_ENTRY* entry, uint32_t message, uint32_t code,
                                         uint32_t id);

// Stores a (value, id) member in an entry's member slot; the dispatcher turns it back.
template <class T>
SF_PMSG SFValueMember(void (T::*member)(uintptr_t, uintptr_t))
{
    SF_PMSG_VALUE value = static_cast<SF_PMSG_VALUE>(member);
    SF_PMSG stored;
    static_assert(sizeof(stored) == sizeof(value), "member pointer sizes");
    std::memcpy(&stored, &value, sizeof(stored));
    return stored;
}

class CSFEventBase {
public:
    CSFEventBase() = default;
    // A copy builds its own id list on first use, so no list is freed twice.
    CSFEventBase(const CSFEventBase&) {}
    CSFEventBase& operator=(const CSFEventBase&) { return *this; }
    virtual ~CSFEventBase();

    virtual const SF_MSGMAP* GetSFMessageMap() const = 0;
    // The first ids of the map's UI-message entries, ended by -1; null without any.
    virtual int* GetThisMessageIDs();

    // Calls the mapped member of an entry by its kind.
    void CallSFMsgEntry(const SF_MSGMAP_ENTRY* entry, uintptr_t value, uintptr_t id);

    void Dlg_OnCommand(unsigned int id);
    void OnNotifyClick(unsigned int code, unsigned int id, void* header, void* result);
    void OnUIMessage(unsigned int code, unsigned int id, uintptr_t value, intptr_t extra);

protected:
    int* m_pMessageIDs = nullptr;

private:
    const SF_MSGMAP_ENTRY* FirstEntry() const;
};

// Message map declaration, inside a controller class:
//   SF_BEGIN_MSG_MAP(CMyPageEventImp)
//       SF_ON_COMMAND(1001, OnBtnSearch)
//       SF_ON_UIMESSAGE(1117, OnDeviceMessage)
//   SF_END_MSG_MAP()
#define SF_BEGIN_MSG_MAP(theClass)                                           \
public:                                                                      \
    const SF_MSGMAP* GetSFMessageMap() const override                        \
    {                                                                        \
        typedef theClass SFThisClass;                                        \
        (void)sizeof(SFThisClass*);                                          \
        static const SF_MSGMAP_ENTRY sfEntries[] = {
#define SF_ON_COMMAND(id, member) \
    {273u, 0u, (uint32_t)(id), (uint32_t)(id), 1u, 0u, static_cast<SF_PMSG>(&SFThisClass::member)},
#define SF_ON_COMMAND_RANGE(id, lastId, member) \
    {273u, 0u, (uint32_t)(id), (uint32_t)(lastId), 1u, 0u, static_cast<SF_PMSG>(&SFThisClass::member)},
#define SF_ON_NOTIFY(code, id, member)                                            \
    {78u, (uint32_t)(code), (uint32_t)(id), (uint32_t)(id), 2u, 0u,               \
     SFValueMember<SFThisClass>(&SFThisClass::member)},
#define SF_ON_UIMESSAGE(id, member)                                               \
    {275u, 275u, (uint32_t)(id), (uint32_t)(id), 3u, 0u,                          \
     SFValueMember<SFThisClass>(&SFThisClass::member)},
#define SF_END_MSG_MAP()                               \
    {0u, 0u, 0u, 0u, 0u, 0u, nullptr}                  \
    }                                                  \
    ;                                                  \
    static const SF_MSGMAP sfMap = {&sfEntries[0]};    \
    return &sfMap;                                     \
    }
