#include "fakes/RecordingWidgets.h"

#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"

#include <cstdio>

std::vector<std::string> g_calls;
std::vector<std::string> g_boxes;
int g_boxAnswer = 1;

std::string Narrow(const char16_t* text)
{
    std::string s;
    for (; text && *text; ++text)
        s += static_cast<char>(*text);
    return s;
}

namespace {

std::string RectText(const RECT& r)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%ld,%ld,%ld,%ld", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    return buf;
}
std::string Hex(unsigned long v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "0x%lX", v);
    return buf;
}
void Log(const std::string& s) { g_calls.push_back(s); }

struct FakeButton : CSFButton
{
    using CSFButton::CSFButton;
    int Create(const char16_t* text, unsigned long style, const RECT& rect, void*, unsigned int id) override
    {
        Log("Button.Create " + Narrow(text) + " " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id));
        return 1;
    }
    int SetSkin(ImageButtonStyle* s) override
    {
        Log("Button.SetSkin " + Narrow(s->normalImage.c_str()) + " " + Narrow(s->hoverImage.c_str()) + " " +
            Narrow(s->pressedImage.c_str()) + " " + Narrow(s->disabledImage.c_str()));
        return 1;
    }
    void SetToolTipText(const char16_t* t) override { Log("Button.SetToolTipText " + Narrow(t)); }
    void SetTextColor(COLORREF c) override { Log("Button.SetTextColor " + Hex(c)); }
    void SetTextStyle(int a, int b) override { Log("Button.SetTextStyle " + std::to_string(a) + " " + std::to_string(b)); }
};

struct FakeCombo : CSFComboBox
{
    using CSFComboBox::CSFComboBox;
    int Create(unsigned long style, const RECT& rect, void*, unsigned int id) override
    {
        Log("Combo.Create " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id));
        return 1;
    }
    int SetSkin(ImageComboBoxStyle* s) override
    {
        Log("Combo.SetSkin " + Narrow(s->comboImage.c_str()) + " " + Narrow(s->comboOpenBelowRect.c_str()));
        return 1;
    }
    int AddString(const char16_t* t) override { Log("Combo.AddString " + Narrow(t)); return 0; }
    int SetCurSel(int i) override { Log("Combo.SetCurSel " + std::to_string(i)); return 0; }
};

struct FakeRadio : CSFRadioBox
{
    using CSFRadioBox::CSFRadioBox;
    int Create(const char16_t* text, unsigned long style, const RECT& rect, void*, unsigned int id) override
    {
        Log("Radio.Create " + Narrow(text) + " " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id));
        return 1;
    }
    int SetSkin(ImageRadioBox* s) override
    {
        Log("Radio.SetSkin " + Narrow(s->checkedNormalImage.c_str()) + " " + Narrow(s->uncheckedNormalImage.c_str()) +
            " " + Narrow(s->checkedDisabledImage.c_str()) + " " + Narrow(s->uncheckedDisabledImage.c_str()));
        return 1;
    }
    void SetTextOffset(int o) override { Log("Radio.SetTextOffset " + std::to_string(o)); }
    void SetTextColorEx(COLORREF a, COLORREF b) override { Log("Radio.SetTextColorEx " + Hex(a) + " " + Hex(b)); }
    void SetBkColor(COLORREF a, COLORREF b) override { Log("Radio.SetBkColor " + Hex(a) + " " + Hex(b)); }
};

struct FakeStatic : CSFStatic
{
    using CSFStatic::CSFStatic;
    int Create(const char16_t* text, unsigned long style, const RECT& rect, void*, unsigned int id) override
    {
        Log("Static.Create " + Narrow(text) + " " + Hex(style) + " " + RectText(rect) + " " + Hex(id));
        return 1;
    }
    void SetTextAlignFlag(unsigned int f) override { Log("Static.SetTextAlignFlag " + Hex(f)); }
    void SetTextColor(unsigned int c) override { Log("Static.SetTextColor " + Hex(c)); }
    void SetTextBold(int b) override { Log("Static.SetTextBold " + std::to_string(b)); }
    void SetTextSize(int s) override { Log("Static.SetTextSize " + std::to_string(s)); }
};

struct FakeEdit : CSFEditCtrl
{
    using CSFEditCtrl::CSFEditCtrl;
    int Create(unsigned long style, const RECT& rect, void*, unsigned int id, bool pw, int kind) override
    {
        Log("Edit.Create " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id) + " " +
            std::to_string(pw) + " " + std::to_string(kind));
        return 1;
    }
    void SetBgTip(const char16_t* t) override { Log("Edit.SetBgTip " + Narrow(t)); }
};

