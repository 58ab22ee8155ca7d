// The encrypted password-reset request file: "XMLA" header, an RSA-wrapped AES-256 key
// block and the AES-256-CBC encrypted reset-information XML.
#pragma once

#include <string>

enum {
    RESET_REQUEST_OK = 0,
    RESET_REQUEST_OPEN_FAILED = 1,   // the plain file cannot be opened
    RESET_REQUEST_EMPTY = 2,         // the plain file is empty or unreadable
    RESET_REQUEST_TOO_LARGE = 3,     // the plain file reaches the size limit
    RESET_REQUEST_WRITE_FAILED = 4,  // the output file cannot be written
    RESET_REQUEST_KEY_FAILED = 5,    // the public key cannot be loaded or used
};

// Plain data allowed per listed device (the file must stay below max(n, 1) times this).
constexpr int RESET_REQUEST_BYTES_PER_DEVICE = 1600;

// Encrypts a request held in memory into out (the whole file's bytes); the
// same result codes, nothing touches the disk.
int EncryptResetRequest(const std::string& plainText, const char* keyPath, const char* version, int deviceCount,
                        std::string& out);

// Encrypts plainPath into outPath (the two may be the same file) under the 2048-bit RSA
// public key in keyPath. The output is replaced atomically; the plain file is removed only
// once the output is in place. Any failure leaves the plain file as it was.
int WriteResetRequestFile(const char* plainPath, const char* outPath, const char* keyPath, const char* version,
                          int deviceCount);
