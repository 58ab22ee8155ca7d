// The progress dialog's texts, layout and buttons, and the "Details" rows:
// values from the run's template, ok and error icons from a device's mask.
#include "TemplateApplyFixture.h"
#include "template/TemplateResultMask.h"
#include "template/TemplateConfigUILogic.h"
#include "template/ui/TemplateApplyDlg.h"
#include "template/ui/TemplateApplyResultDlg.h"
#include "template/ui/TempletOptionDlg.h"

#include <QImage>
#include <QKeyEvent>

namespace {

using Dlg = CTemplateApplyResultDlg;

// Entries not listed read as unset, because the mask is cleared before any bit is set.
TemplateResultMask MaskOf(std::initializer_list<unsigned> entries)
{
    TemplateResultMask m;
    ClearMask(m.bytes);
    for (unsigned e : entries)
        SetMaskBit(m.bytes, e);
    return m;
}

// Gives the text of a box with exactly one entry. With any other number it gives the count in
// angle brackets, so a failed comparison shows what was wrong. Passing 127 for a zeroed buffer of
// 128 leaves room for the terminator.
std::string ComboText(CSFComboBox* box)
{
    char16_t buffer[128] = {0};
    box->GetLBText(0, buffer, 127);
    return box->GetCount() == 1 ? Narrow(buffer) : "<" + std::to_string(box->GetCount()) + " entries>";
}

// Show reuses the result dialog of the fixture's page, so a second call within a test refills the
// dialog that an earlier reference points to. Some tests depend on this to see whether old
// contents are replaced.
class TemplateDialogs : public TemplateApplyFixture
{
protected:
    // "Details" of a device with this mask, for a template with these values.
    Dlg& Show(const tagTEMPLATEINFO& info, const TemplateResultMask& mask, int state = 3)
    {
        // The record goes through a real file, so the rows show what a load gives back and not the
        // struct itself. The title names the file passed to LoadTemplate, while the values come
        // from the run's template.
        EXPECT_EQ(WriteTemplateFile("shown.xml", info), TEMPLATE_SAVE_OK);
        Dlg& dlg = *using_->GetResultDlg();
        dlg.LoadTemplate("shown.xml");
        dlg.SetRunTemplate(LoadTemplateApplyData("shown.xml"));
        dlg.ShowDeviceResult(&state, &mask);
        return dlg;
    }
    static tagTEMPLATEINFO Info()
    {
        tagTEMPLATEINFO t{};
        std::u16string kind = u"IPC";
        // No terminator is copied; the zeroed record supplies it.
        std::copy(kind.begin(), kind.end(), t.DeviceType);
        t.VideoColor = {1, TEMPLATE_COLOR_STANDARD, 40, 50, 60, 70, 0};
        t.FileManageMode = {1, TEMPLATE_FILEMANAGE_NORMAL, 0, 0, 0, 0, 0, 0};
        // What stays 0 matters too: with no bit rate control both streams are CBR and with no
        // backlight mode BLC is off, which hides three icons. The sub stream's 352 x 240 has the
        // name CIF under video standard 1 but not under 0.
        t.Encode.MStreamNWidth = 1920;
        t.Encode.MStreamNHeight = 1080;
        t.Encode.EStreamMEnable = 1;
        t.Encode.EStreamNWidth = 352;
        t.Encode.EStreamNHeight = 240;
        t.Encode.EVideoStandard = 1;
        return t;
    }
    // Per icon "o" ok, "x" error, "-" hidden (the image-quality icon of a CBR
    // stream, the level icon while BLC is off).
    static std::string Icons(Dlg& dlg)
    {
        // Builds three groups parted by "|": main stream, sub stream with its enable row in front,
        // and video. A row without an icon adds nothing. Hidden is tested before the image, so an
        // old image on a hidden icon does not show up. For Info() the groups have 10, 11 and 9
        // characters.
        std::string s;
        auto add = [&s](const Dlg::Row& r) {
            s += !r.icon                                           ? ""
                 : Widget(r.icon)->isHidden()                      ? "-"
                 : std::u16string(r.iconImage) == u"/ok_32x32.png" ? "o"
                                                                   : "x";
        };
        for (int r = 0; r <= Dlg::S_AUDIOENC; ++r)
            add(dlg.MainRow(Dlg::StreamRow(r)));
        s += "|";
        add(dlg.SubEnableRow());
        for (int r = 0; r <= Dlg::S_AUDIOENC; ++r)
            add(dlg.SubRow(Dlg::StreamRow(r)));
        s += "|";
        for (int r = 0; r <= Dlg::V_FILEMANAGE; ++r)
            add(dlg.VideoRowAt(Dlg::VideoRow(r)));
        return s;
    }
};

} // namespace

