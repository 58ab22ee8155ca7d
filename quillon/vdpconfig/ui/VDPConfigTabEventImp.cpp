#include "vdpconfig/ui/VDPConfigTabEventImp.h"

#include "base/SFFixedText.h"
#include "base/SFLocalText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/SlicedRun.h"
#include "helper/TextConvert.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"
#include "vdpconfig/VDPOperations.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string.h>

using namespace vdpform;

namespace {

const int kMaxZdo = 20;

const int kEditCapacity = 260;

// Empty text -1, else the decimal value (digits only reach here).
int32_t NumberOrMinusOne(CSFEditCtrl* edit)
{
    const std::u16string text = EditText(edit, kEditCapacity);
    if (text.empty())
        return -1;
    bool ok = false;
    long long value = QString::fromStdU16String(text).toLongLong(&ok);
    if (!ok)
        return -1;
    return static_cast<int32_t>(std::min<long long>(value, INT32_MAX));
}

int32_t GetInt(const std::vector<uint8_t>& record, size_t offset)
{
    int32_t value = 0;
    if (offset + 4 <= record.size())
        std::memcpy(&value, record.data() + offset, 4);
    return value;
}

void PutInt(std::vector<uint8_t>& record, size_t offset, int32_t value)
{
    if (offset + 4 <= record.size())
        std::memcpy(record.data() + offset, &value, 4);
}

std::string GetText(const std::vector<uint8_t>& record, size_t offset, size_t width)
{
    if (offset + width > record.size())
        return std::string();
    return BoundedText(reinterpret_cast<const char*>(record.data() + offset), width);
}

void PutText(std::vector<uint8_t>& record, size_t offset, size_t width, const std::string& text)
{
    if (offset + width <= record.size())
        CopyBoundedText(reinterpret_cast<char*>(record.data() + offset), width, text.c_str(), FieldCode::Utf8);
}

// The two model names whose door stations offer the longer kind lists.
const char kConfirmModel[] = "ZDO-O62S";
const char kVillaModel[] = "ZDO-V12S";

// A kept place of the Save button: right and bottom one past it.
void PlaceAt(CSFButton* button, const RECT& place)
{
    button->MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

// A form made late: its focusable widgets (those the window's tab chain got
// after chainEnd) follow `after` in the tab order, as in a build at once.
// Gives the last of them (`after` when there is none).
QWidget* ChainAfter(QWidget* chainEnd, QWidget* window, QWidget* after)
{
    std::vector<QWidget*> focusable;
    for (QWidget* w = chainEnd ? chainEnd->nextInFocusChain() : nullptr; w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            focusable.push_back(w);
    for (QWidget* w : focusable) {
        if (after)
            QWidget::setTabOrder(after, w);
        after = w;
    }
    return after;
}

// Address boxes take the focus as they are made: it goes back where it was,
// or away from the area when nothing had it.
void GiveFocusBack(const QPointer<QWidget>& focused, QWidget* area)
{
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus();
    else if (QWidget* now = focused ? nullptr : QApplication::focusWidget(); now && area->isAncestorOf(now))
        now->clearFocus();
}

// The entries from `madeFrom` on (a form made late) moved to `at`, where a
// build at once has them.
void MoveToPlace(std::vector<CSFEditCtrl*>& list, size_t at, size_t madeFrom)
{
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(at), list.begin() + static_cast<std::ptrdiff_t>(madeFrom),
                list.end());
}

// The last widget of the window's tab chain that takes the focus.
QWidget* LastFocusable(QWidget* window)
{
    for (QWidget* w = window->previousInFocusChain(); w && w != window; w = w->previousInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            return w;
    return nullptr;
}
} // namespace

std::shared_ptr<CVDPConfigTabEventImp> CVDPConfigTabEventImp::CreateInstance(const std::weak_ptr<IVDPTabHost>& host,
                                                                             int language, bool monitorLater,
                                                                             bool formsLater, bool hidden)
{
    auto tab = std::make_shared<CVDPConfigTabEventImp>(host, language);
    tab->m_monitorLater = monitorLater;
    tab->m_formsLater = formsLater;
    tab->m_madeHidden = hidden;
    tab->Init();
    return tab;
}

CVDPConfigTabEventImp::CVDPConfigTabEventImp(const std::weak_ptr<IVDPTabHost>& host, int language)
    : m_host(host), m_nLanguage(language)
{
    m_point = MakeZeroed<PROJECT_POINT_INFO_EX>();
    m_zdoList = MakeZeroed<tagCFG_ZDO_LIST>();
    m_zdsSip.assign(kSipServerRecordSize, 0);
    m_chooseFile = [this](std::string* path) {
        SF_FOLDER_RESULT result{};
        char16_t buffer[260] = {};
        if (!ShowSFFileDialog(&result, buffer, 260, 1, nullptr, nullptr, nullptr, 0, u"(*.mp3)",
                              m_pView ? m_pView->GetUIWnd() : nullptr))
            return false;
        *path = QString::fromStdU16String(buffer).toStdString();
        return !path->empty();
    };
}

CVDPConfigTabEventImp::~CVDPConfigTabEventImp()
{
    if (m_monitorTurn)
        m_monitorTurn->Cancel();
    // The indoor-monitor tab's view goes while this tab's window still lives.
    m_zdhTab.reset();
    // Passwords of the records do not outlive the tab.
    WipeSecret(m_point.get(), sizeof(*m_point));
    WipeSecret(m_zdoList.get(), sizeof(*m_zdoList));
    WipeSecret(m_zdsSip.data(), m_zdsSip.size());
    if (m_hiddenShown)
        WipeSecret(m_hiddenShown.get(), sizeof(*m_hiddenShown));
}

int CVDPConfigTabEventImp::Init()
{
    auto host = Host();
    m_pView = CreateSFView(this);
    if (!m_pView || !host)
        return -1;
    CreateTabView(m_pView, u"DevVDPConfig", host->GetVDPTabParent(), 1544, !m_madeHidden);
    return 0;
}

void* CVDPConfigTabEventImp::Content() const
{
    return m_pScroll->GetUIWnd();
}

// ---------------------------------------------------------------------------
// Building

CSFStatic* CVDPConfigTabEventImp::MakeLabel(const char16_t* key, void* parent)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(GetLangText(key), WS_VISIBLE, RectXYWH(0, 0, 100, 25), parent, kNoId);
    label->SetTextAlignFlag(36);
    label->SetTextColor(kTextGrey33);
    return label;
}

CVDPConfigTabEventImp::Title CVDPConfigTabEventImp::MakeTitle(const char16_t* key, void* parent)
{
    return MakeSectionTitle(key, parent);
}

CSFEditCtrl* CVDPConfigTabEventImp::MakeEdit(int id, int maxLength, const char* pattern, bool password, void* parent)
{
    CSFEditCtrl* edit = MakeFormEdit(this, parent, RectXYWH(0, 0, 150, 25), id, maxLength, pattern, password);
    m_allEdits.push_back(edit);
    if (password)
        m_passwordEdits.push_back(edit);
    return edit;
}

CSFComboBox* CVDPConfigTabEventImp::MakeCombo(int id, int skin, void* parent)
{
    return MakeFormCombo(this, parent, RectXYWH(0, 0, 150, 25), id, skin);
}

CSFRadioBox* CVDPConfigTabEventImp::MakeRadio(const char16_t* key, int id, void* parent)
{
    CSFRadioBox* radio = CreateSFRadioBox(this);
    ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(u"Select_Check.png", u"Select_unCheck.png",
                                                     u"Select_UnableCheck.png", u"Select_Unable.png");
    radio->SetSkin(&skin);
    radio->Create(GetLangText(key), WS_VISIBLE, RectXYWH(0, 0, 100, 25), parent, static_cast<unsigned int>(id));
    radio->SetTextAlign(0);
    radio->SetCheck(0);
    return radio;
}

CSFRadioBox* CVDPConfigTabEventImp::MakeCheck(int id, void* parent)
{
    CSFRadioBox* box = CreateCheckBox(u"", id < 0 ? kNoId : static_cast<unsigned int>(id), parent, this, true);
    box->MoveWindow(0, 0, 16, 16);
    box->SetCheck(0);
    return box;
}

CSFIPAddressCtrl* CVDPConfigTabEventImp::MakeIp(void* parent)
{
    return CreateIPAddressCtrl(parent, this);
}

int CVDPConfigTabEventImp::OnCreate()
{
    m_created = true;
    void* view = m_pView->GetUIWnd();
    QWidget* window = static_cast<QWidget*>(view)->window();
    // The scroll area and the restart row: the stations' own, so made when
    // a station first needs them (an indoor monitor never shows them).
    m_baseTabAfter = LastFocusable(window);
    if (!m_formsLater)
        MakeScrollArea();

    // Door station: made when first shown or needed (the other stations
    // never show it), in the place a build at once gives it.
    m_dsEditsAt = m_allEdits.size();
    m_dsPasswordsAt = m_passwordEdits.size();
    if (!m_formsLater)
        MakeDoorStationForm();
    m_save = CreateStyledButton(GetLangText(u"Save"), VDP_SAVE, view, this, 1);
    m_save->ShowWindow(0);

    // Management station: made when first shown or needed (door stations
    // never show it), in the place a build at once gives it.
    if (m_formsLater) {
        m_zdsEditsAt = m_allEdits.size();
        m_zdsPasswordsAt = m_passwordEdits.size();
        m_zdsTabAfter = LastFocusable(window);
    } else {
        MakeManagementStationForm();
    }

    // Ring tones: made now in a build at once, else when a door station
    // first shows them (the other stations never do).
    m_audioEditsAt = m_allEdits.size();
    if (!m_formsLater) {
        MakeAudioRow();
        MakeRestartRow();
    }

    ShowIndoorMonitorPanels(false, false);
    ShowDoorStationPanels(false);
    ShowManagementStationPanels(false);
    m_zdsLate = true;
    if (!m_monitorLater) {
        BuildIndoorMonitorTab();
        return 1;
    }
    StartIndoorMonitorTurns();
    return 1;
}

void CVDPConfigTabEventImp::MakeScrollArea()
{
    void* view = m_pView->GetUIWnd();
    m_pScroll = CreateSFScrollArea(nullptr, view);
    m_pScroll->Create(m_baseAsked.scrollShown ? kStyleChildVisible : kStyleChild, RECT{8, 80, 700, 700}, 670, 400,
                      view, 0);
    ScrollAreaStyle scrollSkin;
    scrollSkin.backgroundImage = u"/bgColorWhite.png";
    m_pScroll->SetSkin(&scrollSkin);
}

void CVDPConfigTabEventImp::MakeRestartRow()
{
    void* s = Content();
    m_restart = CreateCheckBox(GetLangText(u"Restart after configuration"), VDP_RESTART, s, this, true,
                               m_baseAsked.restartShown);
    m_restart->SetCheck(1);
    m_lHint = CreateStaticLabel(GetLangText(u"Some configurations need to be restarted to take effect."), s, 6,
                                m_baseAsked.restartShown);
    m_lHint->SetTextColor(kTextOrange);
    if (!m_audioMade)
        m_zdsUnderInScroll = dynamic_cast<QWidget*>(m_restart);
}

void CVDPConfigTabEventImp::MakeStationBase()
{
    if (m_pScroll || !m_pView)
        return;
    auto* view = static_cast<QWidget*>(m_pView->GetUIWnd());
    QWidget* window = view->window();
    QWidget* chainEnd = window->previousInFocusChain();
    MakeScrollArea();
    // Stacked and chained as a build at once has them: the area under "Save"
    // and before it in the tab order, its restart row after it.
    auto* scroll = dynamic_cast<QWidget*>(m_pScroll);
    auto* save = dynamic_cast<QWidget*>(m_save);
    if (scroll && save)
        scroll->stackUnder(save);
    m_dsTabAfter = ChainAfter(chainEnd, window, m_baseTabAfter.data());
    chainEnd = window->previousInFocusChain();
    MakeRestartRow();
    ChainAfter(chainEnd, window, save);
    // Then what the tab was asked meanwhile.
    if (m_sized)
        m_pScroll->MoveWindow(0, 0, m_cx, m_cy);
    m_pScroll->ResizeScrollArea(m_baseAsked.contentWidth, m_baseAsked.contentHeight);
    // A hidden area lays its parts out only when shown: laid out now, it is
    // what a build at once leaves, hidden or not.
    if (scroll && scroll->isHidden()) {
        QResizeEvent resized(scroll->size(), QSize());
        QCoreApplication::sendEvent(scroll, &resized);
        QEvent fit(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(scroll, &fit);
    }
    if (!m_baseAsked.scrollEnabled)
        m_pScroll->SetEnabled(0);
    if (m_restartRow.placed)
        PlaceRestartRow();
}

void CVDPConfigTabEventImp::ShowScroll(bool show)
{
    m_baseAsked.scrollShown = show;
    if (show)
        MakeStationBase();
    if (m_pScroll)
        m_pScroll->ShowWindow(show);
}

void CVDPConfigTabEventImp::ShowRestartRow(bool show)
{
    m_baseAsked.restartShown = show;
    if (!m_restart)
        return;
    m_restart->ShowWindow(show);
    m_lHint->ShowWindow(show);
}

void CVDPConfigTabEventImp::ResizeContent(unsigned int width, unsigned int height)
{
    m_baseAsked.contentWidth = width;
    m_baseAsked.contentHeight = height;
    if (m_pScroll)
        m_pScroll->ResizeScrollArea(width, height);
}

void CVDPConfigTabEventImp::PlaceRestartRow()
{
    // 160 (100) wide, or as wide as the box and its whole text need.
    int restartWidth = m_nLanguage == 0 ? 160 : 100;
    if (auto* box = dynamic_cast<QWidget*>(m_restart)) {
        box->ensurePolished(); // the font it shows with, also while it waits hidden
        restartWidth = std::max(restartWidth, 16 + 4 +
                                                  QFontMetrics(box->font())
                                                      .horizontalAdvance(QString::fromStdU16String(
                                                          GetLangTextString(u"Restart after configuration"))));
    }
    const RestartRowPlace& at = m_restartRow;
    m_restart->MoveWindow(at.saveLeft - 10 - restartWidth, at.top, restartWidth, 24);
    m_lHint->MoveWindow(at.saveLeft - 510, at.top + at.step, 500, 24);
}

CVDPConfigTabEventImp::LatePart CVDPConfigTabEventImp::StartLatePart() const
{
    LatePart late;
    late.view = static_cast<QWidget*>(m_pView->GetUIWnd());
    late.scroll = static_cast<QWidget*>(Content());
    late.window = late.view->window();
    late.chainEnd = late.window->previousInFocusChain();
    late.viewBefore = late.view->children().size();
    late.scrollBefore = late.scroll->children().size();
    late.focused = QApplication::focusWidget();
    late.editsBefore = m_allEdits.size();
    late.passwordsBefore = m_passwordEdits.size();
    return late;
}

std::vector<QWidget*> CVDPConfigTabEventImp::Alive(const std::vector<QPointer<QWidget>>& widgets)
{
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& w : widgets)
        if (w)
            out.push_back(w);
    return out;
}

std::vector<QWidget*> CVDPConfigTabEventImp::LatePart::Made(QWidget* parent, int before)
{
    std::vector<QWidget*> made;
    const QObjectList& children = parent->children();
    for (int i = before; i < children.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(children.at(i)))
            made.push_back(w);
    return made;
}

void CVDPConfigTabEventImp::MakeDoorStationForm()
{
    if (m_dsMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_dsMade = true;
    const LatePart late = StartLatePart();
    void* s = late.scroll;
    const bool chinese = m_nLanguage == 1;
    QWidget* lowest = nullptr;
    for (QObject* child : late.scroll->children())
        if ((lowest = qobject_cast<QWidget*>(child)))
            break;

    m_tDevInfo = MakeTitle(u"DevInfo", s);
    m_tPhysics = MakeTitle(u"PhysicsInfo", s);
    m_lDevType = MakeLabel(u"DevType", s);
    m_devType = MakeCombo(VDP_DEV_TYPE, 0, s);
    FillDevTypeListNow(-1, std::string());
    m_issue = MakeRadio(u"Issue", VDP_ISSUE, s);
    if (!chinese)
        m_issue->ShowWindow(0);
    m_issueNo = MakeEdit(VDP_ISSUE_NO, 2, kDigits, false, s);
    m_issueNo->EnableWindow(0);
    m_building = MakeRadio(u"Building", VDP_BUILDING, s);
    m_buildingNo = MakeEdit(VDP_BUILDING_NO, 2, kDigits, false, s);
    m_buildingNo->EnableWindow(0);
    m_unit = MakeRadio(u"Unit", VDP_UNIT, s);
    // Unit numbers start at 1.
    m_unitNo = MakeEdit(VDP_UNIT_NO, 2, "^[1-9][0-9]*$", false, s);
    m_unitNo->EnableWindow(0);
    m_lRoom = MakeLabel(u"Room No.", s);
    m_roomNo = MakeEdit(VDP_ROOM_NO, 15, "[0-9]+[^&~!@$^%*\"]+", false, s);
    m_lExt = MakeLabel(u"ExtNumber", s);
    m_extNumber = MakeEdit(VDP_EXT_NUMBER, 15, kDigits, false, s);
    m_groupCall = MakeRadio(u"GroupCall", VDP_GROUP_CALL, s);
    m_tSip = MakeTitle(u"SIP Info", s);
    m_lCenter = MakeLabel(u"Center Number", s);
    m_centerNumber = MakeEdit(VDP_CENTER_NUMBER, 9, kDigits, false, s);
    m_lServerIp = MakeLabel(u"Server IP", s);
    m_serverIp = MakeEdit(VDP_SERVER_IP, 15, "[0-9.]+$", false, s);
    m_lServerPort = MakeLabel(u"Server Port", s);
    m_serverPort = MakeEdit(VDP_SERVER_PORT, 5, kDigits, false, s);
    m_lDomain = MakeLabel(u"Domain Name", s);
    m_domain = MakeEdit(VDP_DOMAIN, 15, nullptr, false, s);
    m_lServerType = MakeLabel(u"ServerType", s);
    m_serverType = MakeCombo(VDP_SERVER_TYPE, 1, s);
    {
        static const char16_t* const kEnglish[] = {u"/",          u"ZDO",        u"Express/Zemlo", u"ZDNC",
                                                   u"ZYCOO",      u"Third Party", u"3CX System",   u"Asterisk"};
        static const char16_t* const kChinese[] = {u"/", u"ZDO", u"PrivateSIP", u"ZDNS"};
        const int rows = chinese ? 4 : 8;
        for (int i = 0; i < rows; ++i) {
            m_serverType->AddString(GetLangText(chinese ? kChinese[i] : kEnglish[i]));
            m_serverType->SetItemData(i, static_cast<unsigned int>(i));
        }
    }
    m_lRegTime = MakeLabel(u"Register Time", s);
    m_regTime = MakeEdit(VDP_REGISTER_TIME, 8, kDigits, false, s);
    m_lRegPwd = MakeLabel(u"Register PWD", s);
    m_regPwd = MakeEdit(VDP_REGISTER_PWD, 15, kNoSpaceNoCJK, true, s);
    m_lInitMode = MakeLabel(u"Initiale Mode", s);
    m_initMode = MakeCheck(VDP_INIT_MODE, s);

    const std::vector<QWidget*> made = late.Made(late.scroll, late.scrollBefore);
    m_dsWidgets.insert(m_dsWidgets.end(), made.begin(), made.end());
    if (!m_zdsLate)
        return;
    // Made late: the edits' lists, the stacking and the tab order of a build
    // at once (first in the scroll area, before "Save"), then what was
    // written to the form meanwhile, in the order it was written.
    const size_t doorEdits = m_allEdits.size() - late.editsBefore;
    const size_t doorPasswords = m_passwordEdits.size() - late.passwordsBefore;
    MoveToPlace(m_allEdits, m_dsEditsAt, late.editsBefore);
    MoveToPlace(m_passwordEdits, m_dsPasswordsAt, late.passwordsBefore);
    if (!m_zdsMade) {
        m_zdsEditsAt += doorEdits;
        m_zdsPasswordsAt += doorPasswords;
    }
    if (!m_audioMade)
        m_audioEditsAt += doorEdits;
    if (lowest)
        for (QWidget* w : made)
            w->stackUnder(lowest);
    ChainAfter(late.chainEnd, late.window, m_dsTabAfter.data());
    std::vector<std::function<void()>> writes;
    writes.swap(m_dsWrites);
    for (const auto& write : writes)
        write();
    GiveFocusBack(late.focused, late.view);
}

void CVDPConfigTabEventImp::DoorWrite(std::function<void()> write)
{
    if (!m_dsMade && m_dsWrites.size() >= kDoorWritesKept)
        MakeDoorStationForm(); // kept writes are bounded: past that, the form is made
    if (m_dsMade || !m_pView) {
        if (m_dsMade)
            write();
        return;
    }
    m_dsWrites.push_back(std::move(write));
}

void CVDPConfigTabEventImp::MakeManagementStationForm()
{
    if (m_zdsMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_zdsMade = true;
    // Address boxes take the focus as they are made: it stays where it was.
    const LatePart late = StartLatePart();
    void* view = late.view;
    void* s = late.scroll;
    const bool chinese = m_nLanguage == 1;

    // The titles and inputs on the view, the switches, selectors and "Add
    // ZDO" in the scroll area.
    m_tZdsSip = MakeTitle(u"SIP Info", view);
    m_lZdsIp = MakeLabel(u"Server IP", view);
    m_zdsServerIp = MakeIp(view);
    m_lZdsPort = MakeLabel(u"Server Port", view);
    m_zdsPort = MakeEdit(VDP_ZDS_PORT, 5, kDigits, false, view);
    m_lZdsDomain = MakeLabel(u"Domain Name", view);
    m_zdsDomain = MakeEdit(-1, 15, nullptr, false, view);
    m_zdsEnable = MakeRadio(u"Enable", VDP_BUILDING, s);
    m_tAddZdo = MakeTitle(u"Add ZDO", view);
    m_zdoSelector = MakeCombo(VDP_ZDO_LIST, 1, s);
    m_zdoKind = MakeCombo(VDP_AUDIO_TYPE, 2, s);
    m_zdoKind->AddString(GetLangText(u"Unit Door Station"));
    m_zdoKind->AddString(GetLangText(u"Fence Station"));
    m_addZdo = CreateStyledButton(GetLangText(u"Add ZDO"), VDP_ADD_ZDO, s, this, 0);
    m_zdoEnable = MakeRadio(u"Enable", VDP_BUILDING, s);
    m_lZdoName = MakeLabel(u"ZDO Name", view);
    m_zdoName = MakeEdit(-1, 15, "[A-Za-z0-9]+$", false, view);
    m_lZdoIp = MakeLabel(u"ZDO IP", view);
    m_zdoIp = MakeIp(view);
    m_lZdoMiddle = MakeLabel(u"Middle No.", view);
    m_zdoMiddle = MakeEdit(-1, 15, chinese ? "[0-9-]+$" : "[A-Za-z0-9#]+$", false, view);
    m_lZdoPort = MakeLabel(u"ZDO Port", view);
    m_zdoPort = MakeEdit(-1, 15, kDigits, false, view);
    m_lZdoPort->ShowWindow(0);
    m_zdoPort->ShowWindow(0);
    m_lZdoUser = MakeLabel(u"Username", view);
    m_zdoUser = MakeEdit(-1, 32, kNoSpaceNoCJK, false, view);
    m_lZdoPassword = MakeLabel(u"Password", view);
    m_zdoPassword = MakeEdit(-1, 32, kNoSpaceNoCJK, true, view);


    const std::vector<QWidget*> made[2] = {late.Made(late.view, late.viewBefore),
                                           late.Made(late.scroll, late.scrollBefore)};
    for (const std::vector<QWidget*>& part : made)
        m_zdsWidgets.insert(m_zdsWidgets.end(), part.begin(), part.end());
    if (!m_zdsLate)
        return;
    // The edits' lists keep the order of a build at once.
    MoveToPlace(m_allEdits, m_zdsEditsAt, late.editsBefore);
    MoveToPlace(m_passwordEdits, m_zdsPasswordsAt, late.passwordsBefore);
    if (!m_audioMade)
        m_audioEditsAt += m_allEdits.size() - late.editsBefore;
    // Stacked and chained where a build at once puts the form: before the
    // ring tones and "Upload", after the door station's inputs and "Save".
    for (int p = 0; p < 2; ++p)
        if (QWidget* under = p == 0 ? ZdsUnderInView() : m_zdsUnderInScroll.data())
            for (QWidget* w : made[p])
                w->stackUnder(under);
    ChainAfter(late.chainEnd, late.window, m_zdsTabAfter.data());
    if (m_cx > 0 || m_cy > 0)
        Layout(m_cx, m_cy, true);
    ShowManagementStationInputs(false);
    GiveFocusBack(late.focused, late.view);
}

QWidget* CVDPConfigTabEventImp::ZdsUnderInView() const
{
    if (m_zdsUnderInView)
        return m_zdsUnderInView.data();
    return m_zdhTab && m_zdhTab->GetWnd() ? static_cast<QWidget*>(m_zdhTab->GetWnd()->GetUIWnd()) : nullptr;
}

void CVDPConfigTabEventImp::MakeAudioRow()
{
    if (m_audioMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_audioMade = true;
    const LatePart late = StartLatePart();
    void* view = late.view;
    void* s = late.scroll;
    // Above the view's other parts, under what a build at once makes after it.
    QWidget* aboveUpload = ZdsUnderInView();

    m_tAudio = MakeTitle(u"Audio Info", s);
    m_zdsUnderInScroll = dynamic_cast<QWidget*>(m_tAudio.label);
    m_lAudioType = MakeLabel(u"Audio Type", s);
    m_audioType = MakeCombo(VDP_AUDIO_TYPE, 2, s);
    for (const char16_t* key : {u"Calling", u"Unlocked", u"The line is busy", u"No answer", u"Call ended",
                                u"The number does not exist"})
        m_audioType->AddString(GetLangText(key));
    m_audioType->SetCurSel(0);
    m_lLocalUpload = MakeLabel(u"Local Upload", s);
    m_localUpload = MakeEdit(VDP_LOCAL_UPLOAD, 255, nullptr, false, s);
    m_localUpload->SetReadOnly(1);
    m_browse = CreateStyledButton(GetLangText(u"Browse"), VDP_BROWSE, s, this, 1);
    // On the view, as "Save" is: it keeps its place whatever the scroll position.
    m_upload = CreateStyledButton(GetLangText(u"Upload"), VDP_UPLOAD, view, this, 1);
    m_zdsUnderInView = dynamic_cast<QWidget*>(m_upload);
    const std::vector<QWidget*> made = late.Made(late.scroll, late.scrollBefore);
    m_audioWidgets.assign(made.begin(), made.end());
    m_audioWidgets.push_back(m_zdsUnderInView);
    if (!m_zdsLate) {
        // Made with the tab: OnCreate hides it with the door station's panels.
        if (m_nLanguage == 1)
            ShowAudioRow(false);
        return;
    }
    // Made late: the edit list, the stacking and the tab order of a build at
    // once (after the management station's form, before the restart box),
    // then the place and the look of the last layout.
    MoveToPlace(m_allEdits, m_audioEditsAt, late.editsBefore);
    if (auto* restart = dynamic_cast<QWidget*>(m_restart))
        for (QWidget* w : made)
            w->stackUnder(restart);
    if (aboveUpload)
        static_cast<QWidget*>(m_zdsUnderInView.data())->stackUnder(aboveUpload);
    QWidget* after = nullptr;
    if (auto* restart = dynamic_cast<QWidget*>(m_restart))
        for (QWidget* w = restart->previousInFocusChain(); w && w != late.window; w = w->previousInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) {
                after = w;
                break;
            }
    ChainAfter(late.chainEnd, late.window, after);
    if (m_audioPlaced)
        PlaceAudioRow();
    ShowAudioRow(false);
    GiveFocusBack(late.focused, late.view);
}

void CVDPConfigTabEventImp::ShowAudioRow(bool show)
{
    m_tAudio.Show(show);
    m_lAudioType->ShowWindow(show);
    m_lLocalUpload->ShowWindow(show);
    m_audioType->ShowWindow(show);
    m_localUpload->ShowWindow(show);
    m_browse->ShowWindow(show);
    m_upload->ShowWindow(show);
}

void CVDPConfigTabEventImp::PlaceAudioRow()
{
    // Its rows are laid out in English only (the Chinese tab never shows them).
    if (m_nLanguage == 0) {
        const FormPlacer& at = m_audioAt;
        const int y = at.PlaceTitle(m_tAudio, m_audioTop);
        m_audioType->MoveWindow(at.PlaceRow(m_lAudioType, 0, y), y, 200, 24);
        const int next = y + 24 + at.g;
        m_localUpload->MoveWindow(at.PlaceRow(m_lLocalUpload, 0, next), next, 300, 24);
    }
    m_browse->MoveWindow(m_audioBrowseLeft, m_audioUploadTop, 78, 34);
    m_upload->MoveWindow(m_audioBrowseLeft + 78 + 10, m_audioUploadTop, 78, 34);
}

void CVDPConfigTabEventImp::MakeIndoorMonitorInputs()
{
    if (m_hiddenMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_hiddenMade = true;
    void* s = Content();
    const bool chinese = m_nLanguage == 1;
    for (CSFIPAddressCtrl*& ip : m_hiddenIps) {
        ip = MakeIp(s);
        ip->ShowWindow(0);
    }
    m_tLocal = MakeTitle(u"Local Info", s);
    auto label = [&](const char16_t* key) {
        m_zdhLabels.push_back(MakeLabel(key, s));
        return m_zdhLabels.back();
    };
    label(u"Room");
    m_zdhRoom = chinese ? MakeEdit(-1, 6, "[0-9-]+$", false, s) : MakeEdit(-1, 9, "[0-9#a-zA-Z]+$", false, s);
    label(u"Main Room");
    m_zdhMainRoom = MakeEdit(-1, 15, nullptr, false, s);
    label(u"Main IP");
    m_zdhMainIp = MakeIp(s);
    m_zdhMainSub = MakeCombo(VDP_MAIN_SUB, 0, s);
    m_zdhMainSub->AddString(GetLangText(u"Main ZDH"));
    m_zdhMainSub->AddString(GetLangText(u"Sub ZDH"));
    label(u"Main User");
    m_zdhMainUser = MakeEdit(-1, 32, chinese ? "[A-Za-z0-9./]+$" : kNoSpaceNoCJK, false, s);
    label(u"Main Pwd");
    m_zdhMainPwd = MakeEdit(-1, 6, kDigits, true, s);
    label(u"SSH Enable");
    m_zdhSsh = MakeCheck(VDP_SSH, s);
    m_tSipServer = MakeTitle(u"SIP Server", s);
    label(u"Sip Server IP");
    m_zdhSipIp = MakeIp(s);
    label(u"Sip Server Port");
    m_zdhSipPort = MakeEdit(VDP_SIP_PORT, 5, kDigits, false, s);
    label(u"Sip Register Pwd");
    m_zdhSipPwd = MakeEdit(-1, 15, kNoSpaceNoCJK, true, s);
    label(u"Sip Realm:");
    m_zdhRealm = MakeEdit(-1, 20, kNoSpaceNoCJK, false, s);
    label(u"Login User");
    m_zdhLoginUser = MakeEdit(-1, chinese ? 20 : 32, kNoSpaceNoCJK, false, s);
    label(u"Login Pwd:");
    m_zdhLoginPwd = MakeEdit(-1, 32, kNoSpaceNoCJK, true, s);
    label(u"Initiale Mode");
    m_zdhInitMode = MakeCheck(VDP_ZDH_INIT_MODE, s);

    m_tTerminal = MakeTitle(u"NetWork Termi", s);
    label(u"MainZDO Name");
    m_zdhSlotName = MakeEdit(-1, 20, chinese ? nullptr : kNoCJK, false, s);
    label(u"MainZDO IP");
    m_zdhSlotIp = MakeIp(s);
    label(u"MainZDO User");
    m_zdhSlotUser = MakeEdit(-1, 32, kNoSpaceNoCJK, false, s);
    label(u"MainZDO Pwd");
    m_zdhSlotPwd = MakeEdit(-1, 32, kNoSpaceNoCJK, true, s);
    label(chinese ? u"MainZDO Initiale Mode" : u"ZDO Enable Status");
    m_zdhSlotInit = MakeCheck(VDP_ZDO_ENABLE_STATUS, s);
    m_zdhSlot = MakeCombo(VDP_TERMINAL_SLOT, 0, s);

    DisableIndoorMonitorInputs();
    m_zdhSsh->EnableWindow(0);
    ShowIndoorMonitorInputs(false);
    // What the tab was asked to show meanwhile.
    if (m_hiddenMainSub >= 0)
        m_zdhMainSub->SetCurSel(m_hiddenMainSub);
    if (m_hiddenShown) {
        ShowIndoorMonitorInputs(*m_hiddenShown);
        WipeSecret(m_hiddenShown.get(), sizeof(*m_hiddenShown));
        m_hiddenShown.reset();
    }
    if (m_hiddenMainOn >= 0)
        EnableMainInputs(m_hiddenMainOn);
}

void CVDPConfigTabEventImp::ShowIndoorMonitorInputs(const PROJECT_POINT_INFO_EX& p)
{
    SetIpText(m_hiddenIps[0], FixedText(p.ipAddress));
    SetIpText(m_hiddenIps[1], FixedText(p.subnetMask));
    SetIpText(m_hiddenIps[2], FixedText(p.gateway));
    SetEditUtf8(m_zdhRoom, FixedText(p.roomNo));
    SetIpText(m_zdhMainIp, FixedText(p.mainIp));
    SetEditUtf8(m_zdhMainUser, FixedText(p.mainUser));
    SetEditUtf8(m_zdhMainPwd, FixedText(p.mainPassword));
    SetIpText(m_zdhSipIp, FixedText(p.sipServerIp));
    m_zdhSipPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(p.sipServerPort)).c_str());
    SetEditUtf8(m_zdhSipPwd, FixedText(p.sipRegisterPassword));
    SetEditUtf8(m_zdhRealm, FixedText(p.sipRealm));
    SetEditUtf8(m_zdhLoginUser, FixedText(p.loginUser));
    SetEditUtf8(m_zdhLoginPwd, FixedText(p.loginPassword));
    m_zdhInitMode->SetCheck(p.initMode ? 1 : 0);
    ShowTerminalSlot(p.terminals[0]);
}

void CVDPConfigTabEventImp::StartIndoorMonitorTurns()
{
    if (m_zdhTab || (m_monitorTurn && m_monitorTurn->IsRunning()))
        return;
    // Both forms in one turn held the window too long: the indoor-monitor tab
    // (its first sections; it makes the others when they are opened) follows
    // in the next turn, before any read reaches it.
    std::weak_ptr<CVDPConfigTabEventImp> weak = shared_from_this();
    m_monitorTurn = CSlicedRun::Start(
        2,
        [weak](size_t step) {
            if (auto tab = weak.lock(); tab && step > 0 && tab->m_monitorWanted)
                tab->BuildIndoorMonitorTab();
        },
        nullptr, nullptr, 0);
}

void CVDPConfigTabEventImp::PrepareFor(int deviceGroup)
{
    // Door and management stations never show the indoor-monitor tab: it is
    // made when an indoor monitor first needs it.
    m_monitorWanted = deviceGroup == 0x81;
    if (m_monitorWanted && m_monitorLater)
        StartIndoorMonitorTurns();
}

void CVDPConfigTabEventImp::BuildIndoorMonitorTab()
{
    if (m_zdhTab || !m_pView)
        return;
    // Its address boxes take the focus as they are made and placed; the focus
    // stays where this tab's own placing left it, as when both were made together.
    QPointer<QWidget> focused = m_monitorLater ? QApplication::focusWidget() : nullptr;
    auto keepFocus = [&focused] {
        if (focused && QApplication::focusWidget() != focused)
            focused->setFocus();
    };
    m_zdhTab = CreateIndoorMonitorTab(std::weak_ptr<IZDHTabOwner>(shared_from_this()), m_nLanguage, false, true);
    if (!m_zdhTab)
        return;
    if (m_zdhTab->GetWnd())
        m_zdhTab->GetWnd()->ShowWindow(0);
    PlaceIndoorMonitorTab();
    keepFocus();
    if (m_monitorEnable >= 0) {
        const bool enable = m_monitorEnable == 1;
        m_monitorEnable = -1;
        m_zdhTab->EnableControls(enable);
        m_zdhTab->SetLocalInfoHidden(!enable);
    }
    auto calls = std::move(m_monitorCalls);
    m_monitorCalls.clear();
    for (auto& call : calls)
        call(*m_zdhTab);
}

CZDHConfigTabEventImp* CVDPConfigTabEventImp::Monitor() const
{
    if (!m_zdhTab)
        const_cast<CVDPConfigTabEventImp*>(this)->BuildIndoorMonitorTab();
    return m_zdhTab.get();
}

CZDHConfigTabEventImp* CVDPConfigTabEventImp::MonitorIfWanted() const
{
    // A station's reads do not make the tab: an indoor monitor's load resets
    // it before its own reads.
    return m_zdhTab || m_monitorWanted ? Monitor() : nullptr;
}

void CVDPConfigTabEventImp::WithMonitor(std::function<void(CZDHConfigTabEventImp&)> call)
{
    if (m_zdhTab)
        call(*m_zdhTab);
    else if (m_monitorTurn && m_monitorTurn->IsRunning())
        m_monitorCalls.push_back(std::move(call));
    else if (Monitor())
        call(*m_zdhTab);
}

// ---------------------------------------------------------------------------
// Panels

void CVDPConfigTabEventImp::ShowModePanels(bool show)
{
    m_save->ShowWindow(show);
}

void CVDPConfigTabEventImp::ShowDoorStationPanels(bool show)
{
    if (show) {
        PlaceAt(m_save, m_saveZdo);
        MakeDoorStationForm();
    }
    const bool chinese = m_nLanguage == 1;
    const bool init = show && m_zdo.registarType == 1;
    DoorWrite([this, show, chinese, init] {
        m_issue->ShowWindow(show && chinese);
        m_issueNo->ShowWindow(show && chinese);
        for (CSFStatic* l : {m_lDevType, m_lRoom, m_lExt, m_lCenter, m_lServerIp, m_lServerPort, m_lDomain,
                             m_lServerType, m_lRegPwd, m_lRegTime})
            l->ShowWindow(show);
        m_devType->ShowWindow(show);
        m_serverType->ShowWindow(show);
        for (CSFRadioBox* r : {m_building, m_unit, m_groupCall})
            r->ShowWindow(show);
        for (CSFEditCtrl* e : {m_buildingNo, m_unitNo, m_roomNo, m_extNumber, m_centerNumber, m_serverIp,
                               m_serverPort, m_domain, m_regPwd, m_regTime})
            e->ShowWindow(show);
        m_lInitMode->ShowWindow(init);
        m_initMode->ShowWindow(init);
        m_tDevInfo.Show(show);
        m_tPhysics.Show(show);
        m_tSip.Show(show);
    });
    const bool audio = show && !chinese;
    if (audio)
        MakeAudioRow();
    if (m_audioMade)
        ShowAudioRow(audio);
    ShowRestartRow(show);
}

void CVDPConfigTabEventImp::ShowManagementStationPanels(bool show)
{
    if (show)
        PlaceAt(m_save, m_saveZds);
    if (!m_zdsMade) {
        if (!show)
            return; // hidden when made
        MakeManagementStationForm();
    }
    ShowManagementStationInputs(show);
}

void CVDPConfigTabEventImp::ShowManagementStationInputs(bool show)
{
    m_tZdsSip.Show(show);
    m_tAddZdo.Show(show);
    for (CSFStatic* l : {m_lZdsIp, m_lZdsPort, m_lZdsDomain, m_lZdoName, m_lZdoIp, m_lZdoMiddle, m_lZdoUser,
                         m_lZdoPassword})
        l->ShowWindow(show);
    m_zdsServerIp->ShowWindow(show);
    m_zdoIp->ShowWindow(show);
    for (CSFEditCtrl* e : {m_zdsPort, m_zdsDomain, m_zdoName, m_zdoMiddle, m_zdoUser, m_zdoPassword})
        e->ShowWindow(show);
    m_zdsEnable->ShowWindow(show);
    m_zdoEnable->ShowWindow(show);
    m_zdoSelector->ShowWindow(show);
    m_zdoKind->ShowWindow(show);
    m_addZdo->ShowWindow(show);
}

void CVDPConfigTabEventImp::ShowIndoorMonitorPanels(bool show, bool tabOnly)
{
    // The indoor-monitor tab itself is not part of this tab yet; its inputs here stay hidden.
    if (tabOnly)
        return;
    ResizeContent(0, 0);
    ShowRestartRow(show);
    if (!m_hiddenMade) {
        if (!show)
            return;
        MakeIndoorMonitorInputs();
    }
    ShowIndoorMonitorInputs(show);
}

void CVDPConfigTabEventImp::ShowIndoorMonitorInputs(bool show)
{
    m_tLocal.Show(show);
    m_tSipServer.Show(show);
    m_tTerminal.Show(show);
    for (size_t i = 0; i < m_zdhLabels.size(); ++i)
        m_zdhLabels[i]->ShowWindow(show && i != 1 && i != 6); // never "Main Room" or "SSH Enable"
    for (CSFEditCtrl* e : {m_zdhRoom, m_zdhMainUser, m_zdhMainPwd, m_zdhSipPort, m_zdhSipPwd, m_zdhRealm,
                           m_zdhLoginUser, m_zdhLoginPwd, m_zdhSlotName, m_zdhSlotUser, m_zdhSlotPwd})
        e->ShowWindow(show);
    m_zdhMainRoom->ShowWindow(0);
    m_zdhSsh->ShowWindow(0);
    for (CSFIPAddressCtrl* ip : {m_zdhMainIp, m_zdhSipIp, m_zdhSlotIp})
        ip->ShowWindow(show);
    m_zdhMainSub->ShowWindow(show);
    m_zdhSlot->ShowWindow(show);
    m_zdhInitMode->ShowWindow(show);
    m_zdhSlotInit->ShowWindow(show);
}

void CVDPConfigTabEventImp::ApplyDeviceGroup(int deviceGroup)
{
    switch (deviceGroup) {
    case 0x82:
        m_nMode = 0;
        break;
    case 0x83:
        m_nMode = 1;
        break;
    case 0x81:
        m_nMode = 2;
        m_monitorWanted = true;
        break;
    default:
        return;
    }
    ShowDoorStationPanels(m_nMode == 0);
    ShowManagementStationPanels(m_nMode == 1);
    ShowIndoorMonitorPanels(m_nMode == 2, true);
    ShowModePanels(true);
    // The indoor-monitor tab covers this tab's own inputs in mode 2.
    if (m_nMode != 2 && !m_zdhTab) {
        ShowScroll(true);
        return;
    }
    if (Monitor() && m_zdhTab->GetWnd()) {
        PlaceIndoorMonitorTab();
        m_zdhTab->GetWnd()->ShowWindow(m_nMode == 2 ? 1 : 0);
        ShowScroll(m_nMode != 2);
    }
}

void CVDPConfigTabEventImp::PlaceIndoorMonitorTab()
{
    if (m_zdhTab && m_zdhTab->GetWnd() && m_cx > 0 && m_cy > 0)
        m_zdhTab->GetWnd()->MoveWindow(0, 0, m_cx, m_cy);
}

void CVDPConfigTabEventImp::ResetIndoorMonitor(int kind)
{
    WithMonitor([kind](CZDHConfigTabEventImp& monitor) {
        monitor.ClearInputs(kind);
        monitor.ClearRecords();
    });
}

void CVDPConfigTabEventImp::ResetIndoorMonitorFields()
{
    WithMonitor([](CZDHConfigTabEventImp& monitor) { monitor.ResetFields(false); });
}

std::shared_ptr<CLoginUILogic> CVDPConfigTabEventImp::GetLoginUILogic()
{
    auto host = Host();
    return host ? host->GetLoginUILogic() : nullptr;
}

std::shared_ptr<CVDPOperations> CVDPConfigTabEventImp::GetVDPOperations()
{
    auto host = Host();
    return host ? host->GetVDPOperations() : nullptr;
}

int CVDPConfigTabEventImp::ShowZDHMessage(const std::u16string& text, const std::u16string& title, bool question)
{
    auto host = Host();
    if (!host)
        return question ? 2 : 1;
    return question ? host->ShowTabQuestion(text, title) : host->ShowTabMessage(text, title);
}

void CVDPConfigTabEventImp::ShowApplyButton(bool show)
{
    if (auto host = Host())
        host->ShowApplyButton(show);
}

void CVDPConfigTabEventImp::EnableControls(bool enable)
{
    m_baseAsked.scrollEnabled = enable;
    if (m_pScroll)
        m_pScroll->SetEnabled(enable);
    if (!m_zdhTab && !m_monitorWanted && m_monitorCalls.empty()) {
        m_monitorEnable = enable ? 1 : 0; // taken when the tab is made
    } else {
        WithMonitor([enable](CZDHConfigTabEventImp& monitor) {
            monitor.EnableControls(enable);
            // A busy page hides the monitor's local information until the run ends.
            monitor.SetLocalInfoHidden(!enable);
        });
    }
    if (m_audioMade)
        m_upload->EnableWindow(1); // made enabled
    m_save->EnableWindow(1);
    if (auto host = Host())
        host->HideConfigButton();
}

void CVDPConfigTabEventImp::ApplyServerType(int index, bool writeDefaultPort)
{
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, index, writeDefaultPort, state] { ApplyServerTypeNow(index, writeDefaultPort, state); });
}

void CVDPConfigTabEventImp::ApplyShownServerType()
{
    // The server type shown when the write is made (a form made late reaches
    // it through the writes before).
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, state] { ApplyServerTypeNow(m_serverType->GetCurSel(), false, state); });
}

