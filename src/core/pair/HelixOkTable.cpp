/*
 * Stores a helix angle accepted with OK and picks the table row that tells the calling window what
 * follows. sOkAnguloHelice writes the values common to all modules first, then finds the row for
 * the current module and lets valoresDoModulo add what that module keeps. The row conditions and
 * the module branches read the same program-wide options, member flag and gear train settings, so
 * these must be set before the lookup. The remaining functions supply label texts, captions and
 * the record slots of the previous angle and format, and those slots must agree with the ones
 * written on OK.
 */
#include "core/pair/HelixOkTable.h"

#include <array>
#include <cmath>

#include "core/math/PairDiameters.h"
#include "core/math/RootFillet.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/ToleranceModule.h"
#include "core/workflow/ModuleSetup.h"

namespace zarv::dialogs {

namespace {

// Zero means the first member and any other value the second; findHelixOkRowOfMember sets -1 for
// the second, so a test against 1 would miss it.
bool first() { return gEstado.gEditaMembro2 == 0; }
bool second() { return gEstado.gEditaMembro2 != 0; }
// A setup entry is text, so this holds for exactly "1"; an empty entry or "01" selects the plain
// "ccc" row.
bool cccRack() { return gPastas.gSetup[19] == "1"; }
bool desl12() { return gOpcoes.gOpcaoDesloc == 1 || gOpcoes.gOpcaoDesloc == 2; }
bool dia0() { return gOpcoes.gOpcaoDiametros == 0; }
bool dia9() { return gOpcoes.gOpcaoDiametros == 9; }
int ang() { return gOpcoes.gOpcaoAngulos; }
bool ang0() { return ang() == 0; }
bool ang1() { return ang() == 1; }
bool ang256() { return ang() == 2 || ang() == 5 || ang() == 6; }
// Narrower than ang3, which also holds here: the row using this test must stay ahead of the ang3
// row or it would never be reached.
bool ang3c0() { return ang() == 3 && gOpcoes.gOpcaoCalculoAng == 0; }
bool ang3() { return ang() == 3; }
bool ang4() { return ang() == 4; }
bool ang7() { return ang() == 7; }
bool ang8() { return ang() == 8; }
bool shaping1() { return first() && gDadosTempo.gOperacaoTempo == 1; }
bool transversal1() { return first() && gDadosTempo.gDirecaoMesa == 2; }
bool transversal2() { return second() && gDadosTempo.gDirecaoMesa == 2; }
// Not tied to a module: the train type may still hold a value while another module runs. The table
// is protected because findHelixOkRow compares the module name before calling a condition; code
// outside the table uses jdrKind, which checks both.
int kind() { return gDadosJogo.gTipoTrem; }
bool k2() { return kind() == 2; }
bool k3() { return kind() == 3; }
bool k4() { return kind() == 4; }
bool k6() { return kind() == 6; }
// Type 5 is left out on purpose of the list, so with the first variator angle it satisfies neither
// v1One (up to 1) nor v1Two and reaches the general v1 row.
bool twoVar()
{
    const int t = gDadosJogo.gTipoVariador;
    return t == 2 || t == 3 || t == 4 || t == 6;
}
// Gives 0 outside train type 5, so a variator index left from another calculation cannot make v1,
// v2 or v3 match there.
int var() { return kind() == 5 ? gDadosJogo.gVariadorAngHelice : 0; }
bool v1One() { return var() == 1 && gDadosJogo.gTipoVariador <= 1; }
bool v1Two() { return var() == 1 && twoVar(); }
bool v1() { return var() == 1; }
bool v2Two() { return var() == 2 && twoVar(); }
bool v2() { return var() == 2; }
bool v3() { return var() == 3; }

// These texts also serve as lookup names for captions. helixCaption compares with the same wording
// as kPinhao, written out there again, so the two must change together or the pinion loses its
// radian caption.
constexpr const char* N1 = "Angulo de hélice";
constexpr const char* N2 = "Angulo de hélice medido";
constexpr const char* N3 = "Ang de hélice da roda";
constexpr const char* N4 = "Ang de hélice do shaving";
constexpr const char* kPinhao = "Ang de hélice do pinhão";
constexpr const char* kResult = "frmResultGeral";
using H = HandMark;

// Order is part of the data: the first row whose module and condition fit wins, so narrow
// conditions come before wide ones and a null condition closes a module. "Tempo" with
// gOperacaoTempo 1 and gDirecaoMesa 2 on the first member fits three rows and takes the shaping
// one, step 6. "jdr" type 5 with variator angle 1 and gTipoVariador 5 passes over v1One and v1Two
// and lands on v1, step 11. "jdr" has no closing row, so a train type or variator index outside
// its conditions finds nothing.
const std::array kRows{
    HelixOkRow{"ccc", cccRack, "frmCCC", "cmdCCCAltera", 9, 13, 9, N1, false, H::None, router("sNavegaCCC", 28)},
    HelixOkRow{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 9, 13, 9, N1, false, H::None, router("sNavegaCCC", 10)},
    HelixOkRow{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 4, 5, 4, N1, true, H::None, router("sNavegaCGC", 5)},
    HelixOkRow{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 2, 3, 2, N1, true, H::None, router("sNavegaRecobrim", 3)},
    HelixOkRow{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 2, 3, 2, N1, true, H::None, router("sNavegaAjuste", 3)},
    HelixOkRow{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 2, 3, 2, N1, true, H::None, router("sNavegaJogo", 3)},
    HelixOkRow{"Espes", nullptr, "frmEspes", "cmdEspesAltera", 3, 3, 3, N1, true, H::None, router("sNavegaEspes", 2)},
    HelixOkRow{"DimW", nullptr, "frmW", "cmdWAltera", 3, 3, 3, N1, true, H::None, router("sNavegaW", 2)},
    HelixOkRow{"DimM", nullptr, "frmM", "cmdMAltera", 3, 3, 3, N1, true, H::None, router("sNavegaM", 2)},
    HelixOkRow{"DistCen", nullptr, "frmA", "cmdAAltera", 4, 5, 4, N1, true, H::None, router("sNavegaA", 5)},
    HelixOkRow{"DeslPerfil", desl12, "frmDesloc", "cmdDeslocAltera", 3, 4, 3, N1, false, H::None, router("sNavegaDesloc", 3)},
    HelixOkRow{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 4, 5, 4, N1, false, H::None, router("sNavegaDesloc", 3)},
    HelixOkRow{"Diametros", dia0, "frmD", "cmdDAltera", 3, 3, 3, N1, true, H::None, showWindow(kResult)},
    HelixOkRow{"Diametros", dia9, "frmD", "cmdDAltera", 3, 4, 3, N1, true, H::None, router("sNavegaD", 5)},
    HelixOkRow{"Diametros", nullptr, "frmD", "cmdDAltera", 3, 3, 3, N1, true, H::None, router("sNavegaD", 5)},
    HelixOkRow{"Angulos", ang0, "frmAng", "cmdAngAltera", 2, 2, 2, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"Angulos", ang1, "frmAng", "cmdAngAltera", 4, 5, 4, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"Angulos", ang256, "frmAng", "cmdAngAltera", 3, 3, 3, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"Angulos", ang3c0, "frmAng", "cmdAngAltera", 2, 2, 2, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"Angulos", ang3, "frmAng", "cmdAngAltera", 4, 4, 4, N1, false, H::None, router("sNavegaAng", 9)},
    HelixOkRow{"Angulos", ang4, "frmAng", "cmdAngAltera", 3, 3, 3, N1, false, H::None, router("sNavegaAng", 6)},
    HelixOkRow{"Angulos", ang7, "frmAng", "cmdAngAltera", 3, 3, 3, N1, false, H::None, router("sNavegaAng", 9)},
    HelixOkRow{"Angulos", ang8, "frmAng", "cmdAngAltera", -1, 1, 1, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"Angulos", nullptr, "frmAng", "cmdAngAltera", -1, -1, -1, N1, false, H::None, router("sNavegaAng", 3)},
    HelixOkRow{"agm", nullptr, "frmAGM", "cmdAGMAltera", 1, 1, 1, N2, false, H::None, router("sNavegaAGM", 2)},
    HelixOkRow{"dce", first, "frmDCE", "cmdDCEAltera", 4, 5, 4, N3, false, H::Wheel, router("sNavegaDC", 5)},
    HelixOkRow{"dce", nullptr, "frmDCE", "cmdDCEAltera", 5, 6, 5, N4, false, H::Shaving, router("sNavegaDC", 6)},
    HelixOkRow{"tol", nullptr, "frmTOL", "cmdTOLAltera", 4, 4, 4, N1, false, H::None, router("sNavegaTOL", 5)},
    HelixOkRow{"Des", nullptr, "frmDes", "cmdDesAltera", 4, 4, 4, N1, true, H::None, router("sNavegaDes", 5)},
    HelixOkRow{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 4, 4, 4, N1, true, H::None, router("sNavegaPermuta", 5)},
    HelixOkRow{"Tempo", shaping1, "frmTempo", "cmdTempoAltera", 3, 4, 3, N3, false, H::Wheel, router("sNavegaTempo", 6)},
    HelixOkRow{"Tempo", transversal1, "frmTempo", "cmdTempoAltera", 3, 2, 2, N3, false, H::Wheel, router("sNavegaTempo", 14)},
    HelixOkRow{"Tempo", first, "frmTempo", "cmdTempoAltera", 3, 5, 3, N3, false, H::Wheel, router("sNavegaTempo", 14)},
    HelixOkRow{"Tempo", transversal2, "frmTempo", "cmdTempoAltera", 3, 3, 3, N4, false, H::Shaving, router("sNavegaTempo", 18)},
    HelixOkRow{"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 4, 6, 4, N4, false, H::Shaving, router("sNavegaTempo", 5)},
    HelixOkRow{"jdr", k2, "frmJDR2", "cmdJDRAltera", 5, 5, 5, N1, false, H::None, unloadAndShow("frmResJDR2")},
    HelixOkRow{"jdr", k3, "frmJDR3", "cmdJDRAltera", 4, 4, 4, N1, false, H::Suffix, router("sNavegaJDR3", 5)},
    HelixOkRow{"jdr", k4, "frmJDR4", "cmdJDRAltera", 5, 5, 5, N1, false, H::None, unloadAndShow("frmResJDR4")},
    HelixOkRow{"jdr", v1One, "frmJDRVB1", "cmdJDRAltera", -1, 7, 6, N1, false, H::None, router("sNavegaJDR5", 7)},
    HelixOkRow{"jdr", v1Two, "frmJDRVB2", "cmdJDRAltera", -1, 9, 8, N1, false, H::None, router("sNavegaJDR5", 9)},
    HelixOkRow{"jdr", v1, "frmJDR", "cmdJDRAltera", -1, 11, 10, N1, false, H::None, router("sNavegaJDR5", 11)},
    HelixOkRow{"jdr", v2Two, "frmJDRVB2", "cmdJDRAltera", -1, 10, 9, N1, false, H::None, router("sNavegaJDR5", 10)},
    HelixOkRow{"jdr", v2, "frmJDR", "cmdJDRAltera", -1, 12, 11, N1, false, H::None, router("sNavegaJDR5", 12)},
    HelixOkRow{"jdr", v3, "frmJDR", "cmdJDRAltera", -1, 13, 12, N1, false, H::None, router("sNavegaJDR5", 13)},
    HelixOkRow{"jdr", k6, "frmJDR6", "cmdJDRAltera", 4, 4, 4, kPinhao, false, H::None, router("sNavegaJDR6", 5)},
};

} // namespace

// Scans the table from the top and evaluates conditions against the program state at the moment of
// the call, so the same module name can give another row after an option changes. The pointer
// refers to the constant table and stays valid when the state changes later.
const HelixOkRow* findHelixOkRow(std::string_view modulo)
{
    // The null test must come before the call, since a row without a condition holds a null
    // function pointer.
    for (const HelixOkRow& r : kRows)
        if (modulo == r.modulo && (!r.when || r.when()))
            return &r;
    // Reached for a module without rows, or for "jdr" when no condition holds, such as type 5 with
    // variator index 0. Callers have to accept null.
    return nullptr;
}

std::string helixLabelText(const std::string& t, HandMark mark, float angle, const std::string& hand,
                           int16_t direcao)
{
    // A spur gear has no hand, so the label stays bare whatever the mark says.
    if (angle == 0)
        return t;
    switch (mark) {
    case HandMark::Wheel:
    case HandMark::Shaving:
        // An empty hand is harmless: substr from position 0 gives an empty string and the label
        // ends after the backslash and space.
        return t + " \\ " + hand.substr(0, 1);
    case HandMark::Suffix:
        return t + (direcao == 0 ? " à dir." : " à esq.");
    default:
        return t;
    }
}

// Returns the slot of the previous angle followed by the slot of its format. The pairs mirror what
// valoresDoModulo and sOkAnguloHelice write, so a slot changed on one side must change on the
// other, or a box offers a value from somewhere else. Train type, member and variator come as
// arguments, but the "Angulos" option is read from the program state.
HelixSlots helixPreviousSlots(std::string_view modulo, int tipoTrem, bool segundoMembro, int variador)
{
    // For variator v from 1 to 3 the pair is 12 + v and 206 + v, so v = 2 gives 14 and 208; any
    // other index falls back to the common slots.
    if (modulo == "jdr" && tipoTrem == 5) {
        switch (variador) {
        case 1: return {13, 207};
        case 2: return {14, 208};
        case 3: return {15, 209};
        default: return {12, 7};
        }
    }
    if (modulo == "dce")
        return segundoMembro ? HelixSlots{14, 208} : HelixSlots{13, 207};
    // Differs from "dce" in the formats: the first member has no format slot of its own and uses
    // the common slot 7, while the second uses 207, not 208.
    if (modulo == "Tempo")
        return segundoMembro ? HelixSlots{14, 207} : HelixSlots{13, 7};
    // The measured angle's box offers the angle measured before: slot 12
    // holds the reference angle the result worked out of it.
    if (modulo == "Angulos" && ang() == 7)
        return {kSlotHeliceMedidaOp7, 7};
    return {12, 7};
}

// Finds the row of a chosen member by setting the member flag for the length of the lookup and
// then putting the old value back. The flag matters to the conditions of "dce" and "Tempo" only;
// other modules get the same row for either member.
const HelixOkRow* findHelixOkRowOfMember(std::string_view modulo, bool segundoMembro)
{
    const int16_t antes = gEstado.gEditaMembro2;
    gEstado.gEditaMembro2 = segundoMembro ? int16_t(-1) : int16_t(0);
    const HelixOkRow* row = findHelixOkRow(modulo);
    gEstado.gEditaMembro2 = antes;
    return row;
}

std::string helixCaption(const char* name, int format)
{
    // The radian caption of the pinion drops the "de", so it cannot come out of the general
    // caption rule and is answered before stepCaption is asked.
    if (std::string_view(name) == "Ang de hélice do pinhão" && format == 2)
        return "Ang de hélice pinhão (rad)";
    // A name and format without a caption give an empty string, so callers need not handle a
    // missing value.
    const auto c = stepCaption(name, format);
    return c ? *c : std::string();
}

namespace {

bool jdrKind(int k) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == k; }

// The values each module keeps besides the helix angle.
void valoresDoModulo(const HelixOkRow& row, float angle, uint8_t f, const std::string& hand)
{
    // Runs after sOkAnguloHelice has updated gAnguloHelice and gDirecaoHelice: several branches
    // read those instead of the parameters, and an earlier call would record the previous hand.
    // The branches exclude one another, so a module gets exactly one set of extra values.
    const std::string& m = gModulo;
    auto slot = [](int i, const std::string& t) { gDadosProjeto[static_cast<std::size_t>(i)] = t; };
    // Only the tooth counts are passed, so a helix angle used in the calculation has to come from
    // the program state, which already holds the new one.
    if (row.virtualTeeth)
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
    if (m == "ccc" || m == "cgc") {
        // Slot 61 holds "0" for right and "1" for left; slot 340 holds "-1" for straight rack
        // teeth and "0" for inclined ones.
        slot(61, std::to_string(gGeo.gDirecaoHelice));
        slot(340, std::to_string(gGeo.gDentesCremalheiraRetos));
    } else if (m == "DistCen" || m == "Diametros" || jdrKind(3) || jdrKind(2) || jdrKind(6)) {
        // The pair sheets of the gear trains by ratio and distance and of
        // the rack and pinion print the hand: the file keeps it.
        slot(61, std::to_string(gGeo.gDirecaoHelice));
    } else if (m == "Angulos" || m == "DeslPerfil" || m == "Recobrim" || m == "Ajuste" || m == "Jogo" || m == "Espes" || m == "DimW" ||
               m == "DimM" || m == "Des") {
        // Their sheets print the hand after the helix angle: the file keeps it.
        slot(61, std::to_string(gGeo.gDirecaoHelice));
        // The measured angle of "Angulos" option 7, which its box offers
        // again (slot 12 takes the reference angle once the result shows).
        if (m == "Angulos" && ang() == 7)
            slot(kSlotHeliceMedidaOp7, num::exactText(angle));
    } else if (m == "agm") {
        // Sheet 4 prints the hand after the helix angle: the file keeps it.
        slot(61, std::to_string(gGeo.gDirecaoHelice));
        gOpcoes.gTipoTransmissao = 1;
        // The angle decides which steps the analysis asks: those it leaves
        // out keep no value of an entry before (the sheet prints the helix
        // diameter, and the width's class gives the flank-line tolerances),
        // as a walk that never asked them has none. Their records stay as
        // the previous values their boxes offer, no longer this
        // calculation's.
        if (gGeo.gAnguloHelice == 0) {
            gGeo.gDiamHeliceAGM = 0;
            gDadosProjeto[49].marcaAnterior();
        }
        // Takes no arguments and so decides from the program state; it has to follow the storing
        // of the new angle. When the width is not asked, the bearing distance goes with it because
        // it was derived from that width.
        if (!workflow::fLarguraNaAnaliseAGM()) {
            gGeo.gLargura1 = 0;
            gGeo.gLarguraDentado = 0;
            gDadosAjuste.gDistMancais = 0;  // worked out from the width
            gDadosProjeto[104].marcaAnterior();
        }
        // Comes after the clearing above, so that what it builds cannot pick up a diameter or
        // width this calculation left out.
        workflow::sMontaCaixaDadosAGM();
    } else if (m == "tol") {
        slot(61, std::to_string(gGeo.gDirecaoHelice));
        sGeometriaRodaTOL();
    } else if (m == "dce" || m == "Tempo") {
        // The wheel (workpiece) or the shaving cutter (tool): angle, hand and,
        // where the module keeps one, the format of the member.
        const bool segundo = second();
        (segundo ? gGeo.gAnguloHelice2 : gGeo.gAnguloHelice1) = angle;
        // A reference, so assigning to it updates the stored hand of the member, and the slot
        // below records that same text.
        std::string& sentido = memberHand(segundo);
        sentido = hand;
        slot(segundo ? 14 : 13, num::exactText(angle));
        slot(segundo ? 63 : 62, sentido);
        // Stays -1 for the first member of "Tempo", whose format is kept only in common slot 7.
        // The second member of "Tempo" uses the VB1 format and slot 207, where that of "dce" uses
        // VB2 and 208.
        int formatSlot = -1;
        if (m == "dce") {
            (segundo ? gUnidAng.gUnidadeAngHeliceVB2 : gUnidAng.gUnidadeAngHeliceVB1) = f;
            formatSlot = segundo ? 208 : 207;
        } else if (segundo) {
            gUnidAng.gUnidadeAngHeliceVB1 = f;
            formatSlot = 207;
        }
        if (formatSlot >= 0)
            slot(formatSlot, std::to_string(f));
    } else if (jdrKind(5)) {
        const int v = gDadosJogo.gVariadorAngHelice;
        float* angles[] = {&gGeo.gAnguloHelice1, &gGeo.gAnguloHelice2, &gGeo.gAnguloHelice3};
        uint8_t* formats[] = {&gUnidAng.gUnidadeAngHeliceVB1, &gUnidAng.gUnidadeAngHeliceVB2,
                              &gUnidAng.gUnidadeAngHeliceVB3};
        // Keeps the index inside the three-element arrays. For v = 3 the angle goes to
        // gAnguloHelice3 and slot 15, the format to the VB3 unit and slot 209.
        if (v >= 1 && v <= 3) {
            *angles[v - 1] = angle;
            *formats[v - 1] = f;
            slot(12 + v, num::exactText(angle));
            slot(206 + v, std::to_string(f));
        }
    }
}

} // namespace

// Applies OK and returns the row to follow. With no row for the module it returns null, yet the
// common angle, format, hand, rack flags and transverse angle have been stored all the same.
const HelixOkRow* sOkAnguloHelice(const HelixOk& ok)
{
    const auto f = static_cast<uint8_t>(ok.format);
    gGeo.gAnguloHelice = ok.angle;
    gUnidAng.gUnidAngHelice = f;
    // The rack is inclined (0) only if that was chosen and the angle is not zero; an inclined
    // choice with angle 0 still stores -1, straight teeth. The next line derives gRackInclinado
    // from this flag and must stay after it.
    gGeo.gDentesCremalheiraRetos = (ok.inclinedRack && ok.angle != 0) ? int16_t(0) : int16_t(-1);
    gGeo.gRackInclinado = fRackInclinado(gGeo.gDentesCremalheiraRetos);
    gGeo.gDirecaoHelice = ok.right ? 0 : 1;
    // Slots 12 and 7 are written for all modules, including those keeping member angles: on the
    // second member of "dce", slot 12 and slot 14 both receive the cutter's angle.
    gDadosProjeto[12] = num::exactText(ok.angle);
    gDadosProjeto[7] = std::to_string(ok.format);
    const HelixOkRow* row = findHelixOkRow(gModulo);
    if (row)
        valoresDoModulo(*row, ok.angle, f, handText(ok.right ? 0 : 1));
    // After every branch: the transverse pressure angle of the accepted helix angle.
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    return row;
}

} // namespace zarv::dialogs