TEST_F(TemplateDialogs, ProgressDialogAsksThenCountsAndKeysDoNothing)
{
    auto dlg = using_->GetApplyDlg();
    dlg->SetDeviceCount(3);
    dlg->SetTemplatePath("a.xml");
    // The count and the path are set first because Reset puts the dialog back to its question,
    // with both in the text and the progress bar and wait picture hidden.
    dlg->Reset();
    EXPECT_EQ(StaticText(dlg->GetMessageLine()), "configure 3 device(s) using template a.xml, continue?");
    EXPECT_TRUE(Widget(dlg->GetProgress())->isHidden());
    EXPECT_TRUE(Widget(dlg->GetWaitPicture())->isHidden());
    // Everything hangs below the message line (rectangles as the widget layer places them).
    const RECT t = dlg->GetMessageLine()->GetGeometry();
    const QRect ok = Widget(dlg->GetOKButton())->geometry();
    EXPECT_EQ(Widget(dlg->GetProgress())->geometry(), QRect(t.left, t.bottom + 20, 300, 20));
    // QRect takes a position and a size, while RECT holds edges. OK starts at 220 and is 80 wide,
    // so it ends at 300, flush with the bar above; Cancel starts 90 further on, which leaves a gap
    // of 10.
    EXPECT_EQ(ok, QRect(t.left + 220, t.bottom + 80, 80, 30));
    EXPECT_EQ(Widget(dlg->GetCancelButton())->geometry(), ok.translated(90, 0));
    EXPECT_EQ(Widget(dlg->GetDialog())->height(), t.bottom + 150);

    // A long path wraps the line: everything below moves down with it.
    dlg->SetTemplatePath(std::string(300, 'p') + ".xml");
    // The buttons move although Reset is not called again, so setting the path has to lay out the
    // dialog by itself.
    EXPECT_GT(Widget(dlg->GetOKButton())->geometry().top(), ok.top());

    // Esc and Return leave it open; Cancel before OK closes without a run.
    bool openAfterKeys = false;
    // This callback has to be in place before DoModalDlg, which is where it runs. Its last step,
    // OnBtnCancel, closes the dialog and lets that call return; without it the test would hang.
    WhenModal([&](QWidget* modal) {
        for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(modal, &press);
        }
        // sendEvent delivers at once, but a close could still be waiting in the queue, so the
        // queue is emptied before the visibility is read.
        QApplication::processEvents();
        openAfterKeys = modal->isVisible();
        dlg->OnBtnCancel();
    });
    dlg->Reset();
    dlg->GetDialog()->DoModalDlg();
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(using_->GetConfigUILogic()->IsRunning(), 0);
    loops.RunAll();
}

