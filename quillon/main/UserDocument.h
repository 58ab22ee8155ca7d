#pragma once
// Documents that ship in the program's "User" folder (manual, questions,
// policies), named by translation texts. A name is used only when it stays
// inside that folder.
#include <QString>

// The absolute path of name inside <programDir>/User, or empty when the name
// is empty, absolute, or leads out of the folder (also through a link).
QString ResolveUserDocumentPath(const QString& programDir, const QString& name);
// Opens the document with the desktop's handler; false when the name was refused
// or nothing could open it (the user is told then).
bool OpenUserDocument(const char16_t* name);
