#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <variant>

#include "core/drawing/ToolWindow.h"
#include "core/math/ModuleSeries.h"
#include "core/pair/ModuloNormal.h"
#include "core/platform/Files.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/SlotTable.h"
#include "core/project/ProjectFilesHook.h"
#include "core/workflow/MainFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;

namespace {

// A project file written by hand, byte by byte: `count` records of 14 bytes,
// record r (from 1) holding the given Windows-1252 text, the others empty;
// padding bytes 0x5A, which no reader may look at.
std::string fileBytes(int count, const std::map<int, std::string>& records)
{
    std::string bytes;
    for (int r = 1; r <= count; ++r) {
        std::string text;
        if (auto it = records.find(r); it != records.end())
            text = it->second;
        bytes.push_back(static_cast<char>(text.size()));
        bytes.push_back('\0');
        bytes += text;
        bytes.append(12 - text.size(), '\x5A');
    }
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Work in hand that a refused file must leave as it is.
void putWorkInHand()
{
    // Texts are moved in: assigning literals here trips a false -Wrestrict of g++ 12.
    gModulo = std::string("ccc");
    gGeo.gNumDentes1 = 17;
    gGeo.gModuloNormal = 3;
    gDadosProjeto[131] = std::string("17");
    gPastas.gSetupCGC[0] = std::string("2");
    gEstado.gArquivoCarregado = 0;
}

void expectWorkInHand()
{
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_EQ(gGeo.gNumDentes1, 17);
    EXPECT_EQ(gGeo.gModuloNormal, 3);
    EXPECT_EQ(gDadosProjeto[131], "17");
    EXPECT_TRUE(gDadosProjeto[118].empty());
    EXPECT_EQ(gPastas.gSetupCGC[0], "2");
    EXPECT_EQ(gEstado.gArquivoCarregado, 0);
}

} // namespace

TEST(ProjectOpen, ByteExactCgcFixtureReadsIntoTheProgramWideValues)
{
    test::TestEnvironment env;
    // Records of a ".cgc" file: 1 slot 95, 2 178, 3 131, 4 132, 5 17, 6 22, 7 118,
    // 8 12, 9 7, 10 39, 28 5, 29 6, 36 230, 42 236, 80 339, 90 378, 95 411.
    const std::string path = platform::joinPath(env.root, "par.cgc");
    writeBytes(path, fileBytes(95, {{1, "2"}, {2, "1"}, {3, "23"}, {4, "41"}, {5, "0.3490659"}, {6, "0"},
                                    {7, "2.5"}, {8, "0.2617994"}, {9, "1"}, {10, "0.25"}, {28, "cd"}, {29, "e"},
                                    {36, "0"}, {42, "123456789012"}, {80, "01"}, {90, "True"}, {95, "-1.5E-03"}}));
    // Values the file does not hold must be reset by the open.
    gGeo.gDesloc2 = 0.7f;
    gPastas.gSetup[0] = "1.40";
    gPastas.gSetupAGM[6] = "1";

    OpenResult read = readProject(path);
    ASSERT_EQ(read.status, OpenStatus::Ok);
    commitProject(*read.project);

    EXPECT_EQ(gOpcoes.gFuncaoPar, 2);
    EXPECT_EQ(gOpcoes.gTipoTransmissao, 1);
    EXPECT_EQ(gGeo.gNumDentes1, 23);
    EXPECT_EQ(gGeo.gNumDentes2, 41);
    EXPECT_EQ(gGeo.gAnguloPressao, 0.3490659f);
    EXPECT_EQ(gUnidAng.gUnidAngPressao, 0);
    EXPECT_EQ(gGeo.gModuloNormal, 2.5f);
    EXPECT_EQ(gGeo.gAnguloHelice, 0.2617994f);
    EXPECT_EQ(gUnidAng.gUnidAngHelice, 1);
    EXPECT_EQ(gGeo.gDesloc1, 0.25f);
    EXPECT_EQ(gDadosTol.gSerieAfast1, "cd");
    EXPECT_EQ(gDadosTol.gSerieAfast2, "e ");
    EXPECT_EQ(gPastas.gSetupCGC[0], "0");
    EXPECT_EQ(gPastas.gSetupCGC[6], "123456789012");
    EXPECT_EQ(gPastas.gSetupCGC[7], "1") << "line 8 is the plain text of the slot's number";
    EXPECT_EQ(gDadosAjuste.gOscilatorio, -1);
    EXPECT_EQ(gDadosTol.gCa, -1.5e-3f);
    // Everything else comes from empty slots.
    EXPECT_EQ(gGeo.gDesloc2, 0);
    EXPECT_EQ(gPastas.gSetup[0], "");
    EXPECT_EQ(gPastas.gSetup[19], "0") << "gSetup line 20 is a number text";
    EXPECT_EQ(gPastas.gSetupAGM[6], "");
    EXPECT_EQ(gDadosTol.gSerieAfast2.size(), 2u);
    EXPECT_EQ(gDadosProjeto[131], "23");
    EXPECT_EQ(gDadosProjeto[5], "cd");
    EXPECT_TRUE(gDadosProjeto[0].empty());
    EXPECT_EQ(gEstado.gArquivoCarregado, -1);
}

TEST(ProjectOpen, ExactlyTheTypesRecordsAndTextsComeFromWindows1252)
{
    test::TestEnvironment env;
    // ".aje": record 21 slot 106, 22 slot 108, 31 slot 183.
    const std::string path = platform::joinPath(env.root, "AJUSTE.AJE");
    std::string bytes = fileBytes(31, {{21, "A\xE7o"}, {22, "Ferro fundid"}, {31, "7"}});
    bytes[21 * 14] = 13;  // record 22 says 13 bytes: one more than a record holds
    writeBytes(path, bytes);
    EXPECT_EQ(readProject(path).status, OpenStatus::NotProjectFile);

    // A record more than the type's list (32 with the later hand record):
    // another type's file or bytes appended.
    writeBytes(path, fileBytes(32, {{21, "A\xE7o"}, {22, "Ferro fund."}, {31, "7"}}) + fileBytes(1, {}));
    EXPECT_EQ(readProject(path).status, OpenStatus::NotProjectFile);

    writeBytes(path, fileBytes(31, {{21, "A\xE7o"}, {22, "Ferro fund."}, {31, "7"}}));
    OpenResult read = readProject(path);
    ASSERT_EQ(read.status, OpenStatus::Ok) << "upper-case extension";
    commitProject(*read.project);
    // Slot 106 holds the housing's text, 108 the driving wheel's.
    EXPECT_EQ(gDadosAjuste.gMaterialCaixaTexto, "Aço");
    EXPECT_EQ(gDadosAjuste.gMaterialRoda1Texto, "Ferro fund.");
    EXPECT_EQ(gEntCap.gMaterial[1], 7);

    // A byte with no character in Windows-1252 opens, and saves back unchanged.
    writeBytes(path, fileBytes(31, {{21, "A\x81\x8D\x8F\x90\x9Do"}}));
    read = readProject(path);
    ASSERT_EQ(read.status, OpenStatus::Ok);
    commitProject(*read.project);
    const std::string copy = platform::joinPath(env.root, "copia.aje");
    ASSERT_EQ(saveProjectFile(copy, read.project->type->moduleKey).status, SaveStatus::Ok);
    EXPECT_EQ(readBytes(copy).substr(20 * 14, 9), std::string("\x07\0A\x81\x8D\x8F\x90\x9Do", 9));
}

TEST(ProjectSave, GrbFileIsByteExact)
{
    test::TestEnvironment env;
    gDadosProjeto[131] = "23";
    gDadosProjeto[103] = "20";
    gDadosProjeto[17] = "0.3490659";
    gDadosProjeto[98] = "";
    gDadosProjeto[61] = "1";  // a left-hand helix
    const std::string path = platform::joinPath(env.root, "rec.grb");
    const SaveResult r = saveProjectFile(path, "Recobrim");
    ASSERT_EQ(r.status, SaveStatus::Ok);
    EXPECT_EQ(r.caption, "Zarvell 4  -  Grau de recobrimento - " + path);

    // Records: 131, 132, 118, 12, 7, 17, 22, 39, 40, 53, 54, 103 and the helix
    // hand 61 (added later); zeros as padding.
    std::string expected;
    auto rec = [&](const std::string& t) {
        expected.push_back(static_cast<char>(t.size()));
        expected.push_back('\0');
        expected += t;
        expected.append(12 - t.size(), '\0');
    };
    for (const char* t : {"23", "", "", "", "", "0.3490659", "", "", "", "", "", "20", "1"})
        rec(t);
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(std::filesystem::file_size(path), 182u);
}

// A new calculation keeps the texts of the one before as previous values:
// Save writes what this calculation wrote (the same text written again
// included) and a slot it never wrote as the clean state has it; a record
// copied and put back keeps what was written.
TEST(ProjectSave, OnlyWhatThisCalculationWroteIsSaved)
{
    test::TestEnvironment env;
    gDadosProjeto[131] = "23";
    gDadosProjeto[17] = "0.3490659";
    gDadosProjeto[103] = "20";
    for (TextoProjeto& t : gDadosProjeto)
        t.marcaAnterior();  // as a module switch leaves them
    EXPECT_EQ(gDadosProjeto[17], "0.3490659") << "still offered as the previous value";
    gDadosProjeto[131] = "23";
    gDadosProjeto[103] = "21";
    const RegistroProjeto guardado = gDadosProjeto;
    gDadosProjeto[12].clear();
    gDadosProjeto = guardado;
    const std::string path = platform::joinPath(env.root, "nova.grb");
    ASSERT_EQ(saveProjectFile(path, "Recobrim").status, SaveStatus::Ok);
    const std::string bytes = readBytes(path);
    auto registro = [&](std::size_t i) {
        return bytes.substr(i * 14 + 2, static_cast<unsigned char>(bytes[i * 14]));
    };
    // Records: 131, 132, 118, 12, 7, 17, 22, 39, 40, 53, 54, 103.
    EXPECT_EQ(registro(0), "23");
    EXPECT_EQ(registro(3), "") << "slot 12 was not written by the copy put back";
    EXPECT_EQ(registro(5), "") << "slot 17 belongs to the calculation before";
    EXPECT_EQ(registro(11), "21");
}

TEST(ProjectSave, SetupLinesGoIntoTheirSlotsAndComeBack)
{
    test::TestEnvironment env;
    for (int n = 1; n <= 23; ++n)
        gPastas.gSetup[n - 1] = n == 20 ? "1" : std::to_string(n);
    gPastas.gSetupA = {"1", "2", "3", "4"};
    const std::string prj = platform::joinPath(env.root, "p.prj");
    ASSERT_EQ(saveProjectFile(prj, "ccc").status, SaveStatus::Ok);
    EXPECT_EQ(std::filesystem::file_size(prj), 170u * 14u);
    EXPECT_EQ(gDadosProjeto[211], "1");
    EXPECT_EQ(gDadosProjeto[229], "19");
    EXPECT_EQ(gDadosProjeto[341], "1");
    EXPECT_EQ(gDadosProjeto[371], "23");
    EXPECT_TRUE(gDadosProjeto[251].empty()) << "a .prj save copies only the load-capacity lines";

    const std::string dec = platform::joinPath(env.root, "d.dec");
    ASSERT_EQ(saveProjectFile(dec, "DistCen").status, SaveStatus::Ok);
    EXPECT_EQ(gDadosProjeto[254], "4") << "the save copies line 4 into slot 254";

    resetProgramState();
    OpenResult read = readProject(dec);
    ASSERT_EQ(read.status, OpenStatus::Ok);
    commitProject(*read.project);
    EXPECT_EQ(gPastas.gSetupA[0], "1");
    EXPECT_EQ(gPastas.gSetupA[2], "3");
    EXPECT_EQ(gPastas.gSetupA[3], "") << "slot 254 is not stored by .dec files";
    EXPECT_EQ(gPastas.gSetup[0], "");

    read = readProject(prj);
    ASSERT_EQ(read.status, OpenStatus::Ok);
    commitProject(*read.project);
    EXPECT_EQ(gPastas.gSetup[18], "19");
    EXPECT_EQ(gPastas.gSetup[19], "1");
    EXPECT_EQ(gPastas.gSetup[22], "23");
    EXPECT_EQ(gPastas.gSetupA[0], "");
}

// The module dialog gives the tool the pair's module and writes only the
// module's slot: the reopened pair's tool has its module again (no "Long
// Lead" in the tool window), while a tool module a file holds stays.
TEST(ProjectOpen, TheToolKeepsThePairsModuleAfterOpen)
{
    test::TestEnvironment env;
    for (const char* modulo : {"cgc", "ccc"}) {
        SCOPED_TRACE(modulo);
        resetProgramState();
        gModulo = modulo;
        dialogs::sOkModuloNormal(dialogs::LimitesModulo{}, 3);
        ASSERT_EQ(fCaptionPerfilRef(), "Perfil de referência");
        const std::string path = platform::joinPath(env.root, std::string("m.") + (gModulo == "cgc" ? "cgc" : "prj"));
        ASSERT_EQ(saveProjectFile(path, modulo).status, SaveStatus::Ok);
        resetProgramState();
        OpenResult read = readProject(path);
        ASSERT_EQ(read.status, OpenStatus::Ok);
        commitProject(*read.project);
        EXPECT_EQ(fModuloFerramenta(), 3.0f);
        EXPECT_EQ(fCaptionPerfilRef(), "Perfil de referência");

        gDadosProjeto[303] = "4";
        ASSERT_EQ(saveProjectFile(path, modulo).status, SaveStatus::Ok);
        resetProgramState();
        read = readProject(path);
        ASSERT_EQ(read.status, OpenStatus::Ok);
        commitProject(*read.project);
        EXPECT_EQ(fModuloFerramenta(), 4.0f);
        EXPECT_EQ(fCaptionPerfilRef(), "Perfil de referência - Long Lead");
    }
}

TEST(ProjectSave, EveryTypeRoundTripsItsSlots)
{
    // Every row of the slot table gets a value of its kind; each type is saved
    // and read back into a fresh state: the slots of its list give the same
    // texts, every other value comes back 0 or empty.
    test::TestEnvironment env;
    auto sampleOf = [](const SlotRow& row) -> std::string {
        switch (row.kind) {
        case SlotKind::Real4: return "-0.25";
        case SlotKind::Real8: return "1.2345678901";
        case SlotKind::Int16: return "-1234";
        case SlotKind::Int32: return "876000";
        case SlotKind::Byte: return "200";
        case SlotKind::YesNo: return (row.slot == 361 || row.slot == 370) ? "-1" : "True";
        case SlotKind::Text: return "Esquerda";
        case SlotKind::Text2: return "AB";
        case SlotKind::NumText: return "1.5";
        }
        return {};
    };
    for (const FileType& type : fileTypes()) {
        resetProgramState();
        for (const SlotRow& row : slotTable()) {
            if (row.slot == 34)
                continue;  // the machine code has its own rule
            storeSlotValue(row.target(), *convertSlotText(row.kind, sampleOf(row)));
        }
        for (const SlotRow& row : slotTable())
            if (gDadosProjeto[row.slot].empty())  // slot 254: the division constant's text
                gDadosProjeto[row.slot] = slotTextOf(row);
        gDadosProjeto[34] = "HOB-200";
        const std::string path = platform::joinPath(env.root, std::string("t.") + type.extension);
        ASSERT_EQ(saveProjectFile(path, type.moduleKey).status, SaveStatus::Ok) << type.extension;
        EXPECT_EQ(std::filesystem::file_size(path), type.records.size() * 14u);

        resetProgramState();
        OpenResult read = readProject(path);
        ASSERT_EQ(read.status, OpenStatus::Ok) << type.extension;
        commitProject(*read.project);
        const std::set<int16_t> stored(type.records.begin(), type.records.end());
        for (const SlotRow& row : slotTable()) {
            if (row.slot == 34) {
                EXPECT_EQ(gDadosJogo.gCodMaquina, stored.count(34) ? "HOB-200" : "");
                continue;
            }
            const std::string text = slotTextOf(row);
            if (stored.count(row.slot) && row.slot == 254 && row.kind == SlotKind::Text)
                EXPECT_EQ(text, "-0.25") << "line 4 of gSetupA shares the slot of the division constant";
            else if (stored.count(row.slot))
                EXPECT_EQ(text, sampleOf(row)) << type.extension << " " << row.name;
            else if (row.kind == SlotKind::Text2)
                EXPECT_EQ(text, "  ") << type.extension << " " << row.name;
            else if (row.slot == 303)  // a file without the tool's module: the pair's
                EXPECT_EQ(fModuloFerramenta(), gGeo.gModuloNormal) << type.extension;
            else
                EXPECT_TRUE(text.empty() || text == "0" || text == "False")
                    << type.extension << " " << row.name << " = " << text;
        }
    }
}

namespace {
struct BadFile {
    const char* name;
    const char* fileName;
    std::string bytes;  // written unless `missing`
    bool missing;
    app::FileStatus status;
    const char* message;  // shown by the hook itself; the others are the toolbar command's
};
} // namespace

TEST(ProjectOpen, BadFilesLeaveTheWorkInHand)
{
    using app::FileStatus;
    std::string badLength = fileBytes(95, {{1, "2"}, {3, "23"}});
    badLength[4 * 14] = 20;  // record 5 says 20 bytes
    const BadFile cases[] = {
        {"truncated_by_a_record", "a.cgc", fileBytes(94, {{3, "23"}}), false, FileStatus::NotZarvell, nullptr},
        {"truncated_in_a_record", "a.cgc", fileBytes(95, {{3, "23"}}).substr(0, 95 * 14 - 3), false,
         FileStatus::NotZarvell, nullptr},
        {"empty_file", "a.cgc", "", false, FileStatus::NotZarvell, nullptr},
        {"foreign_text_file", "a.cgc", std::string("Lista de compras\r\n").append(2000, 'x'), false,
         FileStatus::NotZarvell, nullptr},
        {"bad_record_length", "a.cgc", badLength, false, FileStatus::NotZarvell, nullptr},
        {"byte_out_of_range", "a.cgc", fileBytes(95, {{1, "256"}}), false, FileStatus::NotZarvell, nullptr},
        {"real_out_of_range", "a.cgc", fileBytes(95, {{7, "1E39"}}), false, FileStatus::NotZarvell, nullptr},
        {"number_with_trailing_characters", "a.cgc", fileBytes(95, {{7, "23abc"}}), false, FileStatus::NotZarvell,
         nullptr},
        {"machine_code_with_a_path", "a.jdr", fileBytes(160, {{2, "..\\..\\x"}}), false, FileStatus::NotZarvell,
         nullptr},
        {"unknown_extension", "a.txt", fileBytes(95, {}), false, FileStatus::NotZarvell, nullptr},
        {"missing_file", "nada.cgc", "", true, FileStatus::CannotOpen, nullptr},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnvironment env;
        const std::string path = platform::joinPath(env.root, c.fileName);
        if (!c.missing)
            writeBytes(path, c.bytes);
        putWorkInHand();
        workflow::mainFrame().setCaption("Zarvell 4  -  Projeto / Comprovação - c:\\zarvdata\\sem_nome.prj");
        ProjectFiles files;
        EXPECT_EQ(files.prepareOpen(path), c.status);
        files.commitOpen();  // nothing staged: nothing happens
        expectWorkInHand();
        EXPECT_EQ(workflow::mainFrame().caption(), "Zarvell 4  -  Projeto / Comprovação - c:\\zarvdata\\sem_nome.prj");
        if (c.message) {
            ASSERT_EQ(env.messages->shown.size(), 1u);
            EXPECT_EQ(env.messages->shown[0].text, c.message);
            EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
        } else {
            EXPECT_TRUE(env.messages->shown.empty());
        }
        EXPECT_EQ(std::filesystem::exists(path), !c.missing) << "opening never creates a file";
    }
}

TEST(ProjectOpen, AFolderWithAProjectNameCannotBeOpened)
{
    test::TestEnvironment env;
    const std::string path = platform::joinPath(env.root, "pasta.cgc");
    std::filesystem::create_directories(path);
    EXPECT_EQ(readProject(path).status, OpenStatus::CannotOpen);
    ProjectFiles files;
    EXPECT_EQ(files.prepareOpen(path), app::FileStatus::CannotOpen);
    EXPECT_EQ(files.failureText(), path + ": É uma pasta");
}

TEST(ProjectSave, RefusedOrFailedSavesLeaveTheOldFileWhole)
{
    using app::FileStatus;
    test::TestEnvironment env;
    ProjectFiles files;
    gModulo = "Recobrim";
    const std::string path = platform::joinPath(env.root, "rec.grb");
    gDadosProjeto[131] = "23";
    ASSERT_EQ(files.save(path), FileStatus::Ok);
    EXPECT_EQ(workflow::mainFrame().caption(), "Zarvell 4  -  Grau de recobrimento - " + path);
    const std::string old = readBytes(path);

    gDadosProjeto[131] = "24";
    gDadosProjeto[103] = "1234567890123";  // 13 characters
    EXPECT_EQ(files.save(path), FileStatus::Refused);
    EXPECT_EQ(readBytes(path), old);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text,
              "O dado \"1234567890123\" tem mais de 12 caracteres e não cabe no arquivo. O arquivo não foi salvo.");
    EXPECT_EQ(env.messages->shown[0].title, "Erro");

