// In this file: CZDHConfigTabEventImp: the tab's widgets and sections.
#include "vdpconfig/ui/IndoorMonitorTab.h"
#include "base/SFStreamConvert.h"

#include "helper/LangText.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

using namespace vdpform;

namespace {

// Builds, fills and lays out an indoor monitor's settings tab of nine sections. A section's
// number, 0 to 8, is the shared key of the arrays for captions, positions and built flags.
// OnCreate makes the tab bar and section 0; MakeSection builds a later one when it is first
// needed, puts it in stacking and focus order, applies the values that waited for it, lays it out
// and shows or hides it. Until then such values stay in members such as m_lateSlot and m_lateIpc.
// OnSize places what exists and works out each section's top, and the lookups by number or caption
// ask for the section before they read its widgets.
const char16_t* const kSectionKeys[CZDHConfigTabEventImp::kSections] = {
    u"SinglePoint", u"NetWork Termi", u"Password", u"WireZone", u"AlarmMode",
    u"Alarmd",      u"DisAlarmd",     u"Reserved Info", u"IPCInfo"};

struct ModeTabRow {
    const char16_t* key;
    bool shown;
};
// The row is the mode's index in every mode array, so hidden modes keep their place. "Sleep" is
// mode 6 although its tab is the third one visible; removing a hidden row would shift the toggles
// and the values read from the device.
const ModeTabRow kAlarmModeTabs[CZDHConfigTabEventImp::kModes] = {
    {u"Away", true},      {u"Stay", true},       {u"WholeMode", false}, {u"RightnowMode", false},
    {u"AutoMode", false}, {u"ForceMode", false}, {u"Sleep", true},      {u"Custom", true}};

const COLORREF kBarGrey = 0xBEBEBE;

} // namespace

void CZDHConfigTabEventImp::Field::Show(bool show) const
{
    // A field has either a text box or an address box, and the other pointer stays null. These
    // tests let callers treat both sorts alike.
    if (label)
        label->ShowWindow(show);
    if (edit)
        edit->ShowWindow(show);
    if (ip)
        ip->ShowWindow(show);
}

void CZDHConfigTabEventImp::Field::Enable(int enable) const
{
    // The label is left out: a disabled field keeps its caption as it is.
    if (edit)
        edit->EnableWindow(enable);
    if (ip)
        ip->EnableWindow(enable);
}

// ---------------------------------------------------------------------------
// Construction

std::shared_ptr<CZDHConfigTabEventImp> CZDHConfigTabEventImp::CreateInstance(const std::weak_ptr<IZDHTabOwner>& owner,
                                                                             int language, bool allSections,
                                                                             bool hidden)
{
    auto tab = std::make_shared<CZDHConfigTabEventImp>(owner, language);
    // Both flags are set before Init, which passes m_madeHidden to the view. OnCreate reads
    // m_allSections to decide whether the later sections are built at once.
    tab->m_allSections = allSections;
    tab->m_madeHidden = hidden;
    tab->Init();
    return tab;
}

void CZDHConfigTabEventImp::LateIpcInputs::Wipe()
{
    // Clearing a string resets its length and can leave the characters in its buffer, so they are
    // overwritten first.
    WipeSecret(password);
    password.clear();
}

void CZDHConfigTabEventImp::LateSlot::Wipe()
{
    // The values include a door station's password. A shown of -1 tells ApplyLateValues that no
    // slot waits to be displayed.
    WipeSecret(&values, sizeof(values));
    shown = -1;
}

CZDHConfigTabEventImp::CZDHConfigTabEventImp(const std::weak_ptr<IZDHTabOwner>& owner, int language)
    : m_owner(owner), m_nLanguage(language)
{
    m_point = MakeZeroed<PROJECT_POINT_INFO_EX>();
    m_ipcs = MakeZeroed<tagCFG_ZDH_REMOTE_IPC_INFO>();
}

CZDHConfigTabEventImp::~CZDHConfigTabEventImp()
{
    // Passwords of the records do not outlive the tab.
    WipeSecret(m_point.get(), sizeof(*m_point));
    WipeSecret(m_ipcs.get(), sizeof(*m_ipcs));
    WipeSecret(m_acceptedPassword, sizeof(m_acceptedPassword));
    // Values for a section that was never opened are still waiting here, passwords among them.
    m_lateIpc.Wipe();
    m_lateSlot.Wipe();
    // The view calls its sink until it goes; while its window still lives it
    // goes with the tab. A view already gone has cleared the window pointer.
    if (QWidget* view = static_cast<QWidget*>(GetUIWnd()))
        delete view;
    m_pView = nullptr;
}

int CZDHConfigTabEventImp::Init()
{
    auto owner = Owner();
    m_pView = CreateSFView(this);
    if (!m_pView || !owner)
        return -1;
    CreateTabView(m_pView, u"DevZDHConfig", owner->GetZDHTabParent(), ZDH_VIEW, !m_madeHidden);
    return 0;
}

void* CZDHConfigTabEventImp::Content() const
{
    // Valid once OnCreate has made the scroll area. MakeSection tests m_pScroll before it comes
    // here for that reason.
    return m_pScroll->GetUIWnd();
}

std::u16string CZDHConfigTabEventImp::GetKey(const char16_t* key)
{
    return GetLangTextString(key);
}

CZDHConfigTabEventImp::Header CZDHConfigTabEventImp::MakeHeader(const char16_t* key)
{
    return MakeSectionTitle(key, Content());
}

CSFStatic* CZDHConfigTabEventImp::MakeLabel(const char16_t* key, unsigned long style)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    // Position and size are provisional; LayoutSections sets the real ones when the section is
    // laid out.
    label->Create(GetLangText(key), style, RectXYWH(0, 0, 120, 30), Content(), kNoId);
    label->SetTextAlignFlag(0x24);
    return label;
}

CSFEditCtrl* CZDHConfigTabEventImp::MakeEdit(int id, int maxLength, const char* pattern, bool password, bool skinned,
                                             bool enabled)
{
    CSFEditCtrl* edit =
        MakeFormEdit(this, Content(), RectXYWH(0, 0, 160, 30), id, maxLength, pattern, password, skinned, enabled);
    // The list grows as sections are built, so it holds just the password boxes that exist so far.
    if (password)
        m_passwordEdits.push_back(edit);
    return edit;
}

CZDHConfigTabEventImp::Field CZDHConfigTabEventImp::MakeEditField(const char16_t* key, int id, int maxLength,
                                                                  const char* pattern, bool password,
                                                                  unsigned long labelStyle, bool skinned, bool enabled)
{
    Field f;
    // The key is kept so that EditByLabel can find the box by its caption's key later, whatever
    // language the label shows.
    f.key = key;
    f.label = MakeLabel(key, labelStyle);
    f.edit = MakeEdit(id, maxLength, pattern, password, skinned, enabled);
    return f;
}

CSFStatic* CZDHConfigTabEventImp::MakeWarning(const char16_t* key, unsigned long style)
{
    CSFStatic* warning = MakeLabel(key, style);
    warning->SetTextColor(kTextRed);
    return warning;
}

CZDHConfigTabEventImp::Field CZDHConfigTabEventImp::MakeIpField(const char16_t* key, bool enabled)
{
    Field f;
    f.key = key;
    f.label = MakeLabel(key);
    f.ip = CreateIPAddressCtrl(Content(), this, enabled);
    return f;
}

CSFComboBox* CZDHConfigTabEventImp::MakeCombo(int id, bool small)
{
    return MakeFormCombo(this, Content(), RectXYWH(0, 0, 160, 30), id, small ? 1 : 0);
}

CSFButton* CZDHConfigTabEventImp::MakeButton(const char16_t* key, int id)
{
    return CreateStyledButton(GetLangText(key), static_cast<unsigned int>(id), Content(), this, 1);
}

CSFListCtrl* CZDHConfigTabEventImp::MakeZoneList(bool basic)
{
    CSFListCtrl* list = CreateSFListCtrl(this);
    list->Create(kStyleVisibleReportList, RectXYWH(0, 0, 600, 350), Content(), ZDH_ZONE_LIST, true);
    list->SetColumnSortEnable(-1, 0);
    list->SetExtendedStyle(kListExFullRowSelect);
    static const char16_t* const kFull[] = {u"Area", u"Type", u"NO/NC", u"Status", u"En-Delay", u"Ex-Delay"};
    const int columns = basic ? 4 : 6;
    // The limited model's table takes the first four captions and so has no delay columns. The
    // order of kFull must keep the two delays last.
    for (int c = 0; c < columns; ++c)
        list->InsertColumn(c, GetLangText(kFull[c]), 0, 80, c);
    return list;
}

