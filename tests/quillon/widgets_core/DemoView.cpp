// Renders a skinned dialog built only through the widget facade, the way a
// page builds it, and saves a screenshot (demo.png beside this program) so the
// look can be checked by eye. Fails when the pictures or the frame are missing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <cstdio>

#include "widgets/SFQTDialog.h"
#include "widgets/SFQTPictureEx.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFWidgetFacade.h"

namespace {

void StandardFrame(DialogStyle& s)
{
    s.frameImage = u"Frame.png";
    s.backgroundImage = u"bgColorWhite.png";
    s.backgroundMode = u"tile";
    s.backgroundColor = u"012F57";
    s.frameTopLeft = u"0,0,10,46";
    s.frameTop = u"46,0,1,46";
    s.frameTopRight = u"138,0,10,46";
    s.frameLeftTop = u"0,46,1,80";
    s.frameLeft = u"0,110,1,20";
    s.frameLeftBottom = u"0,110,1,46";
    s.frameBottomLeft = u"0,156,10,1";
    s.frameBottom = u"10,156,1,1";
    s.frameBottomRight = u"155,156,10,1";
    s.frameRightBottom = u"147,110,1,46";
    s.frameRight = u"147,110,1,46";
    s.frameRightTop = u"147,46,1,100";
    s.titleColor = u"FFFFFF";
    s.titleAlign = u"left";
    s.titleRect = u"10,0,1000,46";
}

ImageButtonStyle ButtonSkin(const char16_t* kind)
{
    std::u16string k(kind);
    ImageButtonStyle s;
    s.normalImage = k + u"_normal.png";
    s.hoverImage = k + u"_hover.png";
    s.pressedImage = k + u"_press.png";
    s.disabledImage = k + u"_disable.png";
    return s;
}

struct DemoDialog : ISFDialogEvent, ISFButtonEvent, ISFViewEvent, ISFListCtrlEvent {
    CSFDialog* dlg = nullptr;
    CSFView* panel = nullptr;
    CSFPictureEx* busy = nullptr;

