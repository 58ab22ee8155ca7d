#pragma once
// The "GB28181" and "Certificate" entries of the system tab: the template
// workbook of the GB28181 settings, the folder of the certificate requests and
// the certificate files to import. Each action button asks the page for one
// numbered operation; the page reads the inputs back from here.
#include "excel/Gb28181Records.h"
#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFStatic.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CSysCertPanel
    : public ISFButtonEvent
    , public ISFEditCtrlEvent
    , public ISFStaticEvent
    , public ISFComboBoxEvent
{
public:
    // What a browse button asks for.
    enum ChooseKind
    {
        CHOOSE_WORKBOOK,
        CHOOSE_FOLDER,
        CHOOSE_CERTIFICATE,
        CHOOSE_REVOCATION_LIST,
        CHOOSE_CERTIFICATES,
        CHOOSE_TEMPLATE_SAVE, // where to save the GB28181 template
    };
    enum Section
    {
        SECTION_NONE = -1,
        SECTION_GB28181 = 0,
        SECTION_CERTIFICATE = 1,
    };
    // Rows of the certificate section, each with its edit, browse and action button.
    enum Row
    {
        ROW_REQUEST,
        ROW_CA,
        ROW_CRL,
        ROW_USER,
        ROW_IDENTIFICATION,
        ROW_ENCRYPTION,
        ROW_REMOTE,
        ROW_CERT_LIST, // the second path box: a list of files, as the remote row takes
        ROW_COUNT
    };
    using StartFn = std::function<void(int operation)>;
    using ChooseFn = std::function<bool(ChooseKind kind, std::u16string* path)>;
    // Shows a message (text and title keys).
    using MessageFn = std::function<void(const char16_t* text, const char16_t* title)>;

    CSysCertPanel(StartFn start, void* pageWindow);
    void Create();
    // Makes the next part of the controls, hidden; false once every part is
    // made (then Create shows the panel's first state). A page may spread the
    // parts over turns of the interface loop.
    bool CreatePart();
    void Layout(int width);
    void Show(int section);
    void SetChooser(ChooseFn choose) { m_choose = std::move(choose); }
    void SetMessenger(MessageFn message) { m_message = std::move(message); }
    // "Download Template": writes the GB28181 template workbook where the user
    // chooses (default "GB28181_Templet.xlsx") and says whether it was saved.
    void DownloadTemplate();

    // Inputs (UTF-8 paths). A key of a message to show is given where an input is refused.
    bool GetGB28181Settings(Gb28181TemplateMap* rows, const char16_t** failure, std::string* detail = nullptr);
    // choice: the selected index plus 1; isPrivate: CERT_REQUEST_PUBLIC or _PRIVATE.
    void GetExportCertRequestParam(int32_t* choice, int32_t* isPrivate, std::string* folder);
    std::string GetCACertPath() { return Text(m_rows[ROW_CA].edit); }
    std::string GetCRLCertPath() { return Text(m_rows[ROW_CRL].edit); }
    std::string GetUserCertPath() { return Text(m_rows[ROW_USER].edit); }
    // Certificates of the chosen folder by device ID (operation 19 or 20).
    bool GetCertFileMap(int operation, std::map<std::string, std::string>* files, const char16_t** failure);
    // The ";"-separated files (empty parts skipped) of the remote row for
    // operation 22, of the second path box for operation 21; false when none,
    // with "Path is null." in failure when the box is empty.
    bool GetRemoteCertFiles(int operation, std::vector<std::string>* files, const char16_t** failure);

    // Controls, for the page's tests.
    CSFEditCtrl* GetGB28181PathEdit() const { return m_pGbPath; }
    CSFEditCtrl* GetRowEdit(int row) const { return m_rows[row].edit; }
    CSFComboBox* GetRequestKindCombo() const { return m_pRequestKind; }
    int ActionId(int row) const { return kFirstId + 10 + row * 3 + 2; }
    int GB28181ActionId() const { return kFirstId + 2; }
    int TemplateDownloadId() const { return kFirstId + 4; }

    void BTN_OnClicked(int id) override;

private:
    static constexpr int kFirstId = 1400;
    struct RowControls
    {
        CSFStatic* label = nullptr;
        CSFEditCtrl* edit = nullptr;
        CSFButton* browse = nullptr;
        CSFButton* action = nullptr;
        int operation = 0;
        ChooseKind choose = CHOOSE_CERTIFICATE;
    };
    static std::string Text(CSFEditCtrl* edit);
    CSFStatic* CreateLabel(const char16_t* text);
    CSFButton* CreateButton(const char16_t* text, int id);
    void Browse(CSFEditCtrl* edit, ChooseKind kind);

    StartFn m_start;
    ChooseFn m_choose;
    MessageFn m_message;
    void* m_pPageWnd = nullptr;
    CSFStatic* m_pGbLabel = nullptr;
    CSFEditCtrl* m_pGbPath = nullptr;
    std::u16string m_gbRefusedCell; // what GetGB28181Settings last named as its failure
    CSFButton* m_pGbBrowse = nullptr;
    CSFButton* m_pGbImport = nullptr;
    CSFButton* m_pGbDownload = nullptr;
    CSFStatic* m_pGbHint = nullptr;
    CSFComboBox* m_pRequestKind = nullptr;
    RowControls m_rows[ROW_COUNT];
    std::vector<CSFStatic*> m_separators;
    int m_nSection = SECTION_NONE;
    int m_nPartsMade = 0; // the GB28181 section, each row, then the rest
};