TEST_F(TemplateDialogs, TitleAndIconsFollowTheMask)
{
    struct Case
    {
        TemplateResultMask mask;
        int state;
        const char* title;
        const char* icons;
    } cases[] = {
        {MaskOf({1}), 3, "Successfully configed template shown.xml", "oooooo-ooo|ooooooo-ooo|oooooo-oo"},
        {MaskOf({2}), 3, "Did not configed template shown.xml, login failed!", "xxxxxx-xxx|xxxxxxx-xxx|xxxxxx-xx"},
        {MaskOf({2}), 0, "Did not configed template shown.xml, login failed!", "oooooo-ooo|ooooooo-ooo|oooooo-oo"},
        {MaskOf({6}), 3, "Config template shown.xml failed!", "xxxxxx-xxx|xxxxxxx-xxx|oooooo-oo"},
        {MaskOf({3, 14}), 3, "Config template shown.xml failed!", "oooooo-ooo|ooooooo-ooo|xxxxxo-ox"},
        {MaskOf({7}), 3, "Config template shown.xml failed!", "xxxxxx-xxx|xxxxxxx-xxx|xxxxxx-xx"},
        {MaskOf({1}), 3, "Successfully configed template shown.xml", "oooooo-ooo|ooooooo-ooo|oooooo-oo"},
    };
    // One dialog serves every case, and the last case repeats the first to show that errors of an
    // earlier device do not stay. Entry 6 turns the encode rows of both streams to errors, entries
    // 3 and 14 turn some of the video rows, and 7 turns them all. With state 0 a failed login
    // keeps its title but the icons stay ok.
    for (const Case& c : cases) {
        Dlg& dlg = Show(Info(), c.mask, c.state);
        EXPECT_EQ(StaticText(dlg.GetTitle()), c.title);
        EXPECT_EQ(Icons(dlg), c.icons) << c.title << " state " << c.state;
    }
    Dlg& dlg = Show(Info(), MaskOf({2}));
    // The mask handed in had entry 2 alone. The dialog keeps a mask of its own, in which a failed
    // login marks these sections as failed too.
    for (unsigned e : {3u, 4u, 5u, 6u, 14u})
        EXPECT_TRUE(TestMaskBit(dlg.GetResultMask().bytes, e)) << e;
}

