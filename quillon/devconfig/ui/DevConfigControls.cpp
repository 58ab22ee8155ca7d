// The configuration page's controls: made, kept by id and filled from the models.
#include "devconfig/ui/DevConfigControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

CDevConfigControls::Section CDevConfigControls::AddSection(const char16_t* text)
{
    Section section;
    section.title = AddLabel(text);
    section.title->SetTextBold(1);
    section.title->SetTextAlignFlag(0x24);
    section.line = AddLine(m_window);
    section.Show(false);
    return section;
}

QWidget* CDevConfigControls::AddLine(void* window)
{
    // A plain 1-pixel rule: the border picture is a frame, not a line. Filled
    // rather than drawn as a line: the same pixels, without the line drawing.
    auto* line = new QWidget(static_cast<QWidget*>(window));
    QPalette rule = line->palette();
    rule.setColor(QPalette::Window, QColor(0xe3, 0xe3, 0xe3));
    line->setPalette(rule);
    line->setAutoFillBackground(true);
    line->hide();
    return line;
}

void CDevConfigControls::Section::Show(bool show)
{
    title->ShowWindow(show);
    line->setVisible(show);
}

void CDevConfigControls::Section::Move(int x, int top)
{
    title->MoveWindow(x + 10, top, 300, 24);
    line->setGeometry(x + 10, top + 26, 560, 1);
}

CSFStatic* CDevConfigControls::AddLabel(const char16_t* text, int id)
{
    CSFStatic* label = CreateStaticLabel(GetLangText(text), m_window, 0x21, false);
    label->SetTextColor(kTextGrey33);
    if (id)
        labels[id] = label;
    return label;
}

CSFComboBox* CDevConfigControls::AddCombo(int id)
{
    // The program's padding leaves a 22-pixel list no room for a letter's tail ("Day").
    CSFComboBox* combo = CreateComboBox(id, QStringList(), m_window, m_comboSink, -1,
                                        "QComboBox{padding-top:0px;padding-bottom:0px;}", false);
    combos[id] = combo;
    return combo;
}

CSFSliderCtrl* CDevConfigControls::AddSlider(int id)
{
    CSFSliderCtrl* slider = CreateSFSliderCtrl(m_sliderSink);
    slider->Create(kStyleHidden, RectXYWH(0, 0, 122, 24), m_window, id, SLIDER_RESPONSE_RELEASE);
    ImageSliderStyle skin;
    skin.sliderImage = u"slider.png";
    skin.sliderGrooveDoneRect = u"0,2,122,24";
    skin.sliderGrooveRestRect = u"122,2,122,24";
    skin.sliderHandleRect = u"244,0,24,24";
    skin.sliderHandleHoverRect = u"268,0,24,24";
    skin.sliderHandlePressedRect = u"292,0,24,24";
    skin.sliderHandleDisabledRect = u"316,0,24,24";
    slider->SetSkin(&skin);
    slider->SetTooltipEnable(1, 1); // the number beside the slider is its value
    sliders[id] = slider;
    return slider;
}

CSFRadioBox* CDevConfigControls::AddRadio(const char16_t* text, int id)
{
    const bool tab = id == DC_TAB_ENCODE || id == DC_TAB_IMAGE || id == DC_TAB_FILE || (id >= DC_AND_TAB_APP && id <= DC_AND_TAB_EXPORT) ||
                     id == DC_ACS_TAB_CONFIG || id == DC_ACS_TAB_NETWORK || id == DC_ZAL_TAB_INFO ||
                     id == DC_ZAL_TAB_NET;
    CSFRadioBox* radio = tab ? CreateTabRadioBox(GetLangText(text), id, m_window, m_radioSink, 0, false)
                             : CreateCheckBox(GetLangText(text), id, m_window, m_radioSink, false, false);
    if (tab) {
        // The tab picture is tiled across the button; its text starts at the left edge.
        radio->SetTextColorEx(kTextBlue, kTextGrey33); // blue, as COLORREF
        radio->SetTextOffset(-120);
    }
    radios[id] = radio;
    return radio;
}

