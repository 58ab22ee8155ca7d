/*
 * Builds and fills the details window for one device's template result. CreateDetailsDialog makes
 * the window once, OnInitDialog creates the title, separator, scroll area and the rows through
 * BuildRow, and the member Row arrays then hold the widgets that the fill, icon and layout steps
 * work on. ShowDeviceResult is the main path: it stores the result mask, writes the summary, reads
 * the run's template into the rows, resets the icons and then marks the sections whose mask bit is
 * set. The template and login error setters only store their values, so they have to be called
 * before ShowDeviceResult to show up in it.
 */
#include "template/ui/TemplateApplyResultDlg.h"
#include "base/SFFixedText.h"

#include "helper/ErrorText.h"
#include "template/TemplateResultMask.h"
#include "helper/LangText.h"
#include "helper/ResolutionHelper.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include "template/ColourStyle.h"
#include "template/ResolutionNames.h"
#include "template/TemplateXmlFile.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <cstdio>

namespace {

// Selects the value widget BuildRow creates for a row. The fill methods use that widget's pointer
// directly, such as slider for S_FRAMERATE, so changing a row's kind in a table means changing its
// fill code too.
enum Kind
{
    K_COMBO,
    K_SLIDER,
    K_EDIT,
    K_RADIO,
    K_TEXT
};

// SetIcon keeps the pointer it is given in Row::iconImage, so an image name has to outlive the
// rows, as these literals do.
const char16_t* const kOk = u"/ok_32x32.png";
const char16_t* const kError = u"/error_32x32.png";

// The position in each table is the value held in the template: bit rate control 0 shows CBR and 1
// shows VBR. Reordering entries would change what existing values display. The strings are also
// what the language lookup is given, so a changed spelling changes the lookup.
const char16_t* const kStreamTypes[] = {u"Regular", u"Motion", u"Alarm"};
const char16_t* const kBitRateControls[] = {u"CBR", u"VBR"};
const char16_t* const kVideoStandards[] = {u"PAL", u"NTSC"};
const char16_t* const kDayNight[] = {u"Color", u"Auto", u"BlackWhite"};

std::u16string Number(int value) { return QString::number(value).toStdU16String(); }

// A table's translated name, or the number for a value outside it.
template <size_t N>
std::u16string Name(const char16_t* const (&table)[N], int value)
{
    // With the three entries of kStreamTypes, 2 gives the translated "Alarm", while 3 and -1 come
    // out as the texts "3" and "-1". The sign is tested first so that the cast only sees values
    // size_t can hold.
    if (value >= 0 && static_cast<size_t>(value) < N)
        return GetLangTextString(table[value]);
    return Number(value);
}

void Fill(CSFComboBox* box, const std::u16string& text)
{
    if (!box)
        return;
    // Clearing first leaves the box with this one entry, so the value of the device shown before
    // does not stay in the list.
    box->Clear();
    box->AddString(text.c_str());
}

// Keeps width and height and changes only the position: 0,0,120,24 moved to 60,0 becomes
// 60,0,180,24.
RECT MovedTo(const RECT& r, int x, int y) { return RectLTRB(x, y, x + (r.right - r.left), y + (r.bottom - r.top)); }

void SetIcon(CTemplateApplyResultDlg::Row& row, const char16_t* image)
{
    if (!row.icon)
        return;
    row.icon->SetImage(image, false);
    // Reached only when there is an icon, so iconImage stays null on rows built without one.
    row.iconImage = image;
}

void Show(CSFStatic* w, int show)
{
    if (w)
        w->ShowWindow(show);
}

void Colour(CSFStatic* w, unsigned colour)
{
    if (w)
        w->SetTextColor(colour);
}

} // namespace

// One entry of the section tables. row points into the dialog's own Row arrays, which keep the
// widgets after the tables are gone. Table order is screen order, because each entry that does not
// share moves the position down one row.
struct CTemplateApplyResultDlg::RowDef
{
    Row* row;
    const char16_t* label; // null: the row has no label
    Kind kind;
    unsigned id;
    bool shares; // takes the place of the row above
    bool hidden;
    bool icon;
    int min, max, pos; // slider range set at creation; min > max: none
};

CTemplateApplyResultDlg::CTemplateApplyResultDlg(const std::shared_ptr<ISFViewEvent>& owner) : m_wpOwner(owner)
{
    // Until ShowDeviceResult brings a mask only the started bit is set, so a summary drawn before
    // that takes the first branch of UpdateSummary.
    ClearMask(m_ResultMask.bytes);
    SetMaskBit(m_ResultMask.bytes, TEMPLATE_RESULT_STARTED);
}

CTemplateApplyResultDlg::~CTemplateApplyResultDlg()
{
    // The window reports to this controller: it goes with it.
    if (m_pDlg)
        DestroySFDialog(m_pDlg);
}

std::shared_ptr<CTemplateApplyResultDlg>
CTemplateApplyResultDlg::CreateInstance(const std::shared_ptr<ISFViewEvent>& owner)
{
    return std::make_shared<CTemplateApplyResultDlg>(owner);
}

