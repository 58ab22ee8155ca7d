#pragma once
// The batch rows' shared device login (port, address, account cut to 63
// characters each): the login handle, or 0 with code set to the row's code.
// And the JSON request in record form that the configurations send.
#include "excel/BatchRecords.h"
#include "helper/BatchBusyFlag.h"

#include <cstdint>
#include <string>
#include <vector>

int32_t LoginBatchRow(int32_t port, const char* ip, const char* user, const char* password, uint32_t& code);

// A failed batch login's error number as the row's result code.
inline int LoginErrorToResultCode(int error) { return error + 2; }

// Sends text (request record flag word `type`) and waits 5000 ms; the reply
// buffer is cleared first. False when the device did not answer.
bool SendJsonRecord(int32_t handle, const std::string& text, int type, std::vector<char>& reply);

// A row that the program's exit reaches before the row starts is not run: it
// gets the stopped result, and the rows before it keep theirs for the write-back.
inline bool RowLeftByExit(int32_t& ok, uint32_t& code)
{
    if (!BatchStoppedForExit())
        return false;
    ok = 0;
    code = kBatchRowStopped;
    return true;
}

// Set up once a row's device work starts: a row that then failed while the
// exit ended the device library under it gets the cut result, not the
// library's code for the broken call.
class RowCutByExit
{
public:
    RowCutByExit(int32_t& ok, uint32_t& code) : m_ok(ok), m_code(code) {}
    ~RowCutByExit()
    {
        if (!m_ok && BatchCutByExit())
            m_code = kBatchRowCutByExit;
    }
    RowCutByExit(const RowCutByExit&) = delete;
    RowCutByExit& operator=(const RowCutByExit&) = delete;

private:
    int32_t& m_ok;
    uint32_t& m_code;
};
