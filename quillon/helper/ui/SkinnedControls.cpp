#include "helper/ui/SkinnedControls.h"

#include "helper/LangText.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

const unsigned int kNoId = static_cast<unsigned int>(-1);

void FillRadio(ImageRadioBox& s, const char16_t* checked, const char16_t* unchecked,
               const char16_t* checkedDisabled, const char16_t* uncheckedDisabled)
{
    s = TwoStateSkin<ImageRadioBox>(checked, unchecked, checkedDisabled, uncheckedDisabled);
}

} // namespace

CSFButton* CreateCloseButton(unsigned int id, void* window, ISFButtonEvent* sink, int parentWidth)
{
    CSFButton* button = CreateSFButton(sink);
    RECT r;
    r.left = parentWidth - 48;
    r.top = 15;
    r.right = r.left + 24;
    r.bottom = r.top + 24;
    ImageButtonStyle skin = CloseButtonSkin();
    button->Create(u"", WS_VISIBLE, r, window, id);
    button->SetSkin(&skin);
    button->SetToolTipText(GetLangText(u"Close"));
    return button;
}

CSFButton* CreateIconButton(ImageButtonStyle* skin, unsigned int id, void* window, ISFButtonEvent* sink)
{
    CSFButton* button = CreateSFButton(sink);
    button->SetSkin(skin);
    button->Create(u"", kStyleVisibleTabStop, RectXYWH(0, 0, 30, 30), window, id);
    button->SetTextStyle(14, 0);
    return button;
}

CSFButton* CreateStyledButton(const char16_t* text, unsigned int id, void* window, ISFButtonEvent* sink, int kind,
                              bool visible)
{
    CSFButton* button = CreateSFButton(sink);
    ImageButtonStyle skin;
    COLORREF colour;
    if (kind == 1) {
        skin = StemButtonSkin(u"secondary_button_");
        colour = kTextGrey33;
    } else if (kind == 2) {
        skin = StemButtonSkin(u"danger_button_");
        colour = kTextSoftRed;
    } else if (kind == 4) {
        skin = ButtonSkin(u"button_h.png", u"button_h.png", u"button_p.png", u"button_d.png");
        colour = kTextWhite;
    } else {
        skin = StemButtonSkin(u"primary_button_");
        colour = kTextWhite;
    }
    button->SetTextColor(colour);
    button->SetSkin(&skin);
    button->Create(text, visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 78, 34), window, id);
    button->SetTextStyle(14, 0);
    return button;
}

namespace {
// The sprite and its normal, hover, open below, open above and disabled
// rectangles and two more; an empty text leaves its part unset.
ImageComboBoxStyle ComboSkin(const char16_t* const (&parts)[8])
{
    static SFWString ImageComboBoxStyle::*const kParts[8] = {
        &ImageComboBoxStyle::comboImage,         &ImageComboBoxStyle::comboNormalRect,
        &ImageComboBoxStyle::comboHoverRect,     &ImageComboBoxStyle::comboOpenBelowRect,
        &ImageComboBoxStyle::comboOpenAboveRect, &ImageComboBoxStyle::comboDisabledRect,
        &ImageComboBoxStyle::comboRect6,         &ImageComboBoxStyle::comboRect7};
    ImageComboBoxStyle skin;
    for (int i = 0; i < 8; ++i)
        skin.*kParts[i] = parts[i];
    return skin;
}
} // namespace

CSFComboBox* CreateComboBox(unsigned int id, const QStringList& items, void* window, ISFComboBoxEvent* sink,
                            int selection, const char* sheetRules, bool visible)
{
    CSFComboBox* box = CreateSFComboBox(sink);
    if (sheetRules)
        SFAddComboSheetRules(box, sheetRules);
    ImageComboBoxStyle skin = ComboSkin(
        {u"ComboBox_small.png", u"0,0,88,21", u"0,0,88,21", u"0,66,88,22", u"0,44,88,22", u"0,22,88,22", u"", u""});
    box->SetSkin(&skin);
    box->Create(visible ? kStyleChildVisibleTabStop : kStyleChild | kStyleTabStop, RectXYWH(0, 0, 88, 26), window, id);
    for (const QString& item : items)
        box->AddString(reinterpret_cast<const char16_t*>(item.utf16()));
    box->SetCurSel(selection);
    return box;
}

