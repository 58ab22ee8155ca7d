#include "vdpproject/ui/VDFastAddNodeFileDlg.h"

#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"

#include <QDebug>
#include <QRegularExpression>
namespace {

const int kWidth = 800, kHeight = 500;

bool AllDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}
// The integer value of a text; a text that is not a number counts as 0.
int Value(const QString& text) { return text.toInt(); }

} // namespace

std::shared_ptr<CVDFastAddNodeFileDlg> CVDFastAddNodeFileDlg::CreateInstance(const std::weak_ptr<IVDPFastAddPage>& page,
                                                                             void* parentWindow)
{
    auto dlg = std::make_shared<CVDFastAddNodeFileDlg>(page);
    dlg->m_parent = DeferredDialogParent(parentWindow);
    return dlg;
}

void CVDFastAddNodeFileDlg::EnsureBuilt()
{
    if (m_pDialog || m_parent.Gone())
        return;
    FramedDialogOptions options;
    options.name = u"VTPNode";
    m_pDialog = CreateFramedDialog(this, m_parent.Window(), u"VTPNode", kWidth, kHeight, options);
}

CVDFastAddNodeFileDlg::CVDFastAddNodeFileDlg(const std::weak_ptr<IVDPFastAddPage>& page) : m_page(page) {}

CVDFastAddNodeFileDlg::~CVDFastAddNodeFileDlg()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CVDFastAddNodeFileDlg::OnInitDialog(int created)
{
    if (!created)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pClose = CreateCloseButton(502, wnd, this, kWidth);
    m_pOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pOK->MoveWindow((kWidth - 78) / 2, kHeight - 35 - 34, 78, 34);

    // Every row is 30 high.
    m_pBuildingBox = CreateCheckBox(GetLangText(u"Building"), VDP_FAST_BUILDING_BOX, wnd, this, true);
    m_pBuildingBox->SetTextAlign(0);
    PlaceXYWH(m_pBuildingBox, 10, 57, 150, 30);
    m_pUnitBox = CreateCheckBox(GetLangText(u"Unit"), VDP_FAST_UNIT_BOX, wnd, this, true);
    m_pUnitBox->SetTextAlign(0);
    PlaceXYWH(m_pUnitBox, 170, 57, 150, 30);

    struct Spec {
        Row* row;
        const char16_t *label, *startLabel;
        unsigned int startId, countId;
    } rows[] = {{&m_building, u"Building", u"StartBuildingNum", VDP_FAST_BUILDING_START, VDP_FAST_BUILDING_COUNT},
                {&m_unit, u"Unit", u"StartUnitNum", VDP_FAST_UNIT_START, VDP_FAST_UNIT_COUNT},
                {&m_floor, u"Floor", u"StartFloorNum", VDP_FAST_FLOOR_START, VDP_FAST_FLOOR_COUNT},
                {&m_room, u"Room", u"StartRoomNum", VDP_FAST_ROOM_START, VDP_FAST_ROOM_COUNT},
                {&m_roomEx, u"RoomEx", u"StartRoomExNum", VDP_FAST_ROOMEX_START, VDP_FAST_ROOMEX_COUNT}};
    int y = 97;
    for (const Spec& s : rows) {
        Row& r = *s.row;
        r.labels[0] = CreateStaticLabel(GetLangText(s.label), wnd, 0x24);
        PlaceXYWH(r.labels[0], 10, y, 120, 30);
        r.labels[1] = CreateStaticLabel(GetLangText(s.startLabel), wnd, 0x24);
        PlaceXYWH(r.labels[1], 135, y, 110, 30);
        r.start = CreateEditCtrl(u"", s.startId, wnd, this);
        PlaceXYWH(r.start, 250, y, 70, 30);
        r.labels[2] = CreateStaticLabel(GetLangText(u"StaticNum"), wnd, 0x24);
        PlaceXYWH(r.labels[2], 330, y, 50, 30);
        r.count = CreateEditCtrl(u"", s.countId, wnd, this);
        PlaceXYWH(r.count, 385, y, 60, 30);
        y += 40;
    }
    auto option = [&](const char16_t* key, unsigned int id, int x, int row) {
        CSFRadioBox* box = CreateCheckBox(GetLangText(key), id, wnd, this, true);
        box->SetTextAlign(0);
        PlaceXYWH(box, x, 97 + row * 40, 150, 30);
        return box;
    };
    m_pFence = option(u"ZDO_WALL", VDP_FAST_FENCE, 460, 0);
    m_pUnitMain = option(u"UnitDoorMain", VDP_FAST_UNIT_MAIN, 460, 1);
    m_pUnitSub = option(u"UnitDoorForm", VDP_FAST_UNIT_SUB, 620, 1);
    m_pConfirm = option(u"UnitConfirm", VDP_FAST_CONFIRM, 460, 3);
    m_pVilla = option(u"UnitVilla", VDP_FAST_VILLA, 620, 3);
    const char16_t* tips[2] = {u"VDPFastAddNodeTip1", u"VDPFastAddNodeTip2"};
    for (int i = 0; i < 2; ++i) {
        m_pTips[i] = CreateStaticLabel(GetLangText(tips[i]), wnd, 0x21);
        PlaceXYWH(m_pTips[i], 10, y + i * 30, kWidth - 20, 30);
        m_pTips[i]->SetTextColor(kTextOrange);
    }
    InitEditRules();
    return 1;
}

