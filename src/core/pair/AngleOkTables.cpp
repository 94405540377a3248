/*
 * Carries out the confirmation of an angle box: the angle and its format go into the global state
 * and, as text, into project records. Constant tables tell which data-box controls are updated and
 * which step follows. The small predicates read the global options at lookup time, so one module
 * key can lead to different rows, and gModulo and the options must be set before a search. The
 * pressure function searches its own table and returns the row, while the other three only store.
 * Each store function writes the angle first and the records from the value then in force, so an
 * unreadable field rewrites the old angle with the new format.
 */
#include "core/pair/AngleOkTables.h"

#include <array>
#include <cmath>
#include <string>

#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"

#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

// Conditions on the module options.
bool diaOpt9() { return gOpcoes.gOpcaoDiametros == 9; }
bool diaShowResult() { return gOpcoes.gOpcaoDiametros == 1 || gOpcoes.gOpcaoDiametros == 5; }
// Together with diaShowResult, diaOpt9 and diaStep7 this covers options 1 to 6 and 8 to 10. Any
// other value, such as 0 or 7, reaches the unconditional "Diametros" row of kPressure, which has
// no next step.
bool diaStep6()
{
    const int o = gOpcoes.gOpcaoDiametros;
    return o == 2 || o == 4 || o == 6 || o == 8 || o == 10;
}
bool diaStep7() { return gOpcoes.gOpcaoDiametros == 3; }
bool ang03() { return gOpcoes.gOpcaoAngulos == 0 || gOpcoes.gOpcaoAngulos == 3; }
bool ang1Calc0() { return gOpcoes.gOpcaoAngulos == 1 && gOpcoes.gOpcaoCalculoAng == 0; }
bool ang1Calc1() { return gOpcoes.gOpcaoAngulos == 1 && gOpcoes.gOpcaoCalculoAng == 1; }
bool ang1Calc2() { return gOpcoes.gOpcaoAngulos == 1 && gOpcoes.gOpcaoCalculoAng == 2; }
// Overlaps the three ang1Calc conditions, so its row must stay below theirs; it then takes only
// the remaining gOpcaoCalculoAng values.
bool ang1() { return gOpcoes.gOpcaoAngulos == 1; }
bool ang25() { return gOpcoes.gOpcaoAngulos == 2 || gOpcoes.gOpcaoAngulos == 5; }
bool ang6() { return gOpcoes.gOpcaoAngulos == 6; }
bool ang8() { return gOpcoes.gOpcaoAngulos == 8; }
bool espesNot0() { return gOpcoes.gOpcaoEspes != 0; }
bool dimM4() { return gOpcoes.gOpcaoDimM == 4; }
bool desl06() { return gOpcoes.gOpcaoDesloc == 0 || gOpcoes.gOpcaoDesloc == 6; }
bool desl1() { return gOpcoes.gOpcaoDesloc == 1; }
bool desl2() { return gOpcoes.gOpcaoDesloc == 2; }
bool desl3() { return gOpcoes.gOpcaoDesloc == 3; }
bool desl4() { return gOpcoes.gOpcaoDesloc == 4; }
bool desl5() { return gOpcoes.gOpcaoDesloc == 5; }
bool kind2() { return gDadosJogo.gTipoTrem == 2; }
bool kind4() { return gDadosJogo.gTipoTrem == 4; }
bool kind6() { return gDadosJogo.gTipoTrem == 6; }
// Type 5 is absent here and is not covered by oneVariator() either, so it falls to the "Three"
// conditions.
bool twoVariators()
{
    const int t = gDadosJogo.gTipoVariador;
    return t == 2 || t == 3 || t == 4 || t == 6;
}
bool oneVariator() { return gDadosJogo.gTipoVariador <= 1; }
bool kind5() { return gDadosJogo.gTipoTrem == 5; }
// The v conditions split kind 5 by gVariadorAngPressao and then by variator type. For values 1, 2
// and 3 exactly one of them holds, so the row order of kPressureVariators does not matter.
bool v1One() { return kind5() && gDadosJogo.gVariadorAngPressao == 1 && oneVariator(); }
bool v1Two() { return kind5() && gDadosJogo.gVariadorAngPressao == 1 && twoVariators(); }
bool v1Three() { return kind5() && gDadosJogo.gVariadorAngPressao == 1 && !oneVariator() && !twoVariators(); }
bool v2Two() { return kind5() && gDadosJogo.gVariadorAngPressao == 2 && twoVariators(); }
// Takes every type that twoVariators() rejects, including 0 and 1; v1Three leaves those two to
// v1One.
bool v2Three() { return kind5() && gDadosJogo.gVariadorAngPressao == 2 && !twoVariators(); }
bool v3() { return kind5() && gDadosJogo.gVariadorAngPressao == 3; }
bool invKind12() { return gDadosInv.gTipoPerfilFerr == 1 || gDadosInv.gTipoPerfilFerr == 2; }
bool invKind36() { return gDadosInv.gTipoPerfilFerr >= 3 && gDadosInv.gTipoPerfilFerr <= 6; }
bool invBelow7() { return gDadosInv.gTipoPerfilFerr < 7; }
bool invKind78() { return gDadosInv.gTipoPerfilFerr == 7 || gDadosInv.gTipoPerfilFerr == 8; }

