// The facade's own bodies: fixed defaults, sinks held but never owned.
#include <gtest/gtest.h>

#include "widgets/SFWidgetFacade.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Serves only to carry a UI window pointer for a dialog; no test here runs a dialog that would
// call OnInitDialog.
struct DialogSink : ISFDialogEvent {
    int OnInitDialog(int) override { return 1; }
};

// The objects are built directly and not through a factory, so each value comes from the facade's
// own body. Callers may already rely on these answers, even the odd ones.
TEST(Facade, DefaultsOfTheFacadeBodies)
{
    CSFButton button;
    EXPECT_EQ(1, button.CreateEx(u"x", 0, RECT{0, 0, 1, 1}, nullptr, 1));
    EXPECT_EQ(1, button.GetCheck());
    EXPECT_TRUE(button.IsEnabled());
    // A null buffer with a zero count must be accepted and answered with 0.
    EXPECT_EQ(0, button.GetWindowTextW(nullptr, 0));

    CSFComboBox combo(nullptr);
    EXPECT_EQ(-1, combo.GetCurSel());
    CSFListCtrl list(nullptr);
    // The defaults don't follow one rule: the index lookups answer -1 for "none", yet IsSelected
    // answers 1 on a list that was given no rows.
    EXPECT_EQ(1, list.IsSelected(0));
    EXPECT_EQ(-1, list.GetRowByText(0, u"a"));
    CSFTreeCtrl tree(nullptr);
    EXPECT_EQ(1, tree.DeleteCheckedItems());
    CSFEditCtrl edit(nullptr);
    EXPECT_EQ(1, edit.CreateEx(0, RECT{}, nullptr, 0, nullptr, false, 0));
    CSFVideoWindow video(nullptr);
    EXPECT_EQ(-1, video.GetCurrentSubWinIndex());
    EXPECT_EQ(-1, video.GetSubWinID(0));
    EXPECT_EQ(-1, video.GetSubWinIndexFromID(0));
    CSFHorizontalScene scene;
    EXPECT_EQ(1, scene.Create(u"", 0, RECT{}, nullptr, 0));
    EXPECT_EQ(1, scene.SetSkin(nullptr));
    CSFDialog dialog;
    // Has to return at once with -1; nothing in this test would close a modal loop.
    EXPECT_EQ(-1, dialog.DoModalDlg());
    EXPECT_EQ(nullptr, dialog.GetThisMessageIDs());
}

TEST(Facade, UIWindowComesFromTheSink)
{
    DialogSink sink;
    // The dialog is built before the sink gets its window, so GetUIWnd has to ask the sink at the
    // time of the call. A pointer copied in the constructor would miss the later SetUIWnd.
    CSFDialog withSink(&sink);
    CSFDialog withoutSink(nullptr);
    // The address of an int will do, because the pointer is only passed through and compared.
    int widget = 0;
    sink.SetUIWnd(&widget);
    EXPECT_EQ(&widget, withSink.GetUIWnd());
    // With no sink to ask, the answer is nullptr, so the sink pointer has to be tested before it
    // is used.
    EXPECT_EQ(nullptr, withoutSink.GetUIWnd());

    CSFView view(nullptr);
    EXPECT_EQ(nullptr, view.GetUIWnd());
}

TEST(Facade, PictureFacadeKeepsItsOwnFlags)
{
    CSFPictureCtrl picture(nullptr);
    EXPECT_FALSE(picture.isHaveImg());
    // The values set here aren't read back; the calls only have to work on a bare facade and leave
    // the image path empty.
    picture.SetDrawEnable(5);
    picture.SetWheelEnable(0);
    EXPECT_TRUE(picture.getImgPath().isEmpty());
    CSFPictureCtrl copy(picture);
    EXPECT_FALSE(copy.isHaveImg());
}

// Callers of these four factories must be ready for a null result.
TEST(Facade, KindsWithoutImplementationHaveNullFactories)
{
    EXPECT_EQ(nullptr, CreateSFTabCtrl(nullptr));
    EXPECT_EQ(nullptr, CreateSFControlBar(nullptr));
    EXPECT_EQ(nullptr, CreateSFMonthCalCtrl(nullptr));
    EXPECT_EQ(nullptr, CreateSFWndTabBar(nullptr));
}

