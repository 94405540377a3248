#pragma once
// The nineteen project file types. Every type shares one record format
// (ProjectRecords.h); a type differs only by its record list: which slots of
// the project record it stores, and in which order. The type of a file is
// told by the last three characters of its name, without regard to case.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/app/ShellTables.h"

namespace zarv::project {

struct FileType {
    const char* extension;  // "prj", "cgc", ... (lower case, no dot)
    int16_t channel;        // file number the type was read and written on (12..30)
    const char* filter;     // the Save dialog's one entry for the type
    std::span<const int16_t> records;  // slot of record r at place r - 1
};

// The table, in the order the types are recognised.
std::span<const FileType> fileTypes();

// The type whose extension equals the last three characters of the name
// (the whole name when shorter), letter case ignored; nullptr for none.
// No dot is required: "projprj" is a ".prj" name.
const FileType* fileTypeOf(std::string_view fileName);

// The module a type's files belong to (the shell's module table: module key,
// toolbar button, caption title), found by the extension of its default name.
const app::LinhaModulo& moduleOf(const FileType& type);

// The type of a module key ("ccc" -> ".prj", "Espes" -> ".esp"); nullptr for none.
const FileType* fileTypeOfModule(std::string_view moduleKey);

// The main window caption of a file: the module's caption title and the name.
std::string captionFor(const FileType& type, const std::string& fileName);

// The Save dialog filter of a current file name: the one entry of its type,
// "Todos|*.*" for a name without a project ending.
std::string saveFilterFor(std::string_view fileName);

} // namespace zarv::project
