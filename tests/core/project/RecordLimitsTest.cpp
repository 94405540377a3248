// The limits of every record of every file type: every record has its row,
// and every numeric record of every valid seed beyond its widest limit, or
// holding a number no dialog writes, is refused before anything changes,
// naming the file and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RecordLimits.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;
using zarv::test::nomeiaRegistro;
using zarv::test::registroNomeado;

namespace {

// The setup lines a project keeps as texts, by the configuration file they
// come from ("ArqSetup.txt" lines 1 to 23 but 11, which is kept as written;
// the other modules' configuration lines).
const std::set<int> kLinhasSetup = {211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 222, 223, 224, 225,
                                    226, 227, 228, 229, 341, 342, 351, 371, 230, 231, 232, 233, 234, 235,
                                    236, 339, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248,
                                    249, 250, 251, 252, 253, 167};

bool numerico(SlotKind k) { return k != SlotKind::Text && k != SlotKind::Text2; }

} // namespace

// Every record of every type has its row, a record the program reads as a
// number (or a configuration line kept as text) has numeric limits, and
// every row serves some record.
TEST(RecordLimits, EveryRecordOfEveryTypeHasItsRow)
{
    int registros = 0;
    std::set<const RecordLimit*> usadas;
    for (const FileType& tipo : fileTypes()) {
        for (std::size_t r = 0; r < tipo.records.size(); ++r) {
            const int slot = tipo.records[r];
            ++registros;
            const RecordLimit* row = recordLimitOf(tipo, slot);
            ASSERT_NE(row, nullptr) << tipo.extension << " record " << r + 1 << " (slot " << slot << ") has no row";
            usadas.insert(row);
            bool lidoComoNumero = kLinhasSetup.count(slot) > 0;
            for (const SlotRow& s : slotTable())
                if (s.slot == slot && numerico(s.kind))
                    lidoComoNumero = true;
            if (lidoComoNumero) {
                EXPECT_TRUE(isNumericKind(row->kind)) << tipo.extension << " record " << r + 1 << " (slot " << slot
                                                      << ") is read as a number but has no limits";
                EXPECT_TRUE(std::isfinite(row->lower) && std::isfinite(row->upper) && row->lower < row->upper)
                    << "slot " << slot;
            }
        }
    }
    EXPECT_GT(registros, 0);
    for (const RecordLimit& row : recordLimits())
        EXPECT_TRUE(usadas.count(&row)) << "the row of slot " << row.slot << " serves no record";
}

namespace {

// The work in hand as a refused open must leave it: every value of the slot
// table, the project record and the module.
struct TrabalhoRecordLimits {
    std::string modulo;
    RegistroProjeto registro;
    std::vector<SlotValue> valores;

    static TrabalhoRecordLimits agora()
    {
        TrabalhoRecordLimits t{gModulo, gDadosProjeto, {}};
        for (const SlotRow& row : slotTable())
            t.valores.push_back(std::visit(
                [](auto* p) -> SlotValue {
                    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>)
                        return *p;
                    else
                        return static_cast<double>(*p);
                },
                row.target()));
        return t;
    }
    // Whether the program-wide state still holds it (compared in place: the
    // test opens some 16000 files).
    bool emVigor() const
    {
        if (gModulo != modulo || gDadosProjeto != registro)
            return false;
        const auto linhas = slotTable();
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const bool igual = std::visit(
                [&](auto* p) {
                    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(p)>, std::string>)
                        return *p == std::get<std::string>(valores[i]);
                    else
                        return static_cast<double>(*p) == std::get<double>(valores[i]);
                },
                linhas[i].target());
            if (!igual)
                return false;
        }
        return true;
    }
};

// The work in hand a refused open must leave as it was: a diameters
// calculation of 17 teeth.
TrabalhoRecordLimits trabalhoEmMaos()
{
    test::poeTrabalhoEmMaos();
    return TrabalhoRecordLimits::agora();
}

