#include "widgets/SFQTGridLayout.h"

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

CSFGridLayout* CreateSFGridLayout(ISFGridLayoutEvent* sink)
{
    return new (std::nothrow) CSFQTGridLayout(sink);
}

void DestroySFGridLayout(CSFGridLayout*) {}

CSFQTGridLayout::CSFQTGridLayout(ISFGridLayoutEvent* sink) : QGridLayout(), CSFGridLayout(sink) {}

CSFQTGridLayout::~CSFQTGridLayout() = default;

void CSFQTGridLayout::Create(void* parent, unsigned int id)
{
    QObject::setParent(static_cast<QObject*>(parent));
    m_nID = id;
}

void CSFQTGridLayout::AddGridLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddHBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddVBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QLayout* l = SFLayoutOf(layout)) addLayout(l, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddButton(CSFButton* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddStatic(CSFStatic* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddEdit(CSFEditCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddRadioBox(CSFRadioBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddComboBox(CSFComboBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddPicture(CSFPictureCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddSlider(CSFSliderCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddDateTimeCtrl(CSFDateTimeCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddListCtrl(CSFListCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}

void CSFQTGridLayout::AddIPAddrCtrl(CSFIPAddressCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (QWidget* w = SFWidgetOf(widget)) addWidget(w, row, column, rowSpan, columnSpan, alignment);
}
