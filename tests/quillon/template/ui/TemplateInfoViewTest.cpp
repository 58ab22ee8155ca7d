// The template summary view on Qt's offscreen platform: what each record shows,
// and that nothing of an earlier template stays behind.
#include "support/ResourceTestSupport.h"
#include "template/ui/TemplateInfoEventImp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstring>

namespace {

std::string Text(CSFStatic* s)
{
    char16_t buffer[256] = {};
    s->GetStaticText(buffer, 255);
    return QString::fromStdU16String(buffer).toStdString();
}

class TemplateInfoViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(420, 520);
        view = CTemplateInfoEventImp::CreateInstance(static_cast<void*>(&window));
        ASSERT_TRUE(view && view->GetView());
        view->GetView()->MoveWindow(0, 0, 400, 500);
    }
    std::string V(int row) { return Text(view->Value(row)); }

    ResourceFolderScope resources{QStringLiteral(QUILLON_RESOURCE_DIR)};
    QWidget window;
    std::shared_ptr<CTemplateInfoEventImp> view;
};

TEST_F(TemplateInfoViewTest, ARecordOfZerosButItsName)
{
    tagTEMPLATEINFO info{};
    std::memcpy(info.TemplateName, u"Lobby", sizeof(u"Lobby"));
    view->SetTemplateInfo(&info);
    const std::pair<int, const char*> rows[] = {
        {TI_NAME, "Lobby"},        {TI_COLOR_MODE, "Standard"},  {TI_BRIGHTNESS, "0"},      {TI_BLC_MODE, "OFF"},
        {TI_BLC_LEVEL, "0"},       {TI_DAYNIGHT, "Color"},       {TI_FILEMANAGE, "Day"},    {TI_MAIN_TYPE, "Regular"},
        {TI_EXTRA_TYPE, "Regular"}, {TI_MAIN_CODE, ""},          {TI_MAIN_RESOLUTION, "0x0"}, {TI_MAIN_BRC, "CBR"},
        {TI_MAIN_AUDIO, "false"},  {TI_VIDEO_ENABLE, "false"},   {TI_EXTRA_RESOLUTION, "0x0"}};
    for (const auto& r : rows) EXPECT_EQ(r.second, V(r.first)) << r.first;
    // The hidden rows never show and the rows after them close up.
    EXPECT_TRUE(dynamic_cast<QWidget*>(view->Label(TI_MAIN_IFRAME))->isHidden());
    EXPECT_EQ(263, view->Label(TI_EXTRA_HEAD)->GetGeometry().top);
    EXPECT_EQ(723, view->Label(TI_FILEMANAGE)->GetGeometry().top);
}

// Made with its rows later (a hidden page's part), the summary makes them
// when it is first given a template.
TEST_F(TemplateInfoViewTest, RowsMadeLaterComeWithTheFirstTemplate)
{
    auto later = CTemplateInfoEventImp::CreateInstance(static_cast<void*>(&window), true);
    ASSERT_TRUE(later && later->GetView());
    EXPECT_FALSE(later->Label(TI_NAME));
    tagTEMPLATEINFO info{};
    std::memcpy(info.TemplateName, u"Gate", sizeof(u"Gate"));
    info.VideoColor.Brightness = 37;
    later->SetTemplateInfo(&info);
    ASSERT_TRUE(later->Value(TI_NAME) && later->Value(TI_BRIGHTNESS));
    EXPECT_EQ("Gate", Text(later->Value(TI_NAME)));
    EXPECT_EQ("37", Text(later->Value(TI_BRIGHTNESS)));
    EXPECT_EQ(723, later->Label(TI_FILEMANAGE)->GetGeometry().top);
}