void CZDHConfigTabEventImp::SkinWiredZoneList()
{
    ListCtrlStyle style = PageListSkin(36, 36);
    style.skinImage = u"";
    style.evenRowColor = u"e4e4e4";
    style.oddRowColor = u"F5F5F5";
    m_zoneList->SetSkin(&style);
}

static ImageComboBoxStyle ZoneComboSkin()
{
    ImageComboBoxStyle skin;
    skin.comboImage = u"ComboBox.png";
    return skin;
}

// A new last row, numbered from 1.
static int AddNumberedRow(CSFListCtrl* list)
{
    // The row index counts from 0 and the number shown from 1: the first call returns 0 and
    // displays 1.
    const int row = list->GetItemCount();
    list->InsertItem(row, u"");
    SetListItemNumber(list, row, 0, row + 1);
    return row;
}

void CZDHConfigTabEventImp::AddZoneRowEx()
{
    const int row = AddNumberedRow(m_zoneList);
    ImageComboBoxStyle skin = ZoneComboSkin();
    const bool shortStatus = m_nLanguage != 0;
    // Column k + 1 offers the k-th list: type, contact, status, entry and exit delay.
    std::u16string* const lists[5] = {m_typeTexts, m_contactTexts, m_statusTexts, m_delayTexts, m_delayTexts};
    for (int k = 0; k < 5; ++k)
        m_zoneList->SetItemComboBox(row, k + 1, k, row, skin, u"", u"", lists[k], shortStatus);
}

void CZDHConfigTabEventImp::AddZoneRow()
{
    const int row = AddNumberedRow(m_zoneListBasic);
    ImageComboBoxStyle skin = ZoneComboSkin();
    const bool shortStatus = m_nLanguage != 0;
    // Three lists against five in the full table. m_statusList also lacks "Delay Alarm", so a
    // status row here is not the same number as in m_statusTexts.
    std::vector<std::u16string>* const lists[3] = {&m_typeList, &m_contactList, &m_statusList};
    for (int k = 0; k < 3; ++k)
        m_zoneListBasic->SetItemComboBoxEx(row, k + 1, k, row, skin, u"", u"", *lists[k], shortStatus);
}

CSFListCtrl* CZDHConfigTabEventImp::ZoneRows(bool limited)
{
    // The lists do not exist before section 3 is built. If that section is the current tab,
    // building it already comes through this method and fills the table in use, so the built flag
    // below must be read after this call.
    MakeSection(3);
    CSFListCtrl* list = limited ? m_zoneListBasic : m_zoneList;
    bool& built = m_zoneRowsBuilt[ZoneListOf(limited)];
    if (built || !list)
        return list;
    // Each table gets its rows once, when it is first needed, since every row carries several
    // combo boxes. The flag is kept per table, so a change of model builds the other one.
    built = true;
    // The boxes paint once, with the list, when they are all there.
    auto* widget = dynamic_cast<QWidget*>(list);
    // When updates are already off, someone else holds them, and held stays false so that they are
    // not switched on again too early.
    const bool held = widget && widget->updatesEnabled();
    if (held)
        widget->setUpdatesEnabled(false);
    for (int z = 0; z < kZones; ++z) {
        if (limited)
            AddZoneRow();
        else
            AddZoneRowEx();
    }
    // Values may have arrived before there were rows to take them. They are shown now if they
    // belong to this table and not to the other one.
    if (m_zoneValuesFor == ZoneListOf(limited))
        ShowZoneValues(limited);
    if (held)
        widget->setUpdatesEnabled(true);
    return list;
}

void CZDHConfigTabEventImp::ShowZoneValues(bool limited)
{
    // m_shown holds one list of values per column. The limited table has no delays and takes the
    // first three.
    if (limited)
        m_zoneListBasic->SetAlarmInfomationEx(m_shown[0], m_shown[1], m_shown[2]);
    else
        m_zoneList->SetAlarmInfomation(m_shown[0], m_shown[1], m_shown[2], m_shown[3], m_shown[4]);
}

int CZDHConfigTabEventImp::OnCreate()
{
    void* own = GetUIWnd();
    const bool english = m_nLanguage == 0;

    // Tab bar.
    m_nTabCount = kSections;
    for (int k = 0; k < kSections; ++k) {
        // The button's number is the section's index added to ZDH_SECTION_TAB; Radio takes the
        // same sum apart again.
        m_tabs[k] = CreateTabRadioBox(GetLangText(kSectionKeys[k]), ZDH_SECTION_TAB + k, own, this, 1);
        m_tabs[k]->SetCheck(k == 0 ? 1 : 0);
    }
    m_nCurTab = 0;
    m_nFirstTab = 0;
    auto arrow = [&](int id, const char16_t* tip, const char16_t* side) {
        ImageButtonStyle skin = StemButtonSkin(std::u16string(u"arrow_") + side + u"_");
        CSFButton* b = CreateSFButton(this);
        b->SetSkin(&skin);
        b->Create(u"", kStyleVisibleTabStop, RectXYWH(0, 0, 16, 16), own, static_cast<unsigned int>(id));
        b->SetToolTipText(GetLangText(tip));
        return b;
    };
    m_prev = arrow(ZDH_PREVIOUS, u"Previous label", u"left");
    m_next = arrow(ZDH_NEXT, u"Next label", u"right");
    m_prev->EnableWindow(0);
    // The bar shows five tabs at a time, so there is something to move on to only when there are
    // more. The left arrow starts disabled because the first tab is in view.
    m_next->EnableWindow(m_nTabCount > 5 ? 1 : 0);
    m_tabRule = MakeLineRule(own);
    m_pScroll = CreateWhiteBackground(own);
    auto* content = static_cast<QWidget*>(Content());
    // Qt's focus chain is a ring, so the widget before the window is the last in it. Widgets made
    // from here on come after that one, which is how LastFocusableAfter finds them.
    QWidget* chainEnd = content->window()->previousInFocusChain();
    // Address boxes take the focus as they are made: it stays where it was.
    QPointer<QWidget> focused = QApplication::focusWidget();

    // Section 0: local information and SIP server. The room and main inputs
    // wait, disabled, for the device's numbering: they are made so.
    const bool off = false;
    const unsigned long labels = kStyleChildVisible;
    // The order in which the widgets are made is the order the Tab key visits them, so a new input
    // belongs at its place in the sequence.
    m_hLocal = MakeHeader(u"Local Info");
    m_room = english ? MakeEditField(u"Room", -1, 9, "[0-9#a-zA-Z]+$", false, labels, true, off)
                     : MakeEditField(u"Room", -1, 7, "[0-9-]+$", false, labels, true, off);
    m_mainIp = MakeIpField(u"Main IP", off);
    m_mainSub = MakeCombo(ZDH_MAIN_SUB, false);
    m_mainSub->AddString(GetLangText(u"Main ZDH"));
    m_mainSub->AddString(GetLangText(u"Sub ZDH"));
    m_mainSub->SetCurSel(-1);
    m_mainUser =
        MakeEditField(u"Main User", -1, 32, english ? kNoSpaceNoCJK : "[A-Za-z0-9./]+$", false, labels, true, off);
    // As long as the user name: a shorter digits-only box would cut the
    // device's password on display and write the cut one back.
    m_mainPwd = MakeEditField(u"Main Pwd", -1, 32, kNoSpaceNoCJK, true, labels, true, off);
    m_ssh = CreateCheckBox(GetLangText(u"SSH"), ZDH_SSH, Content(), this, true);
    m_hSip = MakeHeader(u"SIP Server");
    m_sipIp = MakeIpField(u"Sip Server IP");
    m_sipPort = MakeEditField(u"Sip Server Port", ZDH_SIP_PORT, 5, nullptr, false);
    m_sipPort.edit->SetNumType(1);
    m_sipPwd = MakeEditField(u"Sip Register Pwd", -1, 15, kNoSpaceNoCJK, true);
    m_sipRealm = MakeEditField(u"Sip Realm", -1, 20, kNoSpaceNoCJK, false);
    m_loginUser = MakeEditField(u"Login User", -1, english ? 32 : 20, kNoSpaceNoCJK, false);
    m_loginPwd = MakeEditField(u"Login Pwd", -1, 32, kNoSpaceNoCJK, true);
    m_initMode = CreateCheckBox(GetLangText(u"Initiale Mode"), ZDH_INIT_MODE, Content(), this, true);
    m_localOk = MakeButton(u"OK", ZDH_LOCAL_OK);

    // Section 3: wired zones. "NO/NC": entry 0 normally open, 1 normally closed,
    // as the worker reads and writes them.
    static const char16_t* const kTypes[8] = {u"IR",          u"Gas Sensor",   u"Smoke Sensor", u"Urgency Btn",
                                              u"Door Sensor", u"Stolen Alarm", u"Perimeter",    u"Doorbell"};
    static const char16_t* const kStatus[5] = {u"Instant Alarm", u"Delay Alarm", u"Bypass", u"Remove", u"24-hour"};
    static const char16_t* const kDelays[6] = {u"0S", u"10S", u"30S", u"60S", u"90S", u"120S"};
    for (int i = 0; i < 8; ++i) {
        // The full table reads the arrays and the limited one the vectors; both are filled from
        // the same translated text.
        m_typeTexts[i] = GetKey(kTypes[i]);
        m_typeList.push_back(m_typeTexts[i]);
    }
    m_contactTexts[0] = GetKey(u"NO");
    m_contactTexts[1] = GetKey(u"NC");
    m_contactList = {m_contactTexts[0], m_contactTexts[1]};
    for (int i = 0; i < 5; ++i) {
        m_statusTexts[i] = GetKey(kStatus[i]);
        // Row 1, "Delay Alarm", needs the delay columns the limited table lacks. After the skip,
        // "Bypass" is row 1 there but row 2 in the full table, so a row must be read against the
        // table it came from.
        if (i != 1)
            m_statusList.push_back(m_statusTexts[i]);
    }
    for (int i = 0; i < 6; ++i)
        m_delayTexts[i] = GetKey(kDelays[i]);

    // The first sections' widgets as one block: the later ones go after it.
    for (int k = 0; k < kFirstLateSection; ++k)
        m_made[k] = true;
    // PlaceLateSection hangs a later section's inputs behind this widget, so that the Tab key goes
    // from section 0 into them.
    m_lastFocus[kFirstLateSection - 1] = LastFocusableAfter(chainEnd);
    // Two cases: a widget that had the focus gets it back, and if none had it, the focus a new box
    // took is dropped again. QPointer turns null if the old widget was deleted meanwhile.
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus();
    else if (QWidget* now = focused ? nullptr : QApplication::focusWidget(); now && content->isAncestorOf(now))
        now->clearFocus();
    // Sections not made yet ignore a request to hide, so this call builds none of them.
    ShowOnlySection(m_nCurTab);
    SetHint(GetKey(u"Please input 1~7 bytes from letters or numbers or symbols."));
    // The whole tab in one turn held the window too long, and most users
    // open a few of its sections only.
    if (m_allSections)
        MakeAllSections();
    return 1;
}