// Returns 0 on each path, also when no window could be created, so the result tells a caller
// nothing; IsBuilt does. Once the window exists further calls return at once, which lets the
// accessors call this every time.
int CTemplateApplyResultDlg::CreateDetailsDialog()
{
    if (m_pDlg)
        return 0;
    DialogStyle style;
    SetDialogFrameStyle(&style);
    // The owner is held weakly, so the view may be gone by now; the dialog is then created with a
    // null parent.
    auto owner = m_wpOwner.lock();
    m_pDlg = CreateSFDialog(this, owner ? owner->GetUIWnd() : nullptr, 0);
    if (!m_pDlg)
        return 0;
    m_pDlg->SetSkin(&style);
    m_pDlg->Create(u"Details", nullptr);
    m_pDlg->SetWindowTextW(GetLangText(u"Details"));
    // A starting size only: LayoutFrame derives the height from the title whenever a summary is
    // written.
    m_pDlg->MoveWindow(0, 0, 550, 550);
    m_pDlg->CenterWindow(nullptr);
    m_pDlg->SetDrawBackGround(1);
    m_pDlg->ShowWindow(0);
    if (m_bTemplateLoaded)
        DrawTemplate();
    return 0;
}

void CTemplateApplyResultDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if ((key == 27 || key == 13) && m_pDlg)
        m_pDlg->MFCCancel();
}

// Creates the widgets from top to bottom, each placed from the bottom of the one before. A title
// geometry ending at 77 puts the separator at 82 to 84 and the top of the scroll area at 89. With
// create 0 nothing is built.
int CTemplateApplyResultDlg::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(2, wnd, static_cast<ISFButtonEvent*>(this), 550);

    m_pStaticTitle = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
    m_pStaticTitle->Create(u"", WS_VISIBLE, RectLTRB(25, 47, 525, 77), wnd, 0);
    m_pStaticTitle->SetTextAlignFlag(4);
    m_pStaticTitle->SetWordWrap(1);
    m_pStaticTitle->SetWrapAnywhere(1);
    const RECT title = m_pStaticTitle->GetGeometry();

    m_pPicLine = CreateSFPictureCtrl(nullptr);
    m_pPicLine->SetImage(u"border.png", false);
    m_pPicLine->Create(u"", WS_VISIBLE, RectLTRB(25, title.bottom + 5, 525, title.bottom + 7), wnd,
                       static_cast<unsigned>(-1));

    // The combo, slider and radio styles have to be filled before the sections are built, since
    // BuildRow passes them to SetSkin of each such widget.
    const char16_t* combo[] = {u"ComboBox.png", u"0,2,150,22",  u"0,2,150,22", u"0,86,150,23",
                               u"0,30,150,23",  u"0,30,150,22", u"0,2,150,22", u"0,30,150,22"};
    SFWString* comboFields[] = {&m_ComboStyle.comboImage,         &m_ComboStyle.comboNormalRect,
                                &m_ComboStyle.comboHoverRect,     &m_ComboStyle.comboOpenBelowRect,
                                &m_ComboStyle.comboOpenAboveRect, &m_ComboStyle.comboDisabledRect,
                                &m_ComboStyle.comboRect6,         &m_ComboStyle.comboRect7};
    // Entry i of combo goes to entry i of comboFields, so both lists must keep the same order and
    // the same length of 8.
    for (int i = 0; i < 8; ++i)
        *comboFields[i] = combo[i];
    for (SFWString* f : {&m_ComboStyle.comboDrawMode1, &m_ComboStyle.comboDrawMode2, &m_ComboStyle.comboDrawMode3,
                         &m_ComboStyle.comboDrawMode4, &m_ComboStyle.comboDrawMode5, &m_ComboStyle.comboDrawMode6,
                         &m_ComboStyle.comboDrawMode7})
        *f = u"tile";
    m_SliderStyle.sliderImage = u"slider.png";
    m_SliderStyle.sliderGrooveDoneRect = u"0,2,122,24";
    m_SliderStyle.sliderGrooveRestRect = u"122,2,122,24";
    m_SliderStyle.sliderHandleRect = u"244,0,24,24";
    m_SliderStyle.sliderHandleHoverRect = u"268,0,24,24";
    m_SliderStyle.sliderHandlePressedRect = u"292,0,24,24";
    m_SliderStyle.sliderHandleDisabledRect = u"316,0,24,24";
    for (SFWString* f : {&m_SliderStyle.sliderText8, &m_SliderStyle.sliderText9, &m_SliderStyle.sliderText10,
                         &m_SliderStyle.sliderText11, &m_SliderStyle.sliderText12, &m_SliderStyle.sliderText13})
        *f = u"tile";
    GetCheckBoxImages(&m_RadioStyle);

    m_pScrollArea = CreateSFScrollArea(nullptr);
    RECT line = RectLTRB(25, title.bottom + 5, 525, title.bottom + 7);
    m_pScrollArea->Create(WS_VISIBLE, RectLTRB(25, line.bottom + 5, 525, line.bottom + 515), 490, 1250, wnd, 0);
    ScrollAreaStyle area;
    area.backgroundImage = u"/bgColorWhite.png";
    m_pScrollArea->SetSkin(&area);

    // Only the label's position counts here. Advance places the other three columns from the
    // label's right edge and uses just their width and height, so they can start at 0,0.
    RECT label = MovedTo(RectLTRB(0, 0, 120, 24), 60, 0);
    RECT value = RectLTRB(0, 0, 150, 22), valueText = RectLTRB(0, 0, 20, 24), icon = RectLTRB(0, 0, 20, 20);
    // The encode section returns the label rectangle one step below its last row, and the video
    // section puts its title there.
    RECT next = BuildEncodeSection(label, value, valueText, icon);
    BuildVideoSection(next, value, valueText, icon);
    return 1;
}