    gDadosProjeto[103] = "αβ";  // no Windows-1252 bytes for these
    EXPECT_EQ(files.save(path), FileStatus::Refused);
    EXPECT_EQ(readBytes(path), old);
    ASSERT_EQ(env.messages->shown.size(), 2u);
    EXPECT_EQ(env.messages->shown[1].text,
              "O dado \"αβ\" tem um caractere que não pode ser gravado no arquivo. O arquivo não foi salvo.");

    gDadosProjeto[103] = "ç12345678901";  // 12 characters, 13 UTF-8 bytes, 12 in the file
    EXPECT_EQ(files.save(path), FileStatus::Ok);

    // A target that cannot be replaced: the write fails, the toolbar command says so.
    const std::string folder = platform::joinPath(env.root, "pasta.grb");
    std::filesystem::create_directories(platform::joinPath(folder, "dentro"));
    EXPECT_EQ(files.save(folder), FileStatus::CannotWrite);
    EXPECT_EQ(files.failedFile(), folder);
    EXPECT_EQ(files.failureReason(), "É uma pasta") << "the file and the reason, in Portuguese";
    EXPECT_TRUE(std::filesystem::is_directory(platform::joinPath(folder, "dentro")));
    // A folder that is a file: named with its own reason.
    const std::string sobArquivo = platform::joinPath(path, "x.grb");
    EXPECT_EQ(files.save(sobArquivo), FileStatus::CannotWrite);
    EXPECT_EQ(files.failedFile(), sobArquivo);
    EXPECT_EQ(files.failureReason(), "Parte do caminho não é uma pasta");
    for (const auto& e : std::filesystem::directory_iterator(env.root))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "no temporary file is left: " << e.path();