QWidget* CZDHConfigTabEventImp::LastFocusableAfter(QWidget* chainEnd) const
{
    QWidget* window = chainEnd ? chainEnd->window() : nullptr;
    QWidget* last = nullptr;
    // The walk ends at the window, where the ring closes. Labels and other widgets that take no
    // focus are passed over, and null comes back when nothing focusable was added.
    for (QWidget* w = chainEnd ? chainEnd->nextInFocusChain() : nullptr; w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            last = w;
    return last;
}

void CZDHConfigTabEventImp::MakeAllSections()
{
    // Ascending order makes each section follow the one before it without any reordering. Sections
    // already made are skipped, so a second call does no harm.
    for (int k = kFirstLateSection; k < kSections; ++k)
        MakeSection(k);
}

void CZDHConfigTabEventImp::MakeSection(int section)
{
    // Section 0, a number out of range, a section already made and a call before the scroll area
    // exists all end here, so callers need not test first.
    if (section < kFirstLateSection || section >= kSections || m_made[section] || !m_pScroll)
        return;
    auto* content = static_cast<QWidget*>(Content());
    QWidget* chainEnd = content->window()->previousInFocusChain();
    // New widgets are appended to the parent's children, so those from this index on are the ones
    // this call makes.
    const int childrenBefore = content->children().size();
    // Address boxes take the focus as they are made: it stays where it was,
    // and so does the one an inactive window gives back when it is activated.
    QPointer<QWidget> focused = QApplication::focusWidget();
    QWidget* window = content->window();
    QPointer<QWidget> remembered = window->focusWidget();
    // Set before the build because the section's Show method runs below and calls MakeSection
    // again for a section not marked as made.
    m_made[section] = true;
    struct Late
    {
        void (CZDHConfigTabEventImp::*build)();
        void (CZDHConfigTabEventImp::*show)(bool);
    };
    // The rows stand in section order, starting with section 1. The index is the section less
    // kFirstLateSection, so a row out of place would build one section and mark another.
    static const Late kLate[kSections - kFirstLateSection] = {
        {&CZDHConfigTabEventImp::BuildDoorStationSection, &CZDHConfigTabEventImp::ShowDoorStationSection},
        {&CZDHConfigTabEventImp::BuildPasswordSection, &CZDHConfigTabEventImp::ShowPasswordSection},
        {&CZDHConfigTabEventImp::BuildWiredZoneSection, &CZDHConfigTabEventImp::ShowWiredZoneSection},
        {&CZDHConfigTabEventImp::BuildAlarmModeSection, &CZDHConfigTabEventImp::ShowAlarmModeSection},
        {&CZDHConfigTabEventImp::BuildArmSection, &CZDHConfigTabEventImp::ShowArmSection},
        {&CZDHConfigTabEventImp::BuildDisarmSection, &CZDHConfigTabEventImp::ShowDisarmSection},
        {&CZDHConfigTabEventImp::BuildReservedSection, &CZDHConfigTabEventImp::ShowReservedSection},
        {&CZDHConfigTabEventImp::BuildIpcSection, &CZDHConfigTabEventImp::ShowIPCSection}};
    const Late& late = kLate[section - kFirstLateSection];
    (this->*late.build)();
    // This comes straight after the build, while the new widgets are still the last of the
    // children and the end of the focus chain.
    PlaceLateSection(section, childrenBefore, chainEnd);
    // A caption fits its text when the text is set and takes its row's room
    // at each layout: the last of the two decides, as in a section made with
    // the tab.
    if (m_laidOut && !m_layoutAfterValues[section]) {
        // A full layout marks the sections that did not exist yet. A marked one takes its values
        // first and is laid out last; here the layout comes first. Before the first OnSize there
        // is no size to use, so the values are applied and the layout waits.
        LayoutSections(section);
        ApplyLateValues(section);
    } else {
        ApplyLateValues(section);
        if (m_laidOut)
            LayoutSections(section);
    }
    (this->*late.show)(m_nCurTab == section);
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus();
    else if (QWidget* now = focused ? nullptr : QApplication::focusWidget(); now && content->isAncestorOf(now))
        now->clearFocus();
    // In an inactive window the application may have no focus widget to compare, so the window's
    // own remembered one is checked as well.
    if (!window->isActiveWindow() && window->focusWidget() != remembered) {
        if (remembered)
            remembered->setFocus();
        else if (QWidget* now = window->focusWidget(); now && content->isAncestorOf(now))
            now->clearFocus();
    }
}

void CZDHConfigTabEventImp::PlaceLateSection(int section, int childrenBefore, QWidget* chainEnd)
{
    auto* content = static_cast<QWidget*>(Content());
    std::vector<QWidget*> made;
    const QObjectList& children = content->children();
    for (int i = childrenBefore; i < children.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(children.at(i)))
            made.push_back(w);
    // Kept as the marker for sections with a lower number that are built later: their widgets are
    // stacked beneath this one.
    m_firstWidget[section] = made.empty() ? nullptr : made.front();
    QWidget* above = nullptr;
    for (int k = section + 1; k < kSections && !above; ++k)
        if (m_made[k])
            above = m_firstWidget[k];
    // Keeps the stacking as if all sections had been made in order. If section 8 exists and
    // section 3 is made now, each new widget goes directly beneath the first of section 8, and one
    // after another they keep their own order.
    if (above)
        for (QWidget* w : made)
            w->stackUnder(above);
    // The new widgets end the window's chain; they follow the sections before.
    std::vector<QWidget*> focusable;
    QWidget* window = content->window();
    for (QWidget* w = chainEnd->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            focusable.push_back(w);
    m_lastFocus[section] = focusable.empty() ? nullptr : focusable.back();
    QWidget* after = nullptr;
    // Looks back for the nearest section that is made and has a focusable widget. With sections 0
    // and 8 made, section 3 finds the last input of section 0.
    for (int k = section - 1; k >= 0 && !after; --k)
        if (m_made[k])
            after = m_lastFocus[k];
    // Each input is linked behind the one before it, which moves it out of the end of the chain.
    // Section 3's inputs thus come between those of sections 0 and 8, and not after the last.
    for (QWidget* w : focusable) {
        if (after)
            QWidget::setTabOrder(after, w);
        after = w;
    }
}

void CZDHConfigTabEventImp::ApplyLateValues(int section)
{
    if (section == 1) {
        LateSlot& v = m_lateSlot;
        // The flag is on just while the code itself fills the boxes, to tell these changes from
        // the user's.
        m_bFilling = true;
        if (v.listFilled)
            FillSlotList();
        if (v.shown >= 0)
            ShowSlotValues(v.shown, v.values);
        m_bFilling = false;
        // A negative value means that nobody asked for a state, and the inputs stay disabled as
        // they were built. The checkbox has a request of its own.
        if (v.inputsOn >= 0) {
            m_zdoSlot->EnableWindow(v.inputsOn);
            for (Field* f : {&m_zdoName, &m_zdoIp, &m_zdoUser, &m_zdoPwd})
                f->Enable(v.inputsOn);
        }
        if (v.enableOn >= 0)
            m_zdoEnable->EnableWindow(v.enableOn);
        // The slot's password is now in its box, so the waiting copy is no longer needed.
        v.Wipe();
    } else if (section == 2) {
        if (m_latePassword.hint)
            m_pwdHint->SetStaticText(m_latePassword.hintText.c_str());
        // A negative length means none was given; the boxes then keep the limit of
        // kMaxZDHUserPassword set when they were built.
        if (m_latePassword.length >= 0) {
            m_newPwd.edit->SetMaxLength(m_latePassword.length);
            m_confirmPwd.edit->SetMaxLength(m_latePassword.length);
        }
    } else if (section == 3) {
        if (m_controlsOn >= 0)
            m_zoneList->EnableWindow(m_controlsOn);
    } else if (section == 4) {
        if (m_controlsOn >= 0)
            for (CSFRadioBox* tab : m_modeTabs)
                tab->EnableWindow(m_controlsOn);
        // The current mode counts from 1 and the tabs from 0: a value of 7 checks tab 6, "Sleep".
        // A value of 0 matches no tab and leaves them all unchecked.
        if (m_modeCurrentRead)
            for (int i = 0; i < kModes; ++i)
                m_modeTabs[i]->SetCheck(i == m_modeCurrent - 1 ? 1 : 0);
        // Modes that were not read keep the OFF state their toggles were built with.
        for (int m = 0; m < kModes; ++m) {
            if (!m_modeRead[m])
                continue;
            for (int z = 0; z < kZones; ++z) {
                // Toggles lie mode by mode, eight to a mode: mode 6, third zone (z = 2) is index
                // 50. State and caption are set together, since the text does not follow the check
                // by itself.
                m_modeToggles[8 * m + z]->SetCheck(m_modeOn[m][z] ? 1 : 0);
                m_modeToggles[8 * m + z]->SetWindowTextW(GetLangText(m_modeOn[m][z] ? u"ON" : u"OFF"));
            }
        }
    } else if (section == 8) {
        LateIpcInputs& v = m_lateIpc;
        m_bFilling = true;
        if (v.index)
            m_ipcIndex->SetCurSel(v.indexValue);
        // The parts are flagged one by one, so a box nobody set keeps its built default, such as
        // port 554. The port and stream have a flag apart from the texts.
        if (v.texts) {
            SetEditUtf8(m_ipcName.edit, v.name);
            SetEditUtf8(m_ipcUser.edit, v.user);
            SetEditUtf8(m_ipcPwd.edit, v.password);
            SetIpText(m_ipcIp.ip, v.ip);
        }
        if (v.all) {
            m_ipcPort.edit->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(v.port).c_str());
            m_ipcStream->SetCurSel(v.stream);
        }
        m_bFilling = false;
        // The password is overwritten before the fresh value is assigned. The assignment then
        // resets the flags, so that nothing old can be applied again.
        v.Wipe();
        v = LateIpcInputs();
    }
}

void CZDHConfigTabEventImp::BuildDoorStationSection()
{
    // Section 1: door stations.
    const bool english = m_nLanguage == 0;
    m_hZdo = MakeHeader(u"NetWork Termi");
    m_zdoName = MakeEditField(u"MainZDO Name", -1, 20, english ? kNoCJK : nullptr, false);
    m_zdoIp = MakeIpField(u"MainZDO IP");
    m_zdoUser = MakeEditField(u"MainZDO User", -1, 32, kNoSpaceNoCJK, false);
    m_zdoPwd = MakeEditField(u"MainZDO Pwd", -1, 32, kNoSpaceNoCJK, true);
    m_zdoEnable = CreateCheckBox(GetLangText(english ? u"ZDO Enable Status" : u"MainZDO Initiale Mode"),
                                 ZDH_ZDO_ENABLE, Content(), this, true);
    // Slot list, checkbox and fields start disabled and open through EnableSlotInputs, or through
    // a request that waited in m_lateSlot.
    m_zdoEnable->EnableWindow(0);
    m_zdoSlot = MakeCombo(ZDH_ZDO_SLOT, false);
    m_zdoSlot->EnableWindow(0);
    for (Field* f : {&m_zdoName, &m_zdoIp, &m_zdoUser, &m_zdoPwd})
        f->Enable(0);
    m_zdoSave = MakeButton(u"Save", ZDH_ZDO_SAVE);
}

void CZDHConfigTabEventImp::BuildPasswordSection()
{
    // Section 2: user password. The device keeps 7 characters of it.
    m_hPwd = MakeHeader(u"Modify User Password");
    // Makes a label, a password box and a hidden error text in one go. The error label is handed
    // back through the pointer because a Field has no place for it.
    auto passwordField = [&](const char16_t* key, int id, CSFStatic** error) {
        Field f;
        f.key = key;
        f.label = CreateSFStatic(nullptr);
        f.label->Create(GetLangText(key), WS_VISIBLE, RectXYWH(0, 0, 120, 30), Content(), 0);
        f.label->SetTextAlignFlag(0);
        f.edit = MakeEdit(id, static_cast<int>(kMaxZDHUserPassword), nullptr, true);
        *error = MakeWarning(u"input error", WS_VISIBLE);
        (*error)->ShowWindow(0);
        return f;
    };
    m_newPwd = passwordField(u"New Password", ZDH_NEW_PASSWORD, &m_newError);
    static const char16_t* const kStrength[3] = {u"Weak", u"Middle", u"Strong"};
    for (int i = 0; i < 3; ++i) {
        m_strength[i] = MakeLabel(u"", WS_VISIBLE);
        m_strength[i]->SetBgColor(kBarGrey, 1);
        m_strengthText[i] = MakeLabel(kStrength[i], WS_VISIBLE);
        m_strengthText[i]->SetTextAlignFlag(5);
    }
    m_confirmPwd = passwordField(u"Confirm Password", ZDH_CONFIRM_PASSWORD, &m_confirmError);
    m_pwdHint = MakeLabel(u"", WS_VISIBLE);
    m_pwdHint->SetTextAlignFlag(0x2014);
    m_pwdHint->SetWordWrap(1);
    m_pwdHint->SetTextColor(kTextGrey96);
    m_pwdOk = MakeButton(u"OK", ZDH_PASSWORD_OK);
}

void CZDHConfigTabEventImp::BuildWiredZoneSection()
{
    // Section 3: the wired zones' two tables (the limited model's and the full one).
    m_hZone = MakeHeader(u"WireZone");
    // Both tables are made here without rows, and ShowWiredZoneSection shows the one that fits the
    // model. ZoneRows adds the rows with their combo boxes.
    m_zoneList = MakeZoneList(false);
    SkinWiredZoneList();
    m_zoneListBasic = MakeZoneList(true);
    m_zoneOk = MakeButton(u"OK", ZDH_ZONE_OK);
}

void CZDHConfigTabEventImp::BuildAlarmModeSection()
{
    // Section 4: alarm modes.
    m_hMode = MakeHeader(u"AlarmMode");
    m_modeDivider = MakeRule(Content());
    bool checked = false;
    for (int i = 0; i < kModes; ++i) {
        m_modeTabs[i] = CreateTabRadioBox(GetLangText(kAlarmModeTabs[i].key), ZDH_MODE_TAB + i, Content(), this, 1);
        // Checks the first tab that is shown, which is "Away" with the present table. A hidden tab
        // is never the one checked at the start.
        m_modeTabs[i]->SetCheck(!checked && kAlarmModeTabs[i].shown ? 1 : 0);
        checked = checked || kAlarmModeTabs[i].shown;
        m_modeTabs[i]->ShowWindow(kAlarmModeTabs[i].shown);
    }
    for (int z = 0; z < kZones; ++z) {
        const std::u16string caption = u"Area" + SF_SOFT_BASE::Utf8ToWide(std::to_string(z + 1));
        m_zoneCaptions[z] = MakeLabel(caption.c_str(), WS_VISIBLE);
        m_zoneCaptions[z]->SetTextAlignFlag(6);
    }
    ImageRadioBox toggleSkin;
    toggleSkin.checkedNormalImage = toggleSkin.checkedHoverImage = toggleSkin.checkedPressedImage = u"list_open_nor.png";
    toggleSkin.uncheckedNormalImage = toggleSkin.uncheckedHoverImage = u"list_close_nor.png";
    toggleSkin.uncheckedPressedImage = u"list_open_nor.png";
    toggleSkin.checkedDisabledImage = u"list_open_nor.png";
    toggleSkin.uncheckedDisabledImage = u"list_close_nor.png";
    // Toggles for all modes exist from the start, including those of hidden modes, so an index
    // never points at a null widget. The number follows the index: mode 1, first zone is
    // ZDH_MODE_TOGGLE + 8.
    for (int m = 0; m < kModes; ++m)
        for (int z = 0; z < kZones; ++z) {
            CSFRadioBox* t = CreateSFRadioBox(this);
            t->SetSkin(&toggleSkin);
            t->Create(GetLangText(u"OFF"), kStyleVisibleTabStop, RectXYWH(0, 0, 100, 26), Content(),
                      static_cast<unsigned int>(ZDH_MODE_TOGGLE + 8 * m + z));
            t->SetTextAlign(0);
            t->ShowWindow(m == 0);
            m_modeToggles[8 * m + z] = t;
        }
    m_modeOk = MakeButton(u"OK", ZDH_MODE_OK);
}

void CZDHConfigTabEventImp::BuildArmSection()
{
    // Section 5: arming.
    m_hArm = MakeHeader(u"Alarmd");
    m_lArmMode = MakeLabel(u"Alarmd Mode", kStyleVisibleTabStop);
    m_armMode = MakeCombo(0, true);
    // The rows follow kArmingModeScenes, not the order of the mode tabs. Row 0, "StayMode", is
    // scene 2, which is tab 1 counted from 0; row 2, "SleepMode", is scene 7, tab 6. A new row
    // needs its scene at the same index.
    for (const char16_t* key : {u"StayMode", u"AwayMode", u"SleepMode", u"CustomMode"})
        m_armMode->AddString(GetLangText(key));
    // No row is preselected, so the user has to pick a mode.
    m_armMode->SetCurSel(-1);
    m_armPwd = MakeEditField(u"Alarmd Password", ZDH_ARM_PASSWORD, 6, kDigits, true, kStyleVisibleTabStop, false);
    m_armHint = MakeWarning(u"*Please input arm password!", kStyleVisibleTabStop);
    m_armOk = MakeButton(u"OK", ZDH_ARM_OK);
}

void CZDHConfigTabEventImp::BuildDisarmSection()
{
    // Section 6: disarming.
    m_hDisarm = MakeHeader(u"DisAlarmd");
    m_disarmPwd =
        MakeEditField(u"DisAlarmd Password", ZDH_DISARM_PASSWORD, 6, kDigits, true, kStyleVisibleTabStop, false);
    m_disarmHint = MakeWarning(u"*Please input disarm password!", kStyleVisibleTabStop);
    m_disarmOk = MakeButton(u"OK", ZDH_DISARM_OK);
}

void CZDHConfigTabEventImp::BuildReservedSection()
{
    // Section 7: reserved contact, a phone number in Chinese, else an e-mail address.
    m_hReserved = MakeHeader(u"Reserved information");
    m_reserved = MakeEditField(u"Reserved", ZDH_RESERVED, m_nLanguage == 1 ? 11 : 30,
                               m_nLanguage == 1 ? kDigits : kNoSpaceNoCJK, false, kStyleVisibleTabStop);
    m_reservedSave = MakeButton(u"Save", ZDH_RESERVED_SAVE);
}

void CZDHConfigTabEventImp::BuildIpcSection()
{
    const bool english = m_nLanguage == 0;
    // Section 8: remote cameras.
    m_hIpc = MakeHeader(u"IPC information");
    m_ipcIndex = MakeCombo(ZDH_IPC_INDEX, false);
    m_ipcIndex->AddString(GetLangText(u"IPC 0"));
    for (int i = 1; i < kIpcItems; ++i) {
        char text[24];
        std::snprintf(text, sizeof(text), "IPC %d", i);
        m_ipcIndex->AddString(GetLangText(SF_SOFT_BASE::Utf8ToWide(text).c_str()));
    }
    m_ipcIndex->SetCurSel(-1);
    m_ipcName = MakeEditField(u"IPC Name", ZDH_IPC_NAME, 20, english ? kNoSpaceNoCJK : nullptr, false);
    m_ipcIp = MakeIpField(u"IPC IP");
    m_ipcUser = MakeEditField(u"IPC User", -1, 31, nullptr, false);
    m_ipcPwd = MakeEditField(u"IPC Password", -1, 32, kNoSpaceNoCJK, true);
    m_lIpcStream = MakeLabel(u"IPC-Stream Type", kStyleVisibleTabStop);
    m_ipcStream = MakeCombo(ZDH_IPC_STREAM, false);
    m_ipcStream->AddString(GetLangText(u"Main Stream"));
    m_ipcStream->AddString(GetLangText(u"Sub Stream"));
    m_ipcStream->SetCurSel(0);
    // Put together by hand because the box comes from CreateEditCtrl and not from MakeEditField.
    // The key has to be set here too, as the other fields get theirs there.
    m_ipcPort.key = u"IPC Port";
    m_ipcPort.label = MakeLabel(u"IPC Port", kStyleVisibleTabStop);
    m_ipcPort.edit = CreateEditCtrl(u"", ZDH_IPC_PORT, Content(), this);
    m_ipcPort.edit->SetNumType(1);
    m_ipcPort.edit->SetMaxLength(5);
    m_ipcPort.edit->SetWindowTextW(u"554");
    m_ipcSave = MakeButton(u"Save", ZDH_IPC_SAVE);
    m_ipcClear = MakeButton(u"Clear All", ZDH_IPC_CLEAR);
    m_ipcClear->SetToolTipText(GetLangText(u"Need to click save to take effect!"));
}

// ---------------------------------------------------------------------------
// Showing sections

std::vector<CZDHConfigTabEventImp::Field*> CZDHConfigTabEventImp::LocalFields()
{
    return {&m_room, &m_mainIp, &m_mainUser, &m_mainPwd};
}

void CZDHConfigTabEventImp::EnableMainInputs(int enable)
{
    for (Field* f : {&m_mainIp, &m_mainUser, &m_mainPwd})
        f->Enable(enable);
}

void CZDHConfigTabEventImp::EnableSlotInputs(int enable)
{
    // Before section 1 exists there are no widgets to enable, so the wish is noted and
    // ApplyLateValues carries it out. Of several calls the last one counts.
    if (!m_made[1]) {
        m_lateSlot.inputsOn = enable;
        m_lateSlot.enableOn = enable;
        return;
    }
    m_zdoSlot->EnableWindow(enable);
    for (Field* f : {&m_zdoName, &m_zdoIp, &m_zdoUser, &m_zdoPwd})
        f->Enable(enable);
    m_zdoEnable->EnableWindow(enable);
}

void CZDHConfigTabEventImp::ShowOnlySection(int section)
{
    // Each section is told to show or hide. One that is not made returns at once on hide, so just
    // the section asked for can be built here.
    ShowLocalSection(section == 0);
    ShowDoorStationSection(section == 1);
    ShowPasswordSection(section == 2);
    ShowWiredZoneSection(section == 3);
    ShowAlarmModeSection(section == 4);
    ShowArmSection(section == 5);
    ShowDisarmSection(section == 6);
    ShowReservedSection(section == 7);
    ShowIPCSection(section == 8);
}

void CZDHConfigTabEventImp::ShowLocalSection(bool show)
{
    m_hLocal.Show(show);
    m_hSip.Show(show);
    for (Field* f : {&m_room, &m_mainIp, &m_mainUser, &m_mainPwd, &m_sipIp, &m_sipPort, &m_sipPwd, &m_sipRealm,
                     &m_loginUser, &m_loginPwd})
        f->Show(show);
    m_mainSub->ShowWindow(show);
    m_ssh->ShowWindow(show);
    m_initMode->ShowWindow(show);
    m_localOk->ShowWindow(show);
}

void CZDHConfigTabEventImp::ShowDoorStationSection(bool show)
{
    if (!m_made[1]) {
        if (!show)
            return;
        // MakeSection calls this method again once the widgets exist, with m_made already set, so
        // the nesting ends after one step. The lines below then set the state this caller asked
        // for. The other sections' Show methods work the same way.
        MakeSection(1);
    }
    m_hZdo.Show(show);
    for (Field* f : {&m_zdoName, &m_zdoIp, &m_zdoUser, &m_zdoPwd})
        f->Show(show);
    m_zdoEnable->ShowWindow(show);
    m_zdoSlot->ShowWindow(show);
    m_zdoSave->ShowWindow(show);
}

void CZDHConfigTabEventImp::ShowPasswordSection(bool show)
{
    if (!m_made[2]) {
        if (!show)
            return;
        MakeSection(2);
    }
    m_hPwd.Show(show);
    m_newPwd.Show(show);
    m_confirmPwd.Show(show);
    for (int i = 0; i < 3; ++i) {
        m_strength[i]->ShowWindow(show);
        m_strengthText[i]->ShowWindow(show);
    }
    m_pwdHint->ShowWindow(show);
    m_pwdOk->ShowWindow(show);
    // The error texts are hidden on show as well as on hide, so a section that is opened again
    // starts without old messages.
    m_newError->ShowWindow(0);
    m_confirmError->ShowWindow(0);
}

void CZDHConfigTabEventImp::ShowWiredZoneSection(bool show)
{
    if (!m_made[3]) {
        if (!show)
            return;
        MakeSection(3);
    }
    m_hZone.Show(show);
    m_zoneOk->ShowWindow(show);
    // Rows are added just for the table about to be seen. Hiding the section must not cause that
    // work, hence the test.
    if (show)
        ZoneRows(m_bLimited);
    m_zoneList->ShowWindow(show && !m_bLimited);
    m_zoneListBasic->ShowWindow(show && m_bLimited);
}

void CZDHConfigTabEventImp::ShowAlarmModeSection(bool show)
{
    if (!m_made[4]) {
        if (!show)
            return;
        MakeSection(4);
    }
    m_hMode.Show(show);
    m_modeDivider->ShowWindow(show);
    m_modeOk->ShowWindow(show);
    // The first checked tab decides whose toggles appear, since the toggles of all modes share the
    // same places. With tab 6 checked these are indexes 48 to 55. With none checked, mode stays -1
    // and the test below leaves no mode out.
    int mode = -1;
    for (int i = 0; i < kModes; ++i) {
        m_modeTabs[i]->ShowWindow(show && kAlarmModeTabs[i].shown);
        if (mode < 0 && m_modeTabs[i]->GetCheck())
            mode = i;
    }
    for (int z = 0; z < kZones; ++z)
        m_zoneCaptions[z]->ShowWindow(show);
    for (int i = 0; i < kModes * kZones; ++i)
        m_modeToggles[i]->ShowWindow(show && (mode < 0 || i / kZones == mode));
}

void CZDHConfigTabEventImp::ShowArmSection(bool show)
{
    if (!m_made[5]) {
        if (!show)
            return;
        MakeSection(5);
    }
    m_hArm.Show(show);
    m_lArmMode->ShowWindow(show);
    m_armMode->ShowWindow(show);
    m_armPwd.Show(show);
    m_armHint->ShowWindow(show);
    m_armOk->ShowWindow(show);
}

void CZDHConfigTabEventImp::ShowDisarmSection(bool show)
{
    if (!m_made[6]) {
        if (!show)
            return;
        MakeSection(6);
    }
    m_hDisarm.Show(show);
    m_disarmPwd.Show(show);
    m_disarmHint->ShowWindow(show);
    m_disarmOk->ShowWindow(show);
}

void CZDHConfigTabEventImp::ShowReservedSection(bool show)
{
    if (!m_made[7]) {
        if (!show)
            return;
        MakeSection(7);
    }
    m_hReserved.Show(show);
    m_reserved.Show(show);
    m_reservedSave->ShowWindow(show);
}

void CZDHConfigTabEventImp::ShowIPCSection(bool show)
{
    if (!m_made[8]) {
        if (!show)
            return;
        MakeSection(8);
    }
    m_hIpc.Show(show);
    m_ipcIndex->ShowWindow(show);
    for (Field* f : {&m_ipcName, &m_ipcIp, &m_ipcUser, &m_ipcPwd, &m_ipcPort})
        f->Show(show);
    m_lIpcStream->ShowWindow(show);
    m_ipcStream->ShowWindow(show);
    m_ipcSave->ShowWindow(show);
    m_ipcClear->ShowWindow(show);
}

// ---------------------------------------------------------------------------
// Layout

void CZDHConfigTabEventImp::LayoutTabBar(int action)
{
    // Action 0 moves the bar five tabs back, 2 five on; 1 comes from OnSize and 3 arranges the
    // limited model's tabs. With nine tabs, moving on from 0 gives min(5, 4) = 4, so the last five
    // stay in view; moving back gives max(-1, 0) = 0.
    if (action == 0)
        m_nFirstTab = std::max(m_nFirstTab - 5, 0);
    else if (action == 2)
        m_nFirstTab = std::max(0, std::min(m_nFirstTab + 5, m_nTabCount - 5));
    const int w = 110, h = 46;
    int x = 0, right = 0;
    // The limited model shows the first four tabs and the last one, with no gap between them. They
    // are placed on action 3 alone; other actions leave them where they are.
    if (m_bLimited) {
        if (action == 3) {
            for (int i = 0; i < m_nTabCount; ++i) {
                const bool shown = i <= 3 || i == m_nTabCount - 1;
                if (shown) {
                    m_tabs[i]->MoveWindow(x, 0, w, h);
                    x += w;
                    right = x;
                } else {
                    m_tabs[i]->MoveWindow(x, 0, w, h);
                }
                m_tabs[i]->ShowWindow(shown);
            }
        }
    } else {
        for (int i = 0; i < m_nTabCount; ++i) {
            // The row starts again at the left edge with the first tab in view. Tabs outside the
            // five are placed too, but hidden.
            if (i == m_nFirstTab)
                x = 0;
            const bool shown = i >= m_nFirstTab && i < m_nFirstTab + 5;
            m_tabs[i]->MoveWindow(x, 0, w, h);
            if (shown) {
                x += w;
                right = x;
            }
            m_tabs[i]->ShowWindow(shown);
        }
    }
    // The arrows move with a resize only. Five tabs of 110 are in view after each step, so the
    // row's right edge stays at 550 and the arrows need no new place.
    if (action == 1) {
        m_prev->MoveWindow(right + 20, (h - 15) / 2, 15, 15);
        m_next->MoveWindow(right + 55, (h - 15) / 2, 15, 15);
    }
    if (m_bLimited) {
        m_prev->ShowWindow(0);
        m_next->ShowWindow(0);
        return;
    }
    m_prev->ShowWindow(1);
    m_next->ShowWindow(1);
    m_prev->EnableWindow(m_nFirstTab > 0 ? 1 : 0);
    m_next->EnableWindow(m_nFirstTab < m_nTabCount - 5 ? 1 : 0);
}

void CZDHConfigTabEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !m_pScroll)
        return;
    m_cx = cx;
    m_cy = cy;
    // Tells MakeSection that m_cx is valid, so a section built later can be laid out straight
    // away.
    m_laidOut = true;
    LayoutTabBar(1);
    const int W = cx;
    m_tabRule->MoveWindow(0, 46, W, 1);
    m_pScroll->MoveWindow(5, 47, W - 5, std::max(0, cy - 47));
    LayoutSections(-1);
    m_pScroll->SetEnableScrollBar(0);
    m_pScroll->SetEnableWheel(0);
    // Needs the tops LayoutSections has just computed. One view height is added below the last
    // section's top so that even this section can be scrolled to the top of the view.
    const int height = m_sectionTop[8] + cy;
    m_pScroll->ResizeScrollArea(static_cast<unsigned int>(std::max(1, W - 5)), static_cast<unsigned int>(height));
    qDebug("Scroll_Height %d", height);
    // A new width or height must not lose the user's place, so the current section is brought back
    // to the top, with 5 pixels of room above it.
    if (m_nCurTab >= 0 && m_nCurTab < m_nTabCount)
        m_pScroll->SetValue(m_sectionTop[m_nCurTab] - 5, false);
}

