// The template manager page on Qt's offscreen platform: templates of each kind
// written in their editor, saved through the "Save As" dialog and loaded back
// through the "Load Template" dialog; the form's rules; the name checks; saves
// that fail; the file dialog's checks; the hand-over to the application page.
#include "corvalink/CorvaControl.h"
#include "fakes/RecordingMessageBox.h"
#include "quillon/template/TemplateTestRecords.h"
#include "support/FileSizeLimit.h"
#include "support/LoopTestSupport.h"
#include "support/ResourceTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEditorEventImp.h"
#include "template/ui/TemplateLoadApplyDlg.h"
#include "template/ui/TemplateLoadEventImp.h"
#include "template/ui/TemplateTreeEventImp.h"
#include "template/ui/TempletOptionDlg.h"
#include "helper/LangText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <tuple>

namespace {

// Helper for comparisons and failure texts: UTF-16 becomes UTF-8, so results can be compared with
// plain string literals. A zero-terminated char16_t buffer can be passed directly; the implicit
// string construction stops at its first null.
std::string N(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }
std::u16string W(const std::string& text) { return QString::fromStdString(text).toStdU16String(); }

// Cross-casts from a control's interface to the Qt widget behind it. A facade whose object is not
// a QWidget gives null, and callers that use the result without a check rely on the control being
// a real widget.
template <class T>
QWidget* Q(T* facade)
{
    return dynamic_cast<QWidget*>(facade);
}

std::string Selected(CSFComboBox* box)
{
    // Zeroed and read with a limit of 127, so the text still ends in a null when an entry fills
    // the buffer.
    char16_t buffer[128] = {};
    box->GetLBText(box->GetCurSel(), buffer, 127);
    return N(buffer);
}

std::string Slurp(const std::string& path)
{
    // Binary mode keeps the bytes as written, which the file comparisons need. A file that cannot
    // be opened yields an empty string, so two missing files compare equal; a test that relies on
    // equality must also check that the content is not empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Stands in for the application page. All calls go into one list as text, so a single comparison
// checks their arguments, their order and that nothing else was called.
struct FakeTarget : ITemplateUsingTarget {
    std::vector<std::string> calls;
    // The answer SelectTemplateFile gives. Set to false, it plays an application page that refuses
    // the file; the call is logged either way.
    bool accept = true;
    bool SelectTemplateFile(const std::string& path) override
    {
        calls.push_back("select " + path);
        return accept;
    }
    int ShowTemplateInfo(std::string path) override
    {
        calls.push_back("show " + path);
        return 0;
    }
    void SetApplyOption(int option) override { calls.push_back("option " + std::to_string(option)); }
    void SetTemplatePath(std::string path) override { calls.push_back("path " + path); }
    void ClearResults() override { calls.push_back("clear"); }
};

// Hands the page the recording target and logs the argument of each SwitchMode call. The target is
// created with the host and stays the same object, so tests can clear or read its list at any
// point.
struct FakeHost : ITemplateEditHost {
    std::shared_ptr<FakeTarget> target = std::make_shared<FakeTarget>();
    std::vector<int> shows;
    void SwitchMode(int apply) override { shows.push_back(apply); }
    std::shared_ptr<ITemplateUsingTarget> GetUsingTarget() override { return target; }
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override { return nullptr; }
};

class TemplateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Templates go to the per-user folder; here it lies in the test's own folder.
        qputenv("XDG_DATA_HOME", QDir::current().absoluteFilePath(QStringLiteral("data")).toUtf8());
        // The message list and the answer are globals shared by all tests, so both are reset here.
        // Answer 1 stands for OK or Yes, 2 for No or Cancel; a test that sets 2 need not put it
        // back.
        g_messages.clear();
        g_messageAnswer = 1;
        window.resize(1000, 620);
        page = CTemplateEditEventImp::CreateInstance(&window, host);
        ASSERT_TRUE(page && page->GetView());
        page->GetView()->MoveWindow(0, 0, 1000, 620);
        // The size is passed on by hand as well as through MoveWindow, because the window is not
        // shown yet when the page is laid out.
        page->OnSize(0, 1000, 620);
        window.show();
    }
    // Releases the page while the window and the host are still alive. The export fixture runs its
    // pending loops before it calls this.
    void TearDown() override { page.reset(); }

    // "New", and No to exporting from a device: a blank IPC template.
    void NewBlank()
    {
        // The test's own answer is put back after the question, and only the question's message is
        // removed from the list. Callers can therefore set an answer or collect messages before
        // this call without losing them.
        const int answer = g_messageAnswer;
        const size_t told = g_messages.size();
        g_messageAnswer = 2;
        page->OnNewTemplate();
        g_messageAnswer = answer;
        ASSERT_EQ(told + 1, g_messages.size());
        EXPECT_EQ("Attention: Export template from device?", g_messages.back());
        g_messages.pop_back();
    }
    void Name(const std::u16string& name) { page->NameField()->SetWindowTextW(name.c_str()); }
    // Builds the kind's form if it does not exist yet. To look without building, use BuiltEditor,
    // which gives null for a form that was not needed so far.
    CTemplateEditorEventImp* Editor(int radio) { return page->Editor(radio); }
    // A user's choice: the selection, then the rule the list's signal runs.
    static void Choose(CTemplateEditorEventImp* editor, CSFComboBox* box, int id, int index)
    {
        box->SetCurSel(index);
        editor->SelectChanged(id, index);
    }
    static void SetTime(CSFDateTimeCtrl* ctrl, int h, int m, int s)
    {
        // Both ends of a time window get the same fixed date, so a comparison of the two depends
        // on the time of day alone.
        _SF_SYSTEMTIME t{2000, 1, 0, 1, uint16_t(h), uint16_t(m), uint16_t(s), 0};
        ctrl->SetTime(&t);
    }
    static void ByTime(CTemplateEditorEventImp* editor, int h1, int m1, int s1, int h2, int m2, int s2)
    {
        // Entry 2 of the file-management list is the one that shows the start and end fields, so
        // it is chosen before the times are set.
        const TemplateEditorControls& c = editor->Controls();
        Choose(editor, c.fileManage, TE_FILEMANAGE, 2);
        SetTime(c.start, h1, m1, s1);
        SetTime(c.end, h2, m2, s2);
    }
    bool Saved(const std::string& path)
    {
        CTempletOptionDlg* dlg = page->SaveAsDialog();
        dlg->GetPathEdit()->SetWindowTextW(W(path).c_str());
        dlg->OnOK();
        // Tells whether a file is at the path afterwards, not whether this save wrote it. With a
        // file already there the result is true even after Cancel, so such a test must compare the
        // content too.
        return std::ifstream(path).good();
    }
    void Load(const std::string& path)
    {
        // Gives no result: whether the file was accepted shows in the page state and in
        // g_messages.
        CTempletOptionDlg* dlg = page->LoadDialog();
        dlg->GetPathEdit()->SetWindowTextW(W(path).c_str());
        dlg->OnOK();
    }
    void Shot(const char* name)
    {
        // Lets pending layout and paint events run first, so the picture shows the settled page.
        // The images are only stored; no test compares them.
        QApplication::processEvents();
        Q(page->GetView())->grab().save(QStringLiteral(SHOT_DIR "/") + name);
    }

    // The order of these members matters. They are built from top to bottom and destroyed from
    // bottom to top, so the resources exist before the window and the page, and the page goes
    // before its host and window.
    ResourceFolderScope resources{QStringLiteral(QUILLON_RESOURCE_DIR)};
    QWidget window;
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::shared_ptr<CTemplateEditEventImp> page;
};

// One round of the save-and-load test: the radio button, the root tag expected in the file, the
// entry to choose and the untranslated key that entry must store.
struct KindCase {
    int radio;
    const char* kind;
    int mainCode;  // index in the main "Encode Mode" list
    const char* mainKey;
    const char* shot;
};

