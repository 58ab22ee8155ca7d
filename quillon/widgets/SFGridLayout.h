/*
 * Lets a page fill a grid of cells through virtual calls whose bodies here are empty, so a call
 * has an effect only where a derived class overrides it. The sink goes up to CSFLayout, which
 * keeps the pointer; children arrive by pointer with their cell, span and alignment.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFLayout.h"
#include <QtCore/qnamespace.h>

class ISFGridLayoutEvent : public ISFLayoutEvent {
public:
};

class CSFGridLayout : public CSFLayout {
public:
    // The base stores the sink as ISFLayoutEvent, so GetEventSink returns that type and a caller
    // needing ISFGridLayoutEvent has to cast.
    explicit CSFGridLayout(ISFGridLayoutEvent* sink = nullptr) : CSFLayout(sink) {}
    CSFGridLayout(const CSFGridLayout&) = default;
    CSFGridLayout& operator=(const CSFGridLayout&) = default;
    virtual ~CSFGridLayout() = default;

    // Overrides CSFLayout::Create only because the signatures match; with a parameter changed here
    // alone, calls through a CSFLayout pointer would no longer reach it.
    virtual void Create(void* parent, unsigned int id) {}
    // Like the next two, it takes the common base, so the compiler accepts a layout of any kind
    // whatever the method's name says.
    virtual void AddGridLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddHBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddVBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void SetRowStretch(int row, int stretch) {}
    virtual void SetColumnStretch(int column, int stretch) {}
    virtual void SetHorizontalSpacing(int spacing) {}
    virtual void SetVerticalSpacing(int spacing) {}
    virtual void SetRowMinimumHeight(int row, int height) {}
    virtual void SetAlignment(Qt::Alignment alignment) {}
    // SFLayout.h only declares the control classes, enough for passing pointers; using a control's
    // members needs its full definition.
    virtual void AddButton(CSFButton* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddStatic(CSFStatic* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddEdit(CSFEditCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddRadioBox(CSFRadioBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddComboBox(CSFComboBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddPicture(CSFPictureCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddSlider(CSFSliderCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddDateTimeCtrl(CSFDateTimeCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddListCtrl(CSFListCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
    virtual void AddIPAddrCtrl(CSFIPAddressCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) {}
};

CSFGridLayout* CreateSFGridLayout(ISFGridLayoutEvent* sink);
void DestroySFGridLayout(CSFGridLayout* facade);