void CZDHConfigTabEventImp::LayoutSections(int only)
{
    // Every section's top is known whether or not it is made.
    auto place = [&](int section) { return only < 0 ? m_made[section] : section == only; };
    // A full layout has passed these sections by. The mark makes MakeSection apply their waiting
    // values first and lay them out afterwards.
    if (only < 0)
        for (int k = 0; k < kSections; ++k)
            if (!m_made[k])
                m_layoutAfterValues[k] = true;
    const int W = m_cx;
    const int half = W / 2 - 2;
    bool moving = false;
    // Positions are computed for every section, but widgets are touched only while moving is on.
    // That keeps null pointers of sections not made from being used, and the sums still run on, so
    // later tops come out right.
    auto mv = [&moving](auto* w, int x, int y, int cx, int cy) {
        if (moving)
            PlaceXYWH(w, x, y, cx, cy);
    };
    const int buttonX = W - 123;

    // A header with its rule; returns the rule's bottom.
    auto header = [&](const Header& h, int top, int width = 200) {
        mv(h.label, 5, top, width, 30);
        mv(h.rule, 5, top + 30, W, 1);
        return top + 31;
    };
    auto left = [&](const Field& f, int y) {
        mv(f.label, 5, y, 120, 30);
        if (f.edit)
            mv(f.edit, 115, y, 160, 30);
        if (f.ip)
            mv(f.ip, 115, y, 160, 30);
    };
    auto right = [&](const Field& f, int y) {
        mv(f.label, half, y, 120, 30);
        if (f.edit)
            mv(f.edit, half + 110, y, 160, 30);
        if (f.ip)
            mv(f.ip, half + 110, y, 160, 30);
    };

    // Section 0.
    moving = place(0);
    // Traced through: the header ends at 41, rows stand at 51, 91 and 131, the SSH box at 171, the
    // second header at 221 and the OK button at 428. The section ends at 462, so section 1 starts
    // at 482.
    int top = 10;
    m_sectionTop[0] = top;
    int y = header(m_hLocal, top) + 10;
    left(m_room, y);
    y += 40;
    left(m_mainIp, y);
    mv(m_mainSub, half, y, 160, 30);
    y += 40;
    left(m_mainUser, y);
    right(m_mainPwd, y);
    y += 40;
    mv(m_ssh, 5, y, 130, 26);
    const int sipTop = y + 50;
    // The distance from the section's top to its SIP server part: 221 - 10 = 211.
    m_sectionOffset[0] = sipTop - top;
    y = header(m_hSip, sipTop) + 10;
    left(m_sipIp, y);
    right(m_sipPort, y);
    y += 40;
    left(m_sipPwd, y);
    right(m_sipRealm, y);
    y += 40;
    left(m_loginUser, y);
    right(m_loginPwd, y);
    y += 40;
    mv(m_initMode, 5, y, 130, 26);
    mv(m_localOk, buttonX, y + 46, 78, 34);
    int bottom = y + 46 + 34;

    // Section 1.
    moving = place(1);
    top = bottom + 20;
    m_sectionTop[1] = top;
    y = header(m_hZdo, top) + 10;
    mv(m_zdoSlot, 5, y, 160, 30);
    y += 40;
    left(m_zdoName, y);
    right(m_zdoIp, y);
    y += 40;
    left(m_zdoUser, y);
    right(m_zdoPwd, y);
    y += 40;
    mv(m_zdoEnable, 5, y, 130, 26);
    mv(m_zdoSave, buttonX, y, 78, 34);
    bottom = y + 34;

    // Section 2.
    moving = place(2);
    top = bottom + 50;
    m_sectionTop[2] = top;
    y = header(m_hPwd, top) + 10;
    // Returns the top of the box, which is 4 above its label. The strength bars, the hint and the
    // OK button are measured from the box, so they line up with it and not with the caption.
    auto passwordRow = [&](const Field& f, CSFStatic* error, int labelTop) {
        mv(f.label, 5, labelTop, 120, 30);
        mv(f.edit, 135, labelTop - 4, 200, 30);
        mv(error, 135 + 200 + 5, labelTop - 4 + 2, 70, 20);
        return labelTop - 4;
    };
    const int newTop = passwordRow(m_newPwd, m_newError, y);
    for (int i = 0; i < 3; ++i) {
        mv(m_strength[i], 152 + 62 * i, newTop + 30 + 20, 60, 8);
        mv(m_strengthText[i], 152 + 62 * i, newTop + 30 + 20 + 8 + 5, 60, 16);
    }
    const int confirmTop = passwordRow(m_confirmPwd, m_confirmError, y + 30 + 50);
    mv(m_pwdHint, 137, confirmTop + 30 + 10, 198, 60);
    mv(m_pwdOk, buttonX, confirmTop, 78, 34);
    bottom = confirmTop + 30 + 70;

    // Section 3.
    moving = place(3);
    top = bottom + 50;
    m_sectionTop[3] = top;
    y = header(m_hZone, top, 100) + 10;
    const int listWidth = std::max(100, W - 45);
    for (CSFListCtrl* list : {m_zoneList, m_zoneListBasic})
        mv(list, 10, y, listWidth, 350);
    // Column widths do not go through mv, so they need this test of their own: without it, a
    // layout before section 3 is made would call through null lists. The shares add up to 97 and
    // 90 percent, which keeps the columns within the table.
    if (moving) {
        m_zoneList->SetColumnWidth(0, static_cast<int>(0.07 * listWidth));
        for (int c = 1; c < 6; ++c)
            m_zoneList->SetColumnWidth(c, static_cast<int>(0.18 * listWidth));
        m_zoneListBasic->SetColumnWidth(0, static_cast<int>(0.15 * listWidth));
        for (int c = 1; c < 4; ++c)
            m_zoneListBasic->SetColumnWidth(c, static_cast<int>(0.25 * listWidth));
    }
    mv(m_zoneOk, buttonX, y + 350 + 10, 78, 34);
    bottom = y + 350 + 10 + 34;

    // Section 4.
    moving = place(4);
    top = bottom + 10;
    m_sectionTop[4] = top;
    y = header(m_hMode, top) + 5;
    int x = 5;
    // A hidden tab gets a place but takes no room. "Away", "Stay", "Sleep" and "Custom" therefore
    // stand at 5, 114, 223 and 332, each overlapping the one before by a pixel.
    for (int i = 0; i < kModes; ++i) {
        mv(m_modeTabs[i], x, y, 110, 46);
        if (kAlarmModeTabs[i].shown)
            x += 109;
    }
    const int tabsBottom = y + 46;
    mv(m_modeDivider, 5, tabsBottom - 2, W - 25, 12);
    const int dividerBottom = tabsBottom + 10;
    int rowTop = dividerBottom + 10;
    x = 5;
    for (int z = 0; z < kZones; ++z) {
        // Three zones to a row. The fourth starts a new row 45 lower at x = 5, the fifth stands at
        // 190. The toggles of all modes for one zone lie on the same spot, and
        // ShowAlarmModeSection picks the visible ones.
        if (z > 0 && z % 3 == 0) {
            rowTop += 24 + 21;
            x = 5;
        }
        mv(m_zoneCaptions[z], x, rowTop + 1, 70, 24);
        for (int m = 0; m < kModes; ++m)
            mv(m_modeToggles[8 * m + z], x + 75, rowTop, 100, 26);
        x += 75 + 100 + 10;
    }
    mv(m_modeOk, buttonX, rowTop + 26 + 10, 78, 34);
    bottom = rowTop + 26 + 10 + 34;

    // Section 5.
    moving = place(5);
    top = bottom + 10;
    m_sectionTop[5] = top;
    // One less than the value returned, so the rows of this section are measured from the top of
    // the rule, not from its bottom.
    int headerBottom = header(m_hArm, top) - 1;
    mv(m_lArmMode, 5, headerBottom + 30, 130, 30);
    mv(m_armMode, 145, headerBottom + 30, 160, 30);
    mv(m_armPwd.label, 5, headerBottom + 70, 130, 30);
    mv(m_armPwd.edit, 145, headerBottom + 70, 160, 30);
    mv(m_armHint, 145 + 160 + 8, headerBottom + 73, 192, 24);
    mv(m_armOk, buttonX, headerBottom + 120, 78, 34);
    bottom = headerBottom + 120 + 34;

    // Section 6.
    moving = place(6);
    top = bottom + 10;
    m_sectionTop[6] = top;
    headerBottom = header(m_hDisarm, top) - 1;
    mv(m_disarmPwd.label, 5, headerBottom + 50, 130, 30);
    mv(m_disarmPwd.edit, 145, headerBottom + 50, 160, 30);
    mv(m_disarmHint, 145 + 160 + 10, headerBottom + 53, 190, 24);
    mv(m_disarmOk, buttonX, headerBottom + 50 + 30 + 20, 78, 34);
    bottom = headerBottom + 50 + 30 + 20 + 34;

    // Section 7.
    moving = place(7);
    top = bottom + 10;
    m_sectionTop[7] = top;
    y = header(m_hReserved, top) + 10;
    mv(m_reserved.label, 5, y, 130, 30);
    mv(m_reserved.edit, 145, y, 160, 30);
    mv(m_reservedSave, buttonX, y, 78, 34);
    bottom = y + 34;

    // Section 8.
    moving = place(8);
    top = bottom + 80;
    m_sectionTop[8] = top;
    y = header(m_hIpc, top) + 10;
    mv(m_ipcIndex, 20, y, 160, 30);
    auto ipcLeft = [&](const Field& f, int row) {
        mv(f.label, 20, row, 120, 30);
        if (f.edit)
            mv(f.edit, 150, row, 160, 30);
        else
            mv(f.ip, 150, row, 160, 30);
    };
    // The right column's labels take "IPC-Stream Type" whole.
    auto ipcRight = [&](CSFStatic* label, int row) {
        // Places the label and returns where its box begins. At a width of 800, half is 398, so
        // the label stands at 398 and the box at 558.
        mv(label, half, row, 150, 30);
        return half + 160;
    };
    y += 40;
    ipcLeft(m_ipcName, y);
    mv(m_ipcStream, ipcRight(m_lIpcStream, y), y, 160, 30);
    y += 40;
    ipcLeft(m_ipcIp, y);
    mv(m_ipcPort.edit, ipcRight(m_ipcPort.label, y), y, 160, 30);
    y += 40;
    ipcLeft(m_ipcUser, y);
    mv(m_ipcPwd.edit, ipcRight(m_ipcPwd.label, y), y, 160, 30);
    mv(m_ipcSave, buttonX, y + 40, 78, 34);
    mv(m_ipcClear, buttonX - 10 - 78, y + 40, 78, 34);
}

