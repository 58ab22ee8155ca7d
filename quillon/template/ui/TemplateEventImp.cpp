#include "template/ui/TemplateEventImp.h"

#include "devicestore/DeviceListFollow.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"
#include "template/ui/TemplateInfoEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QTimer>
#include <QWidget>

namespace {
const unsigned kManagerId = 1083;
const unsigned kApplyId = 1084;


void ModeSkin(ImageRadioBox& skin, const char16_t* image)
{
    skin.checkedNormalImage = skin.checkedHoverImage = skin.checkedPressedImage = skin.uncheckedNormalImage =
        skin.uncheckedHoverImage = skin.uncheckedPressedImage = skin.checkedDisabledImage =
            skin.uncheckedDisabledImage = image;
}
} // namespace

CTemplateEventImp::CTemplateEventImp(TemplatePageShell shell) : m_shell(std::move(shell)) {}

CTemplateEventImp::~CTemplateEventImp()
{
    m_spUsingPage.reset();
    m_spEditPage.reset();
    DeletePageView();
}

std::shared_ptr<CTemplateEventImp> CTemplateEventImp::Create(TemplatePageShell shell, bool deferContents)
{
    void* parent = shell.parentWindow;
    return MakePage<CTemplateEventImp>(parent, {u"Template", {68, 0, 1000, 62}, 108}, deferContents, std::move(shell));
}

int CTemplateEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    return 1;
}

bool CTemplateEventImp::IsFillingTree() const
{
    return m_spUsingPage && m_spUsingPage->IsFillingTree();
}

// Built ahead in two parts: the mode radios and the manager page without
// its export page, then the export page (what lays the page out or makes
// the application page waits for the whole).
void CTemplateEventImp::BuildContentsPart(int)
{
    void* wnd = ISFViewEvent::GetUIWnd();
    auto makeRadio = [&](const char16_t* image, const char16_t* text, unsigned id) {
        ImageRadioBox skin;
        ModeSkin(skin, image);
        CSFRadioBox* radio = CreateSFRadioBox(static_cast<ISFRadioBoxEvent*>(this));
        radio->SetSkin(&skin);
        radio->Create(GetLangText(text), kStyleVisibleTabStop, RectLTRB(0, 0, 100, 36), wnd, id);
        return radio;
    };
    auto style = [](CSFRadioBox* radio) {
        radio->SetBkColor(0xC88750, 0xBFB6AC);
        radio->SetTextAlign(0);
        radio->SetIconAlign(1);
        radio->SetTextColor(kTextGreyFA);
    };
    m_pRadioManager = makeRadio(u"mode_edit.png", u"Template Manager", kManagerId);
    m_pRadioManager->SetCheck(1);
    style(m_pRadioManager);
    m_pRadioApply = makeRadio(u"mode_using.png", u"Template Application", kApplyId);
    style(m_pRadioApply);
    // The manager page first: the application page's file dialog is made with it.
    m_spEditPage = CTemplateEditEventImp::CreateInstance(static_cast<QWidget*>(wnd), shared_from_this(), true);
}

void CTemplateEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = ISFViewEvent::GetUIWnd();
    auto self = shared_from_this();
    // Part of the manager page: the application page waits for it.
    m_bMakingUsing = true;
    m_spEditPage->BuildExportPage();
    m_bMakingUsing = false;
    LayOutBuiltLate();
    // The application page (shown only when chosen) is made after the page's
    // first drawing (a zero delay would run it with it, in one turn), or at
    // once when first asked for.
    std::weak_ptr<CTemplateEventImp> weak = self;
    QTimer::singleShot(1, static_cast<QWidget*>(wnd), [weak] {
        if (auto page = weak.lock())
            page->MakeUsingPage();
    });
}

void CTemplateEventImp::MakeUsingPage()
{
    if (m_spUsingPage || !IsContentsBuilt() || !m_spEditPage || m_bMakingUsing)
        return; // made, or asked for while the manager page or itself is made
    m_bMakingUsing = true;
    m_spUsingPage = CTemplateUsingEventImp::CreateInstance(shared_from_this());
    m_bMakingUsing = false;
    const bool shown = m_pRadioApply && m_pRadioApply->GetCheck();
    if (CSFView* view = m_spUsingPage->GetView())
        view->ShowWindow(shown ? 1 : 0);
    QWidget* wnd = static_cast<QWidget*>(ISFViewEvent::GetUIWnd());
    OnSize(0, wnd->width(), wnd->height());
    // The summary's rows, while the page is hidden, in a turn of their own:
    // with the rest of it they held the window for more than a frame.
    if (shown) {
        MakeSummaryRows();
        return;
    }
    std::weak_ptr<CTemplateEventImp> weak = shared_from_this();
    QTimer::singleShot(1, wnd, [weak] {
        if (auto page = weak.lock())
            page->MakeSummaryRows();
    });
}