    int OnInitDialog(int fromCreate) override
    {
        if (!fromCreate) return 1;
        void* wnd = ISFDialogEvent::GetUIWnd();

        CSFButton* close = CreateSFButton(this);
        ImageButtonStyle closeSkin;
        closeSkin.normalImage = u"dialog_close_normal.png";
        closeSkin.hoverImage = u"dialog_close_hover.png";
        closeSkin.pressedImage = u"dialog_close_press.png";
        closeSkin.disabledImage = u"dialog_close_normal.png";
        close->SetSkin(&closeSkin);
        close->Create(u"", WS_VISIBLE, RECT{683, 9, 710, 36}, wnd, 2);

        // Settings card on the left.
        CSFGroupBox* group = CreateSFGroupBox(nullptr);
        group->Create(u"Connection", WS_VISIBLE, RECT{20, 62, 360, 330}, wnd, 3001);
        struct Row {
            const char16_t* label;
            const char16_t* value;
            bool password;
        } rows[] = {{u"IP address", u"192.168.1.108", false},
                    {u"Port", u"37777", false},
                    {u"User name", u"admin", false},
                    {u"Password", u"secret-pass", true}};
        int y = 98;
        int id = 3100;
        for (const Row& r : rows) {
            CSFStatic* label = CreateSFStatic(nullptr);
            label->Create(r.label, WS_VISIBLE, RECT{40, y + 6, 130, y + 24}, wnd, id++);
            label->SetTextColor(0x8A776B);
            CSFEditCtrl* edit = CreateSFEditCtrl(nullptr, 1);
            edit->Create(WS_VISIBLE, RECT{140, y, 338, y + 30}, wnd, id++, r.password, 0);
            edit->SetWindowTextW(r.value);
            y += 44;
        }
        CSFCheckBox* remember = CreateSFCheckBox(nullptr);
        ImageCheckBox check;
        check.checkedNormalImage = check.checkedHoverImage = check.checkedPressedImage = u"Select_Check.png";
        check.uncheckedNormalImage = check.uncheckedHoverImage = check.uncheckedPressedImage = u"Select_unCheck.png";
        check.checkedDisabledImage = u"Select_UnableCheck.png";
        check.uncheckedDisabledImage = u"Select_UnableUnCheck.png";
        remember->SetSkin(&check);
        remember->Create("", WS_VISIBLE, RECT{40, 286, 56, 302}, wnd, 3200);
        remember->SetCheck(1);
        CSFStatic* rememberText = CreateSFStatic(nullptr);
        rememberText->Create(u"Apply to all selected devices", WS_VISIBLE, RECT{64, 285, 338, 303}, wnd, 3201);

        // Device list on the right.
        CSFStatic* title = CreateSFStatic(nullptr);
        title->Create(u"Selected devices", WS_VISIBLE, RECT{384, 64, 700, 84}, wnd, 3300);
        title->SetTextBold(1);
        title->SetTextColor(0x443A2A);
        CSFListCtrl* list = CreateSFListCtrl(this);
        ListCtrlStyle ls;
        ls.skinImage = u"ListCtrlnew.png";
        ls.evenRowColor = u"FFFFFF";
        ls.oddRowColor = u"F6F8FB";
        ls.itemTextColor = u"2A3444";
        ls.successTextColor = u"1F9D55";
        ls.failTextColor = u"D93F3F";
        ls.headerHeight = 32;
        ls.rowHeight = 30;
        list->SetSkin(&ls);
        list->Create(WS_VISIBLE, RECT{384, 92, 700, 246}, wnd, 3301, false);
        list->InsertColumnNew(0, u"Device", 120);
        list->InsertColumnNew(1, u"IP address", 110);
        list->InsertColumnNew(2, u"Status", 80);
        const char16_t* devices[][3] = {{u"Front door", u"192.168.1.108", u"Online"},
                                        {u"Lobby dome", u"192.168.1.121", u"Online"},
                                        {u"Garage NVR", u"192.168.1.30", u"Offline"},
                                        {u"Unit 3 panel", u"192.168.1.64", u"Online"}};
        int row = 0;
        for (auto& d : devices) {
            list->InsertItem(row, d[0]);
            list->SetItemText(row, 1, d[1]);
            list->SetItemTextColor(row, 2, d[2], d[2][1] == u'n');  // success colour when online
            ++row;
        }

        CSFStatic* note = CreateSFTextBrowser(nullptr);
        note->Create(u"<p style='color:#4A5568'>Changes are written to each device in turn. "
                     u"Devices that are <b>offline</b> keep their settings and are listed in the "
                     u"result view afterwards.</p>",
                     WS_VISIBLE, RECT{384, 258, 700, 330}, wnd, 3400);

        // Footer.
        CSFView* footer = CreateSFView(this);
        footer->Create(nullptr, u"footer", WS_VISIBLE, RECT{1, 350, 718, 417}, wnd, 3500);
        footer->SetBGClr(0x00F9F7F5);
        busy = CreateSFPictureEx(nullptr);
        busy->Create(u"", WS_VISIBLE, RECT{20, 21, 43, 44}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 3502);
        busy->Load(u"loading.gif", 0);
        busy->ShowWindow(1);
        CSFStatic* hint = CreateSFStatic(nullptr);
        hint->Create(u"Writing to 4 devices...", WS_VISIBLE, RECT{52, 24, 300, 42},
                     static_cast<ISFViewEvent*>(this)->GetUIWnd(), 3501);
        hint->SetTextColor(0x8A776B);
        CSFButton* cancel = CreateSFButton(this);
        ImageButtonStyle secondary = ButtonSkin(u"secondary_button");
        cancel->SetSkin(&secondary);
        cancel->Create(u"Cancel", WS_VISIBLE, RECT{458, 16, 568, 50}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 2);
        CSFButton* save = CreateSFButton(this);
        ImageButtonStyle primary = ButtonSkin(u"primary_button");
        save->SetSkin(&primary);
        save->Create(u"Save", WS_VISIBLE, RECT{582, 16, 696, 50}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 1);
        save->SetTextColor(0xFFFFFF);
        return 1;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString runtime = QStringLiteral(QUILLON_RUNTIME_DIR);
    const QString outDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(runtime);  // style sheets name pictures under ./Resource/
    SetSFResourcePath((runtime + QStringLiteral("/Resource/")).toStdU16String().c_str());
    QFile css(runtime + QStringLiteral("/Config/StyleSheet.css"));
    if (!css.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "style sheet missing\n");
        return 1;
    }
    app.setStyleSheet(QString::fromUtf8(css.readAll()));

    DemoDialog page;
    CSFDialog* dlg = CreateSFDialog(&page, nullptr, 0);
    page.dlg = dlg;
    DialogStyle style;
    StandardFrame(style);
    dlg->SetSkin(&style);
    dlg->MoveWindow(0, 0, 720, 418);
    dlg->Create(u"Device settings", nullptr);
    dlg->ShowWindow(1);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();

    // The busy animation decodes with all its frames.
    QMovie* movie = static_cast<CSFQTPictureEx*>(page.busy)->GetMovie();
    bool animated = movie->isValid() && movie->frameCount() == 12;
    if (!animated) std::fprintf(stderr, "loading.gif: valid %d, %d frames\n", movie->isValid(), movie->frameCount());
    movie->jumpToFrame(3);

    auto* q = static_cast<CSFQTDialog*>(dlg);
    QImage shot = q->grab().toImage();
    QString path = outDir + QStringLiteral("/demo.png");
    bool saved = shot.save(path, "PNG");
    std::printf("demo screenshot: %s\n", qPrintable(path));
    // The frame must be drawn: the title bar is dark, the body light.
    bool framed = q->HasFramePicture() && qGray(shot.pixel(200, 20)) < 90 && qGray(shot.pixel(200, 200)) > 200;
    DestroySFDialog(dlg);
    return saved && framed && animated ? 0 : 1;
}
