#pragma once
// The Qt box layout (QHBoxLayout or QVBoxLayout) behind a box layout facade:
// both directions take the same calls, so they share this implementation and
// differ only in their Qt class.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widgets/SFHBoxLayout.h"
#include "widgets/SFVBoxLayout.h"

template <class QtBox, class Facade>
class CSFQTBoxLayoutImpl : public QtBox, public Facade {
public:
    template <class Sink>
    explicit CSFQTBoxLayoutImpl(Sink* sink) : QtBox(), Facade(sink) {}

    void Create(void* parent, unsigned int id) override;
    void SetMargin(int margin) override { this->setContentsMargins(margin, margin, margin, margin); }
    void SetSpacing(int spacing) override { this->setSpacing(spacing); }
    void AddSpacing(int size) override { this->addSpacing(size); }
    void AddStretch(int stretch) override { this->addStretch(stretch); }
    void AddGridLayout(CSFLayout* layout, int stretch) override;
    void AddHBoxLayout(CSFLayout* layout, int stretch) override;
    void AddVBoxLayout(CSFLayout* layout, int stretch) override;
    void AddButton(CSFButton* widget, int stretch, Qt::Alignment alignment) override;
    void AddStatic(CSFStatic* widget, int stretch, Qt::Alignment alignment) override;
    void AddEdit(CSFEditCtrl* widget, int stretch, Qt::Alignment alignment) override;
    void AddRadioBox(CSFRadioBox* widget, int stretch, Qt::Alignment alignment) override;
    void AddComboBox(CSFComboBox* widget, int stretch, Qt::Alignment alignment) override;
    void AddPicture(CSFPictureCtrl* widget, int stretch, Qt::Alignment alignment) override;
    void AddSlider(CSFSliderCtrl* widget, int stretch, Qt::Alignment alignment) override;
    void AddDateTimeCtrl(CSFDateTimeCtrl* widget, int stretch, Qt::Alignment alignment) override;
    void AddListCtrl(CSFListCtrl* widget, int stretch, Qt::Alignment alignment) override;
    void AddIPAddrCtrl(CSFIPAddressCtrl* widget, int stretch, Qt::Alignment alignment) override;

    unsigned int GetControlID() const { return m_nID; }

private:
    void AddLayout(CSFLayout* layout, int stretch);
    template <class Control>
    void AddWidget(Control* widget, int stretch, Qt::Alignment alignment);

    unsigned int m_nID = 0xFFFFFFFFu;
};

// Both directions are built once, in SFQTBoxLayout.cpp, where the control
// facades the cross casts need are complete.
extern template class CSFQTBoxLayoutImpl<QHBoxLayout, CSFHBoxLayout>;
extern template class CSFQTBoxLayoutImpl<QVBoxLayout, CSFVBoxLayout>;
