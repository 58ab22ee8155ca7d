// The help text sends the user to the folder the trace log is written to.
#include "helper/UserFolders.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Checks that the help text names the real place of the trace log, by taking the path TraceLogFile
// returns and looking for its tail in QA.txt.
TEST(UserFolders, TheHelpTextNamesTheTraceLogsFolder)
{
    std::ifstream in(QUILLON_RUNTIME_SOURCE "/User/QA.txt");
    ASSERT_TRUE(in.good());
    std::stringstream help;
    help << in.rdbuf();
    const std::string cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString();
    const std::string log = TraceLogFile();
    // rfind with position 0 can match only at the very start, so this proves the prefix that is
    // cut off below.
    ASSERT_EQ(0u, log.rfind(cache, 0)) << log;
    const std::string below = log.substr(cache.size()); // "/Quillon/sdk_log/DeviceConfigLog.log"
    EXPECT_NE(std::string::npos, help.str().find("~/.cache" + below)) << help.str();
    EXPECT_NE(std::string::npos, help.str().find("$XDG_CACHE_HOME" + below));
    EXPECT_EQ(std::string::npos, help.str().find("program folder"));
}