    // A name without extension gets the module's.
    EXPECT_EQ(files.nameToSave(platform::joinPath(env.root, "semext")), platform::joinPath(env.root, "semext.grb"));
}

TEST(ProjectSave, ANameWithoutTheModulesOwnEndingGetsIt)
{
    EXPECT_EQ(nameToSave("/x/par", "cgc"), "/x/par.cgc");
    EXPECT_EQ(nameToSave("/x/par.", "cgc"), "/x/par.cgc");
    EXPECT_EQ(nameToSave("/x/meuprj", "cgc"), "/x/meuprj.cgc") << "no dot: no extension";
    EXPECT_EQ(nameToSave("/x/par.txt", "Espes"), "/x/par.txt.esp");
    EXPECT_EQ(nameToSave("/x/par.CGC", "cgc"), "/x/par.CGC");
    EXPECT_EQ(nameToSave("/x/novo.cgc", "DimM"), "/x/novo.cgc.dim") << "another module's ending is no ending";
    EXPECT_EQ(nameToSave("/x/novo.tol", "Ajuste"), "/x/novo.tol.aje") << "not even of the same record count";
    EXPECT_EQ(nameToSave("/x.d/par", "tol"), "/x.d/par.tol") << "a dot in a folder name is no extension";
}

// A file of empty records (every number zero) holds values no dialog of its
// module accepts: opening it is either refused before anything changes or
// leaves every number of the calculation finite, so no window or sheet ever
// shows "nan" or "inf" after it.
TEST(ProjectOpen, AFileOfEmptyRecordsNeverLeavesANonFiniteValue)
{
    for (const FileType& type : fileTypes()) {
        SCOPED_TRACE(type.extension);
        test::TestEnvironment env;
        const std::string path = platform::joinPath(env.root, std::string("vazio.") + type.extension);
        writeBytes(path, fileBytes(static_cast<int>(type.records.size()), {}));
        resetProgramState();
        ProjectFiles files;
        if (files.prepareOpen(path) != app::FileStatus::Ok)
            continue;
        files.commitOpen();
        for (const SlotRow& row : slotTable()) {
            const SlotTarget t = row.target();
            if (const auto* f = std::get_if<float*>(&t))
                EXPECT_TRUE(std::isfinite(**f)) << row.name << " (slot " << row.slot << ")";
            else if (const auto* d = std::get_if<double*>(&t)) {
                EXPECT_TRUE(std::isfinite(**d)) << row.name << " (slot " << row.slot << ")";
            }
        }
    }
}
