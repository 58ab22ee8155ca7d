#pragma once
// The access controller tab's controls: "ACS Config" (channel, card number
// conversion, system log, readers) and "Network" (TCP port, auto register).
#include "devconfig/ui/DevConfigTabControls.h"
#include "helper/ui/MsgDlgEventImp.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDevConfigAcsControls : public CDevConfigTabControls {
public:
    // Picks a folder; false when cancelled. The page's own picker, or a test's.
    using ChooseFolderFn = std::function<bool(std::string*)>;
    CDevConfigAcsControls(CDevConfigControls& ui, CDevConfigWindowLogic& logic, IDevConfigView& page,
                          const ChooseFolderFn& chooseFolder)
        : CDevConfigTabControls(ui, logic, page), m_chooseFolder(chooseFolder)
    {
    }
    ~CDevConfigAcsControls() override;
    void Add() override;
    void Layout() override;
    void Refresh() override;
    bool Shown() const override;
    bool OnSelect(int id, int index) override;
    bool OnRadio(int id, int checked) override;
    bool OnButton(int id) override;
    bool OnTextChange(int id, const char16_t* text) override;
    bool OnEnter(int id, const char16_t* text) override;

    // The "Operating..." box, shown modally while the system log is exported.
    CSFDialog* BusyBox() const { return m_busyWindow ? m_busyDialog : nullptr; }

private:
    void ShowBusy(bool busy);

    const ChooseFolderFn& m_chooseFolder;
    std::unique_ptr<CMsgDlgEventImp> m_busyBox;
    CSFDialog* m_busyDialog = nullptr;
    QPointer<QObject> m_busyWindow; // the page's window takes the box with it
    bool m_busyShown = false;
    std::u16string m_hostShown; // the server address the fields were last given
    std::vector<CSFStatic*> m_acsAccessLabels, m_acsNetworkLabels, m_acsReaderLabels;
    CDevConfigControls::Section m_acsChannelSection, m_acsReaderSection, m_acsPortSection, m_acsAutoSection;
};
