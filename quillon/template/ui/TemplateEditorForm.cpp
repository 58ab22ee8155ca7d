// The editor page's view, its form and the rules by which one control changes others.
#include "template/ColourStyle.h"
#include "helper/ui/SkinnedControls.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEditorEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

const char16_t* const kStreamTypes[] = {u"Regular", u"Motion", u"Alarm"};
const char16_t* const kStandards[] = {u"PAL", u"NTSC"};
const char16_t* const kRateControls[] = {u"CBR", u"VBR"};
const char16_t* const kBlcModes[] = {u"OFF", u"BLC", u"WDR", u"HLC"};
const char16_t* const kDayNight[] = {u"Color", u"Auto", u"BlackWhite"};
const char16_t* const kFileManage[] = {u"Normal", u"AllDay", u"ByTime"};
const char16_t* const kAlwaysUse[] = {u"Day", u"Night"};

// Picture presets of "Standard", "Soft" and "Bright" (list order).
const int kPresets[3][4] = {{50, 50, 50, 50}, {55, 50, 40, 40}, {70, 50, 50, 60}};

int RowY(int row) { return 25 + 32 * row; }

RECT LabelRect(bool right, int row)
{
    const int x = right ? 434 : 20;
    return RECT{x, RowY(row), x + 120, RowY(row) + 24};
}

RECT ControlRect(bool right, int row)
{
    const int x = right ? 562 : 148;
    return RECT{x, RowY(row), x + 150, RowY(row) + 22};
}

ImageComboBoxStyle ComboSkin()
{
    ImageComboBoxStyle s;
    s.comboImage = u"ComboBox.png";
    s.comboNormalRect = u"0,2,150,22";
    s.comboHoverRect = u"0,2,150,22";
    s.comboOpenBelowRect = u"0,86,150,23";
    s.comboOpenAboveRect = u"0,86,150,23";
    s.comboDisabledRect = u"0,30,150,22";
    s.comboRect6 = u"0,2,150,22";
    s.comboRect7 = u"0,30,150,22";
    s.comboDrawMode1 = s.comboDrawMode2 = s.comboDrawMode3 = s.comboDrawMode4 = s.comboDrawMode5 =
        s.comboDrawMode6 = s.comboDrawMode7 = u"tile";
    return s;
}

ImageSliderStyle SliderSkin()
{
    ImageSliderStyle s;
    s.sliderImage = u"slider.png";
    s.sliderGrooveDoneRect = u"0,2,122,24";
    s.sliderGrooveRestRect = u"122,2,122,24";
    s.sliderHandleRect = u"244,0,24,24";
    s.sliderHandleHoverRect = u"268,0,24,24";
    s.sliderHandlePressedRect = u"292,0,24,24";
    s.sliderHandleDisabledRect = u"316,0,24,24";
    s.sliderText8 = s.sliderText9 = s.sliderText10 = s.sliderText11 = s.sliderText12 = s.sliderText13 = u"tile";
    return s;
}

ImageRadioBox CheckSkin()
{
    ImageRadioBox s;
    GetCheckBoxImages(&s);
    return s;
}

ImageDateTimeStyle TimeSkin()
{
    ImageDateTimeStyle s;
    s.dateText1 = u"bg_time_noal.png";
    s.dateBodyImage = u"bg_time_noal.png";
    s.dateDownImage = u"0,0,181,26";
    s.dateText4 = u"0,26,181,26";
    s.dateDownPressedImage = u"0,52,181,26";
    s.dateDownDisabledImage = u"0,72,181,26";
    s.dateText11 = u"161,0,20,26";
    s.dateText12 = u"161,13,20,13";
    s.dateText13 = u"161,0,20,13";
    return s;
}

void SetLabelColour(CSFStatic* label, bool grey)
{
    if (label)
        label->SetTextColor(grey ? kTextGrey80 : kTextBlack);
}
} // namespace

void SetTemplateTime(CSFDateTimeCtrl* ctrl, int h, int m, int s)
{
    _SF_SYSTEMTIME t{};
    t.wYear = 2000;
    t.wMonth = 1;
    t.wDay = 1;
    t.wHour = uint16_t(h);
    t.wMinute = uint16_t(m);
    t.wSecond = uint16_t(s);
    ctrl->SetTime(&t);
}

const char16_t* const kTemplateEncodeModes[13] = {u"FCC_MPEG4", u"H.263", u"H.264",   u"H.264B", u"H.264H",
                                                  u"H.265",     u"MJPG",  u"MPEG1",   u"MPEG2",  u"MPEG4",
                                                  u"MS_MPEG4",  u"SVAC",  u"SVAC2"};
