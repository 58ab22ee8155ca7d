// Renders a device page made of the tree and the list with the shipped
// pictures, and keeps the screenshot beside the test for a look.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTTreeCtrl.h"
#include "widgets/SFQTView.h"

#include "support/ResourceTestSupport.h"

namespace {

// Hover and pressed reuse the normal picture, so a mouse over a box can't change the screenshot;
// only the disabled states look different.
ImageRadioBox RadioSkin()
{
    ImageRadioBox skin;
    skin.checkedNormalImage = u"Select_Check.png";
    skin.checkedHoverImage = u"Select_Check.png";
    skin.checkedPressedImage = u"Select_Check.png";
    skin.uncheckedNormalImage = u"Select_unCheck.png";
    skin.uncheckedHoverImage = u"Select_unCheck.png";
    skin.uncheckedPressedImage = u"Select_unCheck.png";
    skin.checkedDisabledImage = u"Select_UnableCheck.png";
    skin.uncheckedDisabledImage = u"Select_UnableUnCheck.png";
    return skin;
}

// Builds both controls inside one view, grabs the view into an image, saves it, and samples one
// pixel to prove that the skin's picture was drawn.
TEST(ListsDemo, DevicePageRendersWithShippedPictures)
{
    // The macro must expand to a string literal, since it is joined to "/" at compile time; the
    // slash lets file names be appended directly.
    const QString folder = QStringLiteral(QUILLON_RESOURCE_DIR "/");
    ASSERT_TRUE(QFileInfo::exists(folder + "ok.png")) << "the build draws the pictures first";
    ResourceFolderScope scope(folder);

    auto view = std::make_unique<CSFQTView>();
    view->resize(960, 420);
    view->SetBGClr(0xFFFFFF);

    CSFTreeCtrl* tree = CreateSFTreeCtrl(nullptr);
    UITreeCtrlStyle treeSkin;
    treeSkin.treeTextColor = u"1F2733";
    treeSkin.treeHilightColor = u"2F6FED";
    tree->SetSkin(&treeSkin);
    // The rectangle holds edges, not sizes: 10 to 230 is 220 wide and 10 to 410 is 400 high. The
    // tree becomes a child of the view, which destroys it, so the test never deletes it.
    tree->Create(WS_VISIBLE, RECT{10, 10, 230, 410}, view.get(), 10, 0, 1);
    // New top-level items go in front of earlier ones even with SFTREE_LAST, so the tree shows
    // Door stations, Recorders, Cameras from top to bottom.
    void* cameras = tree->InsertItem(u"Cameras", SFTREE_ROOT, SFTREE_LAST);
    void* recorders = tree->InsertItem(u"Recorders", SFTREE_ROOT, SFTREE_LAST);
    void* door = tree->InsertItem(u"Door stations", SFTREE_ROOT, SFTREE_LAST);
    const char16_t* names[] = {u"Lobby camera", u"Garage camera", u"Gate camera"};
    for (int i = 0; i < 3; ++i) {
        void* item = tree->InsertItem(names[i], cameras, SFTREE_LAST);
        // The error mark on the second camera matches the "Failed" result given to row 1 of the
        // list.
        tree->SetItemIconBack(item, i == 1 ? u"/error.png" : u"/ok.png");
    }
    tree->InsertItem(u"Recorder 16ch", recorders, SFTREE_LAST);
    tree->InsertItem(u"Main entrance", door, SFTREE_LAST);
    // Checking a parent checks its children too, so the cameras are inserted before this call.
    tree->SetCheck(cameras, 1);
    tree->ExpangAll();
    // Children are appended in insertion order, unlike top-level items, so index 0 is the lobby
    // camera.
    tree->SetItemHilight(tree->GetChildItem(0, cameras), 1);

    CSFListCtrl* list = CreateSFListCtrl(nullptr);
    ListCtrlStyle listSkin;
    listSkin.skinImage = u"ListCtrlnew.png";
    listSkin.evenRowColor = u"FFFFFF";
    listSkin.oddRowColor = u"F6F7FA";
    listSkin.itemTextColor = u"333333";
    listSkin.successTextColor = u"289B24";
    listSkin.failTextColor = u"E65C60";
    // A header of 40 and six rows of 36 need 256 of the list's 400 pixels, so every row fits in
    // the picture.
    listSkin.headerHeight = 40;
    listSkin.rowHeight = 36;
    list->SetSkin(&listSkin);
    list->Create(0, RECT{240, 10, 950, 410}, view.get(), 1020, false);
    ImageRadioBox radio = RadioSkin();
    list->InsertColumnCheck(0, radio);
    const char16_t* headers[] = {u"", u"Device", u"IP address", u"Type", u"Result", u"Action"};
    for (int c = 0; c < 6; ++c)
        list->InsertColumn(c, headers[c], 0, 0, 0);
    // The widths add up to 690, within the list's 710, so no column is cut off.
    const int widths[] = {40, 150, 140, 120, 120, 120};
    for (int c = 0; c < 6; ++c)
        list->SetColumnWidth(c, widths[c]);
    list->SetColumnTextAlign(1, 0x4);
    list->SetColumnTextAlign(2, 0x4);
    list->SetColumnTextAlign(3, 0x4);
    list->SetShowGrid(0);
    ImageButtonStyle upgrade;
    upgrade.normalImage = u"upgrade_n.png";
    upgrade.hoverImage = u"upgrade_h.png";
    upgrade.pressedImage = u"upgrade_p.png";
    upgrade.disabledImage = u"upgrade_d.png";
    ImageButtonStyle remove;
    remove.normalImage = u"list_close_nor.png";
    remove.hoverImage = u"list_close_nor.png";
    remove.pressedImage = u"list_close_nor.png";
    remove.disabledImage = u"list_close_dis.png";
    const char16_t* devices[][3] = {{u"Lobby camera", u"192.168.1.21", u"IP camera"},
                                    {u"Garage camera", u"192.168.1.22", u"IP camera"},
                                    {u"Gate camera", u"192.168.1.23", u"Speed dome"},
                                    {u"Recorder 16ch", u"192.168.1.40", u"Recorder"},
                                    {u"Main entrance", u"192.168.1.60", u"Door station"},
                                    {u"Flat 1204", u"192.168.1.71", u"Indoor monitor"}};
    for (int r = 0; r < 6; ++r) {
        list->InsertItem(r, u"");
        // Texts go to columns 1 to 3, because column 0 holds the check box; columns 4 and 5 are
        // filled with the result and the buttons below.
        for (int c = 0; c < 3; ++c)
            list->SetItemText(r, c + 1, devices[r][c]);
        list->SetItemTextColor(r, 4, r == 1 ? u"Failed" : u"Succeeded", r == 1 ? 0 : 1);
        list->SetItemCheckWidget(r, 0, radio);
        // The third caption is null but its skin argument must still be given, so the remove skin
        // is passed twice.
        list->SetItemWidget(r, 5, u"Upgrade", u"Remove", nullptr, upgrade, remove, remove);
    }
    list->SetTableColor();
    // The pixel test at the end depends on row 0 being checked.
    list->SetCheck(0, 1);
    list->SetCheck(3, 1);
    list->SetRowEnable(5, false);
    list->ShowWindow(1);

    view->show();
    // Showing the view queues layout and paint events; running them first lets the controls settle
    // before the grab.
    QApplication::processEvents();
    const QImage shot = view->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString out = QDir::current().absoluteFilePath("lists_demo.png");
    EXPECT_TRUE(shot.save(out));
    // The checked box of row 0 draws the accent picture, not the toolkit's box.
    auto* table = dynamic_cast<CSFQTListCtrl*>(list);
    // The check box's centre is in viewport coordinates and must be mapped to the view that was
    // grabbed. It addresses the right pixel of the image when the device pixel ratio is 1.
    const QPoint centre = table->viewport()->mapTo(view.get(), table->CheckRect(0).center());
    // Strong blue with little red accepts an accent such as 2F6FED (red 47, blue 237) and rejects
    // white, whose red is 255, and any grey, whose red and blue are equal.
    EXPECT_EQ(shot.pixelColor(centre).blue() > 200 && shot.pixelColor(centre).red() < 120, true)
        << "pixel " << shot.pixelColor(centre).name().toStdString();
}

} // namespace
