// "Config/Configuration.xml": the settings store and the interface settings
// read from it, then saved back over the same file.
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"

#include "FuzzTempFile.h"

#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The store logs load problems under ./sdk_log: keep them out of the caller's folder.
    static std::string dir = FuzzTempPath("-config");
    std::string cmd = "mkdir -p '" + dir + "'";
    if (std::system(cmd.c_str()) != 0 || chdir(dir.c_str()) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = "Configuration.xml";
    if (!WriteFuzzFile(path, data, size))
        return 0;
    auto* persist = new CConfigXMLPersistImp(path.c_str());
    persist->GetDoubleValue(u"UIConfig", u"Port", 1.5);
    persist->GetUIntValue(u"UIConfig", u"Port", 7);
    persist->GetStringValue(u"APPConfig", u"Name", u"");
    std::string text(reinterpret_cast<const char*>(data), size);
    persist->LoadFromText(text.c_str());
    CUIConfigStore store;
    store.SetFilePath(path);
    store.SetConfigStore(persist);
    store.Load();
    store.GetValues();
    // A saved file must load again.
    if (store.Save() && !CConfigXMLPersistImp(path.c_str()).IsLoaded())
        std::abort();
    return 0;
}
