#pragma once
// The style bits that the facade's Create and style calls take, named once for
// every page and dialog. Of the window bits only WS_VISIBLE changes what a Qt
// widget does (the control starts shown); the others are kept as the pages
// have always passed them, so a page's controls stay exactly as they were.
#include "widgets/SFWinTypes.h"

// Single window bits (WS_VISIBLE is in SFWinTypes.h).
constexpr unsigned long kStyleChild = 0x40000000ul;   // a child of its parent window
constexpr unsigned long kStyleBorder = 0x00800000ul;  // a thin border
constexpr unsigned long kStyleTabStop = 0x00010000ul; // reached with the Tab key
// Bits of one kind of control.
constexpr unsigned long kListReportView = 0x1ul; // list control: rows under column headers
constexpr unsigned long kTreeRootLines = 0x4ul;  // tree control: lines to the top-level items

// What pages pass to Create. A plain shown control takes WS_VISIBLE itself.
constexpr unsigned long kStyleHidden = 0ul; // created hidden, shown when it is needed
constexpr unsigned long kStyleChildVisible = kStyleChild | WS_VISIBLE;
constexpr unsigned long kStyleVisibleTabStop = WS_VISIBLE | kStyleTabStop;
constexpr unsigned long kStyleChildVisibleTabStop = kStyleChild | WS_VISIBLE | kStyleTabStop;
constexpr unsigned long kStyleBorderTabStop = kStyleBorder | kStyleTabStop;
constexpr unsigned long kStyleVisibleBorderTabStop = WS_VISIBLE | kStyleBorder | kStyleTabStop;
constexpr unsigned long kStyleVisibleReportList = WS_VISIBLE | kStyleTabStop | kListReportView;
constexpr unsigned long kStyleVisibleRootLinesTree = WS_VISIBLE | kTreeRootLines;

// SetExtendedStyle of a list control: a click selects the whole row.
constexpr unsigned long kListExFullRowSelect = 0x20ul;
// ModifyStyleEx of a progress bar: the sunken edge it drops, and the frame redraw it asks for.
constexpr unsigned long kStyleExStaticEdge = 0x20000ul;
constexpr unsigned int kStyleFrameChanged = 0x20u;

// ModifyDlgStyleEx takes Qt's window flags as numbers.
constexpr unsigned long kDialogStaysOnTop = 0x40000ul; // Qt::WindowStaysOnTopHint
constexpr unsigned long kDialogToolWindow = 0xbul;     // Qt::Tool

static_assert(WS_VISIBLE == 0x10000000u, "visible bit");
static_assert(kStyleChildVisible == 0x50000000ul && kStyleVisibleTabStop == 0x10010000ul &&
                  kStyleChildVisibleTabStop == 0x50010000ul && kStyleBorderTabStop == 0x00810000ul &&
                  kStyleVisibleBorderTabStop == 0x10810000ul && kStyleVisibleReportList == 0x10010001ul &&
                  kStyleVisibleRootLinesTree == 0x10000004ul,
              "the styles pages have always passed");
