/*
 * Fills a scrollable two-column grid with one template's settings; the row numbers of
 * TemplateInfoRow index the caption table and both control arrays alike. CreateInstance makes the
 * view and OnCreate the scroll area, while MakeRows adds the text controls either at once or when
 * they are first needed. SetTemplateInfo wipes the previous template through ClearTemplateInfo,
 * writes values and colours, then has LayoutRows close the gaps of the hidden rows. The wiping has
 * to come first, since some captions and colours are changed only for certain settings.
 */
#include "template/ui/TemplateInfoEventImp.h"
#include "base/SFFixedText.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ResolutionHelper.h"
#include "template/ColourStyle.h"
#include "template/ui/TemplateEditorEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <cstdio>
#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

// How a caption is aligned: D passes no flag and leaves the control's default, L and R each pass
// their own flag in MakeRows.
enum Align { D, L, R };
struct Row {
    const char16_t* label;
    Align align;
    // False for the three headings, which get no value control, so their m_values entry stays
    // null.
    bool value;
};
// Entries stand in the order of TemplateInfoRow, which nothing checks: two entries swapped here
// would put values beside the wrong captions. Entry 7, for example, is "Image Quality:" and
// TI_MAIN_QUALITY is 7. A table one entry short would still compile and leave the last label null.
const Row kRows[TI_ROW_COUNT] = {
    {u"Template Name:", D, true},   {u"Main Stream Config:", L, false}, {u"Stream Type:", R, true},
    {u"Encode Mode:", R, true},     {u"Resolution:", R, true},          {u"Frame Rate:", R, true},
    {u"Bit Rate Control:", R, true}, {u"Image Quality:", R, true},      {u"Bit Rate(kbps):", R, true},
    {u"Audio Enable:", R, true},    {u"Audio Encode:", R, true},        {u"I Frame Interval:", R, true},
    {u"SVC:", R, true},             {u"Extra Stream Config:", L, false}, {u"Video Enable:", R, true},
    {u"Stream Type:", R, true},     {u"Encode Mode:", R, true},         {u"Resolution:", R, true},
    {u"Frame Rate:", R, true},      {u"Bit Rate Control:", R, true},    {u"Image Quality:", R, true},
    {u"Bit Rate(kbps):", R, true},  {u"Audio Enable:", R, true},        {u"Audio Encode:", R, true},
    {u"I Frame Interval:", R, true}, {u"SVC:", R, true},                {u"Video Config:", D, false},
    {u"Color Mode:", R, true},      {u"Brightness:", R, true},          {u"Contrast:", R, true},
    {u"Gamma:", R, true},           {u"Saturation:", R, true},          {u"BLC Mode:", R, true},
    {u"WDR:", R, true},             {u"Day/Night Mode:", R, true},      {u"FileManage:", R, true}};

// These rows are created, so that row numbers and array slots stay in step, but they are hidden
// and LayoutRows skips them. MakeRows hides their value control without a null check, so a row
// named here must have value set in kRows.
bool HiddenRow(int row)
{
    return row == TI_MAIN_IFRAME || row == TI_MAIN_SVC || row == TI_EXTRA_IFRAME || row == TI_EXTRA_SVC;
}

std::u16string Number(int value) { return SF_SOFT_BASE::Utf8ToWide(std::to_string(value)); }

std::u16string Translated(const char16_t* key)
{
    return GetLangTextString(key);
}

// A type outside 0 to 2 gives an empty text, so the row stays blank and the table is not read out
// of bounds.
std::u16string StreamType(int32_t type)
{
    static const char16_t* const kTypes[] = {u"Regular", u"Motion", u"Alarm"};
    return type >= 0 && type <= 2 ? Translated(kTypes[type]) : std::u16string();
}

// A negative index means that no listed resolution matches, and a size of 1000 by 500 then reads
// "1000x500". kTemplateResolutionNames needs a name for every index FindResolutionIndex can
// return.
std::u16string Resolution(int32_t width, int32_t height, int32_t standard)
{
    const int index = FindResolutionIndex(width, height, standard);
    if (index >= 0) return Translated(kTemplateResolutionNames[index]);
    return Number(width) + u"x" + Number(height);
}

// The words go out untranslated, and any nonzero value counts as true.
std::u16string OnOff(int32_t value)
{
    return value ? u"true" : u"false";
}