std::string lidoRecordLimits(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The "-valid" seeds of the restore target: name, type and the file's bytes.
struct Semente {
    std::string nome;
    const FileType* tipo;
    std::string base;
};
std::vector<Semente> sementesValidas()
{
    std::vector<Semente> v;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore")) {
        const std::string nome = e.path().filename().string();
        if (!nome.ends_with("-valid"))
            continue;
        const std::string semente = lidoRecordLimits(e.path());
        v.push_back({nome, &fileTypes()[static_cast<unsigned char>(semente[0]) % fileTypes().size()], semente.substr(1)});
    }
    return v;
}

// The file with record r (counted from 1) holding another text.
std::string comRegistroRecordLimits(std::string bytes, std::size_t r, const std::string& texto)
{
    const auto rec = encodeRecord(texto);
    bytes.replace((r - 1) * kTamanhoRegistro, kTamanhoRegistro, rec.data(), rec.size());
    return bytes;
}

// Ten times the widest limit of a row: the limit farther from zero (an
// angle's in radians, as the file keeps it).
std::string dezVezesRecordLimits(const RecordLimit& row)
{
    double limite = std::fabs(row.upper) >= std::fabs(row.lower) ? row.upper : row.lower;
    if (row.kind == RecordKind::Angle)
        limite *= 3.141592654 / 180;
    return num::generalText(static_cast<float>(10 * limite));
}

} // namespace

