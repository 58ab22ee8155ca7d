// Moving a template between the editor's form and its record, and writing the
// kind's template file.
#include "base/SFFixedText.h"
#include "template/ColourStyle.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEditorEventImp.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ResolutionHelper.h"
#include "helper/ui/MessageBox.h"

#include <climits>
#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

// The whole text: the bit-rate edits take free text, read as a number from its start.
std::u16string EditText(CSFEditCtrl* edit)
{
    const int length = edit->GetWindowTextW(nullptr, 0);
    std::u16string text(size_t(length > 0 ? length : 0) + 1, u'\0');
    edit->GetWindowTextW(&text[0], int(text.size()));
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text;
}

std::u16string ListText(CSFComboBox* box, int index)
{
    char16_t buffer[128] = {};
    box->GetLBText(index, buffer, 127);
    return buffer;
}

// The key's index in the list of keys, or -1.
int FindKey(const char* stored, const char16_t* const* keys, int count)
{
    const std::string text = BoundedText(stored, TEMPLATE_CODE_LEN);
    for (int i = 0; i < count; ++i)
        if (SF_SOFT_BASE::WideToUtf8(keys[i]) == text)
            return i;
    return -1;
}

const char16_t* KeyAt(const char16_t* const* keys, int count, int index)
{
    return index >= 0 && index < count ? keys[index] : u"";
}

void GetTime(CSFDateTimeCtrl* ctrl, int32_t& h, int32_t& m, int32_t& s)
{
    _SF_SYSTEMTIME t{};
    ctrl->GetTime(&t);
    h = t.wHour;
    m = t.wMinute;
    s = t.wSecond;
}

int32_t LeadingNumber(const std::u16string& text, size_t pos)
{
    int64_t value = 0;
    bool any = false;
    for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
        any = true;
        value = value * 10 + (text[pos] - u'0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return any ? int32_t(value) : 0;
}
} // namespace

int32_t ReadTemplateBitRate(const std::u16string& text)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || (text[pos] >= u'\t' && text[pos] <= u'\r'))) ++pos;
    if (pos < text.size() && text[pos] == u'-') return 0;
    if (pos < text.size() && text[pos] == u'+') ++pos;
    return LeadingNumber(text, pos);
}

void ReadOwnResolution(const std::u16string& text, int32_t& width, int32_t& height)
{
    size_t split = text.find(u'x');
    if (split == std::u16string::npos) split = text.find(u'*');
    if (split == std::u16string::npos) {
        width = height = 0;
        return;
    }
    width = ReadTemplateBitRate(text.substr(0, split));
    height = ReadTemplateBitRate(text.substr(split + 1));
}

int CTemplateEditorEventImp::EncodeModeCount(const TemplateStreamControls& s) const
{
    return (&s == &m_c.main && m_kind.svac) ? 13 : 11;
}

void CTemplateEditorEventImp::ReadStream(TemplateStreamControls& s, int32_t& type, char* code, int32_t& width,
                                         int32_t& height, int32_t& standard, int32_t& frameRate, int32_t& brc,
                                         int32_t& quality, int32_t& bitRate, int32_t& audio, char* audioEncode)
{
    type = s.type->GetCurSel();
    const char16_t* codeKey = KeyAt(kTemplateEncodeModes, EncodeModeCount(s), s.code->GetCurSel());
    CopyBoundedText(code, TEMPLATE_CODE_LEN, SF_SOFT_BASE::WideToUtf8(codeKey).c_str(), FieldCode::Utf8);
    standard = s.standard->GetCurSel();
    const int index = s.resolution->GetCurSel();
    if (index >= 0 && index < 47) {
        GetResolutionByIndex(index, width, height, standard);
    } else if (index == 47) {
        ReadOwnResolution(ListText(s.resolution, index), width, height);
    }
    frameRate = s.frameRate->GetPos();
    brc = s.brc->GetCurSel();
    quality = s.quality->GetPos();
    bitRate = ReadTemplateBitRate(EditText(s.bitRate));
    audio = s.audio->GetCheck() ? 1 : 0;
    const char16_t* audioKey = KeyAt(kTemplateAudioEncodes, 12, s.audioEncode->GetCurSel());
    CopyBoundedText(audioEncode, TEMPLATE_CODE_LEN, SF_SOFT_BASE::WideToUtf8(audioKey).c_str(), FieldCode::Utf8);
}

