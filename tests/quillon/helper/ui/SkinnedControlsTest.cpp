// Each standard control helper makes its control with the fixed size, skin and
// colours, calling the facade in the documented order.
#include "fakes/RecordingWidgets.h"

#include "helper/ui/DialogFrame.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/SkinnedControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Compares the calls that the control helpers make on the facade, line by line, with the sequence
// expected. The recording widgets, and the small list and edit fakes further down, append to the
// global g_calls. The fixture empties it before each of its tests; the plain list test that uses
// it clears it itself. Where a test compares the whole log, an extra, missing or swapped call
// fails just like a wrong value.
class SkinnedControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Calls() const { return g_calls; }
};
using Lines = std::vector<std::string>;
} // namespace

TEST_F(SkinnedControlsTest, CloseButton)
{
    // With 600 passed in, the button spans x 552 to 576 and y 15 to 39. The four numbers are
    // therefore edges, not a size: the button is 24 by 24 and ends 24 short of 600.
    std::unique_ptr<CSFButton> b(CreateCloseButton(2, nullptr, nullptr, 600));
    EXPECT_EQ((Lines{"Button.Create  0x10000000 552,15,576,39 2",
                     "Button.SetSkin close-normal.png close-hover.png close-pressed.png close-disabled.png",
                     "Button.SetToolTipText Close"}),
              Calls());
}

TEST_F(SkinnedControlsTest, StyledButtonKinds)
{
    // Kinds 0 and 3 look the same. Kind 4 is tested apart below, because its picture names do not
    // follow the pattern built in this loop.
    struct { int kind; const char* skin; const char* colour; } cases[] = {
        {0, "primary", "0xFFFFFF"}, {3, "primary", "0xFFFFFF"}, {1, "secondary", "0x333333"}, {2, "danger", "0x605CE6"},
    };
    for (auto& c : cases) {
        // Emptied on each turn, so a kind is compared with its own calls alone.
        g_calls.clear();
        std::unique_ptr<CSFButton> b(CreateStyledButton(u"OK", 1, nullptr, nullptr, c.kind));
        std::string p = std::string(c.skin) + "_button_";
        // Colour and skin are set before Create and the text style after it; the comparison fixes
        // that order for each kind.
        EXPECT_EQ((Lines{std::string("Button.SetTextColor ") + c.colour,
                         "Button.SetSkin " + p + "normal.png " + p + "hover.png " + p + "press.png " + p +
                             "disable.png",
                         "Button.Create OK 0x10010000 0,0,78,34 1", "Button.SetTextStyle 14 0"}),
                  Calls())
            << c.kind;
    }
    g_calls.clear();
    std::unique_ptr<CSFButton> plain(CreateStyledButton(u"OK", 1, nullptr, nullptr, 4));
    // The normal and hover states share button_h.png, so this kind does not change its picture
    // under the mouse.
    EXPECT_EQ((Lines{"Button.SetTextColor 0xFFFFFF", "Button.SetSkin button_h.png button_h.png button_p.png button_d.png",
                     "Button.Create OK 0x10010000 0,0,78,34 1", "Button.SetTextStyle 14 0"}),
              Calls());
}

TEST_F(SkinnedControlsTest, ComboBoxWithEmptyList)
{
    // An empty list adds no strings, yet the selection of 2 is still passed on as given, without a
    // check against the list's length.
    std::unique_ptr<CSFComboBox> box(CreateComboBox(7, QStringList(), nullptr, nullptr, 2));
    EXPECT_EQ((Lines{"Combo.SetSkin ComboBox_small.png 0,66,88,22", "Combo.Create 0x50010000 0,0,88,26 7",
                     "Combo.SetCurSel 2"}),
              Calls());
    g_calls.clear();
    std::unique_ptr<CSFComboBox> box2(CreateComboBox(7, QStringList{"a", "b"}, nullptr, nullptr, 1));
    // The skin and the creation take entries 0 and 1, so the strings start at entry 2, in the
    // order of the list.
    EXPECT_EQ("Combo.AddString a", g_calls[2]);
    EXPECT_EQ("Combo.AddString b", g_calls[3]);
}

