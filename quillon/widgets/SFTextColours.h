#pragma once
// The text colours of the pages, dialogs and controls, named once. A value is
// a COLORREF, 0x00BBGGRR: blue in the high byte, red in the low one (the web
// colour is in the comment); ColorFromCOLORREF makes the QColor of one.
#include "widgets/SFWinTypes.h"

// Greys, darkest first; the name gives the level of each channel.
constexpr COLORREF kTextBlack = 0x000000;
constexpr COLORREF kTextGrey33 = 0x333333; // ordinary labels and secondary buttons
constexpr COLORREF kTextGrey44 = 0x444444;
constexpr COLORREF kTextGrey63 = 0x636363;
constexpr COLORREF kTextGrey66 = 0x666666; // messages and long texts
constexpr COLORREF kTextGrey6B = 0x6B6B6B;
constexpr COLORREF kTextGrey79 = 0x797979;
constexpr COLORREF kTextGrey7F = 0x7F7F7F;
constexpr COLORREF kTextGrey80 = 0x808080; // a value that does not apply
constexpr COLORREF kTextGrey96 = 0x969696; // rules and hints
constexpr COLORREF kTextGrey99 = 0x999999;
constexpr COLORREF kTextGreyB9 = 0xB9B9B9;
constexpr COLORREF kTextGreyBC = 0xBCBCBC; // a disabled control
constexpr COLORREF kTextGreyBE = 0xBEBEBE;
constexpr COLORREF kTextGreyFA = 0xFAFAFA;
constexpr COLORREF kTextWhite = 0xFFFFFF;

// Colours.
constexpr COLORREF kTextRed = 0x0000FF;          // #FF0000 input errors, counts to mind
constexpr COLORREF kTextDarkRed = 0x3636B9;      // #B93636 notes
constexpr COLORREF kTextSoftRed = 0x605CE6;      // #E65C60 danger buttons, a result that failed
constexpr COLORREF kTextOrange = 0x1D7BFF;       // #FF7B1D hints
constexpr COLORREF kTextGreen = 0x00FF00;        // #00FF00
constexpr COLORREF kTextSuccessGreen = 0x249B28; // #289B24 a result that succeeded
constexpr COLORREF kTextLinkBlue = 0xFF5D2C;     // #2C5DFF links and link-like buttons
constexpr COLORREF kTextBlue = 0xED6F2F;         // #2F6FED
constexpr COLORREF kTextSkyBlue = 0xEF882D;      // #2D88EF
constexpr COLORREF kTextCheckedBlue = 0xFF8E38;  // #388EFF a checked filter item
constexpr COLORREF kTextTabBlue = 0xB18138;      // #3881B1 the selected address tab
constexpr COLORREF kTextPlaceholder = 0xB2A39A;  // #9AA3B2 a field's hint
constexpr COLORREF kTextDialogTitle = 0x572F01;  // #012F57
