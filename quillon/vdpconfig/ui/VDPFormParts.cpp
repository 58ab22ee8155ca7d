#include "vdpconfig/ui/VDPFormParts.h"
#include "base/SFStreamConvert.h"

#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

#include <cstdio>
#include <vector>

namespace vdpform {

unsigned int ControlId(int id)
{
    return id < 0 ? kNoId : static_cast<unsigned int>(id);
}

void CreateTabView(CSFView* view, const char16_t* name, void* parent, unsigned int id, bool shown)
{
    view->SetBGClr(0xFFFFFF);
    view->SetFrameClr(0xF5EFED, 1);
    view->Create(nullptr, name, shown ? kStyleChildVisible : kStyleChild, RECT{68, 0, 1000, 62}, parent, id);
}

std::string Dotted(uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                  address & 0xFF);
    return text;
}

std::u16string EditText(CSFEditCtrl* edit, int capacity)
{
    std::vector<char16_t> buffer(static_cast<size_t>(capacity) + 1, u'\0');
    edit->GetWindowTextW(buffer.data(), capacity);
    std::u16string text(buffer.data());
    WipeSecret(buffer.data(), buffer.size() * sizeof(char16_t));
    return text;
}

void SetEditUtf8(CSFEditCtrl* edit, const std::string& text) { edit->SetWindowBytes(text, 65001); }

std::string EditUtf8(CSFEditCtrl* edit, size_t width)
{
    std::string text = edit->GetWindowBytes(65001);
    if (width > 0 && text.size() > width - 1) {
        std::string cut = CutUtf8(text, width - 1);
        WipeSecret(text);
        return cut;
    }
    return text;
}

std::string IpText(CSFIPAddressCtrl* ip)
{
    DWORD address = 0;
    ip->GetAddress(address);
    return Dotted(address);
}

void SetIpText(CSFIPAddressCtrl* ip, const std::string& text)
{
    ip->SetAddress(IpStringToUInt(text));
}

void SectionTitle::Show(bool show) const
{
    if (label)
        label->ShowWindow(show);
    if (rule)
        rule->ShowWindow(show);
}

SectionTitle MakeSectionTitle(const char16_t* key, void* parent)
{
    SectionTitle t;
    t.label = CreateSectionLabel(GetLangText(key), parent);
    t.rule = MakeLineRule(parent);
    return t;
}

CSFView* MakeLineRule(void* parent)
{
    CSFView* line = CreateSFView(nullptr);
    line->SetBGClr(0xE4DAD3);
    line->Create(nullptr, u"", WS_VISIBLE, RectXYWH(0, 0, 10, 1), parent, kNoId);
    return line;
}

CSFPictureCtrl* MakeRule(void* parent)
{
    CSFPictureCtrl* rule = CreateSFPictureCtrl(nullptr);
    rule->SetImage(u"border.png", false);
    rule->Create(u"", kStyleChildVisible, RectXYWH(0, 0, 1, 1), parent, kNoId);
    return rule;
}

CSFEditCtrl* MakeFormEdit(ISFEditCtrlEvent* sink, void* parent, const RECT& rect, int id, int maxLength,
                          const char* pattern, bool password, bool skinned, bool enabled)
{
    CSFEditCtrl* edit = CreateSFEditCtrl(sink, 1);
    if (!enabled)
        edit->EnableWindow(0);
    edit->Create(skinned ? WS_VISIBLE : kStyleVisibleTabStop, rect, parent, ControlId(id), password, 0);
    if (skinned)
        edit->SetSkin(u"bg_edit.png");
    if (maxLength > 0)
        edit->SetMaxLength(maxLength);
    if (pattern)
        edit->SetRegExp(pattern);
    return edit;
}

CSFComboBox* MakeFormCombo(ISFComboBoxEvent* sink, void* parent, const RECT& rect, int id, int skin)
{
    CSFComboBox* combo = CreateSFComboBox(sink);
    // The sprite and the normal, hover, open below, open above and disabled rectangles.
    static SFWString ImageComboBoxStyle::*const kParts[6] = {
        &ImageComboBoxStyle::comboImage,         &ImageComboBoxStyle::comboNormalRect,
        &ImageComboBoxStyle::comboHoverRect,     &ImageComboBoxStyle::comboOpenBelowRect,
        &ImageComboBoxStyle::comboOpenAboveRect, &ImageComboBoxStyle::comboDisabledRect};
    static const char16_t* const kSkins[3][6] = {
        {u"ComboBox.png", u"0,2,150,22", u"0,58,150,22", u"0,86,150,23", u"0,58,150,23", u"0,30,150,22"},
        {u"ComboBox_small.png", u"0,0,88,21", u"0,0,88,21", u"0,66,88,22", u"0,44,88,22", u"0,22,88,22"},
        {u"ComboBox.png", u"0,0,150,27", u"0,0,150,27", u"0,84,150,28", u"0,56,150,28", u"0,28,150,28"}};
    const int chosen = skin == 1 || skin == 2 ? skin : 0;
    ImageComboBoxStyle style;
    for (int i = 0; i < 6; ++i)
        style.*kParts[i] = kSkins[chosen][i];
    combo->SetSkin(&style);
    combo->Create(kStyleChildVisible | kStyleTabStop, rect, parent, ControlId(id));
    return combo;
}

std::u16string SectionResultText(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code, const char16_t* end)
{
    const char* text = VDPResultText(title, check, code);
    if (text && *text)
        return GetLangTextString(SF_SOFT_BASE::Utf8ToWide(text).c_str()) + end;
    std::u16string shown = GetDeviceErrorText(static_cast<uint32_t>(code));
    // A failure never shows an empty box.
    if (shown.empty())
        shown = GetLangTextString(u"Config unsuccessfully.") + end;
    return shown;
}

} // namespace vdpform
