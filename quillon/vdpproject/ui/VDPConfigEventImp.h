#pragma once
// The door-phone project page: an installer plans a door-phone installation
// as a building tree, binds the door stations and indoor monitors the search
// found to its nodes (one at a time or from a binding workbook), sets the
// global SIP and login parameters and runs the configuration of the bound
// devices, one result per device. Interface thread only; the device work runs
// on loop 3 (CVDPConfigLogicEventImp).
#include "devicestore/DeviceListNotice.h"
#include "main/MainFramePageBase.h"
#include "vdpproject/VDPConfigLogicEventImp.h"
#include "vdpproject/VDPConfigUILogic.h"
#include "vdpproject/ui/VDFastAddNodeFileDlg.h"
#include "vdpproject/ui/VDPDevTreeEventImp.h"
#include "vdpproject/ui/VDPListCtrlView.h"
#include "vdpproject/ui/VDPModifyRoomFileDlg.h"
#include "vdpproject/ui/VDPNodeTreeEventImp.h"
#include "vdpproject/ui/VDPParameterFileDlg.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class CDeviceListUILogic;

// What the page needs of the main window; an empty function is skipped.
struct VDPPageHost {
    void* parentWindow = nullptr;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    // A device's result details (address, family 34, result code, the account a refusal names).
    std::function<void(const std::string& address, int operation, int result, const std::u16string& note)>
        showResultDetails;
    // A file to open or save (filter, proposed name); false when cancelled.
    std::function<bool(bool save, const char16_t* filter, const char16_t* name, QString* path)> chooseFile;
    // Runs a dialog modally; its result (1 confirmed, 2 cancelled).
    std::function<int(CSFDialog*)> runModal;
    QString programDir;
};

enum VDP_PAGE_ID {
    VDP_ID_VIEW = 1728,
    VDP_ID_GLOBAL_PARAMETERS = 1731,
    VDP_ID_FAST_ADD = 1732,
    VDP_ID_DELETE_NODE = 1734,
    VDP_ID_ADD_BIND = 1735,
    VDP_ID_START = 1736,
    VDP_ID_EXPORT = 1737, // also the list filter box
    VDP_ID_BATCH_BIND = 1741,
    VDP_ID_BIND_TEMPLATE = 1742,
    VDP_ID_TAB_TREE = 1743,
    VDP_ID_TAB_LIST = 1744,
    VDP_ID_SEARCH_EDIT = 1745,
    VDP_ID_SEARCH = 1746,
    VDP_ID_ALL_BIND_TEMPLATE = 1748,
};