TEST_F(SkinnedControlsTest, CheckAndTabBoxes)
{
    // The last argument changes only the pictures: text, style, size and number are the same for
    // the round and the square box. Both are made before the one comparison, so the round box's
    // lines come first.
    std::unique_ptr<CSFRadioBox> round(CreateCheckBox(u"x", 3, nullptr, nullptr, false));
    std::unique_ptr<CSFRadioBox> square(CreateCheckBox(u"x", 3, nullptr, nullptr, true));
    EXPECT_EQ((Lines{"Radio.SetSkin radio_check.png radio_uncheck.png radio_check_disable.png radio_uncheck_disable.png",
                     "Radio.Create x 0x10010000 0,0,150,26 3",
                     "Radio.SetSkin Select_Check.png Select_unCheck.png Select_UnableCheck.png Select_Unable.png",
                     "Radio.Create x 0x10010000 0,0,150,26 3"}),
              Calls());

    g_calls.clear();
    // Style 1 takes the tabAll pictures and shifts the text, while style 0 below takes another set
    // and sets text and background colours. In both, the disabled states repeat the enabled
    // pictures.
    std::unique_ptr<CSFRadioBox> tab1(CreateTabRadioBox(u"t", 4, nullptr, nullptr, 1));
    EXPECT_EQ((Lines{"Radio.SetSkin tabAll_Check.png tabAll_unCheck.png tabAll_Check.png tabAll_unCheck.png",
                     "Radio.Create t 0x10010000 0,0,80,36 4", "Radio.SetTextOffset -150"}),
              Calls());
    g_calls.clear();
    std::unique_ptr<CSFRadioBox> tab0(CreateTabRadioBox(u"t", 4, nullptr, nullptr, 0));
    EXPECT_EQ((Lines{"Radio.SetSkin opearate_sec_eng_click.png opearate_sec_eng_normal.png "
                     "opearate_sec_eng_click.png opearate_sec_eng_normal.png",
                     "Radio.Create t 0x10010000 0,0,80,36 4", "Radio.SetTextColorEx 0xFFFFFF 0x333333",
                     "Radio.SetBkColor 0xFFFFFF 0xFFFFFF"}),
              Calls());
}

TEST_F(SkinnedControlsTest, OtherControls)
{
    // All eight controls write to one log, so the expected lines follow the order in which they
    // are made here; moving a declaration means moving its lines too.
    std::unique_ptr<CSFEditCtrl> edit(CreateEditCtrl(u"hint", 5, nullptr, nullptr));
    std::unique_ptr<CSFIPAddressCtrl> ip(CreateIPAddressCtrl(nullptr, nullptr));
    std::unique_ptr<CSFProgressCtrl> progress(CreateProgressCtrl(nullptr));
    std::unique_ptr<CSFScrollArea> area(CreateWhiteBackground(nullptr));
    // The alignment is the caller's: 0x25 comes through unchanged, whereas the section and count
    // labels set 0x24 themselves.
    std::unique_ptr<CSFStatic> label(CreateStaticLabel(u"L", nullptr, 0x25));
    std::unique_ptr<CSFStatic> section(CreateSectionLabel(u"S", nullptr));
    std::unique_ptr<CSFStatic> count(CreateSelectionCountLabel(nullptr));
    std::unique_ptr<CSFPictureCtrl> border(CreateBorderPicture(nullptr));
    EXPECT_EQ((Lines{"Edit.Create 0x10010000 0,0,300,26 5 0 0", "Edit.SetBgTip hint",
                     "Ip.Create 0x10000000 0,0,200,25 0 0", "Ip.EnableWindow 1",
                     "Progress.SetSkin progress_active.png progress_bg.png", "Progress.Create 0x10000000 0,0,480,6 0",
                     "Progress.SetPos 0", "Progress.ModifyStyleEx 0x20000 0x0 0x20",
                     "Scroll.Create 0x50000000 0,0,680,600 680 600 0", "Scroll.SetSkin /bgColorWhite.png",
                     "Static.Create L 0x10010000 0,0,120,26 0xFFFFFFFF", "Static.SetTextAlignFlag 0x25",
                     "Static.SetTextSize 14",
                     "Static.Create S 0x10010000 0,0,200,26 0xFFFFFFFF", "Static.SetTextAlignFlag 0x24",
                     "Static.SetTextColor 0x333333", "Static.SetTextBold 1", "Static.SetTextSize 14",
                     "Static.Create You have select 0 device(s). 0x10010000 0,0,250,20 0xFFFFFFFF",
                     "Static.SetTextAlignFlag 0x24", "Static.SetTextSize 14", "Static.SetTextColor 0x333333",
                     "Static.SetTextBold 1",
                     "Picture.SetImage border.png 0", "Picture.Create  0x50000000 0,0,1,34 0xFFFFFFFF"}),
              Calls());
}