// Each round fills a form, reads it into a record, saves it, overwrites the page with a blank
// template, loads the file and compares the second record with the first. Controls of every group
// are moved away from their start values, so a field lost on the way to the file shows as a
// difference.
TEST_F(TemplateManagerTest, ATemplateOfEachKindIsWrittenSavedAndLoadedBackUnchanged)
{
    // Index 12 is usable for IPC only: its main list has 13 entries, the other kinds' lists have
    // 11, so their last index is 10.
    const KindCase cases[] = {{TM_RADIO_IPC, "IPC", 12, "SVAC2", "template_manager_ipc.png"},
                              {TM_RADIO_NVR, "NVR", 5, "H.265", "template_manager_nvr.png"},
                              {TM_RADIO_DVR, "DVR", 2, "H.264", "template_manager_dvr.png"},
                              {TM_RADIO_SD, "SD", 5, "H.265", "template_manager_sd.png"}};
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.kind);
        NewBlank();
        ASSERT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());
        page->RADIO_OnClicked(1, k.radio, POINT{0, 0});
        Name(u"Lobby " + W(k.kind));
        CTemplateEditorEventImp* editor = Editor(k.radio);
        const TemplateEditorControls& c = editor->Controls();
        EXPECT_FALSE(Q(c.area)->isHidden());

        Choose(editor, c.main.code, TE_MAIN_CODE, k.mainCode);
        c.main.resolution->SetCurSel(25);  // 1080P
        // Entry 1 is variable bit rate, which enables the quality control. The code is chosen
        // earlier because its rule can lock this list.
        Choose(editor, c.main.brc, TE_MAIN_BRC, 1);
        c.main.quality->SetPos(4);
        c.main.frameRate->SetPos(25);
        // Free text, read whole: a number after 70 blanks still counts.
        c.main.bitRate->SetWindowTextW((std::u16string(70, u' ') + u"4096").c_str());
        c.main.audio->SetCheck(0);
        // The standard decides which table of sizes the next index refers to, so it is set first.
        // Entry 12 under standard 1 is 704 x 480, and the check for 480 below confirms that the
        // right table was used.
        c.sub.standard->SetCurSel(1);
        c.sub.resolution->SetCurSel(12);  // D1 of the second table
        Choose(editor, c.sub.code, TE_SUB_CODE, 6);  // MJPG: CBR only
        c.sub.bitRate->SetWindowTextW(u"1024kbps");
        c.sub.audioEncode->SetCurSel(3);  // G.711A
        // Chosen before the brightness, because on forms other than IPC a colour mode brings its
        // own values; Bright, for example, sets the brightness to 70. In the other order the 61
        // would be lost.
        Choose(editor, c.colorMode, TE_COLOR_MODE, 1);  // Soft
        c.brightness->SetPos(61);
        // Chosen before the level, since a change of mode can put the level back to 50. For HLC
        // the level ends up in GlareInhibition, where 35 is expected below.
        Choose(editor, c.blcMode, TE_BLC_MODE, 3);  // HLC
        c.blcLevel->SetPos(35);
        c.dayNight->SetCurSel(1);
        ByTime(editor, 6, 30, 0, 18, 45, 10);

        // Value-initialised, so fields the form does not fill are zero in both this record and the
        // loaded one, and the comparison at the end of the round rests on real values.
        tagTEMPLATEINFO written{};
        ASSERT_TRUE(editor->GetTemplateInfo(written));
        EXPECT_STREQ(k.mainKey, written.Encode.MStreamNCodeMode);  // the untranslated key
        EXPECT_STREQ("G.711A", written.Encode.EAudioEncode);
        EXPECT_EQ(1, written.VideoColor.ColorMode);  // Soft as the device numbers it
        EXPECT_EQ(1920, written.Encode.MStreamNWidth);
        EXPECT_EQ(480, written.Encode.EStreamNHeight);
        EXPECT_EQ(4096, written.Encode.MStreamNBitRate);
        // Taken from the text "1024kbps": the leading number counts and the unit is dropped.
        EXPECT_EQ(1024, written.Encode.EStreamNBitRate);
        // 0 is constant bit rate, which MJPG forced on the sub stream although the test did not
        // choose it.
        EXPECT_EQ(0, written.Encode.EStreamNBitRateControl);
        EXPECT_EQ(35, written.BLCMode.GlareInhibition);
        EXPECT_TRUE(editor->IsTemplateChanged());

        QDir().mkpath(QStringLiteral("kinds"));
        const std::string path = std::string("kinds/Lobby ") + k.kind + ".xml";
        ASSERT_TRUE(Saved(path));
        // A successful save makes the saved values the new reference for the change check.
        EXPECT_FALSE(editor->IsTemplateChanged());
        // Position 0 means the kind's tag is the very start of the file, with no XML declaration
        // before it. The loader refuses a template that begins with a declaration, so this has to
        // hold for a saved file to load again.
        EXPECT_EQ(0u, Slurp(path).find(std::string("<") + k.kind + ">"));

        // The template was just saved, so Return asks nothing; a question here would be found by
        // the check for an empty message list at the end of the round.
        page->OnReturn();
        EXPECT_EQ(TEMPLATE_STATE_CHOOSING, page->GetPageState());
        // Without this step the values could still be those left in the form, and the comparison
        // would pass even if loading did nothing.
        NewBlank();  // a blank IPC template in between
        Load(path);
        EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());
        EXPECT_TRUE(page->Radio(k.radio)->GetCheck());
        // Room for the 128 characters a template name can keep, plus the terminating null.
        char16_t name[129] = {};
        page->GetTemplateName(name, 129);
        EXPECT_EQ("Lobby " + std::string(k.kind), N(name));
        tagTEMPLATEINFO loaded{};
        ASSERT_TRUE(editor->GetTemplateInfo(loaded));
        EXPECT_TRUE(IsSameTemplateInfo(written, loaded));
        EXPECT_FALSE(editor->IsTemplateChanged());
        Shot(k.shot);
        // The streamed front() is evaluated only when the check fails, and then the list has at
        // least one message, so it is not called on an empty list.
        EXPECT_TRUE(g_messages.empty()) << g_messages.front();
        g_messages.clear();
    }
}

TEST_F(TemplateManagerTest, ShownTextsAreTranslatedWhileTheKeyIsStored)
{
    NewBlank();
    // The NVR form is asked for while the IPC form is the one on show: these rules work on a form
    // whether or not it is visible.
    CTemplateEditorEventImp* editor = Editor(TM_RADIO_NVR);
    Choose(editor, editor->Controls().main.code, TE_MAIN_CODE, 5);
    EXPECT_EQ("H.265 (HEVC)", Selected(editor->Controls().main.code));
    tagTEMPLATEINFO info{};
    editor->GetTemplateInfo(info);
    EXPECT_STREQ("H.265", info.Encode.MStreamNCodeMode);
    // A stored key selects its translated entry again.
    Choose(editor, editor->Controls().main.code, TE_MAIN_CODE, 0);
    // The list was moved to entry 0 just before, so index 5 can come only from the key "H.265" in
    // the record.
    editor->SetTemplateInfo(info);
    EXPECT_EQ(5, editor->Controls().main.code->GetCurSel());
}

