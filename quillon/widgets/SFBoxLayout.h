/*
 * Declares the calls of a box layout as virtual methods with empty bodies, so a call that a
 * derived class does not override does nothing. The flag WithStrut picks the head class, and the
 * head with the strut derives from the one without it. CSFBoxLayout then adds its calls behind
 * either head, and the event sink is handed down through the constructors to CSFLayout.
 */
#pragma once
// What the horizontal and the vertical box layout facades share: both lay out
// one row of layouts and controls, so they take the same calls, in their
// exported order. The vertical one has AddStrut behind AddStretch, before the
// calls that add layouts and controls.
#include "widgets/SFLayout.h"

// Left without a body on purpose of the two specializations below, which cover both values of the
// flag.
template <bool WithStrut>
class CSFBoxLayoutHead;

template <>
class CSFBoxLayoutHead<false> : public CSFLayout
{
public:
    explicit CSFBoxLayoutHead(ISFLayoutEvent* sink = nullptr) : CSFLayout(sink) {}
    CSFBoxLayoutHead(const CSFBoxLayoutHead&) = default;
    CSFBoxLayoutHead& operator=(const CSFBoxLayoutHead&) = default;
    ~CSFBoxLayoutHead() override = default;

    void Create(void* parent, unsigned int id) override {}
    virtual void SetMargin(int margin) {}
    virtual void SetSpacing(int spacing) {}
    virtual void AddSpacing(int size) {}
    virtual void AddStretch(int stretch) {}
};

// Deriving from the other head keeps the shared calls first and in the same order; a virtual added
// there moves every later one.
template <>
class CSFBoxLayoutHead<true> : public CSFBoxLayoutHead<false>
{
public:
    explicit CSFBoxLayoutHead(ISFLayoutEvent* sink = nullptr) : CSFBoxLayoutHead<false>(sink) {}
    CSFBoxLayoutHead(const CSFBoxLayoutHead&) = default;
    CSFBoxLayoutHead& operator=(const CSFBoxLayoutHead&) = default;
    ~CSFBoxLayoutHead() override = default;

    // Exists only with WithStrut true; on the other variant a call to it does not compile.
    virtual void AddStrut(int size) {}
};

// The base depends on the template parameter, so code in here must reach inherited members through
// this-> or a qualified name.
template <bool WithStrut>
class CSFBoxLayout : public CSFBoxLayoutHead<WithStrut>
{
public:
    explicit CSFBoxLayout(ISFLayoutEvent* sink = nullptr) : CSFBoxLayoutHead<WithStrut>(sink) {}
    CSFBoxLayout(const CSFBoxLayout&) = default;
    CSFBoxLayout& operator=(const CSFBoxLayout&) = default;
    ~CSFBoxLayout() override = default;

    // The bodies from here on neither keep nor own the pointers they are given. Their order is
    // part of the interface, so new calls belong at the end.
    virtual void AddGridLayout(CSFLayout* layout, int stretch) {}
    virtual void AddHBoxLayout(CSFLayout* layout, int stretch) {}
    virtual void AddVBoxLayout(CSFLayout* layout, int stretch) {}
    virtual void AddButton(CSFButton* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddStatic(CSFStatic* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddEdit(CSFEditCtrl* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddRadioBox(CSFRadioBox* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddComboBox(CSFComboBox* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddPicture(CSFPictureCtrl* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddSlider(CSFSliderCtrl* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddDateTimeCtrl(CSFDateTimeCtrl* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddListCtrl(CSFListCtrl* widget, int stretch, Qt::Alignment alignment) {}
    virtual void AddIPAddrCtrl(CSFIPAddressCtrl* widget, int stretch, Qt::Alignment alignment) {}
};
