/*
 * Builds, resets and lays out one set of controls that a dialog keeps in a TemplateRunControls.
 * Resetting and laying out use the pointers unchecked, so the struct has to be filled by
 * CreateTemplateRunControls first.
 */
#include "template/ui/TemplateRunControls.h"

#include "helper/LangText.h"
#include "widgets/SFRect.h"
#include "widgets/SFWindowStyles.h"

TemplateRunControls CreateTemplateRunControls(ISFStaticEvent* textSink, void* wnd)
{
    TemplateRunControls c;
    c.text = CreateSFStatic(textSink);
    c.text->Create(GetLangText(u""), WS_VISIBLE, RECT{130, 50, 430, 60}, wnd, 0);
    c.text->SetTextAlignFlag(4);
    c.text->SetWordWrap(1);
    c.text->SetWrapAnywhere(1);

    c.progress = CreateSFProgressCtrl(nullptr);
    c.progress->Create(WS_VISIBLE, RECT{0, 0, 300, 20}, wnd, 0, u"");

    c.wait = CreateSFPictureEx(nullptr);
    c.wait->Create(u"", WS_VISIBLE, RECT{0, 0, 30, 30}, wnd, 0);
    c.wait->Load(u"waitting.gif", 1);
    c.wait->ShowWindow(0);

    ImageButtonStyle skin = StemButtonSkin(u"primary_button_");
    c.cancel = CreateSFButton(nullptr);
    c.cancel->Create(GetLangText(u"Cancel"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 506);
    c.cancel->SetSkin(&skin);
    c.ok = CreateSFButton(nullptr);
    c.ok->Create(GetLangText(u"OK"), WS_VISIBLE, RECT{0, 0, 80, 30}, wnd, 505);
    c.ok->SetSkin(&skin);
    return c;
}

void ResetTemplateRunControls(const TemplateRunControls& c)
{
    c.progress->SetPos(0);
    c.progress->ShowWindow(0);
    c.ok->EnableWindow(1);
    c.cancel->EnableWindow(1);
    c.wait->ShowWindow(0);
}

// Needs the text's final size. A text with left 130, right 430 and bottom 60 puts the progress bar
// at 130, 80 and the wait picture at 280, 80; OK spans x 350 to 430 and Cancel 440 to 520, both
// from y 140 to 170, so 170 is returned.
int LayoutTemplateRunControls(const TemplateRunControls& c)
{
    const RECT s = c.text->GetGeometry();
    CSFRect progress(0, 0, 300, 20);
    progress.MoveToXY(s.left, s.bottom + 20);
    PlaceLTRB(c.progress, progress);
    CSFRect wait(0, 0, 30, 30);
    wait.OffsetRect((s.right + s.left) / 2, s.bottom + 20);
    c.wait->MoveWindow(&wait);
    CSFRect ok(progress.left + 220, progress.bottom + 40, progress.left + 300, progress.bottom + 70);
    PlaceLTRB(c.ok, ok);
    CSFRect cancel(ok);
    cancel.MoveToX(ok.right + 10);
    PlaceLTRB(c.cancel, cancel);
    return cancel.bottom;
}