// ---------------------------------------------------------------------------
// Widgets by number

CSFEditCtrl* CZDHConfigTabEventImp::Edit(int id) const
{
    // The section is asked for before its members are read. The second switch would otherwise
    // return a pointer that is still unset when the section has not been opened.
    switch (id) {
    case ZDH_NEW_PASSWORD:
    case ZDH_CONFIRM_PASSWORD:
        Need(2);
        break;
    case ZDH_DISARM_PASSWORD:
        Need(6);
        break;
    case ZDH_ARM_PASSWORD:
        Need(5);
        break;
    case ZDH_RESERVED:
        Need(7);
        break;
    case ZDH_IPC_NAME:
    case ZDH_IPC_PORT:
        Need(8);
        break;
    default:
        break;
    }
    switch (id) {
    case ZDH_NEW_PASSWORD: return m_newPwd.edit;
    case ZDH_CONFIRM_PASSWORD: return m_confirmPwd.edit;
    case ZDH_SIP_PORT: return m_sipPort.edit;
    case ZDH_DISARM_PASSWORD: return m_disarmPwd.edit;
    case ZDH_ARM_PASSWORD: return m_armPwd.edit;
    case ZDH_RESERVED: return m_reserved.edit;
    case ZDH_IPC_NAME: return m_ipcName.edit;
    case ZDH_IPC_PORT: return m_ipcPort.edit;
    default: return nullptr;
    }
}