void CVDFastAddNodeFileDlg::InitEditRules()
{
    for (Row* r : {&m_building, &m_unit, &m_floor, &m_room, &m_roomEx})
        r->count->SetNumType(1);
    for (Row* r : {&m_building, &m_unit, &m_floor, &m_room})
        r->start->SetRegExp();
    m_roomEx.start->SetNumType(1);
    const struct {
        CSFEditCtrl* edit;
        int length;
    } lengths[] = {{m_building.start, 3}, {m_building.count, 3}, {m_unit.start, 3}, {m_unit.count, 2},
                   {m_floor.start, 3},    {m_floor.count, 3},    {m_room.start, 3}, {m_room.count, 3},
                   {m_roomEx.start, 2},   {m_roomEx.count, 2}};
    for (const auto& l : lengths)
        l.edit->SetMaxLength(l.length);
}

void CVDFastAddNodeFileDlg::EnableRow(Row& row, bool enable, bool startToo)
{
    for (CSFStatic* label : row.labels)
        if (label)
            label->EnableWindow(enable ? 1 : 0);
    if (row.count)
        row.count->EnableWindow(enable ? 1 : 0);
    if (row.start && startToo)
        row.start->EnableWindow(enable ? 1 : 0);
}

void CVDFastAddNodeFileDlg::SetNodeContext(int level, bool structureOpen, bool roomExLocked)
{
    EnsureBuilt();
    if (!m_pBuildingBox)
        return;
    EnableRow(m_floor, true);
    EnableRow(m_room, true);
    EnableRow(m_roomEx, !roomExLocked, false);
    m_roomEx.start->EnableWindow(0);
    VDP_FAST_NODE_INFO& p = m_plan;
    if (level < 0) {
        p.bAreaEnable = p.bBuildingEnable = p.bUnitEnable = true;
    } else if (level == 0) {
        p.bAreaEnable = p.bAreaCheck;
        p.bBuildingEnable = p.bBuildingCheck;
        p.bUnitEnable = p.bUnitCheck;
    } else if (level == 1) {
        p.bAreaEnable = false;
        p.bBuildingEnable = p.bBuildingCheck;
        p.bUnitEnable = p.bUnitCheck;
    } else if (level == 2) {
        p.bAreaEnable = p.bBuildingEnable = false;
        p.bUnitEnable = p.bUnitCheck;
    } else {
        p.bAreaEnable = p.bBuildingEnable = p.bUnitEnable = false;
        if (level >= 4)
            EnableRow(m_floor, false);
        if (level >= 5)
            EnableRow(m_room, false);
    }
    p.bAreaEnable = false;
    p.bAreaCheck = false;
    EnableRow(m_building, p.bBuildingEnable && p.bBuildingCheck);
    EnableRow(m_unit, p.bUnitEnable && p.bUnitCheck);
    m_pBuildingBox->SetEnabled(structureOpen ? 1 : 0);
    m_pUnitBox->SetEnabled(structureOpen ? 1 : 0);
    m_pBuildingBox->SetCheck(p.bBuildingCheck ? 1 : 0);
    m_pUnitBox->SetCheck(p.bUnitCheck ? 1 : 0);
    auto put = [](CSFEditCtrl* edit, const QString& text) { edit->SetWindowTextW(text.toStdU16String().c_str()); };
    put(m_building.start, p.strBuildingStart);
    put(m_building.count, QString::number(p.nBuildingNum));
    put(m_unit.start, p.strUnitStart);
    put(m_unit.count, QString::number(p.nUnitNum));
    put(m_floor.start, p.strFloorStart);
    put(m_floor.count, QString::number(p.nFloorNum));
    put(m_room.start, p.strRoomStart);
    put(m_room.count, QString::number(p.nRoomNum));
    put(m_roomEx.start, p.strRoomExStart);
    put(m_roomEx.count, QString::number(p.nRoomExNum));
    m_pFence->SetCheck(p.bZdoWall ? 1 : 0);
    m_pUnitMain->SetCheck(p.bUnitDoorMain ? 1 : 0);
    m_pUnitSub->SetCheck(p.bUnitDoorForm ? 1 : 0);
    m_pConfirm->SetCheck(p.bUnitConfirm ? 1 : 0);
    m_pVilla->SetCheck(p.bUnitVilla ? 1 : 0);
}

