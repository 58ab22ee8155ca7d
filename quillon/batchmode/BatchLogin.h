#pragma once
// The batch rows' shared device login (port, address, account cut to 63
// characters each): the login handle, or 0 with code set to the row's code.
#include <cstdint>

int32_t LoginBatchRow(int32_t port, const char* ip, const char* user, const char* password, uint32_t& code);
