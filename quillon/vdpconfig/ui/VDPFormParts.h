#pragma once
// What the door-phone tab and its indoor-monitor tab both build their forms
// from: window styles, input patterns, record-field texts and the few
// skinned controls they make alike.
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "vdpconfig/VDPTypes.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFIPAddressCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFStatic.h"
#include "widgets/SFView.h"
#include "widgets/SFWindowStyles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace vdpform {

constexpr unsigned int kNoId = static_cast<unsigned int>(-1);

// No space and no CJK ideograph.
inline constexpr char kNoSpaceNoCJK[] = "[^ \\x{4E00}-\\x{9FA5}]+$";
inline constexpr char kNoCJK[] = "[^\\x{4E00}-\\x{9FA5}]+$";
inline constexpr char kDigits[] = "[0-9]+$";

// A negative number means the control has none.
unsigned int ControlId(int id);

// A zero-filled record the tab owns.
template <class T> std::shared_ptr<T> MakeZeroed()
{
    auto record = std::make_shared<T>();
    std::memset(record.get(), 0, sizeof(T));
    return record;
}

// Makes a tab and its view in the owner's window.
template <class Tab, class Owner> std::shared_ptr<Tab> CreateTab(const std::weak_ptr<Owner>& owner, int language)
{
    auto tab = std::make_shared<Tab>(owner, language);
    tab->Init();
    return tab;
}

// Both tabs' views: white with the page's frame.
void CreateTabView(CSFView* view, const char16_t* name, void* parent, unsigned int id, bool shown = true);

std::string Dotted(uint32_t address);

// An edit's text, read through a buffer of capacity characters that is wiped
// after; 65 holds what a 64-byte record field can.
std::u16string EditText(CSFEditCtrl* edit, int capacity = 65);
// A device's UTF-8 text into an edit, and the edit's text as UTF-8: the very
// bytes it was filled with while it shows them unchanged, else cut at a whole
// character to what a field of width bytes holds (no cut for width 0).
void SetEditUtf8(CSFEditCtrl* edit, const std::string& text);
std::string EditUtf8(CSFEditCtrl* edit, size_t width = 0);
std::string IpText(CSFIPAddressCtrl* ip);
void SetIpText(CSFIPAddressCtrl* ip, const std::string& text);

// A section's caption with the rule under it.
struct SectionTitle {
    CSFStatic* label = nullptr;
    CSFView* rule = nullptr;
    void Show(bool show) const;
};
SectionTitle MakeSectionTitle(const char16_t* key, void* parent);
// A one-pixel line in the border colour, whole at any width (a stretched
// box picture would draw only its ends).
CSFView* MakeLineRule(void* parent);
// A framed box picture (dividers taller than a line).
CSFPictureCtrl* MakeRule(void* parent);

// A skinned edit; an unskinned one is a plain tab stop. One made disabled is
// disabled before it is placed, and styled once.
CSFEditCtrl* MakeFormEdit(ISFEditCtrlEvent* sink, void* parent, const RECT& rect, int id, int maxLength,
                          const char* pattern, bool password, bool skinned = true, bool enabled = true);
// skin 1 small, 2 tall, any other standard.
CSFComboBox* MakeFormCombo(ISFComboBoxEvent* sink, void* parent, const RECT& rect, int id, int skin);

// The line break that ends both tabs' section results.
constexpr const char16_t* kResultLineEnd = u"\r\n";
// What the device says of one section write; end closes a text of ours.
std::u16string SectionResultText(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code, const char16_t* end);

} // namespace vdpform
