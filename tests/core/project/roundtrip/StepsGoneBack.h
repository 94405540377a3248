// The moves users make after a first pass: back through the data box to a
// step, another value typed there from the limits its dialog then shows, on
// as the data box leads to the result; then Save, and in the opened file the
// same move to another step, saved again. The live program after each move
// must be that of a walk forward with the final values, in a clean program
// (sheet, result window, program-wide values, and every step opened again
// showing the same limits, suggestion and previous value), and the file
// reopened must be the live run (`voltaAosPassos`; what may differ stands in
// GoneBackAdmissions.cpp). The fixture of StepsGoneBackTest.cpp.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Admissions.h"
#include "RoundTrip.h"
#include "core/numeric/NumberText.h"
#include "core/math/PairGeometry.h"
#include "core/pair/DespachoGeo.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "support/GeneratorWalk.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

namespace zarv::test::idaevolta {

class StepsGoneBack : public RoundTripGenerator {
protected:
    std::map<std::string, int> conhecidas_;

    // The row of kVoltasConhecidas that knows a failure of case t (none: a
    // failure).
    static const VoltaConhecida* conhecida(const Roteiro& t, const std::string& oque, const std::string& detalhe)
    {
        return voltaConhecida(chaveDe(t), oque, detalhe);
    }

    // A failure of the case, unless kVoltasConhecidas knows it (then counted).
    void falha(const Roteiro& t, const std::string& caso, const std::string& oque, const std::string& detalhe)
    {
        if (const VoltaConhecida* k = conhecida(t, oque, detalhe)) {
            ++conhecidas_[chaveDe(t) + ": " + k->falha];
            if (std::getenv("ZARV_VOLTA_MOSTRA"))  // the known ones shown too, for tracing
                std::cout << "conhecida: " << caso << ": " << oque << "\n" << detalhe << "\n";
            return;
        }
        ADD_FAILURE() << caso << ": " << oque << "\n" << detalhe;
    }

    // A box whose limits widen to the value in force (the tip radius, the
    // bearing eccentricity) keeps, gone back, the value of the pass before
    // beyond what a walk forward offers: the live box's limit is that value
    // itself. Where the runs hold only such values otherwise, no walk forward
    // gives the live run (its reopened file has been compared).
    static bool alargadaAoValorEmVigor(const Corrida& volta, const Corrida& adiante)
    {
        if (volta.valores.size() != adiante.valores.size() || volta.ofertas.size() != volta.valores.size() ||
            adiante.ofertas.size() != volta.valores.size())
            return false;
        for (std::size_t k = 0; k < volta.valores.size(); ++k) {
            const double v = volta.valores[k];
            const Oferta &viva = volta.ofertas[k], &seguinte = adiante.ofertas[k];
            if (v != adiante.valores[k] && !(v == viva.superior && v > seguinte.superior) &&
                !(v == viva.inferior && v < seguinte.inferior))
                return false;
        }
        return true;
    }

