#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFLayout.h"
#include <QtCore/qnamespace.h>

class CSFButton;
class CSFStatic;
class CSFEditCtrl;
class CSFRadioBox;
class CSFComboBox;
class CSFPictureCtrl;
class CSFSliderCtrl;
class CSFDateTimeCtrl;
class CSFListCtrl;
class CSFIPAddressCtrl;

class ISFVBoxLayoutEvent : public ISFLayoutEvent {
public:
};

class CSFVBoxLayout : public CSFLayout {
public:
    explicit CSFVBoxLayout(ISFVBoxLayoutEvent* sink = nullptr) : CSFLayout(sink) {}
    CSFVBoxLayout(const CSFVBoxLayout&) = default;
    CSFVBoxLayout& operator=(const CSFVBoxLayout&) = default;
    virtual ~CSFVBoxLayout() = default;

    virtual void Create(void* parent, unsigned int id) {}
    virtual void SetMargin(int margin) {}
    virtual void SetSpacing(int spacing) {}
    virtual void AddSpacing(int size) {}
    virtual void AddStretch(int stretch) {}
    virtual void AddStrut(int size) {}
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

CSFVBoxLayout* CreateSFVBoxLayout(ISFVBoxLayoutEvent* sink);
void DestroySFVBoxLayout(CSFVBoxLayout* facade);
