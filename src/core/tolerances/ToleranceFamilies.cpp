/*
 * Decides which of the eighteen deviation rows carry the mark of function group G, L or T, or of
 * the default family, and recalculates those rows at the family's quality. Constant band tables
 * give the rows for a test group and quality. sMostraTolerancias first sets the rows to the
 * toothing quality, then applies the accepted families one after another, so on a shared row the
 * last one applied wins. sAplicaFamilias stores the choices in gDadosTol and gDadosProjeto before
 * that pass, and fPreencheJanelaDesvios fetches the texts after it.
 */
#include "core/tolerances/ToleranceFamilies.h"

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/GearDeviations.h"

namespace zarv {

namespace {

// One band of a family table: test group, qualities and the rows in marking order.
struct Faixa {
    int grupo, de, ate;
    // Only the first n entries count. The rest of the array is zero-filled, and 0 is itself a real
    // row, so too large an n would mark row 0 by mistake.
    std::array<int, 9> linhas;
    int n;
};

// Default family, by gGrupoEnsaio and gQualidadeTolerancia.
constexpr Faixa kPadrao[] = {
    {0, 3, 6, {9, 15, 16}, 3},
    {0, 7, 8, {0, 1, 2, 10, 11, 12, 13, 14}, 8},
    {0, 9, 10, {13, 14, 17}, 3},
    {0, 11, 12, {13, 14}, 2},
    {1, 3, 3, {0, 1, 2, 6, 7, 9, 10, 11, 12}, 9},
    {1, 4, 6, {0, 1, 2, 10, 11, 12, 13, 14}, 8},
    {1, 7, 8, {13, 14, 17}, 3},
    {1, 9, 10, {13, 14}, 2},
    {1, 11, 12, {4}, 1},
    {2, 3, 3, {0, 1, 2, 4, 9, 10, 11, 12}, 8},
    {2, 4, 6, {4, 9, 17}, 3},
    {2, 7, 8, {4, 9}, 2},
    {2, 9, 10, {4}, 1},
    {2, 11, 12, {9}, 1},
};
// Function group G (uniformity of the motion).
constexpr Faixa kG[] = {
    {0, 3, 6, {9, 15, 16}, 3},
    {0, 7, 8, {0, 1, 2, 6, 7, 10, 11, 12}, 8},
    {1, 4, 6, {0, 1, 2, 6, 7, 10, 11, 12}, 8},
    {1, 7, 8, {0, 1, 2, 4, 10, 11, 12}, 7},
    {2, 5, 6, {0, 1, 2, 4, 10, 11, 12}, 7},
    {2, 7, 8, {4, 10, 11, 12}, 4},
};
// Function group L (smooth running and dynamic capacity).
constexpr Faixa kL[] = {
    {0, 3, 5, {15, 16, 10, 11, 12}, 5},
    {0, 6, 8, {0, 1, 2, 6, 7, 10, 11, 12}, 8},
    {1, 3, 5, {0, 1, 2, 6, 7, 10, 11, 12}, 8},
    {1, 6, 10, {0, 1, 2, 13, 14, 10, 11, 12}, 8},
    {2, 4, 4, {0, 1, 2, 4, 17}, 5},
    {2, 5, 6, {4, 9, 17}, 3},
    {2, 7, 10, {4, 9}, 2},
};
// Function group T (static load capacity).
constexpr Faixa kT[] = {
    {0, 3, 3, {15, 16, 10, 11, 12}, 5},
    {0, 4, 6, {0, 1, 2, 4, 10, 11, 12}, 7},
    {0, 7, 9, {4, 17}, 2},
    {0, 10, 11, {4}, 1},
    {1, 3, 3, {0, 1, 2, 4, 10, 11, 12}, 7},
    {1, 4, 6, {4, 17}, 2},
    {1, 7, 9, {13, 14, 17}, 3},
    {1, 10, 11, {14}, 1},
    {2, 3, 3, {4, 17}, 2},
    {2, 4, 6, {13, 14, 17}, 3},
    {2, 7, 9, {3, 5, 17}, 3},
    {2, 10, 11, {3}, 1},
};

template <std::size_t N>
std::vector<int> procura(const Faixa (&tabela)[N], int grupo, int q)
{
    // The first band holding the quality wins, both ends included, so the bands of one group must
    // not overlap. In kG, group 1 at quality 7 falls in 7 to 8 and gives rows 0, 1, 2, 4, 10, 11
    // and 12.
    for (const Faixa& f : tabela)
        if (f.grupo == grupo && q >= f.de && q <= f.ate)
            return {f.linhas.begin(), f.linhas.begin() + f.n};
    return {};
}

struct Dados {
    uint8_t aceita;
    int grupo;
    int qualidade;
};

// The default family comes back with aceita 0, so aplicaFamilia would skip it; sMostraTolerancias
// marks its rows by itself.
Dados dadosDe(Familia f)
{
    const auto& t = gDadosTol;
    switch (f) {
    case Familia::G: return {t.gAceitaG, t.gGrauG, t.gFamiliaG};
    case Familia::L: return {t.gAceitaL, t.gGrauL, t.gFamiliaL};
    case Familia::T: return {t.gAceitaT, t.gGrauT, t.gFamiliaT};
    default: return {0, t.gGrupoEnsaio, t.gQualidadeTolerancia};
    }
}

const char* letraFamilia(Familia f) { return f == Familia::G ? "G" : f == Familia::L ? "L" : "T"; }

void aplicaFamilia(Familia f, MarcasFamilias& m)
{
    const Dados d = dadosDe(f);
    if (d.aceita != 1)
        return;
    // Family G at quality 7 in test group 1 gives the label "G7B".
    const std::string rotulo = std::string(letraFamilia(f)) + std::to_string(d.qualidade) +
                               fLetraEnsaio(std::to_string(d.grupo));
    for (int linha : fLinhasFamilia(f, d.grupo, d.qualidade)) {
        m.icones[static_cast<std::size_t>(linha)] = fIconeFamilia(f);
        m.rotulos[static_cast<std::size_t>(linha)] = rotulo;
        sCalculaDesvio(linha, d.qualidade);
    }
}

} // namespace

std::vector<int> fLinhasFamilia(Familia f, int grupo, int q)
{
    switch (f) {
    case Familia::G: return procura(kG, grupo, q);
    case Familia::L: return procura(kL, grupo, q);
    case Familia::T: return procura(kT, grupo, q);
    default: return procura(kPadrao, grupo, q);
    }
}

FaixaQualidades fQualidadesFamilia(Familia f, int grupo)
{
    // An unknown group gets the default range 0 to -1, over which a loop from de to ate runs zero
    // times.
    if (grupo < 0 || grupo > 2) return {};
    switch (f) {
    // These limits repeat the outer ends of the bands in kG, kL, kT and kPadrao, so a change to
    // the reach of a table has to be made here too.
    case Familia::G: return {grupo == 0 ? 3 : grupo == 1 ? 4 : 5, 8};
    case Familia::L: return {grupo == 2 ? 4 : 3, grupo == 0 ? 8 : 10};
    case Familia::T: return {3, 11};
    default: return {3, 12};
    }
}

std::string fLetraFuncao(const std::string& linha)
{
    if (linha == "0") return "L";
    if (linha == "1") return "T";
    if (linha == "2") return "N";
    if (linha == "3") return "G";
    return "";
}

std::string fLetraEnsaio(const std::string& linha)
{
    if (linha == "0") return "A";
    if (linha == "1") return "B";
    if (linha == "2") return "C";
    return "";
}

std::string fRotuloPadrao(int qualidade)
{
    const auto& p = gPastas;
    std::string funcao, ensaio;
    if (gModulo == "ccc") { funcao = p.gSetup[11]; ensaio = p.gSetup[12]; }
    else if (gModulo == "cgc") { funcao = p.gSetupCGC[3]; ensaio = p.gSetupCGC[4]; }
    else if (gModulo == "agm") { funcao = p.gSetupAGM[3]; ensaio = p.gSetupAGM[4]; }
    else if (gModulo == "jdr") { funcao = p.gSetupJDR[1]; ensaio = p.gSetupJDR[2]; }
    else if (gModulo == "tol") { funcao = p.gSetupTOL[0]; ensaio = p.gSetupTOL[1]; }
    // A module not listed above leaves both letters empty, and the label is the bare number. With
    // "2" and "1" stored, quality 7 gives "N7B".
    return fLetraFuncao(funcao) + std::to_string(qualidade) + fLetraEnsaio(ensaio);
}

const char* fIconeFamilia(Familia f)
{
    switch (f) {
    case Familia::G: return "\\Pe2.ico";
    case Familia::L: return "\\Pe3.ico";
    case Familia::T: return "\\Pe4.ico";
    default: return "\\Pe1.ico";
    }
}

std::array<Familia, 3> fOrdemFamilias()
{
    const int g = gDadosTol.gFamiliaG, l = gDadosTol.gFamiliaL, t = gDadosTol.gFamiliaT;
    // Rank 1 goes to the lowest quality number, which is applied last so that its rows prevail.
    // Qualities 7, 6 and 8 for G, L and T give the ranks 2, 1 and 3 and the order T, G, L.
    int rg = 0, rl = 0, rt = 0;
    if (g <= l && g <= t) rg = 1;
    if (l <= g && l <= t) rl = 1;
    if (t <= g && t <= l) rt = 1;
    // After a tie, several ranks are 1 here. The first branch taken rewrites the other two as 2
    // and 3, so the later tests fail and the ranks stay distinct; three equal qualities give G 1,
    // L 2 and T 3.
    if (rg == 1) {
        if (l > t) { rl = 3; rt = 2; } else { rl = 2; rt = 3; }
    }
    if (rl == 1) {
        if (g > t) { rg = 3; rt = 2; } else { rg = 2; rt = 3; }
    }
    if (rt == 1) {
        if (g > l) { rg = 3; rl = 2; } else { rg = 2; rl = 3; }
    }
    std::array<Familia, 3> ordem{Familia::G, Familia::L, Familia::T};
    const std::array<std::pair<int, Familia>, 3> ranks{{{rg, Familia::G}, {rl, Familia::L}, {rt, Familia::T}}};
    for (int r = 3, k = 0; r >= 1; --r)
        for (const auto& [rank, f] : ranks)
            if (rank == r && k < 3) ordem[static_cast<std::size_t>(k++)] = f;
    return ordem;
}

MarcasFamilias sMostraTolerancias()
{
    // Every row at the toothing quality first, so that a row no accepted
    // family lists shows that quality's value whoever asks (the window, the
    // sheet, the backlash, a reopened file), never a value left behind.
    const auto& t = gDadosTol;
    for (int linha = 0; linha <= 17; ++linha)
        sCalculaDesvio(linha, t.gQualidade);
    MarcasFamilias m;
    for (Familia f : fOrdemFamilias())
        aplicaFamilia(f, m);
    if (t.gAceitaG == 0 && t.gAceitaL == 0 && t.gAceitaT == 0) {
        for (int linha : fLinhasFamilia(Familia::Padrao, t.gGrupoEnsaio, t.gQualidadeTolerancia)) {
            m.icones[static_cast<std::size_t>(linha)] = fIconeFamilia(Familia::Padrao);
            sCalculaDesvio(linha, t.gQualidadeTolerancia);
        }
    }
    return m;
}

MarcasFamilias sAplicaFamilias(const EscolhaFamilia& g, const EscolhaFamilia& l, const EscolhaFamilia& t)
{
    auto& d = gDadosTol;
    d.gAceitaG = g.aceita ? 1 : 0;
    d.gAceitaL = l.aceita ? 1 : 0;
    d.gAceitaT = t.aceita ? 1 : 0;
    d.gGrauG = static_cast<uint8_t>(g.grupo);
    d.gGrauL = static_cast<uint8_t>(l.grupo);
    d.gGrauT = static_cast<uint8_t>(t.grupo);
    d.gFamiliaG = static_cast<int16_t>(g.qualidade);
    d.gFamiliaL = static_cast<uint8_t>(l.qualidade);
    d.gFamiliaT = static_cast<uint8_t>(t.qualidade);
    d.gIndiceFamiliaG = static_cast<int16_t>(g.indice);
    d.gIndiceFamiliaL = static_cast<int16_t>(l.indice);
    d.gIndiceFamiliaT = static_cast<int16_t>(t.indice);
    // The values are read back from gDadosTol after the narrowing casts, so the record holds the
    // same numbers as the state. The position in this array fixes the slot: the first nine go to
    // 277 to 285, the three list positions to 289 to 291.
    const int valores[12] = {d.gAceitaG, d.gAceitaL, d.gAceitaT, d.gGrauG,          d.gGrauL,          d.gGrauT,
                             d.gFamiliaG, d.gFamiliaL, d.gFamiliaT, d.gIndiceFamiliaG, d.gIndiceFamiliaL, d.gIndiceFamiliaT};
    for (int k = 0; k < 9; ++k)
        gDadosProjeto[static_cast<std::size_t>(277 + k)] = std::to_string(valores[k]);
    for (int k = 0; k < 3; ++k)
        gDadosProjeto[static_cast<std::size_t>(289 + k)] = std::to_string(valores[9 + k]);
    return sMostraTolerancias();
}

JanelaDesvios fPreencheJanelaDesvios()
{
    JanelaDesvios j;
    // The default label goes in first because sMostraTolerancias returns a label only for rows
    // that an accepted family wrote; the other rows keep this one.
    j.familias.fill(fRotuloPadrao(gDadosTol.gQualidade));
    const MarcasFamilias m = sMostraTolerancias();
    j.icones = m.icones;
    for (std::size_t i = 0; i < 18; ++i)
        if (m.rotulos[i]) j.familias[i] = *m.rotulos[i];
    j.textos = sPreencheTolerancias();
    return j;
}

} // namespace zarv
