#include "core/project/ProjectFileTypes.h"

#include <array>
#include <cctype>

namespace zarv::project {

namespace {

// Record lists: place r - 1 holds the slot of record r. A slot may stand twice
// in a list; both records then carry the same text.
// ".prj": 170 records
// The last record (the rack's root-line offset J as its box took it, which
// the root diameter of a rack some 2000 modules wide holds only to a few
// thousandths in single precision) was added later: a file of 169 records
// still opens, J worked out from the root diameter.
constexpr std::array<int16_t, 170> kLista_prj{{
    161, 146, 147, 77, 78, 184, 185, 141, 142, 17,
    118, 12, 64, 145, 131, 132, 7, 39, 40, 89,
    90, 44, 45, 53, 54, 154, 155, 50, 51, 169,
    170, 103, 104, 105, 91, 70, 71, 26, 48, 8,
    182, 183, 139, 22, 41, 42, 175, 199, 0, 1,
    2, 198, 9, 10, 115, 116, 75, 76, 92, 181,
    5, 6, 98, 99, 61, 164, 165, 148, 149, 150,
    151, 152, 153, 124, 125, 126, 127, 128, 129, 188,
    189, 190, 191, 192, 193, 117, 210, 211, 212, 213,
    214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
    224, 225, 226, 227, 228, 229, 277, 278, 279, 280,
    281, 282, 283, 284, 285, 286, 287, 288, 271, 272,
    289, 290, 291, 292, 293, 294, 295, 296, 303, 304,
    305, 306, 307, 308, 309, 335, 336, 337, 338, 339,
    340, 341, 342, 351, 352, 361, 362, 363, 364, 365,
    366, 367, 368, 369, 370, 371, 107, 182, 183, 372,
    373, 374, 375, 376, 377, 317, 411, 412, 416, 353,
}};

// ".cgc": 97 records
// The last two records (the rack's usable tip height and root-line offset
// over its reference line, as their boxes took them: the diameters a rack
// some 2000 modules wide keeps hold them only to a few thousandths in single
// precision) were added later: a file of 95 records still opens, the heights
// worked out from the diameters.
constexpr std::array<int16_t, 97> kLista_cgc{{
    95, 178, 131, 132, 17, 22, 118, 12, 7, 39,
    40, 173, 64, 89, 90, 44, 45, 53, 54, 154,
    155, 50, 51, 169, 170, 9, 10, 5, 6, 98,
    99, 103, 145, 143, 61, 230, 231, 232, 233, 234,
    235, 236, 277, 278, 279, 280, 281, 282, 283, 284,
    285, 271, 272, 286, 287, 288, 289, 290, 291, 292,
    293, 294, 295, 296, 303, 308, 309, 107, 182, 183,
    79, 80, 81, 174, 176, 110, 70, 175, 340, 339,
    362, 363, 325, 372, 373, 374, 375, 376, 377, 378,
    304, 305, 306, 307, 411, 354, 353,
}};

// ".aje": 31 records
// The last record (the helix hand, which the sheets print after the helix
// angle) was added later: a file of 31 records still opens, right-handed.
constexpr std::array<int16_t, 32> kLista_aje{{
    131, 132, 118, 12, 7, 17, 22, 39, 40, 64,
    103, 70, 145, 81, 80, 79, 175, 174, 176, 110,
    106, 108, 109, 5, 6, 32, 33, 186, 107, 182,
    183, 61,
}};

// ".agm": 84 records
// The last record (the helix hand, which sheet 4 prints after the helix
// angle) was added later: a file of 83 records still opens, right-handed.
constexpr std::array<int16_t, 84> kLista_agm{{
    114, 168, 131, 132, 12, 7, 64, 49, 104, 102,
    200, 203, 101, 145, 140, 36, 37, 156, 157, 85,
    86, 237, 238, 239, 240, 241, 242, 243, 17, 22,
    118, 39, 169, 40, 170, 154, 155, 277, 278, 279,
    280, 281, 282, 283, 284, 285, 286, 287, 288, 289,
    290, 291, 292, 293, 294, 295, 296, 303, 308, 309,
    324, 325, 326, 44, 53, 107, 182, 183, 70, 175,
    79, 80, 81, 174, 176, 110, 327, 355, 356, 357,
    358, 359, 360, 61,
}};

// ".jdr": 160 records. Record 117 was kept empty (slot 332, which no window
// writes); it holds the smallest pair ratio of the variator search (slot
// 159), so that an opened variator searches its own band again: a file
// that kept it empty opens with the window's default band, as before.
constexpr std::array<int16_t, 160> kLista_jdr{{
    329, 34, 130, 210, 17, 22, 118, 158, 131, 132,
    64, 161, 12, 7, 89, 90, 44, 45, 53, 54,
    154, 155, 50, 51, 169, 170, 9, 10, 5, 6,
    98, 99, 103, 145, 163, 160, 166, 82, 194, 119,
    120, 121, 18, 23, 19, 24, 20, 25, 13, 207,
    14, 208, 15, 209, 64, 65, 66, 67, 254, 255,
    256, 257, 258, 259, 260, 261, 262, 263, 264, 265,
    266, 267, 244, 245, 246, 247, 131, 132, 39, 40,
    95, 269, 270, 4, 271, 272, 273, 274, 275, 276,
    277, 278, 279, 280, 281, 282, 283, 284, 285, 286,
    287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
    308, 309, 327, 328, 330, 331, 159, 333, 334, 70,
    175, 107, 182, 183, 79, 80, 81, 174, 176, 110,
    343, 344, 345, 346, 347, 348, 349, 3, 350, 353,
    11, 354, 362, 363, 372, 373, 374, 375, 376, 377,
    399, 61, 400, 408, 409, 410, 412, 413, 414, 415,
}};

// ".tol": 31 records
// The last two records (the pattern chosen for the wheel and the relief Ca)
// were added later: a file of 31 records still opens.
constexpr std::array<int16_t, 33> kLista_tol{{
    131, 17, 22, 118, 12, 7, 61, 57, 53, 104,
    145, 248, 249, 250, 277, 278, 279, 280, 281, 282,
    283, 284, 285, 289, 290, 291, 292, 293, 294, 295,
    296, 308, 411,
}};

// ".dcg": 25 records
constexpr std::array<int16_t, 25> kLista_dcg{{
    137, 96, 131, 132, 17, 22, 118, 13, 207, 14,
    208, 169, 170, 201, 202, 58, 72, 59, 73, 47,
    63, 62, 97, 297, 298,
}};

// ".dec": 23 records
// Records 24 and 25 (the normal tooth thicknesses of the function "Sn1 e
// Sn2", which its result reads) were added later: a file of 23 records still
// opens. Record 26 (the kind of transmission of the functions "x1 + x2" and
// "Propriedade", which splits their shifts and which their sheet prints) was
// added after them: a file of 25 records opens too, as a reduction.
constexpr std::array<int16_t, 26> kLista_dec{{
    95, 167, 100, 131, 132, 17, 22, 6, 12, 7,
    61, 39, 40, 5, 251, 252, 253, 299, 118, 143,
    64, 173, 300, 169, 170, 178,
}};

// ".dia": 26 records
constexpr std::array<int16_t, 26> kLista_dia{{
    136, 131, 132, 118, 64, 12, 7, 61, 156, 17,
    22, 39, 40, 169, 85, 43, 46, 55, 52, 93,
    11, 3, 35, 56, 36, 299,
}};

// ".ang": 17 records
// Record 18 (the helix hand, which the sheets print after the helix angle)
// was added later: a file of 17 records still opens, right-handed. Record 19
// (the helix angle of option 7 as measured on dy and typed; record 7 keeps
// the reference angle the result works out from it, from which a measured
// angle of 45 degrees on a dy at its lower limit, or one whose reference
// angle lies below 0.001 rad, could not be taken back as typed) was added
// after it: a file of 18 records opens too, the measured angle taken back
// from record 7.
constexpr std::array<int16_t, 19> kLista_ang{{
    16, 21, 88, 131, 132, 118, 12, 7, 17, 22,
    39, 40, 173, 64, 47, 320, 321, 61, 418,
}};

// ".dpf": 22 records
// Records 21 and 22 (the deviation series chosen with Asne, the helix hand)
// were added later: a file of 20 records still opens, right-handed. Record 23
// (the reference-diameter range chosen with Asne, which the allowance's OK
// keeps in the project record as in ".esp") was added after them: a file of
// 22 records opens too, with no range chosen.
constexpr std::array<int16_t, 23> kLista_dpf{{
    38, 178, 118, 17, 22, 169, 4, 131, 132, 12,
    7, 39, 169, 170, 5, 6, 64, 143, 173, 40,
    417, 61, 301,
}};

// ".grb": 12 records
// The last record (the helix hand) was added later: a file of 12 records
// still opens, right-handed.
constexpr std::array<int16_t, 13> kLista_grb{{
    131, 132, 118, 12, 7, 17, 22, 39, 40, 53,
    54, 103, 61,
}};

// ".esp": 18 records
// The last three records (the deviation series chosen with Asne, the series
// of Tsn; then the helix hand, which the sheets print after the helix angle)
// were added later: a file of 18 or 20 records still opens, right-handed.
constexpr std::array<int16_t, 21> kLista_esp{{
    87, 118, 17, 22, 39, 4, 187, 131, 12, 7,
    102, 83, 200, 111, 169, 47, 43, 301, 417, 286,
    61,
}};

// ".diw": 20 records
// The last three records (the deviation series chosen with Asne, the series
// of Tsn; then the helix hand, which the sheets print after the helix angle)
// were added later: a file of 20 or 22 records still opens, right-handed.
constexpr std::array<int16_t, 23> kLista_diw{{
    204, 131, 118, 12, 7, 17, 22, 39, 171, 169,
    4, 187, 102, 206, 205, 102, 83, 113, 112, 144,
    417, 286, 61,
}};

// ".dim": 21 records
// The last three records (the deviation series chosen with Asne, the series
// of Tsn; then the helix hand, which the sheets print after the helix angle)
// were added later: a file of 21 or 23 records still opens, right-handed.
constexpr std::array<int16_t, 24> kLista_dim{{
    122, 131, 118, 12, 7, 17, 22, 39, 171, 169,
    4, 187, 144, 206, 205, 84, 83, 113, 112, 123,
    48, 417, 286, 61,
}};

// ".jef": 28 records
// The last record (the helix hand) was added later: a file of 28 records
// still opens, right-handed.
constexpr std::array<int16_t, 29> kLista_jef{{
    131, 132, 118, 12, 7, 17, 22, 39, 40, 69,
    103, 70, 145, 81, 80, 79, 175, 174, 176, 110,
    107, 182, 183, 171, 169, 172, 170, 68, 61,
}};

// ".des": 17 records
// The hob's flank angle and its format (records 15 and 16) were added later,
// then the helix hand (record 17), which the sheet prints: files of 14 and
// of 16 records still open (right-handed).
constexpr std::array<int16_t, 17> kLista_des{{
    131, 17, 22, 118, 12, 7, 44, 53, 154, 50,
    169, 9, 302, 303, 320, 321, 61,
}};

// ".tpo": 37 records
constexpr std::array<int16_t, 37> kLista_tpo{{
    138, 179, 180, 60, 94, 131, 132, 118, 130, 43,
    104, 29, 30, 195, 196, 162, 177, 31, 197, 133,
    13, 7, 135, 134, 74, 28, 27, 105, 62, 14,
    207, 63, 44, 11, 3, 31, 103,
}};

// ".inv": 26 records
constexpr std::array<int16_t, 26> kLista_inv{{
    316, 131, 118, 17, 22, 12, 7, 169, 310, 311,
    313, 320, 321, 312, 11, 3, 314, 315, 318, 319,
    154, 317, 322, 323, 324, 300,
}};

// Extension, module key, channel, caption title, Save filter, toolbar button, list.
const std::array<FileType, 19> kTipos{{
    {"prj", "ccc", 12, "Zarvell 4  -  Projeto / Comprovação - ", "Projeto\\Comprovação|*.prj", 9, kLista_prj, 1},
    {"cgc", "cgc", 13, "Zarvell 4  -  Cálculo completo de um par - ", "Cálculo geom completo|*.cgc", 11, kLista_cgc, 2},
    {"aje", "Ajuste", 14, "Zarvell 4  -  Ajuste das engrenagens - ", "Ajuste|*.aje", 19, kLista_aje, 1},
    {"agm", "agm", 15, "Zarvell 4  -  Análise geométrica - ", "Análise geométrica|*.agm", 25, kLista_agm, 1},
    {"jdr", "jdr", 16, "Zarvell 4  -  Jogo de rodas - ", "Jogo de rodas|*.jdr", 27, kLista_jdr},
    {"tol", "tol", 17, "Zarvell 4  -  Tolerâncias do dentado - ", "Tolerâncias|*.tol", 29, kLista_tol, 2},
    {"dcg", "dce", 18, "Zarvell 4  -  Diâmetros conjugados - ", "Diâm conjugados|*.dcg", 12, kLista_dcg},
    {"dec", "DistCen", 19, "Zarvell 4  -  Distância entre centros - ", "Dist entre centros|*.dec", 13, kLista_dec, 1, 2},
    {"dia", "Diametros", 20, "Zarvell 4  -  Diâmetros - ", "Diâmetros|*.dia", 14, kLista_dia},
    {"ang", "Angulos", 21, "Zarvell 4  -  Ângulos - ", "Ângulos|*.ang", 15, kLista_ang, 1, 1},
    {"dpf", "DeslPerfil", 22, "Zarvell 4  -  Deslocamento do perfil - ", "Desloc de perfil|*.dpf", 16, kLista_dpf, 1, 2},
    {"grb", "Recobrim", 23, "Zarvell 4  -  Grau de recobrimento - ", "Grau de recobrimento|*.grb", 17, kLista_grb, 1},
    {"esp", "Espes", 24, "Zarvell 4  -  Espessura do dente - ", "Espessuras|*.esp", 21, kLista_esp, 1, 2},
    {"diw", "DimW", 25, "Zarvell 4  -  Dimensão W (sobre dentes) - ", "Dimensão W|*.diw", 22, kLista_diw, 1, 2},
    {"dim", "DimM", 26, "Zarvell 4  -  Dimensão M (sobre esferas) - ", "Dimensão M|*.dim", 23, kLista_dim, 1, 2},
    {"jef", "Jogo", 27, "Zarvell 4  -  Jogo entre flancos - ", "Jogo entre flancos|*.jef", 20, kLista_jef, 1},
    {"des", "Des", 28, "Zarvell 4  -  Desenho do dente - ", "Desenho dos dentes|*.des", 31, kLista_des, 1, 2},
    {"tpo", "Tempo", 29, "Zarvell 4  -  Tempo de usinagem - ", "Tempo de usinagem|*.tpo", 35, kLista_tpo},
    {"inv", "Inv", 30, "Zarvell 4  -  Involutometria do dente - ", "Involutometria|*.inv", 33, kLista_inv},
}};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

} // namespace

std::span<const FileType> fileTypes() { return kTipos; }

const FileType* fileTypeOf(std::string_view fileName)
{
    const std::string_view tail = fileName.size() > 3 ? fileName.substr(fileName.size() - 3) : fileName;
    std::string ending;
    for (char c : tail)
        ending.push_back(lower(c));
    for (const FileType& t : kTipos)
        if (ending == t.extension)
            return &t;
    return nullptr;
}

const FileType* fileTypeOfModule(std::string_view moduleKey)
{
    for (const FileType& t : kTipos)
        if (moduleKey == t.moduleKey)
            return &t;
    return nullptr;
}

std::string captionFor(const FileType& type, const std::string& fileName)
{
    return std::string(type.captionTitle) + fileName;
}

std::string saveFilterFor(std::string_view fileName)
{
    const FileType* t = fileTypeOf(fileName);
    return t ? t->filter : "Todos|*.*";
}

std::string openFilter()
{
    std::string f = "Todos|*.*";
    for (const FileType& t : kTipos)
        f += std::string("|") + t.filter;
    return f;
}

} // namespace zarv::project