// Goes over all four kinds with forms fresh from Editor, before any template was shown in them.
// The steps within a round build on each other, so their order is part of the test.
TEST_F(TemplateManagerTest, FormRulesOfTheFreshPagesAndTheirChoices)
{
    for (int radio : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD}) {
        CTemplateEditorEventImp* editor = Editor(radio);
        const TemplateEditorControls& c = editor->Controls();
        SCOPED_TRACE(N(editor->Kind().kind));
        const bool ipc = radio == TM_RADIO_IPC;
        // The IPC form starts its picture values at 0, the other kinds at 50. The colour mode
        // check further down shows the same split.
        EXPECT_EQ(ipc ? 0 : 50, c.brightness->GetPos());
        // The quality controls are off because the forms start with constant bit rate; the quality
        // becomes usable only once entry 1 of the bit rate list is chosen.
        EXPECT_FALSE(Q(c.main.quality)->isEnabled());
        EXPECT_FALSE(Q(c.sub.quality)->isEnabled());
        EXPECT_FALSE(Q(c.blcLevel)->isEnabled());
        EXPECT_TRUE(Q(c.alwaysUse)->isHidden());
        EXPECT_TRUE(Q(c.start)->isHidden());
        EXPECT_EQ(ipc ? 13 : 11, c.main.code->GetCount());
        EXPECT_EQ(11, c.sub.code->GetCount());
        // Not yet shown anything: the loaded record is still empty.
        EXPECT_TRUE(editor->IsTemplateChanged());

        Choose(editor, c.main.code, TE_MAIN_CODE, 6);  // MJPG forces CBR
        EXPECT_FALSE(Q(c.main.brc)->isEnabled());
        Choose(editor, c.main.code, TE_MAIN_CODE, 2);  // H.264 frees it, CBR stays
        EXPECT_TRUE(Q(c.main.brc)->isEnabled());
        // Leaving MJPG unlocks the bit rate list but does not change its selection. It still says
        // constant bit rate, so the quality stays locked until the next step.
        EXPECT_FALSE(Q(c.main.quality)->isEnabled());
        Choose(editor, c.main.brc, TE_MAIN_BRC, 1);
        EXPECT_TRUE(Q(c.main.quality)->isEnabled());

        Choose(editor, c.blcMode, TE_BLC_MODE, 3);
        // Moves the level off 50, so the check after the change of mode shows a real reset and not
        // a value that was there all along.
        c.blcLevel->SetPos(80);
        Choose(editor, c.blcMode, TE_BLC_MODE, 2);
        EXPECT_EQ(50, c.blcLevel->GetPos());
        EXPECT_TRUE(Q(c.blcLevel)->isEnabled());

        // Bright carries preset values, brightness 70 and saturation 60, except on the IPC form,
        // where the controls stay at 0.
        Choose(editor, c.colorMode, TE_COLOR_MODE, 2);  // Bright
        EXPECT_EQ(ipc ? 0 : 70, c.brightness->GetPos());
        EXPECT_EQ(ipc ? 0 : 60, c.saturation->GetPos());

        // Entry 1 shows the fixed day or night choice, entry 2 hides it again and shows the time
        // window instead. The two sets of fields are not shown together.
        Choose(editor, c.fileManage, TE_FILEMANAGE, 1);
        EXPECT_FALSE(Q(c.alwaysUse)->isHidden());
        Choose(editor, c.fileManage, TE_FILEMANAGE, 2);
        EXPECT_TRUE(Q(c.alwaysUse)->isHidden());
        EXPECT_FALSE(Q(c.end)->isHidden());

        Choose(editor, c.main.type, TE_MAIN_TYPE, 1);  // Motion
        // With the Motion stream type, IPC and SD lock the main resolution, while NVR and DVR
        // leave it usable.
        const bool locks = radio == TM_RADIO_IPC || radio == TM_RADIO_SD;
        EXPECT_EQ(!locks, Q(c.main.resolution)->isEnabled());

        // Sets MJPG without running its rule. The locked bit rate list at the end of the round
        // must therefore come from switching the sub stream back on, which has to apply the code's
        // rule again and not simply enable everything.
        c.sub.code->SetCurSel(6);
        c.videoEnable->SetCheck(0);
        // The first argument is the new check state. SetCheck alone does not run the rule, so both
        // calls are needed to act like a click.
        editor->RADIO_OnClicked(0, TE_VIDEO_ENABLE, POINT{0, 0});
        EXPECT_FALSE(Q(c.sub.bitRate)->isEnabled());
        EXPECT_FALSE(Q(c.sub.code)->isEnabled());
        c.videoEnable->SetCheck(1);
        editor->RADIO_OnClicked(1, TE_VIDEO_ENABLE, POINT{0, 0});
        EXPECT_TRUE(Q(c.sub.bitRate)->isEnabled());
        EXPECT_FALSE(Q(c.sub.brc)->isEnabled());  // MJPG again forces CBR
    }
}

// Covers stored values the lists do not offer directly: an own size, an unknown code, a level that
// does not belong to the chosen mode and a file-management number outside the lists.
TEST_F(TemplateManagerTest, RecordsShownAndReadBack)
{
    CTemplateEditorEventImp* editor = Editor(TM_RADIO_DVR);
    const TemplateEditorControls& c = editor->Controls();
    tagTEMPLATEINFO info{};
    info.Encode.MStreamNWidth = 1000;  // no table size: an own-size entry
    info.Encode.MStreamNHeight = 600;
    info.Encode.EStreamNWidth = 704;  // D1 of the second table
    info.Encode.EStreamNHeight = 480;
    info.Encode.EVideoStandard = 1;
    info.Encode.EStreamMEnable = 1;
    // Backlight 1 selects BLC, which has no level. The 40 stored for the wide range is therefore
    // not kept: it reads back as 0 at the end.
    info.BLCMode.Backlight = 1;
    info.BLCMode.WideDynamicRange = 40;
    // A fixed choice, shown as "Night" in the second list. The value matters again below, where a
    // stored 5 must leave it in place.
    info.FileManageMode.FileManage = 3;
    std::strcpy(info.Encode.MStreamNCodeMode, "NOPE");
    editor->SetTemplateInfo(info);
    // The unknown size 1000 x 600 adds one entry, which makes 48. Showing the same record again
    // must reuse that entry and keep the count.
    EXPECT_EQ(48, c.main.resolution->GetCount());
    EXPECT_EQ("1000x600", Selected(c.main.resolution));
    EXPECT_EQ(12, c.sub.resolution->GetCurSel());
    EXPECT_EQ("BLC", Selected(c.blcMode));
    EXPECT_FALSE(Q(c.blcLevel)->isEnabled());
    EXPECT_EQ("Night", Selected(c.alwaysUse));
    EXPECT_EQ(0, c.main.code->GetCurSel());  // an unknown mode keeps the list as it was

    // A stored 5 leaves the file-management lists where they were.
    info.FileManageMode.FileManage = 5;
    // The record now says 5, but the lists still show the former choice, so reading back gives 3
    // and not 5.
    editor->SetTemplateInfo(info);
    tagTEMPLATEINFO back{};
    editor->GetTemplateInfo(back);
    EXPECT_EQ(3, back.FileManageMode.FileManage);
    EXPECT_EQ(1000, back.Encode.MStreamNWidth);
    EXPECT_EQ(600, back.Encode.MStreamNHeight);
    EXPECT_EQ(704, back.Encode.EStreamNWidth);
    EXPECT_EQ(0, back.BLCMode.WideDynamicRange);

    // The own-size entry is there at most once.
    editor->SetTemplateInfo(info);
    EXPECT_EQ(48, c.main.resolution->GetCount());
}

// Needs no page, since both readers are free functions. The table fixes their limits: leading
// blanks and a plus sign are accepted, text after the number is ignored, no number gives 0, a
// negative one gives 0, and 99999999999 is held at INT32_MAX instead of overflowing.
TEST(TemplateEditorTexts, BitRatesAndOwnSizesAreRangeCheckedNumbers)
{
    const std::pair<std::u16string, int32_t> rates[] = {
        {u"2048kbps", 2048}, {u"  +512", 512}, {u"", 0}, {u"kbps", 0}, {u"-300", 0}, {u"99999999999", INT32_MAX}};
    for (const auto& r : rates) EXPECT_EQ(r.second, ReadTemplateBitRate(r.first)) << N(r.first);
    const std::tuple<std::u16string, int32_t, int32_t> sizes[] = {
        {u"1920x1080", 1920, 1080}, {u"1280*720", 1280, 720}, {u"huge", 0, 0}, {u"x600", 0, 600}};
    for (const auto& s : sizes) {
        // Starts at -1, a value no case expects, so an output left unwritten fails. That matters
        // for "huge" and for the missing width in "x600", which must give 0.
        int32_t w = -1, h = -1;
        ReadOwnResolution(std::get<0>(s), w, h);
        EXPECT_EQ(std::get<1>(s), w) << N(std::get<0>(s));
        EXPECT_EQ(std::get<2>(s), h) << N(std::get<0>(s));
    }
}

// The three parts share one file. Its content is taken after each good save and compared after
// each failed one, so a save that damages the file before it fails is noticed.
TEST_F(TemplateManagerTest, AnInvalidWindowOrAFailedWriteKeepsTheOldFile)
{
    NewBlank();
    Name(u"Gate");
    CTemplateEditorEventImp* editor = Editor(TM_RADIO_IPC);
    ASSERT_TRUE(Saved("gate.xml"));
    const std::string old = Slurp("gate.xml");

    // End before start: told, and nothing written.
    ByTime(editor, 8, 0, 0, 7, 59, 59);
    // The window set above ends one second before it starts, 8:00:00 to 7:59:59, which is the
    // closest invalid case. The result 0 means nothing was saved.
    EXPECT_EQ(0, page->SaveTemplateFile("gate.xml"));
    EXPECT_EQ(std::vector<std::string>{"Error: The time is invalid."}, g_messages);
    EXPECT_EQ(old, Slurp("gate.xml"));
    // Nor is such a template handed to the application page.
    EXPECT_EQ(0, page->UseTemplate());
    // An empty list shows that the time check comes before the first call to the application page.
    EXPECT_TRUE(host->target->calls.empty());
    // The same start and end is a valid window.
    g_messages.clear();
    std::remove("data/Quillon/Templates/Gate.xml");
    ByTime(editor, 8, 0, 0, 8, 0, 0);
    EXPECT_EQ(1, page->SaveTemplateFile("gate.xml"));
    EXPECT_TRUE(g_messages.empty());
    const std::string good = Slurp("gate.xml");
    // Makes sure the second save really replaced the file: the end hour is now 8 where the refused
    // window had 7. Hours are stored without a leading zero.
    EXPECT_NE(std::string::npos, good.find("EndTimeHour=\"8\""));

    // A full disk: the write fails, the old file stays and the form still counts as unsaved.
    Choose(editor, editor->Controls().dayNight, 0, 2);
    {
        // The limit lasts only for this block, so it is lifted before the checks that follow and
        // does not reach later tests.
        FileSizeLimit full(64);
        EXPECT_EQ(0, page->SaveTemplateFile("gate.xml"));
    }
    EXPECT_EQ(std::vector<std::string>{"Attention: Save Template Failed."}, g_messages);
    EXPECT_EQ(good, Slurp("gate.xml"));
    // The reference for the change check may move only after a successful write; otherwise Return
    // would let the user leave without asking although nothing was stored.
    EXPECT_TRUE(editor->IsTemplateChanged());
}

