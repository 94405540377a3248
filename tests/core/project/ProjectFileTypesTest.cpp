/*
 * Pins the table of project file types to fixed expectations, so that a changed record list,
 * module key, toolbar button or dialog text fails here. Types are looked up by the end of a path
 * or by module key, and the tests then read the entry found. Nothing is written to disk; the
 * checks need only the table and the functions that read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/project/ProjectFileTypes.h"

using namespace zarv::project;

TEST(ProjectFileTypes, NineteenTypesWithTheirCountsKeysAndButtons)
{
    struct Row { const char* ext; const char* key; std::size_t count; int button; };
    // The key is not always the extension: "dcg" goes with "dce", so the two lookups are not
    // interchangeable. A count also fixes the file size at 14 bytes a record, e.g. 13 records of
    // "grb" make 182 bytes.
    const Row rows[] = {
        {"prj", "ccc", 170, 9},  {"cgc", "cgc", 97, 11},      {"aje", "Ajuste", 32, 19},   {"agm", "agm", 84, 25},
        {"jdr", "jdr", 160, 27}, {"tol", "tol", 33, 29},      {"dcg", "dce", 25, 12},      {"dec", "DistCen", 26, 13},
        {"dia", "Diametros", 26, 14}, {"ang", "Angulos", 19, 15}, {"dpf", "DeslPerfil", 23, 16},
        {"grb", "Recobrim", 13, 17}, {"esp", "Espes", 21, 21}, {"diw", "DimW", 23, 22}, {"dim", "DimM", 24, 23},
        {"jef", "Jogo", 29, 20}, {"des", "Des", 17, 31},      {"tpo", "Tempo", 37, 35},   {"inv", "Inv", 26, 33},
    };
    // The loop below proves only that the listed types exist; this size check is what catches an
    // extra one.
    ASSERT_EQ(fileTypes().size(), 19u);
    for (const Row& r : rows) {
        const FileType* t = fileTypeOf(std::string("c:\\x\\a.") + r.ext);
        // Stops the test before a null entry is dereferenced below.
        ASSERT_NE(t, nullptr) << r.ext;
        EXPECT_STREQ(t->moduleKey, r.key);
        EXPECT_EQ(t->records.size(), r.count) << r.ext;
        EXPECT_EQ(t->toolbarButton, r.button) << r.ext;
        // Compares pointers: both lookups must give the same table entry, not an equal copy.
        EXPECT_EQ(fileTypeOfModule(r.key), t);
        for (int16_t slot : t->records)
            EXPECT_TRUE(slot >= 0 && slot <= 450) << r.ext;
    }
}

TEST(ProjectFileTypes, RecognitionByTheLastThreeCharactersWithoutCase)
{
    EXPECT_STREQ(fileTypeOf("C:\\dados\\proj.prj")->extension, "prj");
    EXPECT_STREQ(fileTypeOf("C:\\dados\\PROJ.PRJ")->extension, "prj") << "letter case is ignored";
    EXPECT_STREQ(fileTypeOf("/home/u/par.Cgc")->extension, "cgc");
    // The last three characters alone decide, so "projprj" counts as a project here, although
    // saving treats a name without a dot as having no extension.
    EXPECT_STREQ(fileTypeOf("C:\\dados\\projprj")->extension, "prj") << "no dot is required";
    EXPECT_EQ(fileTypeOf("C:\\dados\\proj.txt"), nullptr);
    // Shorter than the three characters compared, so the result is null, as for an unknown ending.
    EXPECT_EQ(fileTypeOf("pr"), nullptr);
    EXPECT_EQ(fileTypeOf(""), nullptr);
}

TEST(ProjectFileTypes, CaptionAndFilters)
{
    EXPECT_EQ(captionFor(*fileTypeOf("C:\\dados\\proj.prj"), "C:\\dados\\proj.prj"),
              "Zarvell 4  -  Projeto / Comprovação - C:\\dados\\proj.prj");
    EXPECT_EQ(saveFilterFor("c:\\zarvdata\\sem_nome.tol"), "Tolerâncias|*.tol");
    EXPECT_EQ(saveFilterFor("c:\\zarvdata\\sem_nome.prj"), "Projeto\\Comprovação|*.prj");
    // An ending of no known type falls back to the filter for all files.
    EXPECT_EQ(saveFilterFor("c:\\zarvdata\\nome.txt"), "Todos|*.*");
    // The text is label and pattern pairs split by "|", in one exact order, with the entry for all
    // files first.
    EXPECT_EQ(openFilter(),
              "Todos|*.*|Projeto\\Comprovação|*.prj|Cálculo geom completo|*.cgc|Ajuste|*.aje|Análise geométrica|*.agm|"
              "Jogo de rodas|*.jdr|Tolerâncias|*.tol|Diâm conjugados|*.dcg|Dist entre centros|*.dec|Diâmetros|*.dia|"
              "Ângulos|*.ang|Desloc de perfil|*.dpf|Grau de recobrimento|*.grb|Espessuras|*.esp|Dimensão W|*.diw|"
              "Dimensão M|*.dim|Jogo entre flancos|*.jef|Desenho dos dentes|*.des|Tempo de usinagem|*.tpo|"
              "Involutometria|*.inv");
}

TEST(ProjectFileTypes, RecordListsPlaceSlotsWhereTheFormatSays)
{
    auto list = [](const char* ext) { return fileTypeOf(std::string("a.") + ext)->records; };
    // (type, record counted from 1, slot)
    struct Place { const char* ext; int record; int slot; };
    // A slot may stand in two records of one type, e.g. 169 in records 6 and 13 of "dpf", so the
    // lists must not be stripped of duplicates or sorted.
    const Place places[] = {
        {"grb", 1, 131},  {"grb", 12, 103}, {"dpf", 6, 169},  {"dpf", 13, 169}, {"diw", 13, 102}, {"diw", 16, 102},
        {"prj", 41, 182}, {"prj", 158, 182}, {"prj", 42, 183}, {"prj", 159, 183}, {"jdr", 11, 64},  {"jdr", 55, 64},
        {"jdr", 9, 131},  {"jdr", 77, 131}, {"tpo", 18, 31},  {"tpo", 36, 31},  {"dec", 15, 251}, {"dec", 17, 253},
        {"cgc", 1, 95},   {"cgc", 95, 411}, {"cgc", 80, 339}, {"prj", 169, 416},
        {"cgc", 96, 354}, {"cgc", 97, 353}, {"prj", 170, 353},
        {"dpf", 21, 417}, {"esp", 19, 417}, {"esp", 20, 286}, {"diw", 21, 417}, {"diw", 22, 286}, {"dim", 22, 417},
        {"dim", 23, 286}, {"esp", 21, 61}, {"diw", 23, 61}, {"dim", 24, 61}, {"dpf", 23, 301},
        {"ang", 7, 12}, {"ang", 18, 61}, {"ang", 19, 418},
    };
    // Records count from 1 and the list from 0: record 12 of "grb" is element 11, slot 103.
    for (const Place& p : places)
        EXPECT_EQ(list(p.ext)[p.record - 1], p.slot) << p.ext << " record " << p.record;
    // No type stores the slots that are not used at all (418 keeps the
    // helix the angles' option 7 measured on dy, in ".ang" alone).
    for (const FileType& t : fileTypes())
        for (int16_t s : t.records)
            EXPECT_FALSE((s >= 379 && s <= 398) || (s >= 401 && s <= 407) ||
                         (s >= 418 && !(s == 418 && t.extension == std::string("ang"))))
                << t.extension << " " << s;
}