// Creates the widgets of one row inside the scroll area and stores them in row. Pointers the kind
// does not use stay null, and Place, FillStream and the small helpers test for that. Widgets are
// created with WS_VISIBLE and then shown or hidden according to def.hidden.
void CTemplateApplyResultDlg::BuildRow(Row& row, const RowDef& def, bool encode, const RECT& label, const RECT& value,
                                       const RECT& valueText, const RECT& icon)
{
    void* area = m_pScrollArea->GetUIWnd();
    const int show = def.hidden ? 0 : 1;
    if (def.label) {
        row.label = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
        row.label->Create(GetLangText(def.label), WS_VISIBLE, label, area, 0);
        row.label->SetTextAlignFlag(2);
        row.label->ShowWindow(show);
    }
    switch (def.kind) {
    case K_COMBO:
        row.combo = CreateSFComboBox(static_cast<ISFComboBoxEvent*>(this));
        row.combo->SetSkin(&m_ComboStyle);
        row.combo->Create(WS_VISIBLE, value, area, def.id);
        row.combo->EnableWindow(0);
        row.combo->ShowWindow(show);
        break;
    case K_SLIDER:
        row.slider = CreateSFSliderCtrl(static_cast<ISFSliderCtrlEvent*>(this));
        row.slider->SetSkin(&m_SliderStyle);
        row.slider->Create(WS_VISIBLE, value, area, def.id, SLIDER_RESPONSE_RELEASE);
        row.slider->SetTooltipEnable(1, 1);
        // The stream tables give their sliders 1 and 0, which fails this test, so those get their
        // range from DrawTemplate. The picture sliders carry 0 and 100 and get it here.
        if (def.min <= def.max) {
            row.slider->SetRange(def.min, def.max, 0);
            row.slider->SetPos(def.pos);
        }
        row.slider->EnableWindow(0);
        row.slider->ShowWindow(show);
        row.valueText = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
        row.valueText->Create(u"0", WS_VISIBLE, valueText, area, 0);
        row.valueText->SetTextAlignFlag(0);
        row.valueText->ShowWindow(0);
        break;
    case K_EDIT:
        row.edit = CreateSFEditCtrl(static_cast<ISFEditCtrlEvent*>(this), 1);
        row.edit->Create(WS_VISIBLE, value, area, 0, false, 0);
        row.edit->EnableWindow(0);
        row.edit->ShowWindow(show);
        break;
    case K_RADIO:
        row.radio = CreateSFRadioBox(static_cast<ISFRadioBoxEvent*>(this));
        row.radio->SetSkin(&m_RadioStyle);
        row.radio->Create(u"", WS_VISIBLE, value, area, 0);
        row.radio->SetCheck(0);
        row.radio->SetEnabled(0);
        row.radio->ShowWindow(show);
        break;
    case K_TEXT:
        row.text = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
        row.text->Create(u"", WS_VISIBLE, value, area, 0);
        row.text->SetTextAlignFlag(0);
        row.text->ShowWindow(show);
        break;
    }
    if (def.icon) {
        row.icon = CreateSFPictureCtrl(static_cast<ISFPictureCtrlEvent*>(this));
        row.icon->Create(u"", WS_VISIBLE, icon, area, 0);
        // Rows start out as ok; MarkRows swaps the picture for the sections that failed.
        SetIcon(row, kOk);
        row.icon->ShowWindow(show);
    }
    (void)encode;
}

namespace {
// Moves the label rectangle one row down and the other columns beside it.
void Advance(RECT& label, RECT& value, RECT& valueText, RECT& icon, int gap)
{
    // From a label at 60,0,180,24 with gap 8, the label moves to 32 to 56 and the value's left
    // edge to 188. A value 150 wide ends at 338, so the value text starts at 346 and, being 20
    // wide, puts the icon at 374. Each column is derived from the one before, so the order of
    // these lines matters.
    const int h = label.bottom - label.top;
    label.top += h + gap;
    label.bottom += h + gap;
    value = MovedTo(value, label.right + gap, label.top);
    valueText = MovedTo(valueText, value.right + gap, value.top);
    icon = MovedTo(icon, valueText.right + gap, valueText.top);
}
} // namespace