void CVDFastAddNodeFileDlg::SetZdoServerMode(bool on)
{
    if (on)
        EnsureBuilt();
    if (on && m_pBuildingBox) {
        m_pBuildingBox->SetCheck(0);
        m_pUnitBox->SetCheck(0);
        EnableRow(m_building, false);
        EnableRow(m_unit, false);
        m_pBuildingBox->SetEnabled(0);
        m_pUnitBox->SetEnabled(0);
    }
    m_zdoServerMode = on;
}

void CVDFastAddNodeFileDlg::SetHasNum(int count)
{
    m_hasNum = count;
    qDebug() << "nHasNum" << count;
}

void CVDFastAddNodeFileDlg::GetLevelChecks(bool& area, bool& building, bool& unit) const
{
    area = m_plan.bAreaCheck;
    building = m_plan.bBuildingCheck;
    unit = m_plan.bUnitCheck;
}

void CVDFastAddNodeFileDlg::RADIO_OnClicked(int checked, int id, POINT)
{
    EnsureBuilt();
    if (id == VDP_FAST_BUILDING_BOX)
        EnableRow(m_building, checked != 0);
    else if (id == VDP_FAST_UNIT_BOX)
        EnableRow(m_unit, checked != 0);
}

void CVDFastAddNodeFileDlg::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    const bool count = id == VDP_FAST_BUILDING_COUNT || id == VDP_FAST_UNIT_COUNT || id == VDP_FAST_FLOOR_COUNT ||
                       id == VDP_FAST_ROOM_COUNT;
    if (count && Value(QString::fromStdU16String(text ? text : u"")) <= 0)
        if (CSFEditCtrl* edit = Edit(static_cast<int>(id)))
            edit->SetWindowTextW(u"1");
}

void CVDFastAddNodeFileDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}

void CVDFastAddNodeFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

