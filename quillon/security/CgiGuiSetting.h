// One CGI command row of the CGI configuration page (in memory only).
#pragma once

typedef struct tagCGI_GUI_SETTING {
    char szName[64];     // display name, at most 63 characters
    char szUrl[4096];    // command from "/cgi-bin/" on, "###" at each parameter place
    int nParamNum;       // number of "###" in szUrl
    char szParam[4096];  // parameter values, each ended by ";"; empty in loaded rows
    char szTips[4096];   // hint for the parameter text
    bool bParamMatch;    // szTips holds as many ";" as szUrl holds "###"
} CGI_GUI_SETTING;

static_assert(sizeof(CGI_GUI_SETTING) == 12360, "CGI command row layout");