// The place of row 0: the label is 120 wide and the value 80, both 15 high, with 8 between them.
void GridRects(RECT& label, RECT& value)
{
    label = RECT{20, 10, 140, 25};
    value = RECT{148, 10, 228, 25};
}

// Moves both columns down by 23, a row's height of 15 and a gap of 8. Row 3 thus starts at 10 + 3
// * 23 = 79 if no row before it is skipped.
void NextRow(RECT& label, RECT& value)
{
    label.top += 23, label.bottom += 23;
    value.top += 23, value.bottom += 23;
}
} // namespace

CTemplateInfoEventImp::CTemplateInfoEventImp(void* parentWindow, bool rowsLater)
    : m_pParentWindow(parentWindow), m_rowsLater(rowsLater)
{}

CTemplateInfoEventImp::~CTemplateInfoEventImp()
{
    m_pView = nullptr;
    // The QPointer turns null when the widget is destroyed elsewhere, for instance with its Qt
    // parent; the delete then does nothing instead of freeing it twice.
    delete m_viewWidget.data();
}

// A null owner gives the view no parent window. The rows are not put off, as rowsLater keeps its
// default.
std::shared_ptr<CTemplateInfoEventImp> CTemplateInfoEventImp::CreateInstance(
    const std::shared_ptr<ISFViewEvent>& owner)
{
    return CreateInstance(owner ? owner->GetUIWnd() : nullptr);
}

std::shared_ptr<CTemplateInfoEventImp> CTemplateInfoEventImp::CreateInstance(void* parentWindow, bool rowsLater)
{
    auto view = std::make_shared<CTemplateInfoEventImp>(parentWindow, rowsLater);
    view->CreateView();
    return view;
}

// The result is 0 whether or not a view was made; a failure shows in GetView returning null.
int CTemplateInfoEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView) return 0;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xf0f0f0);
    m_pView->Create(nullptr, u"TemplateInfo", kStyleChildVisible, RECT{100, 0, 1000, 62}, m_pParentWindow, 117);
    return 0;
}

int CTemplateInfoEventImp::OnCreate()
{
    m_pArea = CreateSFScrollArea(nullptr);
    m_pArea->Create(kStyleChildVisible, RECT{0, 0, 400, 500}, 350, 900, GetUIWnd(), 0);
    ScrollAreaStyle skin;
    skin.backgroundImage = u"/bgColorWhite.png";
    m_pArea->SetSkin(&skin);
    // Otherwise the area stays empty until MakeRows is called from outside, or by
    // ClearTemplateInfo or SetTemplateInfo.
    if (!m_rowsLater)
        MakeRows();
    return 1;
}

// May be called repeatedly, as label 0 marks that the rows exist. Without a scroll area it makes
// nothing, which is why the callers in this class test m_labels[0] afterwards.
void CTemplateInfoEventImp::MakeRows()
{
    if (!m_pArea || m_labels[0])
        return;
    void* wnd = m_pArea->GetUIWnd();
    RECT label, value;
    GridRects(label, value);
    for (int row = 0; row < TI_ROW_COUNT; ++row) {
        const Row& r = kRows[row];
        m_labels[row] = CreateSFStatic(nullptr);
        m_labels[row]->Create(GetLangText(r.label), kStyleVisibleTabStop, label, wnd, unsigned(-1));
        if (r.align == L) m_labels[row]->SetTextAlignFlag(0x24);
        if (r.align == R) m_labels[row]->SetTextAlignFlag(0x26);
        if (r.value) {
            m_values[row] = CreateSFStatic(nullptr);
            m_values[row]->Create(GetLangText(u""), kStyleVisibleTabStop, value, wnd, unsigned(-1));
        }
        if (HiddenRow(row)) {
            m_labels[row]->ShowWindow(0);
            m_values[row]->ShowWindow(0);
        }
        // Hidden rows take up space here too, until LayoutRows runs for the first template. The
        // extra stream's heading, row 13, starts at 10 + 13 * 23 = 309 and later moves up to 10 +
        // 11 * 23 = 263.
        NextRow(label, value);
    }
}

// Headings have no value control; the null check lets ClearTemplateInfo run over every row. The
// row number itself is not range checked.
void CTemplateInfoEventImp::SetValue(int row, const std::u16string& text)
{
    if (m_values[row]) m_values[row]->SetStaticText(text.c_str());
}

void CTemplateInfoEventImp::SetRowColour(int row, bool grey)
{
    if (m_labels[row])
        m_labels[row]->SetTextColor(grey ? kTextGrey80 : kTextBlack);
    if (m_values[row])
        m_values[row]->SetTextColor(grey ? kTextGrey80 : kTextBlack);
}

