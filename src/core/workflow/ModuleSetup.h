#pragma once
// The set-up of each module's data box and status-bar texts from the options
// of its configuration: which step buttons show, their captions, where the
// value labels stand, and the summary in the panels of the main window's
// status bar. Each procedure reads the program-wide options and applies its
// edits at once (the data box is loaded without being shown when needed; the
// panels are those of the main frame). None enables a step button unless its
// description says so, none writes a value label but "Barra de Status".
#include <cstdint>
#include <string>

namespace zarv::workflow {

// Angle and profile-shift modules: buttons 1 to 6 and labels 1 to 8 of frmAng
// or frmDesloc by the menu option (and, for angles, the sub-option); panel 1
// for angle option 3. Any other module key: nothing.
void sMontaCaixaDadosAngDesl();

// Complete geometry: caption of step button 5 of frmCGC and panels 1 to 7.
void sMontaCaixaDadosCGC();

// Geometric analysis: status panels 1 to 7 from the option and system texts
// and the setup lines; the layout of frmAGM by one or both wheels and a zero
// or non-zero helix angle.
void sPreencheStatusAGM(const std::string& textoOpcao, const std::string& textoSistema);
void sMontaCaixaDadosAGM();
// Whether the analysis asks the face width (step 5): for both wheels, and for
// one wheel with a helix angle; one spur wheel is analysed without it.
bool fLarguraNaAnaliseAGM();

// Gear trains: the kind in panel 1, the data box of a kind shown, the variator
// type in its box, the variator tolerance options in panels 3 to 6, the pair
// of the chosen variator group made current, the rack-and-pinion table.
void sPreencheStatusJDR();
void sMostraTelaJDR(int tipo);
void sHabilitaCaixaJDR();
void sPreencheStatusJDRTol();
void sSelecionaParVariador();
void sCopiaParVariador1();
void sCopiaParVariador2();
void sCopiaParVariador3();
void sPreencheCaixaJDR6();
// The complete geometry of a rack and pinion ended on its failure exit (the
// message has been shown): no result sheet stays open, Save and Print are
// disabled, the pair frame is hidden, labels 8 to 19 of frmJDR6 are emptied
// and its step buttons 7 to 13 disabled, and the tooth-height step (router
// step 7) is asked again.
void sFalhaGeometriaCremalheira();
// The data box of a variator type (frmJDRVB1, frmJDRVB2 or frmJDR).
const char* fCaixaVariador(uint8_t tipoVariador);
// The data box of a gear-train kind (kind 5: of the variator type in
// gTipoVariador); null for a kind that has none.
const char* fCaixaDadosJDR(int tipo);
// The one data box of the chosen kind (or variator type) on screen: every
// other gear-train box (the three-group box the module start shows, the
// one-group box the kind menu uses for the variators, a box left from an
// earlier kind) is unloaded, so none lies over it; then this box is shown.
void sMostraSoCaixaJDR(const char* caixa);
// Every gear-train box unloaded (the kind menu's "Voltar" leaves the kind's
// box on screen, which the next module start must not keep).
void sFechaCaixasJDR();

// Conjugate diameters, tolerances, fit (and backlash), centre distance.
void sMontaCaixaDCERoda(int opcao);
void sMontaCaixaDCEShaving(int opcao);
void sPreencheStatusTOL();
void sPreencheStatusAjuste();
void sMontaCaixaDadosDistCen();

// Diameters and angles.
void sMontaCaixaDadosDiametros();
void sPreencheStatusDiametros();
void sPreencheStatusAngulos();

// Span W and dimension M over balls.
void sMontaCaixaDadosDimW(int opcao);
void sPreencheStatusDimW();
void sMontaCaixaDadosDimM(int opcao);
void sPreencheStatusDimM();

// Tooth thickness and profile shift.
void sMontaCaixaDadosEspes(int opcao);
void sPreencheStatusEspes();
void sPreencheStatusDeslPerfil();

// Machining time.
void sMontaCaixaDadosTempo(int operacao);
void sMontaCaixaTempoFerram(int tipoAvanco);
void sMontaCaixaTempoShaving();
// The data box of the configuration in hand (gOperacaoTempo with its feed kind
// or table direction): what the configuration window's OK leaves and an opened
// ".tpo" shows again, the same captions and rows on both roads.
void sMontaCaixaTempoConfigurada();
void sPreencheStatusTempo();

// Involutometry: the profile kind code 1 to 12 from the five options, the
// highlighting of the chosen options and the layout of frmPermuta, and the
// status panels 1 to 3 (with gProtuberancia).
void sCodificaPerfilRef();
void sMontaCaixaPerfilRef();
void sPreencheStatusInv();

} // namespace zarv::workflow
