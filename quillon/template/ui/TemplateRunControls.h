#pragma once
// The controls of the template dialogs that ask before a run over devices and
// then show its progress: the question, progress bar, wait animation, OK and Cancel.
#include "widgets/SFWidgetFacade.h"

struct TemplateRunControls {
    CSFStatic* text = nullptr;
    CSFProgressCtrl* progress = nullptr;
    CSFPictureEx* wait = nullptr;
    CSFButton* cancel = nullptr;
    CSFButton* ok = nullptr;
};

TemplateRunControls CreateTemplateRunControls(ISFStaticEvent* textSink, void* wnd);

// Back at the question: the progress hidden at zero, both buttons enabled, no wait.
void ResetTemplateRunControls(const TemplateRunControls& controls);

// Everything stands below the text, whose height follows its wrapping; returns
// the buttons' bottom edge.
int LayoutTemplateRunControls(const TemplateRunControls& controls);
