#include "core/project/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <filesystem>
#include <span>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"

namespace zarv::project {

const char* const kTextoSemRestauracao =
    "Este tipo de arquivo ainda não pode ser aberto nesta versão do programa.";
const char* const kTextoValoresRecusados = "O arquivo contém valores fora dos limites do programa e não foi aberto.";

std::string valoresRecusadosMessage(const std::string& fileName, const std::string& motivo)
{
    return std::string(kTextoValoresRecusados) + "\n" + fileName + (motivo.empty() ? "" : ": " + motivo);
}

namespace {

// Values that later become part of a file name (the machine code names the
// machine's wheel-list files): letters, digits, "_" and "-" only.
bool safeForFileName(const std::string& s)
{
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (!(std::isalnum(b) && b < 0x80) && c != '_' && c != '-')
            return false;
    }
    return true;
}

constexpr int16_t kSlotCodMaquina = 34;
// The module of the tool's reference profile. The module dialog makes it the
// pair's module and writes the module's slot only, so the files leave it empty.

// The setup lines a type keeps in reserved slots: slot, array line (element n - 1).
struct SetupSlot {
    int16_t slot;
    std::string* line;
};

std::vector<SetupSlot> setupSlotsOf(const FileType& type)
{
    std::vector<SetupSlot> v;
    const std::string ext = type.extension;
    auto range = [&](int16_t first, auto& lines, int count) {
        for (int n = 1; n <= count; ++n)
            v.push_back({static_cast<int16_t>(first + n - 1), &lines[n - 1]});
    };
    if (ext == "prj") {
        range(211, gPastas.gSetup, 19);
        v.push_back({341, &gPastas.gSetup[19]});
        v.push_back({342, &gPastas.gSetup[20]});
        v.push_back({351, &gPastas.gSetup[21]});
        v.push_back({371, &gPastas.gSetup[22]});
    } else if (ext == "cgc") {
        range(230, gPastas.gSetupCGC, 7);
        v.push_back({339, &gPastas.gSetupCGC[7]});
    } else if (ext == "agm") {
        range(237, gPastas.gSetupAGM, 7);
    } else if (ext == "jdr") {
        range(244, gPastas.gSetupJDR, 4);
    } else if (ext == "tol") {
        range(248, gPastas.gSetupTOL, 3);
    } else if (ext == "dec") {
        range(251, gPastas.gSetupA, 4);
    }
    return v;
}

} // namespace

namespace {

OpenResult naoProjeto(std::string motivo)
{
    OpenResult r;
    r.status = OpenStatus::NotProjectFile;
    r.motivo = std::move(motivo);
    return r;
}

std::string extensaoDe(const FileType& type) { return std::string("\".") + type.extension + "\""; }

} // namespace