TEST_F(TemplateDialogs, RowsShowTheTemplatesValues)
{
    struct Case
    {
        std::function<void(tagTEMPLATEINFO&)> set;
        Dlg::VideoRow row; // V_COUNT: a main-stream check instead
        std::string combo;
        std::string more; // level / time text / always-use combo
    } cases[] = {
        {[](tagTEMPLATEINFO& t) {
             // The 50 does not reach the level row, which shows 0 with its icon hidden.
             t.BLCMode = {1, 1, 50, 0, 0};
         },
         Dlg::V_BLC, "BLC", "0 hidden"},
        {[](tagTEMPLATEINFO& t) {
             // Here the 30 is what makes the combo read HLC, and the level row shows it with its
             // icon.
             t.BLCMode = {1, 0, 0, 30, 0};
         },
         Dlg::V_BLC, "HLC", "30 shown"},
        {[](tagTEMPLATEINFO& t) {
             t.BLCMode = {1, 0, 0, 0, 0};
         },
         Dlg::V_BLC, "OFF", "0 hidden"},
        {[](tagTEMPLATEINFO& t) { t.FileManageMode = {1, 2, 8, 0, 0, 18, 30, 0}; }, Dlg::V_FILEMANAGE, "ByTime",
         "08:00:00-18:30:00"},
        {[](tagTEMPLATEINFO& t) { t.FileManageMode = {1, 3, 0, 0, 0, 0, 0, 0}; }, Dlg::V_FILEMANAGE, "AllDay", "Night"},
        {[](tagTEMPLATEINFO& t) { t.FileManageMode = {1, 4, 0, 0, 0, 0, 0, 0}; }, Dlg::V_FILEMANAGE, "Normal", ""},
        {[](tagTEMPLATEINFO& t) { t.VideoColor.ColorMode = TEMPLATE_COLOR_SOFT; }, Dlg::V_COLOR, "Soft", ""},
        {[](tagTEMPLATEINFO& t) { t.VideoColor.ColorMode = TEMPLATE_COLOR_BRIGHT; }, Dlg::V_COLOR, "Bright", ""},
        {[](tagTEMPLATEINFO& t) { t.VideoColor.ColorMode = 5; }, Dlg::V_COLOR, "5", ""},
        {[](tagTEMPLATEINFO& t) { t.DayNightMode.DayNight = 2; }, Dlg::V_DAYNIGHT, "BlackWhite", ""},
    };
    // Each case changes a fresh Info(), but the dialog is the same one, so whatever a case shows
    // must be hidden again by the next. An unknown colour mode, such as 5, appears as its number.
    for (const Case& c : cases) {
        tagTEMPLATEINFO t = Info();
        c.set(t);
        Dlg& dlg = Show(t, MaskOf({1}));
        const Dlg::Row& row = dlg.VideoRowAt(c.row);
        EXPECT_EQ(ComboText(row.combo), c.combo);
        std::string more;
        if (c.row == Dlg::V_BLC) {
            // The level has a row of its own below the mode, so its value and the state of its
            // icon are joined into one text.
            const Dlg::Row& level = dlg.VideoRowAt(Dlg::V_BLCLEVEL);
            more = StaticText(level.valueText) + (Widget(level.icon)->isHidden() ? " hidden" : " shown");
        } else if (c.row == Dlg::V_FILEMANAGE) {
            const Dlg::Row& day = dlg.VideoRowAt(Dlg::V_DAYSTART);
            const Dlg::Row& always = dlg.VideoRowAt(Dlg::V_ALWAYSUSE);
            // Hidden controls are left out, so the empty text expected for Normal proves that both
            // the time text of ByTime and the second combo of AllDay are gone.
            if (!Widget(day.text)->isHidden())
                more = StaticText(day.text);
            if (!Widget(always.combo)->isHidden())
                more += ComboText(always.combo);
        }
        EXPECT_EQ(more, c.more) << c.combo;
    }

    // Resolutions by name where the standard's table has them, else as numbers;
    // a disabled sub stream greys its rows and hides their icons.
    tagTEMPLATEINFO t = Info();
    Dlg& dlg = Show(t, MaskOf({6}));
    EXPECT_EQ(ComboText(dlg.MainRow(Dlg::S_RESOLUTION).combo), "1080P");
    EXPECT_EQ(ComboText(dlg.SubRow(Dlg::S_RESOLUTION).combo), "CIF");
    t.Encode.MStreamNWidth = 1234;
    t.Encode.MStreamNHeight = 567;
    // The size stays 352 x 240 but the standard changes, so the name CIF no longer applies and the
    // numbers appear.
    t.Encode.EVideoStandard = 0;
    t.Encode.EStreamMEnable = 0;
    Show(t, MaskOf({6}));
    // `dlg` still refers to the dialog that Show has just refilled.
    EXPECT_EQ(ComboText(dlg.MainRow(Dlg::S_RESOLUTION).combo), "1234x567");
    EXPECT_EQ(ComboText(dlg.SubRow(Dlg::S_RESOLUTION).combo), "352x240");
    // In the middle group the enable row keeps its icon, the next eight rows lose theirs, and the
    // last two keep them although the video of the sub stream is off.
    EXPECT_EQ(Icons(dlg), "xxxxxx-xxx|x--------xx|oooooo-oo");
    EXPECT_EQ(Widget(dlg.MainRow(Dlg::S_STREAM).label)->geometry().top(), 34);
    // The video rows count from 748, and the first one sits one step of 32 below that.
    EXPECT_EQ(Widget(dlg.VideoRowAt(Dlg::V_COLOR).label)->geometry().top(), 748 + 32);
}

