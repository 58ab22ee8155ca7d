#pragma once
// The door-phone page's workbooks: the binding template (one row per
// checked node, filled in by the user and read back by the batch binding)
// and the project device workbook (the checked, bound devices as project
// devices). Both start from a template shipped in the program's "template"
// folder, which the functions below open, fill and save under the chosen
// path on the device loop. The save replaces the user's file only once the
// whole new workbook is on the disk: a full disk or a kill leaves the old
// file as it was.
#include "vdpproject/VDPProjectTypes.h"

#include <QString>

#include <string>
#include <vector>

// A chosen path with ".xlsx" appended unless it holds that anywhere
// (absolute: made an absolute path first).
QString PrepareExportPath(const QString& chosen, bool absolute);
// The binding template and the project device template of a language.
QString BindTemplatePath(const QString& programDir);
QString ProjectTemplatePath(const QString& programDir, int language);
// Whether the template is there to be filled (the page checks it before
// it posts the export).
bool TemplateReadable(const QString& templatePath);

// Fill the template and save it as path (device loop). The project devices'
// passwords are not written.
ENUM_XLSX_OPSTATE WriteBindTemplate(const QString& templatePath, const QString& path,
                                    const std::vector<_VDP_NODE_DEVINFO>& records);
ENUM_XLSX_OPSTATE WriteProjectDevices(const QString& templatePath, const QString& path,
                                      const std::vector<PROJECT_DEVICE_INFO_EX>& devices, int language);

// The message an export's outcome shows.
const char16_t* ExportResultKey(ENUM_XLSX_OP_ITEM item, ENUM_XLSX_OPSTATE state);