// Every numeric record of every valid seed (one per type, gear-train kind and
// module variant) at ten times its widest limit, at -1E+30 and 1E+30, NaN,
// inf and a text without a number: the open is refused, the message names
// the file and the record with its text, and the work in hand is as it was.
TEST(RecordLimits, EveryNumericRecordBeyondItsLimitsIsRefused)
{
    test::TestEnvironment env;
    const TrabalhoRecordLimits antes = trabalhoEmMaos();
    const auto inicio = std::chrono::steady_clock::now();
    ProjectFiles arquivos;
    std::set<std::string> tipos;
    int sementes = 0, aberturas = 0;
    for (const auto& [nome, tipoLido, base] : sementesValidas()) {
        const FileType& tipo = *tipoLido;
        ++sementes;
        tipos.insert(tipo.extension);
        const std::string path = (std::filesystem::path(env.root) / ("recusado." + std::string(tipo.extension))).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << base;
        const std::size_t registros = base.size() / kTamanhoRegistro;
        for (std::size_t r = 1; r <= registros; ++r) {
            const RecordLimit* row = recordLimitOf(tipo, tipo.records[r - 1]);
            ASSERT_NE(row, nullptr);
            if (!isNumericKind(row->kind))
                continue;
            for (const std::string& texto : {dezVezesRecordLimits(*row), std::string("-1E+30"), std::string("1E+30"),
                                             std::string("NaN"), std::string("inf"), std::string("abc")}) {
                const std::string caso = nome + " record " + std::to_string(r) + " = " + texto;
                // Written over in place: the file keeps its size, so no
                // truncation makes the file system flush it at every case.
                std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << comRegistroRecordLimits(base, r, texto);
                env.messages->shown.clear();
                ++aberturas;
                const app::FileStatus s = arquivos.prepareOpen(path);
                ASSERT_NE(s, app::FileStatus::Ok) << caso;
                const std::string mensagem = s == app::FileStatus::NotZarvell ? arquivos.failureText()
                                             : env.messages->shown.empty()    ? std::string()
                                                                              : env.messages->shown.back().text;
                EXPECT_NE(mensagem.find(path), std::string::npos) << caso << ": " << mensagem;
                EXPECT_NE(mensagem.find("registro " + std::to_string(r) + " (\"" + texto + "\")"), std::string::npos)
                    << caso << ": " << mensagem;
                ASSERT_TRUE(antes.emVigor()) << caso << ": the work in hand changed";
            }
        }
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%d seeds, %d refused opens in %.2f s\n", sementes, aberturas, segundos);
    EXPECT_EQ(tipos.size(), fileTypes().size());
    EXPECT_GT(sementes, 40);
}

namespace {

struct Recusa {
    const char* semente;
    int registro;
    std::string texto;
};

// Opens the seed with one record changed through the open command's hook:
// the message shown (or the failure text), empty when the file opened.
std::string recusaDe(test::TestEnvironment& env, const Recusa& c, std::string& path)
{
    const std::string semente = lidoRecordLimits(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / c.semente);
    const FileType& tipo = fileTypes()[static_cast<unsigned char>(semente[0]) % fileTypes().size()];
    path = (std::filesystem::path(env.root) / ("caso." + std::string(tipo.extension))).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistroRecordLimits(semente.substr(1), c.registro, c.texto);
    env.messages->shown.clear();
    ProjectFiles arquivos;
    const app::FileStatus s = arquivos.prepareOpen(path);
    if (s == app::FileStatus::Ok)
        return {};
    if (s == app::FileStatus::NotZarvell)
        return arquivos.failureText();
    return env.messages->shown.empty() ? std::string("(nenhuma mensagem)") : env.messages->shown.back().text;
}

} // namespace

// Values no dialog writes that used to open and show absurd results: a
// ".cgc" of function 1 with x1 = 2.65E+29, an ".agm" with a centre distance
// of 9.1E+31, an ".aje" with a highest housing temperature of 5E+31. Each is
// refused with its file, record and limits; the same records within their
// limits open.
TEST(RecordLimits, ValuesNoDialogWritesAreRefused)
{
    test::TestEnvironment env;
    const Recusa casos[] = {
        {"cgc-function1-valid", 10, "2.65E+29"},
        {"agm-valid", 7, "9.1E+31"},
        {"aje-valid", 18, "5E+31"},
    };
    // Function 1's shifts are worked out from the sum: held to the size a
    // shift can have (the sum itself to its box).
    const char* limites[] = {"deve estar entre -100 e 100", "deve estar entre 0 e ", "deve estar entre 0 e 150"};
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        std::string path;
        const std::string m = recusaDe(env, casos[i], path);
        EXPECT_EQ(m.rfind("O arquivo contém valores fora dos limites do programa e não foi aberto.\n" + path +
                              ": o registro " + std::to_string(casos[i].registro) + " (\"" + casos[i].texto + "\") " +
                              limites[i],
                          0),
                  0u)
            << m;
    }
    for (const Recusa& c : {Recusa{"cgc-function1-valid", 10, "0.265"}, Recusa{"agm-valid", 7, "91"},
                            Recusa{"aje-valid", 18, "50"}}) {
        std::string path;
        EXPECT_EQ(recusaDe(env, c, path), "") << c.semente;
    }
}

// The load capacity keeps the lines of its configuration file as texts
// (record 91 is line 4, the driven wheels 1 to 8; record 156 line 23, the
// power unit 0 or 1): a text that file's reader does not take is refused
// when the project opens, not later by the calculation.
TEST(RecordLimits, SetupLinesOfAProjectAreReadAsTheirFileIs)
{
    test::TestEnvironment env;
    for (int registro : {91, 156})
        for (const std::string texto : {"NaN", "inf", "-inf", "x1", "1,0", "1E+30", "0x1", "1 1", "9"}) {
            std::string path;
            const std::string m = recusaDe(env, {"prj-valid", registro, texto}, path);
            EXPECT_NE(m.find(path + ": o registro " + std::to_string(registro) + " (\"" + texto + "\")"),
                      std::string::npos)
                << registro << " = " << texto << ": " << m;
        }
    for (const std::string texto : {"1", " 1", "1.0"}) {
        std::string path;
        EXPECT_EQ(recusaDe(env, {"prj-valid", 91, texto}, path), "") << texto;
        EXPECT_EQ(recusaDe(env, {"prj-valid", 156, texto}, path), "") << texto;
    }
}