RECT CTemplateApplyResultDlg::BuildEncodeSection(RECT& labelIn, RECT& valueIn, RECT& valueTextIn, RECT& iconIn)
{
    // Advance changes its arguments, so it works on copies and the caller's rectangles stay
    // unchanged for the video section.
    RECT label = labelIn, value = valueIn, valueText = valueTextIn, icon = iconIn;
    void* area = m_pScrollArea->GetUIWnd();
    m_pEncodeHeader = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
    m_pEncodeHeader->Create(GetLangText(u"Encode Config"), WS_VISIBLE, label, area, 0);
    m_pEncodeHeader->SetTextAlignFlag(0);
    // One table serves both streams; the caller passes the row array, the first label and the
    // widget ids. The last two entries are hidden and share the place of Audio Encode, so they
    // take up no height.
    auto stream = [](Row* rows, const char16_t* first, unsigned firstId, unsigned rateId, unsigned qualityId) {
        return std::vector<RowDef>{
            {&rows[S_STREAM], first, K_COMBO, firstId, false, false, true, 1, 0, 0},
            {&rows[S_CODEMODE], u"Encode Mode", K_COMBO, 0, false, false, true, 1, 0, 0},
            {&rows[S_STANDARD], u"Vedio Standard", K_COMBO, 0, false, false, true, 1, 0, 0},
            {&rows[S_RESOLUTION], u"Resolution", K_COMBO, 0, false, false, true, 1, 0, 0},
            {&rows[S_FRAMERATE], u"Frame Rate", K_SLIDER, rateId, false, false, true, 1, 0, 0},
            {&rows[S_BITCTRL], u"Bit Rate Control", K_COMBO, 0, false, false, true, 1, 0, 0},
            {&rows[S_QUALITY], u"Image Quality", K_SLIDER, qualityId, false, false, true, 1, 0, 0},
            {&rows[S_BITRATE], u"Bit Rate(kbps)", K_EDIT, 0, false, false, true, 1, 0, 0},
            {&rows[S_AUDIO], u"Audio Enable", K_RADIO, 0, false, false, true, 1, 0, 0},
            {&rows[S_AUDIOENC], u"Audio Encode", K_COMBO, 0, false, false, true, 1, 0, 0},
            {&rows[S_IFRAME], u"I Frame Interval", K_EDIT, 0, true, true, true, 1, 0, 0},
            {&rows[S_SVC], u"SVC", K_COMBO, 0, true, true, true, 1, 0, 0},
        };
    };
    std::vector<RowDef> rows = stream(m_main, u"Main Stream", 1210, 1204, 1205);
    rows.push_back({&m_subEnable, u"Sub Video Enable", K_RADIO, 0, false, false, true, 1, 0, 0});
    for (const RowDef& s : stream(m_sub, u"Sub Stream", 0, 1206, 1207))
        rows.push_back(s);
    for (const RowDef& s : rows) {
        // A sharing entry is built on the rectangles left by the entry before it, so it cannot
        // come first in the table. Each stream has 12 entries of which 2 share, and with the sub
        // enable row between them this advances 10 + 1 + 10 = 21 times.
        if (!s.shares)
            Advance(label, value, valueText, icon, 8);
        BuildRow(*s.row, s, true, label, value, valueText, icon);
    }
    // The 22nd step of 32 leaves the returned label at 704. LayoutEncodeRows uses a wider gap, so
    // the rows move again when values are filled in.
    Advance(label, value, valueText, icon, 8);
    return label;
}

RECT CTemplateApplyResultDlg::BuildVideoSection(RECT& labelIn, RECT& valueIn, RECT& valueTextIn, RECT& iconIn)
{
    RECT label = labelIn, value = valueIn, valueText = valueTextIn, icon = iconIn;
    void* area = m_pScrollArea->GetUIWnd();
    m_pVideoHeader = CreateSFStatic(static_cast<ISFStaticEvent*>(this));
    m_pVideoHeader->Create(GetLangText(u"Video Config"), WS_VISIBLE, label, area, 0);
    m_pVideoHeader->SetTextAlignFlag(0);
    // The slider after BLC Mode has no label because it shows the level of that mode. Day Start
    // Time and AlwaysUse share one place and have no icon; FillVideoRows shows at most one of
    // them, and the FileManage icon stands for the whole setting.
    const RowDef rows[] = {
        {&m_video[V_COLOR], u"Color Mode", K_COMBO, 1208, false, false, true, 1, 0, 0},
        {&m_video[V_BRIGHTNESS], u"Brightness", K_SLIDER, 1199, false, false, true, 0, 100, 0},
        {&m_video[V_CONTRAST], u"Contrast", K_SLIDER, 1200, false, false, true, 0, 100, 0},
        {&m_video[V_GAMMA], u"Gamma", K_SLIDER, 1201, false, false, true, 0, 100, 0},
        {&m_video[V_SATURATION], u"Saturation", K_SLIDER, 1202, false, false, true, 0, 100, 0},
        {&m_video[V_BLC], u"BLC Mode", K_COMBO, 1209, false, false, true, 1, 0, 0},
        {&m_video[V_BLCLEVEL], nullptr, K_SLIDER, 1203, false, false, true, 1, 100, 50},
        {&m_video[V_DAYNIGHT], u"Day/Night Mode", K_COMBO, 0, false, false, true, 1, 0, 0},
        {&m_video[V_FILEMANAGE], u"FileManage", K_COMBO, 0, false, false, true, 1, 0, 0},
        {&m_video[V_DAYSTART], u"Day Start Time", K_TEXT, 0, false, true, false, 1, 0, 0},
        {&m_video[V_ALWAYSUSE], u"AlwaysUse", K_COMBO, 0, true, false, false, 1, 0, 0},
    };
    for (const RowDef& s : rows) {
        if (!s.shares)
            Advance(label, value, valueText, icon, 8);
        BuildRow(*s.row, s, false, label, value, valueText, icon);
    }
    // BuildRow shows a row's label together with its widget, so this label is hidden separately.
    // FillVideoRows brings it back for an all-day setting.
    Show(m_video[V_ALWAYSUSE].label, 0);
    Advance(label, value, valueText, icon, 8);
    return label;
}