const char16_t* const kTemplateAudioEncodes[12] = {u"AAC",     u"ADPCM", u"AMR", u"G.711A", u"G.711Mu", u"G.722.1",
                                                   u"G.726",   u"G.729", u"MP3", u"MPEG2",  u"MPEG2-Layer2",
                                                   u"OGG"};
const char16_t* const kTemplateResolutionNames[47] = {
    u"QQNHD", u"QQVGA",     u"QCIF",      u"LFT",       u"QNHD",      u"QVGA",      u"CIF",       u"HD1",
    u"BCIF",  u"SVCD",      u"NHD",       u"VGA",       u"D1",        u"SVGA",      u"960H",      u"960*720",
    u"XVGA",  u"720P",      u"WXGA",      u"1.2M",      u"1.3M",      u"SXGA",      u"1408*1024", u"WSXGA",
    u"UXGA",  u"1080P",     u"WUXGA",     u"2M",        u"1920*1440", u"3M",        u"2336*1752", u"2560*1600",
    u"5.1M",  u"5.0M",      u"2448*2048", u"5M",        u"2592*2048", u"2752*2208", u"3072*2048", u"8M",
    u"3840*2160", u"4096*2160", u"3648*2736", u"4000*3000", u"2304*1296", u"2688*1520", u"2560*1440"};

CTemplateEditorEventImp::CTemplateEditorEventImp(const TemplateEditorKind& kind,
                                                 std::weak_ptr<CTemplateEditEventImp> owner)
    : m_kind(kind), m_owner(std::move(owner))
{
}

CTemplateEditorEventImp::~CTemplateEditorEventImp()
{
    m_pView = nullptr;
    delete m_viewWidget.data();
}

int CTemplateEditorEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView) return 0;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xF5EFED);
    m_pView->SetFrameClr(0xF5EFED, 1);
    void* parent = nullptr;
    if (auto owner = m_owner.lock()) parent = owner->GetUIWnd();
    m_pView->Create(nullptr, m_kind.title, kStyleChild, RECT{100, 0, 1000, 62}, parent, m_kind.viewId);
    return 0;
}

void CTemplateEditorEventImp::Message(const char16_t* text, const char16_t* title)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string head = GetLangTextString(title);
    ShowMessageBox(body.c_str(), head.c_str(), ISFViewEvent::GetUIWnd(), 0, 0);
}

int CTemplateEditorEventImp::OnCreate()
{
    BuildForm();
    // The rules once on the first selections, then the form is the default record.
    RADIO_OnClicked(m_c.videoEnable->GetCheck(), TE_VIDEO_ENABLE, POINT{0, 0});
    m_c.main.frameRate->SetPos(1);
    m_c.sub.frameRate->SetPos(1);
    m_c.main.quality->SetPos(1);
    m_c.sub.quality->SetPos(1);
    SelectChanged(TE_COLOR_MODE, m_c.colorMode->GetCurSel());
    SelectChanged(TE_BLC_MODE, m_c.blcMode->GetCurSel());
    SelectChanged(TE_MAIN_BRC, m_c.main.brc->GetCurSel());
    SelectChanged(TE_SUB_BRC, m_c.sub.brc->GetCurSel());
    SelectChanged(TE_FILEMANAGE, m_c.fileManage->GetCurSel());
    GetTemplateInfo(m_default);
    return 1;
}

