// Points the widgets at another resource folder for one scope.
#pragma once

#include "widgets/SFQTStyleHelper.h"

#include <QString>
#include <string>

class ResourceFolderScope
{
public:
    explicit ResourceFolderScope(const QString& folder) : m_saved(SFStringFromQString(GetSFResourcePath()))
    {
        const std::u16string path = SFStringFromQString(folder);
        SetSFResourcePath(path.c_str());
    }
    ~ResourceFolderScope() { SetSFResourcePath(m_saved.c_str()); }
    ResourceFolderScope(const ResourceFolderScope&) = delete;
    ResourceFolderScope& operator=(const ResourceFolderScope&) = delete;

private:
    std::u16string m_saved;
};
