/*
 * Ties numbered text slots to fields of the program-wide state and converts between the two in
 * both directions. Each table row pairs a slot number with a kind and a function that yields the
 * field's address when called. On the way in, convertSlotText turns a text into a value by the
 * row's kind, or refuses it, and storeSlotValue writes that value by the field's own C++ type.
 * Conversion has to come first if bad text is to be refused, because storing puts zero in place of
 * a number that does not fit. On the way out, slotTextOf reads the field's current value and
 * spells it by kind.
 */
#include "core/project/SlotTable.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::project {

namespace {

using K = SlotKind;

// The pointer type is deduced from the field itself, so the alternative held by the SlotTarget
// follows the field's declaration and not the kind written in the row. A field of a type for which
// SlotTarget has no pointer fails to compile. The rows call this inside lambdas, so an address is
// taken when a row's target is asked for and not while the table is being built; the table
// therefore does not depend on the state objects being initialised before it.
template <class T>
SlotTarget at(T& value) { return &value; }

// Setup arrays: line n of a configuration file is element n - 1.
// Slots 98, 99, 332, 343, 372, 379..398, 401..407, 416 and 418..450 have no row:
// no window writes them or they are not read back. Slot 418 (the helix of the
// angle module's option 7 as measured and typed) sets no value of its own on
// opening: that module's restore reads it into gAnguloHelice.
const auto kLinhas = std::to_array<SlotRow>({
    {0, K::Int16, "gRugosidadeFlanco", [] { return at(gEntCap.gRugosidadeFlanco); }},
    {1, K::Int16, "gRugosidadePe1", [] { return at(gEntCap.gRugosidadePe1); }},
    {2, K::Int16, "gRugosidadePe2", [] { return at(gEntCap.gRugosidadePe2); }},
    {3, K::Byte, "gUnidadeAngChanfro", [] { return at(gUnidAng.gUnidadeAngChanfro); }},
    {4, K::Real4, "gAfastamentoAsne", [] { return at(gDadosTol.gAfastamentoAsne); }},
    {5, K::Text2, "gSerieAfast1", [] { return at(gDadosTol.gSerieAfast1); }},
    {6, K::Text2, "gSerieAfast2", [] { return at(gDadosTol.gSerieAfast2); }},
    {7, K::Byte, "gUnidadeAngHelice", [] { return at(gUnidAng.gUnidAngHelice); }},
    {8, K::Byte, "gAjusteEixo", [] { return at(gEntCap.gAjusteEixo); }},
    {9, K::Real4, "gAngCabeca1", [] { return at(gGeo.gAngCabeca1); }},
    {10, K::Real4, "gAngCabeca2", [] { return at(gGeo.gAngCabeca2); }},
    {11, K::Real4, "gAngChanfro", [] { return at(gPerfilRef.gAngChanfro); }},
    {12, K::Real4, "gAnguloHelice", [] { return at(gGeo.gAnguloHelice); }},
    {13, K::Real4, "gAnguloHelice1", [] { return at(gGeo.gAnguloHelice1); }},
    {14, K::Real4, "gAnguloHelice2", [] { return at(gGeo.gAnguloHelice2); }},
    {15, K::Real4, "gAnguloHelice3", [] { return at(gGeo.gAnguloHelice3); }},
    {16, K::Byte, "gOpcaoAngulos", [] { return at(gOpcoes.gOpcaoAngulos); }},
    {17, K::Real4, "gAnguloPressao", [] { return at(gGeo.gAnguloPressao); }},
    {18, K::Real4, "gAnguloPressaoGrupo1", [] { return at(gDadosJogo.gAnguloPressaoGrupo1); }},
    {19, K::Real4, "gAnguloPressaoGrupo2", [] { return at(gDadosJogo.gAnguloPressaoGrupo2); }},
    {20, K::Real4, "gAnguloPressaoGrupo3", [] { return at(gDadosJogo.gAnguloPressaoGrupo3); }},
    {21, K::Byte, "gOpcaoCalculoAng", [] { return at(gOpcoes.gOpcaoCalculoAng); }},
    {22, K::Byte, "gUnidadeAngPressao", [] { return at(gUnidAng.gUnidAngPressao); }},
    {23, K::Byte, "gUnidadeAngPressaoVB1", [] { return at(gUnidAng.gUnidadeAngPressaoVB1); }},
    {24, K::Byte, "gUnidadeAngPressaoVB2", [] { return at(gUnidAng.gUnidadeAngPressaoVB2); }},
    {25, K::Byte, "gUnidadeAngPressaoVB3", [] { return at(gUnidAng.gUnidadeAngPressaoVB3); }},
    {26, K::Byte, "gArranjoFisico", [] { return at(gEntCap.gArranjoFisico); }},
    {27, K::Real4, "gAvanco2", [] { return at(gDadosTempo.gAvanco2); }},
    {28, K::Real4, "gAvanco1", [] { return at(gDadosTempo.gAvanco1); }},
    {29, K::Real4, "gAvancoTempo1", [] { return at(gDadosTempo.gAvancoTempo1); }},
    {30, K::Real4, "gAvancoTempo2", [] { return at(gDadosTempo.gAvancoTempo2); }},
    {31, K::Real4, "gAvancoTempoS", [] { return at(gDadosTempo.gAvancoTempoS); }},
    {32, K::Byte, "gIndiceClasse1", [] { return at(gDadosAjuste.gIndiceClasse1); }},
    {33, K::Byte, "gIndiceClasse2", [] { return at(gDadosAjuste.gIndiceClasse2); }},
    {34, K::Text, "gCodMaquina", [] { return at(gDadosJogo.gCodMaquina); }},
    {35, K::Real4, "gCompChanfro", [] { return at(gGeo.gCompChanfro); }},
    {36, K::Real4, "gDimCristas", [] { return at(gGeo.gDimCristas); }},
    {37, K::Real4, "gDimCristas2", [] { return at(gGeo.gDimCristas2); }},
    {38, K::Byte, "gOpcaoDesloc", [] { return at(gOpcoes.gOpcaoDesloc); }},
    {39, K::Real4, "gDesloc1", [] { return at(gGeo.gDesloc1); }},
    {40, K::Real4, "gDesloc2", [] { return at(gGeo.gDesloc2); }},
    {41, K::Real4, "gDiamAro1", [] { return at(gEntCap.gDiamAro1); }},
    {42, K::Real4, "gDiamAro2", [] { return at(gEntCap.gDiamAro2); }},
    {43, K::Real4, "gDiamCabDesenho", [] { return at(gDadosDes.gDiamCabDesenho); }},
    {44, K::Real4, "gDiamCabeca1", [] { return at(gGeo.gDiamCabeca1); }},
    {45, K::Real4, "gDiamCabeca2", [] { return at(gGeo.gDiamCabeca2); }},
    {46, K::Real4, "gDiamCabInformado", [] { return at(gGeo.gDiamCabInformado); }},
    {47, K::Real4, "gDiametroY", [] { return at(gGeo.gDiametroY); }},
    {48, K::Real4, "gDiamEixo", [] { return at(gEntCap.gDiamEixo); }},
    {49, K::Real4, "gDiamHeliceAGM", [] { return at(gGeo.gDiamHeliceAGM); }},
    {50, K::Real4, "gDiamPe1", [] { return at(gGeo.gDiamPe1); }},
    {51, K::Real4, "gDiamPe2", [] { return at(gGeo.gDiamPe2); }},
    {52, K::Real4, "gDiamExtHob", [] { return at(gPerfilRef.gDiamExtHob); }},
    {53, K::Real4, "gDiamUtilCab1", [] { return at(gGeo.gDiamUtilCab1); }},
    {54, K::Real4, "gDiamUtilCab2", [] { return at(gGeo.gDiamUtilCab2); }},
    {55, K::Real4, "gDiamInicioChanfro", [] { return at(gGeo.gDiamInicioChanfro); }},
    {56, K::Real4, "gDiamPeUtil", [] { return at(gGeo.gDiamPeUtil); }},
    {57, K::Real4, "gDiamUtilPe1", [] { return at(gGeo.gDiamUtilPe1); }},
    {58, K::Real4, "gDiamEsferaPar1", [] { return at(gGeo.gDiamEsferaPar1); }},
    {59, K::Real4, "gDiamEsferaPar2", [] { return at(gGeo.gDiamEsferaPar2); }},
    {60, K::Byte, "gDirecaoMesa", [] { return at(gDadosTempo.gDirecaoMesa); }},
    {61, K::Byte, "gDirecaoHelice", [] { return at(gGeo.gDirecaoHelice); }},
    {62, K::Text, "gSentidoHelice2", [] { return at(gGeo.gSentidoHelice2); }},
    {63, K::Text, "gSentidoHelice1", [] { return at(gGeo.gSentidoHelice1); }},
    {64, K::Real4, "gDistCentros", [] { return at(gGeo.gDistCentros); }},
    {65, K::Real4, "gDistCentrosGrupo1", [] { return at(gDadosJogo.gDistCentrosGrupo1); }},
    {66, K::Real4, "gDistCentrosGrupo2", [] { return at(gDadosJogo.gDistCentrosGrupo2); }},
    {67, K::Real4, "gDistCentrosGrupo3", [] { return at(gDadosJogo.gDistCentrosGrupo3); }},
    {68, K::Real4, "gDistCentrosMax", [] { return at(gDadosAjuste.gDistCentrosMax); }},
    {69, K::Real4, "gDistCentrosMin", [] { return at(gDadosAjuste.gDistCentrosMin); }},
    {70, K::Real4, "gDistMancais", [] { return at(gDadosAjuste.gDistMancais); }},
    {71, K::Real4, "gDistS", [] { return at(gEntCap.gDistS); }},
    {72, K::Real4, "gDimM1", [] { return at(gGeo.gDimM1); }},
    {73, K::Real4, "gDimM2", [] { return at(gGeo.gDimM2); }},
    {74, K::Real4, "gDurezaBrinell", [] { return at(gDadosTempo.gDurezaBrinell); }},
    {75, K::Byte, "gNucleo1", [] { return at(gEntCap.gNucleo1); }},
    {76, K::Byte, "gNucleo2", [] { return at(gEntCap.gNucleo2); }},
    {77, K::Int16, "gDurezaSup1", [] { return at(gEntCap.gDurezaSup1); }},
    {78, K::Int16, "gDurezaSup2", [] { return at(gEntCap.gDurezaSup2); }},
    {79, K::Real4, "gElasticidade", [] { return at(gDadosAjuste.gElasticidade); }},
    {80, K::Real4, "gExcentricidade", [] { return at(gDadosAjuste.gExcentricidade); }},
    {81, K::Real4, "gErroCruzamento", [] { return at(gDadosAjuste.gErroCruzamento); }},
    {82, K::Byte, "gEscalonamento", [] { return at(gDadosJogo.gEscalonamento); }},
    {83, K::Real4, "gDiamEsfera", [] { return at(gGeo.gDiamEsfera); }},
    {84, K::Real4, "gDiamEsfera2", [] { return at(gGeo.gDiamEsfera2); }},
    {85, K::Real4, "gEspCab1", [] { return at(gGeo.gEspCab1); }},
    {86, K::Real4, "gEspCab2", [] { return at(gGeo.gEspCab2); }},
    {87, K::Byte, "gOpcaoEspes", [] { return at(gOpcoes.gOpcaoEspes); }},
    {88, K::Real4, "gEvoluta", [] { return at(gGeo.gEvoluta); }},
    {89, K::Real4, "gKa1", [] { return at(gPerfilRef.gKa1); }},
    {90, K::Real4, "gKa2", [] { return at(gPerfilRef.gKa2); }},
    {91, K::Real4, "gFatorAplicacao", [] { return at(gEntCap.gFatorAplicacao); }},
    {92, K::Byte, "gDeslocEmMm", [] { return at(gGeo.gDeslocEmMm); }},
    {93, K::Real4, "gFolgaRaiz", [] { return at(gGeo.gFolgaRaiz); }},
    {94, K::Byte, "gFormatoPeca", [] { return at(gDadosTempo.gFormatoPeca); }},
    {95, K::Byte, "gFuncaoPar", [] { return at(gOpcoes.gFuncaoPar); }},
    {96, K::Byte, "gFuncaoRoda", [] { return at(gOpcoes.gFuncaoRoda); }},
    {97, K::Byte, "gFuncaoShaving", [] { return at(gOpcoes.gFuncaoShaving); }},
    {100, K::Byte, "gGrupoQualidadeA", [] { return at(gDadosTol.gGrupoQualidadeA); }},
    {101, K::Real4, "gJogoMedido", [] { return at(gGeo.gJogoMedido); }},
    {102, K::Int16, "gKMedido", [] { return at(gGeo.gKMedido); }},
    {103, K::Real4, "gLarguraDentado", [] { return at(gGeo.gLarguraDentado); }},
    {104, K::Real4, "gLargura1", [] { return at(gGeo.gLargura1); }},
    {105, K::Real4, "gLargura2", [] { return at(gGeo.gLargura2); }},
    // The thermal dialog's OK writes the housing's text into slot 106, the
    // driving wheel's into 108 and the driven wheel's into 109.
    {106, K::Text, "gMaterialCaixaTexto", [] { return at(gDadosAjuste.gMaterialCaixaTexto); }},
    {107, K::Byte, "gMaterialCaixa", [] { return at(gDadosAjuste.gMaterialCaixa); }},
    {108, K::Text, "gMaterialRoda1Texto", [] { return at(gDadosAjuste.gMaterialRoda1Texto); }},
    {109, K::Text, "gMaterialRoda2Texto", [] { return at(gDadosAjuste.gMaterialRoda2Texto); }},
    {110, K::Real4, "gTempCaixaMedia", [] { return at(gDadosAjuste.gTempCaixaMedia); }},
    {111, K::Real4, "gMMedido", [] { return at(gGeo.gMMedido); }},
    {112, K::Real4, "gMMin", [] { return at(gGeo.gMMin); }},
    {113, K::Real4, "gMMax", [] { return at(gGeo.gMMax); }},
    {114, K::Byte, "gOpcaoAGM", [] { return at(gOpcoes.gOpcaoAGM); }},
    {115, K::Byte, "gUnidadeDureza1", [] { return at(gEntCap.gUnidadeDureza1); }},
    {116, K::Byte, "gUnidadeDureza2", [] { return at(gEntCap.gUnidadeDureza2); }},
    {117, K::Byte, "gPotenciaEmCv", [] { return at(gEntCap.gPotenciaEmCv); }},
    {118, K::Real4, "gModuloNormal", [] { return at(gGeo.gModuloNormal); }},
    {119, K::Real4, "gModuloGrupo1", [] { return at(gDadosJogo.gModuloGrupo1); }},
    {120, K::Real4, "gModuloGrupo2", [] { return at(gDadosJogo.gModuloGrupo2); }},
    {121, K::Real4, "gModuloGrupo3", [] { return at(gDadosJogo.gModuloGrupo3); }},
    {122, K::Byte, "gOpcaoDimM", [] { return at(gOpcoes.gOpcaoDimM); }},
    {123, K::Text, "gExt", [] { return at(gOpcoes.gExt); }},
    {124, K::Real4, "gPotencia[0]", [] { return at(gEntCap.gPotencia[0]); }},
    {125, K::Real4, "gPotencia[1]", [] { return at(gEntCap.gPotencia[1]); }},
    {126, K::Real4, "gPotencia[2]", [] { return at(gEntCap.gPotencia[2]); }},
    {127, K::Real4, "gPotencia[3]", [] { return at(gEntCap.gPotencia[3]); }},
    {128, K::Real4, "gPotencia[4]", [] { return at(gEntCap.gPotencia[4]); }},
    {129, K::Real4, "gPotencia[5]", [] { return at(gEntCap.gPotencia[5]); }},
    {130, K::Byte, "gEntradasFerramenta", [] { return at(gPerfilRef.gEntradasFerramenta); }},
    {131, K::Real4, "gNumDentes1", [] { return at(gGeo.gNumDentes1); }},
    {132, K::Real4, "gNumDentes2", [] { return at(gGeo.gNumDentes2); }},
    {133, K::Byte, "gQuantidadeTempo", [] { return at(gDadosTempo.gQuantidadeTempo); }},
    {134, K::Byte, "gAvancoPorPasse", [] { return at(gDadosTempo.gAvancoPorPasse); }},
    {135, K::Byte, "gPassesAdicionais", [] { return at(gDadosTempo.gPassesAdicionais); }},
    {136, K::Byte, "gOpcaoDiametros", [] { return at(gOpcoes.gOpcaoDiametros); }},
    {137, K::Byte, "gOpcaoConjugado", [] { return at(gOpcoes.gOpcaoConjugado); }},
    {138, K::Byte, "gOperacaoTempo", [] { return at(gDadosTempo.gOperacaoTempo); }},
    {139, K::Real4, "gParcelaTempo", [] { return at(gEntCap.gParcelaTempo); }},
    {140, K::Real4, "gPrecisaoInstr", [] { return at(gGeo.gPrecisaoInstr); }},
    {141, K::Real4, "gSigmaHlim1", [] { return at(gEntCap.gSigmaHlim1); }},
    {142, K::Real4, "gSigmaHlim2", [] { return at(gEntCap.gSigmaHlim2); }},
    {143, K::Byte, "gPropriedade", [] { return at(gGeo.gPropriedade); }},
    {144, K::Int16, "gKDimW", [] { return at(gGeo.gKDimW); }},
    {145, K::Byte, "gQualidade", [] { return at(gDadosTol.gQualidade); }},
    {146, K::Byte, "gGrauQualidade1", [] { return at(gEntCap.gGrauQualidade1); }},
    {147, K::Byte, "gGrauQualidade2", [] { return at(gEntCap.gGrauQualidade2); }},
    {148, K::Real4, "gRotacoes[0]", [] { return at(gEntCap.gRotacoes[0]); }},
    {149, K::Real4, "gRotacoes[1]", [] { return at(gEntCap.gRotacoes[1]); }},
    {150, K::Real4, "gRotacoes[2]", [] { return at(gEntCap.gRotacoes[2]); }},
    {151, K::Real4, "gRotacoes[3]", [] { return at(gEntCap.gRotacoes[3]); }},
    {152, K::Real4, "gRotacoes[4]", [] { return at(gEntCap.gRotacoes[4]); }},
    {153, K::Real4, "gRotacoes[5]", [] { return at(gEntCap.gRotacoes[5]); }},
    {154, K::Real4, "gRaioCrista1", [] { return at(gPerfilRef.gRaioCrista1); }},
    {155, K::Real4, "gRaioCrista2", [] { return at(gPerfilRef.gRaioCrista2); }},
    {156, K::Real4, "gDimRaizes1", [] { return at(gGeo.gDimRaizes1); }},
    {157, K::Real4, "gDimRaizes2", [] { return at(gGeo.gDimRaizes2); }},
    {158, K::Real8, "gRelacaoJDR", [] { return at(gDadosJogo.gRelacaoJDR); }},
    {159, K::Real4, "gRelacaoMinPar", [] { return at(gDadosJogo.gRelacaoMinPar); }},
    {160, K::Real4, "gRelacaoMaxPar", [] { return at(gDadosJogo.gRelacaoMaxPar); }},
    {161, K::Real4, "gRelacaoPar", [] { return at(gGeo.gRelacaoPar); }},
    {162, K::Int16, "gKMedido2", [] { return at(gGeo.gKMedido2); }},
    {163, K::Int16, "gRotacaoEntrada", [] { return at(gDadosJogo.gRotacaoEntrada); }},
    {164, K::Real4, "gMaxEspectro", [] { return at(gEntCap.gMaxEspectro); }},
    {165, K::Real4, "gRotacaoMedia", [] { return at(gEntCap.gRotacaoMedia); }},
    {166, K::Int32, "gRotacaoSaidaMax", [] { return at(gDadosJogo.gRotacaoSaidaMax); }},
    {167, K::NumText, "gSerieAaTexto", [] { return at(gDadosTol.gSerieAaTexto); }},
    {168, K::Byte, "gSistemaAGM", [] { return at(gGeo.gSistemaAGM); }},
    {169, K::Real4, "gEspessura1", [] { return at(gGeo.gEspessura1); }},
    {170, K::Real4, "gEspessura2", [] { return at(gGeo.gEspessura2); }},
    {171, K::Real4, "gEspessuraMin1", [] { return at(gGeo.gEspessuraMin1); }},
    {172, K::Real4, "gEspessuraMin2", [] { return at(gGeo.gEspessuraMin2); }},
    {173, K::Real4, "gSomaDesloc", [] { return at(gGeo.gSomaDesloc); }},
    {174, K::Real4, "gTempCaixaMax", [] { return at(gDadosAjuste.gTempCaixaMax); }},
    {175, K::Int16, "gTemperaturaRodas", [] { return at(gEntCap.gTemperaturaRodas); }},
    {176, K::Real4, "gTempRodaMedia", [] { return at(gDadosAjuste.gTempRodaMedia); }},
    {177, K::Real4, "gVidaFerramenta", [] { return at(gDadosTempo.gVidaFerramenta); }},
    {178, K::Byte, "gTipoTransmissao", [] { return at(gOpcoes.gTipoTransmissao); }},
    {179, K::Byte, "gTipoAvanco", [] { return at(gDadosTempo.gTipoAvanco); }},
    {180, K::Byte, "gTipoFerramenta", [] { return at(gDadosTempo.gTipoFerramenta); }},
    {181, K::Byte, "gTipoLubrificacao", [] { return at(gEntCap.gTipoLubrificacao); }},
    {182, K::Byte, "gMaterial[0]", [] { return at(gEntCap.gMaterial[0]); }},
    {183, K::Byte, "gMaterial[1]", [] { return at(gEntCap.gMaterial[1]); }},
    {184, K::Real4, "gSigmaFlim1", [] { return at(gEntCap.gSigmaFlim1); }},
    {185, K::Real4, "gSigmaFlim2", [] { return at(gEntCap.gSigmaFlim2); }},
    {186, K::Byte, "gIndiceAa", [] { return at(gDadosAjuste.gIndiceAa); }},
    {187, K::Real4, "gTolerEspes", [] { return at(gDadosTol.gTolerEspes); }},
    {188, K::Real4, "gUtilizacao[0]", [] { return at(gEntCap.gUtilizacao[0]); }},
    {189, K::Real4, "gUtilizacao[1]", [] { return at(gEntCap.gUtilizacao[1]); }},
    {190, K::Real4, "gUtilizacao[2]", [] { return at(gEntCap.gUtilizacao[2]); }},
    {191, K::Real4, "gUtilizacao[3]", [] { return at(gEntCap.gUtilizacao[3]); }},
    {192, K::Real4, "gUtilizacao[4]", [] { return at(gEntCap.gUtilizacao[4]); }},
    {193, K::Real4, "gUtilizacao[5]", [] { return at(gEntCap.gUtilizacao[5]); }},
    {194, K::Text, "gTituloVariador", [] { return at(gDadosJogo.gTituloVariador); }},
    {195, K::Real4, "gAvancoTempo3", [] { return at(gDadosTempo.gAvancoTempo3); }},
    {196, K::Real4, "gAvancoTempo4", [] { return at(gDadosTempo.gAvancoTempo4); }},
    {197, K::Real4, "gAvancoTempoS2", [] { return at(gDadosTempo.gAvancoTempoS2); }},
    {198, K::Int32, "gVidaRequerida", [] { return at(gEntCap.gVidaRequerida); }},
    {199, K::Int16, "gViscosidade", [] { return at(gEntCap.gViscosidade); }},
    {200, K::Real4, "gWk", [] { return at(gGeo.gWk); }},
    {201, K::Real4, "gWk1", [] { return at(gGeo.gWk1); }},
    {202, K::Real4, "gWk2", [] { return at(gGeo.gWk2); }},
    {203, K::Real4, "gWkMenos1", [] { return at(gGeo.gWkMenos1); }},
    {204, K::Byte, "gOpcaoDimW", [] { return at(gOpcoes.gOpcaoDimW); }},
    {205, K::Real4, "gWMin", [] { return at(gGeo.gWMin); }},
    {206, K::Real4, "gWMax", [] { return at(gGeo.gWMax); }},
    {207, K::Byte, "gUnidadeAngHeliceVB1", [] { return at(gUnidAng.gUnidadeAngHeliceVB1); }},
    {208, K::Byte, "gUnidadeAngHeliceVB2", [] { return at(gUnidAng.gUnidadeAngHeliceVB2); }},
    {209, K::Byte, "gUnidadeAngHeliceVB3", [] { return at(gUnidAng.gUnidadeAngHeliceVB3); }},
    {210, K::Real4, "gRelacao", [] { return at(gGeo.gRelacao); }},
    {211, K::Text, "gSetup line 1", [] { return at(gPastas.gSetup[0]); }},
    {212, K::Text, "gSetup line 2", [] { return at(gPastas.gSetup[1]); }},
    {213, K::Text, "gSetup line 3", [] { return at(gPastas.gSetup[2]); }},
    {214, K::Text, "gSetup line 4", [] { return at(gPastas.gSetup[3]); }},
    {215, K::Text, "gSetup line 5", [] { return at(gPastas.gSetup[4]); }},
    {216, K::Text, "gSetup line 6", [] { return at(gPastas.gSetup[5]); }},
    {217, K::Text, "gSetup line 7", [] { return at(gPastas.gSetup[6]); }},
    {218, K::Text, "gSetup line 8", [] { return at(gPastas.gSetup[7]); }},
    {219, K::Text, "gSetup line 9", [] { return at(gPastas.gSetup[8]); }},
    {220, K::Text, "gSetup line 10", [] { return at(gPastas.gSetup[9]); }},
    {221, K::Text, "gSetup line 11", [] { return at(gPastas.gSetup[10]); }},
    {222, K::Text, "gSetup line 12", [] { return at(gPastas.gSetup[11]); }},
    {223, K::Text, "gSetup line 13", [] { return at(gPastas.gSetup[12]); }},
    {224, K::Text, "gSetup line 14", [] { return at(gPastas.gSetup[13]); }},
    {225, K::Text, "gSetup line 15", [] { return at(gPastas.gSetup[14]); }},
    {226, K::Text, "gSetup line 16", [] { return at(gPastas.gSetup[15]); }},
    {227, K::Text, "gSetup line 17", [] { return at(gPastas.gSetup[16]); }},
    {228, K::Text, "gSetup line 18", [] { return at(gPastas.gSetup[17]); }},
    {229, K::Text, "gSetup line 19", [] { return at(gPastas.gSetup[18]); }},
    {230, K::Text, "gSetupCGC line 1", [] { return at(gPastas.gSetupCGC[0]); }},
    {231, K::Text, "gSetupCGC line 2", [] { return at(gPastas.gSetupCGC[1]); }},
    {232, K::Text, "gSetupCGC line 3", [] { return at(gPastas.gSetupCGC[2]); }},
    {233, K::Text, "gSetupCGC line 4", [] { return at(gPastas.gSetupCGC[3]); }},
    {234, K::Text, "gSetupCGC line 5", [] { return at(gPastas.gSetupCGC[4]); }},
    {235, K::Text, "gSetupCGC line 6", [] { return at(gPastas.gSetupCGC[5]); }},
    {236, K::Text, "gSetupCGC line 7", [] { return at(gPastas.gSetupCGC[6]); }},
    {237, K::Text, "gSetupAGM line 1", [] { return at(gPastas.gSetupAGM[0]); }},
    {238, K::Text, "gSetupAGM line 2", [] { return at(gPastas.gSetupAGM[1]); }},
    {239, K::Text, "gSetupAGM line 3", [] { return at(gPastas.gSetupAGM[2]); }},
    {240, K::Text, "gSetupAGM line 4", [] { return at(gPastas.gSetupAGM[3]); }},
    {241, K::Text, "gSetupAGM line 5", [] { return at(gPastas.gSetupAGM[4]); }},
    {242, K::Text, "gSetupAGM line 6", [] { return at(gPastas.gSetupAGM[5]); }},
    {243, K::Text, "gSetupAGM line 7", [] { return at(gPastas.gSetupAGM[6]); }},
    {244, K::Text, "gSetupJDR line 1", [] { return at(gPastas.gSetupJDR[0]); }},
    {245, K::Text, "gSetupJDR line 2", [] { return at(gPastas.gSetupJDR[1]); }},
    {246, K::Text, "gSetupJDR line 3", [] { return at(gPastas.gSetupJDR[2]); }},
    {247, K::Text, "gSetupJDR line 4", [] { return at(gPastas.gSetupJDR[3]); }},
    {248, K::Text, "gSetupTOL line 1", [] { return at(gPastas.gSetupTOL[0]); }},
    {249, K::Text, "gSetupTOL line 2", [] { return at(gPastas.gSetupTOL[1]); }},
    {250, K::Text, "gSetupTOL line 3", [] { return at(gPastas.gSetupTOL[2]); }},
    {251, K::Text, "gSetupA line 1", [] { return at(gPastas.gSetupA[0]); }},
    {252, K::Text, "gSetupA line 2", [] { return at(gPastas.gSetupA[1]); }},
    {253, K::Text, "gSetupA line 3", [] { return at(gPastas.gSetupA[2]); }},
    {254, K::Real4, "gCteDivisao", [] { return at(gDadosJogo.gCteDivisao); }},
    {254, K::Text, "gSetupA line 4", [] { return at(gPastas.gSetupA[3]); }},
    {255, K::Int16, "gZMinDiv", [] { return at(gDadosJogo.gZMinDiv); }},
    {256, K::Int16, "gZMaxDiv", [] { return at(gDadosJogo.gZMaxDiv); }},
    {257, K::Int16, "gZ12Div", [] { return at(gDadosJogo.gZ12Div); }},
    {258, K::Int16, "gZ34Div", [] { return at(gDadosJogo.gZ34Div); }},
    {259, K::Real8, "gCteDiferencial", [] { return at(gDadosJogo.gCteDiferencial); }},
    {260, K::Int16, "gZMinDif", [] { return at(gDadosJogo.gZMinDif); }},
    {261, K::Int16, "gZMaxDif", [] { return at(gDadosJogo.gZMaxDif); }},
    {262, K::Int16, "gZ12Dif", [] { return at(gDadosJogo.gZ12Dif); }},
    {263, K::Int16, "gZ34Dif", [] { return at(gDadosJogo.gZ34Dif); }},
    {264, K::Real4, "gRazaoEscalonamento", [] { return at(gDadosJogo.gRazaoEscalonamento); }},
    {265, K::Text, "gEsquemaVariador", [] { return at(gDadosJogo.gEsquemaVariador); }},
    {266, K::Real4, "gDiamCentrosPlan", [] { return at(gDadosJogo.gDiamCentrosPlan); }},
    {267, K::Byte, "gTipoVariador", [] { return at(gDadosJogo.gTipoVariador); }},
    {268, K::NumText, "gTituloVariadorAux", [] { return at(gDadosJogo.gTituloVariadorAux); }},
    {269, K::Int16, "gNumDentesAnel", [] { return at(gGeo.gNumDentesAnel); }},
    {270, K::Real4, "gDeslocAnel", [] { return at(gGeo.gDeslocAnel); }},
    {271, K::Real4, "gDiamCabeca2Ant", [] { return at(gGeo.gDiamCabeca2Ant); }},
    {272, K::Real4, "gDiamUtilCab2Ant", [] { return at(gGeo.gDiamUtilCab2Ant); }},
    {273, K::Byte, "gRedeVariador", [] { return at(gDadosJogo.gRedeVariador); }},
    {274, K::Byte, "gColunaPar", [] { return at(gDadosJogo.gColunaPar); }},
    {275, K::Int16, "gLinhaPrevia", [] { return at(gDadosJogo.gLinhaPrevia); }},
    {276, K::Byte, "gNumeroPar", [] { return at(gDadosJogo.gNumeroPar); }},
    {277, K::Byte, "gAceitaG", [] { return at(gDadosTol.gAceitaG); }},
    {278, K::Byte, "gAceitaL", [] { return at(gDadosTol.gAceitaL); }},
    {279, K::Byte, "gAceitaT", [] { return at(gDadosTol.gAceitaT); }},
    {280, K::Byte, "gGrauG", [] { return at(gDadosTol.gGrauG); }},
    {281, K::Byte, "gGrauL", [] { return at(gDadosTol.gGrauL); }},
    {282, K::Byte, "gGrauT", [] { return at(gDadosTol.gGrauT); }},
    {283, K::Byte, "gFamiliaG", [] { return at(gDadosTol.gFamiliaG); }},
    {284, K::Byte, "gFamiliaL", [] { return at(gDadosTol.gFamiliaL); }},
    {285, K::Byte, "gFamiliaT", [] { return at(gDadosTol.gFamiliaT); }},
    {286, K::Byte, "gClasseTolerancia1", [] { return at(gDadosTol.gClasseTolerancia1); }},
    {287, K::Byte, "gClasseTolerancia2", [] { return at(gDadosTol.gClasseTolerancia2); }},
    {288, K::Byte, "gSerieAa", [] { return at(gDadosTol.gSerieAa); }},
    {289, K::Int16, "gIndiceFamiliaG", [] { return at(gDadosTol.gIndiceFamiliaG); }},
    {290, K::Int16, "gIndiceFamiliaL", [] { return at(gDadosTol.gIndiceFamiliaL); }},
    {291, K::Int16, "gIndiceFamiliaT", [] { return at(gDadosTol.gIndiceFamiliaT); }},
    {292, K::Byte, "gPadraoEvAtual", [] { return at(gDadosTol.gPadraoEvAtual); }},
    {293, K::Byte, "gArranjoAlivios", [] { return at(gDadosTol.gArranjoAlivios); }},
    {294, K::Byte, "gBarraPadraoX", [] { return at(gDadosTol.gBarraPadraoX); }},
    {295, K::Byte, "gBarraPadraoY", [] { return at(gDadosTol.gBarraPadraoY); }},
    {296, K::Real4, "gAnguloFerrAtual", [] { return at(gDadosDes.gAnguloFerrAtual); }},
    {297, K::Int16, "gZ1AGM", [] { return at(gGeo.gZ1AGM); }},
    {298, K::Int16, "gZ2AGM", [] { return at(gGeo.gZ2AGM); }},
    {299, K::Byte, "gClasseIso", [] { return at(gDadosTol.gClasseIso); }},
    {300, K::Byte, "gProtuberancia", [] { return at(gDadosInv.gProtuberancia); }},
    {301, K::Byte, "gSerieAfastamento", [] { return at(gDadosTol.gSerieAfastamento); }},
    {302, K::YesNo, "gProtuberanciaDes", [] { return at(gDadosDes.gProtuberanciaDes); }},
    {303, K::Real4, "gModuloFerr", [] { return at(gPerfilRef.gModuloFerr); }},
    {304, K::Byte, "gOpcoesPadraoEv[0]", [] { return at(gDadosTol.gOpcoesPadraoEv[0]); }},
    {305, K::Byte, "gOpcoesPadraoEv[1]", [] { return at(gDadosTol.gOpcoesPadraoEv[1]); }},
    {306, K::Byte, "gOpcoesPadraoEv[2]", [] { return at(gDadosTol.gOpcoesPadraoEv[2]); }},
    {307, K::Byte, "gOpcoesPadraoEv[3]", [] { return at(gDadosTol.gOpcoesPadraoEv[3]); }},
    {308, K::Byte, "gPadraoEv1", [] { return at(gDadosTol.gPadraoEv1); }},
    {309, K::Byte, "gPadraoEv2", [] { return at(gDadosTol.gPadraoEv2); }},
    {310, K::Real4, "gEspessuraFerr", [] { return at(gDadosInv.gEspessuraFerr); }},
    {311, K::Real4, "gAltCabCar", [] { return at(gDadosInv.gAltCabCar); }},
    {312, K::Real4, "gAltChanfro", [] { return at(gPerfilRef.gAltChanfro); }},
    {313, K::Real4, "gAltTotal", [] { return at(gDadosInv.gAltTotal); }},
    {314, K::Real4, "gValorSobremetal", [] { return at(gPerfilRef.gValorSobremetal); }},
    {315, K::Real4, "gAltProtub", [] { return at(gPerfilRef.gAltProtub); }},
    {316, K::Byte, "gTipoPerfilFerr", [] { return at(gDadosInv.gTipoPerfilFerr); }},
    {317, K::Real4, "gSobremetalFlanco", [] { return at(gPerfilRef.gSobremetalFlanco); }},
    {317, K::Real4, "gAuxKa1", [] { return at(gPerfilRef.gAuxKa1); }},
    {318, K::Real4, "gAnguloProtuberancia", [] { return at(gPerfilRef.gAnguloProtuberancia); }},
    {319, K::Byte, "gUnidadeAngProtub", [] { return at(gUnidAng.gUnidadeAngProtub); }},
    {320, K::Real4, "gAnguloPressaoFerr", [] { return at(gPerfilRef.gAnguloPressaoFerr); }},
    {321, K::Byte, "gUnidadeAngFlanco", [] { return at(gUnidAng.gUnidadeAngFlanco); }},
    {322, K::Byte, "gComSobremetal", [] { return at(gDadosInv.gComSobremetal); }},
    {323, K::Byte, "gComChanfro", [] { return at(gDadosInv.gComChanfro); }},
    {324, K::Real4, "gAnguloHeliceAGM", [] { return at(gGeo.gAnguloHeliceAGM); }},
    {325, K::Real4, "gEspessuraCabeca1", [] { return at(gGeo.gEspessuraCabeca1); }},
    {326, K::Real4, "gEspessuraCabeca2", [] { return at(gGeo.gEspessuraCabeca2); }},
    {327, K::Byte, "gRigorPrecisao", [] { return at(gDadosJogo.gRigorPrecisao); }},
    {328, K::Int16, "gMaxResultados", [] { return at(gDadosJogo.gMaxResultados); }},
    {329, K::Byte, "gTipoTrem", [] { return at(gDadosJogo.gTipoTrem); }},
    {330, K::Int16, "gCondZ12", [] { return at(gDadosJogo.gCondZ12); }},
    {331, K::Int16, "gCondZ34", [] { return at(gDadosJogo.gCondZ34); }},
    {333, K::Byte, "gRigorDiferencial", [] { return at(gDadosJogo.gRigorDiferencial); }},
    {334, K::Int16, "gMaxResultadosDif", [] { return at(gDadosJogo.gMaxResultadosDif); }},
    {335, K::Byte, "gClasseMaterial[0]", [] { return at(gEntCap.gClasseMaterial[0]); }},
    {336, K::Byte, "gClasseMaterial[1]", [] { return at(gEntCap.gClasseMaterial[1]); }},
    {337, K::Real4, "gBs", [] { return at(gEntCap.gBs); }},
    {338, K::Int16, "gIndiceBs", [] { return at(gEntCap.gIndiceBs); }},
    {339, K::NumText, "gSetupCGC line 8", [] { return at(gPastas.gSetupCGC[7]); }},
    // The helix-angle box writes its straight-teeth flag here; the open derives
    // gRackInclinado (its opposite) from it.
    {340, K::YesNo, "gDentesCremalheiraRetos", [] { return at(gGeo.gDentesCremalheiraRetos); }},
    {341, K::NumText, "gSetup line 20", [] { return at(gPastas.gSetup[19]); }},
    {342, K::NumText, "gSetup line 21", [] { return at(gPastas.gSetup[20]); }},
    {344, K::Real4, "gLarguraContato", [] { return at(gEntCap.gLarguraContato); }},
    {345, K::Real4, "gAngChanfroCompl", [] { return at(gGeo.gAngChanfroCompl); }},
    {346, K::Real4, "gDistCentrosRack", [] { return at(gGeo.gDistCentrosRack); }},
    {347, K::Real4, "gDiamCremalheira", [] { return at(gGeo.gDiamCremalheira); }},
    {348, K::Real4, "gKaDif2", [] { return at(gPerfilRef.gKaDif2); }},
    {349, K::Real4, "gKaDif1", [] { return at(gPerfilRef.gKaDif1); }},
    {350, K::YesNo, "gJogoZeroRack", [] { return at(gGeo.gJogoZeroRack); }},
    {351, K::NumText, "gSetup line 22", [] { return at(gPastas.gSetup[21]); }},
    {352, K::Byte, "gExtensaoVida", [] { return at(gEntCap.gExtensaoVida); }},
    {353, K::Real4, "gDiamPeAux", [] { return at(gGeo.gDiamPeAux); }},
    {354, K::Real4, "gDiamUtilCabAux", [] { return at(gGeo.gDiamUtilCabAux); }},
    {355, K::Real4, "gFamiliaTexto[0]", [] { return at(gDadosTol.gFamiliaTexto[0]); }},
    {356, K::Real4, "gFamiliaTexto[1]", [] { return at(gDadosTol.gFamiliaTexto[1]); }},
    {357, K::Real4, "gFamiliaTexto[2]", [] { return at(gDadosTol.gFamiliaTexto[2]); }},
    {358, K::Real4, "gFamiliaTexto[3]", [] { return at(gDadosTol.gFamiliaTexto[3]); }},
    {359, K::Real4, "gFamiliaTexto[4]", [] { return at(gDadosTol.gFamiliaTexto[4]); }},
    {360, K::Real4, "gFamiliaTexto[5]", [] { return at(gDadosTol.gFamiliaTexto[5]); }},
    {361, K::YesNo, "gRodaMotoraMaior", [] { return at(gEntCap.gRodaMotoraMaior); }},
    {362, K::Byte, "gPerfilDedendum1", [] { return at(gPerfilRef.gPerfilDedendum1); }},
    {363, K::Byte, "gPerfilDedendum2", [] { return at(gPerfilRef.gPerfilDedendum2); }},
    {364, K::Real4, "gPotenciaDigitada[0]", [] { return at(gEntCap.gPotenciaDigitada[0]); }},
    {365, K::Real4, "gPotenciaDigitada[1]", [] { return at(gEntCap.gPotenciaDigitada[1]); }},
    {366, K::Real4, "gPotenciaDigitada[2]", [] { return at(gEntCap.gPotenciaDigitada[2]); }},
    {367, K::Real4, "gPotenciaDigitada[3]", [] { return at(gEntCap.gPotenciaDigitada[3]); }},
    {368, K::Real4, "gPotenciaDigitada[4]", [] { return at(gEntCap.gPotenciaDigitada[4]); }},
    {369, K::Real4, "gPotenciaDigitada[5]", [] { return at(gEntCap.gPotenciaDigitada[5]); }},
    {370, K::YesNo, "gRodaMotoraMenor", [] { return at(gEntCap.gRodaMotoraMenor); }},
    {371, K::NumText, "gSetup line 23", [] { return at(gPastas.gSetup[22]); }},
    {373, K::Real4, "gAuxKa2", [] { return at(gPerfilRef.gAuxKa2); }},
    {374, K::Real4, "gAnguloFerr1", [] { return at(gPerfilRef.gAnguloFerr1); }},
    {375, K::Real4, "gAnguloFerr2", [] { return at(gPerfilRef.gAnguloFerr2); }},
    {376, K::Real4, "gRaioCristaFerr1", [] { return at(gPerfilRef.gRaioCristaFerr1); }},
    {377, K::Real4, "gRaioCristaFerr2", [] { return at(gPerfilRef.gRaioCristaFerr2); }},
    {378, K::YesNo, "gOscilatorio", [] { return at(gDadosAjuste.gOscilatorio); }},
    {399, K::Byte, "gDirecaoHob", [] { return at(gPerfilRef.gDirecaoHob); }},
    {400, K::YesNo, "gPrimo", [] { return at(gDadosJogo.gPrimo); }},
    {408, K::Int16, "gSistemaCorte", [] { return at(gDadosJogo.gSistemaCorte); }},
    {409, K::Byte, "gPrimoDisponivel", [] { return at(gDadosJogo.gPrimoDisponivel); }},
    {410, K::Byte, "gOpcaoAvancoAxial", [] { return at(gDadosJogo.gOpcaoAvancoAxial); }},
    {411, K::Real4, "gCa", [] { return at(gDadosTol.gCa); }},
    {412, K::Byte, "gAceitaDiv12", [] { return at(gDadosJogo.gAceitaDiv12); }},
    {413, K::Byte, "gAceitaDiv34", [] { return at(gDadosJogo.gAceitaDiv34); }},
    {414, K::Byte, "gAceitaDif12", [] { return at(gDadosJogo.gAceitaDif12); }},
    {415, K::Byte, "gAceitaDif34", [] { return at(gDadosJogo.gAceitaDif34); }},
    // The deviation series chosen in the allowance dialog's list ("" when the
    // allowance was typed), which the sheets print after Asne and Tsn.
    {417, K::Text, "gIndiceAfast1", [] { return at(gDadosTol.gIndiceAfast1); }},
});

// Slots whose yes/no value is written as "True"/"False" (the others as "-1"/"0").
constexpr std::array<int16_t, 5> kSimNaoPalavra{302, 340, 350, 378, 400};

// The first n characters (code points) of a UTF-8 text, filled up with blanks.
std::string firstCharacters(std::string_view s, std::size_t n)
{
    // Works on bytes but counts characters, so that a letter outside ASCII is never cut in half at
    // the limit. With n = 2, "a" gives "a" and one blank, and "é5x" gives "é5", which is three
    // bytes long. The caller can rely on n characters, not on n bytes.
    std::string out;
    std::size_t count = 0;
    // Two counters run here: i moves over bytes and count over characters. The loop header
    // advances only count; i is moved at the end of the body by the length of the character just
    // copied. The loop stops at whichever comes first, the n-th character or the end of the text.
    for (std::size_t i = 0; i < s.size() && count < n; ++count) {
        // One byte is the default, which covers ASCII. It also covers a stray continuation byte
        // (0x80 to 0xBF), which is copied as a character of its own, so the loop moves forward on
        // malformed text too.
        std::size_t len = 1;
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and fail
        // each of the comparisons below. The cast keeps them in the range 128 to 255.
        const auto b = static_cast<unsigned char>(s[i]);
        // The first byte of a UTF-8 sequence tells its length. The tests must run from the highest
        // bound down, since a byte of 0xF0 also satisfies the two lower bounds. For "é" (C3 A9)
        // the first byte is below 0xE0 but not below 0xC0, so the length is 2; for "€" (E2 82 AC)
        // it is 3.
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        // substr shortens the piece when fewer than len bytes are left, so a sequence broken off
        // at the end of the text is copied as far as it goes and nothing is read past the end. The
        // start position is below s.size() here by the loop condition, so substr does not throw.
        out.append(s.substr(i, len));
        // After a broken last sequence i may end up beyond s.size(). That is harmless because the
        // loop condition compares with "less than" and i is not used afterwards.
        i += len;
    }
    // count goes on from where the copying stopped, so only the missing characters are added: none
    // if the text had n or more, all n if the text was empty.
    for (; count < n; ++count)
        out.push_back(' ');
    // For n = 2 the result is between two and eight bytes long, depending on the characters
    // copied.
    return out;
}

// Compares byte by byte, which is enough for the two ASCII words it is called with here. It is no
// general comparison for UTF-8 text: tolower sees one byte at a time and follows the current C
// locale, so an accented capital in two bytes is not matched reliably with its small letter.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Besides being a quick way out, the length test is what makes b[i] valid in the loop, which
    // is bounded by a alone. Two empty texts have equal lengths, skip the loop and count as equal.
    if (a.size() != b.size())
        return false;
    // tolower is defined only for EOF and for values that fit an unsigned char, so both bytes are
    // cast first. Without the cast a byte from 0x80 up could be passed as a negative number.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Reached only when no pair of bytes differed; the first difference leaves the loop at once.
    return true;
}

} // namespace