// UseTemplate checks the name before it writes or hands over anything. An empty name and one with
// a forbidden character each give their own message.
TEST_F(TemplateManagerTest, TheNameIsCheckedBeforeAnythingIsSaved)
{
    NewBlank();
    EXPECT_EQ(0, page->UseTemplate());
    EXPECT_EQ(std::vector<std::string>{"Attention: The Template Name can't be empty."}, g_messages);
    g_messages.clear();
    Name(u"a/b");
    EXPECT_EQ(0, page->UseTemplate());
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Template name can't contain these chars:\n\\ / : ? \" < > |", g_messages[0]);
    g_messages.clear();
    // The star is not among the characters the message lists, and a name of blanks is not empty.
    // Both pass, and the name goes into the path unchanged.
    for (const std::u16string name : {u"star*", u"   "}) {
        Name(name);
        std::string path;
        EXPECT_TRUE(page->GetDefaultSavePath(path));
        const std::string data = QDir::current().absoluteFilePath(QStringLiteral("data")).toStdString();
        // Position 0 means the default path lies under the data folder SetUp put into the
        // environment, so the tests do not write to the real user folder.
        EXPECT_EQ(0u, path.find(data)) << path;
        EXPECT_EQ("/" + N(name) + ".xml", path.substr(path.rfind('/')));
    }
    EXPECT_TRUE(g_messages.empty());
}

// Every control at its rectangle's size on a 1000 x 620 page; the bottom bar's
// buttons 82 wide unless a caption needs more, then just wide enough for it
// (2 px each side), 20 from the bar's end and apart.
TEST_F(TemplateManagerTest, ControlsTakeTheirRectanglesSizes)
{
    NewBlank();  // builds and shows the IPC editor
    page->GetLoadPage()->OnSize(0, 998, 565);  // hidden, so its view's move has not reached it
    // Works out the width from the translated captions in the button's own font, so the test holds
    // for other fonts. The widest of the given captions counts, plus 2 pixels on each side.
    auto need = [](QWidget* button, std::initializer_list<const char16_t*> keys) {
        int width = 0;
        for (const char16_t* key : keys)
            width = std::max(width, button->fontMetrics().horizontalAdvance(
                                        QString::fromStdU16String(GetLangTextString(key))) + 4);
        return width;
    };
    QWidget* use = Q(page->Button(TM_USE));
    QWidget* saveAs = Q(page->Button(TM_SAVE_AS));
    // This button has two possible captions and is sized for the longer one, whichever is on show.
    const int useWidth = std::max(82, need(use, {u"Using Template", u"Export Template"}));
    const int saveWidth = std::max(82, need(saveAs, {u"Save As"}));
    EXPECT_EQ(82, saveWidth) << "\"Save As\" fits 82";
    // The separators have no getter: found by their top left corners.
    auto at = [&](int x, int y) -> QWidget* {
        // Only direct children count, and only those without widgets of their own, so a container
        // that starts at the same corner is not taken for a separator.
        for (QWidget* child : use->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->pos() == QPoint(x, y) && !child->findChild<QWidget*>())
                return child;
        return nullptr;
    };
    // The right-hand buttons are placed from the bar's end inwards. The bar spans x 1 to 999, so
    // 20 pixels of margin end the first button at 979. If both are 82 wide, it starts at 897, and
    // "Save As" starts at 897 - 20 - 82 = 795. The editor area ends at 122 + 451 = 573, where the
    // lower separator begins.
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"load button", Q(page->Button(TM_LOAD)), QRect(280, 232, 200, 155)},
        {"new button", Q(page->Button(TM_NEW)), QRect(520, 232, 200, 155)},
        {"IPC radio", Q(page->Radio(TM_RADIO_IPC)), QRect(15, 39, 165, 39)},
        {"SD radio", Q(page->Radio(TM_RADIO_SD)), QRect(185, 39, 165, 39)},
        {"DVR radio", Q(page->Radio(TM_RADIO_DVR)), QRect(355, 39, 165, 39)},
        {"NVR radio", Q(page->Radio(TM_RADIO_NVR)), QRect(525, 39, 165, 39)},
        {"Other radio", Q(page->Radio(TM_RADIO_OTHER)), QRect(695, 39, 165, 39)},
        {"name field", Q(page->NameField()), QRect(115, 83, 250, 26)},
        {"upper separator, one pixel high", at(15, 117), QRect(15, 117, 895, 1)},
        {"lower separator", at(1, 573), QRect(1, 573, 998, 45)},
        {"use button", use, QRect(1000 - 21 - useWidth, 583, useWidth, 24)},
        {"Save As button", saveAs, QRect(1000 - 21 - useWidth - 20 - saveWidth, 583, saveWidth, 24)},
        {"Return button", Q(page->Button(TM_RETURN)), QRect(21, 583, 82, 24)},
        {"IPC editor", Q(page->BuiltEditor(TM_RADIO_IPC)->GetView()), QRect(1, 122, 997, 451)},
        {"export page", Q(page->GetLoadPage()->GetView()), QRect(1, 8, 998, 565)},
        {"export page's device tree", Q(page->GetLoadPage()->GetTree()->GetView()), QRect(12, 10, 250, 545)},
    };
    for (const auto& row : rows) {
        // The null check must stop the test, because the next line reads the widget's geometry.
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
}

// UseTemplate saves under the default path, then passes that path on. Three runs follow: accepted,
// cancelled at the overwrite question, and refused by the application page.
TEST_F(TemplateManagerTest, UsingTemplateHandsTheSavedFileToTheApplicationPage)
{
    EXPECT_FALSE(Q(page->Button(TM_LOAD))->isHidden());
    EXPECT_TRUE(Q(page->Button(TM_USE))->isHidden());
    EXPECT_TRUE(page->Radio(TM_RADIO_IPC)->GetCheck());
    Shot("template_manager_choosing.png");
    NewBlank();
    Name(u"Hall");
    // The answer is still 1 here, so if a Hall template is already in the folder, the question is
    // answered with OK and the file is covered.
    ASSERT_EQ(1, page->UseTemplate());
    std::string path;
    ASSERT_TRUE(page->GetDefaultSavePath(path));
    // Selecting comes first because it is the only step that can refuse, and a refusal must leave
    // the rest undone. The result list is cleared last.
    const std::vector<std::string> expected = {"select " + path, "show " + path, "option 3", "path " + path,
                                               "clear"};
    EXPECT_EQ(expected, host->target->calls);
    // One switch to the application page, with argument 1.
    EXPECT_EQ(std::vector<int>{1}, host->shows);
    EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());

    // The file exists now: Cancel on the question writes nothing.
    host->target->calls.clear();
    // The form must differ from the file, or an unwanted write would leave the same bytes and go
    // unnoticed. The same change lets the last part prove that the file was written.
    Choose(Editor(TM_RADIO_IPC), Editor(TM_RADIO_IPC)->Controls().dayNight, 0, 2);
    const std::string before = Slurp(path);
    g_messageAnswer = 2;
    EXPECT_EQ(0, page->UseTemplate());
    EXPECT_EQ(before, Slurp(path));
    EXPECT_TRUE(host->target->calls.empty());

    // The application page refuses (a search runs): the file stays written, state 1.
    g_messageAnswer = 1;
    host->target->accept = false;
    EXPECT_EQ(0, page->UseTemplate());
    EXPECT_NE(before, Slurp(path));
    EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());
}