constexpr const char* kResult = "frmResultGeral";

// Pressure angle: data box, caption button, label, enabled button, next step.
const std::array kPressure{
    AngleOkRow{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 7, 11, 7, router("sNavegaCCC", 8)},
    AngleOkRow{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 2, 3, 2, router("sNavegaCGC", 3)},
    AngleOkRow{"DistCen", nullptr, "frmA", "cmdAAltera", 2, 3, 2, router("sNavegaA", 3)},
    AngleOkRow{"Diametros", diaShowResult, "frmD", "cmdDAltera", 4, 4, 4, showWindow(kResult)},
    AngleOkRow{"Diametros", diaOpt9, "frmD", "cmdDAltera", 4, 5, 4, router("sNavegaD", 6)},
    AngleOkRow{"Diametros", diaStep6, "frmD", "cmdDAltera", 4, 4, 4, router("sNavegaD", 6)},
    AngleOkRow{"Diametros", diaStep7, "frmD", "cmdDAltera", 4, 4, 4, router("sNavegaD", 7)},
    AngleOkRow{"Diametros", nullptr, "frmD", "cmdDAltera", 4, 4, 4, kNothing},
    AngleOkRow{"Angulos", ang03, "frmAng", "cmdAngAltera", 3, 3, 3, showWindow(kResult)},
    AngleOkRow{"Angulos", ang1Calc0, "frmAng", "cmdAngAltera", 5, 6, 5, router("sNavegaAng", 6)},
    AngleOkRow{"Angulos", ang1Calc1, "frmAng", "cmdAngAltera", 5, 6, 5, router("sNavegaAng", 7)},
    AngleOkRow{"Angulos", ang1Calc2, "frmAng", "cmdAngAltera", 5, 6, 5, router("sNavegaAng", 8)},
    AngleOkRow{"Angulos", ang1, "frmAng", "cmdAngAltera", 5, 6, 5, kNothing},
    AngleOkRow{"Angulos", ang25, "frmAng", "cmdAngAltera", 4, 4, 4, router("sNavegaAng", 6)},
    AngleOkRow{"Angulos", ang6, "frmAng", "cmdAngAltera", 4, 4, 4, router("sNavegaAng", 9)},
    AngleOkRow{"Angulos", ang8, "frmAng", "cmdAngAltera", 2, 2, 2, router("sNavegaAng", 11)},
    AngleOkRow{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 3, 4, 3, router("sNavegaRecobrim", 4)},
    AngleOkRow{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 3, 4, 3, router("sNavegaAjuste", 4)},
    AngleOkRow{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 3, 4, 3, router("sNavegaJogo", 4)},
    AngleOkRow{"Espes", espesNot0, "frmEspes", "cmdEspesAltera", 4, 4, 4, router("sNavegaEspes", 9)},
    AngleOkRow{"Espes", nullptr, "frmEspes", "cmdEspesAltera", 2, 2, 2, router("sNavegaEspes", 9)},
    AngleOkRow{"DimW", nullptr, "frmW", "cmdWAltera", 4, 4, 4, router("sNavegaW", 9)},
    AngleOkRow{"DimM", dimM4, "frmM", "cmdMAltera", 4, 4, 4, router("sNavegaM", 3)},
    AngleOkRow{"DimM", nullptr, "frmM", "cmdMAltera", 4, 4, 4, router("sNavegaM", 9)},
    AngleOkRow{"DeslPerfil", desl06, "frmDesloc", "cmdDeslocAltera", 2, 2, 2, router("sNavegaDesloc", 9)},
    AngleOkRow{"DeslPerfil", desl1, "frmDesloc", "cmdDeslocAltera", 4, 5, 4, router("sNavegaDesloc", 10)},
    AngleOkRow{"DeslPerfil", desl2, "frmDesloc", "cmdDeslocAltera", 4, 5, 4, router("sNavegaDesloc", 11)},
    AngleOkRow{"DeslPerfil", desl3, "frmDesloc", "cmdDeslocAltera", 5, 6, 5, router("sNavegaDesloc", 12)},
    AngleOkRow{"DeslPerfil", desl4, "frmDesloc", "cmdDeslocAltera", 5, 6, 5, router("sNavegaDesloc", 7)},
    AngleOkRow{"DeslPerfil", desl5, "frmDesloc", "cmdDeslocAltera", 5, 6, 5, router("sNavegaDesloc", 8)},
    AngleOkRow{"jdr", kind2, "frmJDR2", "cmdJDRAltera", 4, 4, 4, router("sNavegaJDR2", 5)},
    AngleOkRow{"jdr", kind4, "frmJDR4", "cmdJDRAltera", 4, 4, 4, router("sNavegaJDR4", 5)},
    AngleOkRow{"jdr", kind6, "frmJDR6", "cmdJDRAltera", 3, 3, 3, router("sNavegaJDR6", 4)},
    AngleOkRow{"dce", nullptr, "frmDCE", "cmdDCEAltera", 2, 3, 2, router("sNavegaDC", 3)},
    AngleOkRow{"tol", nullptr, "frmTOL", "cmdTOLAltera", 2, 2, 2, router("sNavegaTOL", 3)},
    AngleOkRow{"Des", nullptr, "frmDes", "cmdDesAltera", 2, 2, 2, router("sNavegaDes", 3)},
    AngleOkRow{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 3, 3, 3, router("sNavegaPermuta", 4)},
    AngleOkRow{"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 2, 3, 2, router("sNavegaTempo", 3)},
};

// Stepped variators (gear-train kind 5): enabled only, no caption.
const std::array kPressureVariators{
    AngleOkRow{"jdr", v1One, "frmJDRVB1", "cmdJDRAltera", -1, 6, 5, router("sNavegaJDR5", 6)},
    AngleOkRow{"jdr", v1Two, "frmJDRVB2", "cmdJDRAltera", -1, 7, 6, router("sNavegaJDR5", 7)},
    AngleOkRow{"jdr", v1Three, "frmJDR", "cmdJDRAltera", -1, 8, 7, router("sNavegaJDR5", 8)},
    AngleOkRow{"jdr", v2Two, "frmJDRVB2", "cmdJDRAltera", -1, 8, 7, router("sNavegaJDR5", 8)},
    AngleOkRow{"jdr", v2Three, "frmJDR", "cmdJDRAltera", -1, 9, 8, router("sNavegaJDR5", 9)},
    AngleOkRow{"jdr", v3, "frmJDR", "cmdJDRAltera", -1, 10, 9, router("sNavegaJDR5", 10)},
};

// The "Inv" rows divide the profile kinds by order: below 7 goes to step 10, 7 and 8 to step 15,
// and what is left to step 12. The unconditional row must therefore stay last.
const std::array kFlank{
    AngleOkRow{"Angulos", nullptr, "frmAng", "cmdAngAltera", 3, 3, 3, showWindow(kResult)},
    AngleOkRow{"Des", nullptr, "frmDes", "cmdDesAltera", 3, 3, 3, router("sNavegaDes", 4)},
    AngleOkRow{"Inv", invBelow7, "frmPermuta", "cmdPermutaAltera", 9, 9, 9, router("sNavegaPermuta", 10)},
    AngleOkRow{"Inv", invKind78, "frmPermuta", "cmdPermutaAltera", 9, 9, 9, router("sNavegaPermuta", 15)},
    AngleOkRow{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 9, 9, 9, router("sNavegaPermuta", 12)},
};

// For "Inv", kinds 1 and 2 go to step 15 and kinds 3 to 6 to step 12; any other kind still updates
// the data box but starts no step.
const std::array kChamfer{
    AngleOkRow{"Diametros", nullptr, "frmD", "cmdDAltera", 7, 7, 7, router("sNavegaD", 13)},
    AngleOkRow{"Inv", invKind12, "frmPermuta", "cmdPermutaAltera", 11, 11, 11, router("sNavegaPermuta", 15)},
    AngleOkRow{"Inv", invKind36, "frmPermuta", "cmdPermutaAltera", 11, 11, 11, router("sNavegaPermuta", 12)},
    AngleOkRow{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 11, 11, 11, kNothing},
    AngleOkRow{"jdr", nullptr, "frmJDR6", "cmdJDRAltera", 5, 5, 5, unloadAndShow("frmResJDR2")},
    AngleOkRow{"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 7, 9, 7, router("sNavegaTempo", 9)},
};

} // namespace

// Linear search in which the first match wins, so an unconditional row must follow the conditional
// rows of the same key or it hides them. The result points into the table, so the table must
// outlive it; null means that no row applies.
const AngleOkRow* findAngleOkRow(std::span<const AngleOkRow> table, std::string_view modulo)
{
    // The key is compared by its characters, not by address, and a null condition counts as true
    // without being called.
    for (const AngleOkRow& r : table)
        if (modulo == r.modulo && (!r.when || r.when()))
            return &r;
    return nullptr;
}

// The four spans view constant arrays of static storage, so the rows found in them stay valid
// while the program runs.
std::span<const AngleOkRow> pressureAngleOkTable() { return kPressure; }
std::span<const AngleOkRow> pressureAngleVariatorOkTable() { return kPressureVariators; }
std::span<const AngleOkRow> flankAngleOkTable() { return kFlank; }
std::span<const AngleOkRow> chamferAngleOkTable() { return kChamfer; }

// For variators 1 to 3 the slots are 17 + n and 22 + n, so variator 2 gives 19 and 24. Any other
// number gives the pair's own 17 and 22.
AngleSlots pressureAngleSlots(int variador)
{
    switch (variador) {
    case 1: return {18, 23};
    case 2: return {19, 24};
    case 3: return {20, 25};
    default: return {17, 22};
    }
}

// Both slots must be real record indices: a negative one would turn into a huge index in the cast.
// There is no "none" value here.
void sOkSlotsAngulo(int valueSlot, int formatSlot, float radians, int format)
{
    gDadosProjeto[static_cast<std::size_t>(valueSlot)] = num::exactText(radians);
    gDadosProjeto[static_cast<std::size_t>(formatSlot)] = std::to_string(format);
}

// The order matters: the chamfer angle is settled first, the complement is derived from it, and
// the second helix angle from the complement. Without a typed angle all of this still runs on the
// angle in force.
void sOkAngChanfro(std::optional<float> radians, int format, float larguraUtil)
{
    constexpr double kPi = 3.141592654;
    if (radians)
        gPerfilRef.gAngChanfro = *radians;
    // The byte and the record text agree only while the format fits in 0 to 255; the angle boxes
    // use 0 to 2.
    gUnidAng.gUnidadeAngChanfro = static_cast<uint8_t>(format);
    if (gModulo == "Tempo")
        gDadosTempo.gLarguraUtilFerr = larguraUtil;
    // An angle of 30° (0.523599) gives a complement of about 1.047198, or 60°. It is rounded to
    // single before being stored, and the helix difference below uses that rounded value.
    if (gModulo == "jdr") {
        gGeo.gAngChanfroCompl = static_cast<float>(kPi / 2 - gPerfilRef.gAngChanfro);
        gDadosProjeto[345] = num::exactText(gGeo.gAngChanfroCompl);
    }
    sOkSlotsAngulo(11, 3, gPerfilRef.gAngChanfro, format);
    if (gModulo == "jdr") {
        // The rack's helix, |β - (90 - Σ)|. Where the crossing angle's
        // complement is the pinion's helix it is 0: the residue of the two
        // singles (some 1e-7 rad) is no helix, and its text in the record
        // would not keep its last digit (an opened file would compute with
        // another angle than the live run).
        const double b2 = std::fabs(static_cast<double>(gGeo.gAnguloHelice) - gGeo.gAngChanfroCompl);
        // The comparison is strict: a difference of 3e-7 becomes 0, while 0.1745 (helix 0.5236,
        // complement 0.3491) is kept. The record is written from the rounded field, so both hold
        // the same angle.
        gGeo.gAnguloHelice2 = b2 < kHeliceCremalheiraNula ? 0.0f : static_cast<float>(b2);
        gDadosProjeto[14] = num::exactText(gGeo.gAnguloHelice2);
    }
}

// Reads the pair's pressure angle from gGeo, so that angle must be up to date before the call.
void sOkAngFlanco(std::optional<float> radians, int format)
{
    auto& p = gPerfilRef;
    if (radians)
        p.gAnguloPressaoFerr = *radians;
    gUnidAng.gUnidadeAngFlanco = static_cast<uint8_t>(format);
    sOkSlotsAngulo(320, 321, p.gAnguloPressaoFerr, format);
    // Must follow the assignment of the flank angle, since the answer depends on the new value.
    p.gUsaPerfilFerr = usesToolProfile(gGeo.gAnguloPressao, p.gAnguloPressaoFerr);
    // In "Des" a flank confirmation replaces the protuberance angle in memory, even one that
    // sOkAngProtub stored before, and does so also when no angle was typed.
    if (gModulo == "Des") {
        p.gAnguloFerr1 = p.gAnguloPressaoFerr;
        p.gAnguloProtuberancia = p.gAnguloPressaoFerr;
    }
}

// The two captions differ only in the accent of the first letter, so a comparison of step names
// must respect it. The result is a string literal and must not be freed.
const char* fNomePassoPressao()
{
    return gModulo == "DeslPerfil" ? "Ângulo de perfil normal" : "Angulo de perfil normal";
}

// The angle is stored before the table is searched, so a null result still leaves gGeo with the
// new angle, but with the format and records as they were.
const AngleOkRow* sOkAngPressao(std::optional<float> radians, int format)
{
    if (radians)
        gGeo.gAnguloPressao = *radians;
    const auto f = static_cast<uint8_t>(format);
    // Kind 5 never reaches the general table; the other gear trains do, and only kinds 2, 4 and 6
    // have a "jdr" row there.
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 5) {
        const auto* row = findAngleOkRow(pressureAngleVariatorOkTable(), gModulo);
        // Happens exactly when gVariadorAngPressao is not 1, 2 or 3. Past this point the slot
        // lookup therefore gives a group's slots, never the pair's.
        if (!row)
            return nullptr;
        const int v = gDadosJogo.gVariadorAngPressao;
        auto& j = gDadosJogo;
        auto& u = gUnidAng;
        // Only the selected group takes the angle and format; the other groups keep theirs. The
        // common angle and format follow the group confirmed last, while records 17 and 22 stay
        // untouched on this path.
        if (v == 1) { j.gAnguloPressaoGrupo1 = gGeo.gAnguloPressao; u.gUnidadeAngPressaoVB1 = f; }
        if (v == 2) { j.gAnguloPressaoGrupo2 = gGeo.gAnguloPressao; u.gUnidadeAngPressaoVB2 = f; }
        if (v == 3) { j.gAnguloPressaoGrupo3 = gGeo.gAnguloPressao; u.gUnidadeAngPressaoVB3 = f; }
        u.gUnidAngPressao = f;
        const auto where = pressureAngleSlots(v);
        sOkSlotsAngulo(where.value, where.format, gGeo.gAnguloPressao, format);
        return row;
    }
    const auto* row = findAngleOkRow(pressureAngleOkTable(), gModulo);
    // Reached for instance in "Angulos" with option 4 or 7, which no condition covers.
    if (!row)
        return nullptr;
    gUnidAng.gUnidAngPressao = f;
    // Only the tooth counts are passed, so the new angle must already be in gGeo when this runs.
    if (gModulo == "DeslPerfil")
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);  // follows the new alpha n at once
    sOkSlotsAngulo(17, 22, gGeo.gAnguloPressao, format);
    return row;
}

// Works the same in every module and searches no table. In "Des" a later sOkAngFlanco overwrites
// the angle, so the protuberance box has to be confirmed after the flank box for its own value to
// stay.
void sOkAngProtub(std::optional<float> radians, int format)
{
    if (radians)
        gPerfilRef.gAnguloProtuberancia = *radians;
    gUnidAng.gUnidadeAngProtub = static_cast<uint8_t>(format);
    sOkSlotsAngulo(318, 319, gPerfilRef.gAnguloProtuberancia, format);
}

} // namespace zarv::dialogs
