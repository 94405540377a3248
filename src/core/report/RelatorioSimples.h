#pragma once
// The one-sheet reports of the single-quantity modules: each prints the
// header, the identification block, a rule, the title of the module's
// option, the column heads, the option's rows and the footer "Folha 1 de 1"
// on the page in progress. They read the values the module's result window
// left and change none of them; none starts a new page or ends the document.
#include "core/report/ReportFrame.h"

namespace zarv::report {

// "Diametros": the diameter chosen by gOpcaoDiametros (0..13); any other
// option prints the frame alone.
void sImprimeDiametros(Relatorio& r);

// "Angulos": the angle chosen by gOpcaoAngulos (0..8) and its sub-option;
// any other option prints the frame alone.
void sImprimeAngulos(Relatorio& r);

// The row of the angle module's result angle: caption, the notation of kind
// 0..7 (any other none), the unit "g°m's\"" and the angle in degrees,
// minutes and seconds in the first value column.
void sImprimeLinhaAngulo(Relatorio& r, const std::string& caracteristica, int tipoNotacao, float valor);

// "DeslPerfil": the profile shift chosen by gOpcaoDesloc (0..6); any other
// option prints the frame alone.
void sImprimeDeslPerfil(Relatorio& r);

// "Recobrim": the pair's data, its contact ratios and length of path of
// contact.
void sImprimeRecobrim(Relatorio& r);

// "Espes": the tooth thickness chosen by gOpcaoEspes (0..5); any other
// option prints the frame alone.
void sImprimeEspessura(Relatorio& r);

// "DimW": the span chosen by gOpcaoDimW (0..3); any other option prints the
// frame alone.
void sImprimeDimW(Relatorio& r);

// "DimM": the dimension over balls chosen by gOpcaoDimM (0..4; 4 a pin over
// a rack); any other option prints the frame alone.
void sImprimeDimM(Relatorio& r);

// "tol", sheet 1: the contents, the gear's data with its inspection
// diameters and the master gear's quality; ends with a new page.
void sImprimeTolFolha1(Relatorio& r);

// "Tempo": the data of the chosen operation (hobbing by feed kind, shaping,
// shaving by table direction) and the machining time; an operation, feed
// kind or direction the menus do not know prints the frame alone.
void sImprimeTempo(Relatorio& r);

// "Ajuste", sheet 1: contents, the pair's geometry and the data that
// influence the backlash, the temperatures and the materials; ends with a
// new page.
void sImprimeAjusteFolha1(Relatorio& r);

// "Jogo", sheet 1: contents, the pair's geometry with the centre-distance and
// tooth-thickness limits and the data that influence the backlash, the
// temperatures and the materials; ends with a new page.
void sImprimeJogoFolha1(Relatorio& r);
// "Jogo", sheet 2: the backlash table, the charts of the lower and upper
// backlash chain jn1 to jn7 and their legend; the last sheet (no new page).
void sImprimeJogoFolha2(Relatorio& r);
// The two backlash charts with their legend and zone labels (y 153 to 241),
// shared with the fit sheet; the charts keep to one scale, set by the upper
// values (by the largest magnitude when no upper value is positive).
void sImprimeGraficosJogo(Relatorio& r);

// "Des": the drawn gear's data and the transverse section of one tooth at the
// scale gAmpliacaoDes, through the profile generation; the only sheet.
// Printing changes neither the calculation nor the CAD exchange files.
void sImprimeDesenhoDentes(Relatorio& r);

// Rows the measurement sheets share: the wheel's data (teeth, module,
// pressure and helix angles, profile shift, then a blank line), the
// thickness allowance Asne in mm with its series, and the thickness
// tolerance Tsn with its class.
void sImprimeDadosRoda(Relatorio& r);
void sImprimeLinhaAsne(Relatorio& r);
void sImprimeLinhaTsn(Relatorio& r);

// The frame every one-sheet report begins with: header, identification, the
// rule at y 58, bold upright, two empty lines and the cursor at x 20.
void sInicioFolhaUnica(Relatorio& r);

} // namespace zarv::report