// The question depends on whether the form differs from the template last shown or saved. A blank
// one leaves at once; a changed one asks, and the answer decides between discarding and saving.
TEST_F(TemplateManagerTest, ReturnAsksToSaveOnlyAChangedTemplate)
{
    NewBlank();
    page->OnReturn();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(TEMPLATE_STATE_CHOOSING, page->GetPageState());

    NewBlank();
    // A new name alone is enough to count as a change.
    Name(u"Changed");
    g_messageAnswer = 2;  // discard
    page->OnReturn();
    EXPECT_EQ(std::vector<std::string>{"Attention: Whether to save current template?"}, g_messages);
    EXPECT_EQ(TEMPLATE_STATE_CHOOSING, page->GetPageState());

    // OK with an empty name: the name message, and the page stays.
    g_messages.clear();
    NewBlank();
    Choose(Editor(TM_RADIO_IPC), Editor(TM_RADIO_IPC)->Controls().dayNight, 0, 1);
    g_messageAnswer = 1;
    page->OnReturn();
    // First the question, then the complaint about the empty name. The failed save keeps the page
    // in the editing state, so the change is not lost.
    EXPECT_EQ(2u, g_messages.size());
    EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());

    // Clicking the selected kind again keeps it selected.
    page->RADIO_OnClicked(0, TM_RADIO_IPC, POINT{0, 0});
    EXPECT_TRUE(page->Radio(TM_RADIO_IPC)->GetCheck());
    EXPECT_FALSE(Q(Editor(TM_RADIO_IPC)->GetView())->isHidden());
}

// Goes through the dialog's checks one by one, clearing the messages between steps so that each
// comparison sees only its own. The first half leaves the page in the choosing state, which shows
// that no refused file was taken over.
TEST_F(TemplateManagerTest, TheFileDialogChecksLengthValidityAndOverwrites)
{
    // The file-name part counts in bytes of the local code page: 132 pass,
    // 133 do not. "大" is two bytes there and three in UTF-8.
    std::string da64;
    for (int i = 0; i < 64; ++i)
        da64 += "\xe5\xa4\xa7";
    // 64 characters of two bytes plus ".xml" are 64 * 2 + 4 = 132 bytes, exactly the limit, and
    // one more letter makes 133. Counted in UTF-8 this name would be 64 * 3 + 4 = 196 bytes, so a
    // check using the wrong encoding would refuse it.
    const std::string name132 = da64 + ".xml";
    const std::string name133 = da64 + "a.xml";
    EXPECT_TRUE(IsTemplatePathLengthOk("dir/" + name132));
    EXPECT_FALSE(IsTemplatePathLengthOk("dir/" + name133));
    EXPECT_TRUE(IsTemplatePathLengthOk(name133));  // no folder: no file-name part
    // Here the file name is short and the folder alone goes past the limit, so the whole path is
    // checked as well as its last part.
    EXPECT_FALSE(IsTemplatePathLengthOk(std::string(600, 'd') + "/a.xml"));
    CTempletOptionDlg* load = page->LoadDialog();
    load->GetPathEdit()->SetWindowTextW(W("dir/" + name133).c_str());
    load->OnOK();
    EXPECT_EQ(std::vector<std::string>{"Attention: Path Length too Long."}, g_messages);
    g_messages.clear();

    // Files that are no template are refused.
    std::ofstream("acs.xml") << "<ACS><VideoColor/><BLCMode/><DayNightMode/><Encode/><PcSyn/></ACS>";
    // Each of the three files breaks one rule. The first has all the sections but a root that is
    // no known kind, this one lacks the PcSyn section, and the next is complete but begins with an
    // XML declaration. The temporary streams close at the end of each statement, so the files are
    // on disk before they are loaded.
    std::ofstream("nopcsyn.xml") << "<SD><VideoColor/><BLCMode/><DayNightMode/><Encode/></SD>";
    std::ofstream("declared.xml") << "<?xml version=\"1.0\"?><SD><VideoColor/><BLCMode/><DayNightMode/>"
                                     "<Encode/><PcSyn/></SD>";
    for (const char* file : {"acs.xml", "nopcsyn.xml", "declared.xml"}) {
        Load(std::string("./") + file);
        EXPECT_EQ(std::vector<std::string>{"Attention: Error to load template, It's an invalid template!"},
                  g_messages)
            << file;
        g_messages.clear();
    }
    // A file that is not there, or that cannot be read, is no template either.
    std::ofstream("unreadable.xml") << "<SD><VideoColor/><BLCMode/><DayNightMode/><Encode/><PcSyn/></SD>";
    ::chmod("unreadable.xml", 0);
    const bool unreadable = ::access("unreadable.xml", R_OK) != 0; // root reads anyway
    for (const char* file : {"./missing.xml", "./unreadable.xml"}) {
        // Where the file can be read in spite of its mode, it is a valid template and would load,
        // so the case is left out.
        if (std::string(file) == "./unreadable.xml" && !unreadable)
            continue;
        Load(file);
        EXPECT_EQ(std::vector<std::string>{"Attention: Error to load template, It's an invalid template!"}, g_messages)
            << file;
        g_messages.clear();
    }
    EXPECT_EQ(TEMPLATE_STATE_CHOOSING, page->GetPageState());
    // An empty path names no template: the dialog closes and says so, for
    // Load and for Open File alike, and nothing is taken over.
    auto open = CreateTempletOptionDlg(page, host->target, TEMPLET_OPEN);
    // The page's own Load dialog and a separate Open dialog go through the same steps, since both
    // must treat an empty path alike.
    for (CTempletOptionDlg* dlg : {page->LoadDialog(), open.get()}) {
        dlg->GetPathEdit()->SetWindowTextW(u"");
        dlg->OnOK();
        EXPECT_EQ(std::vector<std::string>{"Attention: Error to load template, It's an invalid template!"},
                  g_messages)
            << dlg->GetMode();
        // The empty text replaces whatever path the dialog had stored before, such as the one of
        // the last refused file.
        EXPECT_EQ("", dlg->GetStoredPath());
        g_messages.clear();
    }
    EXPECT_TRUE(host->target->calls.empty());
    EXPECT_EQ(TEMPLATE_STATE_CHOOSING, page->GetPageState());
    // The field is read to its 511th character; a 512th is cut.
    const std::string path511 = "./" + std::string(500, 'd') + "/t.xml" + "abc";
    // Confirms the length the test depends on: 2 for "./", 500 letters, 6 for "/t.xml" and 3 for
    // "abc" make 511. The "e" added next is the 512th character and must be missing from the
    // stored path.
    ASSERT_EQ(511u, path511.size());
    page->LoadDialog()->GetPathEdit()->SetWindowTextW(W(path511 + "e").c_str());
    page->LoadDialog()->OnOK();
    EXPECT_EQ(path511, page->LoadDialog()->GetStoredPath());
    // Only the stored path matters in this step; whatever the dialog said about a file that is not
    // there is dropped.
    g_messages.clear();

    // Save as onto an existing file and Cancel: nothing saved.
    NewBlank();
    std::ofstream("taken.xml") << "keep";
    g_messageAnswer = 2;
    // True because the file was there before. That it was left alone shows in the content check
    // below.
    EXPECT_TRUE(Saved("./taken.xml"));
    EXPECT_EQ(std::vector<std::string>{"Attention: The file is already exist, do you want to cover?"}, g_messages);
    EXPECT_EQ("keep", Slurp("taken.xml"));
    // Save as to an empty path: nothing is written, and the save says it failed.
    g_messages.clear();
    EXPECT_FALSE(Saved(""));
    EXPECT_EQ(std::vector<std::string>{"Attention: Save Template Failed."}, g_messages);

    // Browse to a folder while the name is empty.
    page->SaveAsDialog()->TakeBrowsedFolder(u"/some/folder");
    // Without a template name the dialog falls back to "Templet" as the file name in the chosen
    // folder.
    char16_t text[256] = {};
    page->SaveAsDialog()->GetPathEdit()->GetWindowTextW(text, 255);
    EXPECT_EQ("/some/folder/Templet.xml", N(text));
    // The folder's path takes 127 characters of a name of 128, of one of 127 all.
    for (int length : {128, 127}) {
        // Both lengths must lead to the same path: of 128 characters the last is cut, 127 fit in
        // full.
        Name(std::u16string(size_t(length), u'f'));
        page->SaveAsDialog()->TakeBrowsedFolder(u"/some/folder");
        char16_t named[512] = {};
        page->SaveAsDialog()->GetPathEdit()->GetWindowTextW(named, 511);
        EXPECT_EQ("/some/folder/" + std::string(127, 'f') + ".xml", N(named)) << length;
    }
}