    // The tip radius in force, which no walk forward types. The radius box
    // offers up to the larger of the largest radius and the radius of its
    // record, the radius in force, and its "r. máx" takes that upper limit;
    // the "r. máx" ticks have no record, so a program that opened a file has
    // none, and its thickness step keeps the radius the file holds (one a
    // ticked thickness step of a pass before worked out, of more than the
    // three decimals a box takes) where a walk forward with the ticks typed
    // before the file was opened works it out again. So does the radius the
    // root box's OK lowered to the largest its root allows, which it records
    // (154, 155) over the radius the radius box took: the file keeps only
    // the radius in force, its radius box takes that one, and gone back to
    // the roots the opened program tests it where a walk forward tests the
    // radius typed (of {"cgc", 0, {0, 0, 3, 0, 1, 1, 4, 1192, 2000, ...}}
    // gone back to the module at 8.278, the root box lowers rk2 0.2 to
    // 0.19898249; opened and gone back to the roots at df2 16540.037, which
    // takes 0.2, rk2 stays 0.19898249 where a walk forward keeps 0.2). And
    // the opening puts a tick back only where the file's radius has more
    // decimals than the box takes: a ticked radius whose largest was 0 (or
    // one of three decimals) opens unticked, and a thickness changed after
    // leaves it where a walk forward, ticked, moves it (of {"cgc", 2, {0, 1,
    // 0, 2, 2, 0, 4, 495, 2, ...}} gone back to the helix at 21.0577, rk1
    // ticked at 0 and kept 0 by the thickness step; opened and gone back to
    // the thicknesses, rk1 stays 0 where a walk forward moves it to 0.5511).
    // Where the runs (values alike; `d` the walk forward to the live run)
    // differ only in the radius of a wheel and what the calculation works
    // out of it, the sheet printing it, and the live radius lies above what
    // the walk forward's box offered, or is such a radius of an opened file
    // (`aberto`), of more decimals than the box takes or ticked, no walk
    // forward gives the live run.
    static bool raioQueNenhumaCaminhadaDigita(const Corrida& volta, const Corrida& adiante, bool aberto,
                                              const std::vector<std::string>& d)
    {
        static const char* const kDoRaio[] = {"gPerfilRef.gRaioCrista", "gGeo.gAlturaCentroRaio",
                                              "gDadosDes.gValorTransversal", "gDadosProjeto[154]",
                                              "gDadosProjeto[155]", "a folha impressa"};
        if (volta.tela != adiante.tela || volta.nomes != adiante.nomes || volta.ofertas.size() != volta.nomes.size() ||
            volta.valores.size() != volta.nomes.size())
            return false;
        auto indice = [&](const std::string& nome) -> std::optional<std::size_t> {
            const auto k = std::find(volta.nomes.begin(), volta.nomes.end(), nome);
            if (k == volta.nomes.end())
                return std::nullopt;
            return static_cast<std::size_t>(k - volta.nomes.begin());
        };
        std::vector<std::pair<std::string, std::string>> raios;  // forward, live, as printed
        for (const std::string& l : d) {
            if (std::none_of(std::begin(kDoRaio), std::end(kDoRaio),
                             [&](const char* p) { return l.rfind(p, 0) == 0; }))
                return false;
            if (l.rfind("gPerfilRef.gRaioCrista", 0) != 0)
                continue;
            const std::size_t dois = l.find(": "), seta = l.find(" -> ");
            const std::string roda = l.substr(std::string("gPerfilRef.gRaioCrista").size(), 1);
            const auto rk = indice("frmRaiosCristas.rk" + roda), tique = indice("frmRaiosCristas.máximo rk" + roda);
            if (dois == std::string::npos || seta == std::string::npos || !rk || !tique)
                return false;
            const double antes = num::parseNumber(l.substr(dois + 2, seta - dois - 2));
            const double viva = num::parseNumber(l.substr(seta + 4));
            if (!std::isfinite(antes) || !std::isfinite(viva))
                return false;
            const bool alemDaCaixa = num::roundDecimals(viva, 3) > adiante.ofertas[*rk].superior;
            const bool doArquivo = aberto && (volta.valores[*tique] == 1 ||
                                              static_cast<float>(num::roundDecimals(viva, 3)) != static_cast<float>(viva));
            if (!alemDaCaixa && !doArquivo)
                return false;
            raios.emplace_back(num::formatMask(antes, "#0.000"), num::formatMask(viva, "#0.000"));
        }
        if (raios.empty())
            return false;
        // The sheets differ only where they print the radii.
        std::istringstream a(adiante.folha), v(volta.folha);
        for (std::string la, lv;;) {
            const bool temA = static_cast<bool>(std::getline(a, la)), temV = static_cast<bool>(std::getline(v, lv));
            if (temA != temV)
                return false;
            if (!temA)
                return true;
            if (la != lv && std::none_of(raios.begin(), raios.end(), [&](const auto& r) {
                    const std::string ta = "\"" + r.first + "\"", tv = "\"" + r.second + "\"";
                    return la.ends_with(ta) && lv.ends_with(tv) &&
                           la.substr(0, la.size() - ta.size()) == lv.substr(0, lv.size() - tv.size());
                }))
                return false;
        }
    }

