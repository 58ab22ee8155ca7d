#pragma once
// The standard controls of every page and dialog: fixed sizes, images and
// colours, created in the caller's window. The caller owns the result.
#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFIPAddressCtrl.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFProgressCtrl.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFScrollArea.h"
#include "widgets/SFStatic.h"

#include <QStringList>

#include <initializer_list>

CSFButton* CreateCloseButton(unsigned int id, void* window, ISFButtonEvent* sink, int parentWidth);
CSFButton* CreateIconButton(ImageButtonStyle* skin, unsigned int id, void* window, ISFButtonEvent* sink);
// Controls made hidden (visible false) are not shown at their first place:
// they wait, unstyled and undrawn, for the caller to move and show them.
// kind 1 secondary, 2 danger, 4 the plain skin of option dialogs, any other primary.
CSFButton* CreateStyledButton(const char16_t* text, unsigned int id, void* window, ISFButtonEvent* sink, int kind,
                              bool visible = true);
// sheetRules: style rules after the box's own (nullptr: none).
CSFComboBox* CreateComboBox(unsigned int id, const QStringList& items, void* window, ISFComboBoxEvent* sink,
                            int selection, const char* sheetRules = nullptr, bool visible = true);
// The 150-wide choice of a dialog: the translations of the keys, the first selected.
CSFComboBox* CreateDialogComboBox(unsigned int id, const RECT& rect, void* window, ISFComboBoxEvent* sink,
                                  std::initializer_list<const char16_t*> keys);
CSFEditCtrl* CreateEditCtrl(const char16_t* hint, unsigned int id, void* window, ISFEditCtrlEvent* sink,
                            bool visible = true);
// One made disabled is disabled before it is made, and styled once.
CSFIPAddressCtrl* CreateIPAddressCtrl(void* window, ISFIPAddressCtrlEvent* sink, bool enabled = true);
CSFProgressCtrl* CreateProgressCtrl(void* window);
CSFRadioBox* CreateCheckBox(const char16_t* text, unsigned int id, void* window, ISFRadioBoxEvent* sink, bool square,
                            bool visible = true);
CSFRadioBox* CreateTabRadioBox(const char16_t* text, unsigned int id, void* window, ISFRadioBoxEvent* sink, int kind,
                               bool visible = true);
CSFScrollArea* CreateWhiteBackground(void* window, bool visible = true);
CSFStatic* CreateStaticLabel(const char16_t* text, void* window, unsigned int alignment, bool visible = true);
CSFStatic* CreateSectionLabel(const char16_t* text, void* window);
CSFStatic* CreateSelectionCountLabel(void* window);
CSFPictureCtrl* CreateBorderPicture(void* window);

// The eight images of a list's check boxes.
void GetCheckBoxImages(ImageRadioBox* style);
// A check box's or radio's pictures (ImageRadioBox or ImageCheckBox): checked
// and unchecked alike when normal, hovered and pressed, and one each when disabled.
template <class Skin>
Skin TwoStateSkin(const char16_t* checked, const char16_t* unchecked, const char16_t* checkedDisabled,
                  const char16_t* uncheckedDisabled)
{
    Skin s;
    s.checkedNormalImage = s.checkedHoverImage = s.checkedPressedImage = checked;
    s.uncheckedNormalImage = s.uncheckedHoverImage = s.uncheckedPressedImage = unchecked;
    s.checkedDisabledImage = checkedDisabled;
    s.uncheckedDisabledImage = uncheckedDisabled;
    return s;
}

// The report list of the pages and dialogs: striped f6f7fa and FcFcFc rows of
// black text, the orange marks.
ListCtrlStyle PageListSkin(int headerHeight, int rowHeight);
// The lists of found devices: white and FbFbFb rows of grey text, else as PageListSkin.
ListCtrlStyle DeviceListSkin(int headerHeight, int rowHeight);
// The same pictures, made once: every row of a list is given them, and the list only reads them.
ImageRadioBox& RowCheckImages();
// Normal, hover, normal, disabled, hover, disabled, disabled, disabled; an empty
// hover image is replaced by the normal one.
void FillImageButtonStyle(ImageButtonStyle* style, const char16_t* disabledImage, const char16_t* normalImage,
                          const char16_t* hoverImage);

// The 16 x 16 result button of a per-device result: "ok" or "error" pictures.
ImageButtonStyle ResultButtonSkin(bool ok);
// The close button at a dialog's top right.
ImageButtonStyle CloseButtonSkin();
