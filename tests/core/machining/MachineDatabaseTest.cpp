/*
 * Tests a machine database kept in two folders: a file of machine records in one, and wheel lists
 * named after the machine codes in the other. The fixture creates both folders under the test
 * environment's root; the tests write through the database object, then check what it reads back
 * and what lies on disk. Record positions count from 1, rows of a wheel list from 0. The last test
 * reads the program's own database instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/machining/MachineDatabase.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv::machining {
namespace {


// Member order matters: env must exist before the two paths are built from its root, and both
// paths before base takes them.
class MachineDatabaseTest : public ::testing::Test {
protected:
    test::TestEnvironment env;
    std::string maquinas = (std::filesystem::path(env.root) / "m").string();
    std::string codigos = (std::filesystem::path(env.root) / "c").string();
    BaseMaquinas base{maquinas, codigos};

    void SetUp() override
    {
        std::filesystem::create_directories(maquinas);
        std::filesystem::create_directories(codigos);
    }

    // Gives both gear trains the same tooth range. Fields not set here, such as kZ12Div, keep
    // their default, which the first test reads as 0.
    static RegistroMaquina maquina(const std::string& codigo, int zmin = 20, int zmax = 80)
    {
        RegistroMaquina r;
        r.campos[kCodigo] = codigo;
        r.campos[kIdentificacao] = "Máquina " + codigo;
        r.campos[kCteDivisao] = "24";
        r.campos[kMinDiv] = std::to_string(zmin);
        r.campos[kMaxDiv] = std::to_string(zmax);
        r.campos[kCteDiferencial] = "7.95775";
        r.campos[kMinDif] = std::to_string(zmin);
        r.campos[kMaxDif] = std::to_string(zmax);
        return r;
    }

    std::string quantidades(const std::string& codigo)
    {
        std::string q;
        for (const RegistroRoda& r : base.fLeLista(codigo, Trem::Divisao))
            q.push_back(r.quantidade);
        return q;
    }
};

TEST_F(MachineDatabaseTest, EmptyDatabaseShowsOneBlankMachineAndRecordsKeepTheirBytes)
{
    // With no record written the count is still 1, so position 1 can be read as a blank machine;
    // writing it fills that place, and the count reaches 2 with the second record.
    EXPECT_EQ(base.fContagem(), 1);
    EXPECT_EQ(base.fLe(1).campos[kCodigo], "");
    ASSERT_TRUE(base.sGrava(1, maquina("HM-1")).ok);
    ASSERT_TRUE(base.sGrava(2, maquina("hm 2")).ok);
    EXPECT_EQ(std::filesystem::file_size(base.arquivo()), 192u);
    EXPECT_EQ(base.fContagem(), 2);
    const RegistroMaquina r = base.fLe(2);
    EXPECT_EQ(r.campos[kIdentificacao], "Máquina hm 2");  // one byte in the file, UTF-8 in the program
    EXPECT_EQ(r.campos[kCteDiferencial], "7.95775");
    EXPECT_EQ(fInteiroCampo(r.campos[kMaxDiv]), 80);
    EXPECT_EQ(fInteiroCampo(r.campos[kZ12Div]), 0);  // empty: no restriction
    // Search: letter case and blanks around the stored code do not matter.
    EXPECT_EQ(base.fProcura("HM 2", 2), 2);
    EXPECT_EQ(base.fProcura("hm-1", 2), 1);
    // The text searched for is not trimmed, unlike the stored code, so a leading blank finds
    // nothing; 0 means not found.
    EXPECT_EQ(base.fProcura(" HM-1", 2), 0);
    EXPECT_EQ(base.fProcura("X", 2), 0);
}

TEST_F(MachineDatabaseTest, DeletingReplacesTheFileAndTheWheelListsOfThatCode)
{
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(base.sGrava(i, maquina("M" + std::to_string(i))).ok);
        ASSERT_TRUE(base.sAbreLista("M" + std::to_string(i), Trem::Divisao, 20, 80).ok);
    }
    // The second argument is the count before the deletion, hence 3 here, then 2 and 1 below. The
    // lists belong to the code, not the position: M3 moves to position 2 and its file stays.
    ASSERT_TRUE(base.sExclui(2, 3).ok);
    EXPECT_EQ(base.fContagem(), 2);
    EXPECT_EQ(base.fLe(2).campos[kCodigo], "M3");  // the next one takes the deleted one's place
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(codigos) / "M2v.txt"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(codigos) / "M3v.txt"));
    ASSERT_TRUE(base.sExclui(1, 2).ok);
    ASSERT_TRUE(base.sExclui(1, 1).ok);
    EXPECT_EQ(std::filesystem::file_size(base.arquivo()), 0u);  // the only machine gone: blank machine 1 of 1
    EXPECT_EQ(base.fContagem(), 1);
}

TEST_F(MachineDatabaseTest, AFailedWriteNamesTheFileAndKeepsTheOldOne)
{
    ASSERT_TRUE(base.sGrava(1, maquina("M1")).ok);
    ASSERT_TRUE(base.sAbreLista("M1", Trem::Divisao, 20, 22).ok);
    ASSERT_TRUE(base.sGravaRoda("M1", Trem::Divisao, 0, "20", '3').ok);
    // A folder in the place of a file: the new file cannot replace it.
    const std::string outra = (std::filesystem::path(env.root) / "outra").string();
    std::filesystem::create_directories(std::filesystem::path(outra) / "Maquinas.txt");
    // Shares the codes folder with base, so a deletion that fails here could still reach M1's real
    // list.
    const BaseMaquinas bloqueada{outra, codigos};
    const Resultado r = bloqueada.sGrava(1, maquina("M1"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("Maquinas.txt"), std::string::npos);
    // The lists may go only once the record file has been replaced; removing them first would lose
    // M1's quantities on this failure.
    EXPECT_FALSE(bloqueada.sExclui(1, 1).ok);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(codigos) / "M1v.txt"));  // a failed deletion keeps the lists
    // A rebuild that cannot replace its list says so.
    std::filesystem::rename(std::filesystem::path(codigos) / "M1v.txt", std::filesystem::path(env.root) / "guardada");
    std::filesystem::create_directories(std::filesystem::path(codigos) / "M1v.txt");
    const Resultado l = base.sRefazLista("M1", Trem::Divisao, 20, 30);
    EXPECT_FALSE(l.ok);
    EXPECT_NE(l.mensagem.find("M1v.txt"), std::string::npos);
    EXPECT_EQ(base.fLe(1).campos[kCodigo], "M1");
}

TEST_F(MachineDatabaseTest, CodesNameListsOnlyInsideTheCodesFolder)
{
    struct Caso {
        const char* codigo;
        bool valido;
    };
    // "Ação" passes although its accented letters take two bytes each in UTF-8. Separators and
    // dots fail because the code becomes part of a file name, and the last code fails with 11
    // characters.
    for (const Caso& c : {Caso{"HM-250", true}, Caso{"A_b 7", true}, Caso{"Ação", true}, Caso{"../x", false},
                          Caso{"a/b", false}, Caso{"a\\b", false}, Caso{"a.b", false}, Caso{"12345678901", false}}) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(fCodigoValido(c.codigo), c.valido);
        const auto arq = base.fArquivoLista(c.codigo, Trem::Diferencial);
        EXPECT_EQ(arq.has_value(), c.valido);
        if (arq) {
            EXPECT_EQ(std::filesystem::path(*arq).parent_path(), std::filesystem::path(codigos));
        }
    }
    EXPECT_FALSE(base.fArquivoLista("   ", Trem::Divisao));  // a blank code has no lists
    EXPECT_TRUE(base.sAbreLista("", Trem::Divisao, 20, 80).ok);
    EXPECT_TRUE(std::filesystem::is_empty(codigos));
}

TEST_F(MachineDatabaseTest, RebuildingAListKeepsTheQuantitiesOfTheWheelsInBothRanges)
{
    ASSERT_TRUE(base.sAbreLista("M", Trem::Divisao, 20, 24).ok);
    EXPECT_EQ(quantidades("M"), "11111");
    EXPECT_EQ(base.fLeLista("M", Trem::Divisao)[0].dentes, "20  ");
    // Wheels 20 to 24 get the quantities 0 to 4, so each digit tells which wheel it came from.
    for (int linha = 0; linha < 5; ++linha)
        ASSERT_TRUE(base.sGravaRoda("M", Trem::Divisao, linha, std::to_string(20 + linha),
                                    static_cast<char>('0' + linha))
                        .ok);
    // Quantities dropped by a narrower range do not return: 22..24 keeps 234, so widening to
    // 18..24 gives wheels 18 to 21 a fresh 1 each, including 20 and 21, which had 0 and 1. The
    // range 21..20 is empty and leaves no rows.
    struct Caso {
        int zmin, zmax;
        const char* esperado;
    };
    // Each step starts from the list the step before left.
    for (const Caso& c : {Caso{22, 24, "234"}, Caso{18, 24, "1111234"}, Caso{18, 26, "111123411"},
                          Caso{18, 20, "111"}, Caso{21, 20, ""}}) {
        SCOPED_TRACE(std::to_string(c.zmin) + ".." + std::to_string(c.zmax));
        ASSERT_TRUE(base.sRefazLista("M", Trem::Divisao, c.zmin, c.zmax).ok);
        EXPECT_EQ(quantidades("M"), c.esperado);
    }
    // The search reads the position, not the tooth-number field.
    ASSERT_TRUE(base.sRefazLista("M", Trem::Divisao, 30, 32).ok);
    // Row 1 is wheel 31 in the range 30..32; its blank quantity counts as 0, and the 99 written
    // there creates no wheel 99.
    ASSERT_TRUE(base.sGravaRoda("M", Trem::Divisao, 1, "99", ' ').ok);
    const auto q = base.fQuantidades("M", Trem::Divisao, 30, 32);
    EXPECT_EQ(q[30], 1);
    EXPECT_EQ(q[31], 0);
    EXPECT_EQ(q[99], 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(codigos) / "Mv.tmp"));
}

TEST_F(MachineDatabaseTest, TheSampleMachineShipsWithItsLists)
{
    const BaseMaquinas amostra = BaseMaquinas::programa();
    const int n = amostra.fProcura("HM-250", amostra.fContagem());
    ASSERT_GE(n, 1);
    const RegistroMaquina m = amostra.fLe(n);
    for (Trem t : {Trem::Divisao, Trem::Diferencial}) {
        const int zmin = fInteiroCampo(m.campos[t == Trem::Divisao ? kMinDiv : kMinDif]);
        const int zmax = fInteiroCampo(m.campos[t == Trem::Divisao ? kMaxDiv : kMaxDif]);
        const auto lista = amostra.fLeLista("HM-250", t);
        // Both ends of the range count, so 20 to 80 would need 61 rows; row i then holds zmin + i
        // teeth.
        ASSERT_EQ(static_cast<int>(lista.size()), zmax - zmin + 1);
        for (std::size_t i = 0; i < lista.size(); ++i)
            EXPECT_EQ(fValorCampo(lista[i].dentes), zmin + static_cast<int>(i));
    }
}

} // namespace
} // namespace zarv::machining
