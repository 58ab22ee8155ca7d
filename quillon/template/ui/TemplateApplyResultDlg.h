#pragma once
// The "Details" dialog of the template application page: for one device of a
// run, the template's encode and picture settings, each in a read-only widget
// with an ok or error icon that says whether its section reached the device,
// under a summary line. The values come from the template the run read when it
// started; the device contributes only its result mask. Interface thread only.
// Its window is built when first needed (a device's details are asked for, or a
// caller reaches the window or a row), not with the page: most runs never open it.
#include "template/TemplateConfigRecords.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>

class CTemplateApplyResultDlg
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFStaticEvent
    , public ISFRadioBoxEvent
    , public ISFSliderCtrlEvent
    , public ISFComboBoxEvent
    , public ISFEditCtrlEvent
    , public ISFPictureCtrlEvent
{
public:
    // One row: its label, one value widget, a value text on slider rows, an icon.
    struct Row
    {
        CSFStatic* label = nullptr;
        CSFComboBox* combo = nullptr;
        CSFSliderCtrl* slider = nullptr;
        CSFEditCtrl* edit = nullptr;
        CSFRadioBox* radio = nullptr;
        CSFStatic* text = nullptr; // the time text of the "Day Start Time" row
        CSFStatic* valueText = nullptr;
        CSFPictureCtrl* icon = nullptr;
        const char16_t* iconImage = nullptr; // the picture the icon shows
    };
    // Rows of one stream of the Encode Config section.
    enum StreamRow
    {
        S_STREAM,
        S_CODEMODE,
        S_STANDARD,
        S_RESOLUTION,
        S_FRAMERATE,
        S_BITCTRL,
        S_QUALITY,
        S_BITRATE,
        S_AUDIO,
        S_AUDIOENC,
        S_IFRAME,
        S_SVC,
        S_COUNT
    };
    // Rows of the Video Config section.
    enum VideoRow
    {
        V_COLOR,
        V_BRIGHTNESS,
        V_CONTRAST,
        V_GAMMA,
        V_SATURATION,
        V_BLC,
        V_BLCLEVEL,
        V_DAYNIGHT,
        V_FILEMANAGE,
        V_DAYSTART,
        V_ALWAYSUSE,
        V_COUNT
    };

    explicit CTemplateApplyResultDlg(const std::shared_ptr<ISFViewEvent>& owner);
    ~CTemplateApplyResultDlg() override;
    static std::shared_ptr<CTemplateApplyResultDlg> CreateInstance(const std::shared_ptr<ISFViewEvent>& owner);

    // Builds the window unless it exists; draws what it was given before.
    int CreateDetailsDialog();
    bool IsBuilt() const { return m_pDlg != nullptr; }
    CSFDialog* GetDialog()
    {
        CreateDetailsDialog();
        return m_pDlg;
    }

    // The template file of a run, named in the summary.
    void LoadTemplate(std::string path);
    // The copy of the template the run read when it started; the rows show it
    // (null: no run read one, every value reads as 0).
    void SetRunTemplate(TemplateApplyDataPtr data) { m_template = std::move(data); }
    // Why the device's login failed (CORVA_LOGIN_ERR_*), told after "login failed!"; 0 tells nothing more.
    // accountNote follows it: which account a refused login tried (never its password).
    void SetLoginError(int loginError, std::u16string accountNote = {})
    {
        m_loginError = loginError;
        m_accountNote = std::move(accountNote);
    }
    // Fills every row for one device; templateState 3 lets failures mark rows.
    void ShowDeviceResult(const int* templateState, const TemplateResultMask* mask);

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void BTN_OnLButtonDown(int, unsigned int, POINT) override {}
    void BTN_OnLButtonUp(int, unsigned int, POINT) override {}
    void BTN_OnMouseMove(int, unsigned int, POINT) override {}
    void BTN_OnMouseLeave(int, unsigned int, long) override {}

    SF_BEGIN_MSG_MAP(CTemplateApplyResultDlg)
    SF_END_MSG_MAP()

    // Test access (each builds the window first).
    const Row& MainRow(StreamRow r) { return Built().m_main[r]; }
    const Row& SubRow(StreamRow r) { return Built().m_sub[r]; }
    const Row& SubEnableRow() { return Built().m_subEnable; }
    const Row& VideoRowAt(VideoRow r) { return Built().m_video[r]; }
    CSFStatic* GetTitle() { return Built().m_pStaticTitle; }
    CSFScrollArea* GetScrollArea() { return Built().m_pScrollArea; }
    CSFPictureCtrl* GetSeparator() { return Built().m_pPicLine; }
    const TemplateResultMask& GetResultMask() const { return m_ResultMask; }

private:
    struct RowDef;
    CTemplateApplyResultDlg& Built()
    {
        CreateDetailsDialog();
        return *this;
    }
    void DrawTemplate();
    RECT BuildEncodeSection(RECT& label, RECT& value, RECT& valueText, RECT& icon);
    RECT BuildVideoSection(RECT& label, RECT& value, RECT& valueText, RECT& icon);
    void BuildRow(Row& row, const RowDef& def, bool encode, const RECT& label, const RECT& value,
                  const RECT& valueText, const RECT& icon);
    void UpdateSummary();
    void FillVideoRows();
    void FillEncodeRows();
    void FillStream(Row* rows, bool main, const struct TEMPLATE_ENCODE_INFO& info);
    void LayoutEncodeRows();
    void LayoutVideoRows();
    void LayoutFrame();
    void ResetResultIcons();
    void MarkRows(unsigned entry);

    CSFDialog* m_pDlg = nullptr;
    std::weak_ptr<ISFViewEvent> m_wpOwner;
    CSFButton* m_pBtnClose = nullptr;
    CSFStatic* m_pStaticTitle = nullptr;
    CSFPictureCtrl* m_pPicLine = nullptr;
    CSFScrollArea* m_pScrollArea = nullptr;
    CSFStatic* m_pEncodeHeader = nullptr;
    CSFStatic* m_pVideoHeader = nullptr;
    std::string m_strTemplatePath;
    bool m_bTemplateLoaded = false; // LoadTemplate ran: the build draws it
    TemplateApplyDataPtr m_template;
    TemplateResultMask m_ResultMask;
    int m_loginError = 0;
    std::u16string m_accountNote;
    Row m_main[S_COUNT];
    Row m_subEnable;
    Row m_sub[S_COUNT];
    Row m_video[V_COUNT];
    ImageComboBoxStyle m_ComboStyle;
    ImageSliderStyle m_SliderStyle;
    ImageRadioBox m_RadioStyle;
};
