/*
 * Runs the load-capacity stages in a fixed order through corre, which the entry points reach with
 * different settings. They differ in the full-run flag, in where the results go and in whether a
 * record of power-independent values is lent. One CapacityWork, created anew for each call,
 * carries values between stages, and the first stage that fails ends the chain with its status.
 * The setup readers give the stages the numbers and texts of gSetup, with the parsed numbers
 * cached per thread.
 */
#include "core/loadcap/CapacidadeCarga.h"

#include <array>
#include <cmath>
#include <string>

#include "core/loadcap/CapacidadeEtapas.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace loadcap {

double valorSetup(int linha)
{
    // Every step of the torque sweep reads the same lines: a line is read
    // again only when its text has changed.
    struct Lida {
        std::string texto;
        double valor = 0;
        bool lida = false;
    };
    thread_local std::array<Lida, 26> lidas;
    const std::string& texto = textoSetup(linha);
    // linha counts from 1. A linha of 0 wraps to a huge index, so at() throws instead of reading
    // outside the 26 slots.
    Lida& l = lidas.at(static_cast<std::size_t>(linha - 1));
    // The flag is needed beside the text comparison: a fresh slot holds empty text, so an empty
    // setup line would match it and return the initial 0 without being parsed.
    if (!l.lida || l.texto != texto) {
        l.valor = num::parseNumber(texto);
        l.texto = texto;
        l.lida = true;
    }
    return l.valor;
}

const std::string& textoSetup(int linha)
{
    // Line n of "ArqSetup.txt" is element n - 1 of gSetup.
    return gPastas.gSetup.at(static_cast<std::size_t>(linha - 1));
}

CapacityStatus falhaEtapa(const char* etapa)
{
    return {false, std::string("Não é possível calcular a capacidade de carga com estes dados (") + etapa +
                       ")."};
}

} // namespace loadcap

using namespace loadcap;

namespace {

CapacityStatus corre(ValoresSemCarga* fixos, bool vpCalculoCompleto, float& vpPotencia, float& vpTorque1,
                     float& vpTorque2, float& vpSegFlexao1, float& vpSegFlexao2, float& vpSegPressao1,
                     float& vpSegPressao2, float& vpSegPressaoPit1, float& vpSegPressaoPit2,
                     double& vpVidaFlexao1, double& vpVidaFlexao2, double& vpVidaPressao1,
                     double& vpVidaPressao2, double& vpVidaPressaoPit1, double& vpVidaPressaoPit2)
{
    CapacityWork w;
    // With a null record, semCarga() falls back to the record inside w, so nothing is carried over
    // to the next call.
    w.mantidos = fixos;
    w.completo = vpCalculoCompleto;
    w.potencia = vpPotencia;
    // Index 0 is wheel 1 and index 1 is wheel 2. The pointers go to the last stage only, so a
    // failure before it leaves the variables behind them as they were.
    const SweepOutputs out{{&vpTorque1, &vpTorque2},
                           {&vpSegFlexao1, &vpSegFlexao2},
                           {&vpSegPressao1, &vpSegPressao2},
                           {&vpSegPressaoPit1, &vpSegPressaoPit2},
                           {&vpVidaFlexao1, &vpVidaFlexao2},
                           {&vpVidaPressao1, &vpVidaPressao2},
                           {&vpVidaPressaoPit1, &vpVidaPressaoPit2}};
    // Zero, negative, infinite and NaN powers stop here, before a stage can write to the
    // program-wide records.
    if (!std::isfinite(w.potencia) || !(w.potencia > 0))
        return falhaEtapa("potência");

    CapacityStatus s = etapaGeometria();
    if (s.ok) s = etapaVelocidadesForcas(w);
    // Runs only while gArquivoCarregado is -1; otherwise the status of the speeds stage passes
    // straight on to the contact stage.
    if (s.ok && gEstado.gArquivoCarregado == -1) s = etapaFormaDente(w);
    if (s.ok) s = etapaFatoresContato(w);
    if (s.ok) s = etapaFatorDinamico(w);
    if (s.ok) s = etapaDistribuicaoCarga(w);
    if (s.ok) s = etapaTensoesSeguranca(w, out);
    return s;
}

} // namespace

CapacityStatus sCalculaCapacidade(bool vpCalculoCompleto, float& vpPotencia, float& vpTorque1,
                                  float& vpTorque2, float& vpSegFlexao1, float& vpSegFlexao2,
                                  float& vpSegPressao1, float& vpSegPressao2, float& vpSegPressaoPit1,
                                  float& vpSegPressaoPit2, double& vpVidaFlexao1, double& vpVidaFlexao2,
                                  double& vpVidaPressao1, double& vpVidaPressao2,
                                  double& vpVidaPressaoPit1, double& vpVidaPressaoPit2)
{
    return corre(nullptr, vpCalculoCompleto, vpPotencia, vpTorque1, vpTorque2, vpSegFlexao1, vpSegFlexao2,
                 vpSegPressao1, vpSegPressao2, vpSegPressaoPit1, vpSegPressaoPit2, vpVidaFlexao1, vpVidaFlexao2,
                 vpVidaPressao1, vpVidaPressao2, vpVidaPressaoPit1, vpVidaPressaoPit2);
}

CapacityStatus calculaCapacidadeCompleta(float potencia)
{
    // Only gives the fourteen result references something to bind to; it is dropped on return.
    SweepStepResult r;
    return sCalculaCapacidade(true, potencia, r.torque1, r.torque2, r.segFlexao1, r.segFlexao2,
                              r.segPressao1, r.segPressao2, r.segPressaoPit1, r.segPressaoPit2,
                              r.vidaFlexao1, r.vidaFlexao2, r.vidaPressao1, r.vidaPressao2,
                              r.vidaPressaoPit1, r.vidaPressaoPit2);
}

CapacityStatus calculaPassoVarredura(float potencia, SweepStepResult& r)
{
    return sCalculaCapacidade(false, potencia, r.torque1, r.torque2, r.segFlexao1, r.segFlexao2,
                              r.segPressao1, r.segPressao2, r.segPressaoPit1, r.segPressaoPit2,
                              r.vidaFlexao1, r.vidaFlexao2, r.vidaPressao1, r.vidaPressao2,
                              r.vidaPressaoPit1, r.vidaPressaoPit2);
}

CapacityStatus calculaPontoDiagrama(float potencia, SweepStepResult& r)
{
    // Must be a named local declared before the step: it then lives until the step has returned,
    // failed or not, whereas an unnamed temporary would end before the step began.
    const ValoresGuardados guardados;
    return calculaPassoVarredura(potencia, r);
}

namespace loadcap {

CapacityStatus calculaPassoVarredura(float potencia, ValoresSemCarga& fixos, SweepStepResult& r)
{
    // Calls corre directly because sCalculaCapacidade passes a null record, which would make each
    // step work out the fixed values again.
    return corre(&fixos, false, potencia, r.torque1, r.torque2, r.segFlexao1, r.segFlexao2, r.segPressao1,
                 r.segPressao2, r.segPressaoPit1, r.segPressaoPit2, r.vidaFlexao1, r.vidaFlexao2, r.vidaPressao1,
                 r.vidaPressao2, r.vidaPressaoPit1, r.vidaPressaoPit2);
}

} // namespace loadcap

void mostraFalhaCapacidade(const CapacityStatus& status)
{
    if (!status.ok)
        platform::msgBox(status.mensagem, "Atenção", platform::Icon::Warning);
}

} // namespace zarv