// "Load Template" and "Open File" show again the last path their field held,
// whether or not a file is there; Save As shows the name's default path.
TEST_F(TemplateManagerTest, LoadAndOpenShowTheLastPathTheFieldHeld)
{
    // Opens a dialog and returns the text its field holds at that moment. The callback has to be
    // set up before the call that shows the dialog, because that call does not return until the
    // dialog closes; the Escape key sent from inside ends it.
    auto shown = [&](CTempletOptionDlg* dlg, const std::function<void()>& show) {
        std::string text;
        WhenModalShown([&](QWidget*) {
            char16_t buffer[512] = {};
            dlg->GetPathEdit()->GetWindowTextW(buffer, 511);
            text = N(buffer);
            dlg->OnDlgKeyDown(0, 27);
        });
        show();
        return text;
    };
    NewBlank();
    Name(u"Hall");
    // Puts a named template into the default folder. Load and Open must still start with
    // Templet.xml, which shows that their default does not follow the page's name or the files
    // present.
    ASSERT_TRUE(Saved(TemplateFolder() + "/Hall.xml"));
    page->OnReturn();
    g_messages.clear(); // an earlier test's file may have been covered
    auto open = CreateTempletOptionDlg(page, host->target, TEMPLET_OPEN);
    using Show = std::function<void()>;
    // Each dialog comes with its own way of being shown: the page opens its Load dialog through
    // OnLoadTemplate, the other is run directly.
    const std::pair<CTempletOptionDlg*, Show> dialogs[] = {
        {page->LoadDialog(), [&] { page->OnLoadTemplate(); }},
        {open.get(), [&] { open->GetDialog()->DoModalDlg(); }},
    };
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.first->GetMode());
        // First the default file, which is not there.
        EXPECT_EQ(TemplateFolder() + "/Templet.xml", shown(c.first, c.second));
        // A missing file, an empty text and a path in a folder that need not exist. The empty one
        // must stay empty and not bring the default path back.
        for (const char* path : {"./gone.xml", "", "/elsewhere/x.xml"}) {
            c.first->GetPathEdit()->SetWindowTextW(W(path).c_str());
            EXPECT_EQ(path, shown(c.first, c.second));
            EXPECT_EQ(path, shown(c.first, c.second)); // and again after Escape
        }
    }
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
}

// The name field takes what a saved template keeps of it, no more: typing
// stops there; a longer name put in is shown whole and kept to its 128th character.
TEST_F(TemplateManagerTest, TheNameFieldTakesWhatTheTemplateKeeps)
{
    NewBlank();
    Name(std::u16string(200, u'n'));
    char16_t field[256] = {};
    // The buffer holds more than 200 characters, so a shorter text could come only from the field
    // and not from this read.
    page->NameField()->GetWindowTextW(field, 255);
    char16_t kept[TEMPLATE_NAME_LEN] = {};
    // The page hands out 128 characters although the field shows 200. The array has one more place
    // for the null.
    page->GetTemplateName(kept, TEMPLATE_NAME_LEN);
    EXPECT_EQ(std::string(200, 'n'), N(field));
    EXPECT_EQ(std::string(128, 'n'), N(kept));
    // Typed at its end, one character more than the template keeps is refused.
    Name(std::u16string(127, u'm'));
    auto* edit = dynamic_cast<QLineEdit*>(page->NameField());
    ASSERT_TRUE(edit);
    // Moves the cursor to the end without selecting; inserting over a selection would replace the
    // text instead of adding to it.
    edit->end(false);
    edit->insert(QStringLiteral("xy"));
    // 127 characters leave room for one, so of "xy" only the x is taken.
    EXPECT_EQ(128, edit->text().size());
    EXPECT_TRUE(edit->text().endsWith(QLatin1Char('x')));
    // The array still holds 128 letters from the first part, which could otherwise remain behind a
    // shorter result.
    std::fill(std::begin(kept), std::end(kept), u'\0');
    page->GetTemplateName(kept, TEMPLATE_NAME_LEN);
    EXPECT_EQ(edit->text().toStdU16String(), std::u16string(kept));

    // The file saved under the name keeps all of it; a save shows nothing.
    Name(std::u16string(128, u'k'));
    // 128 letters plus ".xml" are 132 bytes, exactly what the dialog's length check allows, so the
    // longest name a template keeps can also be its file name.
    const std::string file = std::string(128, 'k') + ".xml";
    std::string path;
    ASSERT_TRUE(page->GetDefaultSavePath(path));
    // Guards the subtraction below: the sizes are unsigned, and a path shorter than the file name
    // would wrap round to a huge position.
    ASSERT_GE(path.size(), file.size() + 1);
    EXPECT_EQ("/" + file, path.substr(path.size() - file.size() - 1));
    g_messages.clear();
    page->SaveAsDialog()->GetPathEdit()->SetWindowTextW(W("./" + file).c_str());
    page->SaveAsDialog()->OnOK();
    EXPECT_TRUE(std::ifstream("./" + file).good());
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
}

TEST_F(TemplateManagerTest, OpenFileHandsAValidTemplateToTheApplicationPage)
{
    NewBlank();
    Name(u"Door");
    ASSERT_TRUE(Saved("./door.xml"));
    page->OnReturn();
    auto open = CreateTempletOptionDlg(page, host->target, TEMPLET_OPEN);
    open->GetPathEdit()->SetWindowTextW(u"./door.xml");
    open->OnOK();
    // The same hand-over as from UseTemplate, but without the final clearing of the results. The
    // path is passed on as typed, not made absolute.
    const std::vector<std::string> expected = {"select ./door.xml", "show ./door.xml", "option 3",
                                               "path ./door.xml"};
    EXPECT_EQ(expected, host->target->calls);
    // Return had put the page back to choosing, so the editing state here comes from opening the
    // file.
    EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());
    // Enter is OK, Escape cancels.
    host->target->calls.clear();
    // The list was just emptied, so four entries mean Enter ran the whole hand-over once more. The
    // count must not grow after Escape.
    open->OnDlgKeyDown(0, 13);
    EXPECT_EQ(4u, host->target->calls.size());
    open->OnDlgKeyDown(0, 27);
    EXPECT_EQ(4u, host->target->calls.size());
}