void CVDPConfigTabEventImp::ApplyServerTypeNow(int index, bool writeDefaultPort, const ServerTypeState& state)
{
    const int kind = ItemValue(m_devType);
    CSFEditCtrl* server[] = {m_serverIp, m_serverPort, m_domain, m_regPwd};
    m_initMode->ShowWindow(0);
    m_lInitMode->ShowWindow(0);
    if (index < 1) {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(0);
    } else {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(1);
        if (index == 1) {
            for (CSFRadioBox* r : {m_issue, m_building, m_unit}) {
                r->EnableWindow(0);
                r->SetCheck(0);
            }
            for (CSFEditCtrl* e : {m_issueNo, m_buildingNo, m_unitNo})
                e->EnableWindow(0);
            if (writeDefaultPort) {
                m_serverPort->SetWindowTextW(u"5060");
                m_serverPort->SetBgTip(u"");
            }
            m_initMode->SetCheck(state.initMode ? 1 : 0);
            m_initMode->ShowWindow(1);
            m_lInitMode->ShowWindow(1);
        } else {
            const bool numbered = kind != VT_INDOOR_MONITOR;
            const std::pair<CSFRadioBox*, CSFEditCtrl*> rows[] = {
                {m_issue, m_issueNo}, {m_building, m_buildingNo}, {m_unit, m_unitNo}};
            const bool flags[] = {state.issue, state.building, state.unit};
            for (int i = 0; i < 3; ++i) {
                rows[i].first->EnableWindow(numbered);
                rows[i].first->SetCheck(flags[i] ? 1 : 0);
                rows[i].second->EnableWindow(numbered && flags[i]);
            }
            if (writeDefaultPort) {
                m_serverPort->SetWindowTextW(index == 2 ? u"5080" : u"");
                m_serverPort->SetBgTip(index == 2 ? u"" : u"1~65535");
            }
            m_initMode->SetCheck(0);
        }
    }
    if (kind == VT_INDOOR_MONITOR) {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(1);
        m_serverType->EnableWindow(0);
    } else {
        m_serverType->EnableWindow(1);
    }
}