void CTemplateApplyResultDlg::LoadTemplate(std::string path)
{
    m_strTemplatePath = std::move(path);
    m_bTemplateLoaded = true;
    // Not built yet: the build draws it.
    if (m_pDlg)
        DrawTemplate();
}

// Writes the summary and gives the stream sliders the range their table entries left open. The
// slider positions come later, from ShowDeviceResult.
void CTemplateApplyResultDlg::DrawTemplate()
{
    UpdateSummary();
    for (Row* rows : {m_main, m_sub}) {
        if (rows[S_FRAMERATE].slider)
            rows[S_FRAMERATE].slider->SetRange(1, 50, 0);
        if (rows[S_QUALITY].slider)
            rows[S_QUALITY].slider->SetRange(1, 6, 0);
    }
    if (m_video[V_BLCLEVEL].slider)
        m_video[V_BLCLEVEL].slider->SetRange(1, 100, 0);
}

void CTemplateApplyResultDlg::UpdateSummary()
{
    // The bits are tested in a fixed order and the first one set decides the text: with both the
    // started and the login bit set, the started text wins. With none of the three, the general
    // failure text is used.
    if (!m_pStaticTitle)
        return;
    const std::u16string name = SF_SOFT_BASE::Utf8ToWide(m_strTemplatePath);
    std::u16string text;
    if (TestMaskBit(m_ResultMask.bytes, TEMPLATE_RESULT_STARTED))
        text = GetLangTextString(u"Successfully configed template ") + name;
    else if (TestMaskBit(m_ResultMask.bytes, TEMPLATE_RESULT_WAITING))
        text = GetLangTextString(u"Did not configed template ") + name;
    else if (TestMaskBit(m_ResultMask.bytes, TEMPLATE_RESULT_LOGIN)) {
        text = GetLangTextString(u"Did not configed template ") + name + GetLangTextString(u", login failed!");
        // The device's own answer says what to change (the account, the network).
        if (m_loginError != 0)
            text += u" " + GetLoginErrorText(m_loginError);
        if (!m_accountNote.empty())
            text += u"\n" + m_accountNote;
    } else
        text = GetLangTextString(u"Config template ") + name + GetLangTextString(u" failed!");
    // The text must be set before LayoutFrame, which reads the title's geometry to place
    // everything below it.
    m_pStaticTitle->SetStaticText(text.c_str());
    LayoutFrame();
}

// The mask is stored first because UpdateSummary reads it, and the icons are reset before any
// marking so that error pictures of the device shown before disappear. A null mask keeps the
// stored one.
void CTemplateApplyResultDlg::ShowDeviceResult(const int* templateState, const TemplateResultMask* mask)
{
    CreateDetailsDialog();
    if (mask)
        m_ResultMask = *mask;
    UpdateSummary();
    FillVideoRows();
    FillEncodeRows();
    ResetResultIcons();
    // For any state other than 3, and for a null pointer, the rows keep the ok icons just set,
    // whatever the mask says.
    if (!templateState || *templateState != 3)
        return;
    // A device that was never logged in to, or whose run could not read the
    // template, took no section.
    if (TestMaskBit(m_ResultMask.bytes, TEMPLATE_RESULT_LOGIN) || TestMaskBit(m_ResultMask.bytes, 7)) {
        // One general cause is turned into the bits of all five sections, so the loop below needs
        // no special case. The bits go into the dialog's own copy of the mask; the caller's is not
        // touched, but GetResultMask returns the extended one.
        for (unsigned e : {TEMPLATE_RESULT_VIDEOCOLOR, TEMPLATE_RESULT_BLC, TEMPLATE_RESULT_DAYNIGHT,
                           TEMPLATE_RESULT_ENCODE, TEMPLATE_RESULT_FILEMANAGE})
            SetMaskBit(m_ResultMask.bytes, e);
    }
    for (unsigned e : {TEMPLATE_RESULT_VIDEOCOLOR, TEMPLATE_RESULT_BLC, TEMPLATE_RESULT_DAYNIGHT,
                       TEMPLATE_RESULT_FILEMANAGE, TEMPLATE_RESULT_ENCODE})
        if (TestMaskBit(m_ResultMask.bytes, e))
            MarkRows(e);
}