OpenResult readProject(const std::string& fileName)
{
    OpenResult result;
    const FileType* type = fileTypeOf(fileName);
    if (!type)
        return naoProjeto("o nome não termina com a extensão de um tipo de projeto do Zarvell");
    // A file of a type holds exactly the records of its list (a type that
    // grew: also the older, shorter list). One record more or fewer is
    // another type's file renamed, a damaged file or bytes appended, and is
    // refused; the read stops one byte after the longest file of the type.
    const std::size_t tamanho = type->records.size() * kTamanhoRegistro;
    const auto bytes = platform::readRegularFile(fileName, tamanho + 1);
    if (!bytes) {
        result.status = OpenStatus::CannotOpen;
        return result;
    }
    const std::size_t registros = bytes->size() / kTamanhoRegistro;
    const std::size_t lista = type->records.size(), antiga = lista - type->laterRecords,
                      maisAntiga = antiga - type->earlierLaterRecords;
    std::string contagem = std::to_string(lista);
    if (maisAntiga != antiga)
        contagem += ", " + std::to_string(antiga) + " ou " + std::to_string(maisAntiga);
    else if (antiga != lista)
        contagem += " ou " + std::to_string(antiga);
    if (bytes->size() > tamanho)
        return naoProjeto("o arquivo tem mais registros que um arquivo " + extensaoDe(*type) + " (" + contagem + ")");
    if (bytes->size() % kTamanhoRegistro != 0)
        return naoProjeto("o arquivo termina no meio de um registro (" + std::to_string(bytes->size()) +
                          " bytes; cada registro tem 14)");
    if (registros != lista && registros != antiga && registros != maisAntiga)
        return naoProjeto("o arquivo tem " + std::to_string(registros) + " registros; um arquivo " +
                          extensaoDe(*type) + " tem " + contagem);
    DecodedRecords decoded = decodeRecords(*bytes, std::span<const int16_t>(type->records).first(registros));
    if (decoded.error != RecordError::None)
        return naoProjeto("o registro " + std::to_string(decoded.record) +
                          " tem um comprimento maior do que os 12 bytes que um registro guarda");
    if (!safeForFileName(decoded.slotTexts[kSlotCodMaquina])) {
        // The record whose text the slot keeps: the last one of the slot.
        const auto lst = std::span<const int16_t>(type->records).first(registros);
        const auto at = std::find(lst.rbegin(), lst.rend(), kSlotCodMaquina);
        return naoProjeto("o registro " + std::to_string(lst.rend() - at) + " (o código da máquina \"" +
                          decoded.slotTexts[kSlotCodMaquina] + "\") não pode ser um nome de arquivo");
    }

    StagedProject staged;
    staged.type = type;
    staged.fileName = fileName;
    staged.slotTexts = std::move(decoded.slotTexts);
    for (const SlotRow& row : slotTable()) {
        auto value = convertSlotText(row.kind, staged.slotTexts[row.slot]);
        if (!value) {
            // The record whose text the slot keeps: the last one of the slot
            // among the records the file holds.
            const auto lst = std::span<const int16_t>(type->records).first(registros);
            const auto at = std::find(lst.rbegin(), lst.rend(), row.slot);
            return naoProjeto("o registro " + std::to_string(lst.rend() - at) + " (\"" +
                              staged.slotTexts[row.slot] + "\") não é um número que o programa aceite");
        }
        staged.values.emplace_back(&row, std::move(*value));
    }
    // A record that repeats another's slot is read as that slot is.
    for (const auto& [record, text] : decoded.twins) {
        const int16_t slot = type->records[static_cast<std::size_t>(record - 1)];
        for (const SlotRow& row : slotTable())
            if (row.slot == slot && !convertSlotText(row.kind, text))
                return naoProjeto("o registro " + std::to_string(record) + " (\"" + text +
                                  "\") não é um número que o programa aceite");
    }
    staged.twins = std::move(decoded.twins);
    result.status = OpenStatus::Ok;
    result.project = std::move(staged);
    return result;
}

OpenResult prepareOpen(const std::string& fileName)
{
    OpenResult result = readProject(fileName);
    if (result.status != OpenStatus::Ok)
        return result;
    const StagedProject& p = *result.project;
    const std::string_view key = p.type->moduleKey;
    // A file of a module without a restore is refused as such; a file whose
    // variant (a gear train's kind) no restore serves is refused by the value
    // of the record that names it.
    if (!restoreAvailable(key))
        result.status = OpenStatus::NoRestore;
    else if (auto recusa = restoreRefusal(key, p.slotTexts)) {
        result.status = OpenStatus::ValuesRefused;
        // The record whose text the slot keeps: the last one of the slot.
        const auto& lista = p.type->records;
        const auto at = std::find(lista.rbegin(), lista.rend(), recusa->slot);
        if (at != lista.rend())
            result.motivo = "o registro " + std::to_string(lista.rend() - at) + " (\"" +
                            p.slotTexts[static_cast<std::size_t>(recusa->slot)] + "\") " + recusa->limites;
    } else if (!restoreAvailable(key, p.slotTexts)) {
        result.status = OpenStatus::NoRestore;
    } else {
        // A record that repeats another's slot is checked as that slot is.
        for (const auto& [record, text] : p.twins) {
            ProjectSlots comGemeo = p.slotTexts;
            const auto slot = static_cast<std::size_t>(p.type->records[static_cast<std::size_t>(record - 1)]);
            comGemeo[slot] = text;
            if (auto r = restoreRefusal(key, comGemeo)) {
                result.status = OpenStatus::ValuesRefused;
                result.motivo = "o registro " + std::to_string(record) + " (\"" + text + "\") " +
                                (r->slot == static_cast<int>(slot) ? r->limites
                                                                   : "não é aceito com os demais valores do arquivo");
                break;
            }
        }
    }
    if (result.status != OpenStatus::Ok)
        result.project.reset();
    return result;
}