// A gear train whose kind (record 1) is out of range, empty, or a file of
// zeros is refused naming the file and record 1, as every refusal of a value.
TEST(RecordLimits, AGearTrainOfNoKindIsRefusedNamingItsRecord)
{
    test::TestEnvironment env;
    // (-1 is no byte: refused as no number the program takes.)
    for (const std::string texto : {"7", "255", "", "-1", "2.5"}) {
        std::string path;
        const std::string m = recusaDe(env, {"jdr-kind2-valid", 1, texto}, path);
        EXPECT_NE(m.find(path + ": o registro 1 (\"" + texto + "\") "), std::string::npos) << texto << ": " << m;
    }
    const std::string path = (std::filesystem::path(env.root) / "zeros.jdr").string();
    std::ofstream(path, std::ios::binary) << std::string(160 * kTamanhoRegistro, '\0');
    env.messages->shown.clear();
    ProjectFiles arquivos;
    EXPECT_EQ(arquivos.prepareOpen(path), app::FileStatus::Refused);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, valoresRecusadosMessage(path, "o registro 1 (\"\") deve ser um tipo de "
                                                                         "jogo de rodas de 0 a 6"));
}

// The records whose dialogs take a value on its own (not from other
// records), with the limits those dialogs show, worked from their
// descriptions: the temperature bars of the fit 1 to 150 °C, the axis
// crossing and eccentricity boxes 0 to 10 mm, the quality 3 to 12, the
// instrument precision up to 0.200 mm, the circle of the planet centres 9 to
// 1500 mm. A value just past a limit is refused naming its record; the limit
// itself opens. Widening a row of the record table fails a case here.
// The thickness records take the widest thickness a box offers as the box
// shows it: a shift of 3 at 45 degrees, module 70, 70 (pi/2 + 6) =
// 529.95574 mm, shown and typed as 529.956 (a backlash file of such a
// wheel's thickness limits was refused on opening); a thousandth above is not.
TEST(RecordLimits, ThicknessRecordsTakeTheWidestThicknessAsItsBoxesShowIt)
{
    const struct {
        const char* arquivo;
        int slot;
        std::vector<std::string> aceitos, recusados;
    } casos[] = {
        {"a.jef", 171, {"529.956", "-529.956"}, {"529.958", "-529.958"}},
        {"a.jef", 172, {"529.956", "-529.956"}, {"529.958"}},
        {"a.jef", 169, {"529.956"}, {"529.958"}},
        // The complete geometry's follow a shift a centre distance gives (up
        // to 100): 70 (pi/2 + 200) = 14109.95574 above.
        {"a.cgc", 170, {"529.956", "-529.956", "561.799", "14109.956"}, {"-529.958", "14109.958"}},
        {"a.dec", 169, {"529.956"}, {"529.958", "-0.001"}},
    };
    for (const auto& c : casos) {
        const FileType* tipo = fileTypeOf(c.arquivo);
        ASSERT_NE(tipo, nullptr) << c.arquivo;
        const RecordLimit* row = recordLimitOf(*tipo, c.slot);
        ASSERT_NE(row, nullptr) << c.arquivo << " slot " << c.slot;
        for (const std::string& t : c.aceitos)
            EXPECT_EQ(recordTextRefusal(*row, t), std::nullopt) << c.arquivo << " slot " << c.slot << " = " << t;
        for (const std::string& t : c.recusados)
            EXPECT_NE(recordTextRefusal(*row, t), std::nullopt) << c.arquivo << " slot " << c.slot << " = " << t;
    }
}

