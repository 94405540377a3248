#pragma once
// Opening and saving project files.
//
// Opening is done in two halves so that a bad file never touches the work in
// hand: prepareOpen() reads the file, checks every record and converts every
// slot into a staged project without changing any program-wide value;
// commitProject() then puts the staged project into the program-wide state
// in one go. The open command closes the windows between the two, and only
// when the file was good.
//
// Saving builds the whole file in memory, refuses it before anything is
// written when a text does not fit its record, and writes it to a temporary
// file that is renamed over the target: a failed write leaves the old file whole.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectRecords.h"
#include "core/project/SlotTable.h"

namespace zarv::project {

enum class OpenStatus {
    Ok,
    CannotOpen,      // no such file, or it cannot be read: "Erro abrindo arquivo"
    NotProjectFile,  // unknown ending, another number of records than the type's (another
                     // type's file renamed, bytes appended), a bad record length, a value out
                     // of range or unsafe: "Atenção! Arquivo não é do tipo Zarvell" and why
    NoRestore,       // a project file of a module that cannot be restored yet
    ValuesRefused,   // a value no dialog of the module accepts (kTextoValoresRecusados)
};

// A project file read, checked and converted, not yet in the program-wide state.
struct StagedProject {
    const FileType* type = nullptr;
    std::string fileName;
    ProjectSlots slotTexts{};                                      // the project record as the file gives it
    std::vector<std::pair<const SlotRow*, SlotValue>> values;  // every row of the slot table, converted
    std::vector<std::pair<int, std::string>> twins;             // records repeating a slot with another text
};

struct OpenResult {
    OpenStatus status = OpenStatus::CannotOpen;
    std::string motivo;  // NotProjectFile, ValuesRefused: why, in Portuguese ("o arquivo tem 32 registros; ...")
    std::optional<StagedProject> project;  // set when the status is Ok
};

// Reads, checks and converts a project file (status Ok, CannotOpen or
// NotProjectFile). Changes nothing in the program-wide state and never
// creates a file.
OpenResult readProject(const std::string& fileName);

// readProject, then the checks that the file's module can be restored
// (NoRestore) and that its values are ones the module accepts (ValuesRefused).
OpenResult prepareOpen(const std::string& fileName);

// Puts a staged project into the program-wide state, from the start values
// (the folders and setup lines, the window layout, the help topic, the report
// identification and the open-calculation flags stay): the project record, every
// value of the slot table (values the file does not hold become 0, empty or
// "0"), the setup lines of every module from their slots, and
// gArquivoCarregado := -1.
void commitProject(const StagedProject& project);

// The text of the refusal of a module that cannot be restored yet.
extern const char* const kTextoSemRestauracao;
// The text of the refusal of values outside the program's limits, and the
// whole message: that text, then the file and the first value refused with its
// limits (the result's `motivo`).
extern const char* const kTextoValoresRecusados;
std::string valoresRecusadosMessage(const std::string& fileName, const std::string& motivo);

enum class SaveStatus {
    Ok,
    TextTooLong,  // a slot text does not fit its 12-byte record (nothing written)
    NotEncodable, // a slot text has a character without a Windows-1252 byte (nothing written)
    CannotWrite,  // the file could not be written (the old file is whole)
};

struct SaveResult {
    SaveStatus status = SaveStatus::CannotWrite;
    std::string fileName;  // the name written (with the module's extension added when it had none)
    std::string caption;   // the main window caption for it
    int slot = -1;         // the slot whose text was refused
    std::string text;      // and its text
    std::string reason;    // CannotWrite: the system's reason
};

// The name a save writes: a name without the module's own ending gets the
// module's extension ("c:\\x\\par" -> "c:\\x\\par.cgc"; in "DimM"
// "novo.cgc" -> "novo.cgc.dim").
std::string nameToSave(const std::string& chosenName, const std::string& moduleKey);

// The project record as a save of the type writes it: the type's setup lines
// in their slots (the record in force is not changed).
ProjectSlots slotsToSave(const FileType& type);

// Writes the current project under the name (after nameToSave): copies the
// setup lines of the file's type into their slots and writes the type's
// record list. The project record changes only when the file was written.
SaveResult saveProjectFile(const std::string& chosenName, const std::string& moduleKey);

// The refusal of a text too long for its record, or of a character the file
// cannot hold (title "Erro", error icon).
std::string textTooLongMessage(const SaveResult& result);
std::string notEncodableMessage(const SaveResult& result);

} // namespace zarv::project
