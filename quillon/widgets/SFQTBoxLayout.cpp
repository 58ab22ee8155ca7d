#include "widgets/SFQTBoxLayout.h"

#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFDateTimeCtrl.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFIPAddressCtrl.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFQTLayoutCast.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFSliderCtrl.h"
#include "widgets/SFStatic.h"

template <class QtBox, class Facade>
void CSFQTBoxLayoutImpl<QtBox, Facade>::Create(void* parent, unsigned int id)
{
    QObject::setParent(static_cast<QObject*>(parent));
    m_nID = id;
}

template <class QtBox, class Facade>
void CSFQTBoxLayoutImpl<QtBox, Facade>::AddLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) this->addLayout(l, stretch);
}

template <class QtBox, class Facade>
template <class Control>
void CSFQTBoxLayoutImpl<QtBox, Facade>::AddWidget(Control* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) this->addWidget(w, stretch, alignment);
}

template <class QtBox, class Facade>
void CSFQTBoxLayoutImpl<QtBox, Facade>::AddGridLayout(CSFLayout* layout, int stretch)
{
    AddLayout(layout, stretch);
}

template <class QtBox, class Facade>
void CSFQTBoxLayoutImpl<QtBox, Facade>::AddHBoxLayout(CSFLayout* layout, int stretch)
{
    AddLayout(layout, stretch);
}

template <class QtBox, class Facade>
void CSFQTBoxLayoutImpl<QtBox, Facade>::AddVBoxLayout(CSFLayout* layout, int stretch)
{
    AddLayout(layout, stretch);
}

// One control kind per line: each facade call hands its control to the Qt box.
#define SF_BOX_ADD_WIDGET(Method, Control)                                                                    \
    template <class QtBox, class Facade>                                                                      \
    void CSFQTBoxLayoutImpl<QtBox, Facade>::Method(Control* widget, int stretch, Qt::Alignment alignment)     \
    {                                                                                                         \
        AddWidget(widget, stretch, alignment);                                                                \
    }
SF_BOX_ADD_WIDGET(AddButton, CSFButton)
SF_BOX_ADD_WIDGET(AddStatic, CSFStatic)
SF_BOX_ADD_WIDGET(AddEdit, CSFEditCtrl)
SF_BOX_ADD_WIDGET(AddRadioBox, CSFRadioBox)
SF_BOX_ADD_WIDGET(AddComboBox, CSFComboBox)
SF_BOX_ADD_WIDGET(AddPicture, CSFPictureCtrl)
SF_BOX_ADD_WIDGET(AddSlider, CSFSliderCtrl)
SF_BOX_ADD_WIDGET(AddDateTimeCtrl, CSFDateTimeCtrl)
SF_BOX_ADD_WIDGET(AddListCtrl, CSFListCtrl)
SF_BOX_ADD_WIDGET(AddIPAddrCtrl, CSFIPAddressCtrl)
#undef SF_BOX_ADD_WIDGET

template class CSFQTBoxLayoutImpl<QHBoxLayout, CSFHBoxLayout>;
template class CSFQTBoxLayoutImpl<QVBoxLayout, CSFVBoxLayout>;