CSFComboBox* CZDHConfigTabEventImp::Combo(int id) const
{
    // The main/sub list belongs to section 0, which OnCreate makes, so it needs no request.
    if (id == ZDH_IPC_INDEX || id == ZDH_IPC_STREAM)
        Need(8);
    if (id == ZDH_ZDO_SLOT)
        Need(1);
    switch (id) {
    case ZDH_MAIN_SUB: return m_mainSub;
    case ZDH_ZDO_SLOT: return m_zdoSlot;
    case ZDH_IPC_INDEX: return m_ipcIndex;
    case ZDH_IPC_STREAM: return m_ipcStream;
    default: return nullptr;
    }
}

CSFRadioBox* CZDHConfigTabEventImp::Radio(int id) const
{
    if (id >= ZDH_SECTION_TAB && id < ZDH_SECTION_TAB + m_nTabCount)
        return m_tabs[id - ZDH_SECTION_TAB];
    if (id >= ZDH_MODE_TAB && id < ZDH_MODE_TAB + kModes) {
        Need(4);
        return m_modeTabs[id - ZDH_MODE_TAB];
    }
    // The offset is the toggle's index: 50 is mode 6, third zone. These ranges must not overlap
    // those of the tabs above, since the first match wins.
    if (id >= ZDH_MODE_TOGGLE && id < ZDH_MODE_TOGGLE + kModes * kZones) {
        Need(4);
        return m_modeToggles[id - ZDH_MODE_TOGGLE];
    }
    if (id == ZDH_ZDO_ENABLE)
        Need(1);
    switch (id) {
    case ZDH_SSH: return m_ssh;
    case ZDH_INIT_MODE: return m_initMode;
    case ZDH_ZDO_ENABLE: return m_zdoEnable;
    default: return nullptr;
    }
}