CSFComboBox* CreateDialogComboBox(unsigned int id, const RECT& rect, void* window, ISFComboBoxEvent* sink,
                                  std::initializer_list<const char16_t*> keys)
{
    CSFComboBox* box = CreateSFComboBox(sink);
    ImageComboBoxStyle skin = ComboSkin({u"ComboBox.png", u"0,0,150,27", u"0,0,150,27", u"0,84,150,28", u"0,28,150,28",
                                         u"0,28,150,27", u"0,0,150,27", u"0,28,150,27"});
    box->SetSkin(&skin);
    box->Create(kStyleChildVisibleTabStop, rect, window, id);
    for (const char16_t* key : keys)
        box->AddString(GetLangText(key));
    box->SetCurSel(0);
    return box;
}

CSFEditCtrl* CreateEditCtrl(const char16_t* hint, unsigned int id, void* window, ISFEditCtrlEvent* sink, bool visible)
{
    CSFEditCtrl* edit = CreateSFEditCtrl(sink, 1);
    edit->Create(visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 300, 26), window, id, false, 0);
    edit->SetBgTip(hint);
    return edit;
}

CSFIPAddressCtrl* CreateIPAddressCtrl(void* window, ISFIPAddressCtrlEvent* sink, bool enabled)
{
    CSFIPAddressCtrl* ip = CreateSFIPAddressCtrl(sink);
    if (!enabled)
        ip->EnableWindow(0);
    ip->Create(WS_VISIBLE, RectXYWH(0, 0, 200, 25), window, 0, false);
    if (enabled)
        ip->EnableWindow(1);
    return ip;
}

CSFProgressCtrl* CreateProgressCtrl(void* window)
{
    CSFProgressCtrl* progress = CreateSFProgressCtrl(nullptr);
    ImageProgressCtrlStyle skin;
    skin.progressChunkImage = u"progress_active.png";
    skin.progressBackImage = u"progress_bg.png";
    progress->SetSkin(&skin);
    progress->Create(WS_VISIBLE, RectXYWH(0, 0, 480, 6), window, 0, u"");
    progress->SetPos(0);
    progress->ModifyStyleEx(kStyleExStaticEdge, 0, kStyleFrameChanged);
    return progress;
}

CSFRadioBox* CreateCheckBox(const char16_t* text, unsigned int id, void* window, ISFRadioBoxEvent* sink, bool square,
                            bool visible)
{
    CSFRadioBox* box = CreateSFRadioBox(sink);
    ImageRadioBox skin;
    if (square)
        FillRadio(skin, u"Select_Check.png", u"Select_unCheck.png", u"Select_UnableCheck.png", u"Select_Unable.png");
    else
        FillRadio(skin, u"radio_check.png", u"radio_uncheck.png", u"radio_check_disable.png",
                  u"radio_uncheck_disable.png");
    box->SetSkin(&skin);
    box->Create(text, visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 150, 26), window, id);
    return box;
}

CSFRadioBox* CreateTabRadioBox(const char16_t* text, unsigned int id, void* window, ISFRadioBoxEvent* sink, int kind,
                               bool visible)
{
    CSFRadioBox* box = CreateSFRadioBox(sink);
    ImageRadioBox skin;
    if (kind == 1) {
        FillRadio(skin, u"tabAll_Check.png", u"tabAll_unCheck.png", u"tabAll_Check.png", u"tabAll_unCheck.png");
        box->SetSkin(&skin);
        box->Create(text, visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 80, 36), window, id);
        box->SetTextOffset(-150);
    } else {
        FillRadio(skin, u"opearate_sec_eng_click.png", u"opearate_sec_eng_normal.png", u"opearate_sec_eng_click.png",
                  u"opearate_sec_eng_normal.png");
        box->SetSkin(&skin);
        box->Create(text, visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 80, 36), window, id);
        box->SetTextColorEx(kTextWhite, kTextGrey33);
        box->SetBkColor(0xFFFFFF, 0xFFFFFF);
    }
    return box;
}

CSFScrollArea* CreateWhiteBackground(void* window, bool visible)
{
    CSFScrollArea* area = CreateSFScrollArea(nullptr, window);
    area->Create(visible ? kStyleChildVisible : kStyleChild, RectXYWH(0, 0, 680, 600), 680, 600, window, 0);
    ScrollAreaStyle skin;
    skin.backgroundImage = u"/bgColorWhite.png";
    area->SetSkin(&skin);
    return area;
}