void CVDPConfigTabEventImp::ClearRecords()
{
    const int32_t initMode = m_zdo.initMode;
    m_zdo = VDPSipSettings();
    m_zdo.initMode = initMode;
    m_serverKind = 0;
    m_roomRule = 0;
    m_maxExtensionIndex = 0;
    m_nCurSlot = 0;
    WipeSecret(m_point.get(), sizeof(*m_point));
    if (m_hiddenMade)
        m_zdhSlot->ResetContent();
    DisableIndoorMonitorInputs();
}

void CVDPConfigTabEventImp::ClearDeviceValues()
{
    // A read posts only what the device has (no extension number on a unit
    // door station): nothing of the device opened before may stay behind.
    m_zdo = VDPSipSettings();
    m_serverKind = 0;
    m_roomRule = 0;
    m_maxExtensionIndex = 0;
    m_nCurSlot = 0;
    SipKeepAlive().keepAliveTime = -1;
    WipeSecret(m_point.get(), sizeof(*m_point));
    m_netInfo.reset();
    m_ipcs.reset();
    UpdateData(false);
}

void CVDPConfigTabEventImp::DisableIndoorMonitorInputs()
{
    if (!m_hiddenMade) {
        m_hiddenMainOn = 0; // the others stay disabled from their making
        return;
    }
    for (CSFEditCtrl* e : {m_zdhRoom, m_zdhMainRoom, m_zdhMainUser, m_zdhMainPwd, m_zdhSlotName, m_zdhSlotUser,
                           m_zdhSlotPwd})
        e->EnableWindow(0);
    m_zdhMainIp->EnableWindow(0);
    m_zdhSlotIp->EnableWindow(0);
    m_zdhSlot->EnableWindow(0);
    m_zdhSlotInit->EnableWindow(0);
}