// Maps one mask entry to the rows of its section. Encode has a single bit for the whole section,
// so it marks both streams and the sub enable row; an entry with no rows here is ignored.
void CTemplateApplyResultDlg::MarkRows(unsigned entry)
{
    auto mark = [](Row& r) { SetIcon(r, kError); };
    switch (entry) {
    case TEMPLATE_RESULT_VIDEOCOLOR:
        for (VideoRow r : {V_COLOR, V_BRIGHTNESS, V_CONTRAST, V_GAMMA, V_SATURATION})
            mark(m_video[r]);
        break;
    case TEMPLATE_RESULT_BLC:
        mark(m_video[V_BLC]);
        mark(m_video[V_BLCLEVEL]);
        break;
    case TEMPLATE_RESULT_DAYNIGHT:
        mark(m_video[V_DAYNIGHT]);
        break;
    case TEMPLATE_RESULT_FILEMANAGE:
        mark(m_video[V_FILEMANAGE]);
        break;
    case TEMPLATE_RESULT_ENCODE:
        for (int r = 0; r < S_COUNT; ++r) {
            mark(m_main[r]);
            mark(m_sub[r]);
        }
        mark(m_subEnable);
        break;
    default:
        break;
    }
}

void CTemplateApplyResultDlg::ResetResultIcons()
{
    auto ok = [](Row& r) { SetIcon(r, kOk); };
    for (int r = 0; r < S_COUNT; ++r) {
        // FillStream hides these two rows together with their icons, so their picture needs no
        // reset.
        if (r == S_IFRAME || r == S_SVC)
            continue;
        ok(m_main[r]);
        ok(m_sub[r]);
    }
    ok(m_subEnable);
    // V_FILEMANAGE is the last video row built with an icon, so the loop ends there.
    for (int r = 0; r <= V_FILEMANAGE; ++r)
        ok(m_video[r]);
}

void CTemplateApplyResultDlg::FillVideoRows()
{
    TEMPLATE_VIDEOCOLOR_INFO colour{};
    TEMPLATE_BLC_INFO blc{};
    TEMPLATE_DAYNIGHT_INFO dayNight{};
    TEMPLATE_FILEMANAGE_INFO fm{};
    if (m_template) {
        CTemplateXmlFile file(*m_template);
        file.ReadVideoColor(u"VideoColor", u"Channel", colour);
        file.ReadBLCMode(u"BLCMode", u"Channel", blc);
        file.ReadDayNightMode(u"DayNightMode", u"Channel", dayNight);
        file.ReadFileManage(u"FileManageMode", u"Channel", fm);
    }
    // A colour mode without a style name is shown as its number.
    const char16_t* style = TemplateColourStyleName(colour.ColorMode);
    Fill(m_video[V_COLOR].combo, style ? GetLangTextString(style) : Number(colour.ColorMode));
    // Each slider and its value text show the same number. The Gamma row is filled from the
    // record's Hue field.
    const struct
    {
        VideoRow row;
        int value;
    } pictures[] = {{V_BRIGHTNESS, colour.Brightness},
                    {V_CONTRAST, colour.Contrast},
                    {V_GAMMA, colour.Hue},
                    {V_SATURATION, colour.Saturation}};
    for (const auto& p : pictures) {
        m_video[p.row].slider->SetPos(p.value);
        m_video[p.row].valueText->SetStaticText(Number(p.value).c_str());
    }

    Row& level = m_video[V_BLCLEVEL];
    // Sets the mode name and its level together. An inactive level turns grey and loses its icon;
    // the icon reset and MarkRows change only the picture, so the icon stays hidden until a fill
    // with an active level.
    auto blcLevel = [&](const char16_t* mode, int value, bool active) {
        Fill(m_video[V_BLC].combo, GetLangTextString(mode));
        level.slider->SetPos(value);
        level.valueText->SetStaticText(Number(value).c_str());
        Colour(level.valueText, active ? kTextBlack : kTextGrey80);
        level.icon->ShowWindow(active ? 1 : 0);
    };
    // The order decides when several fields are set: without backlight BLC, a WideDynamicRange of
    // 30 and a GlareInhibition of 20 show WDR at 30. BLC itself carries no level, so its slider
    // shows 0 as inactive.
    if (blc.Backlight == TEMPLATE_BACKLIGHT_BLC)
        blcLevel(u"BLC", 0, false);
    else if (blc.WideDynamicRange != 0)
        blcLevel(u"WDR", blc.WideDynamicRange, true);
    else if (blc.GlareInhibition != 0)
        blcLevel(u"HLC", blc.GlareInhibition, true);
    else
        blcLevel(u"OFF", 0, false);

    Fill(m_video[V_DAYNIGHT].combo, Name(kDayNight, dayNight.DayNight));

    Row& dayStart = m_video[V_DAYSTART];
    Row& always = m_video[V_ALWAYSUSE];
    // The branches below append with AddString, so both boxes are emptied first. AlwaysUse is
    // cleared even when it ends up hidden, so an old Day or Night entry cannot come back with it.
    m_video[V_FILEMANAGE].combo->Clear();
    always.combo->Clear();
    auto showDayStart = [&](int show) {
        Show(dayStart.label, show);
        Show(dayStart.text, show);
    };
    auto showAlways = [&](int show) {
        Show(always.label, show);
        always.combo->ShowWindow(show);
    };
    if (fm.FileManage == TEMPLATE_FILEMANAGE_NORMAL) {
        m_video[V_FILEMANAGE].combo->AddString(GetLangText(u"Normal"));
        showDayStart(0);
        showAlways(0);
    } else if (fm.FileManage == TEMPLATE_FILEMANAGE_DAY || fm.FileManage == TEMPLATE_FILEMANAGE_NIGHT) {
        m_video[V_FILEMANAGE].combo->AddString(GetLangText(u"AllDay"));
        showDayStart(0);
        showAlways(1);
        always.combo->AddString(GetLangText(fm.FileManage == TEMPLATE_FILEMANAGE_DAY ? u"Day" : u"Night"));
    } else {
        // Any value other than normal, day or night lands here and is shown as a time span.
        m_video[V_FILEMANAGE].combo->AddString(GetLangText(u"ByTime"));
        showDayStart(1);
        showAlways(0);
        char time[32] = {0};
        // A start of 6, 0, 0 and an end of 18, 30, 0 give "06:00:00-18:30:00", 17 characters.
        // Larger numbers widen the text, and snprintf cuts it at the buffer size.
        std::snprintf(time, sizeof(time), "%02d:%02d:%02d-%02d:%02d:%02d", fm.StartTimeHour, fm.StartTimeMinute,
                      fm.StartTimeSecond, fm.EndTimeHour, fm.EndTimeMinute, fm.EndTimeSecond);
        dayStart.text->SetStaticText(SF_SOFT_BASE::Utf8ToWide(time).c_str());
    }
}

