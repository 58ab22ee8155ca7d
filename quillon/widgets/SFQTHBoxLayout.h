#pragma once
// Qt QHBoxLayout behind the CSFHBoxLayout facade; pages hold the facade.
#include <QHBoxLayout>

#include "widgets/SFHBoxLayout.h"

class CSFQTHBoxLayout : public QHBoxLayout, public CSFHBoxLayout {
    Q_OBJECT
public:
    explicit CSFQTHBoxLayout(ISFHBoxLayoutEvent* sink);
    ~CSFQTHBoxLayout() override;

    void Create(void* parent, unsigned int id) override;
    void SetMargin(int margin) override { setContentsMargins(margin, margin, margin, margin); }
    void SetSpacing(int spacing) override { setSpacing(spacing); }
    void AddSpacing(int size) override { addSpacing(size); }
    void AddStretch(int stretch) override { addStretch(stretch); }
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
    unsigned int m_nID = 0xFFFFFFFFu;
};
