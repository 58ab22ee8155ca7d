#pragma once
// Modal file and folder choosers of the widget layer. Texts are UTF-16 and
// null-terminated; a null pointer means the argument is not given.

// Record that receives the chosen folder in folder mode: 1040 characters the
// dialog leaves alone, then the folder field.
struct SF_FOLDER_RESULT {
    char16_t szReserved[1040];
    char16_t szFolder[520];
};

// Open or save a file (fileMode non-zero) or pick a folder (fileMode 0).
// Returns 1 when something was chosen and written, else 0.
int ShowSFFileDialog(void* folderResult, char16_t* pathBuffer, int bufferSize, int fileMode,
                     const char16_t* defaultExt, const char16_t* mode, const char16_t* defaultName,
                     unsigned long flags, const char16_t* filter, void* parent);

// Second form: caption, start folder, default suffix and multiple selection
// (flag 0x200). Several paths are joined by ";".
int ShowSFFileDialogEx(int unused1, char16_t* pathBuffer, int bufferSize, int open, const char16_t* caption,
                       const char16_t* unused6, const char16_t* defaultSuffix, const char16_t* unused8,
                       unsigned long flags, const char16_t* filter, const char16_t* startFolder, void* parent);