// Each kind's form is built when it is first shown or asked for. A page whose
// forms are all built at once (as when made with the page) is the reference:
// the same steps on both show the same forms and save the same files.
TEST_F(TemplateManagerTest, FormsBuiltWhenFirstNeededShowAndSaveWhatFormsBuiltAtOnceDo)
{
    const int kinds[] = {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD};
    // Lists the ids of the forms that exist, through BuiltEditor so that asking does not build
    // them. The ids come in the order of the array above, not in the order of building.
    auto built = [&](CTemplateEditEventImp& p) {
        std::string names;
        for (int id : kinds) names += p.BuiltEditor(id) ? std::to_string(id) + " " : "";
        return names;
    };
    EXPECT_EQ("", built(*page));  // shown, choosing: no form yet
    NewBlank();
    EXPECT_EQ("1094 ", built(*page));
    page->RADIO_OnClicked(1, TM_RADIO_DVR, POINT{0, 0});
    EXPECT_EQ("1094 1096 ", built(*page));

    QDir().mkpath(QStringLiteral("ondemand"));
    tagTEMPLATEINFO dvr = TemplateTestRecord();
    std::u16string kind = u"DVR";
    // The record's own device type is wiped over the whole array before "DVR" is copied in, so no
    // letters of a longer text remain and the zeros end the new one.
    std::fill(std::begin(dvr.DeviceType), std::end(dvr.DeviceType), 0);
    std::copy(kind.begin(), kind.end(), dvr.DeviceType);
    ASSERT_EQ(TEMPLATE_SAVE_OK, WriteTemplateFile("ondemand/dvr.xml", dvr));

    struct Case {
        const char* name;
        std::function<void(CTemplateEditEventImp&)> steps;
        int shown;  // the kind compared
        const char* built;  // the forms built by the steps: those shown
    };
    // Like the fixture's helper, but for any page, as each round makes its own. It leaves the
    // answer at 2 and the question in the message list, which is emptied after the last round.
    auto newBlank = [](CTemplateEditEventImp& p) {
        g_messageAnswer = 2;  // no export from a device
        p.OnNewTemplate();
    };
    // Changes the radio buttons without the click handler, so the kind is selected but its form is
    // neither built nor shown. This sets up the case where saving is the first to need the form.
    auto tick = [](CTemplateEditEventImp& p, int id) {
        for (int other : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD}) p.Radio(other)->SetCheck(0);
        p.Radio(id)->SetCheck(1);
    };
    const Case cases[] = {
        {"new, then another kind shown", [&](CTemplateEditEventImp& p) {
             newBlank(p);
             p.RADIO_OnClicked(1, TM_RADIO_NVR, POINT{0, 0});
         }, TM_RADIO_NVR, "1094 1095 "},
        {"a kind edited, New, the kind shown again", [&](CTemplateEditEventImp& p) {
             newBlank(p);
             p.RADIO_OnClicked(1, TM_RADIO_SD, POINT{0, 0});
             p.Editor(TM_RADIO_SD)->Controls().brightness->SetPos(11);
             newBlank(p);
             p.RADIO_OnClicked(1, TM_RADIO_SD, POINT{0, 0});
         }, TM_RADIO_SD, "1094 1097 "},
        {"a file loaded into a kind never shown", [&](CTemplateEditEventImp& p) {
             p.LoadTemplateFile("ondemand/dvr.xml");
         }, TM_RADIO_DVR, "1094 1096 "},
        {"new, an exported record, its kind shown", [&](CTemplateEditEventImp& p) {
             newBlank(p);
             // Group 4 is DVR. The record is only stored by this call; OnExportFinished then has
             // to bring up the form.
             p.LoadTemplateInfo(4, &dvr);
             p.OnExportFinished();
         }, TM_RADIO_DVR, "1094 1096 "},
        {"new, a kind ticked but never shown", [&](CTemplateEditEventImp& p) {
             newBlank(p);
             tick(p, TM_RADIO_SD);
         }, TM_RADIO_SD, "1094 "},
        {"a kind ticked, never shown, no New", [&](CTemplateEditEventImp& p) {
             tick(p, TM_RADIO_NVR);
         }, TM_RADIO_NVR, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        std::string files[2];
        tagTEMPLATEINFO shown[2] = {};
        int changed[2] = {};
        bool visible[2] = {};
        QRect place[2];
        // Round 0 lets the forms be built on demand, round 1 builds all of them first. Each round
        // has its own window and page, so nothing carries over between the two, and index 0 is
        // compared with index 1 afterwards.
        for (int atOnce = 0; atOnce < 2; ++atOnce) {
            QWidget w;
            w.resize(1000, 620);
            auto p = CTemplateEditEventImp::CreateInstance(&w, host);
            ASSERT_TRUE(p && p->GetView());
            if (atOnce) {
                // Done before the page gets its size, as it would be if the forms were made
                // together with the page.
                for (int id : kinds) ASSERT_TRUE(p->Editor(id));
            }
            p->GetView()->MoveWindow(0, 0, 1000, 620);
            p->OnSize(0, 1000, 620);
            w.show();
            p->NameField()->SetWindowTextW(u"On demand");
            c.steps(*p);
            if (!atOnce) {
                EXPECT_EQ(c.built, built(*p));
            }
            // Read before saving, because saving resets the change state and may build the form.
            // -1 marks a form that does not exist yet; there is then nothing to compare.
            CTemplateEditorEventImp* e = p->BuiltEditor(c.shown);
            changed[atOnce] = e ? int(e->IsTemplateChanged()) : -1;
            // Saving builds the ticked kind's form if it was never shown.
            const std::string path = "ondemand/" + std::to_string(n) + (atOnce ? "-once.xml" : "-lazy.xml");
            ASSERT_EQ(1, p->SaveTemplateFile(path));
            files[atOnce] = Slurp(path);
            // Asked for again, since the form may have been built by the save just made.
            e = p->BuiltEditor(c.shown);
            ASSERT_TRUE(e);
            QWidget* view = Q(e->GetView());
            visible[atOnce] = view->isVisible();
            place[atOnce] = view->geometry();
            e->GetTemplateInfo(shown[atOnce]);
        }
        EXPECT_TRUE(IsSameTemplateInfo(shown[0], shown[1]));
        if (changed[0] >= 0) {
            EXPECT_EQ(changed[1], changed[0]);
        }
        EXPECT_EQ(visible[1], visible[0]);
        EXPECT_EQ(place[1], place[0]);
        // A failed read gives an empty string, so without this check two unreadable files would
        // count as equal.
        EXPECT_FALSE(files[1].empty());
        EXPECT_EQ(files[1], files[0]);
    }
    g_messages.clear();
}

// The group number picks the radio button and the editor: 2 leads to the SD form, which then shows
// the record's frame rate of 12.
TEST_F(TemplateManagerTest, AnExportedRecordGoesToTheEditorOfItsGroup)
{
    tagTEMPLATEINFO info{};
    info.Encode.MStreamNFrameRate = 12;
    page->LoadTemplateInfo(2, &info);
    page->OnExportFinished();
    EXPECT_TRUE(page->Radio(TM_RADIO_SD)->GetCheck());
    EXPECT_FALSE(Q(Editor(TM_RADIO_SD)->GetView())->isHidden());
    EXPECT_EQ(12, Editor(TM_RADIO_SD)->Controls().main.frameRate->GetPos());
    // A group that belongs to none of the four kinds. All radios must end up off, including the SD
    // one ticked by the first record.
    page->LoadTemplateInfo(0x20, &info);
    for (int radio : {TM_RADIO_IPC, TM_RADIO_NVR, TM_RADIO_DVR, TM_RADIO_SD})
        EXPECT_FALSE(page->Radio(radio)->GetCheck());
}

}  // namespace

namespace {

// Makes a device record as a search would deliver it, with login data. The texts are copied into
// fixed arrays without a length check, so arguments must be short. The default password matches
// the simulated devices; another one makes the login fail.
DeviceInfoPtr FleetDevice(const char* ip, const char* type, const char* password = "Admin123456", int ipVersion = 4)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    d->searchRecord.ipVersion = ipVersion;
    std::strcpy(d->searchRecord.ip, ip);
    std::strcpy(d->searchRecord.mac, "02:51:4c:00:09:01");
    std::strcpy(d->searchRecord.deviceType, type);
    d->searchRecord.port = 37777;
    std::strcpy(d->userName, "admin");
    std::strcpy(d->password, password);
    return d;
}

// Adds a simulated fleet and opens the export page on top of the base fixture's page. Exports run
// on the test loops, so a test decides with RunAll when answers arrive.
class TemplateExportPageTest : public TemplateManagerTest {
protected:
    void SetUp() override
    {
        TemplateManagerTest::SetUp();
        // The three devices cover three outcomes: the SD one has an encoding to export, the NVR
        // accepts only the right password, and the DVR lets the login through but has no
        // configuration to give.
        ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
 {"mac":"02:51:4c:00:09:01","ip":"192.168.9.1","deviceType":"SD","videoInputs":1,
  "accounts":[{"user":"admin","password":"Admin123456"}],
  "channelConfigs":{"Encode":[{"MainFormat":[{"Video":{"Compression":"H.265","FPS":15,"BitRateControl":"VBR"}}],
                               "ExtraFormat":[{"VideoEnable":true,"Video":{"Compression":"MJPG"}}]}]}},
 {"mac":"02:51:4c:00:09:02","ip":"192.168.9.2","deviceType":"NVR","accounts":[{"user":"admin","password":"Admin123456"}]},
 {"mac":"02:51:4c:00:09:04","ip":"192.168.9.4","deviceType":"DVR","accounts":[{"user":"admin","password":"Admin123456"}]}]})"));
        // A plain pointer to an object the page owns; it may be used only until TearDown releases
        // the page.
        load = page->GetLoadPage().get();
        ASSERT_TRUE(load);
        g_messageAnswer = 1;
        page->OnNewTemplate();  // Yes: export from a device
        g_messages.clear();
        ASSERT_EQ(TEMPLATE_STATE_EXPORTING, page->GetPageState());
        // Five devices for the tree, of which three should appear. The ACS type and the IPv6
        // device are filtered out, and the NVR carries a wrong password so that its export fails
        // at the login.
        for (const DeviceInfoPtr& d : {FleetDevice("192.168.9.1", "SD"), FleetDevice("192.168.9.2", "NVR", "wrong"),
                                       FleetDevice("192.168.9.3", "ACS"), FleetDevice("fe80::1", "IPC", "x", 6),
                                       FleetDevice("192.168.9.4", "DVR")})
            load->InsertDevice(d);
        load->ExpandDeviceTree();
    }
    void TearDown() override
    {
        // Finishes outstanding work while the page still exists, since callbacks may reach into
        // it. The fleet is reset last because that work may still talk to it.
        loops.RunAll();
        TemplateManagerTest::TearDown();
        CorvaResetFleet();
    }
    void Select(const char16_t* group)
    {
        CSFTreeCtrl* tree = load->GetTree()->GetTreeCtrl();
        // Clicks the first device in the group, not the group itself.
        load->GetTree()->OnItemClick(tree->GetChildItem(tree->FindChildItem(group, SFTREE_ROOT)), 0);
    }
    TestLoops loops;
    CTemplateLoadEventImp* load = nullptr;
};

