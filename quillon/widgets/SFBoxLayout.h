#pragma once
// What the horizontal and the vertical box layout facades share: both lay out
// one row of layouts and controls, so they take the same calls.
#include "widgets/SFLayout.h"

class CSFBoxLayout : public CSFLayout {
public:
    explicit CSFBoxLayout(ISFLayoutEvent* sink = nullptr) : CSFLayout(sink) {}
    CSFBoxLayout(const CSFBoxLayout&) = default;
    CSFBoxLayout& operator=(const CSFBoxLayout&) = default;
    ~CSFBoxLayout() override = default;

    void Create(void* parent, unsigned int id) override {}
    virtual void SetMargin(int margin) {}
    virtual void SetSpacing(int spacing) {}
    virtual void AddSpacing(int size) {}
    virtual void AddStretch(int stretch) {}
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
