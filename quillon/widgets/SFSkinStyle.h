#pragma once
// Skin records that pages fill and hand to a widget's SetSkin. Texts are image
// names relative to the resource folder, rectangle texts "x,y,w,h", draw modes
// ("stretch"/"tile"), colour texts "RRGGBB" and size texts "w,h". The widget
// copies what it needs during SetSkin; the record stays the caller's.
#include <cstdint>

#include "widgets/SFWidgetTypes.h"

// Dialog and main-window frame: 55 texts, a flag, 15 more texts.
struct DialogStyle {
    SFWString frameImage;
    SFWString backgroundImage;
    SFWString backgroundMode;
    SFWString backgroundColor;
    SFWString frameTopLeft;
    SFWString frameTopLeftMode;
    SFWString frameTop;
    SFWString frameTopMode;
    SFWString frameTopRight;
    SFWString frameTopRightMode;
    SFWString frameLeftTop;
    SFWString frameLeftTopMode;
    SFWString frameLeft;
    SFWString frameLeftMode;
    SFWString frameLeftBottom;
    SFWString frameLeftBottomMode;
    SFWString frameBottomLeft;
    SFWString frameBottomLeftMode;
    SFWString frameBottom;
    SFWString frameBottomMode;
    SFWString frameBottomRight;
    SFWString frameBottomRightMode;
    SFWString frameRightBottom;
    SFWString frameRightBottomMode;
    SFWString frameRight;
    SFWString frameRightMode;
    SFWString frameRightTop;
    SFWString frameRightTopMode;
    SFWString extraButtonNormal;
    SFWString extraButtonHover;
    SFWString extraButtonPressed;
    SFWString minimizeButtonNormal;
    SFWString minimizeButtonHover;
    SFWString minimizeButtonPressed;
    SFWString maximizeButtonNormal;
    SFWString maximizeButtonHover;
    SFWString maximizeButtonPressed;
    SFWString closeButtonNormal;
    SFWString closeButtonHover;
    SFWString closeButtonPressed;
    SFWString spareText1;
    SFWString extraButtonRect;
    SFWString minimizeButtonRect;
    SFWString maximizeButtonRect;
    SFWString closeButtonRect;
    SFWString titleFontFace;
    SFWString titleFontSize;
    SFWString titleFontWeight;
    SFWString titleColor;
    SFWString titleColor2;
    SFWString spareText2;
    SFWString spareText3;
    SFWString spareText4;
    SFWString titleAlign;
    SFWString titleRect;
    bool dialogFrame = false;
    SFWString spareRect;
    SFWString cornerRadii;
    SFWString windowSize;
    SFWString closeButtonNormalImage;
    SFWString closeButtonHoverImage;
    SFWString closeButtonPressedImage;
    SFWString minimizeButtonNormalImage;
    SFWString minimizeButtonHoverImage;
    SFWString minimizeButtonPressedImage;
    SFWString maximizeButtonNormalImage;
    SFWString maximizeButtonHoverImage;
    SFWString maximizeButtonPressedImage;
    SFWString extraButtonNormalImage;
    SFWString extraButtonHoverImage;
    SFWString extraButtonPressedImage;
};

// Push button state images (hover also serves the released look).
struct ImageButtonStyle {
    SFWString normalImage;
    SFWString hoverImage;
    SFWString pressedImage;
    SFWString disabledImage;
    SFWString extraImage1;
    SFWString extraImage2;
    SFWString extraImage3;
    SFWString extraImage4;
};

// A push button's four pictures; the extra ones stay empty.
ImageButtonStyle ButtonSkin(SFWString normal, SFWString hover, SFWString pressed, SFWString disabled);
// One picture in every state: an icon that does not change.
ImageButtonStyle ButtonSkin(const SFWString& picture);
// The pictures most buttons have: stem + "normal.png", "hover.png", "press.png", "disable.png".
ImageButtonStyle StemButtonSkin(const SFWString& stem);

// Check box images by check state and mouse state.
struct ImageCheckBox {
    SFWString checkedNormalImage;
    SFWString checkedHoverImage;
    SFWString checkedPressedImage;
    SFWString uncheckedNormalImage;
    SFWString uncheckedHoverImage;
    SFWString uncheckedPressedImage;
    SFWString checkedDisabledImage;
    SFWString uncheckedDisabledImage;
};

// Radio box images, same layout as ImageCheckBox.
struct ImageRadioBox {
    SFWString checkedNormalImage;
    SFWString checkedHoverImage;
    SFWString checkedPressedImage;
    SFWString uncheckedNormalImage;
    SFWString uncheckedHoverImage;
    SFWString uncheckedPressedImage;
    SFWString checkedDisabledImage;
    SFWString uncheckedDisabledImage;
};

// Combo box sprite and the rectangles of its looks.
struct ImageComboBoxStyle {
    SFWString comboImage;
    SFWString comboNormalRect;
    SFWString comboHoverRect;
    SFWString comboOpenBelowRect;
    SFWString comboOpenAboveRect;
    SFWString comboDisabledRect;
    SFWString comboRect6;
    SFWString comboRect7;
    SFWString comboDrawMode1;
    SFWString comboDrawMode2;
    SFWString comboDrawMode3;
    SFWString comboDrawMode4;
    SFWString comboDrawMode5;
    SFWString comboDrawMode6;
    SFWString comboDrawMode7;
};

