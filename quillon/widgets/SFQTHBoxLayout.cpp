#include "widgets/SFQTHBoxLayout.h"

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

CSFHBoxLayout* CreateSFHBoxLayout(ISFHBoxLayoutEvent* sink)
{
    return new (std::nothrow) CSFQTHBoxLayout(sink);
}

void DestroySFHBoxLayout(CSFHBoxLayout*) {}

CSFQTHBoxLayout::CSFQTHBoxLayout(ISFHBoxLayoutEvent* sink) : QHBoxLayout(), CSFHBoxLayout(sink) {}

CSFQTHBoxLayout::~CSFQTHBoxLayout() = default;

void CSFQTHBoxLayout::Create(void* parent, unsigned int id)
{
    QObject::setParent(static_cast<QObject*>(parent));
    m_nID = id;
}

void CSFQTHBoxLayout::AddGridLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTHBoxLayout::AddHBoxLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTHBoxLayout::AddVBoxLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTHBoxLayout::AddButton(CSFButton* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddStatic(CSFStatic* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddEdit(CSFEditCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddRadioBox(CSFRadioBox* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddComboBox(CSFComboBox* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddPicture(CSFPictureCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddSlider(CSFSliderCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddDateTimeCtrl(CSFDateTimeCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddListCtrl(CSFListCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTHBoxLayout::AddIPAddrCtrl(CSFIPAddressCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}