bool CTemplateEditorEventImp::GetTemplateInfo(tagTEMPLATEINFO& info)
{
    if (m_c.colorMode == nullptr) return false;
    std::memset(info.TemplateName, 0, sizeof(info.TemplateName));
    if (auto owner = m_owner.lock()) owner->GetTemplateName(info.TemplateName, TEMPLATE_NAME_LEN);
    std::memset(info.DeviceType, 0, sizeof(info.DeviceType));
    std::char_traits<char16_t>::copy(info.DeviceType, m_kind.kind, std::char_traits<char16_t>::length(m_kind.kind));

    TEMPLATE_VIDEOCOLOR_INFO& vc = info.VideoColor;
    vc.id = 1;
    const int colour = m_c.colorMode->GetCurSel();
    vc.ColorMode = kTemplateColourStyles[colour >= 0 && colour < kTemplateColourStyleCount ? colour : 0].mode;
    vc.Brightness = m_c.brightness->GetPos();
    vc.Contrast = m_c.contrast->GetPos();
    vc.Hue = m_c.gamma->GetPos();
    vc.Saturation = m_c.saturation->GetPos();

    TEMPLATE_BLC_INFO& blc = info.BLCMode;
    blc.id = 1;
    const int blcMode = m_c.blcMode->GetCurSel();
    blc.Backlight = uint8_t(blcMode < 0 ? 0 : blcMode);
    blc.WideDynamicRange = blcMode == 2 ? uint8_t(m_c.blcLevel->GetPos()) : 0;
    blc.GlareInhibition = blcMode == 3 ? uint8_t(m_c.blcLevel->GetPos()) : 0;

    info.DayNightMode.id = 1;
    info.DayNightMode.DayNight = uint8_t(m_c.dayNight->GetCurSel() < 0 ? 0 : m_c.dayNight->GetCurSel());

    bool valid = true;
    TEMPLATE_FILEMANAGE_INFO& fm = info.FileManageMode;
    fm.id = 1;
    switch (m_c.fileManage->GetCurSel()) {
    case 1: fm.FileManage = m_c.alwaysUse->GetCurSel() == 1 ? TEMPLATE_FILEMANAGE_NIGHT : TEMPLATE_FILEMANAGE_DAY; break;
    case 2:
        fm.FileManage = TEMPLATE_FILEMANAGE_BYTIME;
        GetTime(m_c.start, fm.StartTimeHour, fm.StartTimeMinute, fm.StartTimeSecond);
        GetTime(m_c.end, fm.EndTimeHour, fm.EndTimeMinute, fm.EndTimeSecond);
        if (!IsValidTemplateWindow(fm)) {
            fm.StartTimeHour = fm.StartTimeMinute = fm.StartTimeSecond = 0;
            fm.EndTimeHour = 23;
            fm.EndTimeMinute = fm.EndTimeSecond = 59;
            Message(u"The time is invalid.", u"Error");
            valid = false;
        }
        break;
    default: fm.FileManage = TEMPLATE_FILEMANAGE_NORMAL; break;
    }

    TEMPLATE_ENCODE_INFO& e = info.Encode;
    ReadStream(m_c.main, e.MStreamNType, e.MStreamNCodeMode, e.MStreamNWidth, e.MStreamNHeight, e.MVideoStandard,
               e.MStreamNFrameRate, e.MStreamNBitRateControl, e.MStreamNImageQuality, e.MStreamNBitRate,
               e.MAudioEnable, e.MAudioEncode);
    e.EStreamMEnable = m_c.videoEnable->GetCheck() ? 1 : 0;
    ReadStream(m_c.sub, e.EStreamNType, e.EStreamNCodeMode, e.EStreamNWidth, e.EStreamNHeight, e.EVideoStandard,
               e.EStreamNFrameRate, e.EStreamNBitRateControl, e.EStreamNImageQuality, e.EStreamNBitRate,
               e.EAudioEnable, e.EAudioEncode);
    return valid;
}

void CTemplateEditorEventImp::FillResolutions(CSFComboBox* box)
{
    box->ResetContent();
    for (const char16_t* name : kTemplateResolutionNames) box->AddString(GetLangText(name));
}

void CTemplateEditorEventImp::ShowResolution(TemplateStreamControls& s, int32_t width, int32_t height,
                                             int32_t standard)
{
    const int index = FindResolutionIndex(width, height, standard);
    if (index >= 0) {
        s.resolution->SetCurSel(index);
        return;
    }
    const std::u16string own = SF_SOFT_BASE::Utf8ToWide(std::to_string(width) + "x" + std::to_string(height));
    s.resolution->AddString(own.c_str());
    s.resolution->SetCurSel(s.resolution->GetCount() - 1);
}