    // The values a walk forward held otherwise than the live run, one a line
    // ("frmDiamPes.df2: live -> forward"); its whole list where the steps
    // took other values.
    static std::string seguradosDeOutroModo(const Roteiro& t, const Corrida& volta, const Corrida& adiante)
    {
        if (adiante.valores.size() != volta.valores.size() || adiante.nomes != volta.nomes ||
            volta.nomes.size() != volta.valores.size())
            return listaReplay(t, adiante.valores);
        std::ostringstream s;
        s.precision(10);
        for (std::size_t k = 0; k < volta.valores.size(); ++k)
            if (volta.valores[k] != adiante.valores[k])
                s << volta.nomes[k] << ": " << volta.valores[k] << " -> " << adiante.valores[k] << "\n";
        return s.str();
    }

    static std::vector<std::string> diferencasDaVolta(const Roteiro& t, const Corrida& a, const Corrida& b)
    {
        std::vector<std::string> d;
        for (std::string& l : diferencas(t, a, b))
            if (!voltaAdmitida(t, l.substr(0, l.find(':')), a.valores))
                d.push_back(std::move(l));
        return d;
    }

    // The step of the case that shows `janela` (past the end when none does).
    static std::size_t passoDaJanela(const Roteiro& t, const std::string& janela)
    {
        return static_cast<std::size_t>(
            std::find_if(t.passos.begin(), t.passos.end(), [&](const Passo& p) { return p.janela == janela; }) -
            t.passos.begin());
    }

    // The case of `roteiros` whose key is `chave`, or of option `opcao`
    // (their end when none is).
    static std::vector<Roteiro>::const_iterator roteiroDe(const std::vector<Roteiro>& roteiros,
                                                          const std::string& chave)
    {
        return std::find_if(roteiros.begin(), roteiros.end(), [&](const Roteiro& r) { return chaveDe(r) == chave; });
    }
    static std::vector<Roteiro>::const_iterator roteiroDaOpcao(const std::vector<Roteiro>& roteiros, int opcao)
    {
        return std::find_if(roteiros.begin(), roteiros.end(), [&](const Roteiro& r) { return r.opcao == opcao; });
    }

    // The random stream of a focused case: `anda` starts it anew, and the
    // steps gone back after draw from where the walk left it.
    std::mt19937_64 rng_{1};

    // The live run of case t typing `valores`: it must take them all.
    void anda(const Roteiro& t, const std::vector<double>& valores, Corrida& viva)
    {
        rng_.seed(1);
        viva = andaComoOGerador(t, rng_, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, valores) << listaReplay(t, viva.valores);
    }

    // The live run `viva` gone back to the step that shows `janela` (into
    // `passo`, where given), typing `novos` there: it must run to the end.
    void voltaA(const Roteiro& t, const Corrida& viva, const std::string& janela, const Valores& novos,
                Corrida& volta, std::size_t* passo = nullptr)
    {
        const auto p = passoDaJanela(t, janela);
        ASSERT_LT(p, t.passos.size()) << janela;
        if (passo)
            *passo = p;
        volta = voltaAoPasso(t, viva, p, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << janela << ": " << volta.parou;
    }

    // The live run of case t typing `valores`, gone back then to the step
    // that shows `janela` typing `novos` there.
    void andaEVolta(const Roteiro& t, const std::vector<double>& valores, const std::string& janela,
                    const Valores& novos, Corrida& viva, Corrida& volta, std::size_t* passo = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(anda(t, valores, viva));
        ASSERT_NO_FATAL_FAILURE(voltaA(t, viva, janela, novos, volta, passo));
    }

    // The file the run gone back (`volta`) writes, reopened in a clean
    // program, holds what the run holds; `caso` names the moves.
    void confereReaberta(const Roteiro& t, const Corrida& volta, const std::string& caso)
    {
        const Resultado r = reabre(t, &volta);
        ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
        EXPECT_EQ(diferencasDaVolta(t, volta, r.reaberta), std::vector<std::string>{}) << caso;
    }

    // A walk forward from a fresh program with the final values of the run
    // gone back (`volta`): it must take them all, as the run did.
    static void andaAdianteComo(const Roteiro& t, const Corrida& volta, Corrida& adiante)
    {
        std::mt19937_64 outro(1);
        adiante = andaComoOGerador(t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        ASSERT_EQ(adiante.valores, volta.valores) << listaReplay(t, adiante.valores);
    }

    // The run gone back equals its file reopened in a clean program, then a
    // walk forward with its final values (kept in `adiante` for a test's own
    // checks); `caso` names the moves.
    void confereReabertaEAdiante(const Roteiro& t, const Corrida& volta, const std::string& caso,
                                 Corrida* adiante = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(confereReaberta(t, volta, caso));
        Corrida a;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(t, volta, a)) << caso;
        EXPECT_EQ(diferencasDaVolta(t, a, volta), std::vector<std::string>{}) << caso;
        if (adiante)
            *adiante = std::move(a);
    }

    // As confereReabertaEAdiante, and the walk forward's steps show what the
    // live run's steps showed.
    void confereReabertaEMostras(const Roteiro& t, const Corrida& volta, const std::string& caso)
    {
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(t, volta, caso, &adiante));
        EXPECT_EQ(diferencasMostradas(mostrasDosPassos(t, adiante.valores, adiante.inicios),
                                      mostrasDosPassos(t, volta.valores, volta.inicios),
                                      [&](const std::string& nome) { return mostraAdmitida(t, nome); }),
                  std::vector<std::string>{})
            << caso;
    }

