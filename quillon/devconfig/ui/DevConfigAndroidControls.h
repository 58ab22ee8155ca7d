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
    // Where a section starts in the scroll area (0 app address, 1 debug bridge, 2 log export).
    int SectionTop(int section) const;
    CSFScrollArea* ScrollArea() const { return m_scroll; }

private:
    void MakeSections();
    // The four octet fields as a dotted address; empty while one is blank.
    std::string AppAddress() const;

    const ChooseFolderFn& m_chooseFolder;
    std::vector<CSFStatic*> m_labels;
    CSFProgressCtrl* m_exportProgress = nullptr; // the log export, 0 to 100
    QWidget* m_tabLine = nullptr;
    CSFScrollArea* m_scroll = nullptr;
    int m_sectionTops[3] = {};
    CDevConfigControls::Section m_appSection, m_debugSection, m_exportSection;
};

// The Android page's bottom strip, which holds the apply-to bar.
constexpr int kDevConfigAndroidStrip = 72;