TEST(Facade, SystemTimeHasTheWindowsLayout)
{
    // The weekday stands between month and day, so 17 is the fourth value. Eight 16-bit fields
    // give the 16 bytes checked below.
    _SF_SYSTEMTIME t{2024, 5, 0, 17, 8, 30, 15, 0};
    EXPECT_EQ(16u, sizeof(t));
    EXPECT_EQ(17, t.wDay);
}

// The facades are part of the exported interface: their operations keep their
// table slots, new ones come behind the last exported one. A pointer to a
// virtual member holds one plus its byte offset in the table (the Linux C++
// ABI); the destructor takes two entries, so the first operation after it is
// at 2.
template <class Member>
long SlotOf(Member member)
{
    // The copy below reads exactly two words from the member pointer, so any other size has to
    // stop the build.
    static_assert(sizeof(Member) == 2 * sizeof(std::uintptr_t), "pointer to member layout");
    std::uintptr_t words[2];
    std::memcpy(words, &member, sizeof words);
    // A non-virtual member is held as its plain code address, whose lowest bit is clear. The -1
    // fits no expected slot and also fails the EXPECT_LT checks, so an operation that stops being
    // virtual is noticed.
    if ((words[0] & 1u) == 0)
        return -1; // not virtual
    // With 8-byte pointers, slot 2 is stored as 17, and (17 - 1) / 8 gives 2 again.
    return static_cast<long>((words[0] - 1) / sizeof(void*));
}

// An overloaded name has no single address; the cast picks the overload, and a changed parameter
// list no longer compiles.
#define OVERLOAD_SLOT(Class, Signature, name) SlotOf(static_cast<Signature>(&Class::name))

// Checks the run of six window calls. With Create at 2 they fill slots 2 to 7, which is why the
// classes below continue at 8.
template <class Facade>
void ExpectWindowCallsAfterCreate(long create)
{
    using F = Facade;
    EXPECT_EQ(create, SlotOf(&F::Create));
    EXPECT_EQ(create + 1, SlotOf(&F::SetCursor));
    EXPECT_EQ(create + 2, SlotOf(&F::SetSkin));
    EXPECT_EQ(create + 3, SlotOf(&F::ShowWindow));
    EXPECT_EQ(create + 4, OVERLOAD_SLOT(F, void(F::*)(RECT*), MoveWindow));
    EXPECT_EQ(create + 5, OVERLOAD_SLOT(F, void(F::*)(int, int, int, int), MoveWindow));
}