int CZDHConfigTabEventImp::SectionOfButton(int id)
{
    // The arrows and the first section's OK button get -1, as they are made in OnCreate and wait
    // for no section.
    switch (id) {
    case ZDH_ZDO_SAVE:
        return 1;
    case ZDH_PASSWORD_OK:
        return 2;
    case ZDH_ZONE_OK:
        return 3;
    case ZDH_MODE_OK:
        return 4;
    case ZDH_ARM_OK:
        return 5;
    case ZDH_DISARM_OK:
        return 6;
    case ZDH_RESERVED_SAVE:
        return 7;
    case ZDH_IPC_SAVE:
    case ZDH_IPC_CLEAR:
        return 8;
    default:
        return -1;
    }
}

CSFButton* CZDHConfigTabEventImp::Button(int id) const
{
    Need(SectionOfButton(id));
    switch (id) {
    case ZDH_PASSWORD_OK: return m_pwdOk;
    case ZDH_ZDO_SAVE: return m_zdoSave;
    case ZDH_DISARM_OK: return m_disarmOk;
    case ZDH_ARM_OK: return m_armOk;
    case ZDH_ZONE_OK: return m_zoneOk;
    case ZDH_MODE_OK: return m_modeOk;
    case ZDH_RESERVED_SAVE: return m_reservedSave;
    case ZDH_IPC_SAVE: return m_ipcSave;
    case ZDH_PREVIOUS: return m_prev;
    case ZDH_NEXT: return m_next;
    case ZDH_LOCAL_OK: return m_localOk;
    case ZDH_IPC_CLEAR: return m_ipcClear;
    default: return nullptr;
    }
}

