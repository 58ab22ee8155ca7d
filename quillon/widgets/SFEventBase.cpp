/*
 * Finds the member a controller has mapped to a message and calls it. The three entry points for
 * commands, notices and UI messages share one lookup and one caller, and differ in the message
 * number, the code and the arguments they pass on. The id list is built from the same map.
 */
#include "widgets/SFEventBase.h"

const SF_MSGMAP_ENTRY* FindSFMsgMapEntry(const SF_MSGMAP_ENTRY* entry, uint32_t message, uint32_t code,
                                         uint32_t id)
{
    if (!entry) return nullptr;
    // The table carries no length, so it must end with an SF_KIND_END entry. The first match wins:
    // put a single id before a range that includes it.
    for (; entry->nKind != SF_KIND_END; ++entry) {
        if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID)
            return entry;
    }
    return nullptr;
}

CSFEventBase::~CSFEventBase()
{
    delete[] m_pMessageIDs;
}

const SF_MSGMAP_ENTRY* CSFEventBase::FirstEntry() const
{
    const SF_MSGMAP* map = GetSFMessageMap();
    if (!map || !map->lpEntries || map->lpEntries->nKind == SF_KIND_END) return nullptr;
    return map->lpEntries;
}

int* CSFEventBase::GetThisMessageIDs()
{
    // Built once and then kept, so the caller gets the same array each time.
    if (m_pMessageIDs) return m_pMessageIDs;
    const SF_MSGMAP_ENTRY* first = FirstEntry();
    if (!first) return nullptr;
    int count = 0;
    for (const SF_MSGMAP_ENTRY* e = first; e->nKind != SF_KIND_END; ++e)
        if (e->nMessage == SF_MSG_UIMESSAGE) ++count;
    if (count == 0) return nullptr;
    // One extra slot for the end mark: UI entries 1117 and 1120 give {1117, 1120, -1}.
    m_pMessageIDs = new int[count + 1];
    int i = 0;
    for (const SF_MSGMAP_ENTRY* e = first; e->nKind != SF_KIND_END; ++e)
        if (e->nMessage == SF_MSG_UIMESSAGE) m_pMessageIDs[i++] = static_cast<int>(e->nID);
    m_pMessageIDs[i] = -1;
    return m_pMessageIDs;
}

void CSFEventBase::CallSFMsgEntry(const SF_MSGMAP_ENTRY* entry, uintptr_t value, uintptr_t id)
{
    if (!entry || !entry->pfn) return;
    switch (entry->nKind) {
    case SF_KIND_COMMAND:
        (this->*(entry->pfn))();
        break;
    case SF_KIND_NOTIFY:
    case SF_KIND_UIMSG:
    {
        SF_PMSG_VALUE member;
        // Reverses the copy made by SFValueMember; calling pfn directly would use the wrong
        // signature.
        std::memcpy(&member, &entry->pfn, sizeof(member));
        (this->*member)(value, id);
    }
        break;
    default:
        break;
    }
}

void CSFEventBase::Dlg_OnCommand(unsigned int id)
{
    const SF_MSGMAP_ENTRY* e = FindSFMsgMapEntry(FirstEntry(), SF_MSG_COMMAND, 0, id);
    if (e && e->nKind == SF_KIND_COMMAND) CallSFMsgEntry(e, 0, 0);
}

void CSFEventBase::OnNotifyClick(unsigned int code, unsigned int id, void* header, void* result)
{
    // Only the low 16 bits of the code are compared with the map.
    const SF_MSGMAP_ENTRY* e = FindSFMsgMapEntry(FirstEntry(), SF_MSG_NOTIFY, code & 0xFFFF, id);
    if (!e) return;
    if (e->nKind == SF_KIND_COMMAND)
        CallSFMsgEntry(e, 0, 0);
    else if (e->nKind == SF_KIND_NOTIFY)
        CallSFMsgEntry(e, reinterpret_cast<uintptr_t>(header), reinterpret_cast<uintptr_t>(result));
}

void CSFEventBase::OnUIMessage(unsigned int code, unsigned int id, uintptr_t value, intptr_t extra)
{
    // For example, code 0x10113 is looked up as 0x0113, which is 275, the code SF_ON_UIMESSAGE
    // stores.
    const SF_MSGMAP_ENTRY* e = FindSFMsgMapEntry(FirstEntry(), SF_MSG_UIMESSAGE, code & 0xFFFF, id);
    if (e && e->nKind == SF_KIND_UIMSG) CallSFMsgEntry(e, value, static_cast<uintptr_t>(extra));
}