// ---------------------------------------------------------------------------
// Layout

void CVDPConfigTabEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !m_created)
        return;
    m_cx = cx;
    m_cy = cy;
    m_sized = true;
    if (m_pScroll)
        m_pScroll->MoveWindow(0, 0, cx, cy);
    PlaceIndoorMonitorTab();
    Layout(cx, cy, false);
}

CVDPConfigTabEventImp::FormPlacer CVDPConfigTabEventImp::DoorStationGeometry(int cx) const
{
    FormPlacer at;
    at.g = m_nLanguage == 0 ? 6 : 10;
    at.width = std::max(cx - 20, 600);
    at.col2 = at.width / 2;
    return at;
}

int CVDPConfigTabEventImp::FormPlacer::PlaceTitle(vdpform::SectionTitle& t, int y) const
{
    if (move) {
        t.label->MoveWindow(20, y, 200, 24);
        t.rule->MoveWindow(20, y + 26, width - 40, 1);
    }
    return y + 28 + g;
}

int CVDPConfigTabEventImp::FormPlacer::PlaceRow(CSFStatic* l, int column, int y) const
{
    const int x = column == 0 ? 40 : col2;
    if (move)
        l->MoveWindow(x, y, 110, 24);
    return x + 120;
}

void CVDPConfigTabEventImp::FormPlacer::PlaceRadio(CSFRadioBox* r, int column, int y) const
{
    if (move)
        r->MoveWindow(column == 0 ? 40 : col2, y, 110, 24);
}

