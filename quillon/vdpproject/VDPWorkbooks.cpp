#include "vdpproject/VDPWorkbooks.h"

#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

QString PrepareExportPath(const QString& chosen, bool absolute)
{
    QString path = absolute ? QFileInfo(chosen).absoluteFilePath() : chosen;
    if (!path.contains(QLatin1String(".xlsx")))
        path += QLatin1String(".xlsx");
    return path;
}

QString BindTemplatePath(const QString& programDir)
{
    return programDir + QStringLiteral("/template/") +
           QString::fromStdU16String(GetLangTextString(u"BatchBindingTemplate")) + QStringLiteral(".xlsx");
}

QString ProjectTemplatePath(const QString& programDir, int language)
{
    return programDir + QStringLiteral("/template/") +
           QString::fromUtf8(language == 0 ? kExportTemplateName : kExportAreaTemplateName);
}

bool TemplateReadable(const QString& templatePath)
{
    const QFileInfo info(templatePath);
    return info.isFile() && info.isReadable();
}

ENUM_XLSX_OPSTATE WriteBindTemplate(const QString& templatePath, const QString& path,
                                    const std::vector<_VDP_NODE_DEVINFO>& records)
{
    CSaveToExcel book(false);
    const std::string file = path.toUtf8().toStdString();
    if (!book.OpenExcel(templatePath.toUtf8().toStdString()))
        return XLSX_OP_OPEN_FAILED;
    const bool written = CProjectWorkbook(book).WriteVdpDeviceSheet(records);
    const bool saved = written && book.SaveAs(file);
    book.CloseExcel();
    return saved ? XLSX_OP_SUCCESS : XLSX_OP_WRITE_FAILED;
}

ENUM_XLSX_OPSTATE WriteProjectDevices(const QString& templatePath, const QString& path,
                                      const std::vector<PROJECT_DEVICE_INFO_EX>& devices, int language)
{
    CSaveToExcel book(false);
    if (book.CheckExcelInstalled() != 0 && CheckOfficeExist() != 0) {
        book.CloseExcel();
        return XLSX_OP_NO_PROGRAM;
    }
    const std::string file = path.toUtf8().toStdString();
    if (!book.OpenExcel(templatePath.toUtf8().toStdString())) {
        book.CloseExcel();
        return XLSX_OP_BAD_NAME;
    }
    // A sheet that cannot be prepared is a failure the user hears of.
    const bool area = language == 1;
    if (!(area ? book.PrepareProjectSheetSip() : book.PrepareProjectSheet())) {
        book.CloseExcel();
        return XLSX_OP_WRITE_FAILED;
    }
    // The devices' passwords and SIP texts go in, so the project is edited and
    // imported again whole: a new file is the owner's alone.
    CProjectWorkbook(book).WriteExcelForProject_SIP(devices, area ? 1 : 0);
    const bool saved = book.SaveAs(file, true);
    book.CloseExcel();
    return saved ? XLSX_OP_SUCCESS : XLSX_OP_WRITE_FAILED;
}

const char16_t* ExportResultKey(ENUM_XLSX_OP_ITEM item, ENUM_XLSX_OPSTATE state)
{
    const bool bind = item == XLSX_ITEM_BIND_TEMPLATE;
    switch (static_cast<int>(state)) {
    case XLSX_OP_SUCCESS:
        return bind ? u"Export binding info succeed." : u"Export device list succeed!";
    case 1:
    case XLSX_OP_OPEN_FAILED:
        return u"Open Excel failed.";
    case XLSX_OP_NO_PROGRAM:
        return u"Microsoft Excel not installed,Please install Microsoft office 2010";
    case XLSX_OP_BAD_NAME:
        return u"FileName invalid";
    default:
        return bind ? u"Failed to binding info." : u"Export device list failed!";
    }
}