void CTemplateEditorEventImp::BuildForm()
{
    ImageComboBoxStyle comboSkin = ComboSkin();
    ImageSliderStyle sliderSkin = SliderSkin();
    ImageRadioBox checkSkin = CheckSkin();
    ImageDateTimeStyle timeSkin = TimeSkin();

    m_c.area = CreateSFScrollArea(nullptr);
    m_c.area->Create(kStyleChildVisible, RECT{8, 0, 920, 388}, 800, 850, ISFViewEvent::GetUIWnd(), 0);
    ScrollAreaStyle areaSkin;
    areaSkin.backgroundImage = u"/bgColorWhite.png";
    m_c.area->SetSkin(&areaSkin);
    void* wnd = m_c.area->GetUIWnd();

    auto label = [&](const char16_t* text, bool right, int row, unsigned int align, bool visible,
                     ISFStaticEvent* sink) {
        CSFStatic* s = CreateSFStatic(sink);
        s->Create(GetLangText(text), visible ? kStyleChildVisible : kStyleChild, LabelRect(right, row), wnd, 0);
        s->SetTextAlignFlag(align);
        if (m_c.staticCount < int(sizeof(m_c.statics) / sizeof(m_c.statics[0])))
            m_c.statics[m_c.staticCount++] = s;
        return s;
    };
    auto combo = [&](unsigned int id, bool right, int row, const char16_t* const* items, int count,
                     bool visible = true) {
        CSFComboBox* box = CreateSFComboBox(this);
        box->SetSkin(&comboSkin);
        box->Create(visible ? kStyleChildVisible : kStyleChild, ControlRect(right, row), wnd, id);
        for (int i = 0; i < count; ++i) box->AddString(GetLangText(items[i]));
        box->SetCurSel(0);
        return box;
    };
    auto slider = [&](unsigned int id, bool right, int row, int lo, int hi) {
        CSFSliderCtrl* s = CreateSFSliderCtrl(this);
        s->SetSkin(&sliderSkin);
        s->Create(kStyleChildVisible, ControlRect(right, row), wnd, id, SLIDER_RESPONSE_MODE(1));
        s->SetTooltipEnable(1, 1);
        s->SetRange(lo, hi, 1);
        return s;
    };
    auto check = [&](unsigned int id, bool right, int row) {
        CSFRadioBox* box = CreateSFRadioBox(this);
        box->SetSkin(&checkSkin);
        RECT r = ControlRect(right, row);
        r.right = r.left + 22;
        box->Create(u"", kStyleChildVisible, r, wnd, id);
        box->SetCheck(1);
        return box;
    };
    auto edit = [&](bool right, int row) {
        CSFEditCtrl* e = CreateSFEditCtrl(this, 1);
        e->Create(kStyleChildVisible, ControlRect(right, row), wnd, 0, false, 0);
        return e;
    };
    auto time = [&](unsigned int id, int row) {
        CSFDateTimeCtrl* t = CreateSFDateTimeCtrl(this, 1);
        t->SetSkin(&timeSkin);
        t->Create(kStyleChild, ControlRect(false, row), wnd, id);
        return t;
    };

    auto stream = [&](TemplateStreamControls& s, bool right, int first, unsigned int typeId, unsigned int codeId,
                      unsigned int frameId, unsigned int brcId, unsigned int qualityId, unsigned int audioId,
                      int codeCount) {
        int row = first;
        s.typeLabel = label(right ? u"Sub Stream" : u"Main Stream", right, row, 2, true, this);
        s.type = combo(typeId, right, row++, kStreamTypes, 3);
        s.codeLabel = label(u"Encode Mode", right, row, 2, true, this);
        s.code = combo(codeId, right, row++, kTemplateEncodeModes, codeCount);
        s.standardLabel = label(u"Vedio Standard", right, row, 2, true, this);
        s.standard = combo(0, right, row++, kStandards, 2);
        s.resolutionLabel = label(u"Resolution", right, row, 2, true, this);
        s.resolution = combo(0, right, row++, kTemplateResolutionNames, 47);
        s.frameRateLabel = label(u"Frame Rate", right, row, 2, true, this);
        s.frameRate = slider(frameId, right, row++, 1, 50);
        s.brcLabel = label(u"Bit Rate Control", right, row, 2, true, this);
        s.brc = combo(brcId, right, row++, kRateControls, 2);
        s.qualityLabel = label(u"Image Quality", right, row, 2, true, this);
        s.quality = slider(qualityId, right, row++, 1, 6);
        s.bitRateLabel = label(u"Bit Rate(kbps)", right, row, 2, true, this);
        s.bitRate = edit(right, row++);
        s.audioLabel = label(u"Audio Enable", right, row, 6, true, this);
        s.audio = check(audioId, right, row++);
        s.audioEncodeLabel = label(u"Audio Encode", right, row, 2, true, this);
        s.audioEncode = combo(TE_AUDIO_ENCODE, right, row++, kTemplateAudioEncodes, 12);
    };

    label(u"Encode Config", false, 0, 0, true, this);
    stream(m_c.main, false, 1, TE_MAIN_TYPE, TE_MAIN_CODE, TE_MAIN_FRAMERATE, TE_MAIN_BRC, TE_MAIN_QUALITY,
           TE_MAIN_AUDIO, m_kind.svac ? 13 : 11);
    m_c.videoEnableLabel = label(u"Video Enable", true, 1, 6, true, this);
    m_c.videoEnable = check(TE_VIDEO_ENABLE, true, 1);
    stream(m_c.sub, true, 2, TE_SUB_TYPE, TE_SUB_CODE, TE_SUB_FRAMERATE, TE_SUB_BRC, TE_SUB_QUALITY, TE_SUB_AUDIO,
           11);

    label(u"Video Config", false, 11, 0, true, this);
    const char16_t* colours[kTemplateColourStyleCount];
    for (int i = 0; i < kTemplateColourStyleCount; ++i) colours[i] = kTemplateColourStyles[i].name;
    label(u"Color Mode", false, 12, 2, true, this);
    m_c.colorMode = combo(TE_COLOR_MODE, false, 12, colours, kTemplateColourStyleCount);
    label(u"Brightness", false, 13, 2, true, this);
    m_c.brightness = slider(TE_BRIGHTNESS, false, 13, 0, 100);
    label(u"Contrast", false, 14, 2, true, this);
    m_c.contrast = slider(TE_CONTRAST, false, 14, 0, 100);
    label(u"Gamma", false, 15, 2, true, this);
    m_c.gamma = slider(TE_GAMMA, false, 15, 0, 100);
    label(u"Saturation", false, 16, 2, true, this);
    m_c.saturation = slider(TE_SATURATION, false, 16, 0, 100);
    for (CSFSliderCtrl* s : {m_c.brightness, m_c.contrast, m_c.gamma, m_c.saturation}) s->SetPos(0);
    label(u"BLC Mode", false, 17, 2, true, this);
    m_c.blcMode = combo(TE_BLC_MODE, false, 17, kBlcModes, 4);
    m_c.blcLevel = slider(TE_BLC_LEVEL, false, 18, 1, 100);
    label(u"Day/Night Mode", false, 19, 2, true, this);
    m_c.dayNight = combo(0, false, 19, kDayNight, 3);
    label(u"FileManage", false, 20, 2, true, this);
    m_c.fileManage = combo(TE_FILEMANAGE, false, 20, kFileManage, 3);
    m_c.alwaysUseLabel = label(u"AlwaysUse", false, 21, 2, false, nullptr);
    m_c.alwaysUse = combo(TE_ALWAYSUSE, false, 21, kAlwaysUse, 2, false);
    m_c.startLabel = label(u"Day Start Time", false, 21, 2, false, nullptr);
    m_c.start = time(TE_DAY_START, 21);
    m_c.endLabel = label(u"Day End Time", false, 22, 2, false, nullptr);
    m_c.end = time(TE_DAY_END, 22);
    SetTemplateTime(m_c.start, 0, 0, 0);
    SetTemplateTime(m_c.end, 23, 59, 59);
}