// The door station's rows (only measured without at.move); returns the top of
// what follows them.
int CVDPConfigTabEventImp::LayoutDoorStation(FormPlacer at)
{
    const int g = at.g;
    const int col2 = at.col2;
    const int step = 24 + g;
    auto input = [&](CSFStatic* l, auto* c, int column, int y, int w = 160) {
        const int x = at.PlaceRow(l, column, y);
        if (at.move)
            c->MoveWindow(x, y, w, 24);
    };
    auto place = [&](auto* c, int x, int y, int w, int h) {
        if (at.move)
            c->MoveWindow(x, y, w, h);
    };
    int y = at.PlaceTitle(m_tDevInfo, g);
    input(m_lDevType, m_devType, 0, y);
    y += step + g;
    y = at.PlaceTitle(m_tPhysics, y);
    at.PlaceRadio(m_building, 0, y);
    place(m_buildingNo, 160, y, 160, 24);
    at.PlaceRadio(m_unit, 1, y);
    place(m_unitNo, col2 + 120, y, 160, 24);
    y += step;
    if (m_nLanguage == 1) {
        at.PlaceRadio(m_issue, 0, y);
        place(m_issueNo, 160, y, 160, 24);
        y += step;
    }
    input(m_lRoom, m_roomNo, 0, y);
    input(m_lExt, m_extNumber, 1, y);
    y += step;
    input(m_lCenter, m_centerNumber, 0, y);
    at.PlaceRadio(m_groupCall, 1, y);
    y += step + g;
    y = at.PlaceTitle(m_tSip, y);
    input(m_lServerIp, m_serverIp, 0, y);
    input(m_lServerPort, m_serverPort, 1, y);
    y += step;
    input(m_lDomain, m_domain, 0, y);
    input(m_lServerType, m_serverType, 1, y);
    y += step;
    input(m_lRegTime, m_regTime, 0, y);
    input(m_lRegPwd, m_regPwd, 1, y);
    y += step;
    place(m_initMode, 40, y + 4, 15, 15);
    place(m_lInitMode, 57, y, 150, 24);
    return y + step + g;
}

void CVDPConfigTabEventImp::Layout(int cx, int cy, bool managementOnly)
{
    const FormPlacer at = DoorStationGeometry(cx);
    const int g = at.g;
    const int width = at.width;
    auto title = [&](Title& t, int y) { return at.PlaceTitle(t, y); };
    // A row's label and its edit, list or address input.
    auto input = [&](CSFStatic* l, auto* c, int column, int y, int w = 160) {
        c->MoveWindow(at.PlaceRow(l, column, y), y, w, 24);
    };
    auto radio = [&](CSFRadioBox* r, int column, int y) { at.PlaceRadio(r, column, y); };
    const int step = 24 + g;

    // Management station, on its own from the top.
    const int zdsBottom = 10 + 28 + g + 2 * step + g + 28 + g + step + g + 3 * step;
    if (m_zdsMade) {
        int y = title(m_tZdsSip, 10);
        input(m_lZdsIp, m_zdsServerIp, 0, y, 200);
        input(m_lZdsPort, m_zdsPort, 1, y);
        y += step;
        input(m_lZdsDomain, m_zdsDomain, 0, y);
        radio(m_zdsEnable, 1, y);
        y += step + g;
        y = title(m_tAddZdo, y);
        m_zdoSelector->MoveWindow(40, y, 100, 24);
        m_zdoKind->MoveWindow(150, y, 160, 24);
        m_addZdo->MoveWindow(320, y - 5, 110, 34);
        radio(m_zdoEnable, 1, y);
        y += step + g;
        input(m_lZdoName, m_zdoName, 0, y);
        input(m_lZdoIp, m_zdoIp, 1, y, 200);
        y += step;
        input(m_lZdoMiddle, m_zdoMiddle, 0, y);
        input(m_lZdoPort, m_zdoPort, 1, y);
        y += step;
        input(m_lZdoUser, m_zdoUser, 0, y);
        input(m_lZdoPassword, m_zdoPassword, 1, y);
    }
    if (managementOnly)
        return;

    // The moves are writes to the form: a form made late takes them in their
    // place among the others (a text set before a move is fitted, after it not).
    FormPlacer measure = at;
    measure.move = false;
    int y = LayoutDoorStation(measure);
    DoorWrite([this, at] { LayoutDoorStation(at); });
    int zdoBottom = y;
    int uploadTop = y;
    if (m_nLanguage == 0) {
        m_audioTop = y;
        y += 28 + g;
        y += step;
        uploadTop = y - 5;
        y += step + g;
        zdoBottom = y;
    }
    // Right-aligned to the left of the Save column, which "Save" keeps to
    // itself over the form whatever the scroll position.
    const int saveLeft = width - 110;
    m_restartRow = RestartRowPlace{true, saveLeft, zdoBottom, step};
    if (m_restart)
        PlaceRestartRow();
    zdoBottom += 2 * step;


    // The Save and Upload buttons sit on the view, over the form's bottom right.
    m_saveZdo = RectXYWH(saveLeft, std::min(zdoBottom, cy - 44), 78, 34);
    m_saveZds = RectXYWH(saveLeft, std::min(zdsBottom + 10, cy - 44), 78, 34);
    // "Upload" ends 40 pixels from the tab's right edge and "Browse" 10 left
    // of it, never over the path field.
    const int browseLeft = std::max(120 + 40 + 300 + 10, cx - 40 - 78 - 10 - 78);
    m_audioAt = at;
    m_audioUploadTop = uploadTop;
    m_audioBrowseLeft = browseLeft;
    m_audioPlaced = true;
    if (m_audioMade)
        PlaceAudioRow();
    PlaceAt(m_save, m_nMode == 1 ? m_saveZds : m_saveZdo);
    ResizeContent(static_cast<unsigned int>(width), static_cast<unsigned int>(std::max(zdoBottom, zdsBottom) + 50));
    ApplyShownServerType();
}

// ---------------------------------------------------------------------------
// Events

void CVDPConfigTabEventImp::BTN_OnLButtonUp(int id, unsigned int, POINT)
{
    switch (id) {
    case VDP_BROWSE:
        OnBtnBrowseRing();
        break;
    case VDP_UPLOAD:
        // The mode is the upload's before its checks: a refused upload still
        // leaves the door-station run a ring-tone run.
        if (auto ops = GetVDPOperations())
            ops->SetRingUploadMode(true);
        OnBtnUploadRing();
        break;
    case VDP_SAVE:
        if (auto ops = GetVDPOperations())
            ops->SetRingUploadMode(false);
        OnBtnSave();
        break;
    case VDP_ADD_ZDO:
        OnBtnAddZdo();
        break;
    default:
        break;
    }
}

void CVDPConfigTabEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (id == VDP_SIP_PORT)
        MakeIndoorMonitorInputs();
    else if (id == VDP_ZDS_PORT)
        MakeManagementStationForm();
    else if (id == VDP_SERVER_PORT || id == VDP_REGISTER_TIME)
        MakeDoorStationForm();
    CSFEditCtrl* edit = id == VDP_SERVER_PORT ? m_serverPort
                        : id == VDP_ZDS_PORT  ? m_zdsPort
                        : id == VDP_SIP_PORT  ? m_zdhSipPort
                        : id == VDP_REGISTER_TIME ? m_regTime
                                                  : nullptr;
    if (!edit || !text)
        return;
    const QString value = QString::fromStdU16String(text);
    const long long number = value.toLongLong();
    if (id == VDP_REGISTER_TIME) {
        if (value == QStringLiteral("0"))
            edit->SetWindowTextW(u"10");
        else if (number > 3600)
            edit->SetWindowTextW(u"3600");
        return;
    }
    if (number > 65535)
        edit->SetWindowTextW(u"65535");
    else if (value == QStringLiteral("0"))
        edit->SetWindowTextW(u"1");
}

void CVDPConfigTabEventImp::SelectChanged(int id, int index)
{
    if (id == VDP_MAIN_SUB || id == VDP_TERMINAL_SLOT)
        MakeIndoorMonitorInputs();
    if (id == VDP_DEV_TYPE || id == VDP_DEV_TYPE_AGAIN || id == VDP_SERVER_TYPE)
        MakeDoorStationForm();
    switch (id) {
    case VDP_DEV_TYPE:
        UpdateNumberInputs(ItemValue(m_devType), 0);
        break;
    case VDP_DEV_TYPE_AGAIN:
        UpdateNumberInputs(ItemValue(m_devType), 0);
        break;
    case VDP_SERVER_TYPE:
        ApplyServerType(index, true);
        break;
    case VDP_MAIN_SUB:
        if (index == 0 || index == 1)
            EnableMainInputs(index);
        break;
    case VDP_ZDO_LIST:
        MakeManagementStationForm();
        if (index < 0 || index >= std::min(m_zdoList->nCount, 128))
            break;
        // A refused entry stays shown, its inputs as typed.
        if (!StoreZdoEntry(m_nCurZdo)) {
            m_zdoSelector->SetCurSel(m_nCurZdo);
            break;
        }
        ShowZdoEntry(index);
        m_nCurZdo = index;
        break;
    case VDP_TERMINAL_SLOT: {
        if (index < 0 || index >= 191)
            break;
        // A refused slot stays shown, its inputs as typed.
        if (!StoreTerminalSlot(m_point->terminals[m_nCurSlot])) {
            m_zdhSlot->SetCurSel(m_nCurSlot);
            break;
        }
        m_nCurSlot = index;
        ShowTerminalSlot(m_point->terminals[index]);
        break;
    }
    default:
        break;
    }
}

void CVDPConfigTabEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    switch (id) {
    case VDP_ISSUE:
        DoorWrite([this, checked] {
            m_issueNo->EnableWindow(checked);
            m_buildingNo->SetMaxLength(checked ? 3 : 2);
        });
        m_bIssue = checked != 0;
        break;
    case VDP_BUILDING: // also the management station's two "Enable" boxes
        DoorWrite([this, checked] { m_buildingNo->EnableWindow(checked); });
        m_bBuilding = checked != 0;
        break;
    case VDP_UNIT:
        DoorWrite([this, checked] { m_unitNo->EnableWindow(checked); });
        m_bUnit = checked != 0;
        break;
    case VDP_RESTART:
        m_bRestart = checked != 0;
        if (!checked)
            Message(u"ZDORestartTip");
        break;
    default:
        break;
    }
}

void CVDPConfigTabEventImp::UpdateNumberInputs(int kind, int serverFlag)
{
    const int server = m_zdo.registarType;
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, kind, serverFlag, server, state] { UpdateNumberInputsNow(kind, serverFlag, server, state); });
}

void CVDPConfigTabEventImp::UpdateNumberInputsNow(int kind, int serverFlag, int server, const ServerTypeState& state)
{
    const bool room = kind == VT_INDOOR_MONITOR;
    m_extNumber->EnableWindow(kind == 2 || kind == 3 || kind == 4);
    m_centerNumber->EnableWindow(kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 5);
    const bool boxes = !room && server != 1;
    for (CSFRadioBox* r : {m_issue, m_building, m_unit})
        r->EnableWindow(boxes);
    m_buildingNo->EnableWindow(boxes && m_building->GetCheck());
    m_unitNo->EnableWindow(boxes && m_unit->GetCheck());
    m_issueNo->EnableWindow(!room && server == 1 && m_issue->GetCheck());
    m_lRoom->SetStaticText(GetLangText(room ? u"Room No." : u"ZDO No."));
    m_lExt->SetStaticText(GetLangText(room || (kind != 3 && kind != 4) ? u"ExtNumber" : u"CallRoom"));
    if (serverFlag == 0)
        ApplyServerTypeNow(m_serverType->GetCurSel(), false, state);
}

void CVDPConfigTabEventImp::FillDevTypeList(int kind, const std::string& deviceType)
{
    DoorWrite([this, kind, deviceType] { FillDevTypeListNow(kind, deviceType); });
}