class CVDPConfigEventImp : public CMainFramePageBase,
                           public ISFRadioBoxEvent,
                           public ISFButtonEvent,
                           public ISFComboBoxEvent,
                           public ISFEditCtrlEvent,
                           public IVDPConfigLogicSink,
                           public IVDPNodeTreePage,
                           public IVDPDevTreePage,
                           public IVDPListPage,
                           public IVDPFastAddPage,
                           public IVDPModifyRoomPage,
                           public IVDPParameterPage,
                           public std::enable_shared_from_this<CVDPConfigEventImp>
{
public:
    // With deferContents the page's view is made empty: its controls, trees,
    // list and dialogs are built when the page is first shown.
    static std::shared_ptr<CVDPConfigEventImp> CreateInstance(const VDPPageHost& host, bool deferContents = false);
    explicit CVDPConfigEventImp(const VDPPageHost& host);
    ~CVDPConfigEventImp() override;

    CSFView* GetWnd() const { return m_pView; }
    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void BTN_OnClicked(int id) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void SelectChanged(int id, int index) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;

    void EnableOperateButtons(bool enable) override;
    void ShowTabPage(int tab);
    int CurrentTab() const { return m_tab; }

    // Device intake and filters.
    // Follows the device list through its notice; while the page is hidden the
    // notices wait, merged, until it is shown. A rebuild is a reset with the
    // whole list, which the page takes as it takes the changes.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    std::shared_ptr<CDeviceListMirror> GetDeviceIntake() const { return m_intake; }
    void ApplyDeviceChanges(const DeviceListNotice& changes);
    void ClearSearchResult();
    void InsertSearchedDevice(int filter, const DeviceInfoPtr& device, bool conflict);
    void Task_InsertListCtrl(int filter, DeviceInfoPtr device, bool conflict, int type) override;
    void FilterDevices(const std::string& text, int filter) override;
    bool IsSearching() const override;
    bool IsConfiguring() const override { return m_ui.IsConfiguring(); }
    DeviceInfoList GetDeviceList() const override { return m_ui.Devices(); }
    int GetListFilterIndex() const override { return m_listFilter; }
    bool MatchListDevice(const DEVICE_INFO& device) override;
    std::string GetSearchText() const;
    void SearchListDevices();
    void OnListFilterChanged(int index);
    void GetDevDataInfo(const QStringList& serials, int bound);

    // Node operations, parameters and the run.
    void FastAddNode(VdpItem node, bool fromMenu);
    void DeleteNode(VdpItem node, bool fromMenu);
    void OnMenuFastAddNode(VdpItem item) override { FastAddNode(item, true); }
    void OnMenuDeleteNode(VdpItem item) override { DeleteNode(item, true); }
    void OnMenuModifyRoom(VdpItem item) override;
    void UpdateRoomInfo(VdpItem item, const _VDP_NODE_DEVINFO& node) override;
    void AddNodeTree() override;
    void Task_InitFastNodeTree() override;
    void Task_AddFastNodeTree() override;
    void OnBtnGlobalParameters();
    void OnBtnStartConfig();
    void Task_ConfigRet(std::string serial, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result) override;
    void Task_RunRecords(std::vector<PROJECT_DEVICE_INFO_EX> records) override;
    void ShowDeviceResultDetails(const std::string& serial) override;

    // Binding.
    void OnBtnAddBind();
    void OnBtnBatchAddBind();

    // Workbooks.
    void OnBtnExportBindTemplate(bool flag = false);
    void OnBtnAllBindTemplate();
    void OnBtnExportExcel();
    void OperateExcelThreadRet(ENUM_XLSX_OP_ITEM item, ENUM_XLSX_OPSTATE state);
    bool IsBusy() const { return m_busy; }

    // Children, for the page's own parts and for tests.
    std::shared_ptr<CVDPConfigLogicEventImp> GetLogic() const { return m_logic; }
    std::shared_ptr<CVDPDevTreeEventImp> GetDevTree() const { return m_devTree; }
    std::shared_ptr<CVDPNodeTreeEventImp> GetNodeTree() const { return m_nodeTree; }
    std::shared_ptr<CVDPParameterFileDlg> GetParameterDlg() const { return m_paramDlg; }
    std::shared_ptr<CVDFastAddNodeFileDlg> GetFastAddDlg() const { return m_fastAddDlg; }
    std::shared_ptr<CVDPListCtrlView> GetListView() const { return m_listView; }
    std::shared_ptr<CVDPModifyRoomFileDlg> GetModifyRoomDlg() const { return m_roomDlg; }
    CVDPConfigUILogic& UILogic() { return m_ui; }
    CSFButton* Button(int id) const;
    CSFComboBox* FilterBox() const { return m_pFilter; }
    CSFEditCtrl* SearchEdit() const { return m_pSearchEdit; }
    CSFRadioBox* Tab(int id) const { return id == VDP_ID_TAB_TREE ? m_pTabTree : m_pTabList; }

private:
    int ContentsParts() const override { return 4; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    int Message(const char16_t* key, int type = 0, void* parent = nullptr);
    int MessageText(const QString& text, void* parent = nullptr);
    int RunModal(CSFDialog* dialog);
    void* MainWnd() const { return m_host.parentWindow; }
    void RefilterTree();
    void RefilterList();
    bool PrepareTarget(const QString& chosen, bool absolute, const QString& templatePath, const char16_t* copyFailure,
                       QString& target);
    template <class F>
    void PostToSdk(F&& task);

    VDPPageHost m_host;
    std::shared_ptr<CVDPConfigLogicEventImp> m_logic;
    std::shared_ptr<CVDPDevTreeEventImp> m_devTree;
    std::shared_ptr<CVDPNodeTreeEventImp> m_nodeTree;
    std::shared_ptr<CVDPParameterFileDlg> m_paramDlg;
    std::shared_ptr<CVDFastAddNodeFileDlg> m_fastAddDlg;
    std::shared_ptr<CVDPListCtrlView> m_listView;
    std::shared_ptr<CVDPModifyRoomFileDlg> m_roomDlg;
    std::shared_ptr<CDeviceListMirror> m_intake;
    CVDPConfigUILogic m_ui;
    // Door-phone devices of the device list, in its order (what a refilter walks).
    DeviceInfoList m_listed;
    CSFButton* m_pGlobal = nullptr;
    CSFButton* m_pFastAdd = nullptr;
    CSFButton* m_pDelete = nullptr;
    CSFButton* m_pAddBind = nullptr;
    CSFButton* m_pBatchBind = nullptr;
    CSFButton* m_pBindTemplate = nullptr;
    CSFButton* m_pAllBindTemplate = nullptr;
    CSFButton* m_pStart = nullptr;
    CSFButton* m_pExport = nullptr;
    CSFComboBox* m_pFilter = nullptr;
    CSFPictureCtrl* m_pBorderH = nullptr;
    CSFPictureCtrl* m_pBorderV = nullptr;
    CSFRadioBox* m_pTabTree = nullptr;
    CSFRadioBox* m_pTabList = nullptr;
    CSFEditCtrl* m_pSearchEdit = nullptr;
    CSFButton* m_pSearch = nullptr;
    int m_listFilter = 1;
    int m_tab = 0;
    bool m_busy = false;
};