void commitProject(const StagedProject& project)
{
    setFileValues(project.slotTexts, project.values);
    gEstado.gArquivoCarregado = -1;
}

std::string nameToSave(const std::string& chosenName, const std::string& moduleKey)
{
    const std::string leaf = std::filesystem::path(chosenName).filename().string();
    const bool hasExtension = leaf.find('.') != std::string::npos && leaf.back() != '.';
    const FileType* own = fileTypeOfModule(moduleKey);
    if (!own)
        return chosenName;
    // The module's own ending is kept; any other ending, also another
    // module's, is part of the name and gets the module's ending added: a
    // file always carries the type of what it holds, so Open reads it back.
    if (hasExtension && fileTypeOf(chosenName) == own)
        return chosenName;
    std::string name = chosenName;
    if (name.empty() || name.back() != '.')
        name += '.';
    return name + own->extension;
}

ProjectSlots slotsToSave(const FileType& type)
{
    ProjectSlots slots = gDadosProjeto;
    for (const SetupSlot& s : setupSlotsOf(type))
        slots[s.slot] = *s.line;
    return slots;
}

SaveResult saveProjectFile(const std::string& chosenName, const std::string& moduleKey)
{
    SaveResult result;
    result.fileName = nameToSave(chosenName, moduleKey);
    const FileType* type = fileTypeOf(result.fileName);
    if (!type) {
        result.status = SaveStatus::CannotWrite;
        result.reason = "O nome não termina com a extensão de um tipo de projeto";
        return result;
    }

    ProjectSlots slots = slotsToSave(*type);

    std::string bytes;
    bytes.reserve(type->records.size() * kTamanhoRegistro);
    for (int16_t slot : type->records) {
        // A slot this calculation never wrote holds a previous value the
        // dialogs offer, not a value of this calculation: it is saved as the
        // clean state has it.
        const std::string texto = slots[slot].destaCalculacao();
        const auto ansi = utf8ToAnsi(texto);
        if (!ansi || ansi->size() > kMaxBytesTexto) {
            result.status = ansi ? SaveStatus::TextTooLong : SaveStatus::NotEncodable;
            result.slot = slot;
            result.text = texto;
            return result;
        }
        const auto rec = encodeRecord(*ansi);
        bytes.append(rec.data(), rec.size());
    }
    if (!platform::writeFileAtomically(result.fileName, bytes)) {
        result.status = SaveStatus::CannotWrite;
        result.reason = platform::lastFileError();
        return result;
    }
    gDadosProjeto = slots;
    result.caption = captionFor(*type, result.fileName);
    result.status = SaveStatus::Ok;
    return result;
}

std::string textTooLongMessage(const SaveResult& result)
{
    return "O dado \"" + result.text + "\" tem mais de 12 caracteres e não cabe no arquivo. O arquivo não foi salvo.";
}

std::string notEncodableMessage(const SaveResult& result)
{
    return "O dado \"" + result.text + "\" tem um caractere que não pode ser gravado no arquivo. "
           "O arquivo não foi salvo.";
}

} // namespace zarv::project