std::span<const SlotRow> slotTable() { return kLinhas; }

// Checks and converts in one step without touching any field, so a caller can try a whole set of
// texts before changing the state. An empty result means the text does not suit the kind.
// Otherwise the numeric kinds and YesNo give a double, whatever the width of the field, and Text,
// Text2 and NumText give a string. Text and Text2 accept whatever they are given.
std::optional<SlotValue> convertSlotText(SlotKind kind, std::string_view text)
{
    // The number is parsed once, ahead of the switch, for all kinds; Text and Text2 make no use of
    // it, and YesNo looks at it only when the text is not one of its two words.
    const std::optional<double> whole = num::parseWholeText(text);
    // Zero stands in for a failed parse, and zero passes the range checks below. That is why each
    // numeric case also tests whole: without that test, a text that is no number would be accepted
    // as 0 instead of being refused.
    const double v = whole.value_or(0);
    // Each case returns on its own, either with a value or with an empty result, so no case runs
    // on into the next.
    switch (kind) {
    case K::Real4:
        // The value passes through single precision before it is widened again, so the caller sees
        // what a float field will really hold. For the text 0.1 that is about 0.1000000015 and not
        // 0.1; a comparison with a double constant has to allow for this.
        if (auto f = num::floatInRange(v); f && whole) return static_cast<double>(*f);
        return std::nullopt;
    case K::Real8:
        // No range check is needed for a double, but infinity and NaN must still be kept out,
        // since they would spread through any calculation that used the field. Slots 158 and 259
        // are the rows of this kind.
        if (!std::isfinite(v) || !whole)
            return std::nullopt;
        // Handed on in full double precision, unlike the Real4 case, which rounds to float first.
        return v;
    case K::Int16:
        // The limits are those of int16_t, -32768 to 32767, so 40000 is refused here although the
        // Int32 case takes it. The result is widened to double because SlotValue carries its
        // numbers in that type.
        if (auto r = num::wholeInRange<int16_t>(v); r && whole) return double(*r);
        return std::nullopt;
    case K::Int32:
        // Used by slots 166 and 198. Every 32-bit integer can be held exactly in a double, so the
        // widening loses nothing.
        if (auto r = num::wholeInRange<int32_t>(v); r && whole) return double(*r);
        return std::nullopt;
    case K::Byte:
        // The range is that of an unsigned byte, 0 to 255: neither -1 nor 300 gets through. This
        // is the only check made on a choice number here; whether a value such as 200 is one of
        // the choices of a given field is not looked at.
        if (auto r = num::wholeInRange<uint8_t>(v); r && whole) return double(*r);
        return std::nullopt;
    // Takes both spellings that slotTextOf writes, the words and the numbers, whichever slot the
    // text comes from. The result is -1 for yes and 0 for no in either case, so the two spellings
    // cannot be told apart afterwards.
    case K::YesNo: {
        // Only the view is narrowed, so no text is copied. Blanks alone are removed, not tabs or
        // line ends: "True" followed by a carriage return does not match the word. The number in v
        // was parsed from the full text, not from this trimmed view.
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        // The words must be tried before the number, because a word yields no number and the check
        // two lines below would refuse it.
        if (equalsIgnoringCase(t, "True")) return -1.0;
        if (equalsIgnoringCase(t, "False")) return 0.0;
        // From here the text has to be a finite number; a word other than the two above, such as
        // "Yes", ends here with an empty result.
        if (!std::isfinite(v) || !whole) return std::nullopt;
        // Any number other than zero means yes and is brought to -1, so "1", "2" and "-1" all give
        // the same value. Code that reads the value should test for non-zero rather than compare
        // with 1.
        return v != 0 ? -1.0 : 0.0;
    }
    case K::Text:
        // Copied as it stands, including blanks at either end. The copy matters: the string_view
        // need not outlive the call, while the value returned may.
        return std::string(text);
    case K::Text2:
        // Used by slots 5 and 6. The length is forced to two characters, so a one-letter text
        // comes back with a blank after it, and a comparison with the bare letter fails.
        return firstCharacters(text, 2);
    case K::NumText:
        // The field is text but its content has to be a number, so this kind can refuse a text
        // where K::Text cannot.
        if (!std::isfinite(v) || !whole)
            return std::nullopt;
        // The number is spelled anew instead of keeping the text as read, so different spellings
        // of one number end up as the same string. The result is a string all the same, and
        // storeSlotValue copies it unchanged into a string field.
        return num::generalText(v);
    }
    // Reached only by a kind that has no case above. A new SlotKind is thus refused for every text
    // until it gets its own case here.
    return std::nullopt;
}

