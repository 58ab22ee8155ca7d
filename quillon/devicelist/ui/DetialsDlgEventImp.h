#pragma once
// The read-only "Details" dialog of one listed device: type, model, port, MAC,
// subnet mask, gateway, serial number, version and build date.
#include "corvalink/corvalink.h"
#include "widgets/SFWidgetFacade.h"
#include <memory>
#include <string>

class CDetialsDlgEventImp : public ISFDialogEvent, public ISFButtonEvent
{
public:
    explicit CDetialsDlgEventImp(std::weak_ptr<ISFViewEvent> page);
    ~CDetialsDlgEventImp() override;

    void CreateDlg();
    int OnInitDialog(int first) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void SetDeviceInfo(const SearchDeviceRecord* record, uint32_t buildDate);
    CSFDialog* GetDialog() const { return m_pDialog; }
    // The value text of row 0 to 8 (tests).
    std::u16string GetValueText(int row) const;

    // "%04d-%02d-%02d" of a packed year << 16 | month << 8 | day; empty for 0.
    static std::string FormatBuildDate(uint32_t buildDate);

    SF_BEGIN_MSG_MAP(CDetialsDlgEventImp)
    SF_END_MSG_MAP()

private:
    std::weak_ptr<ISFViewEvent> m_pPage;
    CSFDialog* m_pDialog = nullptr;
    CSFStatic* m_pLabels[9] = {};
    CSFEditCtrl* m_pValues[9] = {};
    CSFButton* m_pBtnClose = nullptr;
};

std::shared_ptr<CDetialsDlgEventImp> CreateDetialsDlgEventImp(const std::shared_ptr<ISFViewEvent>& page);