CSFButton* CDevConfigControls::AddButton(const char16_t* text, int id)
{
    CSFButton* button = CreateStyledButton(GetLangText(text), id, m_window, m_buttonSink,
                                           id == DC_BTN_OK || id == DC_BTN_CONFIG ? 0 : 1, false);
    buttons[id] = button;
    return button;
}

CSFEditCtrl* CDevConfigControls::AddEdit(int id)
{
    CSFEditCtrl* edit = CreateEditCtrl(u"", id, m_window, m_editSink, false);
    edits[id] = edit;
    return edit;
}

CSFRadioBox* CDevConfigControls::AddCheck(const char16_t* text, int id)
{
    CSFRadioBox* check = CreateCheckBox(GetLangText(text), id, m_window, m_radioSink, true, false);
    checks[id] = check;
    return check;
}

CSFIPAddressCtrl* CDevConfigControls::AddAddress(int id)
{
    CSFIPAddressCtrl* address = CreateIPAddressCtrl(m_window, nullptr);
    address->ShowWindow(0);
    addresses[id] = address;
    return address;
}

namespace {

// Whether the box lists these items already, in this order.
bool Lists(const CSFComboBox& combo, const std::vector<std::u16string>& items)
{
    if (combo.GetCount() != static_cast<int>(items.size()))
        return false;
    std::u16string text;
    for (size_t i = 0; i < items.size(); ++i) {
        text.assign(items[i].size() + 1, u'\0');
        if (combo.GetLBText(static_cast<int>(i), &text[0], static_cast<int>(text.size())) !=
                static_cast<int>(items[i].size()) ||
            text.compare(0, items[i].size(), items[i]) != 0)
            return false;
    }
    return true;
}

} // namespace

void CDevConfigControls::FillCombo(int id, const ListModel& list, bool enabled)
{
    CSFComboBox* combo = combos[id];
    // A tab is drawn again on each answer of a load: a list it holds already
    // is not made again (each item removed and added lays the box out anew).
    if (Lists(*combo, list.items)) {
        // As a list made anew: its first item unless the state chooses another.
        const bool chosen = list.selected >= 0 && list.selected < combo->GetCount();
        combo->SetCurSel(chosen ? list.selected : 0);
    } else {
        combo->ResetContent();
        for (const auto& item : list.items)
            combo->AddString(item.c_str());
        if (list.selected >= 0)
            combo->SetCurSel(list.selected);
    }
    combo->EnableWindow(enabled && list.enabled);
}

void CDevConfigControls::SetSlider(int id, const SliderModel& slider, bool enabled)
{
    CSFSliderCtrl* s = sliders[id];
    s->SetRange(slider.minimum, slider.maximum, 1);
    if (!slider.held)
        s->SetPos(slider.position);
    s->EnableWindow(enabled && slider.enabled);
}

CSFPictureCtrl* CDevConfigControls::AddPicture(const char16_t* image, int id)
{
    CSFPictureCtrl* picture = CreateSFPictureCtrl(nullptr);
    picture->SetImage(image, false);
    picture->Create(u"", kStyleHidden, RectXYWH(0, 0, 1, 1), m_window, 0);
    pictures[id] = picture;
    return picture;
}

CSFPictureEx* CDevConfigControls::AddAnimation(const char16_t* image, int id)
{
    CSFPictureEx* animation = CreateSFPictureEx(nullptr);
    animation->Create(u"", kStyleHidden, RectXYWH(0, 0, 1, 1), m_window, 0);
    animation->Load(image, 0);
    animation->ShowWindow(0);
    animations[id] = animation;
    return animation;
}

CSFEditCtrl* CDevConfigControls::AddPasswordEdit(int id)
{
    CSFEditCtrl* password = CreateSFEditCtrl(m_editSink, 1);
    password->Create(kStyleTabStop, RectXYWH(0, 0, 180, 24), m_window, id, true, 0);
    edits[id] = password;
    return password;
}