// Writes by the type behind the pointer; the row's kind is not known here. The field is always
// overwritten: a number that does not fit becomes zero, the old value is not kept and nothing is
// reported. Storing 300 into a uint8_t field, for example, leaves 0. A caller who must tell a bad
// value from a real zero has to rely on the empty result of convertSlotText beforehand.
void storeSlotValue(const SlotTarget& target, const SlotValue& value)
{
    // The lambda is compiled once for each pointer type that SlotTarget can hold, and visit picks
    // the one that matches the field. The pointer leads straight into the global state, so the
    // assignment takes effect at once and there is nothing to commit afterwards.
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // The choice has to be made at compile time: a plain if would also compile the string
            // assignment for numeric fields, and the numeric one for strings, and neither would
            // build.
            if constexpr (std::is_same_v<T, std::string>) {
                // get_if gives a null pointer when the value is not a string, so the test also
                // tells which alternative is held. In that case the value is a number, and the
                // string field receives its general spelling.
                if (const auto* s = std::get_if<std::string>(&value)) *p = *s;
                else *p = num::generalText(std::get<double>(value));
            } else {
                // The mirror of the string branch: a double is used as it is, and a string meant
                // for a numeric field is parsed first. This lets a value and a field of different
                // natures still be joined.
                const auto* d = std::get_if<double>(&value);
                // The second operand is evaluated only if d is null, so the get of a string cannot
                // throw for a value that holds a double.
                const double v = d ? *d : num::parseNumber(std::get<std::string>(value));
                // Three groups of field are told apart: integers, float, and what remains, double.
                // Each has its own check before the narrowing assignment, since converting a
                // floating value that is out of range for the destination type is undefined
                // behaviour. For double no narrowing takes place, and only infinity and NaN are
                // turned into 0.
                if constexpr (std::is_integral_v<T>)
                    *p = num::wholeInRange<T>(v).value_or(T{0});
                else if constexpr (std::is_same_v<T, float>)
                    *p = num::floatInRange(v).value_or(0.0f);
                else
                    *p = std::isfinite(v) ? v : 0.0;
            }
        },
        target);
}