// Fills one stream's rows from its half of the record: the fields starting with M for the main
// stream, those starting with E for the sub stream. Picking them once at the top keeps the rest
// the same for both.
void CTemplateApplyResultDlg::FillStream(Row* rows, bool main, const TEMPLATE_ENCODE_INFO& e)
{
    const int type = main ? e.MStreamNType : e.EStreamNType;
    const char* codeMode = main ? e.MStreamNCodeMode : e.EStreamNCodeMode;
    const int standard = main ? e.MVideoStandard : e.EVideoStandard;
    const int width = main ? e.MStreamNWidth : e.EStreamNWidth;
    const int height = main ? e.MStreamNHeight : e.EStreamNHeight;
    const int frameRate = main ? e.MStreamNFrameRate : e.EStreamNFrameRate;
    const int bitCtrl = main ? e.MStreamNBitRateControl : e.EStreamNBitRateControl;
    const int quality = main ? e.MStreamNImageQuality : e.EStreamNImageQuality;
    const int bitRate = main ? e.MStreamNBitRate : e.EStreamNBitRate;
    const int audio = main ? e.MAudioEnable : e.EAudioEnable;
    const char* audioEncode = main ? e.MAudioEncode : e.EAudioEncode;

    Fill(rows[S_STREAM].combo, Name(kStreamTypes, type));
    Fill(rows[S_CODEMODE].combo,
         GetLangTextString(SF_SOFT_BASE::Utf8ToWide(BoundedText(codeMode, TEMPLATE_CODE_LEN)).c_str()));
    Fill(rows[S_STANDARD].combo, Name(kVideoStandards, standard));
    // When the lookup gives no index inside the name table, the size itself is shown: 1000 by 500
    // reads "1000x500". The lookup also takes the video standard, not only the size.
    const int index = FindResolutionIndex(width, height, standard);
    Fill(rows[S_RESOLUTION].combo, index >= 0 && index < kTemplateResolutionCount
                                       ? GetLangTextString(kTemplateResolutionNames[index])
                                       : Number(width) + u"x" + Number(height));
    rows[S_FRAMERATE].slider->SetPos(frameRate);
    rows[S_FRAMERATE].valueText->SetStaticText(Number(frameRate).c_str());
    Fill(rows[S_BITCTRL].combo, Name(kBitRateControls, bitCtrl));
    rows[S_QUALITY].slider->SetPos(quality);
    rows[S_QUALITY].valueText->SetStaticText(Number(quality).c_str());
    rows[S_BITRATE].edit->SetWindowTextW(Number(bitRate).c_str());
    rows[S_AUDIO].radio->SetCheck(audio);
    Fill(rows[S_AUDIOENC].combo,
         GetLangTextString(SF_SOFT_BASE::Utf8ToWide(BoundedText(audioEncode, TEMPLATE_CODE_LEN)).c_str()));
    // These two rows stay hidden on each fill, and LayoutEncodeRows leaves them out. One holds an
    // edit and the other a combo, so both pointers are tested.
    for (StreamRow r : {S_IFRAME, S_SVC}) {
        Show(rows[r].label, 0);
        if (rows[r].edit)
            rows[r].edit->ShowWindow(0);
        if (rows[r].combo)
            rows[r].combo->ShowWindow(0);
        rows[r].icon->ShowWindow(0);
    }
}