    // The steps of the case's data box, in the program as the walk left it.
    static std::vector<std::size_t> passosDaCaixa(const Roteiro& t)
    {
        std::vector<std::size_t> p;
        for (std::size_t j = 0; j < t.passos.size(); ++j)
            if (passoDaCaixa(t, j))
                p.push_back(j);
        return p;
    }

    // The live run after going back (`volta`) against a walk forward with its
    // final values and against its reopened file `r`; `caso` names the moves.
    // A calculation that fails takes its error path: its message, no result
    // shown, Save and Print off (the common result window empties its rows,
    // the load capacity opens no result window). The results of the last
    // calculation that completed stay as they were, which nothing shows,
    // prints or saves then (the load capacity's required-life box takes them
    // as the calculation before the next one). Such a run (`r` none) offers
    // no sheet and no file: it must show the failure as the walk forward
    // does, and its steps opened again (`mostraViva`) what they show there.
    // `aberto`: the run went back in a program that opened the file before.
    void confere(const Roteiro& t, const Corrida& volta, const Resultado* r, const std::vector<Mostra>& mostraViva,
                 const std::string& caso, bool aberto = false)
    {
        if (r && !r->abriu) {
            falha(t, caso, "o arquivo salvo não abre", r->motivo);
            return;
        }
        if (r) {
            const std::vector<std::string> dr = diferencasDaVolta(t, volta, r->reaberta);
            if (!dr.empty())
                falha(t, caso, "reaberto difere do vivo", junta(dr));
        }
        std::mt19937_64 rng(1);
        const Corrida adiante = andaComoOGerador(t, rng, &volta.valores);
        if (!adiante.parou.empty()) {
            falha(t, caso, "a caminhada adiante com os valores finais para", adiante.parou);
            return;
        }
        if (adiante.valores != volta.valores) {
            if (alargadaAoValorEmVigor(volta, adiante))
                ++conhecidas_[chaveDe(t) + ": caixa alargada ao valor em vigor"];
            else
                falha(t, caso, "a caminhada adiante segura os valores de outro modo",
                      seguradosDeOutroModo(t, volta, adiante));
            return;
        }
        if (volta.semResultado && adiante.tela != volta.tela)
            falha(t, caso, "o vivo depois de voltar difere da caminhada adiante",
                  "a janela de resultado:\n" + adiante.tela + "  ->\n" + volta.tela);
        if (!volta.semResultado) {
            const std::vector<std::string> d = diferencasDaVolta(t, adiante, volta);
            if (!d.empty() && raioQueNenhumaCaminhadaDigita(volta, adiante, aberto, d)) {
                ++conhecidas_[chaveDe(t) + ": raio em vigor que nenhuma caminhada adiante digita"];
                if (std::getenv("ZARV_VOLTA_MOSTRA"))
                    std::cout << "raio em vigor: " << caso << "\n" << junta(d) << "\n";
            } else if (!d.empty())
                falha(t, caso, "o vivo depois de voltar difere da caminhada adiante", junta(d));
        }
        const std::vector<std::string> m =
            diferencasMostradas(mostrasDosPassos(t, adiante.valores, adiante.inicios), mostraViva,
                                [&](const std::string& nome) { return mostraAdmitida(t, nome); });
        if (!m.empty())
            falha(t, caso,
                  "um passo reaberto depois de voltar mostra outros limites, sugestão ou prévio que na caminhada "
                  "adiante",
                  junta(m));
    }