void CTemplateEditorEventImp::OnDestroy()
{
    // The widgets belong to the scroll area's window; only the pointers go.
    m_c = TemplateEditorControls();
}

void CTemplateEditorEventImp::MoveToPresets()
{
    m_c.brightness->SetPos(m_presets[0]);
    m_c.contrast->SetPos(m_presets[1]);
    m_c.gamma->SetPos(m_presets[2]);
    m_c.saturation->SetPos(m_presets[3]);
}

void CTemplateEditorEventImp::ApplyQualityRule(TemplateStreamControls& s, int index)
{
    const bool cbr = index == 0;
    s.quality->EnableWindow(cbr ? 0 : 1);
    SetLabelColour(s.qualityLabel, cbr);
}

void CTemplateEditorEventImp::ApplyCodeRule(TemplateStreamControls& s, int index)
{
    if (index == 6) {  // "MJPG" only has a constant bit rate
        s.brc->SetCurSel(0);
        s.brc->EnableWindow(0);
        ApplyQualityRule(s, 0);
    } else {
        s.brc->EnableWindow(1);
    }
}

void CTemplateEditorEventImp::ApplyStreamLock(TemplateStreamControls& s, int index)
{
    if (!m_kind.streamLock) return;
    const int enable = (index == 1 || index == 2) ? 0 : 1;
    s.code->EnableWindow(enable);
    s.standard->EnableWindow(enable);
    s.resolution->EnableWindow(enable);
}