namespace {

// Everything a row holds that a user could read off it.
std::string RowState(const Dlg::Row& r)
{
    // The lambda is generic because every control has its own type. isHidden tells whether the
    // control itself was hidden; isVisible would be false for all of them while the dialog is not
    // on the screen.
    auto shown = [](auto* w) { return std::string(Widget(w)->isHidden() ? "-" : "+"); };
    std::string s;
    if (r.label)
        s += shown(r.label) + StaticText(r.label) + " ";
    if (r.combo)
        s += shown(r.combo) + (r.combo->GetCount() ? ComboText(r.combo) : "<none>") + " ";
    if (r.slider) {
        int lo = 0, hi = 0;
        // The range is recorded with the position, since equal positions on different ranges would
        // look different to the user.
        r.slider->GetRange(lo, hi);
        s += shown(r.slider) + std::to_string(r.slider->GetPos()) + "[" + std::to_string(lo) + "," +
             std::to_string(hi) + "] ";
    }
    if (r.edit) {
        char16_t buffer[64] = {0};
        r.edit->GetWindowTextW(buffer, 63);
        s += shown(r.edit) + Narrow(buffer) + " ";
    }
    if (r.radio)
        s += shown(r.radio) + (r.radio->GetCheck() ? "on " : "off ");
    if (r.text)
        s += shown(r.text) + StaticText(r.text) + " ";
    if (r.valueText)
        s += shown(r.valueText) + StaticText(r.valueText) + " ";
    if (r.icon)
        s += shown(r.icon) + Narrow(r.iconImage);
    return s;
}

// Goes through every row up to S_COUNT and V_COUNT, further than Icons needs to. The order is
// fixed, so two dialogs can be compared element by element.
std::vector<std::string> DialogState(Dlg& dlg)
{
    std::vector<std::string> rows{StaticText(dlg.GetTitle())};
    for (int r = 0; r < Dlg::S_COUNT; ++r)
        rows.push_back(RowState(dlg.MainRow(Dlg::StreamRow(r))));
    rows.push_back(RowState(dlg.SubEnableRow()));
    for (int r = 0; r < Dlg::S_COUNT; ++r)
        rows.push_back(RowState(dlg.SubRow(Dlg::StreamRow(r))));
    for (int r = 0; r < Dlg::V_COUNT; ++r)
        rows.push_back(RowState(dlg.VideoRowAt(Dlg::VideoRow(r))));
    return rows;
}

// The dialog as drawn, scrolled to its top and to its bottom.
std::vector<QImage> Pictures(Dlg& dlg)
{
    QWidget* w = Widget(dlg.GetDialog());
    // grab paints the widget into an image without a window on the screen. Two pictures are needed
    // because the rows are taller than the scroll area, which is 460 high.
    std::vector<QImage> shots{w->grab().toImage()};
    dlg.GetScrollArea()->SetValue(1250, false);
    shots.push_back(w->grab().toImage());
    // Goes back to the top so that the dialog is left at the start of its rows.
    dlg.GetScrollArea()->SetValue(0, false);
    return shots;
}

} // namespace

// The page leaves "Details" (and its file dialog) unbuilt; what it is given before its window exists
// shows once it is built exactly as when given to a built one.
// Value widgets 150 x 22 and icons 20 x 20; encode rows 34 apart with the value
// at 190 and the icon at 380, video rows from 748 32 apart at 188 and 374.
TEST_F(TemplateDialogs, DetailsControlsTakeTheirRectanglesSizes)
{
    Dlg& dlg = Show(Info(), MaskOf({6}));
    const RECT title = dlg.GetTitle()->GetGeometry();
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"main stream combo", Widget(dlg.MainRow(Dlg::S_STREAM).combo), QRect(190, 34, 150, 22)},
        {"main stream icon", Widget(dlg.MainRow(Dlg::S_STREAM).icon), QRect(380, 34, 20, 20)},
        {"main frame rate slider", Widget(dlg.MainRow(Dlg::S_FRAMERATE).slider), QRect(190, 170, 150, 22)},
        {"main bit rate edit", Widget(dlg.MainRow(Dlg::S_BITRATE).edit), QRect(190, 272, 150, 22)},
        {"sub video enable radio", Widget(dlg.SubEnableRow().radio), QRect(190, 374, 150, 22)},
        {"colour mode combo", Widget(dlg.VideoRowAt(Dlg::V_COLOR).combo), QRect(188, 780, 150, 22)},
        {"colour mode icon", Widget(dlg.VideoRowAt(Dlg::V_COLOR).icon), QRect(374, 780, 20, 20)},
        {"brightness slider", Widget(dlg.VideoRowAt(Dlg::V_BRIGHTNESS).slider), QRect(188, 812, 150, 22)},
        {"separator, 500 x 2", Widget(dlg.GetSeparator()), QRect(25, title.bottom + 5, 500, 2)},
        {"scroll area, 500 x 460", Widget(dlg.GetScrollArea()), QRect(25, title.bottom + 12, 500, 460)},
    };
    // The encode rows lie at multiples of 34: the frame rate at 5 x 34 = 170, the bit rate at 8 x
    // 34 = 272, the sub stream's enable row at 11 x 34 = 374. A row added further up therefore
    // shifts every rectangle below it.
    for (const auto& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
    // The scroll area starts 12 below the title and is 460 high, and 8 more are left under it.
    EXPECT_EQ(Widget(dlg.GetDialog())->height(), title.bottom + 12 + 460 + 8);
}