TEST_F(SkinnedControlsTest, ImageSets)
{
    ImageRadioBox check;
    GetCheckBoxImages(&check);
    EXPECT_EQ(u"Select_Check.png", check.checkedPressedImage);
    EXPECT_EQ(u"Select_unCheck.png", check.uncheckedHoverImage);
    EXPECT_EQ(u"Select_UnableUnCheck.png", check.uncheckedDisabledImage);

    ImageButtonStyle button;
    // With the last picture empty, hover and pressed fall back to n.png instead of staying blank,
    // and d.png also fills extraImage4.
    FillImageButtonStyle(&button, u"d.png", u"n.png", u"");
    EXPECT_EQ(u"n.png", button.hoverImage);
    EXPECT_EQ(u"n.png", button.pressedImage);
    EXPECT_EQ(u"d.png", button.disabledImage);
    EXPECT_EQ(u"d.png", button.extraImage4);
}

TEST(DialogFrame, StandardFrame)
{
    DialogStyle style;
    // Markers put in before the call: a field the helper writes loses its marker, and one it
    // leaves alone still reads "kept".
    style.closeButtonRect = u"kept";
    style.windowSize = u"kept";
    SetDialogFrameStyle(&style);
    EXPECT_EQ(u"Frame.png", style.frameImage);
    EXPECT_EQ(u"012F57", style.backgroundColor);
    EXPECT_EQ(u"155,156,10,1", style.frameBottomRight);
    EXPECT_EQ(u"147,46,1,100", style.frameRightTop);
    EXPECT_EQ(u"Tahoma", style.titleFontFace);
    EXPECT_EQ(u"11", style.titleFontSize);
    EXPECT_EQ(u"left", style.titleAlign);
    EXPECT_EQ(u"10,0,1000,46", style.titleRect);
    EXPECT_TRUE(style.dialogFrame);
    EXPECT_EQ(u"0,0,-1,-1", style.spareRect);
    EXPECT_EQ(u"kept", style.closeButtonRect); // field 45 is not written
    EXPECT_EQ(u"kept", style.windowSize);      // nor are fields 57 to 70
    EXPECT_EQ(u"", style.cornerRadii);
}

namespace {
// Writes to the same log as the edit fake below, so that texts, tips and edit calls can be checked
// in one sequence.
struct RecordingList : CSFListCtrl
{
    RecordingList() : CSFListCtrl(nullptr) {}
    int SetItemText(int row, int column, const char16_t* text) override
    {
        g_calls.push_back("Text " + std::to_string(row) + "," + std::to_string(column) + " " + Narrow(text));
        return 1;
    }
    // Row and column are left out of the line, here and for tips; only SetItemText records which
    // cell was meant.
    int SetItemTextColor(int row, int column, const char16_t* text, int marked) override
    {
        g_calls.push_back("Color " + Narrow(text) + " " + std::to_string(marked));
        return 1;
    }
    void SetToolTipText(int, int, const char16_t* text) override { g_calls.push_back("Tip " + Narrow(text)); }
};
struct RecordingEdit : CSFEditCtrl
{
    RecordingEdit() : CSFEditCtrl(nullptr) {}
    void SetWindowTextW(const char16_t* text) override { g_calls.push_back("Edit " + Narrow(text)); }
};
} // namespace