CSFEditCtrl* CZDHConfigTabEventImp::EditByLabel(const std::u16string& key) const
{
    // Section 0's fields carry their key from the start, so it can be compared directly.
    for (const Field* f : {&m_room, &m_mainUser, &m_mainPwd, &m_sipPort, &m_sipPwd, &m_sipRealm, &m_loginUser,
                           &m_loginPwd})
        if (f->key == key)
            return f->edit;
    const std::pair<int, const Field*> late[] = {
        {1, &m_zdoName},   {1, &m_zdoUser},  {1, &m_zdoPwd},  {2, &m_newPwd},  {2, &m_confirmPwd}, {5, &m_armPwd},
        {6, &m_disarmPwd}, {7, &m_reserved}, {8, &m_ipcName}, {8, &m_ipcUser}, {8, &m_ipcPwd},     {8, &m_ipcPort}};
    // A later field has no key before its section is built, so the keys are listed here a second
    // time. Row i belongs to row i of late, and the text must equal the one its Build method uses;
    // a new field needs both rows.
    static const char16_t* const kLateKeys[] = {
        u"MainZDO Name",       u"MainZDO User", u"MainZDO Pwd", u"New Password", u"Confirm Password", u"Alarmd Password",
        u"DisAlarmd Password", u"Reserved",     u"IPC Name",    u"IPC User",     u"IPC Password",     u"IPC Port"};
    for (size_t i = 0; i < std::size(late); ++i)
        if (key == kLateKeys[i]) {
            Need(late[i].first);
            return late[i].second->edit;
        }
    return nullptr;
}

CSFIPAddressCtrl* CZDHConfigTabEventImp::IpByLabel(const std::u16string& key) const
{
    // The loop below compares the fields' own keys, and these two are set when their section is
    // built. Without the request first, an unopened section's box would not be found. An unknown
    // key gives null.
    if (key == u"IPC IP")
        Need(8);
    if (key == u"MainZDO IP")
        Need(1);
    for (const Field* f : {&m_mainIp, &m_sipIp, &m_zdoIp, &m_ipcIp})
        if (f->key == key)
            return f->ip;
    return nullptr;
}