TEST(RecordLimits, RecordsOfTheirOwnHoldTheirDialogsLimits)
{
    test::TestEnvironment env;
    const struct {
        const char* semente;
        int registro;
        std::vector<std::string> recusados, aceitos;
    } casos[] = {
        {"aje-valid", 17, {"151"}, {"150"}},
        {"aje-valid", 18, {"151"}, {"150", "1"}},
        {"aje-valid", 19, {"151"}, {"150", "1"}},
        {"aje-valid", 20, {"151"}, {"150", "1"}},
        // The axis-crossing error within f(c)..f(c + 11), f(n) = 3.9026
        // e^(0.2324 n) / 1000 mm to three decimals, of the seed's bearing
        // span 60 mm (class c = 2): 0.006 to 0.080 mm, above 0.
        {"aje-valid", 14, {"0.005", "0.081", "10", "0", "-0.01"}, {"0.006", "0.08"}},
        // The eccentricity box shows the values of classes 4 and 7 at the
        // seed's d1 = 40 mm (x = d1^0.337 e^(0.754 k) / 43000 + 1/124 -
        // k/927, e = sqrt(2) x to three decimals: 0.008 to 0.023 mm),
        // widened to the eccentricity in force, which opening a file takes
        // from its record: a record outside them opens, as the box would
        // take it; below 0 none.
        {"aje-valid", 15, {"-0.01"}, {"0.008", "0.023", "0.007", "0.024", "10"}},
        {"aje-valid", 13, {"2", "13"}, {"3", "12"}},
        {"agm-valid", 15, {"0.201"}, {"0.2", "0.002"}},
        // (At the lower limit 9 the circle is taken, but the module box that
        // follows it then ends at 1 mm: the seed's module 2 is refused. At
        // the upper limit 1500 too, but the options table's search that
        // follows writes the centre distance as half the circle: the seed's
        // 50 mm, record 55, is refused.)
        {"jdr-kind4-valid", 71, {"8.99", "1500.01"}, {"100"}},
        // The tooth sums of the two-stage search, as its boxes take them.
        {"jdr-kind1-valid", 115, {"32768", "-1"}, {"32767", "1303", "0"}},
        {"jdr-kind1-valid", 116, {"32768", "-1"}, {"32767", "4000", "0"}},
    };
    for (const auto& c : casos) {
        for (const std::string& texto : c.recusados) {
            std::string path;
            const std::string m = recusaDe(env, {c.semente, c.registro, texto}, path);
            EXPECT_NE(m.find(path + ": o registro " + std::to_string(c.registro) + " (\"" + texto + "\") "),
                      std::string::npos)
                << c.semente << " record " << c.registro << " = " << texto << ": " << m;
        }
        for (const std::string& texto : c.aceitos) {
            std::string path;
            EXPECT_EQ(recusaDe(env, {c.semente, c.registro, texto}, path), "")
                << c.semente << " record " << c.registro << " = " << texto;
        }
    }
}

namespace {

// The text of record r (counted from 1): a length of two bytes, then the text.
std::string textoDoRegistroRecordLimits(const std::string& bytes, std::size_t r)
{
    const std::size_t at = (r - 1) * kTamanhoRegistro;
    const std::size_t n = static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
    return bytes.substr(at + 2, std::min(n, kTamanhoRegistro - 2));
}

// Records whose dialog comes after that of an earlier-listed record in the
// module's steps, so that damaging the later-listed one moves the limits of
// the earlier-listed: the refusal rightly names the one its dialog refuses.
struct DependenciaRecordLimits {
    const char* tipo;
    std::size_t nomeado, danificado;
    const char* porque;
};
constexpr DependenciaRecordLimits kDependenciasRecordLimits[] = {
    {"des", 7, 11, "the tip's box follows the thickness, whose shift gives its pointed tip"},
    {"jdr", 132, 134, "a rack and pinion's factor C box follows the rack travel per turn, which bounds it"},
    {"jdr", 17, 79, "a rack and pinion's tips, which its tooth heights give, follow the shifts"},
    {"jdr", 18, 80, "a rack and pinion's tips, which its tooth heights give, follow the shifts"},
    {"jdr", 7, 71, "an epicyclic train's module box follows the planet circle, which caps it"},
    {"jdr", 55, 71, "an epicyclic train's centre distance, which its table's search writes, is half the planet circle"},
    {"tpo", 14, 37, "the shaping speeds' box follows the width of cut, which bounds it"},
    {"prj", 11, 68, "the load capacity's module box follows the spectrum's speed, which its pre-design takes"},
    {"prj", 11, 74, "the load capacity's module box follows the spectrum's power, which its pre-design takes"},
};

bool dependeDeRecordLimits(const FileType& tipo, std::size_t nomeado, std::size_t danificado, std::set<const DependenciaRecordLimits*>& vistas)
{
    for (const DependenciaRecordLimits& d : kDependenciasRecordLimits)
        if (tipo.extension == std::string_view(d.tipo) && d.nomeado == nomeado && d.danificado == danificado) {
            vistas.insert(&d);
            return true;
        }
    return false;
}

} // namespace