// Besides the texts this undoes the name's tooltip, the caption of TI_BLC_LEVEL and the greyed
// rows. A further conditional caption or colour in SetTemplateInfo needs its reset here, or it
// would stay for the next template.
void CTemplateInfoEventImp::ClearTemplateInfo()
{
    MakeRows();
    if (!m_labels[0]) return;
    for (int row = 0; row < TI_ROW_COUNT; ++row) SetValue(row, u"");
    if (m_values[TI_NAME]) m_values[TI_NAME]->SetToolTipText(u"");
    m_labels[TI_BLC_LEVEL]->SetStaticText(GetLangText(u"WDR:"));
    SetRowColour(TI_BLC_LEVEL, false);
    SetRowColour(TI_MAIN_QUALITY, false);
    for (int row = TI_EXTRA_TYPE; row <= TI_EXTRA_BITRATE; ++row) SetRowColour(row, false);
}

// A null info leaves the shown template as it is; blanking the summary takes ClearTemplateInfo.
void CTemplateInfoEventImp::SetTemplateInfo(const tagTEMPLATEINFO* info)
{
    if (!info) return;
    MakeRows();
    if (!m_labels[0]) return;
    // Nothing of an earlier template may stay behind.
    ClearTemplateInfo();
    const std::u16string name(info->TemplateName, std::char_traits<char16_t>::length(info->TemplateName) <
                                                          size_t(TEMPLATE_NAME_LEN)
                                                      ? std::char_traits<char16_t>::length(info->TemplateName)
                                                      : size_t(TEMPLATE_NAME_LEN - 1));
    SetValue(TI_NAME, name);
    m_values[TI_NAME]->SetToolTipText(name.c_str());

    const TEMPLATE_VIDEOCOLOR_INFO& vc = info->VideoColor;
    SetValue(TI_COLOR_MODE, Translated(kTemplateColourStyles[TemplateColourStyleIndex(vc.ColorMode)].name));
    SetValue(TI_BRIGHTNESS, Number(vc.Brightness));
    SetValue(TI_CONTRAST, Number(vc.Contrast));
    SetValue(TI_GAMMA, Number(vc.Hue));
    SetValue(TI_SATURATION, Number(vc.Saturation));

    // One mode is shown, the first that applies. With Backlight not at BLC, WideDynamicRange 40
    // and GlareInhibition 20, the rows read WDR and 40, and the 20 does not appear. TI_BLC_LEVEL
    // takes its caption from the mode; for BLC and OFF it shows a grey 0.
    const TEMPLATE_BLC_INFO& blc = info->BLCMode;
    if (blc.Backlight == TEMPLATE_BACKLIGHT_BLC) {
        SetValue(TI_BLC_MODE, Translated(u"BLC"));
        SetValue(TI_BLC_LEVEL, u"0");
        SetRowColour(TI_BLC_LEVEL, true);
    } else if (blc.WideDynamicRange != 0) {
        SetValue(TI_BLC_MODE, Translated(u"WDR"));
        SetValue(TI_BLC_LEVEL, Number(blc.WideDynamicRange));
        m_labels[TI_BLC_LEVEL]->SetStaticText(GetLangText(u"WDR:"));
    } else if (blc.GlareInhibition != 0) {
        SetValue(TI_BLC_MODE, Translated(u"HLC"));
        SetValue(TI_BLC_LEVEL, Number(blc.GlareInhibition));
        m_labels[TI_BLC_LEVEL]->SetStaticText(GetLangText(u"HLC:"));
    } else {
        SetValue(TI_BLC_MODE, Translated(u"OFF"));
        SetValue(TI_BLC_LEVEL, u"0");
        SetRowColour(TI_BLC_LEVEL, true);
    }

    // Any value other than color and auto reads as BlackWhite.
    const uint8_t dayNight = info->DayNightMode.DayNight;
    SetValue(TI_DAYNIGHT, Translated(dayNight == TEMPLATE_DAYNIGHT_COLOR  ? u"Color"
                                     : dayNight == TEMPLATE_DAYNIGHT_AUTO ? u"Auto"
                                                                          : u"BlackWhite"));

    const TEMPLATE_FILEMANAGE_INFO& fm = info->FileManageMode;
    if (fm.FileManage == TEMPLATE_FILEMANAGE_NORMAL) SetValue(TI_FILEMANAGE, Translated(u"Normal"));
    else if (fm.FileManage == TEMPLATE_FILEMANAGE_DAY) SetValue(TI_FILEMANAGE, Translated(u"Day"));
    else if (fm.FileManage == TEMPLATE_FILEMANAGE_NIGHT) SetValue(TI_FILEMANAGE, Translated(u"Night"));
    else {
        // Any remaining value is shown as a time span: 8:00:00 to 18:30:00 becomes
        // "08:00:00-18:30:00".
        char span[32] = {};
        std::snprintf(span, sizeof(span), "%02d:%02d:%02d-%02d:%02d:%02d", fm.StartTimeHour, fm.StartTimeMinute,
                      fm.StartTimeSecond, fm.EndTimeHour, fm.EndTimeMinute, fm.EndTimeSecond);
        SetValue(TI_FILEMANAGE, SF_SOFT_BASE::Utf8ToWide(span));
    }

    const TEMPLATE_ENCODE_INFO& e = info->Encode;
    SetValue(TI_MAIN_TYPE, StreamType(e.MStreamNType));
    SetValue(TI_MAIN_CODE, FixedTextWide(e.MStreamNCodeMode));
    SetValue(TI_MAIN_RESOLUTION, Resolution(e.MStreamNWidth, e.MStreamNHeight, e.MVideoStandard));
    SetValue(TI_MAIN_FRAMERATE, Number(e.MStreamNFrameRate));
    SetValue(TI_MAIN_QUALITY, Number(e.MStreamNImageQuality));
    SetValue(TI_MAIN_BRC, Translated(e.MStreamNBitRateControl == 0 ? u"CBR" : u"VBR"));
    // Under CBR the quality is still written, but in grey.
    SetRowColour(TI_MAIN_QUALITY, e.MStreamNBitRateControl == 0);
    SetValue(TI_MAIN_BITRATE, Number(e.MStreamNBitRate));
    SetValue(TI_MAIN_AUDIO, OnOff(e.MAudioEnable));
    SetValue(TI_MAIN_AUDIO_ENCODE, FixedTextWide(e.MAudioEncode));

    SetValue(TI_EXTRA_TYPE, StreamType(e.EStreamNType));
    SetValue(TI_EXTRA_CODE, FixedTextWide(e.EStreamNCodeMode));
    SetValue(TI_EXTRA_RESOLUTION, Resolution(e.EStreamNWidth, e.EStreamNHeight, e.EVideoStandard));
    SetValue(TI_EXTRA_FRAMERATE, Number(e.EStreamNFrameRate));
    SetValue(TI_EXTRA_QUALITY, Number(e.EStreamNImageQuality));
    SetValue(TI_EXTRA_BRC, Translated(e.EStreamNBitRateControl == 0 ? u"CBR" : u"VBR"));
    SetValue(TI_EXTRA_BITRATE, Number(e.EStreamNBitRate));
    SetValue(TI_VIDEO_ENABLE, OnOff(e.EStreamMEnable));
    // Relies on TI_EXTRA_TYPE to TI_EXTRA_BITRATE being numbered in one run, 15 to 21. With the
    // stream enabled and its bit rate control at 0 only row 20, the quality, turns grey; with the
    // stream off all seven do. TI_VIDEO_ENABLE and the audio rows lie outside the run and keep
    // their colour.
    for (int row = TI_EXTRA_TYPE; row <= TI_EXTRA_BITRATE; ++row) {
        const bool grey = e.EStreamMEnable == 0 || (row == TI_EXTRA_QUALITY && e.EStreamNBitRateControl == 0);
        SetRowColour(row, grey);
    }
    SetValue(TI_EXTRA_AUDIO, OnOff(e.EAudioEnable));
    SetValue(TI_EXTRA_AUDIO_ENCODE, FixedTextWide(e.EAudioEncode));
    LayoutRows();
}

// Starts from the place of row 0 on each call, so repeated calls give the same layout. A hidden
// row is passed over without NextRow, which moves the rows after it up by 23.
void CTemplateInfoEventImp::LayoutRows()
{
    RECT label, value;
    GridRects(label, value);
    for (int row = 0; row < TI_ROW_COUNT; ++row) {
        if (HiddenRow(row)) continue;
        m_labels[row]->MoveWindow(&label);
        if (m_values[row]) m_values[row]->MoveWindow(&value);
        NextRow(label, value);
    }
}