void CTemplateEventImp::MakeSummaryRows()
{
    if (auto summary = m_spUsingPage ? m_spUsingPage->GetSummary() : nullptr)
        summary->MakeRows();
}

void CTemplateEventImp::OnSize(unsigned int, int width, int height)
{
    if (!IsContentsBuilt())
        return;
    // By size: the rectangle form would take right and bottom as last pixels.
    // Both halves are width / 2 wide, so an odd width leaves its last column.
    const int half = width / 2;
    m_pRadioManager->MoveWindow(0, 0, half, 60);
    m_pRadioApply->MoveWindow(half, 0, half, 60);
    if (m_spEditPage && m_spEditPage->GetView())
        m_spEditPage->GetView()->MoveWindow(0, 60, width, height - 62);
    if (m_spUsingPage && m_spUsingPage->GetView())
        m_spUsingPage->GetView()->MoveWindow(0, 60, width, height - 62);
}

std::shared_ptr<ITemplateUsingTarget> CTemplateEventImp::GetUsingTarget()
{
    MakeUsingPage();
    return m_spUsingPage;
}

std::shared_ptr<CDeviceListUILogic> CTemplateEventImp::GetDeviceListUILogic()
{
    return m_shell.deviceList ? m_shell.deviceList() : nullptr;
}

void CTemplateEventImp::SwitchMode(int apply)
{
    if (apply) {
        MakeUsingPage();
        MakeSummaryRows();
    }
    if (m_spUsingPage && m_spUsingPage->GetView())
        m_spUsingPage->GetView()->ShowWindow(apply ? 1 : 0);
    if (m_spEditPage && m_spEditPage->GetView())
        m_spEditPage->GetView()->ShowWindow(apply ? 0 : 1);
    if (m_pRadioApply)
        m_pRadioApply->SetCheck(apply ? 1 : 0);
    if (m_pRadioManager)
        m_pRadioManager->SetCheck(apply ? 0 : 1);
}

void CTemplateEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (static_cast<unsigned>(id) == kManagerId) {
        if (!m_pRadioManager->GetCheck()) { // already in manager mode: the click only toggled it
            m_pRadioManager->SetCheck(1);
            return;
        }
        m_pRadioManager->SetCheck(checked ? 0 : 1);
        if (m_spUsingPage)
            m_spUsingPage->OnReturn();
    } else if (static_cast<unsigned>(id) == kApplyId) {
        if (!m_pRadioManager->GetCheck()) {
            m_pRadioApply->SetCheck(1);
            return;
        }
        m_pRadioApply->SetCheck(0);
        if (m_spEditPage && m_spEditPage->HasTemplate() == 1) {
            const int used = m_spEditPage->UseTemplate();
            m_pRadioApply->SetCheck(used ? 1 : 0);
            return;
        }
        const std::u16string text =
            GetLangTextString(u"No template file to apply, please load a template file or edit one!");
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), ISFViewEvent::GetUIWnd(), 0, 0);
    }
}

std::shared_ptr<CDeviceListMirror> CTemplateEventImp::DeviceListFollower()
{
    FollowDeviceList(m_mirror, GetDeviceListUILogic(), weak_from_this(), &CTemplateEventImp::KeepApplyTree,
                     &CTemplateEventImp::FillApplyTree, true);
    return m_mirror;
}

void CTemplateEventImp::FillApplyTree(const DeviceListNotice& notice)
{
    ForEachInitializedDevice(notice, [this](const DeviceInfoPtr& device, int position) {
        if (FilterDevice(device->searchRecord))
            InsertDevice(device->searchRecord, device->addressConflict, position);
    });
}

bool CTemplateEventImp::FilterDevice(const SearchDeviceRecord& record)
{
    MakeUsingPage();
    return m_spUsingPage && m_spUsingPage->FilterDevice(record);
}

void CTemplateEventImp::InsertDevice(const SearchDeviceRecord& record, bool, int position)
{
    if (record.ipVersion != 4 || !m_spUsingPage)
        return;
    const std::string type = FixedText(record.deviceType);
    const char16_t* label = u"Others";
    bool pass = true;
    switch (GetDeviceGroupType(type)) {
    case 1:
        label = u"IPC";
        pass = IsIPCType(type);
        break;
    case 2:
        label = u"SD";
        pass = IsSpeedDomeType(type);
        break;
    case 4:
        label = u"DVR";
        pass = IsDVRClassType(type);
        break;
    case 8:
        label = u"NVR";
        pass = IsNVRType(type);
        break;
    default:
        break;
    }
    if (!pass)
        return;
    m_spUsingPage->AddDevice(label, FixedText(record.ip), position);
}

void CTemplateEventImp::OnPageShown(bool shown)
{
    if (!shown || !m_pView)
        return;
    // Each showing starts in manager mode with the editor back in its first state.
    if (m_spEditPage)
        m_spEditPage->SetPageState(0);
    SwitchMode(0);
    if (m_spEditPage)
        m_spEditPage->OnReturn();
}