// Every numeric record of every valid seed damaged to ten times, a tenth and
// the negative of its value, NaN and a text: the file opens, or its refusal
// names the damaged record (or a later record whose limits the damage moved,
// or the damaged one among the records that leave a later one no admissible
// value), its limits stand in order, and the work in hand is as it was. An
// earlier record is never blamed for a later one's damage.
TEST(RecordLimits, EveryDamagedRecordIsNamedOrOpens)
{
    test::TestEnvironment env;
    const TrabalhoRecordLimits antes = trabalhoEmMaos();
    int casos = 0, falhas = 0;
    std::set<const DependenciaRecordLimits*> vistas;
    for (const auto& [nome, tipoLido, base] : sementesValidas()) {
        const FileType& tipo = *tipoLido;
        const std::string path = (std::filesystem::path(env.root) / ("danificado." + std::string(tipo.extension))).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << base;
        const std::size_t registros = base.size() / kTamanhoRegistro;
        for (std::size_t r = 1; r <= registros; ++r) {
            const RecordLimit* row = recordLimitOf(tipo, tipo.records[r - 1]);
            if (!row || !isNumericKind(row->kind) || row->kind == RecordKind::YesNo)
                continue;
            const std::string original = textoDoRegistroRecordLimits(base, r);
            const double v = num::parseNumber(original);
            if (original.empty() || !std::isfinite(v) || v == 0)
                continue;
            for (const std::string& texto :
                 {num::generalText(static_cast<float>(10 * v)), num::generalText(static_cast<float>(v / 10)),
                  num::generalText(static_cast<float>(-v)), std::string("NaN"), std::string("abc")}) {
                ++casos;
                std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << comRegistroRecordLimits(base, r, texto);
                const OpenResult aberto = prepareOpen(path);
                ASSERT_TRUE(antes.emVigor()) << nome << " record " << r << " = " << texto;
                if (aberto.status == OpenStatus::Ok || aberto.status == OpenStatus::NoRestore)
                    continue;
                const std::string& m = aberto.motivo;
                bool certo = nomeiaRegistro(m, r) || registroNomeado(m) > r ||
                             dependeDeRecordLimits(tipo, registroNomeado(m), r, vistas);
                if (const auto entre = m.find("deve estar entre "); certo && entre != std::string::npos) {
                    const std::string limites = m.substr(entre + 17);
                    certo = num::parseNumber(limites.substr(0, limites.find(" e "))) <=
                            num::parseNumber(limites.substr(limites.find(" e ") + 3));
                }
                if (!certo && ++falhas <= 40)
                    ADD_FAILURE() << nome << " record " << r << " (\"" << original << "\") = " << texto << ": " << m;
            }
        }
    }
    EXPECT_EQ(falhas, 0) << "of " << casos << " damaged files";
    for (const DependenciaRecordLimits& d : kDependenciasRecordLimits)
        EXPECT_TRUE(vistas.count(&d)) << "no damaged file met the listed dependency: ." << d.tipo << " record "
                                      << d.nomeado << " on record " << d.danificado;
    EXPECT_GT(casos, 1000);
}