TEST_F(TemplateInfoViewTest, ValuesOfTheTables)
{
    struct Case {
        void (*set)(tagTEMPLATEINFO&);
        int row;
        const char* shown;
    };
    const Case cases[] = {
        {[](tagTEMPLATEINFO& i) { i.VideoColor.ColorMode = 1; }, TI_COLOR_MODE, "Soft"},
        {[](tagTEMPLATEINFO& i) { i.VideoColor.ColorMode = 3; }, TI_COLOR_MODE, "Bright"},
        {[](tagTEMPLATEINFO& i) { i.VideoColor.Hue = 42; }, TI_GAMMA, "42"},
        {[](tagTEMPLATEINFO& i) { i.BLCMode.Backlight = 1, i.BLCMode.WideDynamicRange = 50; }, TI_BLC_MODE, "BLC"},
        {[](tagTEMPLATEINFO& i) { i.BLCMode.Backlight = 2; }, TI_BLC_MODE, "OFF"},
        {[](tagTEMPLATEINFO& i) { i.BLCMode.WideDynamicRange = 200; }, TI_BLC_LEVEL, "200"},
        {[](tagTEMPLATEINFO& i) { i.DayNightMode.DayNight = 7; }, TI_DAYNIGHT, "BlackWhite"},
        {[](tagTEMPLATEINFO& i) {
             i.FileManageMode = {1, 2, 6, 0, 0, 18, 30, 5};
         },
         TI_FILEMANAGE, "06:00:00-18:30:05"},
        {[](tagTEMPLATEINFO& i) { i.FileManageMode.FileManage = 1; }, TI_FILEMANAGE, "00:00:00-00:00:00"},
        {[](tagTEMPLATEINFO& i) { i.FileManageMode.FileManage = 4; }, TI_FILEMANAGE, "Normal"},
        {[](tagTEMPLATEINFO& i) { i.FileManageMode.FileManage = 3; }, TI_FILEMANAGE, "Night"},
        {[](tagTEMPLATEINFO& i) { i.Encode.MStreamNWidth = 1920, i.Encode.MStreamNHeight = 1080; },
         TI_MAIN_RESOLUTION, "1080P"},
        {[](tagTEMPLATEINFO& i) { i.Encode.MStreamNWidth = 704, i.Encode.MStreamNHeight = 480; },
         TI_MAIN_RESOLUTION, "704x480"},
        {[](tagTEMPLATEINFO& i) {
             i.Encode.EStreamNWidth = 704, i.Encode.EStreamNHeight = 480, i.Encode.EVideoStandard = 1;
         },
         TI_EXTRA_RESOLUTION, "D1"},
        {[](tagTEMPLATEINFO& i) { std::strcpy(i.Encode.MStreamNCodeMode, "H.265"); }, TI_MAIN_CODE, "H.265"},
        {[](tagTEMPLATEINFO& i) { i.Encode.EStreamNType = 2; }, TI_EXTRA_TYPE, "Alarm"},
        {[](tagTEMPLATEINFO& i) { i.Encode.MStreamNBitRateControl = 1; }, TI_MAIN_BRC, "VBR"},
        {[](tagTEMPLATEINFO& i) { i.Encode.EStreamMEnable = 1; }, TI_VIDEO_ENABLE, "true"},
        {[](tagTEMPLATEINFO& i) { i.Encode.MStreamNBitRate = 8192; }, TI_MAIN_BITRATE, "8192"},
    };
    for (const Case& c : cases) {
        tagTEMPLATEINFO info{};
        c.set(info);
        view->SetTemplateInfo(&info);
        EXPECT_EQ(c.shown, V(c.row)) << c.shown;
    }
}

TEST_F(TemplateInfoViewTest, NothingOfAnEarlierTemplateStays)
{
    tagTEMPLATEINFO first{};
    first.BLCMode.GlareInhibition = 40;
    first.Encode.MStreamNType = 1;
    view->SetTemplateInfo(&first);
    EXPECT_EQ("HLC:", Text(view->Label(TI_BLC_LEVEL)));
    EXPECT_EQ("Motion", V(TI_MAIN_TYPE));

    tagTEMPLATEINFO second{};
    second.BLCMode.Backlight = 1;
    second.Encode.MStreamNType = 7;
    view->SetTemplateInfo(&second);
    EXPECT_EQ("WDR:", Text(view->Label(TI_BLC_LEVEL)));
    EXPECT_EQ("", V(TI_MAIN_TYPE));

    view->ClearTemplateInfo();
    for (int row = 0; row < TI_ROW_COUNT; ++row)
        if (view->Value(row)) {
            EXPECT_EQ("", V(row)) << row;
        }
    EXPECT_EQ(263, view->Label(TI_EXTRA_HEAD)->GetGeometry().top);  // the compact grid stays
}

}  // namespace