struct FakeIp : CSFIPAddressCtrl
{
    using CSFIPAddressCtrl::CSFIPAddressCtrl;
    int Create(DWORD style, const RECT& rect, void*, unsigned int id, bool notify) override
    {
        Log("Ip.Create " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id) + " " + std::to_string(notify));
        return 1;
    }
    void EnableWindow(int e) override { Log("Ip.EnableWindow " + std::to_string(e)); }
};

struct FakeProgress : CSFProgressCtrl
{
    using CSFProgressCtrl::CSFProgressCtrl;
    int Create(unsigned long style, const RECT& rect, void*, unsigned int id, const char16_t*) override
    {
        Log("Progress.Create " + Hex(style) + " " + RectText(rect) + " " + std::to_string(id));
        return 1;
    }
    int SetSkin(ImageProgressCtrlStyle* s) override
    {
        Log("Progress.SetSkin " + Narrow(s->progressChunkImage.c_str()) + " " + Narrow(s->progressBackImage.c_str()));
        return 1;
    }
    void SetPos(int p) override { Log("Progress.SetPos " + std::to_string(p)); }
    int ModifyStyleEx(unsigned long r, unsigned long a, unsigned int f) override
    {
        Log("Progress.ModifyStyleEx " + Hex(r) + " " + Hex(a) + " " + Hex(f));
        return 1;
    }
};

struct FakeScroll : CSFScrollArea
{
    using CSFScrollArea::CSFScrollArea;
    int Create(DWORD style, const RECT& rect, unsigned int w, unsigned int h, void*, unsigned int id) override
    {
        Log("Scroll.Create " + Hex(style) + " " + RectText(rect) + " " + std::to_string(w) + " " + std::to_string(h) +
            " " + std::to_string(id));
        return 1;
    }
    void SetSkin(ScrollAreaStyle* s) override { Log("Scroll.SetSkin " + Narrow(s->backgroundImage.c_str())); }
};

struct FakePicture : CSFPictureCtrl
{
    using CSFPictureCtrl::CSFPictureCtrl;
    int Create(const char16_t* text, unsigned long style, const RECT& rect, void*, unsigned int id) override
    {
        Log("Picture.Create " + Narrow(text) + " " + Hex(style) + " " + RectText(rect) + " " + Hex(id));
        return 1;
    }
    void SetImage(const char16_t* n, bool p) override { Log("Picture.SetImage " + Narrow(n) + " " + std::to_string(p)); }
};

} // namespace

// The factories the helpers call; the widget library's own ones are not linked in.
CSFButton* CreateSFButton(ISFButtonEvent* sink) { return new FakeButton(sink); }
CSFComboBox* CreateSFComboBox(ISFComboBoxEvent* sink) { return new FakeCombo(sink); }
void SFAddComboSheetRules(CSFComboBox*, const char* rules) { Log(std::string("Combo.SheetRules ") + rules); }
CSFEditCtrl* CreateSFEditCtrl(ISFEditCtrlEvent* sink, int) { return new FakeEdit(sink); }
CSFIPAddressCtrl* CreateSFIPAddressCtrl(ISFIPAddressCtrlEvent* sink) { return new FakeIp(sink); }
CSFProgressCtrl* CreateSFProgressCtrl(ISFProgressCtrlEvent* sink) { return new FakeProgress(sink); }
CSFRadioBox* CreateSFRadioBox(ISFRadioBoxEvent* sink) { return new FakeRadio(sink); }
CSFScrollArea* CreateSFScrollArea(ISFScrollAreaEvent* sink, void*) { return new FakeScroll(sink); }
CSFStatic* CreateSFStatic(ISFStaticEvent* sink) { return new FakeStatic(sink); }
// Styles ahead only; the label ends as its SetTextSize leaves it.
void SFPresetStaticTextSize(CSFStatic*, int) {}
CSFPictureCtrl* CreateSFPictureCtrl(ISFPictureCtrlEvent* sink) { return new FakePicture(sink); }

int ShowMessageBox(const char16_t* text, const char16_t* title, void*, int type, int)
{
    g_boxes.push_back(Narrow(text) + "|" + Narrow(title) + "|" + std::to_string(type));
    return g_boxAnswer;
}