// Tree control: six integers then nine texts.
struct UITreeCtrlStyle {
    int32_t treeHeadValue1 = 0;
    int32_t treeHeadValue2 = 0;
    int32_t treeHeadValue3 = 0;
    int32_t treeHeadValue4 = 0;
    int32_t treeHeadValue5 = 0;
    int32_t treeHeadValue6 = 0;
    SFWString treeScrollBarImage;
    SFWString treeCheckBoxImage;
    SFWString treeStateImage;
    SFWString treeColor1;
    SFWString treeColor2;
    SFWString treeTextColor;
    SFWString treeHilightColor;
    SFWString treeOnIcon;
    SFWString treeOffIcon;
};

// List control: image, twenty slices and modes, colours and sizes.
struct ListCtrlStyle {
    SFWString skinImage;
    SFWString sliceRect[20];
    SFWString sliceMode[20];
    SFWString evenRowColor;
    SFWString oddRowColor;
    SFWString extraColor1;
    SFWString extraColor2;
    SFWString itemTextColor;
    SFWString successTextColor;
    SFWString failTextColor;
    int32_t extraValue1 = 0;
    int32_t extraValue2 = 0;
    int32_t headerHeight = 0;
    int32_t rowHeight = 0;
};

// Spin box pictures.
struct ImageNumSpinerStyle {
    SFWString spinBodyImage;
    SFWString spinDownImage;
    SFWString spinText3;
    SFWString spinDownPressedImage;
    SFWString spinDownDisabledImage;
    SFWString spinText6;
    SFWString spinText7;
    SFWString spinText8;
    SFWString spinUpImage;
    SFWString spinText10;
    SFWString spinUpPressedImage;
    SFWString spinUpDisabledImage;
};

// Date-time edit pictures.
struct ImageDateTimeStyle {
    SFWString dateText1;
    SFWString dateBodyImage;
    SFWString dateDownImage;
    SFWString dateText4;
    SFWString dateDownPressedImage;
    SFWString dateDownDisabledImage;
    SFWString dateUpImage;
    SFWString dateText8;
    SFWString dateUpPressedImage;
    SFWString dateUpDisabledImage;
    SFWString dateText11;
    SFWString dateText12;
    SFWString dateText13;
};

// Progress bar chunk and background (or a look keyword).
struct ImageProgressCtrlStyle {
    SFWString progressChunkImage;
    SFWString progressBackImage;
    SFWString progressText3;
    SFWString progressText4;
};

// Slider sprite and the rectangles of its six pictures.
struct ImageSliderStyle {
    SFWString sliderImage;
    SFWString sliderGrooveDoneRect;
    SFWString sliderGrooveRestRect;
    SFWString sliderHandleRect;
    SFWString sliderHandleHoverRect;
    SFWString sliderHandlePressedRect;
    SFWString sliderHandleDisabledRect;
    SFWString sliderText8;
    SFWString sliderText9;
    SFWString sliderText10;
    SFWString sliderText11;
    SFWString sliderText12;
    SFWString sliderText13;
};

// Image panel: texts, colours and cell metrics.
struct UIImagePanelStyle {
    SFWString extraText1;
    SFWString extraText2;
    SFWString extraText3;
    SFWString extraText4;
    SFWString extraText5;
    SFWString extraText6;
    SFWString extraText7;
    SFWString extraText8;
    SFWString infoText1;
    SFWString infoText2;
    SFWString infoText3;
    SFWString infoText4;
    SFWString backColor;
    SFWString extraText9;
    SFWString extraText10;
    SFWString textColor;
    int32_t itemHeight = 0;
    int32_t itemWidth = 0;
    int32_t marginWidth = 0;
    int32_t marginHeight = 0;
    int32_t itemGap = 0;
};

// Video window: pane background, pane button images, colours and numbers.
struct ImageVideoWindowStyle {
    SFWString backgroundImage;
    SFWString closeNormalImage;
    SFWString closeHoverImage;
    SFWString closePressedImage;
    SFWString snapNormalImage;
    SFWString snapHoverImage;
    SFWString snapPressedImage;
    SFWString propertyNormalImage;
    SFWString propertyPressedImage;
    SFWString propertyHoverImage;
    SFWString recordCheckedImage;
    SFWString recordImage;
    SFWString buttonSize;
    SFWString color1;
    SFWString color2;
    SFWString color3;
    SFWString color4;
    SFWString color5;
    SFWString color6;
    SFWString number1;
    SFWString number2;
    int32_t value1;  // left unset by the constructor, as pages always set it
    int32_t value2;
    SFWString loadingText;
    SFWString replayText;
};

// Scroll area: background image name.
struct ScrollAreaStyle {
    SFWString backgroundImage;
};

// Horizontal scene pictures (file names used as given).
struct ImageHorizontalStyle {
    SFWString cameraImage;
    SFWString handleImage;
    SFWString handleDragImage;
};

// Simulation scene pictures.
struct ImageSimulationlStyle {
    SFWString firstImage;
    SFWString secondImage;
};

// Vertical scene pictures; no widget reads them.
struct ImageVericalStyle {
    SFWString backgroundImage;
    SFWString objectImage;
};

// Month calendar look; no widget reads it.
struct ImageMonthCalStyle {
    SFWString backgroundImage;
    SFWString headerColor;
    SFWString textColor;
};

// Play progress panel skins are defined with the panel.
struct PlayProgressLayoutStyle;
struct ImagePlayProgressStyle;
