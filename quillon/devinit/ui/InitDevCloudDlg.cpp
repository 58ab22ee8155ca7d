#include "devinit/ui/InitDevCloudDlg.h"

#include "devinit/ui/DevInitDialogs.h"
#include "devinit/ui/DialogParts.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

using namespace devinit_ui;

namespace {
const int kWidth = 600;
const int kHeight = 430;

CSFStatic* Note(void* wnd, const char16_t* key, RECT r)
{
    CSFStatic* note = WrappedLabel(wnd, key, r, 0);
    note->SetTextSize(13);
    return note;
}
} // namespace

std::shared_ptr<CInitDevCloudEventImp> CInitDevCloudEventImp::CreateInstance(std::weak_ptr<CDevInitUILogic> logic,
                                                                             std::weak_ptr<CInitDevEventImp> activation,
                                                                             void* parent)
{
    auto dialog = std::make_shared<CInitDevCloudEventImp>(std::move(logic), std::move(activation), parent);
    dialog->Initialize();
    return dialog;
}

CInitDevCloudEventImp::CInitDevCloudEventImp(std::weak_ptr<CDevInitUILogic> logic,
                                             std::weak_ptr<CInitDevEventImp> activation, void* parent)
    : m_wpLogic(std::move(logic))
    , m_activation(std::move(activation))
    , m_parent(parent)
{}

CInitDevCloudEventImp::~CInitDevCloudEventImp()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CInitDevCloudEventImp::Initialize()
{
    m_pDialog =
        MakeDialog(this, m_parent, u"Device Initialize", GetLangTextString(u"Device Initialize"), kWidth, kHeight);
}

int CInitDevCloudEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(2, wnd, this, kWidth);
    ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(u"Select_Check.png", u"Select_Unable.png",
                                                     u"Select_UnableCheck.png", u"Select_UnableUnCheck.png");
    auto option = [&](const char16_t* text, unsigned id, int top) {
        CSFRadioBox* box = CreateSFRadioBox(this);
        box->SetSkin(&skin);
        box->Create(GetLangText(text), kStyleVisibleTabStop, RECT{40, top, 240, top + 16}, wnd, id);
        box->SetTextAlign(0);
        box->SetTextOffset(10);
        return box;
    };
    m_pRadioP2P = option(u"P2P", 1201, 70);
    m_pRadioP2P->SetCheck(1);
    m_pP2PNote = Note(wnd, u"P2P Note", RECT{67, 96, 547, 196});
    m_pRadioAutoCheck = option(u"Auto Check", 1202, 216);
    m_pRadioAutoCheck->SetCheck(0);
    m_pAutoCheckNote1 = Note(wnd, u"Auto check note1", RECT{67, 242, 547, 282});
    m_pAutoCheckNote1->SetTextColor(kTextRed);
    m_pAutoCheckNote2 = Note(wnd, u"Auto check note2", RECT{67, 292, 547, 372});
    m_pAutoCheckNote2->SetTextColor(kTextRed);
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow((kWidth - 72) / 2, kHeight - 20 - 25, 72, 25);
    return 1;
}

void CInitDevCloudEventImp::GetCloudSettings(bool& p2p, bool& autoCheck) const
{
    p2p = m_pRadioP2P && m_pRadioP2P->GetCheck() != 0;
    autoCheck = m_pRadioAutoCheck && m_pRadioAutoCheck->GetCheck() != 0;
}

void CInitDevCloudEventImp::UpdateView()
{
    auto logic = m_wpLogic.lock();
    const bool doorPhones = logic && logic->GetDeviceGroup() == 2;
    m_pRadioP2P->ShowWindow(doorPhones ? 0 : 1);
    m_pP2PNote->ShowWindow(doorPhones ? 0 : 1);
    m_pRadioP2P->SetCheck(1);
    m_pRadioAutoCheck->SetCheck(1);
}

void CInitDevCloudEventImp::OnBtnOK()
{
    auto logic = m_wpLogic.lock();
    auto activation = m_activation.lock();
    // General devices take the first start, every other group the second.
    if (logic && activation) {
        if (logic->GetDeviceGroup() == 1)
            logic->StartDevInit(activation->GetInitAccount(), activation->GetVideoFlag());
        else
            logic->StartDevInitEx(activation->GetInitAccount(), activation->GetVideoFlag());
    }
    m_pDialog->MFCOK();
}

void CInitDevCloudEventImp::Dlg_OnOK()
{
    if (auto logic = m_wpLogic.lock())
        logic->EndCollecting();
}

void CInitDevCloudEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnOK();
    else if (key == 27)
        Dlg_OnCancel();
}
