#pragma once
// The Android panel tab's controls: its tab row of app address, debug bridge
// and log export, each with its section.
#include "devconfig/ui/DevConfigTabControls.h"

#include <functional>
#include <string>
#include <vector>

class CDevConfigAndroidControls : public CDevConfigTabControls {
public:
    // Picks a folder; false when cancelled. The page's own picker, or a test's.
    using ChooseFolderFn = std::function<bool(std::string*)>;
    CDevConfigAndroidControls(CDevConfigControls& ui, CDevConfigWindowLogic& logic, IDevConfigView& page,
                              const ChooseFolderFn& chooseFolder)
        : CDevConfigTabControls(ui, logic, page), m_chooseFolder(chooseFolder)
    {
    }
    void Add() override;
    void Layout() override;
    void Refresh() override;
    bool Shown() const override;
    bool OnRadio(int id, int checked) override;
    bool OnButton(int id) override;
    void BeforeApplyTo() override;
    bool Complete() const override;
    void AddRest() override;

private:
    enum Part { kApp, kDebug, kExport };
    void MakePart(Part part);
    void LayoutPart(Part part);

    bool m_made[3] = {};
    const ChooseFolderFn& m_chooseFolder;
    std::vector<CSFStatic*> m_labels;
    CSFProgressCtrl* m_exportProgress = nullptr; // the log export, 0 to 100
    // Each tab's section under its heading.
    CDevConfigControls::Section m_appSection, m_debugSection, m_exportSection;
};
