#pragma once
// The controls of one tab of the configuration page: made when the tab is
// first needed, laid out, drawn from the tab's state, and handed the user's
// actions on its controls by the page.
#include "devconfig/ui/DevConfigControls.h"

class CDevConfigWindowLogic;
class IDevConfigView;

class CDevConfigTabControls {
public:
    CDevConfigTabControls(CDevConfigControls& ui, CDevConfigWindowLogic& logic, IDevConfigView& page)
        : m_ui(ui), m_logic(logic), m_page(page)
    {
    }
    virtual ~CDevConfigTabControls() = default;
    CDevConfigTabControls(const CDevConfigTabControls&) = delete;
    CDevConfigTabControls& operator=(const CDevConfigTabControls&) = delete;

    // Makes the tab's controls; Refresh shows those the state shows.
    virtual void Add() = 0;
    virtual void Layout() = 0;
    virtual void Refresh() = 0;
    // Whether the frame shows the tab now.
    virtual bool Shown() const = 0;
    // The user's actions; false when the id is not the tab's.
    virtual bool OnSelect(int id, int index) { (void)id; (void)index; return false; }
    virtual bool OnSlider(int id, int position) { (void)id; (void)position; return false; }
    virtual bool OnRadio(int id, int checked) { (void)id; (void)checked; return false; }
    virtual bool OnButton(int id) { (void)id; return false; }
    virtual bool OnTextChange(int id, const char16_t* text) { (void)id; (void)text; return false; }
    virtual bool OnEnter(int id, const char16_t* text) { (void)id; (void)text; return false; }
    // Takes what the user typed that the apply-to run sends.
    virtual void BeforeApplyTo() {}
    // A tab may make parts of itself only when they first show: Complete says
    // whether all are made, AddRest makes, lays out and draws the others.
    virtual bool Complete() const { return true; }
    virtual void AddRest() {}

protected:
    CDevConfigControls& m_ui;
    CDevConfigWindowLogic& m_logic;
    IDevConfigView& m_page;
};