void CVDPConfigTabEventImp::FillDevTypeListNow(int kind, const std::string& deviceType)
{
    m_devType->ResetContent();
    std::vector<std::pair<const char16_t*, int>> items;
    if (kind == 0 || kind == 1) {
        items = {{u"ZDO_WALL", 0}, {u"ZDO_DOOR", 1}};
    } else if (kind == 3 || kind == 4 || kind == 5) {
        if (deviceType.find(kConfirmModel) != std::string::npos)
            items = {{u"ZDO_Second", 3}, {u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
        else if (deviceType.find(kVillaModel) != std::string::npos)
            items = {{u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
        else
            items = {{u"ZDO_Second", 3}, {u"ZDO_Villa", 4}};
    } else if (kind < 0) {
        items = {{u"ZDO_DOOR", 1}, {u"ZDO_WALL", 0}, {u"ZDO_Second", 3}, {u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
    } else {
        items = {{u"ZDO_WALL", 0}, {u"ZDO_DOOR", 1}, {u"ZDO_Second", 3}, {u"ZDO_Villa", 4}};
    }
    for (size_t i = 0; i < items.size(); ++i) {
        m_devType->AddString(GetLangText(items[i].first));
        m_devType->SetItemData(static_cast<int>(i), static_cast<unsigned int>(items[i].second));
    }
}

// ---------------------------------------------------------------------------
// Values

int CVDPConfigTabEventImp::ItemValue(CSFComboBox* combo) const
{
    const int sel = combo->GetCurSel();
    return sel < 0 ? -1 : static_cast<int>(combo->GetItemData(sel));
}

bool CVDPConfigTabEventImp::StoreTerminalSlot(PointTerminalSlot& slot)
{
    CopyFixedUtf8(slot.name, EditUtf8(m_zdhSlotName, 64));
    CopyFixedUtf8(slot.ip, IpText(m_zdhSlotIp));
    CopyFixedUtf8(slot.user, EditUtf8(m_zdhSlotUser, 64));
    CopyFixedUtf8(slot.password, EditUtf8(m_zdhSlotPwd, 64));
    slot.initMode = m_zdhSlotInit->GetCheck() ? 1 : 0;
    return true;
}

void CVDPConfigTabEventImp::ShowTerminalSlot(const PointTerminalSlot& slot)
{
    SetEditUtf8(m_zdhSlotName, FixedText(slot.name));
    SetIpText(m_zdhSlotIp, FixedText(slot.ip));
    SetEditUtf8(m_zdhSlotUser, FixedText(slot.user));
    SetEditUtf8(m_zdhSlotPwd, FixedText(slot.password));
    m_zdhSlotInit->SetCheck(slot.initMode ? 1 : 0);
}

void CVDPConfigTabEventImp::EnableMainInputs(int enable)
{
    if (!m_hiddenMade) {
        m_hiddenMainOn = enable;
        return;
    }
    m_zdhMainIp->EnableWindow(enable);
    m_zdhMainUser->EnableWindow(enable);
    m_zdhMainPwd->EnableWindow(enable);
}

// The record into the door station's inputs.
void CVDPConfigTabEventImp::WriteDoorStation(const VDPSipSettings& r, int32_t keepAlive, bool initShown)
{
    m_devType->SetCurSel(-1);
    for (int i = 0; i < m_devType->GetCount(); ++i)
        if (static_cast<int>(m_devType->GetItemData(i)) == r.devType)
            m_devType->SetCurSel(i);
    m_issue->SetCheck(r.issueEnable ? 1 : 0);
    SetEditUtf8(m_issueNo, r.issueNo);
    m_buildingNo->SetMaxLength(r.issueEnable ? 3 : 2);
    m_building->SetCheck(r.buildingEnable ? 1 : 0);
    SetEditUtf8(m_buildingNo, r.buildingNo);
    m_unit->SetCheck(r.unitEnable ? 1 : 0);
    SetEditUtf8(m_unitNo, r.unitNo);
    SetEditUtf8(m_roomNo, r.roomNo);
    m_groupCall->EnableWindow(r.initMode != 0);
    const bool callKind = r.devType == 0 || r.devType == 1 || r.devType == 3 || r.devType == 4 || r.devType == 5;
    m_groupCall->SetCheck(callKind && r.groupCall ? 1 : 0);
    SetEditUtf8(m_extNumber, r.extNumber);
    SetEditUtf8(m_centerNumber, r.centerNumber);
    m_serverType->SetCurSel(r.registarType >= 0 && r.registarType < m_serverType->GetCount() ? r.registarType : -1);
    SetEditUtf8(m_serverIp, r.serverIp);
    m_serverPort->SetWindowTextW(r.serverPort < 0 ? u""
                                                  : SF_SOFT_BASE::Utf8ToWide(std::to_string(r.serverPort)).c_str());
    SetEditUtf8(m_domain, r.domainName);
    SetEditUtf8(m_regPwd, r.registerPassword);
    m_regTime->SetWindowTextW(keepAlive < 0 ? u"" : SF_SOFT_BASE::Utf8ToWide(std::to_string(keepAlive)).c_str());
    m_initMode->SetCheck(r.initMode ? 1 : 0);
    m_initMode->ShowWindow(initShown);
    m_lInitMode->ShowWindow(initShown);
}

int CVDPConfigTabEventImp::UpdateData(bool read)
{
    VDPSipSettings& r = m_zdo;
    PROJECT_POINT_INFO_EX& p = *m_point;
    if (read) {
        MakeIndoorMonitorInputs();
        MakeDoorStationForm();
        r.devType = ItemValue(m_devType);
        m_serverKind = ItemValue(m_serverType);
        r.issueEnable = m_issue->GetCheck() ? 1 : 0;
        r.issueNo = EditUtf8(m_issueNo, 8);
        r.buildingEnable = m_building->GetCheck() ? 1 : 0;
        r.buildingNo = EditUtf8(m_buildingNo, 8);
        r.unitEnable = m_unit->GetCheck() ? 1 : 0;
        r.unitNo = EditUtf8(m_unitNo, 8);
        r.roomNo = EditUtf8(m_roomNo, 64);
        r.groupCall = m_groupCall->GetCheck() ? 1 : 0;
        r.extNumber = EditUtf8(m_extNumber, 64);
        r.centerNumber = EditUtf8(m_centerNumber, 32);
        r.registarType = m_serverKind;
        r.serverIp = EditUtf8(m_serverIp, 64);
        r.serverPort = NumberOrMinusOne(m_serverPort);
        r.domainName = EditUtf8(m_domain, 64);
        r.registerPassword = EditUtf8(m_regPwd, 64);
        SipKeepAlive().keepAliveTime = NumberOrMinusOne(m_regTime);
        if (m_serverType->GetCurSel() == 1)
            r.initMode = m_initMode->GetCheck() ? 1 : 0;

        CopyFixedUtf8(p.ipAddress, IpText(m_hiddenIps[0]));
        CopyFixedUtf8(p.subnetMask, IpText(m_hiddenIps[1]));
        CopyFixedUtf8(p.gateway, IpText(m_hiddenIps[2]));
        CopyFixedUtf8(p.roomNo, EditUtf8(m_zdhRoom, 64));
        CopyFixedUtf8(p.mainIp, IpText(m_zdhMainIp));
        if (m_zdhMainSub->GetCurSel() == 0 || m_zdhMainSub->GetCurSel() == 1)
            p.mainSubKind = VDP_MAIN_MONITOR + m_zdhMainSub->GetCurSel();
        CopyFixedUtf8(p.mainUser, EditUtf8(m_zdhMainUser, 64));
        CopyFixedUtf8(p.mainPassword, EditUtf8(m_zdhMainPwd, 64));
        CopyFixedUtf8(p.sipServerIp, IpText(m_zdhSipIp));
        p.sipServerPort = std::max(0, NumberOrMinusOne(m_zdhSipPort));
        CopyFixedUtf8(p.sipRegisterPassword, EditUtf8(m_zdhSipPwd, 64));
        CopyFixedUtf8(p.sipRealm, EditUtf8(m_zdhRealm, 64));
        CopyFixedUtf8(p.loginUser, EditUtf8(m_zdhLoginUser, 64));
        CopyFixedUtf8(p.loginPassword, EditUtf8(m_zdhLoginPwd, 64));
        p.initMode = m_zdhInitMode->GetCheck() ? 1 : 0;
        const int slot = m_zdhSlot->GetCurSel();
        if (slot >= 0 && slot < 191 && !StoreTerminalSlot(p.terminals[slot]))
            return 0;
        return 1;
    }

    m_bIssue = r.issueEnable != 0;
    m_bBuilding = r.buildingEnable != 0;
    m_bUnit = r.unitEnable != 0;
    const int32_t keepAlive = SipKeepAlive().keepAliveTime.load();
    const bool initShown = m_nMode == 0 && r.registarType == 1;
    // Kept until the form is made; its register password is wiped when it goes.
    auto kept = std::make_shared<KeptSettings>(r);
    DoorWrite([this, kept, keepAlive, initShown] { WriteDoorStation(kept->settings, keepAlive, initShown); });

    if (p.mainSubKind == VDP_MAIN_MONITOR || p.mainSubKind == VDP_SUB_MONITOR) {
        if (m_hiddenMade)
            m_zdhMainSub->SetCurSel(p.mainSubKind - VDP_MAIN_MONITOR);
        else
            m_hiddenMainSub = p.mainSubKind - VDP_MAIN_MONITOR;
        EnableMainInputs(p.mainSubKind == VDP_SUB_MONITOR ? 1 : 0);
    }
    if (m_hiddenMade) {
        ShowIndoorMonitorInputs(p);
    } else {
        // Kept for the inputs when they are made: the values they would hold.
        if (!m_hiddenShown)
            m_hiddenShown = MakeZeroed<PROJECT_POINT_INFO_EX>();
        *m_hiddenShown = p;
    }

    if (m_restart)
        m_restart->SetCheck(1); // else made checked
    m_bRestart = true;
    return 1;
}

// ---------------------------------------------------------------------------
// Management station's list

void CVDPConfigTabEventImp::ClearZdoInputs()
{
    MakeManagementStationForm();
    m_zdoKind->SetCurSel(0);
    m_zdoEnable->SetCheck(0);
    for (CSFEditCtrl* e : {m_zdoName, m_zdoUser, m_zdoPassword, m_zdoMiddle, m_zdoPort})
        e->SetWindowTextW(u"");
    m_zdoIp->ClearAddress();
}

bool CVDPConfigTabEventImp::StoreZdoEntry(int index)
{
    MakeManagementStationForm();
    if (index < 0 || index >= std::min(m_zdoList->nCount, 128))
        return true;
    tagCFG_ZDO_INFO& e = m_zdoList->stuZDOInfo[index];
    e.bEnable = m_zdoEnable->GetCheck() ? 1 : 0;
    CopyFixedUtf8(e.szMachineAddress, EditUtf8(m_zdoName, sizeof(e.szMachineAddress)));
    e.bLongCredentials = 1;
    CopyFixedUtf8(e.szUserNameEx, EditUtf8(m_zdoUser, sizeof(e.szUserNameEx)));
    std::string secret = EditUtf8(m_zdoPassword, sizeof(e.szPasswordEx));
    CopyFixedUtf8(e.szPasswordEx, secret);
    WipeSecret(secret);
    CopyFixedUtf8(e.szAddress, IpText(m_zdoIp));
    CopyFixedUtf8(e.szMiddleNumber, EditUtf8(m_zdoMiddle, sizeof(e.szMiddleNumber)));
    if (m_zdoKind->GetCurSel() == 0)
        e.emType = 1;
    else if (m_zdoKind->GetCurSel() == 1)
        e.emType = 2;
    e.nPort = std::max(0, NumberOrMinusOne(m_zdoPort));
    return true;
}

void CVDPConfigTabEventImp::ShowZdoEntry(int index)
{
    MakeManagementStationForm();
    tagCFG_ZDO_INFO& e = m_zdoList->stuZDOInfo[index];
    e.bLongCredentials = 1;
    m_zdoEnable->SetCheck(e.bEnable ? 1 : 0);
    SetEditUtf8(m_zdoName, FixedText(e.szMachineAddress));
    SetEditUtf8(m_zdoUser, FixedText(e.szUserNameEx));
    std::string secret = FixedText(e.szPasswordEx);
    SetEditUtf8(m_zdoPassword, secret);
    WipeSecret(secret);
    SetEditUtf8(m_zdoMiddle, FixedText(e.szMiddleNumber));
    SetIpText(m_zdoIp, FixedText(e.szAddress));
    m_zdoPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(e.nPort)).c_str());
    if (e.emType == 1)
        m_zdoKind->SetCurSel(0);
    else if (e.emType == 2)
        m_zdoKind->SetCurSel(1);
}

void CVDPConfigTabEventImp::FillZdoSelector()
{
    MakeManagementStationForm();
    m_zdoSelector->ResetContent();
    const int count = std::min(std::max(m_zdoList->nCount, 0), 128);
    for (int i = 0; i < count; ++i)
        m_zdoSelector->AddString(
            SF_SOFT_BASE::Utf8ToWide("ZDO" + std::to_string(m_zdoSelector->GetCount() + 1)).c_str());
}

bool CVDPConfigTabEventImp::ReadZdsInputs()
{
    MakeManagementStationForm();
    typedef SipServerOffsets O;
    const std::string address = IpText(m_zdsServerIp);
    PutText(m_zdsSip, O::kAddress, O::kAddressSize, address);
    PutText(m_zdsSip, O::kSecondAddress, O::kAddressSize, address);
    const int32_t port = NumberOrMinusOne(m_zdsPort);
    PutInt(m_zdsSip, O::kPort, port);
    PutInt(m_zdsSip, O::kSecondPort, port);
    // The domain is kept in the local code page, as typed or not at all.
    PutText(m_zdsSip, O::kDomain, O::kTextSize, EditUtf8(m_zdsDomain, O::kTextSize));
    PutInt(m_zdsSip, O::kEnable, m_zdsEnable->GetCheck() ? 1 : 0);
    return StoreZdoEntry(m_zdoSelector->GetCurSel());
}

void CVDPConfigTabEventImp::OnBtnAddZdo()
{
    MakeManagementStationForm();
    const int count = std::min(std::max(m_zdoList->nCount, 0), 128);
    if (count >= kMaxZdo) {
        Message(u"Max ZDO Count is 20.");
        return;
    }
    // The shown entry first: a refused one keeps the page where it is.
    if (!StoreZdoEntry(m_nCurZdo))
        return;
    int key = count;
    char name[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "Zdo%03d", i);
        if (FixedText(m_zdoList->stuZDOInfo[i].szName) != name) {
            key = i;
            break;
        }
    }
    tagCFG_ZDO_INFO& entry = m_zdoList->stuZDOInfo[count];
    std::memset(&entry, 0, sizeof(entry));
    std::snprintf(name, sizeof(name), "Zdo%03d", key);
    CopyFixedUtf8(entry.szName, name);
    m_zdoList->nCount = count + 1;
    m_zdoSelector->AddString(SF_SOFT_BASE::Utf8ToWide("ZDO" + std::to_string(m_zdoSelector->GetCount() + 1)).c_str());
    SelectChanged(VDP_ZDO_LIST, count);
    m_zdoSelector->SetCurSel(count);
    ClearZdoInputs();
}

// ---------------------------------------------------------------------------
// Saving

void CVDPConfigTabEventImp::Message(const char16_t* key, const char16_t* title)
{
    if (auto host = Host())
        host->ShowTabMessage(GetLangTextString(key), GetLangTextString(title));
}

bool CVDPConfigTabEventImp::Post(int operation)
{
    auto host = Host();
    std::shared_ptr<CLoginUILogic> session = host ? host->GetLoginUILogic() : nullptr;
    std::shared_ptr<CVDPOperations> ops = host ? host->GetVDPOperations() : nullptr;
    if (!session || !ops || !session->GetVDPLogic())
        return false;
    if (operation == VDP_OPR_SET_ZDO_CONFIG && host->IsVDPBusy()) {
        // A save still runs: load the device again rather than stack a second one.
        m_save->ShowWindow(0);
        host->ReloadDevice();
        return false;
    }
    ops->SetInterfaceLanguage(m_nLanguage);
    ops->SetRestartAfterConfig(m_bRestart);
    switch (operation) {
    case VDP_OPR_SET_ZDO_CONFIG:
        ops->SetSipSettings(m_zdo);
        break;
    case VDP_OPR_SET_ZDS_CONFIG:
        ops->SetVDPConfigData(m_zdsSip, *m_zdoList);
        break;
    case VDP_OPR_SET_ZDH_CONFIG:
        ops->SetPointInfo(*m_point);
        break;
    default:
        break;
    }
    host->SetVDPBusy(true);
    session->SetVDPConfig(operation);
    return true;
}

bool CVDPConfigTabEventImp::ReadCheckedDoorStation()
{
    ClearRecords();
    UpdateData(true);
    const VDPSipSettings& r = m_zdo;
    const char16_t* refusal = nullptr;
    if (r.roomNo.empty())
        refusal = u"ZDO No. can't be null.";
    else if (r.issueEnable && r.issueNo.empty())
        refusal = u"Issue No. can't be null.";
    else if (r.buildingEnable && r.buildingNo.empty())
        refusal = u"Building No. can't be null.";
    else if (r.unitEnable && r.unitNo.empty())
        refusal = u"Unit No. can't be null.";
    else if (!IsValidIPv4(r.serverIp.c_str()))
        refusal = u"Invalid IP address.";
    else if (SipKeepAlive().keepAliveTime.load() < 0)
        refusal = u"Please input register time.";
    else if (r.serverPort < 0)
        refusal = u"Server Port can't be empty.";
    if (refusal) {
        Message(refusal);
        return false;
    }
    // What the inputs hold now, nothing left over from the read.
    const int32_t initMode = m_zdo.initMode;
    m_zdo = VDPSipSettings();
    m_zdo.initMode = initMode;
    UpdateData(true);
    if (m_serverType->GetCurSel() != 1)
        m_zdo.initMode = 0;
    return true;
}

void CVDPConfigTabEventImp::OnBtnSave()
{
    if (m_nMode == 0) {
        if (ReadCheckedDoorStation())
            Post(VDP_OPR_SET_ZDO_CONFIG);
    } else if (m_nMode == 1) {
        ClearRecords();
        if (!ReadZdsInputs())
            return;
        const int32_t port = GetInt(m_zdsSip, SipServerOffsets::kPort);
        if (port < 1 || port > 65535) {
            Message(u"Sip port between 1 and 65535");
            return;
        }
        Post(VDP_OPR_SET_ZDS_CONFIG);
    } else if (m_nMode == 2) {
        if (!UpdateData(true))
            return;
        Post(VDP_OPR_SET_ZDH_CONFIG);
    }
}

void CVDPConfigTabEventImp::OnBtnBrowseRing()
{
    std::string path;
    if (!m_chooseFile || !m_chooseFile(&path))
        return;
    // The path check tells the user itself what it refuses.
    if (!CheckExportPath(QString::fromStdString(path), m_pView ? m_pView->GetUIWnd() : nullptr, false))
        return;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Message(u"Failed to open file.", u"Error");
        return;
    }
    NeedAudioRow();
    SetEditUtf8(m_localUpload, path);
}

bool CVDPConfigTabEventImp::CheckRingToneFile(std::string* path)
{
    NeedAudioRow();
    *path = EditUtf8(m_localUpload, 256);
    QFile file(QString::fromStdString(*path));
    if (path->empty() || !file.open(QIODevice::ReadOnly)) {
        Message(u"Please select upload path.");
        return false;
    }
    if (file.size() > kMaxRingToneBytes) {
        Message(u"Upload File must less 20 Kb.");
        return false;
    }
    return true;
}

void CVDPConfigTabEventImp::OnBtnUploadRing()
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    std::string path;
    if (!CheckRingToneFile(&path) || !ops)
        return;
    // The worker gets the path and the prompt now; it never reads the widgets.
    ops->SetRingTone(path, m_audioType->GetCurSel());
    Post(VDP_OPR_SET_ZDO_CONFIG);
}

int CVDPConfigTabEventImp::CheckIndoorMonitorInput()
{
    return m_nMode == 2 && Monitor() ? m_zdhTab->CheckInput() : 0;
}

bool CVDPConfigTabEventImp::PrepareDoorStationRun()
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    if (m_nMode != 0 || !ops)
        return false;
    // The run repeats the last action with what the inputs hold now, checked
    // as that action checks them, so no device gets values left from a read.
    const bool upload = ops->RingUploadMode();
    if (upload) {
        std::string path;
        if (!CheckRingToneFile(&path))
            return false;
        ops->SetRingTone(path, m_audioType->GetCurSel());
    } else {
        if (!ReadCheckedDoorStation())
            return false;
        ops->SetSipSettings(m_zdo);
    }
    ops->SetInterfaceLanguage(m_nLanguage);
    ops->SetRestartAfterConfig(m_bRestart);
    ops->SetZDOSection(upload ? ZDO_TITLE_RING_TONES : ZDO_TITLE_SIP_KEEPALIVE);
    return true;
}

