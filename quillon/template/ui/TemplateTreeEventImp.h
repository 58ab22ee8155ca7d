#pragma once
// The device tree of the template export page: a search band and the devices
// grouped by kind, from which the user picks the one to export. Interface thread only.
#include "devicerecord/DeviceInfo.h"
#include "template/ui/TemplateLoadApplyDlg.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class CTemplateTreeEventImp : public ISFViewEvent, public ISFTreeCtrlEvent, public ISFEditCtrlEvent {
public:
    CTemplateTreeEventImp(std::weak_ptr<ITemplateExportPage> page, void* parentWindow);
    ~CTemplateTreeEventImp() override;
    CTemplateTreeEventImp(const CTemplateTreeEventImp&) = delete;
    CTemplateTreeEventImp& operator=(const CTemplateTreeEventImp&) = delete;

    static std::shared_ptr<CTemplateTreeEventImp> CreateInstance(std::weak_ptr<ITemplateExportPage> page,
                                                                 void* parentWindow);
    int CreateView();
    CSFView* GetView() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CSFEditCtrl* GetSearchField() const { return m_pSearch; }
    CSFButton* GetSearchButton() const { return m_pSearchButton; }
    CSFPictureCtrl* GetTitleStrip() const { return m_pTitle; }

    void ClearDevices();
    void AddDevice(const std::u16string& group, const DeviceInfoPtr& device);
    DeviceInfoPtr GetSelectedDevice() const;
    bool HasDevices() const { return !m_devices.empty(); }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    int OnItemClick(void* item, unsigned int flags) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnSearch();

    SF_BEGIN_MSG_MAP(CTemplateTreeEventImp)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

private:
    std::weak_ptr<ITemplateExportPage> m_page;
    void* m_pParent = nullptr;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;
    CSFPictureCtrl* m_pTitle = nullptr;
    CSFEditCtrl* m_pSearch = nullptr;
    CSFButton* m_pSearchButton = nullptr;
    CSFTreeCtrl* m_pTree = nullptr;
    std::map<void*, DeviceInfoPtr> m_devices;
    void* m_selected = nullptr;
};
