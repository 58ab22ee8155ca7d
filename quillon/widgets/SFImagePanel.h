/*
 * Presents a panel of image items to pages, with calls going down through virtual methods and the
 * play event coming back through the sink. The bodies here do nothing and report 0 or null until a
 * derived class overrides them.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

class ISFImagePanelEvent {
public:
    virtual void IMGPNL_OnPlayImage(const char16_t* imagePath) {}
};

class CSFImagePanel {
public:
    // The sink is held as a plain pointer and not deleted here, so it must outlive its use; copies
    // of the facade share it.
    explicit CSFImagePanel(ISFImagePanelEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFImagePanel(const CSFImagePanel&) = default;
    CSFImagePanel& operator=(const CSFImagePanel&) = default;
    virtual ~CSFImagePanel() = default;

    virtual int Create(const char16_t* text, const RECT& rect, void* parent, unsigned int id) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(UIImagePanelStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    // A derived class that overrides just one MoveWindow hides the other from calls made through
    // its own type.
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetCount() const { return 0; }
    virtual int AddItem(const char16_t* imagePath, const char16_t* name, const char16_t* type, const char16_t* startTime, const char16_t* endTime) { return 0; }
    virtual void ClearItems() {}
    virtual void DelByItemName(const char16_t* name) {}
    virtual void SetScrollType(DISPLAY_TYPE type) {}
    virtual const char16_t* GetHotImagePath() { return nullptr; }
    // Null when the panel was built without a sink, so check before calling through it.
    ISFImagePanelEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFImagePanelEvent* m_pEventSink = nullptr;
};

CSFImagePanel* CreateSFImagePanel(ISFImagePanelEvent* sink);
void DestroySFImagePanel(CSFImagePanel* facade);
