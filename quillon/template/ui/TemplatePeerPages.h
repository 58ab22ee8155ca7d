#pragma once
// What the template page host and the application page need of the pages the
// template editor side builds: the manager page, the read-only summary view
// and the "Open File" template dialog. Each is made through a factory; until
// those pages join, TemplatePeerPlaceholders.cpp makes plain stand-ins.
#include "template/TemplateInfo.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>

class CTemplateEventImp;
class CTemplateUsingEventImp;

class ITemplateManagerPage
{
public:
    virtual ~ITemplateManagerPage() = default;
    virtual CSFView* GetView() = 0;
    // 1 while a template is open in the editor.
    virtual int HasTemplate() = 0;
    // Saves the open template, hands it to the application page and switches to
    // it; 0 when the user declines or chooses no file.
    virtual int UseTemplate() = 0;
    // 0 choosing, 1 a template is current, 2 exporting.
    virtual int GetPageState() = 0;
    virtual void SetPageState(int state) = 0;
    // Opens a template file in the editor and shows the manager page.
    virtual void LoadTemplateFile(const std::string& path) = 0;
    // Back to the choosing state.
    virtual void OnReturn() = 0;
    // Asks to save a changed template (in the editing state) and returns the
    // editor to its first state.
    virtual void ResetEditPage() = 0;
};

class ITemplateSummaryView
{
public:
    virtual ~ITemplateSummaryView() = default;
    virtual CSFView* GetView() = 0;
    virtual void ClearTemplateInfo() = 0;
    virtual void SetTemplateInfo(const tagTEMPLATEINFO& info) = 0;
};

class ITemplateOpenDialog
{
public:
    virtual ~ITemplateOpenDialog() = default;
    // Lets the user pick a template file and hands it to the application page.
    virtual void Run() = 0;
};

std::shared_ptr<ITemplateManagerPage> CreateTemplateManagerPage(const std::shared_ptr<CTemplateEventImp>& host);
std::shared_ptr<ITemplateSummaryView> CreateTemplateSummaryView(void* parentWindow);
std::shared_ptr<ITemplateOpenDialog> CreateTemplateOpenDialog(const std::shared_ptr<CTemplateEventImp>& host,
                                                              const std::shared_ptr<CTemplateUsingEventImp>& page);