TEST_F(TemplateDialogs, DetailsBuiltOnFirstNeedShowWhatCameBefore)
{
    // Fetching the two dialogs must not build them. This has to come first, before anything asks
    // for a window.
    EXPECT_FALSE(using_->GetResultDlg()->IsBuilt());
    EXPECT_FALSE(using_->GetFileDlg()->IsBuilt());

    struct Case
    {
        const char* name;
        const char* loaded; // LoadTemplate's file; null: none
        std::function<void(tagTEMPLATEINFO&)> set; // the run's template; null: none
        bool show; // ShowDeviceResult, else only the window asked for
        TemplateResultMask mask;
        int state;
    } cases[] = {
        {"nothing given", nullptr, nullptr, false, MaskOf({}), 0},
        {"file loaded only", "lazy.xml", nullptr, false, MaskOf({}), 0},
        {"file and run template, not shown", "lazy.xml", [](tagTEMPLATEINFO&) {}, false, MaskOf({}), 0},
        {"success", "lazy.xml", [](tagTEMPLATEINFO&) {}, true, MaskOf({1}), 3},
        {"login failed", "lazy.xml",
         [](tagTEMPLATEINFO& t) {
             t.BLCMode = {1, 0, 40, 0, 0};
             t.FileManageMode = {1, 2, 8, 0, 0, 18, 30, 0};
         },
         true, MaskOf({2}), 3},
        {"some sections failed", "lazy.xml",
         [](tagTEMPLATEINFO& t) {
             // These values hide or grey a good many rows, which a late build has to bring about
             // as well.
             t.FileManageMode = {1, 3, 0, 0, 0, 0, 0, 0};
             t.Encode.EStreamMEnable = 0;
             t.Encode.MStreamNBitRateControl = 0;
         },
         true, MaskOf({3, 14}), 3},
        {"result without file or template", nullptr, nullptr, true, MaskOf({6}), 3},
    };
    tagTEMPLATEINFO base = Info();
    for (const Case& c : cases) {
        tagTEMPLATEINFO t = base;
        if (c.set)
            c.set(t);
        ASSERT_EQ(WriteTemplateFile("lazy.xml", t), TEMPLATE_SAVE_OK);
        auto owner = std::static_pointer_cast<ISFViewEvent>(using_);
        // Both dialogs are fed by the same two lambdas, so the moment at which the window is built
        // is the one thing that differs between them.
        auto give = [&](Dlg& dlg) {
            if (c.loaded)
                dlg.LoadTemplate(c.loaded);
            if (c.set)
                dlg.SetRunTemplate(LoadTemplateApplyData("lazy.xml"));
        };
        auto finish = [&](Dlg& dlg) {
            if (c.show)
                dlg.ShowDeviceResult(&c.state, &c.mask);
        };

        auto early = Dlg::CreateInstance(owner);
        // Asking for the window builds it, here before any data has arrived.
        early->GetDialog();
        give(*early);
        finish(*early);

        auto late = Dlg::CreateInstance(owner);
        give(*late);
        // Neither loading a file nor setting the run's template may build the window; both are
        // merely kept until it exists.
        EXPECT_FALSE(late->IsBuilt()) << c.name;
        // In cases without `show` this does nothing, and the controls of `late` are first asked
        // for by DialogState below.
        finish(*late);

        EXPECT_EQ(DialogState(*late), DialogState(*early)) << c.name;
        EXPECT_EQ(Icons(*late), Icons(*early)) << c.name;
        // The pictures catch what the row texts do not hold, such as positions, colours and greyed
        // controls.
        const std::vector<QImage> want = Pictures(*early), got = Pictures(*late);
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(got[i] == want[i]) << c.name << " picture " << i;
    }
}