QString CVDFastAddNodeFileDlg::Text(const CSFEditCtrl* edit) const
{
    char16_t buffer[128] = {};
    const_cast<CSFEditCtrl*>(edit)->GetWindowTextW(buffer, 128);
    return QString::fromStdU16String(buffer);
}

CSFEditCtrl* CVDFastAddNodeFileDlg::Edit(int id)
{
    EnsureBuilt();
    switch (id) {
    case VDP_FAST_BUILDING_START: return m_building.start;
    case VDP_FAST_BUILDING_COUNT: return m_building.count;
    case VDP_FAST_UNIT_START: return m_unit.start;
    case VDP_FAST_UNIT_COUNT: return m_unit.count;
    case VDP_FAST_FLOOR_START: return m_floor.start;
    case VDP_FAST_FLOOR_COUNT: return m_floor.count;
    case VDP_FAST_ROOM_START: return m_room.start;
    case VDP_FAST_ROOM_COUNT: return m_room.count;
    case VDP_FAST_ROOMEX_START: return m_roomEx.start;
    case VDP_FAST_ROOMEX_COUNT: return m_roomEx.count;
    default: return nullptr;
    }
}

CSFRadioBox* CVDFastAddNodeFileDlg::Box(int id)
{
    EnsureBuilt();
    switch (id) {
    case VDP_FAST_BUILDING_BOX: return m_pBuildingBox;
    case VDP_FAST_UNIT_BOX: return m_pUnitBox;
    case VDP_FAST_FENCE: return m_pFence;
    case VDP_FAST_UNIT_MAIN: return m_pUnitMain;
    case VDP_FAST_UNIT_SUB: return m_pUnitSub;
    case VDP_FAST_CONFIRM: return m_pConfirm;
    case VDP_FAST_VILLA: return m_pVilla;
    default: return nullptr;
    }
}

int CVDFastAddNodeFileDlg::Message(const char16_t* key)
{
    return ShowMessageBox(GetLangText(key), GetLangTextString(u"Attention").c_str(), ISFDialogEvent::GetUIWnd(), 0, 0);
}

int CVDFastAddNodeFileDlg::CalcNodeNum()
{
    EnsureBuilt();
    auto level = [&](const CSFRadioBox* box, const Row& row) {
        const int v = Value(Text(row.count));
        return box && const_cast<CSFRadioBox*>(box)->GetCheck() && v >= 1 && row.count->IsEnableWindow() ? v : 1;
    };
    auto plain = [&](const Row& row) {
        const int v = Value(Text(row.count));
        return v >= 1 && row.count->IsEnableWindow() ? v : 1;
    };
    const long long b = level(m_pBuildingBox, m_building), u = level(m_pUnitBox, m_unit);
    const long long stations = b * u;
    long long n = b * u * plain(m_floor) * plain(m_room) * plain(m_roomEx);
    for (CSFRadioBox* box : {m_pUnitMain, m_pUnitSub, m_pConfirm, m_pVilla})
        if (box->GetCheck())
            n += stations;
    if (m_pFence->GetCheck())
        n += 1;
    qDebug() << "nNodeNum" << n;
    return static_cast<int>(std::min<long long>(n, 1 << 30));
}

