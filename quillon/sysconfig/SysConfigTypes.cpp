#include "sysconfig/SysConfigTypes.h"

bool LoginErrorResult(int32_t loginError, int32_t* result)
{
    int32_t code = 0;
    if (loginError == 0)
        code = SYSCONFIG_ERR_LOGIN;
    else if (loginError == 1)
        code = SYSCONFIG_ERR_PASSWORD;
    else if (loginError >= 2 && loginError <= 7)
        code = 51 + loginError;
    else if (loginError == 8 || loginError == 9)
        code = SYSCONFIG_ERR_CONNECT;
    else if (loginError > 9)
        code = SYSCONFIG_ERR_LOGIN;
    else if (loginError == -1)
        code = SYSCONFIG_ERR_HIGH_SECURITY;
    else
        return false;
    *result = code;
    return true;
}

bool ConfigFailureResult(int32_t operation, int32_t proposed, int32_t* result)
{
    switch (operation) {
    case 0:
    case 1:
        *result = SYSCONFIG_ERR_TIME;
        return true;
    case 2:
        *result = SYSCONFIG_ERR_AUTO_REBOOT;
        return true;
    case 3:
        *result = SYSCONFIG_ERR_MANUAL_REBOOT;
        return true;
    case 4:
        *result = SYSCONFIG_ERR_DEFAULT;
        return true;
    case 5:
        *result = SYSCONFIG_ERR_DEFAULT_EXCEPT;
        return true;
    case 6:
        *result = SYSCONFIG_ERR_DST;
        return true;
    case 14:
        *result = proposed == SYSCONFIG_ERR_GB28181_NOT_FOUND ? proposed : SYSCONFIG_ERR_GB28181;
        return true;
    case 29:
        *result = SYSCONFIG_ERR_CGI;
        return true;
    case 35:
        *result = SYSCONFIG_ERR_FACE;
        return true;
    default:
        break;
    }
    if ((operation >= 15 && operation <= 22) || (operation >= 25 && operation <= 28)) {
        *result = proposed;
        return true;
    }
    return false;
}

bool IsSysConfigOperationAllowed(int32_t operation, int32_t deviceClass)
{
    switch (deviceClass) {
    case 4:
        return (operation >= 0 && operation <= 4) || (operation >= 6 && operation <= 9) || operation == 26 ||
               operation == 27;
    case 2:
        return (operation >= 0 && operation <= 4) || (operation >= 6 && operation <= 9) || operation == 35;
    case 1:
        return true;
    case 3:
        if (operation == 2)
            return false;
        break;
    default:
        break;
    }
    return !((operation >= 14 && operation <= 22) || operation == 25);
}