TEST_F(TemplateExportPageTest, FilterTextsAndGroupsOfTheTree)
{
    // The filter is found anywhere in the type or the address, whatever the case: "pc-h" matches
    // "ipc-hdw" and "1.1" matches part of an address. SD devices answer to "ptz", the name of
    // their group, and an IPv6 device is left out even with an empty filter.
    struct Case {
        std::string filter, type, ip;
        int ipVersion;
        bool shown;
    } cases[] = {
        {"nvr", "NVR", "10.1.1.1", 4, true},   {"NVR", "IPC", "10.1.1.1", 4, false}, {"1.1", "IPC", "10.1.1.1", 4, true},
        {"acs", "IPC", "10.1.1.1", 4, false},  {"", "NVR", "10.1.1.1", 4, true},     {"", "NVR", "fe80::1", 6, false},
        {"ptz", "SD", "10.1.1.1", 4, true},    {"pc-h", "ipc-hdw", "10.1.1.1", 4, true},
    };
    for (Case c : cases)
        EXPECT_EQ(c.shown, TemplateExportFilter(c.filter, c.type, c.ipVersion, c.ip)) << c.filter << " " << c.type;
    // The groups: SD devices under "PTZ", other kinds and IPv6 not at all.
    CSFTreeCtrl* tree = load->GetTree()->GetTreeCtrl();
    EXPECT_TRUE(tree->FindChildItem(u"PTZ", SFTREE_ROOT));
    EXPECT_TRUE(tree->FindChildItem(u"NVR", SFTREE_ROOT));
    // The only IPC device added has an IPv6 address, so its group has no entry and is not created.
    EXPECT_FALSE(tree->FindChildItem(u"IPC", SFTREE_ROOT));
    Select(u"PTZ");
    // The tree's skin marks a device in green.
    auto* widget = dynamic_cast<QTreeWidget*>(tree);
    ASSERT_NE(nullptr, widget);
    QTreeWidgetItem* ptz = widget->findItems(QStringLiteral("PTZ"), Qt::MatchExactly).value(0);
    ASSERT_NE(nullptr, ptz);
    ASSERT_GT(ptz->childCount(), 0);
    tree->SetItemHilight(tree->GetChildItem(tree->FindChildItem(u"PTZ", SFTREE_ROOT)), 1);
    // Read from the Qt item, so the check covers the colour that is drawn and not only the call
    // that asked for it.
    EXPECT_EQ(QColor(0x00, 0xFF, 0x00), ptz->child(0)->foreground(0).color());
    tree->SetItemHilight(tree->GetChildItem(tree->FindChildItem(u"PTZ", SFTREE_ROOT)), 0);
    Shot("template_manager_export.png");
}

TEST_F(TemplateExportPageTest, AnExportedSpeedDomeOpensTheSpeedDomeEditor)
{
    // Nothing has been selected yet, so this must stop with a message and start no export.
    load->StartExport();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device."}, g_messages);
    g_messages.clear();
    Select(u"PTZ");
    load->GetApplyDlg()->SetDeviceName("192.168.9.1");
    load->GetApplyDlg()->OnBtnOK();  // the dialog's OK starts the export
    // OK has only started the work; it is still under way until the loops run.
    EXPECT_EQ(1, load->IsExporting());
    loops.RunAll();
    EXPECT_EQ(0, load->IsExporting());
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
    EXPECT_EQ(TEMPLATE_STATE_EDITING, page->GetPageState());
    EXPECT_TRUE(page->Radio(TM_RADIO_SD)->GetCheck());
    tagTEMPLATEINFO shown{};
    Editor(TM_RADIO_SD)->GetTemplateInfo(shown);
    // From here on the values come from the simulated device: 15 frames per second, H.265 on the
    // main stream, MJPG on the extra one, and "VBR" turned into 1.
    EXPECT_EQ(15, shown.Encode.MStreamNFrameRate);
    EXPECT_STREQ("H.265", shown.Encode.MStreamNCodeMode);
    EXPECT_STREQ("MJPG", shown.Encode.EStreamNCodeMode);
    EXPECT_EQ(1, shown.Encode.MStreamNBitRateControl);
}

TEST_F(TemplateExportPageTest, AFailedOrCancelledExportKeepsTheExportingState)
{
    // A failure says why: the device's answer to the login, or the settings it did not give.
    const std::pair<const char16_t*, const char*> failures[] = {
        {u"NVR", "Attention: Export template failed\nIncorrect username or password.\n"
                 "Account tried: \"admin\"."}, // wrong password
        {u"DVR", "Attention: Export template failed\nThe device did not give its settings."}, // no encoding
    };
    for (const auto& f : failures) {
        Select(f.first);
        // Starts the export without the dialog, since only its end matters here.
        load->Task_StartgetConfig();
        loops.RunAll();
        EXPECT_EQ(std::vector<std::string>{f.second}, g_messages);
        // A failure leaves the page in the exporting state, so the next group can be tried at once
        // without choosing New again.
        EXPECT_EQ(TEMPLATE_STATE_EXPORTING, page->GetPageState());
        g_messages.clear();
    }

    // Takes the device whose export would succeed, so that an answer which slips through after the
    // cancel would show as a change of state or a ticked SD radio.
    Select(u"PTZ");
    load->Task_StartgetConfig();
    // Cancelled before the loops have run, so any answer arrives after the cancel and has to be
    // dropped without a message.
    load->CancelExport();
    loops.RunAll();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(TEMPLATE_STATE_EXPORTING, page->GetPageState());
    EXPECT_FALSE(page->Radio(TM_RADIO_SD)->GetCheck());
}

}  // namespace

// The page leaves its file dialogs unbuilt; a path given before the window
// exists shows once it is built exactly as when given to a built one.
TEST_F(TemplateManagerTest, FileDialogsBuiltOnFirstNeedShowWhatCameBefore)
{
    EXPECT_FALSE(page->LoadDialog()->IsBuilt());
    EXPECT_FALSE(page->SaveAsDialog()->IsBuilt());

    // Each of the three modes is tried without a path and with one, which covers the default text
    // as well as a given path. One path has a letter outside ASCII, to catch a conversion that
    // differs between the two ways.
    struct Case
    {
        int mode;
        const char* path;  // given with SetPath; null: none
    } cases[] = {
        {TEMPLET_LOAD, nullptr},   {TEMPLET_LOAD, "/a/b/load.xml"}, {TEMPLET_SAVE_AS, nullptr},
        {TEMPLET_SAVE_AS, "é.xml"}, {TEMPLET_OPEN, nullptr},         {TEMPLET_OPEN, "/tmp/open.xml"},
    };
    // Gathers what a user would see: field text, title, size and the drawn picture. Asking for the
    // dialog builds it if needed, so for the late one this must come after the check that it is
    // still unbuilt.
    auto state = [](CTempletOptionDlg& dlg) {
        QWidget* w = Q(dlg.GetDialog());
        char16_t text[520] = {};
        dlg.GetPathEdit()->GetWindowTextW(text, 519);
        return std::make_tuple(N(text), w->windowTitle().toStdString(), w->size(), w->grab().toImage());
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.mode) + (c.path ? c.path : "");
        // The reference: GetDialog forces the window into being before the path is set, while the
        // late dialog gets the path first.
        auto early = CreateTempletOptionDlg(page, nullptr, c.mode);
        ASSERT_TRUE(early->GetDialog()) << name;
        if (c.path)
            early->SetPath(c.path);

        auto late = CreateTempletOptionDlg(page, nullptr, c.mode);
        if (c.path)
            late->SetPath(c.path);
        EXPECT_FALSE(late->IsBuilt()) << name;
        // The path must be stored at once even without a window, because it can be asked for
        // before the dialog is built.
        EXPECT_EQ(late->GetStoredPath(), early->GetStoredPath()) << name;

        const auto want = state(*early), got = state(*late);
        EXPECT_EQ(std::get<0>(got), std::get<0>(want)) << name;
        EXPECT_EQ(std::get<1>(got), std::get<1>(want)) << name;
        EXPECT_EQ(std::get<2>(got), std::get<2>(want)) << name;
        // The images are compared pixel by pixel inside EXPECT_TRUE, so a failure reports the case
        // name and not the image data.
        EXPECT_TRUE(std::get<3>(got) == std::get<3>(want)) << name;
    }
}