int CTemplateEditorEventImp::SetTemplateInfo(const tagTEMPLATEINFO& info)
{
    m_loaded = info;
    if (m_c.colorMode == nullptr) return 1;

    const TEMPLATE_VIDEOCOLOR_INFO& vc = info.VideoColor;
    m_c.colorMode->SetCurSel(TemplateColourStyleIndex(vc.ColorMode));
    m_c.brightness->SetPos(vc.Brightness);
    m_c.contrast->SetPos(vc.Contrast);
    m_c.gamma->SetPos(vc.Hue);
    m_c.saturation->SetPos(vc.Saturation);

    const TEMPLATE_BLC_INFO& blc = info.BLCMode;
    int blcMode = 0, level = 0;
    if (blc.Backlight == TEMPLATE_BACKLIGHT_BLC) blcMode = 1;
    else if (blc.WideDynamicRange != 0) blcMode = 2, level = blc.WideDynamicRange;
    else if (blc.GlareInhibition != 0) blcMode = 3, level = blc.GlareInhibition;
    m_c.blcMode->SetCurSel(blcMode);
    m_c.blcLevel->SetPos(level);
    m_c.blcLevel->EnableWindow(blcMode >= 2 ? 1 : 0);

    m_c.dayNight->SetCurSel(info.DayNightMode.DayNight);

    const TEMPLATE_FILEMANAGE_INFO& fm = info.FileManageMode;
    switch (fm.FileManage) {
    case TEMPLATE_FILEMANAGE_NORMAL: m_c.fileManage->SetCurSel(0); break;
    case TEMPLATE_FILEMANAGE_DAY:
    case TEMPLATE_FILEMANAGE_NIGHT:
        m_c.fileManage->SetCurSel(1);
        m_c.alwaysUse->SetCurSel(fm.FileManage == TEMPLATE_FILEMANAGE_NIGHT ? 1 : 0);
        break;
    case TEMPLATE_FILEMANAGE_BYTIME:
        m_c.fileManage->SetCurSel(2);
        SetTemplateTime(m_c.start, fm.StartTimeHour, fm.StartTimeMinute, fm.StartTimeSecond);
        SetTemplateTime(m_c.end, fm.EndTimeHour, fm.EndTimeMinute, fm.EndTimeSecond);
        break;
    default: break;
    }
    SelectChanged(TE_FILEMANAGE, m_c.fileManage->GetCurSel());

    const TEMPLATE_ENCODE_INFO& e = info.Encode;
    TemplateStreamControls& m = m_c.main;
    m.type->SetCurSel(e.MStreamNType);
    SelectChanged(TE_MAIN_TYPE, m.type->GetCurSel());
    const int mainCode = FindKey(e.MStreamNCodeMode, kTemplateEncodeModes, EncodeModeCount(m));
    if (mainCode >= 0) {
        m.code->SetCurSel(mainCode);
        SelectChanged(TE_MAIN_CODE, mainCode);
    }
    FillResolutions(m.resolution);
    FillResolutions(m_c.sub.resolution);
    ShowResolution(m, e.MStreamNWidth, e.MStreamNHeight, e.MVideoStandard);
    auto showNumbers = [](TemplateStreamControls& s, int32_t standard, int32_t frameRate, int32_t brc,
                          int32_t quality, int32_t bitRate) {
        s.standard->SetCurSel(standard);
        s.frameRate->SetPos(frameRate);
        s.brc->SetCurSel(brc);
        s.quality->SetPos(quality);
        s.bitRate->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(bitRate)).c_str());
    };
    showNumbers(m, e.MVideoStandard, e.MStreamNFrameRate, e.MStreamNBitRateControl, e.MStreamNImageQuality,
                e.MStreamNBitRate);
    m.audio->SetCheck(e.MAudioEnable != 0);
    const int mainAudio = FindKey(e.MAudioEncode, kTemplateAudioEncodes, 12);
    if (mainAudio >= 0) m.audioEncode->SetCurSel(mainAudio);

    TemplateStreamControls& s = m_c.sub;
    m_c.videoEnable->SetCheck(e.EStreamMEnable != 0);
    s.type->SetCurSel(e.EStreamNType);
    const int subCode = FindKey(e.EStreamNCodeMode, kTemplateEncodeModes, EncodeModeCount(s));
    if (subCode >= 0) s.code->SetCurSel(subCode);
    ShowResolution(s, e.EStreamNWidth, e.EStreamNHeight, e.EVideoStandard);
    showNumbers(s, e.EVideoStandard, e.EStreamNFrameRate, e.EStreamNBitRateControl, e.EStreamNImageQuality,
                e.EStreamNBitRate);

    RADIO_OnClicked(m_c.videoEnable->GetCheck(), TE_VIDEO_ENABLE, POINT{0, 0});
    SelectChanged(TE_MAIN_BRC, m.brc->GetCurSel());

    s.audio->SetCheck(e.EAudioEnable != 0);
    const int subAudio = FindKey(e.EAudioEncode, kTemplateAudioEncodes, 12);
    if (subAudio >= 0) s.audioEncode->SetCurSel(subAudio);
    return 1;
}

void CTemplateEditorEventImp::ResetTemplateInfo()
{
    const tagTEMPLATEINFO record = m_default;
    SetTemplateInfo(record);
}

bool CTemplateEditorEventImp::IsTemplateChanged()
{
    tagTEMPLATEINFO shown{};
    GetTemplateInfo(shown);
    return !IsSameTemplateInfo(shown, m_loaded);
}

int CTemplateEditorEventImp::SaveTemplate(std::string path)
{
    tagTEMPLATEINFO record = m_loaded;
    // An invalid by-time window stops the save (the user was told).
    if (!GetTemplateInfo(record)) return 0;
    if (WriteTemplateFile(path, record) != TEMPLATE_SAVE_OK) {
        // The old file stays; the form still counts as unsaved.
        Message(u"Save Template Failed.", u"Attention");
        return 0;
    }
    m_loaded = record;
    return 1;
}