TEST(ListItemText, Setters)
{
    g_calls.clear();
    // Each of these setters must do nothing when there is no control, so the log stays empty.
    SetListItemNumber(nullptr, 0, 0, 5);
    SetListItemUtf8Text(nullptr, 0, 0, "x", true);
    SetEditNumber(nullptr, 1);
    EXPECT_TRUE(g_calls.empty());

    RecordingList list;
    SetListItemNumber(&list, 1, 2, -5);
    // The final true asks for a tooltip as well, hence two lines: the cell's text, then the same
    // text as its tip.
    SetListItemUtf8Text(&list, 0, 1, "ab", true);
    SetListItemText(&list, 0, 0, u"w");
    SetListItemTextColor(&list, 0, 0, u"c", 1);
    RecordingEdit edit;
    SetEditNumber(&edit, 42);
    // 65 bytes are one too many for this setter: it writes nothing at all rather than a shortened
    // text, so the log has no line for it. The 64 bytes of the next call still arrive whole.
    SetEditUtf8Text(&edit, std::string(65, 'a').c_str());
    SetEditUtf8Text(&edit, std::string(64, 'b').c_str());
    EXPECT_EQ((Lines{"Text 1,2 -5", "Text 0,1 ab", "Tip ab", "Text 0,0 w", "Color c 1", "Edit 42",
                     "Edit " + std::string(64, 'b')}),
              g_calls);
}

namespace {
// Keeps the texts as UTF-16, so characters outside ASCII can be compared unit by unit.
struct WideRecordingList : CSFListCtrl
{
    WideRecordingList() : CSFListCtrl(nullptr) {}
    int SetItemText(int, int, const char16_t* text) override
    {
        // A string cannot be built from a null pointer, so the helper must hand over a real, empty
        // text even when its own input is null.
        texts.push_back(text);
        return 1;
    }
    void SetToolTipText(int, int, const char16_t* text) override { tips.push_back(text); }
    std::vector<std::u16string> texts, tips;
};
} // namespace

// A cell shows its UTF-8 text whole, whatever its length and characters; an
// ill-formed byte shows as the replacement character.
TEST(ListItemText, Utf8TextsShowWhole)
{
    // With its terminating null, 127 characters exactly fill a buffer of 128, and 300 go far
    // beyond it; both must arrive uncut.
    const std::string longPlain(300, 'v'), fullBuffer(127, 'x');
    // The literal with the ill-formed byte is written in two parts because a hex escape runs on
    // over hex digits and would take the b as one of them.
    const struct
    {
        const char* text;
        std::u16string shown;
    } cases[] = {
        {"127.0.39.16", u"127.0.39.16"},
        {"", u""},
        {nullptr, u""},
        {"\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA-2", u"\u6444\u50cf\u673a-2"},
        {"V2.800.0000000.16.R \xE2\x80\x94 build", u"V2.800.0000000.16.R \u2014 build"},
        {"a\xFF" "b", u"a\uFFFDb"},
        {longPlain.c_str(), std::u16string(300, u'v')},
        {fullBuffer.c_str(), std::u16string(127, u'x')},
    };
    for (const auto& k : cases) {
        // A new list for each case, so texts and tips must each hold exactly one entry.
        WideRecordingList list;
        SetListItemUtf8Text(&list, 0, 0, k.text, true);
        ASSERT_EQ(list.texts.size(), 1u);
        // The null case needs a name of its own here, since streaming a null character pointer is
        // undefined.
        EXPECT_EQ(list.texts[0], k.shown) << (k.text ? k.text : "(null)");
        EXPECT_EQ(list.tips, std::vector<std::u16string>{k.shown});
    }
}
