#pragma once
// Where an initialisation run reports: the dialogs of the feature implement
// it. Every call arrives on loop 1.
#include "corvalink/CorvaReset.h"
#include "corvalink/corvalink.h"

#include <cstdint>
#include <string>
#include <vector>

class IDevInitSink
{
public:
    virtual ~IDevInitSink() = default;
    // The run's rows: the total first, then one row per device in selection order.
    virtual void SetTaskTotal(int total) { (void)total; }
    virtual void AddResultRow(const SearchDeviceRecord& record) { (void)record; }
    // One device's outcome: account created, initial settings applied, error code.
    virtual void OnDevInitResult(int row, int account, int settings, uint32_t error) = 0;
    // The same for a door-phone run that goes on to the language step.
    virtual void OnDevInitExResult(int row, int account, uint32_t error) { OnDevInitResult(row, account, 1, error); }
    // Password rules: one record per selected device, or the defaults.
    virtual void OnPwdSpecifications(const std::vector<tagNET_OUT_PWD_SPECI>& specs, int deviceClass)
    {
        (void)specs;
        (void)deviceClass;
    }
    virtual void OnDefaultPwdRules() {}
    // Languages the first initialised door phone reported.
    virtual void OnLanguages(const std::vector<std::string>& names) { (void)names; }
    // One device's language result.
    virtual void OnLangResult(int row, bool result, uint32_t error) = 0;
    virtual void ClearResultPicture(int row) { (void)row; }
};
