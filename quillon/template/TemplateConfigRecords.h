// One device of a template application and the template a run applies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Entries of a device's 128-byte result mask.
enum TemplateResultEntry : unsigned {
    TEMPLATE_RESULT_WAITING = 0,
    TEMPLATE_RESULT_STARTED = 1,  // still set after the end: success
    TEMPLATE_RESULT_LOGIN = 2,
    TEMPLATE_RESULT_VIDEOCOLOR = 3,
    TEMPLATE_RESULT_BLC = 4,
    TEMPLATE_RESULT_DAYNIGHT = 5,
    TEMPLATE_RESULT_ENCODE = 6,
    TEMPLATE_RESULT_FILEMANAGE = 14,
};

constexpr size_t TEMPLATE_RESULT_MASK_SIZE = 128;

struct TemplateResultMask {
    uint8_t bytes[TEMPLATE_RESULT_MASK_SIZE];
};

struct TEMPLATE_CONFIG_INFO {
    int32_t nPort = 0;
    std::string strIP;
    std::string strMac;
    std::string strUser;
    std::string strPassword;
    int32_t lLoginID = 0;
    int32_t nLoginError = 0; // the login's error number when it failed
    int32_t bFinished = 0;
    int32_t bP2P = 0;
    intptr_t hItem = 0;
    TemplateResultMask ResultMask {};
};

// The template of a run, read once when the run starts: every device gets the
// same copy, and a later change of the file on disk does not reach the run.
struct TemplateApplyData {
    std::string path;
    std::string text;  // the file's bytes
};
using TemplateApplyDataPtr = std::shared_ptr<const TemplateApplyData>;
