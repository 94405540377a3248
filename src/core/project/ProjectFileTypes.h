#pragma once
// The nineteen project file types. Every type shares one record format
// (ProjectRecords.h); a type differs only by its record list: which slots of
// the project record it stores, and in which order. The type of a file is
// told by the last three characters of its name, without regard to case.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarv::project {

struct FileType {
    const char* extension;     // "prj", "cgc", ... (lower case, no dot)
    const char* moduleKey;     // module the file restores ("ccc", "cgc", ...)
    int16_t channel;           // file number the type was read and written on (12..30)
    const char* captionTitle;  // main window caption before the file name
    const char* filter;        // the Save dialog's one entry for the type
    uint8_t toolbarButton;     // toolbar position of the module's button
    std::span<const int16_t> records;  // slot of record r at place r - 1
    // Records a file may lack: the last ones of the list, added after files
    // of the type were written; an older file ends before them and opens.
    std::size_t laterRecords = 0;
    // Records added in an earlier growth, just before the later ones: a
    // file older still ends before them too and opens.
    std::size_t earlierLaterRecords = 0;
};

// The table, in the order the types are recognised.
std::span<const FileType> fileTypes();

// The type whose extension equals the last three characters of the name
// (the whole name when shorter), letter case ignored; nullptr for none.
// No dot is required: "projprj" is a ".prj" name.
const FileType* fileTypeOf(std::string_view fileName);

// The type of a module key ("ccc" -> ".prj", "Espes" -> ".esp"); nullptr for none.
const FileType* fileTypeOfModule(std::string_view moduleKey);

// The main window caption of a file: the type's caption title and the name.
std::string captionFor(const FileType& type, const std::string& fileName);

// The Save dialog filter of a current file name: the one entry of its type,
// "Todos|*.*" for a name without a project ending.
std::string saveFilterFor(std::string_view fileName);

// The Open dialog filter: all files first, then the nineteen types.
std::string openFilter();

} // namespace zarv::project