    // The run `viva` answered again from step `passo` on by "Pré&vio" must
    // be the run `viva`. Whether it was: where it was not, the program holds
    // the answered run, not `viva`.
    bool confereOPrevio(const Roteiro& t, const Corrida& viva, std::size_t passo)
    {
        const Corrida p = respondePorPrevio(t, viva, passo);
        const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  respondido por Prévio do passo " +
                                 std::to_string(passo + 1) + " (" + t.passos[passo].janela + ")";
        if (!p.parou.empty()) {
            // Named by the field where it stops.
            falha(t, caso, "a caminhada por Prévio para em " + p.parou.substr(0, p.parou.find(':')), p.parou);
            return false;
        }
        if (p.valores != viva.valores) {
            // One line a value answered otherwise ("frmDiamPes.df2: typed ->
            // answered"); the whole list where the steps took other values.
            std::string d;
            if (p.valores.size() == viva.valores.size() && p.nomes.size() == p.valores.size()) {
                std::ostringstream s;
                s.precision(10);
                for (std::size_t k = 0; k < p.valores.size(); ++k)
                    if (p.valores[k] != viva.valores[k])
                        s << p.nomes[k] << ": " << viva.valores[k] << " -> " << p.valores[k] << "\n";
                d = s.str();
            } else
                d = listaReplay(t, p.valores);
            falha(t, caso, "Prévio dá outros valores que os digitados", d);
            return false;
        }
        const std::vector<std::string> d = diferencasDaVolta(t, viva, p);
        if (!d.empty()) {
            falha(t, caso, "a caminhada por Prévio difere da primeira", junta(d));
            return false;
        }
        return true;
    }

    // Whether the complete geometry of the run in hand fails, its last step
    // gone back to values it cannot calculate. The window then shows its
    // message, no result, and turns Save and Print off; the geometry's exits
    // keep the values of the runs before, so the live run holds the results
    // of the pass before where a walk forward holds none: what nothing shows,
    // prints or saves. The walks themselves go on there (the round trips
    // compare the files of such walks). So do the gear trains of one pair
    // and the epicyclic train, whose quality step ends in the pair's
    // geometry as "cgc"'s does: a chamfer of a tooth pointed at its tip
    // ({"jdr", 2, {2, 1, 23.976, 143.856, ...}}: z 6, dNa1 208.155 of da1
    // 208.16) cannot be calculated, and the usable tip reached of the pass
    // before (208.085) stays where a walk forward and the file hold none.
    static constexpr const char* kGeometriaFalha = "a geometria do par falha, Salvar desligado";
    static bool geometriaFalha(const Roteiro& t)
    {
        const bool doPar =
            t.modulo == "cgc" || (t.modulo == "jdr" && (gDadosJogo.gTipoTrem == 2 || gDadosJogo.gTipoTrem == 4));
        return doPar && dialogs::provisional([] {
                   return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida;
               }) != SaidaGeometria::Completa;
    }

