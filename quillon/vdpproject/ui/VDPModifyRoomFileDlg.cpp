#include "vdpproject/ui/VDPModifyRoomFileDlg.h"

#include "base/SFFixedText.h"
#include "doorphone/DoorPhoneKey.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"

#include <cstring>

namespace {

const int kSize = 300;

QString Field(const char* field) { return QString::fromUtf8(field, static_cast<int>(strnlen(field, 128))); }
void SetField(char* field, const QString& text)
{
    CopyBoundedText(field, 128, text.toUtf8().constData(), FieldCode::Utf8);
}
QString EditText(CSFEditCtrl* edit)
{
    char16_t buffer[128] = {};
    edit->GetWindowTextW(buffer, 128);
    return QString::fromStdU16String(buffer);
}
void SetText(CSFEditCtrl* edit, const QString& text) { edit->SetWindowTextW(text.toStdU16String().c_str()); }

} // namespace

std::shared_ptr<CVDPModifyRoomFileDlg> CVDPModifyRoomFileDlg::CreateInstance(
    const std::weak_ptr<IVDPModifyRoomPage>& page, void* parentWindow)
{
    auto dlg = std::make_shared<CVDPModifyRoomFileDlg>(page);
    dlg->m_parent = DeferredDialogParent(parentWindow);
    return dlg;
}

void CVDPModifyRoomFileDlg::EnsureBuilt()
{
    if (m_pDialog || m_parent.Gone())
        return;
    FramedDialogOptions options;
    options.name = u"VDPModifyRoom";
    m_pDialog = CreateFramedDialog(this, m_parent.Window(), u"VDPNodeMDRoom", kSize, kSize, options);
}

CVDPModifyRoomFileDlg::CVDPModifyRoomFileDlg(const std::weak_ptr<IVDPModifyRoomPage>& page) : m_page(page)
{
    std::memset(&m_node, 0, sizeof m_node);
}

CVDPModifyRoomFileDlg::~CVDPModifyRoomFileDlg()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CVDPModifyRoomFileDlg::OnInitDialog(int created)
{
    if (!created)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pClose = CreateCloseButton(502, wnd, this, kSize);
    m_pOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pOK->MoveWindow((kSize - 78) / 2, kSize - 35 - 34, 78, 34);
    const char16_t* labels[4] = {u"Building", u"Unit", u"Room", u"RoomEx"};
    CSFEditCtrl** edits[4] = {&m_pBuilding, &m_pUnit, &m_pRoom, &m_pRoomEx};
    const unsigned int ids[4] = {VDP_ROOM_BUILDING, VDP_ROOM_UNIT, VDP_ROOM_NUMBER, VDP_ROOM_EXTENSION};
    for (int i = 0; i < 4; ++i) {
        const int y = 68 + i * 40;
        m_labels[i] = CreateStaticLabel(GetLangText(labels[i]), wnd, 6);
        RECT label{10, y, 130, y + 30};
        m_labels[i]->MoveWindow(&label);
        *edits[i] = CreateEditCtrl(u"", ids[i], wnd, this);
        (*edits[i])->MoveWindow(140, y, 140, 30);
    }
    m_pBuilding->EnableWindow(0);
    m_pUnit->EnableWindow(0);
    m_pRoom->SetNumType(1);
    m_pRoom->SetMaxLength(4);
    m_pRoomEx->SetNumType(1);
    m_pRoomEx->SetMaxLength(3);
    return 1;
}

CSFEditCtrl* CVDPModifyRoomFileDlg::Edit(int id)
{
    EnsureBuilt();
    switch (id) {
    case VDP_ROOM_BUILDING: return m_pBuilding;
    case VDP_ROOM_UNIT: return m_pUnit;
    case VDP_ROOM_NUMBER: return m_pRoom;
    case VDP_ROOM_EXTENSION: return m_pRoomEx;
    default: return nullptr;
    }
}

void CVDPModifyRoomFileDlg::SetNode(VdpItem item, std::string data)
{
    m_item = item;
    GetSpliteDevInfo(QString::fromUtf8(data.c_str()), m_node);
    EnsureBuilt();
    if (!m_pRoom)
        return;
    SetText(m_pBuilding, Field(m_node.szBuilding));
    SetText(m_pUnit, Field(m_node.szUnit));
    QString room = Field(m_node.szRoom);
    if (m_node.nNodeKind == VDP_NODE_VILLA_STATION) {
        QString number, villaRoom;
        SplitRoomNumber(room, number, villaRoom);
        room = number;
    }
    SetText(m_pRoom, room);
    const bool confirm = m_node.nNodeKind == VDP_NODE_CONFIRM_STATION;
    m_labels[3]->ShowWindow(confirm ? 1 : 0);
    m_pRoomEx->ShowWindow(confirm ? 1 : 0);
    m_pRoom->EnableWindow(confirm ? 0 : 1);
    if (confirm)
        SetText(m_pRoomEx, Field(m_node.szRoomEx));
}

void CVDPModifyRoomFileDlg::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    EnsureBuilt();
    if (id != VDP_ROOM_EXTENSION || !m_pRoomEx)
        return;
    const int value = QString::fromStdU16String(text ? text : u"").toInt();
    if (value < 200 || value > 299)
        SetText(m_pRoomEx, Field(m_node.szRoomEx));
}

void CVDPModifyRoomFileDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}

void CVDPModifyRoomFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CVDPModifyRoomFileDlg::Message(const char16_t* key)
{
    ShowMessageBox(GetLangText(key), GetLangTextString(u"Attention").c_str(), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CVDPModifyRoomFileDlg::OnBtnOK()
{
    EnsureBuilt();
    if (!m_pRoom)
        return;
    if (m_node.nNodeKind == VDP_NODE_CONFIRM_STATION) {
        const QString text = EditText(m_pRoomEx).left(127);
        if (text.isEmpty())
            return Message(u"VDPMdRoomExNotEmpty");
        if (text.toInt() < 200 || text.toInt() > 299)
            return Message(u"VDPNodeRoomExNotRule");
        if (text == Field(m_node.szRoomEx))
            return Message(u"VDPMdRoomExNoChange");
        SetField(m_node.szRoomEx, text);
        return Commit();
    }
    QString text = EditText(m_pRoom).left(127);
    if (text.isEmpty())
        return Message(u"VDPMdRoomNotEmpty");
    if (text.toInt() < 8001 || text.toInt() > 8099)
        return Message(u"VDPNodeNotRule");
    if (m_node.nNodeKind == VDP_NODE_VILLA_STATION) {
        QString number, villaRoom;
        SplitRoomNumber(Field(m_node.szRoom), number, villaRoom);
        text = JoinRoomNumber(text, villaRoom);
    }
    if (text == Field(m_node.szRoom))
        return Message(u"VDPMdRoomNoChange");
    SetField(m_node.szRoom, text);
    Commit();
}

void CVDPModifyRoomFileDlg::Commit()
{
    if (auto page = m_page.lock())
        page->UpdateRoomInfo(m_item, m_node);
    if (m_pDialog)
        m_pDialog->MFCOK();
}
