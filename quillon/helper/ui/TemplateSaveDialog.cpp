#include "helper/ui/TemplateSaveDialog.h"

#include "helper/UserFolders.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFQTFileDialog.h"

#include <QString>

bool ChooseTemplateSavePath(const char16_t* defaultName, void* parent, std::u16string* path)
{
    CSFQTFileDialog::SetRememberedFolder(QString::fromStdString(DefaultExportFolder()));
    char16_t buffer[1024] = {};
    const int chosen =
        ShowSFFileDialog(nullptr, buffer, 1024, 1, nullptr, u"SaveMode", defaultName, 0, u"excel files (*.xlsx)", parent);
    if (chosen)
        *path = buffer;
    return chosen != 0 && !path->empty();
}