// Only some operations are pinned, but that is enough to notice an insertion: a new virtual in the
// middle moves every later slot up by one. Each block has its own braces so that its trace ends
// with it.
TEST(Facade, OperationsKeepTheirExportedSlots)
{
    {
        SCOPED_TRACE("static text");
        ExpectWindowCallsAfterCreate<CSFStatic>(2);
        const std::pair<long, long> expected[] = {
            {8, SlotOf(&CSFStatic::GetStaticText)},  {9, SlotOf(&CSFStatic::SetStaticText)},
            {16, SlotOf(&CSFStatic::SetTextSize)},   {17, SlotOf(&CSFStatic::GetStaticCtrolPos)},
            {18, SlotOf(&CSFStatic::SetTextOffset)}, {25, SlotOf(&CSFStatic::GetGeometry)},
            {26, SlotOf(&CSFStatic::EnableWindow)},  {29, SlotOf(&CSFStatic::SetScrollTopFlag)},
            {30, SlotOf(&CSFStatic::GetTextWidth)},
        };
        for (const auto& s : expected)
            EXPECT_EQ(s.first, s.second);
    }
    {
        SCOPED_TRACE("picture label");
        ExpectWindowCallsAfterCreate<CSFPictureCtrl>(2);
        EXPECT_EQ(8, SlotOf(&CSFPictureCtrl::SetImage));
        EXPECT_EQ(15, SlotOf(&CSFPictureCtrl::GetHWnd));
        EXPECT_EQ(16, SlotOf(&CSFPictureCtrl::SetWindowTextW));
        EXPECT_EQ(38, SlotOf(&CSFPictureCtrl::SetMinWidth));
    }
    {
        SCOPED_TRACE("group box");
        ExpectWindowCallsAfterCreate<CSFGroupBox>(2);
        EXPECT_EQ(8, SlotOf(&CSFGroupBox::SetWindowTextW));
        EXPECT_EQ(10, SlotOf(&CSFGroupBox::EnableWindow));
    }
    {
        SCOPED_TRACE("list box");
        ExpectWindowCallsAfterCreate<CSFListBox>(2);
        EXPECT_EQ(8, SlotOf(&CSFListBox::GetCount));
        EXPECT_EQ(13, SlotOf(&CSFListBox::DeleteString));
    }
    {
        SCOPED_TRACE("IP address");
        ExpectWindowCallsAfterCreate<CSFIPAddressCtrl>(2);
        EXPECT_EQ(8, OVERLOAD_SLOT(CSFIPAddressCtrl, void(CSFIPAddressCtrl::*)(DWORD), SetAddress));
        EXPECT_EQ(14, SlotOf(&CSFIPAddressCtrl::EnableWindow));
    }
    {
        SCOPED_TRACE("picture ex");
        ExpectWindowCallsAfterCreate<CSFPictureEx>(2);
        EXPECT_EQ(8, SlotOf(&CSFPictureEx::Draw));
        EXPECT_EQ(10, SlotOf(&CSFPictureEx::SetAnimation));
    }
    {
        SCOPED_TRACE("tab control");
        ExpectWindowCallsAfterCreate<CSFTabCtrl>(2);
        EXPECT_EQ(8, SlotOf(&CSFTabCtrl::GetCurSel));
        EXPECT_EQ(15, SlotOf(&CSFTabCtrl::InsertItem));
    }
    {
        SCOPED_TRACE("list control");
        using L = CSFListCtrl;
        ExpectWindowCallsAfterCreate<L>(2);
        EXPECT_EQ(22, OVERLOAD_SLOT(L, int (L::*)(int, int, const char16_t*), SetItemText));
        EXPECT_EQ(23, SlotOf(&L::SetItemTextColor));
        EXPECT_EQ(73, SlotOf(&L::AddOneOperateBtn));
        EXPECT_EQ(74, SlotOf(&L::DeleteOneOperateBtn));
        EXPECT_EQ(103, SlotOf(&L::SetItemEditEx));
        EXPECT_EQ(104, SlotOf(&L::GetRowByText));
        // Overloads added later must not sit beside the older one at 22. Only "behind 104" is
        // required, so the order among the new operations stays free.
        EXPECT_LT(104, OVERLOAD_SLOT(L, int (L::*)(int, int, const QString&), SetItemText));
        EXPECT_LT(104, SlotOf(&L::AddPaintedOperateBtn));
        EXPECT_LT(104, SlotOf(&L::SetItemEditBgTip));
    }
    {
        SCOPED_TRACE("box layouts");
        EXPECT_EQ(2, SlotOf(&CSFVBoxLayout::Create));
        EXPECT_EQ(6, SlotOf(&CSFVBoxLayout::AddStretch));
        EXPECT_EQ(7, SlotOf(&CSFVBoxLayout::AddStrut));
        EXPECT_EQ(8, SlotOf(&CSFVBoxLayout::AddGridLayout));
        EXPECT_EQ(20, SlotOf(&CSFVBoxLayout::AddIPAddrCtrl));
        // CSFVBoxLayout has AddStrut at 7, where this class already has AddGridLayout, so the
        // later numbers are one lower here: 19 instead of 20 for AddIPAddrCtrl.
        EXPECT_EQ(6, SlotOf(&CSFHBoxLayout::AddStretch));
        EXPECT_EQ(7, SlotOf(&CSFHBoxLayout::AddGridLayout));
        EXPECT_EQ(19, SlotOf(&CSFHBoxLayout::AddIPAddrCtrl));
    }
    {
        SCOPED_TRACE("tree");
        using T = CSFTreeCtrl;
        ExpectWindowCallsAfterCreate<T>(2);
        EXPECT_EQ(28, OVERLOAD_SLOT(T, void* (T::*)(const char16_t*, void*, void*), InsertItem));
        EXPECT_EQ(29, SlotOf(&T::GetItemState));
        EXPECT_EQ(30, SlotOf(&T::SetCheck));
        EXPECT_EQ(31, SlotOf(&T::GetCheck));
        EXPECT_EQ(64, SlotOf(&T::ChangeHeadModel));
        EXPECT_LT(64, OVERLOAD_SLOT(T, void* (T::*)(const QString&, void*, void*), InsertItem));
        EXPECT_LT(64, SlotOf(&T::BeginBatch));
        EXPECT_LT(64, SlotOf(&T::EndBatch));
    }
}

} // namespace