int CVDPConfigTabEventImp::RunSection(int kind)
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    if (!ops)
        return -1;
    return kind == 9 ? static_cast<int>(ops->GetZDHSection()) : ops->GetZDOSection();
}

// ---------------------------------------------------------------------------
// Results

void CVDPConfigTabEventImp::EndOperation()
{
    auto host = Host();
    if (!host)
        return;
    if (auto session = host->GetLoginUILogic())
        session->UpdateConfigPages(1, 0);
}

void CVDPConfigTabEventImp::SetConfig_RetEx(ENUM_VDP_OPR operation, bool ok, unsigned long code, bool forIndoorMonitor)
{
    (void)code;
    if (forIndoorMonitor) {
        // The indoor-monitor tab ends its own operations.
        if (Monitor())
            m_zdhTab->OnConfigResult(operation, ok, code);
        else
            EndOperation();
        return;
    }
    EndOperation();
    const bool read = operation == VDP_OPR_GET_ZDS_CONFIG || operation == VDP_OPR_GET_ZDO_CONFIG;
    if (ok) {
        // "Add ZDO" is never disabled: one made later is enabled as it is.
        if (read && m_zdsMade)
            m_addZdo->EnableWindow(1);
        if (read || operation == VDP_OPR_GET_ZDH_CONFIG || operation == VDP_OPR_GET_ALARM_INFO ||
            operation == VDP_OPR_GET_PWD_SPECIFICATION)
            return;
        Message(u"Config successfully.");
        return;
    }
    Message(read ? u"Failed to get configuration." : u"Config unsuccessfully.");
}

void CVDPConfigTabEventImp::SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code)
{
    if (m_nMode == 2 && Monitor()) {
        m_zdhTab->SetZDHDevConfigExRet(title, check, code);
        return;
    }
    if (auto host = Host())
        host->ShowTabMessage(SectionResultText(title, check, code, kResultLineEnd), GetLangTextString(u"Attention"));
}

void CVDPConfigTabEventImp::SetVideoTalkInfo(VideoTalkDeviceType kind, std::string number, std::string deviceType)
{
    m_zdo.devType = kind;
    if (kind != VT_INDOOR_MONITOR)
        m_zdo.roomNo = CutUtf8(number, 63);
    FillDevTypeList(kind, deviceType);
    UpdateData(false);
    UpdateNumberInputs(kind, m_serverKind);
}

void CVDPConfigTabEventImp::SetRegistarInfo(VideoTalkDeviceType kind, int32_t registrarType)
{
    m_zdo.registarType = registrarType;
    UpdateData(false);
    UpdateNumberInputs(kind, m_serverKind);
}

void CVDPConfigTabEventImp::SetBuildingInfo(int buildingEnable, std::string building, int unitEnable, std::string unit)
{
    m_zdo.buildingEnable = buildingEnable;
    m_zdo.buildingNo = CutUtf8(building, 7);
    m_zdo.unitEnable = unitEnable;
    m_zdo.unitNo = CutUtf8(unit, 7);
    UpdateData(false);
    DoorWrite([this, buildingEnable, unitEnable] {
        m_buildingNo->EnableWindow(buildingEnable);
        m_unitNo->EnableWindow(unitEnable);
    });
}

void CVDPConfigTabEventImp::SetBuildingInfoChn(int issueEnable, std::string issue, int buildingEnable,
                                               std::string building, int unitEnable, std::string unit)
{
    m_zdo.issueEnable = issueEnable;
    m_zdo.issueNo = CutUtf8(issue, 7);
    SetBuildingInfo(buildingEnable, building, unitEnable, unit);
    DoorWrite([this, issueEnable] { m_issueNo->EnableWindow(issueEnable); });
}

void CVDPConfigTabEventImp::SetZDOCallInfoEx(int32_t roomRule, std::string centerNumber, int groupCall,
                                             int maxExtensionIndex)
{
    m_roomRule = roomRule;
    m_zdo.centerNumber = CutUtf8(centerNumber, 31);
    m_zdo.groupCall = groupCall;
    m_maxExtensionIndex = static_cast<uint32_t>(maxExtensionIndex);
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetZDOCallInfo(std::string extNumber)
{
    m_zdo.extNumber = CutUtf8(extNumber, 63);
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetSipServerInfo(int serverKind, std::string address, int port, std::string domain,
                                             std::string registerPassword)
{
    m_zdo.serverIp = CutUtf8(address, 63);
    m_zdo.domainName = CutUtf8(domain, 63);
    m_zdo.registerPassword = CutUtf8(registerPassword, 63);
    m_zdo.serverPort = port;
    m_zdo.initMode = serverKind == 2 ? 1 : 0;
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetSipSvrInfo(std::string address, int port, std::string registerPassword,
                                          std::string domain, std::string userName, std::string password, int enable)
{
    // Kept for the indoor-monitor inputs.
    PROJECT_POINT_INFO_EX& p = *m_point;
    CopyFixedUtf8(p.sipServerIp, address);
    p.sipServerPort = port;
    CopyFixedUtf8(p.sipRegisterPassword, registerPassword);
    CopyFixedUtf8(p.sipRealm, domain);
    CopyFixedUtf8(p.loginUser, userName);
    CopyFixedUtf8(p.loginPassword, password);
    p.initMode = enable;
    if (auto monitor = MonitorIfWanted())
        monitor->SetSipSvrInfo(address, port, registerPassword, domain, userName, password, enable);
}

void CVDPConfigTabEventImp::SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                                             std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record)
{
    (void)mainNumber;
    (void)record;
    CopyFixedUtf8(m_point->roomNo, shortNumber);
    if (type == VDP_MAIN_MONITOR || type == VDP_SUB_MONITOR)
        m_point->mainSubKind = type;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDHNumberInfo(shortNumber, mainNumber, type, record);
}

void CVDPConfigTabEventImp::SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record)
{
    if (!record)
        return;
    // The worker hands the cameras' texts over in UTF-8, as the tab edits them.
    auto copy = std::make_shared<tagCFG_ZDH_REMOTE_IPC_INFO>(*record);
    const int count = std::min(std::max(copy->nRemoteIPCNum, 0), 64);
    for (int i = kZDHFirstTabIPC; i < count; ++i) {
        tagCFG_ZDH_REMOTE_IPC& e = copy->stuRemoteIPC[i];
        if (e.nPort < 1)
            e.nPort = 554;
    }
    m_ipcs = copy;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDHIpcInfo(copy);
}

void CVDPConfigTabEventImp::SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps)
{
    m_pwdCaps = caps;
    if (auto monitor = MonitorIfWanted())
        monitor->SetPwdSpecification(caps);
}

void CVDPConfigTabEventImp::SetPwdSpecification_False()
{
    m_pwdCaps.reset();
    if (auto monitor = MonitorIfWanted())
        monitor->SetPwdSpecification_False();
}

void CVDPConfigTabEventImp::SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list)
{
    m_netInfo = list;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDOList(list);
}

void CVDPConfigTabEventImp::ResetZDHSection(bool modelLimited)
{
    if (auto monitor = MonitorIfWanted())
        monitor->ResetZDHSection(modelLimited);
}

void CVDPConfigTabEventImp::SetSSHInfo(int enable)
{
    m_point->sshEnable = enable;
    if (auto monitor = MonitorIfWanted())
        monitor->SetSSHInfo(enable);
}

void CVDPConfigTabEventImp::SetZdsInfo(std::shared_ptr<std::vector<uint8_t>> sipServer,
                                       std::shared_ptr<tagCFG_ZDO_LIST> list)
{
    MakeManagementStationForm();
    typedef SipServerOffsets O;
    m_nCurZdo = 0;
    m_zdoSelector->SetCurSel(0);
    ClearZdoInputs();
    WipeSecret(m_zdsSip.data(), m_zdsSip.size());
    if (sipServer)
        std::memcpy(m_zdsSip.data(), sipServer->data(), std::min(sipServer->size(), m_zdsSip.size()));
    std::memset(m_zdoList.get(), 0, sizeof(*m_zdoList));
    if (list)
        *m_zdoList = *list;
    m_zdoList->nCount = std::min(std::max(m_zdoList->nCount, 0), 128);
    SetIpText(m_zdsServerIp, GetText(m_zdsSip, O::kAddress, O::kAddressSize));
    m_zdsPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(GetInt(m_zdsSip, O::kPort))).c_str());
    SetEditUtf8(m_zdsDomain, GetText(m_zdsSip, O::kDomain, O::kTextSize));
    m_zdsEnable->SetCheck(GetInt(m_zdsSip, O::kEnable) ? 1 : 0);
    FillZdoSelector();
    if (m_zdoList->nCount > 0) {
        m_zdoSelector->SetCurSel(0);
        ShowZdoEntry(0);
    }
    auto host = Host();
    if (auto session = host ? host->GetLoginUILogic() : nullptr)
        session->OperateRetFinish(true, false);
}

CSFEditCtrl* CVDPConfigTabEventImp::Edit(int id) const
{
    if (id != VDP_LOCAL_UPLOAD && id != VDP_ZDS_PORT && id != VDP_SIP_PORT)
        NeedDoorStationForm();
    switch (id) {
    case VDP_ISSUE_NO: return m_issueNo;
    case VDP_BUILDING_NO: return m_buildingNo;
    case VDP_UNIT_NO: return m_unitNo;
    case VDP_ROOM_NO: return m_roomNo;
    case VDP_EXT_NUMBER: return m_extNumber;
    case VDP_CENTER_NUMBER: return m_centerNumber;
    case VDP_SERVER_IP: return m_serverIp;
    case VDP_SERVER_PORT: return m_serverPort;
    case VDP_DOMAIN: return m_domain;
    case VDP_REGISTER_PWD: return m_regPwd;
    case VDP_REGISTER_TIME: return m_regTime;
    case VDP_LOCAL_UPLOAD:
        NeedAudioRow();
        return m_localUpload;
    case VDP_ZDS_PORT:
        NeedManagementStationForm();
        return m_zdsPort;
    case VDP_SIP_PORT:
        NeedIndoorMonitorInputs();
        return m_zdhSipPort;
    default: return nullptr;
    }
}

CSFComboBox* CVDPConfigTabEventImp::Combo(int id) const
{
    if (id == VDP_DEV_TYPE || id == VDP_SERVER_TYPE)
        NeedDoorStationForm();
    switch (id) {
    case VDP_DEV_TYPE: return m_devType;
    case VDP_SERVER_TYPE: return m_serverType;
    case VDP_AUDIO_TYPE:
        NeedAudioRow();
        return m_audioType;
    case VDP_ZDO_LIST:
        NeedManagementStationForm();
        return m_zdoSelector;
    case VDP_MAIN_SUB:
        NeedIndoorMonitorInputs();
        return m_zdhMainSub;
    case VDP_TERMINAL_SLOT:
        NeedIndoorMonitorInputs();
        return m_zdhSlot;
    default: return nullptr;
    }
}

CSFRadioBox* CVDPConfigTabEventImp::Radio(int id) const
{
    if (id != VDP_RESTART)
        NeedDoorStationForm();
    else
        const_cast<CVDPConfigTabEventImp*>(this)->MakeStationBase();
    switch (id) {
    case VDP_ISSUE: return m_issue;
    case VDP_BUILDING: return m_building;
    case VDP_UNIT: return m_unit;
    case VDP_GROUP_CALL: return m_groupCall;
    case VDP_INIT_MODE: return m_initMode;
    case VDP_RESTART: return m_restart;
    default: return nullptr;
    }
}

CSFButton* CVDPConfigTabEventImp::Button(int id) const
{
    switch (id) {
    case VDP_SAVE: return m_save;
    case VDP_UPLOAD:
        NeedAudioRow();
        return m_upload;
    case VDP_BROWSE:
        NeedAudioRow();
        return m_browse;
    case VDP_ADD_ZDO:
        NeedManagementStationForm();
        return m_addZdo;
    default: return nullptr;
    }
}
