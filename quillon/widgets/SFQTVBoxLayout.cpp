#include "widgets/SFQTVBoxLayout.h"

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

CSFVBoxLayout* CreateSFVBoxLayout(ISFVBoxLayoutEvent* sink)
{
    return new (std::nothrow) CSFQTVBoxLayout(sink);
}

void DestroySFVBoxLayout(CSFVBoxLayout*) {}

CSFQTVBoxLayout::CSFQTVBoxLayout(ISFVBoxLayoutEvent* sink) : QVBoxLayout(), CSFVBoxLayout(sink) {}

CSFQTVBoxLayout::~CSFQTVBoxLayout() = default;

void CSFQTVBoxLayout::Create(void* parent, unsigned int id)
{
    QObject::setParent(static_cast<QObject*>(parent));
    m_nID = id;
}

void CSFQTVBoxLayout::AddGridLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTVBoxLayout::AddHBoxLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTVBoxLayout::AddVBoxLayout(CSFLayout* layout, int stretch)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, stretch);
}

void CSFQTVBoxLayout::AddButton(CSFButton* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddStatic(CSFStatic* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddEdit(CSFEditCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddRadioBox(CSFRadioBox* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddComboBox(CSFComboBox* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddPicture(CSFPictureCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddSlider(CSFSliderCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddDateTimeCtrl(CSFDateTimeCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddListCtrl(CSFListCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}

void CSFQTVBoxLayout::AddIPAddrCtrl(CSFIPAddressCtrl* widget, int stretch, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, stretch, alignment);
}
