#pragma once
// What the door-phone tab's files share: the number and record helpers of
// its inputs and the stacking, tab order and focus of its parts made late.
#include "widgets/SFEditCtrl.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vdptab {

// Empty text -1, else the decimal value (digits only reach here).
int32_t NumberOrMinusOne(CSFEditCtrl* edit);

// A record's 32-bit number and bounded text at an offset (nothing outside it).
int32_t GetInt(const std::vector<uint8_t>& record, size_t offset);
void PutInt(std::vector<uint8_t>& record, size_t offset, int32_t value);
std::string GetText(const std::vector<uint8_t>& record, size_t offset, size_t width);
void PutText(std::vector<uint8_t>& record, size_t offset, size_t width, const std::string& text);

// A form made late: its focusable widgets (those the window's tab chain got
// after chainEnd) follow `after` in the tab order, as in a build at once.
// Gives the last of them (`after` when there is none).
QWidget* ChainAfter(QWidget* chainEnd, QWidget* window, QWidget* after);

// Address boxes take the focus as they are made: it goes back where it was,
// or away from the area when nothing had it.
void GiveFocusBack(const QPointer<QWidget>& focused, QWidget* area);

// The entries from `madeFrom` on (a form made late) moved to `at`, where a
// build at once has them.
void MoveToPlace(std::vector<CSFEditCtrl*>& list, size_t at, size_t madeFrom);

// The last widget of the window's tab chain that takes the focus.
QWidget* LastFocusable(QWidget* window);

} // namespace vdptab
