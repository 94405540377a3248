#pragma once
// The complete geometry of the current gear pair: every derived quantity of
// the pair, written back into the program-wide records where the result
// windows, reports, drawings, tolerance, fit and load-capacity calculations
// read it.
#include <array>
#include <optional>
#include <string>

namespace zarv {

// How a run of the complete geometry ended. Messages have been shown by the
// calculation itself; the window side acts on the exits by the current module.
enum class SaidaGeometria {
    Completa,           // every step ran; gRecalculaGeometria = -1
    FalhaCalculo,       // a solve failed or a value could not be formed ("Não é possível
                        // calcular essa geometria.", gErroCalculo = -1): the rack-and-pinion
                        // router goes to step 7, its labels 8..19 are emptied, buttons 7..13 disabled
    CristasIncompativeis,  // the usable tip diameter of wheel 2 does not exceed its base circle
                           // ("As dimensões sobre cristas ...", gErroGeometria = -1): the analysis
                           // router goes to step 12, labels 13..18 emptied, buttons 12..14 disabled
    RaizesPequenas,     // analysis: the root dimension of wheel 2 is too small (gAuxAGM,
                        // gErroGeometria = -1): the analysis router goes to step 14, labels 17
                        // and 18 emptied, button 14 disabled
};

// The option of the geometric analysis as its data box shows it ("Opção selecionada").
struct OpcaoSelecionadaAGM {
    std::string legendaModulo;           // caption of lblOpSelec(0): "Módulo normal" / "D Pitch normal"
    std::array<std::string, 7> valores;  // lblOpcSelecionada(0..6): module, x1, x2, sn1, sn2, alpha n, beta
};

struct ResultadoGeometria {
    SaidaGeometria saida = SaidaGeometria::Completa;
    std::optional<OpcaoSelecionadaAGM> opcaoAGM;  // module "agm": the option to show
};

// The geometry works a tool tip radius of 0 as 0.001 from the first point of
// the fillet on and leaves it so; the junction of the fillet and the flank
// (the rack and pinion's geometry, the virtual plane) leaves it as 1e-8. A
// calculation of a step gone back to, or run again, starts from the radius
// its step entered (records 154 and 155, "0"), not from the 0.001 or 1e-8 a
// calculation before left: it then works what the first run worked, as a
// walk forward and the file reopened do. So do the
// steps a data box goes back to (the click): the thickness step's OK records
// the radius in force. A radius the records keep as 0.001 (a step that
// evaluated the fillet before its OK) stays.
void sRaiosCristaDoPasso();
// The radius of wheel `roda` (0, 1) that its step entered, as
// sRaiosCristaDoPasso puts it back; the radius in force stays.
float fRaioCristaDoPasso(int roda);

// Runs the complete geometry with the helix angle vpAngHelice and the normal
// pressure angle vpAngPressao (rad; only read).
ResultadoGeometria sCalculaGeometria(const float& vpAngHelice, const float& vpAngPressao);

} // namespace zarv