void CVDFastAddNodeFileDlg::OnBtnOK()
{
    EnsureBuilt();
    if (!m_pBuildingBox)
        return;
    const bool building = m_pBuildingBox->GetCheck() != 0, unit = m_pUnitBox->GetCheck() != 0;
    const QString bStart = Text(m_building.start), bCount = Text(m_building.count);
    const QString uStart = Text(m_unit.start), uCount = Text(m_unit.count);
    const QString fStart = Text(m_floor.start), fCount = Text(m_floor.count);
    const QString rStart = Text(m_room.start), rCount = Text(m_room.count);
    const QString xStart = Text(m_roomEx.start), xCount = Text(m_roomEx.count);
    if (building) {
        if (bStart.isEmpty())
            return (void)Message(u"StartBuildingNumNotEmpty");
        if (bStart == QLatin1String("0"))
            return (void)Message(u"StartBuildingNumNotZero");
        if (bCount.isEmpty())
            return (void)Message(u"NumNotAllowEmpty");
        if ((!AllDigits(bStart) && bStart.size() + bCount.size() > 5) || Value(bStart) + Value(bCount) - 1 > 999)
            return (void)Message(u"BuildingNummore");
    }
    if (unit) {
        if (uStart.isEmpty())
            return (void)Message(u"StartUnitNumNotEmpty");
        if (uStart == QLatin1String("0"))
            return (void)Message(u"StartUnitNumNotZero");
        if (uCount.isEmpty())
            return (void)Message(u"NumNotAllowEmpty");
        if ((!AllDigits(uStart) && uStart.size() + uCount.size() > 4) || Value(uStart) + Value(uCount) - 1 > 99)
            return (void)Message(u"UnitNummore");
    }
    if (fStart.isEmpty())
        return (void)Message(u"StartFloorNumNotEmpty");
    if (fStart == QLatin1String("0"))
        return (void)Message(u"StartFloorNumNotZero");
    if (fCount.isEmpty())
        return (void)Message(u"NumNotAllowEmpty");
    if (rStart.isEmpty())
        return (void)Message(u"StartRoomNumNotEmpty");
    if (rStart == QLatin1String("0"))
        return (void)Message(u"StartRoomNumNotZero");
    if (rCount.isEmpty())
        return (void)Message(u"NumNotAllowEmpty");
    if (xStart.isEmpty())
        return (void)Message(u"StartRoomExNumNotEmpty");
    if (xCount.isEmpty())
        return (void)Message(u"NumNotAllowEmpty");
    auto lastLength = [](const QString& start, const QString& count, bool digitsOnly) {
        if (!digitsOnly && !AllDigits(start))
            return start.size() + count.size();
        return QString::number(Value(start) + Value(count) - 1).size();
    };
    const int length = lastLength(fStart, fCount, false) + lastLength(rStart, rCount, false) +
                       lastLength(xStart, xCount, true);
    // A warning the user may acknowledge (go on) or dismiss (stay).
    if (length > 6 && Message(u"RoomLengthMore") != 1)
        return;
    if (CalcNodeNum() + m_hasNum > kVdpNodeLimit)
        return (void)Message(u"NodeNummore");

    VDP_FAST_NODE_INFO plan;
    const bool enabled = m_pBuildingBox->IsEnabled() != 0;
    plan.bBuildingEnable = enabled;
    plan.bUnitEnable = m_pUnitBox->IsEnabled() != 0;
    plan.bAreaEnable = enabled;
    plan.bBuildingCheck = building;
    plan.bUnitCheck = unit;
    plan.bAreaCheck = false;
    plan.strAreaStart = m_plan.strAreaStart;
    plan.nAreaNum = m_plan.nAreaNum;
    plan.strBuildingStart = bStart;
    plan.nBuildingNum = Value(bCount);
    plan.strUnitStart = uStart;
    plan.nUnitNum = Value(uCount);
    plan.strFloorStart = fStart;
    plan.nFloorNum = Value(fCount);
    plan.strRoomStart = rStart;
    plan.nRoomNum = Value(rCount);
    plan.strRoomExStart = xStart;
    plan.nRoomExNum = Value(xCount);
    plan.bZdoWall = m_pFence->GetCheck() != 0;
    plan.bUnitDoorMain = m_pUnitMain->GetCheck() != 0;
    plan.bUnitDoorForm = m_pUnitSub->GetCheck() != 0;
    plan.bUnitConfirm = m_pConfirm->GetCheck() != 0;
    plan.bUnitVilla = m_pVilla->GetCheck() != 0;
    m_plan = plan;
    if (auto page = m_page.lock())
        page->AddNodeTree();
    if (m_pDialog)
        m_pDialog->MFCOK();
}