void CTemplateApplyResultDlg::FillEncodeRows()
{
    TEMPLATE_ENCODE_INFO e{};
    if (m_template) {
        CTemplateXmlFile file(*m_template);
        file.ReadEncode(u"Encode", u"Channel", e);
    }
    FillStream(m_main, true, e);
    FillStream(m_sub, false, e);

    // With bit rate control 0 (CBR) the quality row is greyed and its icon hidden; with 1 (VBR) it
    // is black with its icon shown. Any other value leaves the row as it was.
    auto quality = [](Row& r, int bitCtrl) {
        if (bitCtrl != 0 && bitCtrl != 1)
            return;
        const unsigned colour = bitCtrl == 0 ? kTextGrey80 : kTextBlack;
        Colour(r.label, colour);
        Colour(r.valueText, colour);
        r.icon->ShowWindow(bitCtrl == 0 ? 0 : 1);
    };
    quality(m_main[S_QUALITY], e.MStreamNBitRateControl);

    m_subEnable.radio->SetCheck(e.EStreamMEnable);
    const bool subOn = e.EStreamMEnable != 0;
    // Covers the sub rows from the stream type to the bit rate; the two audio rows keep their look
    // whether or not the sub stream is enabled.
    for (int r = S_STREAM; r <= S_BITRATE; ++r) {
        Colour(m_sub[r].label, subOn ? kTextBlack : kTextGrey80);
        Colour(m_sub[r].valueText, subOn ? kTextBlack : kTextGrey80);
        m_sub[r].icon->ShowWindow(subOn ? 1 : 0);
    }
    // Runs after the loop because it refines the look of one of its rows. It is skipped for a
    // disabled sub stream, where a value of 1 would turn the greyed quality row black again.
    if (subOn)
        quality(m_sub[S_QUALITY], e.EStreamNBitRateControl);
    LayoutEncodeRows();
}

namespace {
// Statics take a rectangle as it is.
void Place(CTemplateApplyResultDlg::Row& row, const RECT& label, const RECT& value, const RECT& valueText,
           const RECT& icon)
{
    // MoveWindow gets the address of these copies, so the caller's const rectangles are not
    // exposed to it. PlaceLTRB is called for each widget kind and receives null for those the row
    // lacks.
    RECT l = label, v = value, t = valueText;
    if (row.label)
        row.label->MoveWindow(&l);
    PlaceLTRB(row.combo, value);
    PlaceLTRB(row.slider, value);
    PlaceLTRB(row.edit, value);
    PlaceLTRB(row.radio, value);
    if (row.text)
        row.text->MoveWindow(&v);
    if (row.valueText)
        row.valueText->MoveWindow(&t);
    PlaceLTRB(row.icon, icon);
}
} // namespace

// Places the rows again from fixed rectangles, so the result does not depend on earlier layouts.
// S_IFRAME and S_SVC are not in the list and leave no gap.
void CTemplateApplyResultDlg::LayoutEncodeRows()
{
    RECT label = RectLTRB(60, 0, 180, 24), value = RectLTRB(0, 0, 150, 22), valueText = RectLTRB(0, 0, 20, 24),
         icon = RectLTRB(0, 0, 20, 20);
    if (m_pEncodeHeader)
        m_pEncodeHeader->MoveWindow(&label);
    std::vector<Row*> rows;
    for (int r = S_STREAM; r <= S_AUDIOENC; ++r)
        rows.push_back(&m_main[r]);
    rows.push_back(&m_subEnable);
    for (int r = S_STREAM; r <= S_AUDIOENC; ++r)
        rows.push_back(&m_sub[r]);
    for (Row* row : rows) {
        Advance(label, value, valueText, icon, 10);
        Place(*row, label, value, valueText, icon);
    }
    LayoutVideoRows();
}

// The 748 follows from the encode layout: 21 rows and one more step, each 24 high plus a gap of
// 10, give 22 * 34 = 748. Adding an encode row or changing that gap means changing this number as
// well.
void CTemplateApplyResultDlg::LayoutVideoRows()
{
    // The section title stands where the row after the last encode row would.
    RECT label = RectLTRB(60, 748, 180, 772), value = RectLTRB(0, 0, 150, 22), valueText = RectLTRB(0, 0, 20, 24),
         icon = RectLTRB(0, 0, 20, 20);
    if (m_pVideoHeader)
        m_pVideoHeader->MoveWindow(&label);
    for (int r = V_COLOR; r < V_COUNT; ++r) {
        // AlwaysUse stays on the Day Start Time rectangles. The other ten rows advance by 32 each,
        // so the last one stands at 748 + 320 = 1068.
        if (r != V_ALWAYSUSE)
            Advance(label, value, valueText, icon, 8);
        Place(m_video[r], label, value, valueText, icon);
    }
}

// Fits separator, scroll area and window under the title's current height. A title ending at 77
// gives a separator at 82 to 84, a scroll area at 89 to 549 and a window height of 557; the scroll
// area stays 460 high, so a title 20 taller makes the window 20 taller.
void CTemplateApplyResultDlg::LayoutFrame()
{
    if (!m_pStaticTitle || !m_pPicLine || !m_pScrollArea || !m_pDlg)
        return;
    const RECT r = m_pStaticTitle->GetGeometry();
    RECT line = RectLTRB(25, r.bottom + 5, 525, r.bottom + 7);
    PlaceLTRB(m_pPicLine, line);
    RECT area = RectLTRB(25, line.bottom + 5, 525, line.bottom + 465);
    PlaceLTRB(m_pScrollArea, area);
    // The move puts the window at 0,0, so it has to be centred again afterwards.
    m_pDlg->MoveWindow(0, 0, 550, area.bottom + 8);
    m_pDlg->CenterWindow(nullptr);
}