void CTemplateEditorEventImp::SelectChanged(int id, int index)
{
    if (m_c.colorMode == nullptr) return;
    switch (id) {
    case TE_COLOR_MODE:
        if (!m_kind.colourPresets) return;
        if (index >= 0 && index < 3)
            for (int i = 0; i < 4; ++i) m_presets[i] = kPresets[index][i];
        MoveToPresets();
        break;
    case TE_BLC_MODE:
        if (index == 2 || index == 3) {
            m_c.blcLevel->SetPos(50);
            m_c.blcLevel->EnableWindow(1);
        } else {
            m_c.blcLevel->SetPos(0);
            m_c.blcLevel->EnableWindow(0);
        }
        break;
    case TE_MAIN_BRC: ApplyQualityRule(m_c.main, index); break;
    case TE_SUB_BRC: ApplyQualityRule(m_c.sub, index); break;
    case TE_MAIN_CODE: ApplyCodeRule(m_c.main, index); break;
    case TE_SUB_CODE: ApplyCodeRule(m_c.sub, index); break;
    case TE_MAIN_TYPE: ApplyStreamLock(m_c.main, index); break;
    case TE_SUB_TYPE: ApplyStreamLock(m_c.sub, index); break;
    case TE_FILEMANAGE: {
        const bool allDay = index == 1;
        const bool byTime = index == 2;
        m_c.alwaysUseLabel->ShowWindow(allDay);
        m_c.alwaysUse->ShowWindow(allDay);
        m_c.startLabel->ShowWindow(byTime);
        m_c.start->ShowWindow(byTime);
        m_c.endLabel->ShowWindow(byTime);
        m_c.end->ShowWindow(byTime);
        break;
    }
    default: break;
    }
}

void CTemplateEditorEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (id != int(TE_VIDEO_ENABLE) || m_c.videoEnable == nullptr) return;
    TemplateStreamControls& s = m_c.sub;
    CSFStatic* labels[] = {s.typeLabel,   s.codeLabel,    s.standardLabel, s.resolutionLabel,
                           s.frameRateLabel, s.bitRateLabel, s.brcLabel,      s.qualityLabel};
    CSFComboBox* lists[] = {s.type, s.code, s.standard, s.resolution, s.brc};
    if (checked) {
        for (CSFStatic* l : labels) SetLabelColour(l, false);
        for (CSFComboBox* l : lists) l->EnableWindow(1);
        SelectChanged(TE_SUB_TYPE, s.type->GetCurSel());
        SelectChanged(TE_SUB_CODE, s.code->GetCurSel());
        ApplyQualityRule(s, s.brc->GetCurSel());
        s.frameRate->EnableWindow(1);
        s.bitRate->EnableWindow(1);
    } else {
        for (CSFStatic* l : labels) SetLabelColour(l, true);
        for (CSFComboBox* l : lists) l->EnableWindow(0);
        s.frameRate->EnableWindow(0);
        s.quality->EnableWindow(0);
        s.bitRate->EnableWindow(0);
    }
}

void CTemplateEditorEventImp::SF_OnSliderPos(int id, int pos)
{
    CSFSliderCtrl* sliders[] = {m_c.brightness,      m_c.contrast,   m_c.gamma,
                                m_c.saturation,      m_c.blcLevel,   m_c.main.frameRate,
                                m_c.main.quality,    m_c.sub.frameRate, m_c.sub.quality};
    if (id >= int(TE_BRIGHTNESS) && id <= int(TE_SUB_QUALITY) && sliders[id - TE_BRIGHTNESS])
        sliders[id - TE_BRIGHTNESS]->SetPos(pos);
}

namespace {
const TemplateEditorKind kDVR{u"TemplateDVR", 119, u"DVR", false, true, false};
const TemplateEditorKind kNVR{u"TemplateNVR", 121, u"NVR", false, true, false};
const TemplateEditorKind kIPC{u"TemplateIPC", 118, u"IPC", true, false, true};
const TemplateEditorKind kSD{u"TemplateSD", 120, u"SD", false, true, true};

template <class T>
std::shared_ptr<T> MakeEditor(std::shared_ptr<CTemplateEditEventImp> owner)
{
    auto page = std::make_shared<T>(owner);
    page->CreateView();
    return page;
}
}  // namespace

#define QUILLON_TEMPLATE_EDITOR_DEFINE(Class, kind)                                                  \
    Class::Class(std::weak_ptr<CTemplateEditEventImp> owner) : CTemplateEditorEventImp(kind, owner) {} \
    std::shared_ptr<Class> Class::CreateInstance(std::shared_ptr<CTemplateEditEventImp> owner)       \
    {                                                                                                \
        return MakeEditor<Class>(std::move(owner));                                                  \
    }
QUILLON_TEMPLATE_EDITOR_DEFINE(CTemplateDVREventImp, kDVR)
QUILLON_TEMPLATE_EDITOR_DEFINE(CTemplateNVREventImp, kNVR)
QUILLON_TEMPLATE_EDITOR_DEFINE(CTemplateIPCEventImp, kIPC)
QUILLON_TEMPLATE_EDITOR_DEFINE(CTemplateSDEventImp, kSD)
