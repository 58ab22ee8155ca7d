// What the template manager page and its file dialogs need of the page host and
// of the application page. The host (CTemplateEventImp) implements
// ITemplateEditHost; the application page (CTemplateUsingEventImp) implements
// ITemplateUsingTarget. Paths are UTF-8.
#pragma once

#include <memory>
#include <string>

class CDeviceListUILogic;

class ITemplateUsingTarget {
public:
    virtual ~ITemplateUsingTarget() = default;
    // Taking a template over, in this order. False while the page cannot take
    // a template (it tells the user why).
    virtual bool SelectTemplateFile(const std::string& path) = 0;
    virtual int ShowTemplateInfo(std::string path) = 0;
    virtual void SetApplyOption(int option) = 0;
    virtual void SetTemplatePath(std::string path) = 0;
    // Clears the per-device result marks of its device tree.
    virtual void ClearResults() = 0;
};

class ITemplateEditHost {
public:
    virtual ~ITemplateEditHost() = default;
    // Nonzero shows the application page, zero the manager page.
    virtual void SwitchMode(int apply) = 0;
    // The application page, as the manager page and the file dialogs see it.
    virtual std::shared_ptr<ITemplateUsingTarget> GetUsingTarget() = 0;
    // The device list, which fills the export page's device tree.
    virtual std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() = 0;
};
