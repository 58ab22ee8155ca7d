#pragma once
// Qt QGridLayout behind the CSFGridLayout facade; pages hold the facade.
#include <QGridLayout>

#include "widgets/SFGridLayout.h"

class CSFQTGridLayout : public QGridLayout, public CSFGridLayout {
    Q_OBJECT
public:
    explicit CSFQTGridLayout(ISFGridLayoutEvent* sink);
    ~CSFQTGridLayout() override;

    void Create(void* parent, unsigned int id) override;
    void AddGridLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddHBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddVBoxLayout(CSFLayout* layout, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void SetRowStretch(int row, int stretch) override { setRowStretch(row, stretch); }
    void SetColumnStretch(int column, int stretch) override { setColumnStretch(column, stretch); }
    void SetHorizontalSpacing(int spacing) override { setHorizontalSpacing(spacing); }
    void SetVerticalSpacing(int spacing) override { setVerticalSpacing(spacing); }
    void SetRowMinimumHeight(int row, int height) override { setRowMinimumHeight(row, height); }
    void SetAlignment(Qt::Alignment alignment) override { setAlignment(alignment); }
    void AddButton(CSFButton* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddStatic(CSFStatic* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddEdit(CSFEditCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddRadioBox(CSFRadioBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddComboBox(CSFComboBox* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddPicture(CSFPictureCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddSlider(CSFSliderCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddDateTimeCtrl(CSFDateTimeCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddListCtrl(CSFListCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;
    void AddIPAddrCtrl(CSFIPAddressCtrl* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment) override;

    unsigned int GetControlID() const { return m_nID; }

private:
    unsigned int m_nID = 0xFFFFFFFFu;
};