// Reads the field at the moment of the call and gives its text. The row's kind decides the
// spelling, except for string fields, which are returned as they are. For YesNo the slot number
// counts as well, so a row passed in must carry its true number. The reading is passive: no field
// is changed.
std::string slotTextOf(const SlotRow& row)
{
    // Kept in a local variable because get_if below returns a pointer into this variant; it must
    // live until the string has been copied out.
    const SlotTarget t = row.target();
    // The variant holds a std::string*, and get_if gives a pointer to that, hence the two stars.
    // Leaving here for string fields means that Text, Text2 and NumText values go out without
    // being padded or spelled again; those steps belong to convertSlotText.
    if (const auto* s = std::get_if<std::string*>(&t))
        return **s;
    // Brings every numeric field to one type so that a single switch can spell it. All the
    // instances of the lambda must return the same type, which is why it has a string branch at
    // all: its 0 only satisfies the compiler, as string fields have already returned. Widening a
    // float or an integer of up to 32 bits to double changes nothing in its value.
    const double v = std::visit(
        [](auto* p) -> double {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) return 0;
            else return static_cast<double>(*p);
        },
        t);
    // What is left here are numeric fields, and from now on the kind matters and not the field's
    // type. A row whose kind disagrees with its field would be spelled by the kind.
    switch (row.kind) {
    // The cast back to float restores the very value of the field, since it was only widened
    // above. Without it the digits of the widened double would be spelled, so that 0.1 held in a
    // float would show up as 0.1000000015 or the like.
    case K::Real4: return num::exactText(static_cast<float>(v));
    // Stays in double; a cast to float as in the line above would drop about half of the
    // significant digits.
    case K::Real8: return num::generalText(v);
    // The word list is searched by slot number. Of the seven YesNo rows in the table, five are in
    // the list; slots 361 and 370 are not and fall through to the numeric spelling. A new YesNo
    // slot gets the numeric form unless its number is added to kSimNaoPalavra.
    case K::YesNo:
        for (int16_t s : kSimNaoPalavra)
            if (s == row.slot) return v != 0 ? "True" : "False";
        // Any non-zero field is written as "-1", not with its own number. convertSlotText reads
        // "-1" and "True" alike as -1, so either form comes back as yes.
        return v != 0 ? "-1" : "0";
    // Takes Int16, Int32 and Byte. The cast to int makes the spelling that of a whole number; the
    // values come from integer fields of at most 32 bits, so they fit.
    default: return num::generalText(static_cast<int>(v));
    }
}

} // namespace zarv::project
