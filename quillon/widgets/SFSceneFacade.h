#pragma once
// The window calls every scene facade starts with; Skin is the scene's own
// skin record.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"

template <class Skin>
class CSFSceneFacade {
public:
    CSFSceneFacade() = default;
    CSFSceneFacade(const CSFSceneFacade&) = default;
    CSFSceneFacade& operator=(const CSFSceneFacade&) = default;
    virtual ~CSFSceneFacade() = default;

    virtual int Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int id) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(Skin* skin) { return 1; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
};