CSFStatic* CreateStaticLabel(const char16_t* text, void* window, unsigned int alignment, bool visible)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    SFPresetStaticTextSize(label, 14);
    label->Create(text, visible ? kStyleVisibleTabStop : kStyleTabStop, RectXYWH(0, 0, 120, 26), window, kNoId);
    label->SetTextAlignFlag(alignment);
    label->SetTextSize(14);
    return label;
}

CSFStatic* CreateSectionLabel(const char16_t* text, void* window)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    SFPresetStaticTextSize(label, 14);
    label->Create(text, kStyleVisibleTabStop, RectXYWH(0, 0, 200, 26), window, kNoId);
    label->SetTextAlignFlag(0x24);
    label->SetTextColor(kTextGrey33);
    label->SetTextBold(1);
    label->SetTextSize(14);
    return label;
}

CSFStatic* CreateSelectionCountLabel(void* window)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    std::u16string text = GetLangTextString(u"You have select %1 device(s).");
    size_t pos = text.find(u"%1");
    if (pos != std::u16string::npos)
        text.replace(pos, 2, u"0");
    SFPresetStaticTextSize(label, 14);
    label->Create(text.c_str(), kStyleVisibleTabStop, RectXYWH(0, 0, 250, 20), window, kNoId);
    label->SetTextAlignFlag(0x24);
    label->SetTextSize(14);
    label->SetTextColor(kTextGrey33);
    label->SetTextBold(1);
    return label;
}

CSFPictureCtrl* CreateBorderPicture(void* window)
{
    CSFPictureCtrl* picture = CreateSFPictureCtrl(nullptr);
    picture->SetImage(u"border.png", false);
    picture->Create(u"", kStyleChildVisible, RectXYWH(0, 0, 1, 34), window, kNoId);
    return picture;
}

void GetCheckBoxImages(ImageRadioBox* style)
{
    if (style)
        FillRadio(*style, u"Select_Check.png", u"Select_unCheck.png", u"Select_UnableCheck.png",
                  u"Select_UnableUnCheck.png");
}

ListCtrlStyle PageListSkin(int headerHeight, int rowHeight)
{
    ListCtrlStyle style;
    style.skinImage = u"ListCtrlnew.png";
    style.evenRowColor = u"f6f7fa";
    style.oddRowColor = u"FcFcFc";
    style.extraColor1 = u"FCE2C6";
    style.extraColor2 = u"FAB400";
    style.itemTextColor = u"000000";
    style.extraValue1 = 13;
    style.extraValue2 = 13;
    style.headerHeight = headerHeight;
    style.rowHeight = rowHeight;
    return style;
}

ListCtrlStyle DeviceListSkin(int headerHeight, int rowHeight)
{
    ListCtrlStyle style = PageListSkin(headerHeight, rowHeight);
    style.evenRowColor = u"ffffff";
    style.oddRowColor = u"FbFbFb";
    style.itemTextColor = u"797979";
    return style;
}

ImageRadioBox& RowCheckImages()
{
    static ImageRadioBox images = [] {
        ImageRadioBox made;
        GetCheckBoxImages(&made);
        return made;
    }();
    return images;
}

void FillImageButtonStyle(ImageButtonStyle* style, const char16_t* disabledImage, const char16_t* normalImage,
                          const char16_t* hoverImage)
{
    if (!style)
        return;
    std::u16string disabled = disabledImage ? disabledImage : u"";
    std::u16string normal = normalImage ? normalImage : u"";
    std::u16string hover = hoverImage && *hoverImage ? hoverImage : normal;
    style->normalImage = normal;
    style->hoverImage = hover;
    style->pressedImage = normal;
    style->disabledImage = disabled;
    style->extraImage1 = hover;
    style->extraImage2 = disabled;
    style->extraImage3 = disabled;
    style->extraImage4 = disabled;
}

ImageButtonStyle ResultButtonSkin(bool ok)
{
    return ok ? ButtonSkin(u"ok.png", u"ok_hover.png", u"ok_press.png", u"ok.png")
              : ButtonSkin(u"error.png", u"erro_hover.png", u"erro_press.png", u"error.png");
}

ImageButtonStyle CloseButtonSkin()
{
    return ButtonSkin(u"close-normal.png", u"close-hover.png", u"close-pressed.png", u"close-disabled.png");
}