    void voltaAosPassos(const std::vector<Roteiro>& roteiros, uint64_t sementes)
    {
        // semResultado: the cases whose calculation failed (no sheet, no file).
        std::map<std::string, int> casos, paradas, semResultado;
        sementes = casosLocais(sementes);
        for (const Roteiro& t : roteiros) {
            if (!opcaoEscolhida(t))
                continue;
            const std::string chave = chaveDe(t);
            for (uint64_t semente = 1; semente <= sementes; ++semente) {
                std::mt19937_64 rng(semente * 6007 + static_cast<uint64_t>(t.opcao));
                const Corrida viva = andaComoOGerador(t, rng, nullptr);
                if (!viva.parou.empty())
                    continue;
                const std::vector<std::size_t> caixa = passosDaCaixa(t);
                ASSERT_FALSE(caixa.empty()) << chave << ": nenhum passo da caixa de dados";
                // A run answered otherwise by "Pré&vio" (counted or failed
                // above) is walked again, so that the moves below go back
                // from the run `viva` they compare with.
                if (!confereOPrevio(t, viva, caixa.front())) {
                    std::mt19937_64 outro(1);
                    const Corrida denovo = andaComoOGerador(t, outro, &viva.valores);
                    ASSERT_TRUE(denovo.parou.empty() && denovo.valores == viva.valores)
                        << chave << " " << listaReplay(t, viva.valores) << ": a caminhada de novo " << denovo.parou;
                }
                // Each case goes back to another step, in turn; the opened
                // file to the step half the box further on.
                const std::size_t k1 = caixa[(semente - 1) % caixa.size()];
                const std::size_t k2 = caixa[(semente - 1 + caixa.size() / 2) % caixa.size()];
                const std::string de = chave + " " + listaReplay(t, viva.valores);
                const Corrida volta = voltaAoPasso(t, viva, k1, rng);
                const std::string caso1 = de + "\n  voltou ao passo " + std::to_string(k1 + 1) + " (" +
                                          t.passos[k1].janela + "): " + listaReplay(t, volta.valores);
                if (!volta.parou.empty()) {
                    ++paradas[chave + ": " + volta.parou.substr(0, volta.parou.find(':'))];
                    continue;
                }
                if (geometriaFalha(t)) {
                    ++paradas[chave + ": " + kGeometriaFalha];
                    continue;
                }
                ++casos[chave];
                if (volta.semResultado) {
                    ++semResultado[chave];
                    confere(t, volta, nullptr, mostrasDosPassos(t, volta.valores, volta.inicios), caso1);
                    continue;
                }
                const Resultado r = reabre(t, &volta);
                if (!r.abriu) {
                    confere(t, volta, &r, r.mostraViva, caso1);
                    continue;
                }
                // The file opened: back to another step, saved again.
                const Corrida volta2 = voltaAoPasso(t, volta, k2, rng);
                const std::string caso2 = caso1 + "\n  aberto, voltou ao passo " + std::to_string(k2 + 1) + " (" +
                                          t.passos[k2].janela + "): " + listaReplay(t, volta2.valores);
                std::optional<Resultado> r2;
                std::vector<Mostra> mostra2;
                if (!volta2.parou.empty())
                    ++paradas[chave + " (aberto): " + volta2.parou.substr(0, volta2.parou.find(':'))];
                else if (geometriaFalha(t))
                    ++paradas[chave + " (aberto): " + kGeometriaFalha];
                else if (volta2.semResultado) {
                    ++semResultado[chave + " (aberto)"];
                    mostra2 = mostrasDosPassos(t, volta2.valores, volta2.inicios);
                } else {
                    r2 = reabre(t, &volta2);
                    mostra2 = r2->mostraViva;
                }
                confere(t, volta, &r, r.mostraViva, caso1);
                if (r2 || volta2.semResultado)
                    confere(t, volta2, r2 ? &*r2 : nullptr, mostra2, caso2, true);
            }
        }
        for (const auto& [k, n] : casos)
            std::cout << "casos " << k << ": " << n << "\n";
        for (const auto& [k, n] : paradas)
            std::cout << "parados " << k << ": " << n << "\n";
        for (const auto& [k, n] : semResultado)
            std::cout << "sem resultado " << k << ": " << n << "\n";
        for (const auto& [k, n] : conhecidas_)
            std::cout << "conhecidas " << k << ": " << n << "\n";
    }
};

} // namespace zarv::test::idaevolta
