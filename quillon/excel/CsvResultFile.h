#pragma once
// The face-import result file (one line per refused person) and the person
// list it imports from. Fields are written as the device list file writes
// them (quoted, formulas defused), so no value can split a line or run as a
// formula.
#include "excel/CsvLineWriter.h"
#include "excel/FaceRecords.h"

#include <cstdio>
#include <string>
#include <vector>

class CCsvResultFile : public CCsvLineWriter
{
public:
    // path: UTF-8.
    explicit CCsvResultFile(std::string path) : CCsvLineWriter(std::move(path)) {}

    // Replaces the file with one holding the result header.
    bool WriteFaceResultHeader();
    bool WriteFaceResultRow(const ERROR_FACE_INFO& info);
    // Replaces the file with the person-list template (its header alone).
    bool WritePersonList();

    // The persons of a list file (UserID, UserName, rooms separated by ";",
    // picture path); false when it cannot be read or a text is longer than
    // its field or a person has more than 32 rooms (nothing is cut).
    static bool ReadPersonList(const std::string& path, std::vector<PersonFaceInfoPtr>& persons);
};
